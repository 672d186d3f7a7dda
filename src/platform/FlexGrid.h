#pragma once
// A grid of text cells with one fixed header row and one fixed header column
// drawn in the button-face colours, addressed by (row, column) including the
// fixed cells. Its layout comes from a format text: the header texts of the
// columns separated by "|", each headed by an alignment mark ("^" centred,
// "<" left, ">" right) that also aligns the column's cells, then ";" and the
// texts of column 0 from the top, separated by "|".
//
// The current cell never lands on a fixed cell: a click there leaves it
// unchanged and the arrow and page keys stop at the first body row and column.
// Typing never moves it (no keyboard search); cells are edited only by the
// window's own in-place editors.

#include <QTableWidget>

namespace vq {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    FlexGrid(int rows, int columns, QWidget *parent = nullptr);

    void setFormatString(const QString &format);

    QString textMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString &text);

    void setColWidthTwips(int column, int twips);
    // Every row at least this high (and at least as high as the font needs).
    void setRowHeightMinTwips(int twips);

    // The cell's rectangle in the coordinates of `target` (a widget that
    // shares the grid's window).
    QRect cellRect(int row, int column, const QWidget *target) const;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &) override {}

private:
    bool isFixed(int row, int column) const { return row < 1 || column < 1; }
    void alignColumn(int column, Qt::Alignment alignment);
};

}  // namespace vq

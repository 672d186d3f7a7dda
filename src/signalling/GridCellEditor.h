#pragma once
// The in-place editor of a grid: a text box laid over the current cell.
// Enter on the grid, a click (the left button released over it) or a key
// that types into the cell opens it; Enter and Escape in it close it and give
// the grid the focus, and so does any loss of focus (the box is then hidden).
// What a change of its text does, and what Enter and Escape do beforehand,
// is the window's: the autodial memory and the fleet list write every change
// into the image at once.

#include <functional>
#include <QObject>

#include "signalling/GridKeys.h"

namespace vq {

class EntryField;
class FlexGrid;

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    // The editor lies on the grid's parent. Install this before any other
    // filter of the window on the editor: the window's own handling of the
    // focus leaving the editor then runs first, while it is still open.
    GridCellEditor(FlexGrid *grid, EntryField *editor, QObject *parent = nullptr);

    FlexGrid *grid() const { return grid_; }
    EntryField *editor() const { return editor_; }
    bool isOpen() const { return open_; }
    // Whether the text has changed since the editor opened: until then the
    // cell's entry stays as it is in the image.
    bool edited() const { return edited_; }
    // The cell the editor was opened on.
    int row() const { return row_; }
    int column() const { return column_; }

    // Opens the editor on a cell with the cell's text, the whole text
    // selected; putting the text in is no change.
    void open(int row, int column);
    // Hides the editor; the grid gets the focus when the editor had it.
    void close();

    // What a key pressed on the grid does (Pass without it).
    std::function<GridKey(const QKeyEvent *)> gridKey;
    // Before the editor takes the cell (the window notes what Escape restores).
    std::function<void(int row, int column)> aboutToOpen;
    // Every change of the text while the editor is open: typing, deleting,
    // pasting, a key on the grid, and texts the window sets itself.
    std::function<void(const QString &text)> changed;
    // Enter and Escape in the editor, before it closes.
    std::function<void()> enterPressed;
    std::function<void()> escapePressed;
    // After Enter has closed the editor: the next current cell.
    std::function<void()> movedOnByEnter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gridKeyPress(QKeyEvent *event);
    bool editorKeyPress(QKeyEvent *event);

    FlexGrid *grid_;
    EntryField *editor_;
    bool open_ = false;
    bool opening_ = false;
    bool edited_ = false;
    int row_ = 1;
    int column_ = 1;
};

}  // namespace vq

/*
 * Wraps QTableWidget as a read-only grid whose row 0 and column 0 are fixed header cells. The
 * constructor gives every cell an item up front, so textMatrix and setTextMatrix can address any
 * cell. setFormatString lays out the headers and alignment, and the overrides keep clicks and the
 * current cell off the fixed cells. Sizes come in twips and are converted to pixels.
 */
#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/Twips.h"

namespace vq {

FlexGrid::FlexGrid(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed resize mode keeps widths and heights exactly as set in twips. The minimum of 1 pixel
    // allows very narrow columns.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    const QBrush face = palette().button();
    const QBrush faceText = palette().buttonText();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *cell = new QTableWidgetItem;
            // With only the enabled flag, cells cannot be selected or edited through the table
            // itself.
            cell->setFlags(Qt::ItemIsEnabled);
            if (isFixed(r, c)) {
                cell->setBackground(face);
                cell->setForeground(faceText);
            }
            setItem(r, c, cell);
        }
    }
}

void FlexGrid::setFormatString(const QString &format)
{
    // For example, "<Name|^Freq;|1|2" makes Name a left-aligned header and Freq a centred one. It
    // then writes "", "1" and "2" into rows 0 to 2 of column 0, so the first row text replaces the
    // header text in cell (0,0).
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QStringList headers = format.left(semicolon < 0 ? format.size() : semicolon).split(QLatin1Char('|'));
    const QStringList rowTexts =
        semicolon < 0 ? QStringList() : format.mid(semicolon + 1).split(QLatin1Char('|'));
    // Headers beyond the column count are ignored, and a text with no mark is left aligned.
    for (int c = 0; c < headers.size() && c < columnCount(); ++c) {
        QString text = headers[c];
        Qt::Alignment alignment = Qt::AlignLeft;
        if (text.startsWith(QLatin1Char('^'))) {
            alignment = Qt::AlignHCenter;
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('>'))) {
            alignment = Qt::AlignRight;
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('<'))) {
            text.remove(0, 1);
        }
        alignColumn(c, alignment);
        setTextMatrix(0, c, text);
    }
    for (int r = 0; r < rowTexts.size() && r < rowCount(); ++r)
        setTextMatrix(r, 0, rowTexts[r]);
}

void FlexGrid::alignColumn(int column, Qt::Alignment alignment)
{
    for (int r = 0; r < rowCount(); ++r)
        item(r, column)->setTextAlignment(alignment | Qt::AlignVCenter);
}

QString FlexGrid::textMatrix(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    // A cell outside the grid reads as an empty string, and setTextMatrix ignores writes to it.
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setText(text);
}

void FlexGrid::setColWidthTwips(int column, int twipsWidth)
{
    setColumnWidth(column, twips(twipsWidth));
}

void FlexGrid::setRowHeightMinTwips(int twipsHeight)
{
    // The font height plus 4 pixels is the floor, so a small twips value never clips text.
    const int height = qMax(twips(twipsHeight), fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
}

QRect FlexGrid::cellRect(int row, int column, const QWidget *target) const
{
    // Both positions are mapped into the shared window, and the target's offset is subtracted to
    // give coordinates relative to the target.
    const QRect rect = visualRect(model()->index(row, column));
    return QRect(viewport()->mapTo(target->window(), rect.topLeft()) -
                     target->mapTo(target->window(), QPoint(0, 0)),
                 rect.size());
}

QModelIndex FlexGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    // When the base class finds no cell to move to, the current cell stays.
    if (!next.isValid())
        return current;
    // Clamping to 1 keeps keyboard moves off the fixed cells: Up from row 1 yields row 0, which
    // becomes row 1 again.
    const int row = qMax(1, next.row());
    const int column = qMax(1, next.column());
    return model()->index(row, column);
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // Accepting the event without passing it on leaves the current cell unchanged.
    if (at.isValid() && isFixed(at.row(), at.column())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && isFixed(at.row(), at.column())) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

}  // namespace vq

/*
 * Lays an EntryField over one FlexGrid cell and routes key presses, left-button releases and focus
 * losses from the grid, its viewport and the editor through a single event filter. open() puts the
 * cell's text in while opening_ is set, so the text handler treats that as no change and edited_
 * stays false until the user's first change. The class only opens, closes and reports; what a
 * change, Enter or Escape writes, and where Enter moves next, is left to the window's callbacks.
 */
#include "signalling/GridCellEditor.h"

#include <QKeyEvent>

#include "features/EntryField.h"
#include "platform/FlexGrid.h"

namespace vq {

namespace {

// Return on the main keyboard and Enter on the keypad count as the same key.
bool IsEnter(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

GridCellEditor::GridCellEditor(FlexGrid *grid, EntryField *editor, QObject *parent)
    : QObject(parent), grid_(grid), editor_(editor)
{
    editor_->hide();
    editor_->installEventFilter(this);
    // The grid gets the key presses, but mouse releases arrive at its viewport, so both are
    // filtered.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A change while closed, or the cell's own text being put in by open(), neither sets
        // edited_ nor reaches the window.
        if (!open_ || opening_)
            return;
        edited_ = true;
        if (changed)
            changed(text);
    });
}

void GridCellEditor::open(int row, int column)
{
    // Row 0 and column 0 are never edited, and neither is a cell past the grid's end; for example,
    // open(0, 1) returns with the editor still hidden and no callback run.
    if (row < 1 || column < 1 || row >= grid_->rowCount() || column >= grid_->columnCount())
        return;
    // Runs before the editor's text is replaced, so the window can still read the cell and the
    // image as they were.
    if (aboutToOpen)
        aboutToOpen(row, column);
    edited_ = false;
    row_ = row;
    column_ = column;
    grid_->setCurrentCell(row, column);
    // The rectangle is mapped into the editor's parent, because the editor lies on the grid's
    // parent and not on the grid.
    editor_->setGeometry(grid_->cellRect(row, column, editor_->parentWidget()));
    opening_ = true;
    editor_->setText(grid_->textMatrix(row, column));
    opening_ = false;
    // open_ is set only after the text is in, for the same reason as opening_.
    open_ = true;
    editor_->show();
    editor_->raise();
    // With everything selected, the first key typed replaces the old text.
    editor_->selectAll();
    editor_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::close()
{
    if (!open_)
        return;
    // Cleared before the focus moves, so the FocusOut that setFocus causes finds the editor
    // already closed.
    open_ = false;
    if (editor_->hasFocus())
        grid_->setFocus(Qt::OtherFocusReason);
    editor_->hide();
}

bool GridCellEditor::gridKeyPress(QKeyEvent *event)
{
    if (IsEnter(event)) {
        // Enter is swallowed even when open() refuses the current cell.
        open(grid_->currentRow(), grid_->currentColumn());
        return true;
    }
    // Without a gridKey callback every other key is Pass and reaches the grid.
    const GridKey key = gridKey ? gridKey(event) : GridKey{};
    switch (key.action) {
    case GridKey::Pass:
        return false;
    case GridKey::Swallow:
        return true;
    case GridKey::Type:
        open(grid_->currentRow(), grid_->currentColumn());
        // open() may refuse the current cell, so the character is typed only if the editor really
        // opened.
        if (open_) {
            editor_->setText(QString(key.character));  // a change
            editor_->setCursorPosition(1);
        }
        return true;
    }
    return false;
}

bool GridCellEditor::editorKeyPress(QKeyEvent *event)
{
    if (!open_)
        return false;
    if (IsEnter(event)) {
        // enterPressed runs while the editor is still open, then close(), then movedOnByEnter, so
        // the window moves the current cell only once the box is hidden.
        if (enterPressed)
            enterPressed();
        close();
        if (movedOnByEnter)
            movedOnByEnter();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        if (escapePressed)
            escapePressed();
        close();
        return true;
    }
    // A digit key with Shift types its symbol whichever way it is reported;
    // the editor's typing rule decides whether it is taken.
    if (const QChar shifted = ShiftedDigitCharacter(event); !shifted.isNull()) {
        editor_->insertFiltered(QString(shifted), true);
        return true;
    }
    return false;
}

bool GridCellEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == grid_)
            return gridKeyPress(static_cast<QKeyEvent *>(event));
        if (watched == editor_)
            return editorKeyPress(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        // A release outside the viewport's rectangle, such as a drag ending elsewhere, does not
        // open the editor.
        if (watched == grid_->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            grid_->viewport()->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            open(grid_->currentRow(), grid_->currentColumn());
        break;
    case QEvent::FocusOut:
        // Any loss of focus hides the editor (its own right-click menu aside).
        if (watched == editor_ && open_ && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            open_ = false;
            // The editor is hidden without close(), so the focus is not pulled back to the grid
            // from wherever it went.
            editor_->hide();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vq

/*
 * A QLineEdit in which every way of adding text goes through TakeInsertion, given the typing rule,
 * the current length and the selection length. Typed keys and input-method commits count as typed;
 * pastes, the middle button and drops count as pastes. Enter, the step keys and the paste keys are
 * caught before the text box sees them. The middle button is swallowed, and a left press and
 * release inside the box becomes clicked.
 */
#include "features/EntryField.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace vq {

namespace {

bool IsEnter(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Keys that pass to the text box as they are: editing and moving keys.
bool IsEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Text cannot be dragged out of the box; drops into it still go through dropEvent.
EntryField::EntryField(QWidget *parent) : QLineEdit(parent)
{
    setDragEnabled(false);
}

bool EntryField::controlKeyPasses() const
{
    // For example, with control characters allowed and a maximum of 16, a box holding 16
    // characters passes a control key only while some text is selected to be replaced.
    return typing_.controlCharacters && (text().size() < typing_.maxLength || hasSelectedText());
}

void EntryField::insertFiltered(const QString &inserted, bool typed)
{
    if (isReadOnly())
        return;
    // Only what the rule lets in is inserted, over the selection; an empty result leaves the text
    // as it is.
    const QString taken = TakeInsertion(typing_, int(text().size()), int(selectedText().size()), inserted, typed);
    if (!taken.isEmpty())
        insert(taken);
}

void EntryField::pasteFiltered(QClipboard::Mode mode)
{
    insertFiltered(QGuiApplication::clipboard()->text(mode), false);
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (IsEnter(event)) {
        focusNextChild();
        event->accept();
        return;
    }
    if (stepKeys_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Q_EMIT stepKey(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    const QString text = event->text();
    // Counts any Ctrl or Meta combination, or a key whose text starts with an ASCII control code
    // or DEL.
    const bool controlCharacter =
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) ||
        (!text.isEmpty() && (text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F));
    // Every paste key is accepted here, so the text box's own unfiltered paste never runs.
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+V is a character like the others; Shift+Insert a key of its own.
        if (!controlCharacter || controlKeyPasses())
            pasteFiltered();
        event->accept();
        return;
    }
    // Editing keys and keys without text, such as the arrows and Home, go to the text box
    // unchanged.
    if (IsEditingKey(event->key()) || text.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Other control keys, such as Ctrl+A, reach the text box only under the same room-or-selection
    // rule; otherwise they are swallowed.
    if (controlCharacter) {
        if (controlKeyPasses())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    insertFiltered(text, true);
    event->accept();
}

void EntryField::inputMethodEvent(QInputMethodEvent *event)
{
    // A composition without a commit passes through. A commit is cut by the rule and sent again
    // with the same preedit and replacement range.
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString taken =
        TakeInsertion(typing_, int(text().size()), int(selectedText().size()), event->commitString(), true);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(taken, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void EntryField::mousePressEvent(QMouseEvent *event)
{
    // Marks a press that began on the box, so a release alone never counts as a click.
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    // The middle press is swallowed so the text box never pastes the selection unfiltered.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void EntryField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        // The middle button pastes the mouse selection where it is released.
        if (QGuiApplication::clipboard()->supportsSelection() && rect().contains(event->position().toPoint())) {
            deselect();
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            pasteFiltered(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
}

void EntryField::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertFiltered(event->mimeData()->text(), false);
    event->setDropAction(Qt::CopyAction);  // the source keeps its text
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void EntryField::contextMenuEvent(QContextMenuEvent *event)
{
    // The platform's edit menu, whose Paste goes through the filter too.
    QMenu *menu = createStandardContextMenu();
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        // The Paste action is found by its object name or its translated caption. Its old
        // connections are removed before the filtered paste is attached.
        if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFiltered(); });
            action->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or another window is no new visit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // The whole text is selected, also after the click that gave the focus.
    selectAll();
    // A mouse click places the caret after the focus arrives, which would undo the selection, so
    // selectAll runs again once the event loop runs.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void UseMenuColourWhenDisabled(QWidget *field)
{
    // Only the disabled Base and Button colours are set, both to the active Button colour.
    QPalette palette = field->palette();
    const QColor menu = palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::Base, menu);
    palette.setColor(QPalette::Disabled, QPalette::Button, menu);
    field->setPalette(palette);
}

}  // namespace vq

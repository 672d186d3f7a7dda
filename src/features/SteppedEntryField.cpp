/*
 * Drives one EntryField and one UpDown from a SteppedFieldRow, keeping the step position as the
 * up-down's value. Arrow keys and button clicks pass the current text and position to the row's
 * step rules and show what comes back. Accept turns the typed text into a position, a text and an
 * optional stored value, then emits accepted.
 */
#include "features/SteppedEntryField.h"

#include "shell/Program.h"

namespace vq {

// Only a reference to the row is kept, so the row must outlive this object.
SteppedEntryField::SteppedEntryField(const SteppedFieldRow &row, Program &program, EntryField *text,
                                     UpDown *upDown, QObject *parent)
    : QObject(parent), row_(row), program_(program), text_(text), upDown_(upDown)
{
    text_->setTyping(row_.typing);
    text_->setStepKeys(true);
    upDown_->setValue(row_.minimum);
    connect(text_, &EntryField::stepKey, this, &SteppedEntryField::stepByKey);
    connect(upDown_, &UpDown::UpClick, this, [this] { stepByButton(+1); });
    connect(upDown_, &UpDown::DownClick, this, [this] { stepByButton(-1); });
}

bool SteppedEntryField::chinese() const { return program_.UseChinese; }

void SteppedEntryField::show(const FieldState &state)
{
    upDown_->setValue(state.position);
    text_->setText(state.text);
}

void SteppedEntryField::load()
{
    show(LoadStepped(row_, program_.image, chinese()));
}

void SteppedEntryField::accept()
{
    const AcceptedValue value = AcceptStepped(row_, text_->text(), chinese());
    // A keep result leaves the text, the position and the image untouched, and emits nothing.
    if (value.keep)
        return;
    upDown_->setValue(value.position);
    if (text_->text() != value.text)
        text_->setText(value.text);
    if (value.stored)
        StoreStepped(row_, program_.image, *value.stored);
    Q_EMIT accepted();
}

void SteppedEntryField::setEnabled(bool enabled)
{
    text_->setEnabled(enabled);
    upDown_->setEnabled(enabled);
}

void SteppedEntryField::stepByKey(int direction)
{
    Q_EMIT aboutToStep(direction);
    show(StepByKey(row_, text_->text(), position(), direction, chinese()));
    text_->selectAll();
}

void SteppedEntryField::stepByButton(int direction)
{
    Q_EMIT aboutToStep(direction);
    show(StepByButton(row_, text_->text(), position(), direction, chinese()));
    text_->selectAll();
    // Focus returns to the text box after a click, so the selected text can be typed over at once.
    text_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vq

#pragma once
// A stepped entry field: a text box and its up-down buttons run by a row of
// FieldTable.h. The up-down holds the step position; the arrow keys and the
// buttons step it and show it, acceptance reads the text and stores the value
// at the row's address. Nothing but acceptance writes the image.

#include <QObject>

#include "features/EntryField.h"
#include "features/FieldTable.h"
#include "platform/UpDown.h"

namespace vq {

struct Program;

class SteppedEntryField : public QObject {
    Q_OBJECT
public:
    SteppedEntryField(const SteppedFieldRow &row, Program &program, EntryField *text, UpDown *upDown,
                      QObject *parent = nullptr);

    const SteppedFieldRow &row() const { return row_; }
    EntryField *text() const { return text_; }
    UpDown *upDown() const { return upDown_; }
    int position() const { return upDown_->value(); }

    // Shows a text and a position (the up-down first).
    void show(const FieldState &state);
    // What the image holds, by the row's load; stores nothing.
    void load();
    // The row's acceptance: text, position and the stored value.
    void accept();
    // Enables or disables the text box and the up-down together.
    void setEnabled(bool enabled);

Q_SIGNALS:
    // Before an arrow key or a button steps the field.
    void aboutToStep(int direction);
    void accepted();

private:
    void stepByKey(int direction);
    void stepByButton(int direction);
    bool chinese() const;

    const SteppedFieldRow &row_;
    Program &program_;
    EntryField *text_;
    UpDown *upDown_;
};

}  // namespace vq

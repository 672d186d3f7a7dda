/*
 * Registers the DTMF and Quorlink editors with the main window under their slots. Each factory
 * lambda builds a new window bound to the main form's program.
 */
#include "signalling/SignallingEditorCommands.h"

#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "signalling/DTMFForm.h"
#include "signalling/QuorlinkForm.h"

namespace vq {

void InstallSignallingEditors(MDIForm1 &mainForm)
{
    mainForm.registerEditor(SlotDTMF, [](MDIForm1 &form) -> EditorWindow * { return new DTMFForm(form.program()); });
    mainForm.registerEditor(SlotQuorlink,
                            [](MDIForm1 &form) -> EditorWindow * { return new QuorlinkForm(form.program()); });
}

}  // namespace vq

/*
 * Registers a factory with the main window for each of four Window-menu slots. When the main
 * window asks for a slot, its factory builds a new editor on the form's program and returns it as
 * an EditorWindow.
 */
#include "features/FeatureEditorCommands.h"

#include "features/EmbedInfoForm.h"
#include "features/KeyAssign.h"
#include "features/OptionalForm.h"
#include "features/ScanForm.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

void InstallFeatureEditors(MDIForm1 &mainForm)
{
    mainForm.registerEditor(SlotOptionalFeatures, [](MDIForm1 &form) -> EditorWindow * {
        return new OptionalForm(form.program());
    });
    mainForm.registerEditor(SlotKeyAssignment, [](MDIForm1 &form) -> EditorWindow * {
        return new KeyAssign(form.program());
    });
    mainForm.registerEditor(SlotScanInformation, [](MDIForm1 &form) -> EditorWindow * {
        return new ScanForm(form.program());
    });
    mainForm.registerEditor(SlotEmbeddedMessage, [](MDIForm1 &form) -> EditorWindow * {
        return new EmbedInfoForm(form.program());
    });
}

}  // namespace vq

#include "testmode/TestModeCommands.h"

#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "testmode/TestChannelForm.h"

namespace vq {

void InstallTestMode(MDIForm1 &mainForm)
{
    mainForm.registerEditor(SlotTestFrequency, [](MDIForm1 &form) -> EditorWindow * {
        return new TestChannelForm(form.program());
    });
}

}  // namespace vq

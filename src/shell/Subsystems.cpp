#include "shell/Subsystems.h"

#include "channels/ChannelForm.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

void InstallSubsystems(MDIForm1 &mainForm)
{
    // Channel list (slot 0): created at start-up, kept for the whole run.
    mainForm.registerEditor(0, [](MDIForm1 &form) -> EditorWindow * {
        return new ChannelForm(form.program());
    });
}

}  // namespace vq

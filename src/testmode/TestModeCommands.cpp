/*
 * Puts test mode into the main window: the editor for the test-frequency slot always, and the Test
 * Mode menu command and test-mode window opener only when the window has a MainWindowLink.
 * ShowTestForm disables the main window, starts the new window's session and brings the window
 * forward.
 */
#include "testmode/TestModeCommands.h"

#include "link/LinkCommands.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "testmode/TestChannelForm.h"
#include "testmode/TestForm.h"

namespace vq {

void ShowTestForm(MDIForm1 &mainForm, const TuningValuesPrinter &printTuningValues)
{
    Program &p = mainForm.program();
    mainForm.setEnabled(false);
    auto *form = new TestForm(p);
    form->startSession();
    // With an empty printer no callback is set, so the window's Print stays disabled.
    if (printTuningValues)
        form->setPrintTuningValues([&p, printTuningValues](QWidget *owner) { return printTuningValues(p, owner); });
    form->show();
    form->raise();
    form->activateWindow();
}

void InstallTestMode(MDIForm1 &mainForm, TuningValuesPrinter printTuningValues)
{
    mainForm.registerEditor(SlotTestFrequency, [](MDIForm1 &form) -> EditorWindow * {
        return new TestChannelForm(form.program());
    });

    // Without a MainWindowLink child, only the editor is registered.
    if (auto *link = mainForm.findChild<MainWindowLink *>()) {
        link->openTestForm = [&mainForm, printTuningValues] { ShowTestForm(mainForm, printTuningValues); };
        mainForm.onProgramTestMode = [link] { link->MnuProgramTestMode_Click(); };
        mainForm.updateCommandAvailability();
    }
}

}  // namespace vq

/*
 * Opens the tuning dialog for the item and bandwidth held in Program. ShowTuningDialog looks up
 * the item's setup and builds the matching dialog class through MakeTuningDialog. It then hands
 * the dialog the test-mode window, shows it and starts its session, in that order.
 * InstallTuningDialogs stores a lambda in Program::OpenTuningDialog, so a caller needs only the
 * TuningDialog value.
 */
#include "testmode/TuningDialogOpener.h"

#include "shell/Program.h"
#include "testmode/TunningForm1.h"
#include "testmode/TunningForm2.h"
#include "testmode/TunningForm3.h"
#include "testmode/TunningForm4.h"

namespace vq {

TuneDialogBase *ShowTuningDialog(Program &program, TuningDialog dialog)
{
    const auto setup = TuneItemSetupFor(dialog, program.SelectedTuneItem, program.NarrowMode);
    // No dialog will open, so nothing else would enable the disabled test-mode window again; it is
    // enabled here.
    if (!setup) {
        if (program.testForm)
            program.testForm->setEnabled(true);
        return nullptr;
    }
    TuneDialogBase *form = MakeTuningDialog(program, *setup);
    // The dialog needs the test-mode window before it is shown, since it enables that window again
    // once it has gone.
    form->testForm = program.testForm;
    form->show();
    form->startSession();
    return form;
}

TuneDialogBase *MakeTuningDialog(Program &program, const TuneItemSetup &setup)
{
    switch (setup.dialog) {
    case TuningDialog::TunningForm1:
        return new TunningForm1(program, setup);
    case TuningDialog::TunningForm2:
        return new TunningForm2(program, setup);
    case TuningDialog::TunningForm3:
        return new TunningForm3(program, setup);
    case TuningDialog::TunningForm4:
        return new TunningForm4(program, setup);
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

void InstallTuningDialogs(Program &program)
{
    // The lambda holds program by reference, so Program must outlive every call; the returned
    // dialog is dropped.
    program.OpenTuningDialog = [&program](TuningDialog dialog) { ShowTuningDialog(program, dialog); };
}

}  // namespace vq

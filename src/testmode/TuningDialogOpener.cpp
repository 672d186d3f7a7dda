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
    if (!setup) {
        if (program.testForm)
            program.testForm->setEnabled(true);
        return nullptr;
    }
    TuneDialogBase *form = nullptr;
    switch (dialog) {
    case TuningDialog::TunningForm1:
        form = new TunningForm1(program, *setup);
        break;
    case TuningDialog::TunningForm2:
        form = new TunningForm2(program, *setup);
        break;
    case TuningDialog::TunningForm3:
        form = new TunningForm3(program, *setup);
        break;
    case TuningDialog::TunningForm4:
        form = new TunningForm4(program, *setup);
        break;
    }
    form->testForm = program.testForm;
    form->show();
    form->startSession();
    return form;
}

void InstallTuningDialogs(Program &program)
{
    program.OpenTuningDialog = [&program](TuningDialog dialog) { ShowTuningDialog(program, dialog); };
}

}  // namespace vq

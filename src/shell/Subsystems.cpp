#include "shell/Subsystems.h"

#include "channels/ChannelEditForm.h"
#include "channels/ChannelForm.h"
#include "features/FeatureEditorCommands.h"
#include "link/LinkCommands.h"
#include "print/ProgramPrinter.h"
#include "print/frmPrintList.h"
#include "shell/MDIForm1.h"
#include "shell/LanguageForm.h"
#include "shell/ModelTypeForm.h"
#include "shell/TreeViewForm.h"
#include "shell/Program.h"
#include "signalling/SignallingEditorCommands.h"
#include "testmode/TestModeCommands.h"
#include "testmode/TuningDialogOpener.h"

namespace vq {

void InstallSubsystems(MDIForm1 &mainForm)
{
    MDIForm1 *form = &mainForm;
    form->onModelInformation = [form] { MnuModelInformation_Click(*form); };
    form->onLanguageSetup = [form] { MnuSetupLanguageFileSetup_Click(*form); };

    // Navigation tree (no slot).
    mainForm.registerEditor(kTreeWindow, [](MDIForm1 &form) -> EditorWindow * {
        return new TreeViewForm(form.program(), form);
    });

    // Channel list (slot 0): created at start-up, kept for the whole run.
    mainForm.registerEditor(0, [](MDIForm1 &form) -> EditorWindow * {
        auto *list = new ChannelForm(form.program());
        list->setChannelEditCommand([&form](int channel) { ChannelEditForm::OpenFromChannelList(form, channel); });
        return list;
    });
    // Channel editor (slot 8): opened by the channel list's Channel Edit button.
    mainForm.registerEditor(SlotChannelEdit, [](MDIForm1 &form) -> EditorWindow * {
        return new ChannelEditForm(form.program());
    });

    // Radio link: Read, Write, Radio Information, Communication Port, memory map.
    InstallRadioLink(mainForm);

    // Feature and scan editors (slots 1, 2, 3 and 7).
    InstallFeatureEditors(mainForm);

    // Signalling editors: DTMF (slot 4) and Quorlink (slot 5).
    InstallSignallingEditors(mainForm);

    // Printing: File > Print and toolbar button 5.
    InstallPrinting(mainForm);

    // Test frequencies (slot 6) and test mode.
    InstallTestMode(mainForm, [](Program &program, QWidget *owner) {
        ProgramPrinter *printer = ProgramPrinter::of(program);
        return printer && printer->printTuningValues(program, owner);
    });
    // The tuning dialogs the test-mode window hands the radio to.
    InstallTuningDialogs(mainForm.program());
}

}  // namespace vq

#include "link/LinkCommands.h"

#include <QMdiSubWindow>

#include "link/CPUForm.h"
#include "link/ComForm.h"
#include "link/ConnectForm.h"
#include "link/DJJInfoForm.h"
#include "link/RadioSession.h"
#include "link/SessionDriver.h"
#include "link/WriteChecks.h"
#include "platform/MessageBox.h"
#include "shell/Document.h"
#include "shell/EditorWindow.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

void runTransferDialog(MDIForm1 &mainForm, TransferDirection direction)
{
    Program &p = mainForm.program();
    p.LinkDirection = static_cast<int>(direction);
    {
        ConnectForm form(p, direction, &mainForm);
        form.exec();
    }
    // The channel list is shown after every transfer, whatever its outcome.
    if (QMdiSubWindow *list = mainForm.editorSubWindow(0)) {
        list->show();
        if (QWidget *w = list->widget())
            w->show();
    }
}

}  // namespace

void MnuProgramRead_Click(MDIForm1 &mainForm)
{
    if (mainForm.program().SessionActive)
        return;
    runTransferDialog(mainForm, TransferDirection::Read);
}

void MnuProgramWrite_Click(MDIForm1 &mainForm)
{
    Program &p = mainForm.program();
    if (p.SessionActive)
        return;
    // What is being typed goes to the radio as it is shown, and may change
    // what the checks below look at.
    if (!mainForm.AcceptPendingEntry())
        return;
    // The own fleet and ID are judged by what the image holds now, however
    // it got there (an editor, the memory map, Open, a read).
    p.QuorlinkOwnIDInvalid = QuorlinkOwnIDMissing(p.image);
    const WriteRefusal refusal = CheckWriteAllowed(p);
    if (refusal != WriteRefusal::None) {
        ShowMessage(&mainForm, WriteRefusalText(refusal, p.UseChinese), p.pick("错误", "Error"), MsgIcon::Error);
        return;
    }
    runTransferDialog(mainForm, TransferDirection::Write);
}

MainWindowLink::MainWindowLink(MDIForm1 &mainForm) : QObject(&mainForm), mainForm_(mainForm)
{
    setObjectName(QStringLiteral("MainWindowLink"));
}

MainWindowLink::~MainWindowLink()
{
    delete driver_;
}

void MainWindowLink::MnuToolRadioInformation_Click()
{
    startSession(true);
}

void MainWindowLink::MnuProgramTestMode_Click()
{
    if (mainForm_.program().SessionActive)
        return;
    // The entry compares the radio's test channels with the document's: a
    // test frequency being typed counts, and an entry the field refuses
    // stops the command, as it stops Write.
    if (!mainForm_.AcceptPendingEntry())
        return;
    startSession(false);
}

void MainWindowLink::startSession(bool radioInfoMode)
{
    // One session at a time: the commands stay disabled while one runs.
    if (mainForm_.program().SessionActive)
        return;
    delete driver_;
    session_ = std::make_unique<RadioSession>(mainForm_.program(), radioInfoMode);
    driver_ = new SessionDriver(*session_, &mainForm_);
    connect(driver_, &SessionDriver::sessionFinished, this, &MainWindowLink::onSessionFinished);
    driver_->start();
}

void MainWindowLink::onSessionFinished(LinkOutcome outcome)
{
    Program &p = mainForm_.program();
    switch (outcome) {
    case LinkOutcome::RadioInfoReady: {
        mainForm_.setEnabled(false);
        auto *info = new DJJInfoForm(p);
        info->show();
        break;
    }
    case LinkOutcome::TestModeReady:
        mainForm_.setEnabled(false);
        if (openTestForm)
            openTestForm();
        else
            mainForm_.setEnabled(true);
        break;
    default:
        break;
    }
    Q_EMIT sessionEnded(outcome);
}

void InstallRadioLink(MDIForm1 &mainForm)
{
    auto *link = new MainWindowLink(mainForm);
    mainForm.onProgramRead = [&mainForm] { MnuProgramRead_Click(mainForm); };
    mainForm.onProgramWrite = [&mainForm] { MnuProgramWrite_Click(mainForm); };
    mainForm.onRadioInformation = [link] { link->MnuToolRadioInformation_Click(); };
    // Program > Test Mode and the window its entry hands over to are set by
    // the test mode (onProgramTestMode, openTestForm).
    mainForm.onCommunicationPort = [&mainForm] {
        if (mainForm.program().SessionActive)
            return;
        ComForm form(mainForm.program(), &mainForm);
        form.exec();
    };
    mainForm.onMemoryMapDialog = [&mainForm] {
        CPUForm form(mainForm.program(), &mainForm);
        form.exec();
    };
    mainForm.updateCommandAvailability();
}

}  // namespace vq

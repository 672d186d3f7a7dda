/*
 * Builds the transfer dialog around a TransferSession and a SessionDriver that runs it: OK
 * disables the three buttons and starts the driver, whose progress signal moves the bar and whose
 * finish signal ends the dialog. Every way out goes through done, which runs Form_Unload once: it
 * closes the port, enables the main window, closes the editors unless Cancel was used, and shows
 * the channel list entry for channel 1. Cancel and Escape do nothing while the driver runs, and
 * reject is refused while the session is busy and unfinished.
 */
#include "link/ConnectForm.h"

#include <QKeyEvent>
#include <QPushButton>

#include "channels/ChannelForm.h"
#include "link/LinkWindowHelpers.h"
#include "link/SessionDriver.h"
#include "platform/Twips.h"
#include "platform/ValueBar.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kReadCaptionId = 1186;
constexpr int kWriteCaptionId = 1187;
constexpr int kReadHelpContext = 5100;
constexpr int kWriteHelpContext = 5200;

}  // namespace

ConnectForm::ConnectForm(Program &program, TransferDirection direction, QWidget *parent)
    : QDialog(parent), program_(program), session_(program, direction)
{
    SetUpFixedDialog(this, "ConnectForm", 4296, 1884);
    setModal(true);
    setWindowTitle(program.LoadLangString(direction == TransferDirection::Read ? kReadCaptionId : kWriteCaptionId));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 0, 4296, 1884));

    PrgValue = new ValueBar(Picture1);
    PrgValue->setObjectName(QStringLiteral("PrgValue"));
    PrgValue->setGeometry(twipsRect(144, 540, 3936, 372));
    // The bar's top is the session's own maximum, so the driver's progress values fill it exactly.
    PrgValue->setRange(0, session_.progressMaximum());
    PrgValue->setValue(0);
    PrgValue->setTextVisible(false);

    // Three equal buttons between the left edge of OK and the right edge of
    // Help, so that none covers its neighbour.
    cmdOK = MakeButton(Picture1, program, "cmdOK", 1096, 1044, 1296, 972, 408);
    // Each button starts 1032 twips after the last and is 972 wide, leaving 60-twip gaps; Help
    // ends at 4080.
    cmdCancel = MakeButton(Picture1, program, "cmdCancel", 1097, 2076, 1296, 972, 408);
    cmdHelp = MakeButton(Picture1, program, "cmdHelp", 1076, 3108, 1296, 972, 408);
    cmdOK->setDefault(true);
    const int helpContext = session_.reading() ? kReadHelpContext : kWriteHelpContext;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdHelp})
        b->setProperty("helpContextId", helpContext);
    InstallHelpKey(this, program);

    connect(cmdOK, &QPushButton::clicked, this, &ConnectForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ConnectForm::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ConnectForm::cmdHelp_Click);

    // The port is opened by OK, for the transfer only.
    driver_ = new SessionDriver(session_, this, this);
    connect(driver_, &SessionDriver::progressChanged, PrgValue, &QProgressBar::setValue);
    connect(driver_, &SessionDriver::sessionFinished, this, &ConnectForm::onSessionFinished);
    program_.LinkLastSentStep = kNothingSent;
}

ConnectForm::~ConnectForm()
{
    // Deleted here, before session_ is destroyed, because the driver works on session_; left to
    // Qt's child deletion, it would outlive the member.
    delete driver_;
    driver_ = nullptr;
}

void ConnectForm::cmdOK_Click()
{
    // A second OK while the transfer runs must not start it again.
    if (driver_->isRunning())
        return;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdHelp})
        b->setEnabled(false);
    driver_->start();
}

void ConnectForm::cmdCancel_Click()
{
    if (driver_->isRunning())
        return;
    // Tells Form_Unload to keep the editor windows open.
    UserCancelled = true;
    done(QDialog::Rejected);
}

void ConnectForm::cmdHelp_Click()
{
    ShowLinkHelp(this, program_, session_.reading() ? QStringLiteral("readradio") : QStringLiteral("writeradio"));
}

void ConnectForm::reject()
{
    if (session_.TransferBusy && !session_.TransferFinished)
        return;
    QDialog::reject();
}

void ConnectForm::keyPressEvent(QKeyEvent *event)
{
    // Escape before the transfer is the Cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdCancel->isEnabled())
            cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ConnectForm::onSessionFinished(LinkOutcome outcome)
{
    // After a completed read, the channel grid and the caption are rebuilt from the newly read
    // data.
    if (outcome == LinkOutcome::Completed && session_.reading()) {
        if (program_.channelForm)
            program_.channelForm->LoadChannelGrid();
        if (program_.mainForm)
            program_.mainForm->refreshCaption();
    }
    if (outcome == LinkOutcome::Cancelled)
        for (QPushButton *b : {cmdOK, cmdCancel, cmdHelp})
            b->setEnabled(true);
    // Every outcome closes the dialog with Accepted.
    done(QDialog::Accepted);
}

void ConnectForm::done(int result)
{
    // Unload runs before the base class ends the dialog, so the port is closed and the main window
    // enabled before exec returns.
    Form_Unload();
    QDialog::done(result);
}

void ConnectForm::Form_Unload()
{
    // done can be reached more than once; the guard makes the cleanup run only the first time.
    if (unloaded_)
        return;
    unloaded_ = true;
    driver_->closePort();
    MDIForm1 *main = program_.mainForm;
    if (main)
        main->setEnabled(true);
    // The cancel flag is used up here: the editors stay open this time, and the flag is reset for
    // any later close.
    if (UserCancelled)
        UserCancelled = false;
    else if (main)
        main->CloseAllEditors();
    program_.ChannelFormOpen() = true;
    if (main)
        main->ShowChannelListEntryForChannel1();
}

}  // namespace vq

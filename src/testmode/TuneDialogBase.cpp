/*
 * Builds a tuning dialog around its own TuneSession and the SessionDriver that runs it. OK,
 * Cancel, Escape and the close box all lead to the session's ok() or cancel() plus beginClosing().
 * Once the driver reports the session finished, onSessionFinished marks the dialog gone and emits
 * unloaded. It then schedules the test-mode window's re-enabling and closes, which closeEvent now
 * accepts.
 */
#include "testmode/TuneDialogBase.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include "link/LinkWindowHelpers.h"
#include "link/SessionDriver.h"
#include "platform/Artwork.h"
#include "platform/UpDown.h"
#include "shell/Program.h"

namespace vq {

namespace {
constexpr int kHandBackMs = 30;  // from the dialog gone to the test-mode window enabled
}

TuneDialogBase::TuneDialogBase(Program &program, const TuneItemSetup &setup, const char *name)
    : QWidget(nullptr), program_(program), session_(TuneSession::forDialog(program, setup))
{
    setObjectName(QLatin1String(name));
    // With this attribute, the close accepted after the session has finished also deletes the
    // dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    setWindowTitle(program.LoadLangString(setup.captionId));
    session_->setView(this);
    driver_ = new SessionDriver(*session_, this, this);
    connect(driver_, &SessionDriver::sessionFinished, this, &TuneDialogBase::onSessionFinished);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        // Since beginClosing disables cmdCancel, Escape does nothing once a closing chain runs.
        if (cmdCancel && cmdCancel->isEnabled())
            cmdCancel_Click();
    });
}

TuneDialogBase::~TuneDialogBase()
{
    // The driver refers to the session: it goes first.
    delete driver_;
    driver_ = nullptr;
}

void TuneDialogBase::makeOkCancel(QWidget *parent, int x, int okY, int cancelY, int width, int height)
{
    cmdOK = MakeButton(parent, program_, "cmdOK", 1096, x, okY, width, height);
    cmdCancel = MakeButton(parent, program_, "cmdCancel", 1097, x, cancelY, width, height);
    connect(cmdOK, &QPushButton::clicked, this, &TuneDialogBase::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &TuneDialogBase::cmdCancel_Click);
}

void TuneDialogBase::centre()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TuneDialogBase::startSession()
{
    // gone_ keeps a finished dialog from opening a new session.
    if (!session_->isRunning() && !gone_)
        driver_->start();
}

void TuneDialogBase::cmdOK_Click()
{
    if (!session_->isRunning() || session_->isClosing())
        return;
    session_->ok();
    beginClosing();
}

void TuneDialogBase::cmdCancel_Click()
{
    // With no session running, Cancel just closes the window; while a closing chain runs, it is
    // ignored.
    if (!session_->isRunning() || session_->isClosing()) {
        if (!session_->isRunning())
            close();
        return;
    }
    session_->cancel();
    beginClosing();
}

void TuneDialogBase::beginClosing()
{
    // The window stays until its closing chain has ended; meanwhile none of
    // its controls starts anything.
    const auto children = findChildren<QWidget *>();
    // findChildren searches recursively, so OK, Cancel and the controls of every page are
    // disabled; labels and other passive widgets stay enabled.
    for (QWidget *w : children)
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QTabBar *>(w) || qobject_cast<UpDown *>(w))
            w->setEnabled(false);
}

void TuneDialogBase::closeEvent(QCloseEvent *event)
{
    // The close is accepted only once nothing runs: either the session has finished (gone_) or it
    // was never started.
    if (gone_ || !session_->isRunning()) {
        gone_ = true;
        event->accept();
        return;
    }
    // The close box counts as Cancel; a second close waits for the first.
    event->ignore();
    if (!session_->isClosing()) {
        session_->cancel();
        beginClosing();
    }
}

void TuneDialogBase::onSessionFinished(LinkOutcome outcome)
{
    gone_ = true;
    // The abort flag is cleared before unloaded is emitted, so listeners see it cleared.
    program_.TestLinkAborted = false;
    Q_EMIT unloaded(outcome);
    if (QWidget *form = testForm.data())
        QTimer::singleShot(kHandBackMs, form, [form] { form->setEnabled(true); });
    // gone_ is already set, so this close is accepted and, through WA_DeleteOnClose, deletes the
    // dialog.
    close();
}

}  // namespace vq

#pragma once
// What the four tuning dialogs share: a top-level window of its own (the
// test-mode window is disabled meanwhile, the dialog is not), its session
// with the radio on its own port, OK and Cancel, and closing. Closing, by
// OK, Cancel, Escape or the close box, runs the OK or the Cancel chain to
// its end while the window stays and its controls start nothing; then the
// window goes and, 30 ms later, the test-mode window is enabled again.

#include <memory>
#include <QPointer>
#include <QWidget>

#include "link/LinkSession.h"
#include "testmode/TuneSession.h"

class QPushButton;

namespace vq {

struct Program;
class SessionDriver;

class TuneDialogBase : public QWidget, public TuneView {
    Q_OBJECT
public:
    ~TuneDialogBase() override;

    TuneSession &session() { return *session_; }
    const TuneSession &session() const { return *session_; }
    SessionDriver &driver() { return *driver_; }

    // Enabled 30 ms after the dialog has gone.
    QPointer<QWidget> testForm;

    // The end of the load: the port is opened; nothing is sent.
    void startSession();

    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    void cmdOK_Click();
    void cmdCancel_Click();

Q_SIGNALS:
    // The dialog has gone: its closing chain ended or its link was abandoned.
    void unloaded(vq::LinkOutcome outcome);

protected:
    TuneDialogBase(Program &program, const TuneItemSetup &setup, const char *name);
    void closeEvent(QCloseEvent *event) override;
    // Places OK and Cancel (twips) and connects them.
    void makeOkCancel(QWidget *parent, int x, int okY, int cancelY, int width, int height);
    // The window in the middle of the screen.
    void centre();

    Program &program_;

private:
    void beginClosing();
    void onSessionFinished(LinkOutcome outcome);

    std::unique_ptr<TuneSession> session_;
    SessionDriver *driver_ = nullptr;
    bool gone_ = false;
};

}  // namespace vq

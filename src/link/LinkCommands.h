#pragma once
// The radio link's commands in the main window: Program > Read and Write,
// Tools > Radio Information, Program > Test Mode (its session; the window it
// hands over to comes with the test mode), Setup > Communication Port and the
// memory map.

#include <functional>
#include <memory>
#include <QObject>

#include "link/LinkSession.h"

namespace vq {

class MDIForm1;
class RadioSession;
class SessionDriver;

void MnuProgramRead_Click(MDIForm1 &mainForm);
void MnuProgramWrite_Click(MDIForm1 &mainForm);

// The main window's own session with the radio.
class MainWindowLink : public QObject {
    Q_OBJECT
public:
    explicit MainWindowLink(MDIForm1 &mainForm);
    ~MainWindowLink() override;

    void MnuToolRadioInformation_Click();
    void MnuProgramTestMode_Click();

    // Runs once the test-mode entry has found all 16 test channels alike,
    // with the main window disabled and the radio still in test mode: opens
    // the test-mode window, which enables the main window when it closes.
    std::function<void()> openTestForm;

    SessionDriver *driver() const { return driver_; }
    RadioSession *session() const { return session_.get(); }

Q_SIGNALS:
    void sessionEnded(vq::LinkOutcome outcome);

private:
    void startSession(bool radioInfoMode);
    void onSessionFinished(LinkOutcome outcome);

    MDIForm1 &mainForm_;
    std::unique_ptr<RadioSession> session_;
    SessionDriver *driver_ = nullptr;
};

// Sets the main window's link commands.
void InstallRadioLink(MDIForm1 &mainForm);

}  // namespace vq

#pragma once
// Binds a session with the radio to the serial port of ComPortNumber and to
// timers. The session's pauses become single-shot timers during which the
// program takes no input (a close request meanwhile is carried out when the
// pause ends); its wait for a quiet line is a timer during which the program
// takes input and shows a busy cursor; its prompts are message boxes (or a
// test's answers), shown after the session's event has returned.

#include <functional>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "link/LinkSession.h"
#include "platform/InputBlocker.h"
#include "platform/SerialLink.h"

class QWidget;

namespace vq {

struct Program;

// Shows the prompt's message box over parent and returns the answer.
PromptAnswer ShowLinkPrompt(QWidget *parent, const Program &program, LinkPrompt kind);

class SessionDriver : public QObject, public LinkHost {
    Q_OBJECT
public:
    // The session must outlive the driver; prompts are shown over promptParent.
    SessionDriver(LinkSession &session, QWidget *promptParent, QObject *parent = nullptr);
    ~SessionDriver() override;

    // Starts the session on the device of ComPortNumber; every later opening
    // of the port in this session opens that same device, whatever the port
    // dialog chooses or the COM number comes to name meanwhile. No other
    // session may start until it has finished.
    void start();
    bool isRunning() const { return session_.isRunning(); }

    // Answers prompts in place of the message boxes (tests, benchmarks).
    std::function<PromptAnswer(LinkPrompt)> prompter;

    SerialLink &serialLink() { return link_; }

    // LinkHost
    bool isPortOpen() const override { return link_.isOpen(); }
    bool openPort() override;
    void closePort() override { link_.close(); }
    void clearBuffers() override { link_.clear(); }
    int discardInput() override { return link_.discardInput(); }
    void expectReply(int length) override { link_.setThreshold(length); }
    void write(const QByteArray &bytes) override { link_.write(bytes); }
    void armSendTimer(int ms) override { sendTimer_.start(ms); }
    void stopSendTimer() override { sendTimer_.stop(); }
    void armTimeout(int ms) override
    {
        ++timeoutSetting_;
        timeoutTimer_.start(ms);
    }
    void stopTimeout() override
    {
        ++timeoutSetting_;
        timeoutTimer_.stop();
    }
    void pause(int ms) override;
    qint64 clockUs() const override { return clock_.nsecsElapsed() / 1000; }
    void armQuietTimer(int ms) override { quietTimer_.start(ms); }
    void stopQuietTimer() override { quietTimer_.stop(); }
    void showWaitingForRadio(bool waiting) override;
    void prompt(LinkPrompt kind) override;
    void progress(int value) override { Q_EMIT progressChanged(value); }
    void finished(LinkOutcome outcome) override;

Q_SIGNALS:
    void progressChanged(int value);
    void prompting(vq::LinkPrompt kind);
    // The prompt was answered and the session has taken the answer.
    void promptAnswered(vq::LinkPrompt kind);
    // Emitted once the session's last event has returned.
    void sessionFinished(vq::LinkOutcome outcome);

private:
    void setSessionActive(bool active);
    void onTimeoutTimer();

    LinkSession &session_;
    QString device_;  // the device of ComPortNumber when the session started
    QPointer<QWidget> promptParent_;
    SerialLink link_;
    QTimer sendTimer_, timeoutTimer_, pauseTimer_, quietTimer_;
    quint64 timeoutSetting_ = 0;  // counts the session's arming and stopping of its time-out
    QElapsedTimer clock_;
    InputBlocker inputBlocker_;
    bool showsWaiting_ = false;
};

}  // namespace vq

/*
 * Acts as the host of a LinkSession, connecting it to a serial port, four single-shot timers, an
 * input blocker and message boxes. The constructor connects each timer's expiry and the port's
 * received and strayed signals to the matching session handler. start sets SessionActive, fixes
 * the device from ComPortNumber and then runs the session. Prompts and the finished signal are
 * deferred by a zero-delay timer so they run after the session's current handler has returned.
 * finished stops every timer, lifts the input block and busy cursor, closes the port and clears
 * SessionActive.
 */
#include "link/SessionDriver.h"

#include <QGuiApplication>
#include <QStringList>

#include "link/ComPortMap.h"
#include "platform/MessageBox.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

// Retry and Ok are returned only by the two boxes that offer them. The notice boxes always answer
// Ok, and a kind not handled here answers Cancel.
PromptAnswer ShowLinkPrompt(QWidget *parent, const Program &p, LinkPrompt kind)
{
    const QString error = p.pick("错误", "Error");
    switch (kind) {
    case LinkPrompt::LinkError: {
        const auto b = ShowMessage(parent,
                                   p.pick("检查所有连接及通信端口设置。",
                                          "please check all connections and communication port settings."),
                                   error, MsgIcon::Error, QMessageBox::Retry | QMessageBox::Cancel,
                                   QMessageBox::Retry);
        // Any button other than Retry counts as Cancel.
        return b == QMessageBox::Retry ? PromptAnswer::Retry : PromptAnswer::Cancel;
    }
    case LinkPrompt::ModelMismatch: {
        // Cancel is the default button, so the image is not overwritten unless Ok is chosen.
        const auto b = ShowMessage(parent, p.pick("机型类型错误。是否改写？", "Model type is wrong.Overwrite?"),
                                   p.pick("警告", "Warning"), MsgIcon::Warning,
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        return b == QMessageBox::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    case LinkPrompt::ReadCompleted:
        ShowMessage(parent, p.pick("读取完毕", "Reading Completed"), QString(), MsgIcon::Information);
        return PromptAnswer::Ok;
    case LinkPrompt::WriteCompleted:
        ShowMessage(parent, p.pick("写入完毕", "Writing Completed"), QString(), MsgIcon::Information);
        return PromptAnswer::Ok;
    case LinkPrompt::TestFrequencyMismatch: {
        const QStringList lines =
            p.UseChinese ? QStringList{QStringLiteral("测试频率不匹配。"), QStringLiteral("执行\"从对讲机读取数据\""),
                                       QStringLiteral("或\"向对讲机写入数据\"。")}
                         : QStringList{QStringLiteral("Test Frequency mismatch."),
                                       QStringLiteral("Execute read data from radio"),
                                       QStringLiteral("or write to radio.")};
        // The lines are joined with CR LF into one message.
        ShowMessage(parent, lines.join(QStringLiteral("\r\n")), p.pick("警告", "Error"), MsgIcon::Error);
        return PromptAnswer::Ok;
    }
    case LinkPrompt::TransmitterMayBeOn:
        ShowMessage(parent,
                    p.pick("对讲机可能仍在发射。请在对讲机上关闭发射。",
                           "The radio may still be transmitting. Switch it off at the radio."),
                    p.pick("警告", "Warning"), MsgIcon::Warning);
        return PromptAnswer::Ok;
    }
    return PromptAnswer::Cancel;
}

SessionDriver::SessionDriver(LinkSession &session, QWidget *promptParent, QObject *parent)
    : QObject(parent), session_(session), promptParent_(promptParent)
{
    // The session reaches the driver only through this host pointer. The destructor clears it
    // again, so the session never calls a destroyed driver.
    session_.setHost(this);
    clock_.start();
    // Each timer fires once per arming, and the session re-arms it when it needs to.
    for (QTimer *t : {&sendTimer_, &timeoutTimer_, &pauseTimer_, &quietTimer_}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&sendTimer_, &QTimer::timeout, this, [this] { session_.onSendTick(); });
    connect(&timeoutTimer_, &QTimer::timeout, this, &SessionDriver::onTimeoutTimer);
    connect(&quietTimer_, &QTimer::timeout, this, [this] { session_.onQuietTimer(); });
    connect(&pauseTimer_, &QTimer::timeout, this, [this] {
        // The input block is lifted before the session's handler runs, so whatever the handler
        // does next meets a program that takes input.
        inputBlocker_.setActive(false);
        session_.onPauseDone();
    });
    connect(&link_, &SerialLink::received, this, [this](const QByteArray &bytes) { session_.receive(bytes); });
    connect(&link_, &SerialLink::strayed, this, [this] { session_.strayInput(); });
}

SessionDriver::~SessionDriver()
{
    // Restores the cursor if it is still busy. If the session is still running, SessionActive is
    // cleared so that commands become available again.
    showWaitingForRadio(false);
    session_.setHost(nullptr);
    if (session_.isRunning())
        setSessionActive(false);
}

void SessionDriver::onTimeoutTimer()
{
    // An answer that came in time may still wait unread: on a busy machine
    // the timer can be handled before the port's read event. It is taken
    // first; the time-out counts only when the session has neither stopped
    // nor armed it again meanwhile (as it does for an answer it accepts).
    const quint64 setting = timeoutSetting_;
    link_.takeWaiting();
    // For example, if the setting was 5 and the waiting answer made the session call armTimeout,
    // the count is now 6, and this stale expiry is dropped.
    if (setting == timeoutSetting_)
        session_.onTimeout();
}

void SessionDriver::setSessionActive(bool active)
{
    Program &p = session_.program();
    p.SessionActive = active;
    // The command availability is refreshed only when a main form is attached.
    if (p.mainForm)
        p.mainForm->updateCommandAvailability();
}

void SessionDriver::start()
{
    setSessionActive(true);
    // The device is captured before session_.start(), because the session may open the port from
    // inside start.
    device_ = ComPortDevice(session_.program().ComPortNumber);
    session_.start();
}

bool SessionDriver::openPort()
{
    // An already open port is reused. Otherwise the port is opened at 9600 baud with 8 data bits,
    // no parity and 2 stop bits.
    if (link_.isOpen())
        return true;
    return link_.open(device_, 9600, QSerialPort::Data8,
                      QSerialPort::NoParity, QSerialPort::TwoStop);
}

void SessionDriver::pause(int ms)
{
    // Input stays blocked until the pause timer's handler lifts the block.
    inputBlocker_.setActive(true);
    pauseTimer_.start(ms);
}

void SessionDriver::showWaitingForRadio(bool waiting)
{
    // This keeps the override cursor calls paired, so repeated calls with true push only one
    // cursor.
    if (waiting == showsWaiting_)
        return;
    showsWaiting_ = waiting;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void SessionDriver::prompt(LinkPrompt kind)
{
    // Shown once the session's event has returned, so that the session is
    // never entered again from inside itself.
    QTimer::singleShot(0, this, [this, kind] {
        Q_EMIT prompting(kind);
        const PromptAnswer answer =
            prompter ? prompter(kind) : ShowLinkPrompt(promptParent_, session_.program(), kind);
        session_.onPromptAnswer(answer);
        Q_EMIT promptAnswered(kind);
    });
}

void SessionDriver::finished(LinkOutcome outcome)
{
    // Stopping every timer means no stale tick, time-out or pause end reaches the session after it
    // has finished.
    sendTimer_.stop();
    timeoutTimer_.stop();
    pauseTimer_.stop();
    quietTimer_.stop();
    inputBlocker_.setActive(false);
    showWaitingForRadio(false);
    link_.close();
    setSessionActive(false);
    // The signal is deferred, so listeners that may delete the driver run only after the session's
    // last event has returned.
    QTimer::singleShot(0, this, [this, outcome] { Q_EMIT sessionFinished(outcome); });
}

}  // namespace vq

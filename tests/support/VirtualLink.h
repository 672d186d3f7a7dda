#pragma once
// Runs a session against an in-process FakeRadio on a virtual clock: timers,
// pauses and the serial line take no real time, and every event happens at
// an exact, repeatable instant. With pacing on, every byte takes its line
// time at 9600 baud, 8 data bits, no parity, 2 stop bits (11 bits) in both
// directions. Prompts are answered from a queue and recorded.

#include <deque>
#include <functional>
#include <optional>
#include <QList>

#include "link/LinkSession.h"
#include "support/FakeRadio.h"

namespace vqtest {

// Line time of one byte at 9600 baud with 11 bits a byte, in microseconds.
constexpr double kByteTimeUs = 11.0 * 1e6 / 9600.0;

class VirtualLink : public vq::LinkHost {
public:
    VirtualLink(vq::LinkSession &session, FakeRadio &radio);

    bool paced = false;
    bool portAvailable = true;  // openPort fails while false
    // Answers given to the prompts, in order; when empty, notices get OK and
    // questions Cancel.
    QList<vq::PromptAnswer> answers;
    double answerDelayMs = 0;  // how long the user looks at a prompt
    // When set, answers every prompt in place of the queue (it may set
    // answerDelayMs for this prompt).
    std::function<vq::PromptAnswer(vq::LinkPrompt)> decide;

    struct Prompt {
        double atMs;
        vq::LinkPrompt kind;
        double answeredAtMs = -1;  // -1 while it stands
        vq::PromptAnswer answer = vq::PromptAnswer::Ok;
    };
    struct Written {
        double atMs;
        QByteArray bytes;
    };
    // What the link delivered to the session: the reply, whether the session
    // took it, and the index in written of the last frame written before.
    struct Delivery {
        double atMs;
        QByteArray reply;
        bool taken;
        int afterWritten;
    };
    // How the radio's answers travel, when set: for the frame the radio just
    // took and its answer, the pieces that reach the host, each setting out
    // afterMs after the answer would have (the line stays in order). Unset,
    // every answer sets out whole at once.
    struct Piece {
        double afterMs;
        QByteArray bytes;
    };
    std::function<QList<Piece>(const QByteArray &frame, const QByteArray &answer)> carry;
    // When set and true for a frame written, the line loses the frame: the
    // radio never hears it.
    std::function<bool(const QByteArray &frame)> loseFrame;
    // Runs action at atMs on the clock, after whatever else is due then
    // (the user's actions in a scripted run).
    void schedule(double atMs, std::function<void()> action);
    // Called after every event the link has run (a check of the state).
    std::function<void()> afterEvent;

    QList<Prompt> prompts;
    // Prompts the session asked for while another stood.
    int promptsWhileOpen = 0;
    QList<Written> written;
    QList<Delivery> deliveries;
    QList<int> progressValues;
    std::optional<vq::LinkOutcome> outcome;
    double finishedAtMs = 0;
    bool portOpen() const { return open_; }
    // A pause of the session runs (the window takes no input meanwhile).
    bool pausing() const { return pauseAt_.has_value(); }
    // Bytes written have not reached the radio yet.
    bool frameOnItsWay() const { return !toRadio_.empty(); }
    // The user is shown that the program waits for the radio.
    bool waitingShown = false;
    int opens = 0;

    double nowMs() const { return double(now_) / 1000.0; }
    // The rules of when a frame may leave, as a sentence on the first one
    // broken (empty when all were kept): no frame within the quiet time
    // after the answer to a link error; the 08 0E that confirms a switch-off
    // at least the confirming quiet time after the first one's 06; never a
    // prompt while another stands.
    QString brokenLineRule() const;

    // Starts the session and runs it until it finishes or limitMs pass.
    bool run(double limitMs = 60000);
    // Runs events until no event is due before untilMs.
    void runUntil(double untilMs);
    // The radio sends bytes of its own accord now; they are lost while the
    // port is closed.
    void radioSends(const QByteArray &bytes);
    // The same, setting out afterMs from now.
    void radioSendsAfter(double afterMs, const QByteArray &bytes);

    // LinkHost
    bool isPortOpen() const override { return open_; }
    bool openPort() override;
    void closePort() override;
    void clearBuffers() override;
    int discardInput() override;
    void expectReply(int length) override { threshold_ = length; }
    void write(const QByteArray &bytes) override;
    void armSendTimer(int ms) override { sendAt_ = now_ + ms * 1000LL; }
    void stopSendTimer() override { sendAt_.reset(); }
    void armTimeout(int ms) override { timeoutAt_ = now_ + ms * 1000LL; }
    void stopTimeout() override { timeoutAt_.reset(); }
    void pause(int ms) override { pauseAt_ = now_ + ms * 1000LL; }
    qint64 clockUs() const override { return now_; }
    void armQuietTimer(int ms) override { quietAt_ = now_ + ms * 1000LL; }
    void stopQuietTimer() override { quietAt_.reset(); }
    void showWaitingForRadio(bool waiting) override { waitingShown = waiting; }
    void prompt(vq::LinkPrompt kind) override;
    void progress(int value) override { progressValues.append(value); }
    void finished(vq::LinkOutcome o) override;

private:
    bool step(qint64 limitUs);
    std::optional<qint64> replyReadyAt() const;
    std::optional<qint64> strayAt() const;
    qint64 byteTime(int count) const { return paced ? qint64(count * kByteTimeUs + 0.5) : 0; }

    vq::LinkSession &session_;
    FakeRadio &radio_;
    qint64 now_ = 0;  // microseconds
    bool open_ = false;
    int threshold_ = 0;
    std::optional<qint64> sendAt_, timeoutAt_, pauseAt_, quietAt_, promptAt_;
    std::optional<vq::PromptAnswer> pendingAnswer_;
    struct Chunk {
        qint64 atUs;
        QByteArray bytes;
    };
    std::deque<Chunk> toRadio_;
    std::deque<std::pair<qint64, std::function<void()>>> actions_;  // in time order
    std::deque<std::pair<qint64, char>> fromRadio_;
    qint64 noticedUntil_ = -1;  // bytes that came up to here were seen by the host
    qint64 hostLineFreeAt_ = 0;
    qint64 radioLineFreeAt_ = 0;
};

}  // namespace vqtest

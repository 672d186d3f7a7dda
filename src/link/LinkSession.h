#pragma once
// A conversation with the radio as a plain object. Its methods are the events
// of the conversation (send tick, reply received, time-out tick, end of a
// pause, the user's answer to a prompt); its effects are requests to a
// LinkHost (write these bytes, expect a reply of N bytes, arm a timer, pause,
// show a prompt, finish). A host binds a session to a real serial port and
// real timers, or to a simulated radio and a virtual clock.
//
// One frame, one reply. Every frame goes out through transmit(), which
// throws away whatever the radio sent that was not taken and then expects
// the frame's own reply. The host hands that reply to receive(), which
// passes it on only when it has exactly the expected length, and only once:
// from then on nothing is expected until the next frame is written, whether
// the session accepts the reply or refuses it. A session stops its time-out
// only for a reply it accepts (replyAccepted()), and a refused reply
// advances nothing.
//
// The line in step. A try runs from its first frame (the handshake, a
// command of the test-mode window or a tuning dialog, or their start again
// after Retry) until it ends, in success or in the link error. Within a
// try, a byte that comes while no answer is expected, or beyond the
// expected answer's length, answers no frame of ours: the line is out of
// step and the try ends in the link error (lineOutOfStep()). The host
// reports such bytes (strayInput()); transmit() reports the bytes it has to
// throw away. Bytes found before the first frame of a try are thrown away
// silently.
//
// When a frame may leave. transmit() and sendUnanswered() are the only ways
// out, and they hold every frame to the rules of the line, whatever path
// sent it: after a link error of a session that asks for it
// (quietAfterLinkError), no frame leaves before the wait for a quiet line
// has ended; and a frame leaves only once the line has been quiet as long as
// the session needs before it (quietNeededBefore). A frame due too early is
// not written: transmit() returns false, and the session is asked again when
// its time has come (its send tick, or lineQuiet after the wait), when it
// builds the frame anew from what is due then. The wait for a quiet line
// stops while a prompt stands, and one prompt stands at a time.

#include <optional>

#include <QByteArray>

namespace vq {

struct Program;

// Frames shared by the sessions with the radio.
namespace frame {
inline QByteArray ProgramHandshake() { return QByteArrayLiteral("PROGRAM"); }
inline QByteArray TestModeHandshake() { return QByteArrayLiteral("TUNING "); }
constexpr char IdentityRequest = 0x02;
constexpr char AckByte = 0x06;
constexpr char EndCommand = 0x45;
constexpr char ReadBlockCommand = 0x52;
constexpr char WriteBlockCommand = 0x57;
}  // namespace frame

constexpr int kIdentityLength = 8;
constexpr int kNextFrameDelayMs = 1;  // a frame leaves this long after the answer that allows it
// Longer than an answer can be late: a line quiet this long carries no
// answer of an earlier frame any more.
constexpr int kQuietLineMs = 1000;
// A line that has not gone quiet this long after the wait began is given up
// on: the wait ends without a quiet line.
constexpr int kQuietLineMostMs = 5000;

// The prompts a session shows; each is answered through onPromptAnswer.
enum class LinkPrompt {
    LinkError,              // Retry / Cancel
    ModelMismatch,          // OK / Cancel
    ReadCompleted,          // OK
    WriteCompleted,         // OK
    TestFrequencyMismatch,  // OK
    TransmitterMayBeOn,     // OK: the last switch-off went unconfirmed
};

enum class PromptAnswer { Ok, Cancel, Retry };

// How a session ended.
enum class LinkOutcome {
    Completed,              // read or write completed
    Cancelled,              // Cancel in the link error dialog
    Declined,               // the model check's question was declined
    RadioInfoReady,         // radio information received: show it
    TestModeReady,          // all test channels agree: hand the radio over
    TestFrequencyMismatch,  // a test channel differs from the document
};

class LinkHost {
public:
    virtual ~LinkHost();
    virtual bool isPortOpen() const = 0;
    // Opens the port of ComPortNumber at 9600 baud, 8 data bits, no parity,
    // 2 stop bits when it is closed; true when it is open afterwards.
    virtual bool openPort() = 0;
    virtual void closePort() = 0;
    // Empties the input and the output buffer.
    virtual void clearBuffers() = 0;
    // Throws away the bytes received and not yet delivered; returns how
    // many there were.
    virtual int discardInput() = 0;
    // The receive threshold: the next reply is delivered to receive() once
    // this many bytes are buffered, exactly this many and only once; the
    // rest stays buffered. 0 expects nothing. Bytes buffered beyond a
    // delivered reply, and bytes that come while nothing is expected, are
    // reported to strayInput() (before the reply they follow).
    virtual void expectReply(int length) = 0;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void armSendTimer(int ms) = 0;
    virtual void stopSendTimer() = 0;
    virtual void armTimeout(int ms) = 0;
    virtual void stopTimeout() = 0;
    // Keeps the line quiet for ms; the window takes no input meanwhile.
    // onPauseDone follows.
    virtual void pause(int ms) = 0;
    // A monotonic clock in microseconds.
    virtual qint64 clockUs() const = 0;
    qint64 clockMs() const { return clockUs() / 1000; }
    // The timer of the wait for a quiet line: onQuietTimer follows. Unlike a
    // pause, the window takes input meanwhile.
    virtual void armQuietTimer(int ms) = 0;
    virtual void stopQuietTimer() = 0;
    // Tells the user that the program waits for the radio (the wait for a
    // quiet line), and that it no longer does.
    virtual void showWaitingForRadio(bool waiting) = 0;
    // Shows a prompt; onPromptAnswer follows.
    virtual void prompt(LinkPrompt kind) = 0;
    virtual void progress(int value) = 0;
    virtual void finished(LinkOutcome outcome) = 0;
};

class LinkSession {
public:
    explicit LinkSession(Program &program) : program_(program) {}
    virtual ~LinkSession();
    LinkSession(const LinkSession &) = delete;
    LinkSession &operator=(const LinkSession &) = delete;

    void setHost(LinkHost *host) { host_ = host; }
    Program &program() const { return program_; }

    virtual void start() = 0;
    virtual void onSendTick() = 0;
    // The host's receive event. True when the reply was the one expected and
    // went to the session; a reply of another length, one that comes while
    // nothing is expected, a prompt is open or a pause runs, is dropped.
    // Either way nothing more is expected until the next frame.
    bool receive(const QByteArray &reply);
    // The host's report of bytes that answer no frame (see above).
    void strayInput();
    virtual void onTimeout() = 0;
    virtual void onPauseDone() = 0;
    virtual void onPromptAnswer(PromptAnswer answer) = 0;
    // The host's quiet-line timer (see awaitQuietLine).
    void onQuietTimer();

    // From start until finished was requested.
    bool isRunning() const { return running_; }
    // A prompt is open or a pause runs: replies are not taken meanwhile.
    bool isWaitingForUser() const { return prompting_; }
    // The wait for a quiet line runs: nothing is sent meanwhile, and the
    // user's commands wait for its end.
    bool isAwaitingQuietLine() const { return quieting_; }

protected:
    // A reply of exactly the length the last frame expects, once per frame.
    virtual void onReceived(const QByteArray &reply) = 0;
    // A port that cannot be opened: each session reports it as a link error.
    virtual void portFailed() = 0;
    // The line is out of step within a try: each session ends the try in its
    // link error, as for a refused reply.
    virtual void lineOutOfStep() = 0;
    // Opens the port and empties its buffers at the start of a session;
    // false (after portFailed) when it cannot be opened.
    bool openForStart();
    // The step guard of the send side: true when the frame of the current
    // step is still to be sent and the port is open (opened again if need
    // be); false when nothing is to be sent or the port failed.
    bool readyToSend();
    // How a frame stands to the try.
    enum class Frame {
        InTry,       // within the try: bytes to throw away put the line out of step
        OpensTry,    // the first frame of a try: earlier bytes go silently
        OutsideTry,  // an end frame sent as the session goes; nothing is watched
    };
    // Writes a frame: input not taken so far is thrown away, then the frame
    // goes out expecting a reply of replyLength bytes (0: none), and its
    // time-out starts (timeoutMs, when given). False, with nothing written,
    // when the line was found out of step (the session's link error follows:
    // lineOutOfStep()) or the frame is not to leave yet (see above).
    bool transmit(const QByteArray &frame, int replyLength, Frame role = Frame::InTry, int timeoutMs = 0);
    // Sends a frame whose answer is not awaited (LinkSendBuffer), opening the
    // port if need be; false when it cannot be opened or the frame is not to
    // leave yet.
    bool sendUnanswered(const QByteArray &frame);
    // After each link error, no frame leaves before a wait for a quiet line
    // has ended (awaitQuietLine: quiet, or given up).
    void quietAfterLinkError() { quietAfterLinkError_ = true; }
    // How long the line must have been quiet (no byte come, answer or not)
    // before this frame, whose answer is awaited, may leave: 0 for no
    // condition; kQuietLineMs or more asks for the wait for a quiet line.
    virtual int quietNeededBefore(const QByteArray &frame) const;
    // The try has ended (accepted to its end, refused, timed out): bytes that
    // come from now on until the next try answer nothing the session waits
    // for, and are thrown away silently when it begins.
    void endTry();
    // Stray bytes came during a pause within the try.
    bool strayedInPause() const { return strayInPause_; }
    // The reply in hand is accepted: its time-out stops. Only an accepted
    // reply stops it; a refused one leaves the error to come.
    void replyAccepted();
    // A reply of one byte, 06.
    static bool isAck(const QByteArray &reply) { return reply.size() == 1 && reply.at(0) == frame::AckByte; }
    // The length of the reply the last frame expects; 0 once it came.
    int expectedLength() const { return expected_; }
    // Shows a prompt, unless one stands already; the wait for a quiet line
    // stops meanwhile.
    void ask(LinkPrompt kind);
    // The prompt shown last.
    LinkPrompt asked() const { return asked_; }
    void finish(LinkOutcome outcome);
    // Answers that arrive while a prompt is open, a pause or the wait for a
    // quiet line runs are dropped.
    bool takesReplies() const { return running_ && !prompting_ && !pausing_ && !quieting_; }
    void pauseFor(int ms);
    void endPause() { pausing_ = false; }
    // Waits for a quiet line: kQuietLineMs with no byte coming, counted
    // afresh from each byte, which is thrown away; given up kQuietLineMostMs
    // after it began. Nothing is sent meanwhile, and the window takes input:
    // the commands it starts wait for the end. lineQuiet follows; a port
    // that cannot be opened is reported by portFailed instead. A line found
    // quiet must stay so until the next frame leaves: a byte meanwhile puts
    // it out of step, whatever the frame's role.
    void awaitQuietLine();
    // The wait for a quiet line has ended: quiet, or given up at its limit.
    virtual void lineQuiet(bool quiet);
    // Empties the port's buffers at a command's start. The bytes thrown away
    // answer nothing (see lineQuietFor); while the line must stay quiet they
    // put it out of step.
    void emptyBuffers();
    // No byte that answers nothing has come for ms: none thrown away before
    // a frame or at the session's start, none reported while no answer was
    // expected, none beyond an answer, none dropped while a prompt, a pause
    // or the wait for a quiet line ran. A line that sends bytes by itself
    // shows so.
    bool lineQuietFor(int ms) const;
    void answered() { prompting_ = false; }

    Program &program_;
    LinkHost *host_ = nullptr;
    bool running_ = false;
    bool prompting_ = false;
    bool pausing_ = false;

private:
    void expect(int length);
    void outOfStep();
    void noteUnexplained();
    // The rules of the line let this frame leave now; false when it is due
    // later (the send timer is armed, or the wait for a quiet line runs).
    bool mayLeave(const QByteArray &frame, int replyLength);
    void stopQuietWait();

    int expected_ = 0;  // the length of the reply expected; 0 none
    bool watching_ = false;  // within a try: stray bytes put the line out of step
    bool strayInPause_ = false;  // stray bytes came during a pause within the try
    bool quieting_ = false;      // the wait for a quiet line runs
    bool heldQuiet_ = false;     // the line was found quiet; the next frame has not left
    qint64 quietSinceMs_ = 0;    // the line has been quiet since then
    qint64 quietGivenUpMs_ = 0;  // the wait ends unquiet at this time
    std::optional<qint64> lastUnexplainedMs_;  // the last byte that answered nothing came then
    qint64 lastInputUs_ = 0;     // the last byte came then (an answer, or one that answered nothing)
    bool quietAfterLinkError_ = false;
    bool quietOwed_ = false;     // a link error was raised: no frame leaves before the wait for a quiet line
    LinkPrompt asked_ = LinkPrompt::LinkError;
};

}  // namespace vq

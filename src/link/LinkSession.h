#pragma once
// A conversation with the radio as a plain object. Its methods are the events
// of the conversation (send tick, reply received, time-out tick, end of a
// pause, the user's answer to a prompt); its effects are requests to a
// LinkHost (write these bytes, expect a reply of N bytes, arm a timer, pause,
// show a prompt, finish). A host binds a session to a real serial port and
// real timers, or to a simulated radio and a virtual clock.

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

// The prompts a session shows; each is answered through onPromptAnswer.
enum class LinkPrompt {
    LinkError,              // Retry / Cancel
    ModelMismatch,          // OK / Cancel
    ReadCompleted,          // OK
    WriteCompleted,         // OK
    TestFrequencyMismatch,  // OK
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
    // The receive threshold: the next reply is delivered once this many
    // bytes are buffered, exactly this many; the rest stays buffered.
    virtual void expectReply(int length) = 0;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void armSendTimer(int ms) = 0;
    virtual void stopSendTimer() = 0;
    virtual void armTimeout(int ms) = 0;
    virtual void stopTimeout() = 0;
    // Keeps the line quiet for ms; the window takes no input meanwhile.
    // onPauseDone follows.
    virtual void pause(int ms) = 0;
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
    virtual void onReceived(const QByteArray &reply) = 0;
    virtual void onTimeout() = 0;
    virtual void onPauseDone() = 0;
    virtual void onPromptAnswer(PromptAnswer answer) = 0;

    // From start until finished was requested.
    bool isRunning() const { return running_; }
    // A prompt is open or a pause runs: replies are not taken meanwhile.
    bool isWaitingForUser() const { return prompting_; }

protected:
    // A port that cannot be opened: each session reports it as a link error.
    virtual void portFailed() = 0;
    // Opens the port and empties its buffers at the start of a session;
    // false (after portFailed) when it cannot be opened.
    bool openForStart();
    // The step guard of the send side: true when the frame of the current
    // step is still to be sent and the port is open (opened again if need
    // be); false when nothing is to be sent or the port failed.
    bool readyToSend();
    // Sets the receive threshold and notes the length the reply must have.
    void expect(int length);
    // True when the reply has the length the current step expects.
    bool hasExpectedLength(const QByteArray &reply) const { return reply.size() == expected_; }
    void ask(LinkPrompt kind);
    void finish(LinkOutcome outcome);
    // Answers that arrive while a prompt is open or a pause runs are dropped.
    bool takesReplies() const { return running_ && !prompting_ && !pausing_; }
    void pauseFor(int ms);
    void endPause() { pausing_ = false; }
    void answered() { prompting_ = false; }

    Program &program_;
    LinkHost *host_ = nullptr;
    bool running_ = false;
    bool prompting_ = false;
    bool pausing_ = false;
    int expected_ = 0;
};

}  // namespace vq

#pragma once
// The conversation of the test-mode window with a radio already in test
// mode (the main window's entry has checked it and handed it over). Every
// user action becomes one command, a short chain of frames, each answered
// before the next:
//
//   test channel    10 n -> 8 bytes, 06 -> 06   (at load: then the signalling)
//   signalling      11 s -> 06
//   transmitter     08 0D (on) or 08 0E (off) -> 06
//   tuning mode     (30 ms) 05 -> 62 bytes, 06 -> 06, (30 ms) c 0D -> 06, hand-over
//   wide, narrow    46 -> 06, 47 -> 06
//   leave           11 s -> 06, (80 ms) 45, not answered
//
// (n the test channel and s the signalling the window shows, c the code of
// the tuning item.) While the transmitter is to be on, or may be on
// (Program::TransmitterMayBeOn: an 08 0D has left and no switch-off has
// been confirmed since), every command but the transmitter's own first
// sends 08 0E -> 06, 08 0E -> 06: the second 06 confirms the switch-off
// (testmode/Transmitter.h); the transmitter's own switch-off sends its
// 08 0E twice as well. While the window shows transmit, the PTT button
// switches off; a window opened while the transmitter may be on shows
// transmit. At a hand-over the port is closed and, 30 ms later, the item's
// tuning dialog is shown; the window's next command opens the port again.
//
// A command started while an answer is outstanding sends once that answer
// is in; the answer goes no further than telling what became of the
// transmitter. An answer refused, or none within 200 ms, raises the link
// error: Retry starts the command again from its first frame, Cancel
// abandons the session (no closing exchange). Retry, and Cancel while the
// transmitter may be on, first wait for a quiet line
// (LinkSession::awaitQuietLine), so that no late answer can be taken for
// the next frame's; the window takes commands meanwhile, and the latest
// goes once the line is quiet. A line that does not go quiet brings the
// link error again. Cancel then sends one last switch-off (08 0E, twice
// when answered) and 45; when that switch-off is not confirmed the user is
// told. A switch-off waits for a quiet line as well when the line has lately
// sent a byte that answered nothing (SwitchOffAwaitsQuietLine), and a link
// error breaks the row of answered 08 0E that would confirm it.

#include <QByteArray>

#include "link/LinkSession.h"
#include "testmode/TuningItem.h"

namespace vq {

namespace frame {
constexpr char TestChannelRequest = 0x10;
constexpr char TestSignallingCommand = 0x11;
constexpr char TuningDataRequest = 0x05;
constexpr char WideCommand = 0x46;
constexpr char NarrowCommand = 0x47;
}  // namespace frame

constexpr int kTestModeTimeoutMs = 200;

// What the session shows in its window.
class TestModeView {
public:
    virtual ~TestModeView();
    // The PTT, channel and signalling indicators: transmit or receive.
    virtual void showTransmit(bool transmit) = 0;
    // The bandwidth indicator, put back to NarrowMode after a switch-off the
    // radio did not confirm.
    virtual void showBandwidth(bool narrow) = 0;
    // The radio has entered the tuning item: the window is disabled before
    // the port closes.
    virtual void beginHandOver() = 0;
    // 30 ms after the port closed: show the item's tuning dialog.
    virtual void handOver(TuningDialog dialog) = 0;
    // A command has ended: its last answer is in, nothing more goes out.
    virtual void commandEnded() {}
};

class TestModeSession : public LinkSession {
public:
    enum Command { NoCommand = 0, TestChannel = 1, TestSignalling = 2, Transmitter = 3, TuningMode = 4,
                   Wide = 5, Narrow = 6, Leave = 7 };

    explicit TestModeSession(Program &program);

    void setView(TestModeView *view) { view_ = view; }

    // The window's state of the session.
    int TestCommand = NoCommand;
    bool PTTOn = false;         // the transmitter is to be on
    bool PTTOffPending = false; // 08 0E goes before the command proper
    bool ChannelOnly = false;   // the test-channel command ends after its acknowledgement
    bool ExitDone = false;      // the closing exchange has ended (or the session was abandoned)
    int SelectedSignalling = 1; // s: the signalling the window shows, 1 to 9

    // The user's actions; each returns at once. While the session is
    // leaving, nothing starts.
    void selectTestChannel();   // n is SelectedTestChannel
    void selectSignalling(int s);
    void togglePtt();
    void tuningMode();          // the item is SelectedTuneItem
    void wide();
    void narrow();
    // The closing exchange: [08 0E] 11 s, 45. Abandoned after a cancelled
    // link error, it finishes at once.
    void leave();
    // The tuning printout's first step: the transmitter goes off.
    void transmitterOff();
    // The tuning dialog has gone: the transmitter counts as it left it, and
    // the indicators show that.
    void takeBackTransmitter();

    bool isLeaving() const { return leaving_; }
    // A frame was sent and its answer is not in.
    bool isAwaitingReply() const { return awaiting_; }
    // A command runs: from its start until its last answer is in (through
    // any link error and Retry).
    bool isBusy() const { return busy_; }

    // LinkSession
    void start() override;
    void onSendTick() override;
    void onTimeout() override;
    void onPauseDone() override;
    void onPromptAnswer(PromptAnswer answer) override;

private:
    void lineQuiet(bool quiet) override;
    enum class Pause { None, BeforeTuningData, BeforeEnd, HandOver };
    struct Sent {
        int command = NoCommand;
        int step = 0;
        bool prefix = false;       // the transmitter-off frame before the command proper
        bool narrowBefore = false; // NarrowMode before this frame was built
        QByteArray frame;
    };

    void onReceived(const QByteArray &reply) override;
    void portFailed() override;
    void lineOutOfStep() override;
    // Starts command c: the transmitter goes off first while it is to be on.
    bool begin(Command c, int firstTickMs, bool pendingRule = true);
    // The command's first frame is the transmitter-off frame.
    bool switchOffFirst() const;
    // False when the line was found out of step (nothing went).
    bool send(const QByteArray &frame, int replyLength);
    // Cancel with the transmitter perhaps on: 08 0E once more, then 45.
    void lastSwitchOff();
    void sendLastSwitchOff();
    // The line never went quiet for the last switch-off: it goes unwatched.
    void giveUpLastSwitchOff();
    void afterLastSwitchOff();
    void buildAndSend();
    void refuse();
    // The link error: Retry or Cancel.
    void linkError();
    void next(int ms);
    void commandEnds();
    void showIndicators(bool transmit);

    TestModeView *view_ = nullptr;
    bool leaving_ = false;
    bool awaiting_ = false;    // a frame's answer is outstanding
    bool busy_ = false;        // a command runs
    bool superseded_ = false;  // a command started meanwhile: that answer is dropped
    bool lastTry_ = false;     // the last switch-off of an abandoned session runs
    bool commandOpens_ = false;  // the next frame is a command's first: it opens a try
    bool shownTransmit_ = false; // the window shows transmit
    LinkPrompt asked_ = LinkPrompt::LinkError;
    Pause pause_ = Pause::None;
    Sent sent_;
};

}  // namespace vq

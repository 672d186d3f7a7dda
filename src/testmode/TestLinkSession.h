#pragma once
// What the test-mode window's session and the tuning dialogs' session do
// alike with a radio in test mode: the turn of the user's commands, the
// transmitter's rules on the line, the link error with Retry and Cancel,
// and the last switch-off of an abandoned session. Each engine keeps only
// its frames and what it resumes.
//
// Commands and their turn. The command at the front runs (or is due); a
// command the user gives meanwhile waits its turn behind the others, so that
// commands reach the radio in the order they were given. A later command
// that sets whole what an earlier one sets (replaces()) drops it, and the
// earlier one's place in line is gone: the later one never goes ahead of a
// command that waits between them. Only the last in line is taken over in
// place: the front, before its frame is out or once its answer is in. Once
// the front command's first frame proper is answered, its chain goes no
// further when another command waits (where the engine lets it be cut): the
// next one in line starts. A command whose frame failed (the link error)
// goes again from its first frame after Retry, whole, before any that waits
// behind it, unless a later one replaces it: the radio ends in the state the
// window shows.
//
// What the window shows of the transmitter follows what the program knows
// of it (Program::TransmitterMayBeOn): transmit while it may be on. It is
// shown as each answer comes and at a link error, not as a key-on leaves.
//
// The transmitter on the line (testmode/Transmitter.h): the 08 0E that
// confirms a switch-off leaves only once the line has been quiet
// kConfirmQuietMs after the first one's 06, and a first switch-off waits for
// a quiet line when the line has lately sent a byte that answered nothing.
// Both are rules of LinkSession::transmit, so that no path can step around
// them. After a link error no frame leaves before the line has been quiet
// (Retry waits for it, and so does the last switch-off after Cancel).
//
// Cancel in the link error while the transmitter may be on sends one last
// switch-off (08 0E, twice when answered), once the line is quiet, or
// unwatched when it never goes quiet; when that switch-off is not confirmed
// the user is told.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "link/LinkSession.h"

namespace vq {

// A frame of these bytes.
QByteArray FrameOf(std::initializer_list<uint8_t> bytes);

// What the test-mode window and the tuning dialogs show of the transmitter.
class TransmitterView {
public:
    virtual ~TransmitterView();
    // Transmit (the PTT indicator red) or receive (green).
    virtual void showTransmit(bool transmit) = 0;
};

class TestLinkSession : public LinkSession {
public:
    explicit TestLinkSession(Program &program);

    // A frame was sent and its answer is not in.
    bool isAwaitingReply() const { return awaiting_; }
    // A command runs or waits: from its start until the last of them has
    // ended (through any link error and Retry).
    bool isBusy() const { return busy_; }
    // An answer was refused (or the port failed) and the link error is to
    // come: a command given now waits as under the link error.
    bool isLinkErrorDue() const { return linkErrorDue_; }
    // A command waits to take the place of the front, whose frame is out.
    bool replacementWaits() const { return replacing_.has_value(); }

    // LinkSession
    void onSendTick() final;
    void onTimeout() final;
    void onPromptAnswer(PromptAnswer answer) final;

protected:
    // A command of the user's: which, and what it applies to (a page, or a
    // test channel that ends after its acknowledgement).
    struct Order {
        int command = 0;
        int detail = 0;
    };

    // The user's command: it starts when nothing runs, takes the front's
    // place or waits its turn (above). firstTickMs: its first frame's delay
    // when it starts now.
    void request(Order order, int firstTickMs);
    // The command at the front: running, or due to go (the last one once
    // none runs).
    const Order &front() const { return front_; }
    // The front command's chain moves on to a command of its own (the
    // test-mode window's load goes on to its signalling): waiting commands
    // that this one replaces are dropped.
    void moveOn(Order order);
    // An answer to the front command's frame proper was accepted: true when
    // its chain goes no further because another command waits (the next one
    // in line has started).
    bool chainCut();
    // The front command has ended: the next one in line starts, or the
    // session is idle (told by idle() unless quietly).
    void commandEnds(bool quietly = false);
    // A command for which `is` holds waits in line behind the front (or
    // takes the front's place once its answer is in).
    bool inLine(const std::function<bool(const Order &)> &is) const;
    // The front command failed and goes again whole (or one given in its
    // place does).
    bool frontOwed() const { return owed_; }
    // Drops the last command in line (not yet started) for which drop is
    // true; false when there is none.
    bool dropLastUnsent(const std::function<bool(const Order &)> &drop);

    // The window's transmit indicators, shown from the session's start.
    void setTransmitterView(TransmitterView *view) { transmitterView_ = view; }
    // Shows transmit while the transmitter may be on, receive otherwise; the
    // view is told only of a change (it shows receive when the session
    // starts: startShowingTransmitter()).
    void showTransmitter();
    void startShowingTransmitter();
    // The window shows transmit.
    bool showsTransmit() const { return shownTransmit_; }

    // The frame last sent: of which command and step of its chain, whether
    // it was the transmitter-off frame that goes before the command proper,
    // and of which start of a command (every start counts, a command given
    // in the place of another's included; Retry does not).
    struct Sent {
        int command = 0;
        int step = 0;
        bool prefix = false;
        int start = 0;
    };
    const Sent &lastSent() const { return sent_; }
    // The starts of commands so far.
    int starts() const { return starts_; }

    // Sends a frame (LinkSendBuffer) whose answer of replyLength bytes is
    // awaited for timeoutMs: a command's first frame opens a try. prefix:
    // the transmitter-off frame before the command proper. False when it
    // did not leave (the line out of step, or not its time yet).
    bool sendFrame(const QByteArray &frame, int replyLength, int timeoutMs, bool prefix = false);
    void next(int ms) { host_->armSendTimer(ms); }
    // The last frame whose answer was awaited.
    const QByteArray &sentFrame() const { return sentFrame_; }
    // An answer refused: the link error at once (2 ms later; a command given
    // meanwhile waits behind the one that failed, as under the link error).
    void refuse();
    // The link error: Retry or Cancel.
    void linkError();
    // Cancel with the transmitter perhaps on: 08 0E once more (twice when
    // answered), once the line is quiet.
    void lastSwitchOff();

    bool awaiting_ = false;      // a frame's answer is outstanding
    bool lastTry_ = false;       // the last switch-off of an abandoned session runs
    bool commandOpens_ = false;  // the next frame is a command's first: it opens a try

    // --- What each engine does
    // The later command sets whole what the earlier one sets.
    virtual bool replaces(const Order &earlier, const Order &later) const = 0;
    // The front command starts from its first frame, due in firstTickMs.
    virtual void frontStarts(int firstTickMs) = 0;
    // The send tick, outside the last switch-off.
    virtual void sendTick() = 0;
    // An answer to the front command's frame, outside the last switch-off.
    virtual void answer(const QByteArray &reply) = 0;
    // The answer to a frame of a command that `replacing` has replaced
    // meanwhile: it goes no further than the transmitter, and the replacing
    // command goes next. False when the answer is refused (refuse() was
    // called): the link error follows, and the replacing command goes after
    // Retry.
    virtual bool replacedAnswer(const QByteArray &reply, const Order &replacing) = 0;
    // Retry, before the wait for a quiet line: false when it failed (the
    // link error follows).
    virtual bool retryPrepared() { return true; }
    // The line is quiet after Retry: the command at the front goes.
    virtual void resume() = 0;
    virtual int answerTimeoutMs() const = 0;
    // The last switch-off begins: nothing else starts from now on.
    virtual void closingForGood() = 0;
    // The last switch-off has ended, confirmed or not.
    virtual void lastTryEnded() = 0;
    // The session is given up after Cancel.
    virtual void abandoned() = 0;
    // No command runs or waits any more.
    virtual void idle() {}

    // A port that cannot be opened: the link error at once.
    void portFailed() final;

private:
    void onReceived(const QByteArray &reply) final;
    void lineOutOfStep() final;
    void lineQuiet(bool quiet) final;
    int quietNeededBefore(const QByteArray &frame) const final;
    void startFront(Order order, int firstTickMs, bool owed = false);
    // Waiting commands that `order` replaces are dropped.
    void dropReplacedBy(const Order &order);
    void sendLastSwitchOff();
    // The line never went quiet for the last switch-off: it goes unwatched.
    void giveUpLastSwitchOff();
    void afterLastSwitchOff();

    Order front_;
    std::vector<Order> waiting_;  // in turn behind the front
    bool busy_ = false;           // a command runs or waits
    bool owed_ = false;           // the front command failed: it goes again whole
    bool effective_ = false;      // the front command's first frame proper was answered
    bool linkErrorDue_ = false;   // an answer was refused (or the port failed): the link error is to come
    std::optional<Order> replacing_;  // takes the place of the front, whose frame is out
    QByteArray sentFrame_;        // the last frame whose answer was awaited
    Sent sent_;
    int starts_ = 0;
    TransmitterView *transmitterView_ = nullptr;
    bool shownTransmit_ = false;  // the window shows transmit
};

}  // namespace vq

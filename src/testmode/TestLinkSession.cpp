#include "testmode/TestLinkSession.h"

#include <algorithm>
#include <iterator>

#include "shell/Program.h"
#include "testmode/Transmitter.h"

namespace vq {

namespace {
constexpr int kTickMs = 1;
constexpr int kRejectMs = 2;  // a refused answer raises the link error at once
}  // namespace

QByteArray FrameOf(std::initializer_list<uint8_t> bytes)
{
    QByteArray out;
    for (uint8_t b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

TransmitterView::~TransmitterView() = default;

TestLinkSession::TestLinkSession(Program &program) : LinkSession(program)
{
    quietAfterLinkError();
}

void TestLinkSession::startShowingTransmitter()
{
    shownTransmit_ = false;
    showTransmitter();
}

void TestLinkSession::showTransmitter()
{
    const bool transmit = program_.TransmitterMayBeOn;
    if (transmit == shownTransmit_)
        return;
    shownTransmit_ = transmit;
    if (transmitterView_)
        transmitterView_->showTransmit(transmit);
}

// --- Commands and their turn -------------------------------------------------

void TestLinkSession::request(Order order, int firstTickMs)
{
    if (!busy_) {
        startFront(order, firstTickMs);
        return;
    }
    // Waiting commands that the new one sets whole are dropped: their places
    // in line are gone, and the new one waits behind the rest.
    dropReplacedBy(order);
    const bool frontGoes = awaiting_ || replacing_;  // the front's frame is out
    if (waiting_.empty() && (replacing_ ? replaces(*replacing_, order) : replaces(front_, order))) {
        // It is the last in line: the new command takes its place.
        if (!frontGoes) {
            // The front's frame is not out: the new command goes in its
            // place, and whole when the front had failed.
            startFront(order, firstTickMs, owed_);
            return;
        }
        // The answer on its way goes no further than the transmitter, and
        // when none comes, the front owes nothing: the new one goes next.
        replacing_ = order;
        return;
    }
    if (!waiting_.empty() && !frontGoes && replaces(front_, order)) {
        // Commands wait between the front and the new one, which sets the
        // front whole: the front is dropped before it goes (again), and the
        // next in line goes in its place.
        const Order nextOne = waiting_.front();
        waiting_.erase(waiting_.begin());
        startFront(nextOne, kTickMs);
    }
    waiting_.push_back(order);
    // A chain whose frame proper was answered goes no further; unless its
    // link error is due, when the front (or the command that replaces it)
    // goes again after Retry, before this one.
    if (effective_ && !owed_ && !awaiting_ && !linkErrorDue_)
        commandEnds();
}

bool TestLinkSession::inLine(const std::function<bool(const Order &)> &is) const
{
    return std::any_of(waiting_.begin(), waiting_.end(), is) || (replacing_ && is(*replacing_));
}

bool TestLinkSession::dropLastUnsent(const std::function<bool(const Order &)> &drop)
{
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it)
        if (drop(*it)) {
            waiting_.erase(std::next(it).base());
            return true;
        }
    if (replacing_ && drop(*replacing_)) {
        // The front's answer is taken as its own again.
        replacing_.reset();
        return true;
    }
    return false;
}

void TestLinkSession::dropReplacedBy(const Order &order)
{
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [&](const Order &w) { return replaces(w, order); }),
                   waiting_.end());
}

void TestLinkSession::startFront(Order order, int firstTickMs, bool owed)
{
    front_ = order;
    busy_ = true;
    owed_ = owed;
    effective_ = false;
    replacing_.reset();
    commandOpens_ = true;
    program_.LinkStep = 1;
    ++starts_;
    frontStarts(firstTickMs);
}

void TestLinkSession::moveOn(Order order)
{
    // The next in line that sets the same thing whole goes in its place;
    // one with others waiting before it keeps its turn.
    while (!waiting_.empty() && replaces(order, waiting_.front())) {
        order = waiting_.front();
        waiting_.erase(waiting_.begin());
    }
    front_ = order;
}

bool TestLinkSession::chainCut()
{
    effective_ = true;
    if (owed_ || waiting_.empty())
        return false;
    commandEnds();
    return true;
}

void TestLinkSession::commandEnds(bool quietly)
{
    endTry();
    host_->stopSendTimer();
    owed_ = effective_ = false;
    replacing_.reset();
    if (!waiting_.empty()) {
        const Order nextOne = waiting_.front();
        waiting_.erase(waiting_.begin());
        startFront(nextOne, kTickMs);
        return;
    }
    busy_ = false;
    if (!quietly)
        idle();
}

// --- Frames --------------------------------------------------------------------

bool TestLinkSession::sendFrame(const QByteArray &frame, int replyLength, int timeoutMs, bool prefix)
{
    // A command's first frame opens a try: what came before it goes
    // silently.
    if (!transmit(frame, replyLength, commandOpens_ ? Frame::OpensTry : Frame::InTry, timeoutMs))
        return false;
    commandOpens_ = false;
    sent_ = Sent{front_.command, program_.LinkStep, prefix, starts_};
    // A frame that left with a time-out of its own: a link error that was
    // due no longer comes (a command that replaced the refused one went).
    if (timeoutMs > 0)
        linkErrorDue_ = false;
    program_.LinkSendBuffer = frame;
    NoteTransmitterFrameSent(program_, frame);
    awaiting_ = replyLength > 0;
    if (awaiting_)
        sentFrame_ = frame;
    return true;
}

int TestLinkSession::quietNeededBefore(const QByteArray &frame) const
{
    return QuietBeforeTransmitterFrame(program_, frame, lineQuietFor(kQuietLineMs));
}

void TestLinkSession::onSendTick()
{
    if (!running_ || prompting_ || pausing_ || isAwaitingQuietLine())
        return;
    if (lastTry_) {
        if (!awaiting_)
            sendLastSwitchOff();
        return;
    }
    sendTick();
}

void TestLinkSession::onReceived(const QByteArray &reply)
{
    if (!awaiting_)
        return;  // the frame's time-out has passed: the answer is too late
    awaiting_ = false;
    program_.LinkLastSentStep = kNothingSent;
    NoteTransmitterAnswer(program_, sentFrame_, reply);
    showTransmitter();
    if (lastTry_) {
        replyAccepted();
        if (isAck(reply) && program_.TransmitterMayBeOn)
            next(kTickMs);  // the second 08 0E, which confirms the switch-off
        else
            afterLastSwitchOff();
        return;
    }
    if (replacing_) {
        if (!replacedAnswer(reply, *replacing_))
            return;  // refused: the link error follows
        replyAccepted();
        startFront(*replacing_, kTickMs);
        return;
    }
    answer(reply);
}

void TestLinkSession::refuse()
{
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(kRejectMs);
    linkErrorDue_ = true;
}

void TestLinkSession::portFailed()
{
    // A port that cannot be opened: the link error at once.
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(1);
    linkErrorDue_ = true;
}

void TestLinkSession::lineOutOfStep()
{
    awaiting_ = false;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    refuse();
}

void TestLinkSession::onTimeout()
{
    if (!running_ || prompting_ || pausing_)
        return;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    awaiting_ = false;
    host_->stopTimeout();
    host_->stopSendTimer();
    linkError();
}

void TestLinkSession::linkError()
{
    linkErrorDue_ = false;
    NoteTransmitterLinkError(program_);
    showTransmitter();
    // The command of the failed frame goes again whole after Retry, unless a
    // waiting one has replaced it.
    if (replacing_) {
        front_ = *replacing_;
        replacing_.reset();
    }
    effective_ = false;
    owed_ = busy_;
    ask(LinkPrompt::LinkError);
}

void TestLinkSession::onPromptAnswer(PromptAnswer answer)
{
    if (!prompting_)
        return;
    answered();
    if (asked() == LinkPrompt::TransmitterMayBeOn) {
        finish(LinkOutcome::Cancelled);
        return;
    }
    program_.LinkLastSentStep = kNothingSent;
    if (answer == PromptAnswer::Retry) {
        if (!retryPrepared())
            return;
        // The same command again from its first frame, once the line is
        // quiet: a late answer of the frame that failed must not be taken
        // for the answer of the next.
        program_.LinkStep = 1;
        commandOpens_ = true;
        host_->clearBuffers();
        awaitQuietLine();
        return;
    }
    program_.TestLinkAborted = true;
    if (program_.TransmitterMayBeOn) {
        lastSwitchOff();
        return;
    }
    abandoned();
    finish(LinkOutcome::Cancelled);
}

void TestLinkSession::lineQuiet(bool quiet)
{
    if (lastTry_) {
        if (quiet) {
            // No late answer can be taken for the switch-off's now.
            commandOpens_ = true;
            sendLastSwitchOff();
        } else {
            giveUpLastSwitchOff();
        }
        return;
    }
    if (!quiet) {
        // A line that never went quiet: the link error (again, after Retry).
        linkError();
        return;
    }
    resume();
}

// --- The last switch-off -----------------------------------------------------------

void TestLinkSession::lastSwitchOff()
{
    // Nothing else starts meanwhile, a close request included.
    lastTry_ = true;
    linkErrorDue_ = false;
    waiting_.clear();
    replacing_.reset();
    closingForGood();
    awaitQuietLine();
}

void TestLinkSession::sendLastSwitchOff()
{
    if (!host_->openPort()) {
        afterLastSwitchOff();
        return;
    }
    // A line found out of step ends the try (lineOutOfStep).
    sendFrame(TransmitterFrame(false), 1, answerTimeoutMs());
}

void TestLinkSession::giveUpLastSwitchOff()
{
    // The switch-off goes all the same; no answer can confirm it.
    if (sendUnanswered(TransmitterFrame(false)))
        NoteTransmitterFrameSent(program_, TransmitterFrame(false));
    afterLastSwitchOff();
}

void TestLinkSession::afterLastSwitchOff()
{
    host_->stopTimeout();
    awaiting_ = false;
    lastTryEnded();
    showTransmitter();
    if (program_.TransmitterMayBeOn) {
        ask(LinkPrompt::TransmitterMayBeOn);
        return;
    }
    finish(LinkOutcome::Cancelled);
}

}  // namespace vq

/*
 * Implements the session's host on a microsecond clock with no real waiting, so every run can be
 * repeated exactly. Frames the session writes queue in toRadio_ with arrival times, the FakeRadio
 * answers each one when it arrives, and its answer returns byte by byte into fromRadio_, each byte
 * with its own arrival time. The session gets those bytes either as one reply, once the count
 * given to expectReply has arrived, or as a stray-input notice. step picks the earliest of these,
 * the session's timers, a pending prompt answer and the scheduled actions; run and runUntil call
 * it in a loop. Writes, prompts and deliveries are all recorded so brokenLineRule can check their
 * timing afterwards.
 */
#include "support/VirtualLink.h"

#include <algorithm>

#include "testmode/Transmitter.h"

namespace vqtest {

using vq::LinkPrompt;
using vq::PromptAnswer;

VirtualLink::VirtualLink(vq::LinkSession &session, FakeRadio &radio) : session_(session), radio_(radio)
{
    // The session gets this link as its host here; run calls session_.start only later.
    session_.setHost(this);
}

bool VirtualLink::openPort()
{
    // Opening a port that is already open changes nothing, so opens counts only changes from
    // closed to open.
    if (!open_ && portAvailable) {
        open_ = true;
        ++opens;
    }
    return open_;
}

void VirtualLink::closePort()
{
    open_ = false;
    // Bytes still on their way from the radio are lost with the port, but frames already in
    // toRadio_ still reach the radio.
    fromRadio_.clear();
}

void VirtualLink::clearBuffers()
{
    discardInput();
}

int VirtualLink::discardInput()
{
    int thrownAway = 0;
    // Only bytes that have arrived by now_ are thrown away; bytes due later stay queued and still
    // arrive. The count is returned.
    while (!fromRadio_.empty() && fromRadio_.front().first <= now_) {
        fromRadio_.pop_front();
        ++thrownAway;
    }
    return thrownAway;
}

void VirtualLink::write(const QByteArray &bytes)
{
    // Every write is recorded, even one to a closed port or one the line loses, so brokenLineRule
    // judges what the session tried to send.
    written.append({nowMs(), bytes});
    if (!open_ || (loseFrame && loseFrame(bytes)))
        return;
    // The host line carries one frame at a time: a frame starts when the line is free (at the
    // earliest, now) and arrives after its byte time. Paced, 3 bytes written at 0 arrive at 3438
    // µs, and a second 3-byte frame written at 0 arrives at 6876. Unpaced, a frame arrives at
    // once.
    hostLineFreeAt_ = std::max(now_, hostLineFreeAt_) + byteTime(int(bytes.size()));
    toRadio_.push_back({hostLineFreeAt_, bytes});
}

void VirtualLink::prompt(LinkPrompt kind)
{
    // A prompt that comes while an answer is pending counts as an overlap; the new prompt replaces
    // the pending answer and its time.
    if (pendingAnswer_)
        ++promptsWhileOpen;
    prompts.append({nowMs(), kind});
    PromptAnswer answer = PromptAnswer::Ok;
    // Order of choice: decide, if set, answers everything. Otherwise TransmitterMayBeOn gets Ok
    // without using the queue, then the queue is used. With the queue empty, LinkError and
    // ModelMismatch get Cancel and every other kind Ok.
    if (decide)
        answer = decide(kind);
    else if (kind == LinkPrompt::TransmitterMayBeOn)
        answer = PromptAnswer::Ok;  // a notice: the queue is for the questions
    else if (!answers.isEmpty())
        answer = answers.takeFirst();
    else if (kind == LinkPrompt::LinkError || kind == LinkPrompt::ModelMismatch)
        answer = PromptAnswer::Cancel;
    pendingAnswer_ = answer;
    // answerDelayMs is read after decide has run, so decide can set the delay for this one prompt.
    promptAt_ = now_ + qint64(answerDelayMs * 1000);
}

void VirtualLink::finished(vq::LinkOutcome o)
{
    outcome = o;
    // Setting outcome is what ends the loop in run.
    finishedAtMs = nowMs();
}

std::optional<qint64> VirtualLink::strayAt() const
{
    // A byte that comes while no threshold waits, once.
    if (threshold_ > 0 || !open_)
        return std::nullopt;
    // Only bytes newer than noticedUntil_ count, so each burst is reported once. A byte whose time
    // is already past is reported now.
    for (const auto &byte : fromRadio_)
        if (byte.first > noticedUntil_)
            return std::max(byte.first, now_);
    return std::nullopt;
}

std::optional<qint64> VirtualLink::replyReadyAt() const
{
    // A reply is due when byte number threshold_ has arrived, and that byte's arrival time is the
    // reply's time.
    if (threshold_ <= 0 || fromRadio_.size() < static_cast<size_t>(threshold_))
        return std::nullopt;
    return fromRadio_[static_cast<size_t>(threshold_ - 1)].first;
}

void VirtualLink::schedule(double atMs, std::function<void()> action)
{
    // Milliseconds become microseconds. Placing the action after every action at the same time
    // keeps same-time actions in the order they were scheduled.
    const auto at = qint64(atMs * 1000);
    auto place = actions_.begin();
    while (place != actions_.end() && place->first <= at)
        ++place;
    actions_.insert(place, {at, std::move(action)});
}

void VirtualLink::radioSends(const QByteArray &bytes)
{
    radioSendsAfter(0, bytes);
}

void VirtualLink::radioSendsAfter(double afterMs, const QByteArray &bytes)
{
    // The radio's line is also one byte at a time. Sending starts after afterMs or when the line
    // is free, whichever is later, and each byte lands one byte time after the last. Bytes sent
    // while the port is closed still take line time but are lost.
    qint64 t = std::max(now_ + qint64(afterMs * 1000), radioLineFreeAt_);
    for (char b : bytes) {
        t += byteTime(1);
        if (open_)
            fromRadio_.emplace_back(t, b);
    }
    radioLineFreeAt_ = t;
}

bool VirtualLink::step(qint64 limitUs)
{
    // The earliest due event; on a tie the line goes first, then the timers.
    enum Source { ToRadio, Reply, Stray, Send, Timeout, Pause, Quiet, Answer, Action, None };
    Source source = None;
    // at starts beyond the limit, so only events at or before limitUs can win. Because consider
    // uses a strict <, the source checked first wins a tie.
    qint64 at = limitUs + 1;
    auto consider = [&](std::optional<qint64> t, Source s) {
        if (t && *t < at) {
            at = *t;
            source = s;
        }
    };
    consider(toRadio_.empty() ? std::nullopt : std::optional<qint64>(toRadio_.front().atUs), ToRadio);
    consider(replyReadyAt(), Reply);
    consider(strayAt(), Stray);
    consider(sendAt_, Send);
    consider(timeoutAt_, Timeout);
    consider(pauseAt_, Pause);
    consider(quietAt_, Quiet);
    consider(promptAt_, Answer);
    consider(actions_.empty() ? std::nullopt : std::optional<qint64>(actions_.front().first), Action);
    if (source == None)
        return false;
    // max keeps the clock from running back when an event's time has already passed.
    now_ = std::max(now_, at);
    switch (source) {
    case ToRadio: {
        const Chunk chunk = toRadio_.front();
        toRadio_.pop_front();
        // The radio gets the frame's arrival time in whole milliseconds (microseconds divided by
        // 1000).
        const QByteArray answer = radio_.receive(chunk.bytes, now_ / 1000);
        if (carry) {
            for (const Piece &piece : carry(chunk.bytes, answer))
                radioSendsAfter(piece.afterMs, piece.bytes);
        } else {
            radioSends(answer);
        }
        break;
    }
    case Reply: {
        QByteArray reply;
        for (int i = 0; i < threshold_; ++i) {
            reply.append(fromRadio_.front().second);
            fromRadio_.pop_front();
        }
        // As a serial link: one delivery per threshold; bytes in beyond it
        // are reported first.
        threshold_ = 0;
        noticedUntil_ = now_;
        const int afterWritten = int(written.size()) - 1;
        // Bytes that arrived beyond the reply are reported as stray before the reply itself is
        // handed over.
        if (!fromRadio_.empty() && fromRadio_.front().first <= now_)
            session_.strayInput();
        const bool taken = session_.receive(reply);
        deliveries.append({nowMs(), reply, taken, afterWritten});
        break;
    }
    case Stray:
        noticedUntil_ = now_;
        session_.strayInput();
        break;
    case Send:
        sendAt_.reset();
        session_.onSendTick();
        break;
    case Timeout:
        timeoutAt_.reset();
        session_.onTimeout();
        break;
    case Pause:
        pauseAt_.reset();
        session_.onPauseDone();
        break;
    case Quiet:
        quietAt_.reset();
        session_.onQuietTimer();
        break;
    case Answer: {
        promptAt_.reset();
        // pendingAnswer_ is set whenever promptAt_ is, since prompt sets both together.
        const PromptAnswer answer = *pendingAnswer_;
        pendingAnswer_.reset();
        // The answer goes to the last prompt recorded, because a later prompt replaces the pending
        // answer of an earlier one.
        prompts.last().answeredAtMs = nowMs();
        prompts.last().answer = answer;
        session_.onPromptAnswer(answer);
        break;
    }
    case Action: {
        // The action is taken off the queue before it runs, so it can schedule further actions
        // safely.
        const auto action = std::move(actions_.front().second);
        actions_.pop_front();
        action();
        break;
    }
    case None:
        break;
    }
    if (afterEvent)
        afterEvent();
    return true;
}

QString VirtualLink::brokenLineRule() const
{
    if (promptsWhileOpen > 0)
        return QStringLiteral("a prompt was shown while another stood");
    // For each link error that was answered, only the first frame written at or after the answer
    // is checked. It must leave at least kQuietLineMs later; the small epsilon absorbs
    // floating-point rounding.
    for (const Prompt &pr : prompts) {
        if (pr.kind != LinkPrompt::LinkError || pr.answeredAtMs < 0)
            continue;
        for (const Written &w : written)
            if (w.atMs >= pr.answeredAtMs) {
                if (w.atMs < pr.answeredAtMs + vq::kQuietLineMs - 1e-6)
                    return QStringLiteral("a frame left at %1 ms, %2 ms after the link error was answered at %3 ms")
                        .arg(w.atMs)
                        .arg(w.atMs - pr.answeredAtMs)
                        .arg(pr.answeredAtMs);
                break;
            }
    }
    // The row of 08 0E answered 06 one after the other: the second one, which
    // confirms the switch-off, waits for a quiet line after the first's 06.
    // Another frame, an 08 0E unanswered or a link error breaks the row.
    const QByteArray off = QByteArray::fromHex("080E");
    const QByteArray ack(1, vq::frame::AckByte);
    double firstAckAt = -1;  // the 06 of the row's first 08 0E; -1 no row
    for (int i = 0; i < written.size(); ++i) {
        const Written &w = written[i];
        // A link error shown between the row's first 06 and this frame ends the row.
        const bool linkErrorBefore = std::any_of(prompts.begin(), prompts.end(), [&](const Prompt &pr) {
            return pr.kind == LinkPrompt::LinkError && firstAckAt >= 0 && pr.atMs >= firstAckAt && pr.atMs <= w.atMs;
        });
        if (linkErrorBefore)
            firstAckAt = -1;
        if (w.bytes == off && firstAckAt >= 0 && w.atMs < firstAckAt + vq::kConfirmQuietMs - 1e-9)
            return QStringLiteral("the 08 0E at %1 ms left %2 ms after the 06 at %3 ms of the one before")
                .arg(w.atMs)
                .arg(w.atMs - firstAckAt)
                .arg(firstAckAt);
        // The answer to frame i is the delivery the session took whose last earlier write was
        // frame i.
        const auto answer = std::find_if(deliveries.begin(), deliveries.end(),
                                         [&](const Delivery &d) { return d.taken && d.afterWritten == i; });
        const bool acked = w.bytes == off && answer != deliveries.end() && answer->reply == ack;
        // A row starts only when none is running. The next frame, acked or not, sets firstAckAt
        // back to -1, so a row is at most a pair. Example: an 08 0E acked at 5 ms sets 5; the next
        // 08 0E must leave at or after 5 + kConfirmQuietMs, and then the row resets.
        firstAckAt = acked && firstAckAt < 0 ? answer->atMs : -1;
    }
    return QString();
}

bool VirtualLink::run(double limitMs)
{
    // The session is started only here. Stepping stops when an outcome is set or nothing is due
    // before the limit; the result tells which.
    session_.start();
    const auto limit = qint64(limitMs * 1000);
    while (!outcome && step(limit)) {
    }
    return outcome.has_value();
}

void VirtualLink::runUntil(double untilMs)
{
    const auto limit = qint64(untilMs * 1000);
    while (step(limit)) {
    }
    // The clock moves on to untilMs even when nothing was due, so timers armed afterwards count
    // from there.
    now_ = std::max(now_, limit);
}

}  // namespace vqtest

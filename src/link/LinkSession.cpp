#include "link/LinkSession.h"

#include <algorithm>

#include "shell/Program.h"

namespace vq {

LinkHost::~LinkHost() = default;
LinkSession::~LinkSession() = default;

bool LinkSession::openForStart()
{
    if (!host_->openPort()) {
        portFailed();
        return false;
    }
    if (host_->discardInput() > 0)
        noteUnexplained();
    host_->clearBuffers();
    return true;
}

bool LinkSession::readyToSend()
{
    if (!running_ || prompting_ || pausing_ || quieting_ || program_.LinkStep == program_.LinkLastSentStep)
        return false;
    if (!host_->openPort()) {
        portFailed();
        return false;
    }
    host_->stopSendTimer();
    return true;
}

void LinkSession::expect(int length)
{
    expected_ = length;
    host_->expectReply(length);
}

int LinkSession::quietNeededBefore(const QByteArray &) const { return 0; }

bool LinkSession::mayLeave(const QByteArray &frame, int replyLength)
{
    if (prompting_ || quieting_)
        return false;  // resumed when the prompt is answered, or by lineQuiet
    const int needMs = quietOwed_ ? kQuietLineMs : replyLength > 0 ? quietNeededBefore(frame) : 0;
    if (needMs >= kQuietLineMs) {
        awaitQuietLine();
        return false;
    }
    if (needMs > 0) {
        const qint64 waitUs = lastInputUs_ + needMs * 1000LL - host_->clockUs();
        if (waitUs > 0) {
            // The frame goes at its time: the session's next send tick builds it again.
            host_->armSendTimer(int((waitUs + 999) / 1000));
            return false;
        }
    }
    return true;
}

bool LinkSession::transmit(const QByteArray &frame, int replyLength, Frame role, int timeoutMs)
{
    if (!mayLeave(frame, replyLength))
        return false;
    // Whatever came in since the last reply was taken answers no frame of
    // ours: it must not be taken for this frame's answer. Within a try it
    // also tells that the line is out of step.
    const int thrownAway = host_->discardInput();
    if (thrownAway > 0)
        noteUnexplained();
    const bool watched = watching_ && (role == Frame::InTry || heldQuiet_);
    heldQuiet_ = false;
    if (watched && (thrownAway > 0 || strayInPause_)) {
        outOfStep();
        return false;
    }
    watching_ = role != Frame::OutsideTry;
    strayInPause_ = false;
    expect(replyLength);
    host_->write(frame);
    if (timeoutMs > 0)
        host_->armTimeout(timeoutMs);
    return true;
}

bool LinkSession::sendUnanswered(const QByteArray &frame)
{
    if (!host_->openPort())
        return false;
    program_.LinkSendBuffer = frame;
    return transmit(frame, 0, Frame::OutsideTry);
}

void LinkSession::endTry()
{
    watching_ = false;
    heldQuiet_ = false;
    strayInPause_ = false;
}

void LinkSession::strayInput()
{
    if (running_)
        noteUnexplained();
    if (running_ && quieting_) {
        // Waiting for a quiet line: the byte goes, and the quiet time counts
        // afresh from now.
        host_->discardInput();
        return;
    }
    if (!running_ || !watching_ || prompting_)
        return;
    // A pause within the try (the quiet line before a frame): the next frame
    // finds the line out of step.
    if (pausing_) {
        strayInPause_ = true;
        return;
    }
    outOfStep();
}

void LinkSession::outOfStep()
{
    endTry();
    expect(0);
    lineOutOfStep();
}

bool LinkSession::receive(const QByteArray &reply)
{
    lastInputUs_ = host_->clockUs();
    const int expected = expected_;
    expect(0);
    if (!takesReplies() || expected <= 0 || reply.size() != expected) {
        if (running_)
            noteUnexplained();
        return false;
    }
    onReceived(reply);
    return true;
}

void LinkSession::replyAccepted()
{
    host_->stopTimeout();
}

void LinkSession::ask(LinkPrompt kind)
{
    if (prompting_)
        return;  // one prompt at a time: the one that stands is answered first
    endTry();
    if (kind == LinkPrompt::LinkError && quietAfterLinkError_)
        quietOwed_ = true;
    // The wait for a quiet line does not run on under a prompt: after the
    // answer it begins anew where it is needed.
    stopQuietWait();
    prompting_ = true;
    asked_ = kind;
    host_->prompt(kind);
}

void LinkSession::stopQuietWait()
{
    if (!quieting_)
        return;
    quieting_ = false;
    host_->stopQuietTimer();
    host_->showWaitingForRadio(false);
}

void LinkSession::finish(LinkOutcome outcome)
{
    running_ = false;
    endTry();
    expect(0);
    prompting_ = false;
    pausing_ = false;
    quietOwed_ = false;
    stopQuietWait();
    // Every ending leaves the port closed; the next session opens it again.
    host_->stopSendTimer();
    host_->stopTimeout();
    if (host_->isPortOpen())
        host_->closePort();
    host_->finished(outcome);
}

void LinkSession::pauseFor(int ms)
{
    pausing_ = true;
    host_->pause(ms);
}

void LinkSession::awaitQuietLine()
{
    endTry();
    // Every byte that comes is reported, none taken for an answer.
    expect(0);
    if (!host_->openPort()) {
        portFailed();
        return;
    }
    quieting_ = true;
    if (host_->discardInput() > 0)
        noteUnexplained();
    const qint64 now = host_->clockMs();
    quietSinceMs_ = now;
    quietGivenUpMs_ = now + kQuietLineMostMs;
    host_->showWaitingForRadio(true);
    host_->armQuietTimer(kQuietLineMs);
}

void LinkSession::onQuietTimer()
{
    if (!running_ || !quieting_ || prompting_)
        return;
    const qint64 now = host_->clockMs();
    // A byte the port has not reported yet counts as well.
    if (host_->discardInput() > 0)
        noteUnexplained();
    const bool quiet = now - quietSinceMs_ >= kQuietLineMs;
    if (!quiet && now < quietGivenUpMs_) {
        host_->armQuietTimer(int(std::min(quietSinceMs_ + kQuietLineMs, quietGivenUpMs_) - now));
        return;
    }
    stopQuietWait();
    // The wait has ended, quiet or given up: the frames it held may leave.
    quietOwed_ = false;
    // From here until the next frame leaves, the line must stay quiet.
    watching_ = heldQuiet_ = quiet;
    lineQuiet(quiet);
}

void LinkSession::lineQuiet(bool) {}

void LinkSession::noteUnexplained()
{
    lastInputUs_ = host_->clockUs();
    lastUnexplainedMs_ = host_->clockMs();
    if (quieting_)
        quietSinceMs_ = *lastUnexplainedMs_;
}

bool LinkSession::lineQuietFor(int ms) const
{
    return !lastUnexplainedMs_ || host_->clockMs() - *lastUnexplainedMs_ >= ms;
}

void LinkSession::emptyBuffers()
{
    if (host_->discardInput() > 0) {
        noteUnexplained();
        if (heldQuiet_) {
            outOfStep();
            return;
        }
    }
    host_->clearBuffers();
}

}  // namespace vq

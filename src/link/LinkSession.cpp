#include "link/LinkSession.h"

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
    host_->clearBuffers();
    return true;
}

bool LinkSession::readyToSend()
{
    if (!running_ || prompting_ || pausing_ || program_.LinkStep == program_.LinkLastSentStep)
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

bool LinkSession::transmit(const QByteArray &frame, int replyLength, Frame role)
{
    // Whatever came in since the last reply was taken answers no frame of
    // ours: it must not be taken for this frame's answer. Within a try it
    // also tells that the line is out of step.
    const int thrownAway = host_->discardInput();
    if (role == Frame::InTry && watching_ && (thrownAway > 0 || strayInPause_)) {
        outOfStep();
        return false;
    }
    watching_ = role != Frame::OutsideTry;
    strayInPause_ = false;
    expect(replyLength);
    host_->write(frame);
    return true;
}

void LinkSession::endTry()
{
    watching_ = false;
    strayInPause_ = false;
}

void LinkSession::strayInput()
{
    if (running_ && quieting_ && pausing_) {
        // Waiting for a quiet line: the byte goes, and the wait begins again.
        host_->discardInput();
        if (quietLeftMs_ >= kQuietLineMs) {
            quietLeftMs_ -= kQuietLineMs;
            host_->pause(kQuietLineMs);
        }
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
    const int expected = expected_;
    expect(0);
    if (!takesReplies() || expected <= 0 || reply.size() != expected)
        return false;
    onReceived(reply);
    return true;
}

void LinkSession::replyAccepted()
{
    host_->stopTimeout();
}

void LinkSession::ask(LinkPrompt kind)
{
    endTry();
    prompting_ = true;
    host_->prompt(kind);
}

void LinkSession::finish(LinkOutcome outcome)
{
    running_ = false;
    endTry();
    expect(0);
    prompting_ = false;
    pausing_ = false;
    quieting_ = false;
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
    host_->openPort();
    host_->discardInput();
    quieting_ = true;
    quietLeftMs_ = kQuietLineMostMs - kQuietLineMs;
    pauseFor(kQuietLineMs);
}

bool LinkSession::quietLineReached()
{
    if (!quieting_ || !pausing_)
        return false;
    quieting_ = false;
    endPause();
    host_->discardInput();
    return true;
}

}  // namespace vq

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

void LinkSession::transmit(const QByteArray &frame, int replyLength)
{
    // Whatever came in since the last reply was taken answers no frame of
    // ours: it must not be taken for this frame's answer.
    host_->discardInput();
    expect(replyLength);
    host_->write(frame);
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
    prompting_ = true;
    host_->prompt(kind);
}

void LinkSession::finish(LinkOutcome outcome)
{
    running_ = false;
    expect(0);
    prompting_ = false;
    pausing_ = false;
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

}  // namespace vq

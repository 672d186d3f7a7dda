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

void LinkSession::ask(LinkPrompt kind)
{
    prompting_ = true;
    host_->prompt(kind);
}

void LinkSession::finish(LinkOutcome outcome)
{
    running_ = false;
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

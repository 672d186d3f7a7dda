#include "link/TransferSession.h"

#include "channels/ChannelRecord.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kBlockReplyMark = 0x57;
constexpr int kPacketOfModelIdentity = 25;
constexpr int kShortPacket = 29;             // 8 bytes at 0x1F8
constexpr int kPacketOfAutodialMemory = 30;
constexpr int kOtherModelAccepted = 0x33;    // radio model code accepted for any model

uint8_t byteAt(const QByteArray &bytes, int index) { return static_cast<uint8_t>(bytes.at(index)); }

}  // namespace

int WritePacketAddress(int n)
{
    if (n <= 1)
        return 0x000;
    if (n < kPacketOfModelIdentity)
        return 0x010 + 0x10 * (n - 2);
    if (n < kPacketOfAutodialMemory)
        return 0x1B8 + 0x10 * (n - kPacketOfModelIdentity);
    return 0x200 + 0x10 * (n - kPacketOfAutodialMemory);
}

QByteArray WritePacketData(const RadioImage &image, int n)
{
    if (n == 1) {
        // The header block is never taken from the document.
        QByteArray header(16, char(0xFF));
        header[0x0B] = char(0x00);
        header[0x0E] = char(0x03);
        return header;
    }
    return image.bytes(WritePacketAddress(n), n == kShortPacket ? 8 : 16);
}

void ClearSignalFlags(RadioImage &image)
{
    for (int c = 1; c <= kChannelCount; ++c)
        image[ChannelAddress(c) + rec::SignalFlags] = 0x00;
    image[0x00C] = 0xFF;
}

bool IsOtherModel(const QByteArray &radioIdent, const RadioImage &image)
{
    if (radioIdent.size() != kIdentityLength)
        return true;
    const uint8_t radioBand = byteAt(radioIdent, 5);
    const uint8_t radioModel = byteAt(radioIdent, 6);
    if (radioBand != image.bandCode())
        return true;
    return radioModel != image.modelCode() && radioModel != kOtherModelAccepted;
}

TransferSession::TransferSession(Program &program, TransferDirection direction)
    : LinkSession(program), direction_(direction)
{
}

void TransferSession::resetToHandshake()
{
    Program &p = program_;
    // Nothing counts as sent at the start of a session, whatever the last
    // session of any window left behind.
    p.LinkLastSentStep = kNothingSent;
    p.LinkCounter = 1;
    p.LinkStep = 1;
    LinkAddressHigh = 0;
    LinkAddressLow = 0;
    ReadDone = false;
    staged_ = p.image;
    progress_ = 0;
    host_->progress(0);
}

void TransferSession::start()
{
    running_ = true;
    after_ = After::Nothing;
    TransferBusy = true;
    TransferFinished = false;
    program_.LinkDirection = static_cast<int>(direction_);
    resetToHandshake();
    if (openForStart())
        host_->armSendTimer(kFirstFrameDelayMs);
}

// ---------------------------------------------------------------------------
// Send side

void TransferSession::onSendTick()
{
    Program &p = program_;
    if (!readyToSend())
        return;
    host_->stopTimeout();
    if (!sendFrame()) {
        errorAtOnce();
        return;
    }
    p.LinkLastSentStep = p.LinkStep;
    if (p.LinkStep != 6)
        host_->armTimeout(timeoutMs());

    if (reading()) {
        if (p.LinkStep == 6 && p.LinkCounter >= kReadBlockCount)
            complete();
        return;
    }
    if (p.LinkStep == 5 || p.LinkStep == 6) {
        if (p.LinkCounter >= kWritePacketCount + 1) {
            complete();
        } else if (p.LinkStep == 6) {
            // The model check was declined: the end frame has gone out.
            endTry();
            TransferFinished = true;
            after_ = After::Declined;
            pauseFor(kCancelWaitMs);
        }
    }
}

bool TransferSession::sendFrame()
{
    Program &p = program_;
    QByteArray &out = p.LinkSendBuffer;
    int replyLength = 1;
    switch (p.LinkStep) {
    case 1:
        out = frame::ProgramHandshake();
        break;
    case 2:
        out = QByteArray(1, frame::IdentityRequest);
        replyLength = kIdentityLength;
        break;
    case 3:
        out = QByteArray(1, frame::AckByte);
        break;
    case 4:
        if (reading()) {
            out = ReadBlockRequest();
            replyLength = kReadBlockReplyLength;
        } else if (!BuildWriteBlock()) {
            return false;
        }
        break;
    case 5:
        out = QByteArray(1, p.LinkCounter == kWritePacketCount + 1 ? frame::EndCommand : frame::AckByte);
        break;
    default:
        out = QByteArray(1, frame::EndCommand);
        break;
    }
    // The handshake opens the try; whatever came before it goes silently.
    return transmit(out, replyLength, p.LinkStep == 1 ? Frame::OpensTry : Frame::InTry);
}

QByteArray TransferSession::ReadBlockRequest() const
{
    QByteArray out;
    out.append(frame::ReadBlockCommand);
    out.append(char(LinkAddressHigh));
    out.append(char(LinkAddressLow));
    out.append(char(kReadBlockLength));
    return out;
}

bool TransferSession::BuildWriteBlock()
{
    Program &p = program_;
    const int n = p.LinkCounter;
    // Only the packets of the write plan, each at its own address, ever
    // leave: anything else is a fault of ours, not a frame for the radio.
    if (n < 1 || n > kWritePacketCount || address() != WritePacketAddress(n))
        return false;
    ClearSignalFlags(p.image);
    const QByteArray data = WritePacketData(p.image, n);
    QByteArray &out = p.LinkSendBuffer;
    out = QByteArray();
    out.append(frame::WriteBlockCommand);
    out.append(char(LinkAddressHigh));
    out.append(char(LinkAddressLow));
    out.append(char(data.size()));
    out.append(data);
    return true;
}

void TransferSession::AdvanceBlockAddress()
{
    const int counter = program_.LinkCounter;
    if (reading()) {
        if (counter < kReadBlockCount)
            LinkAddressLow += 0x40;
    } else {
        LinkAddressLow += 0x10;
        if (counter == kPacketOfModelIdentity) {
            LinkAddressHigh = 0x01;
            LinkAddressLow = 0xB8;
            return;
        }
        if (counter == kPacketOfAutodialMemory) {
            LinkAddressHigh = 0x02;
            LinkAddressLow = 0x00;
            return;
        }
    }
    if (LinkAddressLow >= 0x100) {
        LinkAddressLow -= 0x100;
        LinkAddressHigh += 1;
    }
}

// ---------------------------------------------------------------------------
// Receive side

void TransferSession::acceptAndSendNext()
{
    replyAccepted();
    host_->armSendTimer(kNextFrameDelayMs);
}

void TransferSession::errorAtOnce()
{
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(3);
}

void TransferSession::stepProgress()
{
    if (progress_ < progressMaximum()) {
        ++progress_;
        host_->progress(progress_);
    }
}

bool TransferSession::StoreReadBlock(const QByteArray &reply)
{
    // A block is taken only whole and only when it echoes its request: the
    // mark, the address asked for and the length. An answer that came shifted
    // behind a stray byte, or that belongs to another request, is refused. The
    // block goes into the staged copy, never straight into the document.
    QByteArray echo = ReadBlockRequest();
    echo[0] = char(kBlockReplyMark);
    if (reply.size() != kReadBlockReplyLength || !reply.startsWith(echo))
        return false;
    const int k = program_.LinkCounter;
    if (k >= 1 && k <= 16)
        staged_.setBytes(kReadBlockLength * (k - 1), reply.mid(echo.size(), kReadBlockLength));
    return true;
}

void TransferSession::onReceived(const QByteArray &reply)
{
    Program &p = program_;
    const bool ack = isAck(reply);
    switch (p.LinkStep) {
    case 1:
        // A wrong answer to steps 1 to 3 is ignored: the time-out brings the
        // error dialog.
        if (ack) {
            p.LinkStep = 2;
            acceptAndSendNext();
        }
        return;
    case 2:
        if (reply.size() == kIdentityLength) {
            RadioIdent = reply;
            if (reading()) {
                staged_[addr::BandCode] = byteAt(reply, 5);
                staged_[addr::ModelCode] = byteAt(reply, 6);
            }
            p.LinkStep = 3;
            acceptAndSendNext();
        }
        return;
    case 3:
        if (ack) {
            p.LinkStep = 4;
            if (reading())
                acceptAndSendNext();
            else
                checkModel();
        }
        return;
    case 4:
        if (reading()) {
            if (!StoreReadBlock(reply)) {
                errorAtOnce();
                return;
            }
            p.LinkStep = 5;
            acceptAndSendNext();
            return;
        }
        // A packet counts as written only with its own 06; a refused one
        // is sent again from the start by Retry.
        if (!ack) {
            errorAtOnce();
            return;
        }
        p.LinkCounter += 1;
        AdvanceBlockAddress();
        stepProgress();
        if (p.LinkCounter == kWritePacketCount + 1)
            p.LinkStep = 5;
        else
            p.LinkLastSentStep = kNothingSent;  // the next packet is the same step
        acceptAndSendNext();
        return;
    case 5:
        if (!reading())
            return;  // the answer to the end frame is not examined
        if (!ack) {
            errorAtOnce();
            return;
        }
        p.LinkStep = 4;
        if (p.LinkCounter == kReadBlockCount)
            ReadDone = true;
        p.LinkCounter += 1;
        stepProgress();
        AdvanceBlockAddress();
        if (ReadDone)
            p.LinkStep = 6;
        acceptAndSendNext();
        return;
    default:
        // The answer to the end frame is never required: it stops nothing,
        // least of all the timer that closes the dialog after a declined
        // model check.
        return;
    }
}

void TransferSession::checkModel()
{
    if (IsOtherModel(RadioIdent, program_.image)) {
        host_->stopTimeout();
        asked_ = LinkPrompt::ModelMismatch;
        ask(LinkPrompt::ModelMismatch);
        return;
    }
    acceptAndSendNext();
}

// ---------------------------------------------------------------------------
// Time-out, pauses, prompts

void TransferSession::onTimeout()
{
    if (!running_ || prompting_ || pausing_)
        return;
    if (TransferFinished) {
        // Only a declined model check waits here: the dialog closes now.
        finish(LinkOutcome::Declined);
        return;
    }
    endTry();
    host_->stopTimeout();
    host_->stopSendTimer();
    after_ = After::ShowLinkError;
    pauseFor(kErrorDialogPauseMs);
}

void TransferSession::complete()
{
    // The try stays open while the answer to the end frame may come: a byte
    // more than that answer tells that the answers were out of step.
    program_.LinkDirection = 55;
    host_->stopTimeout();
    after_ = After::CloseAfterCompletion;
    pauseFor(kCompletionWaitMs);
}

void TransferSession::onPauseDone()
{
    if (!pausing_)
        return;
    endPause();
    const After after = after_;
    after_ = After::Nothing;
    switch (after) {
    case After::ShowLinkError:
        // A port lost meanwhile is opened again, so that Cancel can still
        // end the radio's session.
        if (!host_->isPortOpen())
            host_->openPort();
        asked_ = LinkPrompt::LinkError;
        ask(LinkPrompt::LinkError);
        return;
    case After::Restart:
        resetToHandshake();
        host_->clearBuffers();
        TransferBusy = true;
        host_->armSendTimer(kFirstFrameDelayMs);
        return;
    case After::CancelDone:
        TransferFinished = true;
        finish(LinkOutcome::Cancelled);
        return;
    case After::Declined:
        host_->armTimeout(kDeclinedCloseMs);
        return;
    case After::CloseAfterCompletion:
        if (strayedInPause()) {
            program_.LinkDirection = static_cast<int>(direction_);
            errorAtOnce();
            return;
        }
        endTry();
        if (host_->isPortOpen())
            host_->closePort();
        after_ = After::ShowCompletion;
        pauseFor(kCompletionPauseMs);
        return;
    case After::ShowCompletion:
        if (reading())
            program_.image = staged_;  // the read is complete: all 1024 bytes
        asked_ = reading() ? LinkPrompt::ReadCompleted : LinkPrompt::WriteCompleted;
        ask(asked_);
        return;
    case After::Nothing:
        return;
    }
}

void TransferSession::applyCompletion()
{
    Program &p = program_;
    if (reading()) {
        p.PriorityChannelInvalid = false;
        p.CurrentFileName = QString::fromLatin1(kDefaultFileName);
        p.HasFile = false;
    } else {
        p.PriorityChannelInvalid = false;
        p.QuorlinkOwnIDInvalid = false;
        p.PTTCodeCheckArmed = false;
    }
    TransferFinished = true;
    finish(LinkOutcome::Completed);
}

void TransferSession::onPromptAnswer(PromptAnswer answer)
{
    if (!prompting_)
        return;
    answered();
    Program &p = program_;
    switch (asked_) {
    case LinkPrompt::LinkError:
        if (answer == PromptAnswer::Retry) {
            after_ = After::Restart;
            pauseFor(kRetryPauseMs);
            return;
        }
        // Cancel ends the radio's session with the end frame and nothing else.
        if (host_->isPortOpen())
            transmit(QByteArray(1, frame::EndCommand), 0, Frame::OutsideTry);
        p.LinkLastSentStep = kNothingSent;
        after_ = After::CancelDone;
        pauseFor(kCancelWaitMs);
        return;
    case LinkPrompt::ModelMismatch:
        if (answer != PromptAnswer::Ok)
            p.LinkStep = 6;
        acceptAndSendNext();
        return;
    case LinkPrompt::ReadCompleted:
    case LinkPrompt::WriteCompleted:
        applyCompletion();
        return;
    case LinkPrompt::TestFrequencyMismatch:
    case LinkPrompt::TransmitterMayBeOn:
        return;
    }
}

}  // namespace vq

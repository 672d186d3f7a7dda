/*
 * Runs the conversation of RadioSession step by step through Program::LinkStep. In radio
 * information mode it sends the handshake, the identity request, the information block, a further
 * block and the end frame. In test mode it sends the handshake, the identity request and the
 * tuning data, then each test channel in turn, with no end frame. A send tick sends the current
 * step's frame, and an accepted reply stores its data and arms the tick for the next step. Refused
 * replies and port failures arm a short time-out, so every error reaches the link error prompt
 * through onTimeout.
 */
#include "link/RadioSession.h"

#include <algorithm>

#include "shell/Program.h"

namespace vq {

namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kEmpty = 0xFF;
constexpr int kDisagreed = 30;       // LinkCounter after a test channel that differs
// LinkCounter after the acknowledgement of the last test channel when every channel agreed.
constexpr int kAllChannelsAgreed = kTestChannelCount + 1;
constexpr int kMismatchPauseMs = 10;
constexpr int kHandOverPauseMs = 30;

uint8_t byteAt(const QByteArray &bytes, int index) { return static_cast<uint8_t>(bytes.at(index)); }

// Runs of tuning bytes that go into the image: positions first..first+count-1
// of the reply (counted from 1) to addresses address, address+step, ...
struct TuningRun {
    // A step of -1 writes descending addresses. For example, {2, 4, 0x1A7, -1} puts reply
    // positions 2 to 5 at 0x1A7, 0x1A6, 0x1A5 and 0x1A4.
    int first, count, address, step;
};
constexpr TuningRun kTuningRuns[] = {
    {2, 4, 0x1A7, -1},  {7, 4, 0x1A3, -1},  {12, 5, 0x185, -1}, {18, 5, 0x18A, -1},
    {25, 4, 0x192, -1}, {30, 4, 0x18E, -1}, {35, 4, 0x196, -1}, {40, 4, 0x19A, -1},
    {44, 2, 0x19C, -1}, {47, 3, 0x19F, -1}, {51, 4, 0x1AB, -1}, {55, 4, 0x1AC, +1},
};

struct TuningValue {
    int position;
    int Program::*value;
};
constexpr TuningValue kTuningValues[] = {
    {1, &Program::SquelchOpenTestValue},      {6, &Program::SquelchTightTestValue},
    {11, &Program::RfHighPowerTestValue},     {17, &Program::RfLowPowerTestValue},
    {24, &Program::MaxDeviationTestValue},    {29, &Program::DqtBalanceTestValue},
    {34, &Program::QtFineDeviationTestValue}, {39, &Program::DqtFineDeviationTestValue},
    {46, &Program::SensitivityTestValue},
};

}  // namespace

void GetDJJInfo(Program &program, const QByteArray &reply)
{
    QByteArray &info = program.RadioInfoBytes;
    // A stored block shorter than kRadioInfoLength is first padded with zero bytes. The reply then
    // overwrites its leading bytes, reply bytes past kRadioInfoLength are ignored, and stored
    // bytes past a short reply keep their earlier values.
    if (info.size() < kRadioInfoLength)
        info.resize(kRadioInfoLength, '\0');
    const int n = std::min<int>(int(reply.size()), kRadioInfoLength);
    for (int i = 0; i < n; ++i)
        info[i] = reply[i];
}

void StoreTuningReply(Program &program, const QByteArray &reply)
{
    // A short reply stores nothing, so the image and the test values stay as they were.
    if (reply.size() < kTuningDataLength)
        return;
    // Positions are counted from 1, as in the tables.
    auto at = [&](int position) { return byteAt(reply, position - 1); };
    for (const TuningRun &run : kTuningRuns)
        for (int i = 0; i < run.count; ++i)
            program.image[run.address + run.step * i] = at(run.first + i);
    for (const TuningValue &v : kTuningValues)
        program.*v.value = at(v.position);
}

QString TestFrequencyText(const QByteArray &bcd)
{
    // Most significant digit pair last: the reading of a BcdFrequency.
    QString digits;
    // Worked example: bytes 00 50 62 14 give "14", "1462", "146250" and then "14625000", which is
    // shown as "146.25000". Any nibble above 9 makes the whole text "0".
    for (int i = 3; i >= 0; --i) {
        const uint8_t b = byteAt(bcd, i);
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return QStringLiteral("0");
        digits += QChar(u'0' + (b >> 4));
        digits += QChar(u'0' + (b & 0x0F));
    }
    return digits.left(3) + QLatin1Char('.') + digits.mid(3);
}

void StoreTestChannelReply(Program &program, const QByteArray &reply, int n)
{
    // An n outside 1 to kTestChannelCount, or a short reply, leaves the table untouched. Row 0
    // holds receive texts and row 1 holds transmit texts.
    if (n < 1 || n > kTestChannelCount || reply.size() < kTestChannelLength)
        return;
    QString &rx = program.TestFrequencyTable[0][static_cast<size_t>(n - 1)];
    QString &tx = program.TestFrequencyTable[1][static_cast<size_t>(n - 1)];
    if (byteAt(reply, 0) == kEmpty) {
        rx = tx = QStringLiteral("0");
        return;
    }
    rx = TestFrequencyText(reply.left(4));
    tx = TestFrequencyText(reply.mid(4, 4));
}

bool TestChannelMatches(const Program &program, const QByteArray &reply, int n)
{
    if (reply.size() < kTestChannelLength)
        return false;
    // The document keeps 8 bytes per test channel, so channel n starts at 8 * (n - 1) in the
    // table.
    const QByteArray record = program.image.bytes(addr::TestChannelTable + 8 * (n - 1), 8);
    const bool radioEmpty = byteAt(reply, 0) == kEmpty;
    const bool documentEmpty = byteAt(record, 0) == kEmpty;
    // If either side has an empty channel (first byte FF), they agree only when both are empty.
    if (radioEmpty || documentEmpty)
        return radioEmpty == documentEmpty;
    return reply.left(kTestChannelLength) == record;
}

RadioSession::RadioSession(Program &program, bool radioInfoMode)
    : LinkSession(program), RadioInfoMode(radioInfoMode)
{
}

void RadioSession::start()
{
    Program &p = program_;
    running_ = true;
    p.LinkLastSentStep = kNothingSent;
    p.LinkStep = 1;
    // Only test mode resets LinkCounter here; Retry resets it in both modes.
    if (!RadioInfoMode)
        p.LinkCounter = 1;
    // The port is set up and closed again: nothing the radio sends before
    // the first frame is taken for its answer. The send side opens it.
    if (openForStart()) {
        host_->closePort();
        host_->armSendTimer(kRadioSessionStartMs);
    }
}

void RadioSession::onSendTick()
{
    Program &p = program_;
    if (!readyToSend())
        return;
    // When transmit refuses, the step is not marked sent and no time-out is armed. The tick comes
    // again, or the link error follows.
    if (!sendFrame())
        return;  // the line is out of step: the link error follows
    // Recording the step lets readyToSend refuse a second frame for the same step.
    p.LinkLastSentStep = p.LinkStep;
    host_->armTimeout(kRadioSessionTimeoutMs);
}

int RadioSession::replyLength() const
{
    switch (program_.LinkStep) {
    case 2:
        return kIdentityLength;
    case 4:
        return RadioInfoMode ? kRadioInfoLength : kTuningDataLength;
    case 6:
        return RadioInfoMode ? kRadioInfoExtraLength : kTestChannelLength;
    // Steps 1, 3, 5, 7 and 8 expect a one-byte answer.
    default:  // 06 to the handshake, the acknowledgements and the end frame
        return 1;
    }
}

bool RadioSession::sendFrame()
{
    Program &p = program_;
    QByteArray &out = p.LinkSendBuffer;
    switch (p.LinkStep) {
    case 1:
        out = RadioInfoMode ? frame::ProgramHandshake() : frame::TestModeHandshake();
        break;
    case 2:
        out = QByteArray(1, frame::IdentityRequest);
        break;
    case 4:
        out = RadioInfoMode ? QByteArrayLiteral("NRK") : QByteArray(1, char(0x05));
        break;
    case 6:
        if (RadioInfoMode) {
            out = QByteArray(1, 'P');
        } else {
            out = QByteArray();
            out.append(char(0x10));
            out.append(char(p.LinkCounter));
        }
        break;
    case 8:
        out = QByteArray(1, frame::EndCommand);
        break;
    default:  // 3, 5, 7
        out = QByteArray(1, frame::AckByte);
        break;
    }
    // The handshake opens the try; whatever came before it goes silently.
    return transmit(out, replyLength(), p.LinkStep == 1 ? Frame::OpensTry : Frame::InTry);
}

void RadioSession::portFailed()
{
    // Reported like a radio that does not answer, at once.
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(1);
}

void RadioSession::rejectReply()
{
    endTry();
    host_->stopSendTimer();
    // The try ends and the very short time-out makes onTimeout raise the link error prompt.
    // Nothing else advances, so LinkStep stays on the refused step.
    host_->armTimeout(program_.LinkStep == 1 ? 2 : 1);
}

void RadioSession::onReceived(const QByteArray &reply)
{
    if (!isAcceptable(reply)) {
        rejectReply();
        return;
    }
    replyAccepted();
    takeReply(reply);
}

bool RadioSession::isAcceptable(const QByteArray &reply) const
{
    if (reply.size() != replyLength())
        return false;
    switch (program_.LinkStep) {
    case 2:
        // The identity answer must have kIdentityLength bytes and begin with 'P'.
        return static_cast<uint8_t>(reply.at(0)) == 'P';
    case 4:
    case 6:
        return true;  // whole: the contents are stored, not checked
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
        return isAck(reply);
    default:
        return false;
    }
}

void RadioSession::takeReply(const QByteArray &reply)
{
    Program &p = program_;
    switch (p.LinkStep) {
    case 4:
        // In radio information mode the step 6 reply is taken whole but stored nowhere.
        if (RadioInfoMode)
            GetDJJInfo(p, reply);
        else
            StoreTuningReply(p, reply);
        break;
    case 6:
        if (!RadioInfoMode) {
            StoreTestChannelReply(p, reply, p.LinkCounter);
            if (!TestChannelMatches(p, reply, p.LinkCounter))
                p.LinkCounter = kDisagreed;
        }
        break;
    case 7:
        if (!RadioInfoMode) {
            afterTestChannelAck();
            return;
        }
        break;
    // Only radio information mode reaches step 8, because test mode leaves step 7 through
    // afterTestChannelAck.
    case 8:
        host_->stopSendTimer();
        endAfterPause(LinkOutcome::RadioInfoReady, kHandOverPauseMs);
        return;
    default:
        break;
    }
    p.LinkStep += 1;
    host_->armSendTimer(kNextFrameDelayMs);
}

void RadioSession::afterTestChannelAck()
{
    Program &p = program_;
    p.LinkCounter += 1;
    p.LinkStep = 6;
    p.LinkLastSentStep = kNothingSent;
    // Worked example: channel 3 differs, so takeReply sets LinkCounter to 30 and this
    // acknowledgement makes it 31. The session then pauses, shows the mismatch prompt and finishes
    // with that outcome.
    if (p.LinkCounter == kDisagreed + 1) {
        endTry();
        host_->stopSendTimer();
        host_->closePort();
        asked_ = LinkPrompt::TestFrequencyMismatch;
        ending_ = LinkOutcome::TestFrequencyMismatch;
        pauseFor(kMismatchPauseMs);
        return;
    }
    if (p.LinkCounter == kAllChannelsAgreed) {
        // No end frame: the radio stays in test mode for the test-mode window.
        p.LinkStep = 7;
        p.LinkLastSentStep = kNothingSent;
        host_->stopSendTimer();
        endAfterPause(LinkOutcome::TestModeReady, kHandOverPauseMs);
        return;
    }
    host_->armSendTimer(kNextFrameDelayMs);
}

void RadioSession::endAfterPause(LinkOutcome outcome, int ms)
{
    endTry();
    host_->closePort();
    ending_ = outcome;
    // finish is not called here. onPauseDone calls it with ending_ once the pause is over.
    pauseFor(ms);
}

void RadioSession::onTimeout()
{
    // A time-out that arrives while a prompt stands or a pause runs is ignored, so only one link
    // error prompt is shown.
    if (!running_ || prompting_ || pausing_)
        return;
    host_->stopTimeout();
    host_->stopSendTimer();
    asked_ = LinkPrompt::LinkError;
    ask(LinkPrompt::LinkError);
}

void RadioSession::onPauseDone()
{
    if (!pausing_)
        return;
    endPause();
    // A test-channel mismatch shows its prompt first; onPromptAnswer then finishes with that
    // outcome, whatever the answer.
    if (ending_ == LinkOutcome::TestFrequencyMismatch) {
        ask(LinkPrompt::TestFrequencyMismatch);
        return;
    }
    finish(ending_);
}

void RadioSession::onPromptAnswer(PromptAnswer answer)
{
    if (!prompting_)
        return;
    answered();
    Program &p = program_;
    if (asked_ == LinkPrompt::TestFrequencyMismatch) {
        finish(LinkOutcome::TestFrequencyMismatch);
        return;
    }
    // Clearing the last sent step lets readyToSend send step 1 again after Retry.
    p.LinkLastSentStep = kNothingSent;
    if (answer == PromptAnswer::Retry) {
        p.LinkCounter = 1;
        p.LinkStep = 1;
        // Emptying the buffers before the new handshake means bytes left from the failed try are
        // not read as its answers.
        host_->clearBuffers();
        host_->armSendTimer(kNextFrameDelayMs);
        return;
    }
    finish(LinkOutcome::Cancelled);
}

}  // namespace vq

#include "testmode/TestModeSession.h"

#include <algorithm>

#include "link/RadioSession.h"
#include "shell/Program.h"
#include "testmode/Transmitter.h"

namespace vq {

namespace {

constexpr int kLoadTickMs = 5;
constexpr int kTestChannelTickMs = 50;
constexpr int kTickMs = 1;
constexpr int kBeforeTuningDataMs = 30;
constexpr int kBeforeItemEntryMs = 30;
constexpr int kBeforeEndMs = 80;
constexpr int kHandOverMs = 30;

bool isTuningItem(int position) { return position >= 1 && position <= kTuningItemCount; }

}  // namespace

TestModeSession::TestModeSession(Program &program) : TestLinkSession(program) {}

// --- Starting commands -------------------------------------------------------

void TestModeSession::start()
{
    Program &p = program_;
    running_ = true;
    leaving_ = awaiting_ = lastTry_ = false;
    pause_ = Pause::None;
    p.LinkLastSentStep = kNothingSent;
    p.TestLinkAborted = false;
    p.NarrowMode = false;
    PTTOffPending = ExitDone = false;
    // After a run that ended with the radio perhaps transmitting, the window
    // shows transmit and its PTT button switches off.
    NoteTransmitterSessionStarts(p);
    PTTOn = p.TransmitterMayBeOn;
    // Wide, as the window shows at load; no channel or signalling yet.
    acknowledged_ = {std::nullopt, std::nullopt, 0};
    startShowingTransmitter();
    // The test channel, then the signalling.
    request(Order{TestChannel, 0}, kLoadTickMs);
    // The port is set up, emptied and closed again; the first frame opens it.
    if (!openForStart())
        return;
    host_->closePort();
}

bool TestModeSession::begin(Command c, int firstTickMs, bool pendingRule, bool channelOnly)
{
    if (!running_ || leaving_)
        return false;
    if (pendingRule && PTTOn && c != Transmitter)
        PTTOffPending = true;
    request(Order{c, channelOnly ? 1 : 0}, firstTickMs);
    return true;
}

bool TestModeSession::replaces(const Order &earlier, const Order &later) const
{
    if (later.command == Leave)
        return true;
    // The load's signalling reaches the radio whatever comes meanwhile.
    if (isLoad(earlier))
        return false;
    if (earlier.command == TuningMode)
        return true;
    const auto bandwidth = [](int c) { return c == Wide || c == Narrow; };
    if (earlier.command == later.command || (bandwidth(earlier.command) && bandwidth(later.command)))
        return true;
    // A switch-off that goes first sets the transmitter whole.
    return earlier.command == Transmitter && (PTTOffPending || program_.TransmitterMayBeOn);
}

void TestModeSession::frontStarts(int firstTickMs)
{
    // During a pause the command waits for its end.
    if (pause_ == Pause::None)
        next(firstTickMs);
}

void TestModeSession::selectTestChannel() { begin(TestChannel, kTestChannelTickMs, true, true); }

void TestModeSession::selectSignalling(int s)
{
    if (!running_ || leaving_ || s < 1 || s > 9)
        return;
    SelectedSignalling = s;
    if (begin(TestSignalling, kTickMs) && !awaiting_)
        emptyBuffers();
}

void TestModeSession::togglePtt()
{
    if (!running_ || leaving_)
        return;
    // While the window shows transmit the button switches off.
    PTTOn = showsTransmit() ? false : !PTTOn;
    begin(Transmitter, kTickMs);
}

void TestModeSession::tuningMode()
{
    if (!isTuningItem(program_.SelectedTuneItem))
        return;
    if (begin(TuningMode, kTickMs) && !awaiting_)
        emptyBuffers();
}

void TestModeSession::wide() { begin(Wide, kTickMs); }

void TestModeSession::narrow() { begin(Narrow, kTickMs); }

void TestModeSession::transmitterOff()
{
    if (!running_ || leaving_)
        return;
    PTTOn = false;
    begin(Transmitter, kLoadTickMs, false);
}

void TestModeSession::takeBackTransmitter()
{
    // The dialog's port has gone: the answers of its session confirm nothing.
    NoteTransmitterSessionStarts(program_);
    PTTOn = program_.TransmitterMayBeOn;
    PTTOffPending = false;
    showTransmitter();
}

void TestModeSession::leave()
{
    if (leaving_)
        return;
    if (!running_)
        return;
    if (program_.TestLinkAborted) {
        ExitDone = true;
        finish(LinkOutcome::Cancelled);
        return;
    }
    ExitDone = false;
    begin(Leave, kTickMs);
    leaving_ = true;
}

// --- Send side -----------------------------------------------------------------

void TestModeSession::sendTick()
{
    if (awaiting_ || pause_ != Pause::None || !isBusy())
        return;
    if (!readyToSend())
        return;
    buildAndSend();
}

bool TestModeSession::switchOffFirst() const
{
    return TestCommand() != Transmitter && (PTTOffPending || program_.TransmitterMayBeOn);
}

bool TestModeSession::send(const QByteArray &out, int replyLength, bool prefix)
{
    if (!sendFrame(out, replyLength, kTestModeTimeoutMs, prefix))
        return false;  // the line is out of step (the link error follows), or not its time yet
    noteSent(out);
    program_.LinkLastSentStep = program_.LinkStep;
    return true;
}

void TestModeSession::buildAndSend()
{
    Program &p = program_;
    const int step = p.LinkStep;
    if (step == 1) {
        if (TestCommand() == Wide || TestCommand() == Narrow)
            p.NarrowMode = TestCommand() == Narrow;
        if (switchOffFirst()) {
            send(TransmitterFrame(false), 1, true);
            return;
        }
        switch (TestCommand()) {
        case TestChannel:
            send(FrameOf({uint8_t(frame::TestChannelRequest), uint8_t(p.SelectedTestChannel)}), kTestChannelLength);
            return;
        case TestSignalling:
        case Leave:
            send(FrameOf({uint8_t(frame::TestSignallingCommand), uint8_t(SelectedSignalling)}), 1);
            return;
        case Transmitter:
            send(TransmitterFrame(PTTOn), 1);
            return;
        case TuningMode:
            // The line stays quiet 30 ms before the request.
            p.LinkSendBuffer = QByteArray(1, frame::TuningDataRequest);
            pause_ = Pause::BeforeTuningData;
            pauseFor(kBeforeTuningDataMs);
            return;
        case Wide:
            send(QByteArray(1, frame::WideCommand), 1);
            return;
        case Narrow:
            send(QByteArray(1, frame::NarrowCommand), 1);
            return;
        default:
            return;
        }
    }
    if (step == 2) {
        if (TestCommand() == Leave) {
            pause_ = Pause::BeforeEnd;
            pauseFor(kBeforeEndMs);
            return;
        }
        send(QByteArray(1, frame::AckByte), 1);
        return;
    }
    if (step == 3 && TestCommand() == TuningMode)
        send(ItemEntryFrame(TuningItemAt(p.SelectedTuneItem)), 1);
}

void TestModeSession::resume()
{
    // The command of the link error goes again.
    if (isBusy())
        next(kTickMs);
    else
        endTry();
}

void TestModeSession::onPauseDone()
{
    if (!pausing_)
        return;
    endPause();
    const Pause ended = pause_;
    pause_ = Pause::None;
    Program &p = program_;
    switch (ended) {
    case Pause::BeforeTuningData:
        if (TestCommand() == TuningMode && p.LinkStep == 1 && !switchOffFirst())
            send(QByteArray(1, frame::TuningDataRequest), kTuningDataLength);
        else
            next(kTickMs);  // another command started meanwhile
        return;
    case Pause::BeforeEnd:
        if (TestCommand() != Leave) {
            next(kTickMs);
            return;
        }
        // The end frame is not answered: the port closes once it has left.
        if (!send(QByteArray(1, frame::EndCommand), 0))
            return;
        ExitDone = true;
        finish(LinkOutcome::Completed);
        return;
    case Pause::HandOver:
        commandEnds(true);
        if (view_)
            view_->handOver(TuningDialogFor(TuningItemAt(p.SelectedTuneItem), p.NarrowMode));
        return;
    case Pause::None:
        return;
    }
}

// --- Reply side ------------------------------------------------------------------

bool TestModeSession::replacedAnswer(const QByteArray &reply, const Order &replacing)
{
    // The answer to a frame of the command replaced goes no further than
    // the transmitter; the new command's first frame goes now (the
    // switch-off first while the transmitter may be on).
    noteAcknowledged(sentFrame(), reply);
    if (sentFrame() == TransmitterFrame(false) && !program_.TransmitterMayBeOn && lastSent().prefix &&
        replacing.command != Transmitter)
        PTTOn = PTTOffPending = false;
    return true;
}

void TestModeSession::answer(const QByteArray &reply)
{
    Program &p = program_;
    noteAcknowledged(sentFrame(), reply);
    if (lastSent().prefix) {
        if (!isAck(reply)) {
            if (TestCommand() == Leave) {
                refuse();
                return;
            }
            // The radio did not confirm the switch-off: no error, nothing
            // further goes for this command, and the window shows what the
            // radio has. The transmitter counts as on while it may be.
            replyAccepted();
            showWhatTheRadioHas();
            commandEnds();
            return;
        }
        replyAccepted();
        if (p.TransmitterMayBeOn) {
            next(kTickMs);  // the second 08 0E, which confirms the switch-off
            return;
        }
        PTTOffPending = false;
        PTTOn = false;
        next(kTickMs);  // LinkStep stays 1: the command proper follows
        return;
    }

    const int step = lastSent().step;
    if (step == 1) {
        switch (TestCommand()) {
        case TestChannel:
            // Eight bytes, whatever they hold.
            break;
        case TuningMode:
            StoreTuningReply(p, reply);
            break;
        case Transmitter:
            if (!isAck(reply)) {
                refuse();
                return;
            }
            replyAccepted();
            if (!PTTOn && p.TransmitterMayBeOn) {
                next(kTickMs);  // the second 08 0E, which confirms the switch-off
                return;
            }
            if (!PTTOn)
                PTTOffPending = false;
            commandEnds();
            return;
        default:
            if (!isAck(reply)) {
                refuse();
                return;
            }
            if (TestCommand() == Leave)
                break;
            replyAccepted();  // signalling, wide, narrow
            commandEnds();
            return;
        }
        replyAccepted();
        // The load goes on to its signalling whatever waits.
        if (!isLoad(front()) && chainCut())
            return;
        p.LinkStep = 2;
        next(kTickMs);
        return;
    }

    if (!isAck(reply)) {
        refuse();
        return;
    }
    replyAccepted();
    if (step == 2) {
        if (ChannelOnly()) {
            commandEnds();
        } else if (TestCommand() == TuningMode) {
            p.LinkStep = 3;
            next(kBeforeItemEntryMs);
        } else if (TestCommand() == TestChannel) {
            // The load goes on to the signalling, the one the window shows.
            moveOn(Order{TestSignalling, 0});
            p.LinkStep = 1;
            next(kTickMs);
        } else {
            commandEnds();
        }
        return;
    }
    if (step == 3 && TestCommand() == TuningMode) {
        // Hand-over: the dialog opens its own port.
        endTry();
        host_->stopSendTimer();
        if (view_)
            view_->beginHandOver();
        if (host_->isPortOpen())
            host_->closePort();
        pause_ = Pause::HandOver;
        pauseFor(kHandOverMs);
    }
}

void TestModeSession::lastTryEnded()
{
    Program &p = program_;
    // The radio leaves test mode; its answer is not awaited.
    if (host_->isPortOpen()) {
        p.LinkSendBuffer = QByteArray(1, frame::EndCommand);
        transmit(p.LinkSendBuffer, 0, Frame::OutsideTry);
    }
    ExitDone = true;
}

void TestModeSession::idle()
{
    if (view_)
        view_->commandEnded();
}

std::optional<std::pair<TestModeSession::Setting, int>> TestModeSession::settingOf(const QByteArray &f)
{
    if (f.size() == 2 && f.at(0) == frame::TestChannelRequest)
        return std::make_pair(ChannelSetting, int(uint8_t(f.at(1))));
    if (f.size() == 2 && f.at(0) == frame::TestSignallingCommand)
        return std::make_pair(SignallingSetting, int(uint8_t(f.at(1))));
    if (f == QByteArray(1, frame::WideCommand) || f == QByteArray(1, frame::NarrowCommand))
        return std::make_pair(BandwidthSetting, f.at(0) == frame::NarrowCommand ? 1 : 0);
    return std::nullopt;
}

void TestModeSession::noteSent(const QByteArray &sent)
{
    // The radio may act on it whatever becomes of its answer.
    if (const auto setting = settingOf(sent))
        acknowledged_[setting->first].reset();
}

void TestModeSession::noteAcknowledged(const QByteArray &sent, const QByteArray &reply)
{
    const auto setting = settingOf(sent);
    if (!setting)
        return;
    // The test channel's answer is eight bytes, whatever they hold.
    const bool right = setting->first == ChannelSetting ? reply.size() == kTestChannelLength : isAck(reply);
    if (right)
        acknowledged_[setting->first] = setting->second;
}

void TestModeSession::showWhatTheRadioHas()
{
    Program &p = program_;
    const auto waits = [this](std::initializer_list<int> commands) {
        return inLine([commands](const Order &o) {
            return std::find(commands.begin(), commands.end(), o.command) != commands.end();
        });
    };
    // An unknown value shows as none; the next commands and a tuning dialog
    // keep the one last chosen.
    const std::optional<int> &channel = acknowledged_[ChannelSetting];
    const std::optional<int> &signalling = acknowledged_[SignallingSetting];
    const std::optional<int> &bandwidth = acknowledged_[BandwidthSetting];
    if (!waits({TestChannel})) {
        if (channel)
            p.SelectedTestChannel = *channel;
        if (view_)
            view_->showTestChannel(channel.value_or(0));
    }
    if (!waits({TestSignalling})) {
        if (signalling)
            SelectedSignalling = *signalling;
        if (view_)
            view_->showSignalling(signalling.value_or(0));
    }
    if (!waits({Wide, Narrow})) {
        if (bandwidth)
            p.NarrowMode = *bandwidth == 1;
        if (view_)
            view_->showBandwidth(bandwidth ? std::optional<bool>(*bandwidth == 1) : std::nullopt);
    }
    // No key-on has left since the transmitter was last confirmed off, and
    // none waits: the transmitter is off, as the window shows.
    if (!p.TransmitterMayBeOn && !waits({Transmitter}))
        PTTOn = PTTOffPending = false;
}

}  // namespace vq

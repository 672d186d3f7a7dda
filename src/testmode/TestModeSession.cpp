#include "testmode/TestModeSession.h"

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
constexpr int kRejectMs = 2;  // a refused answer raises the link error at once

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray out;
    for (uint8_t b : list)
        out.append(static_cast<char>(b));
    return out;
}

bool isTuningItem(int position) { return position >= 1 && position <= kTuningItemCount; }

}  // namespace

TestModeView::~TestModeView() = default;

TestModeSession::TestModeSession(Program &program) : LinkSession(program) {}

// --- Starting commands -------------------------------------------------------

void TestModeSession::start()
{
    Program &p = program_;
    running_ = true;
    leaving_ = awaiting_ = superseded_ = lastTry_ = false;
    pause_ = Pause::None;
    p.LinkLastSentStep = kNothingSent;
    p.TestLinkAborted = false;
    p.NarrowMode = false;
    PTTOffPending = ChannelOnly = ExitDone = false;
    // After a run that ended with the radio perhaps transmitting, the window
    // shows transmit and its PTT button switches off.
    NoteTransmitterSessionStarts(p);
    PTTOn = p.TransmitterMayBeOn;
    shownTransmit_ = false;
    if (PTTOn)
        showIndicators(true);
    p.LinkStep = 1;
    TestCommand = TestChannel;
    busy_ = true;
    commandOpens_ = true;
    // The port is set up, emptied and closed again; the first frame opens it.
    if (!openForStart())
        return;
    host_->closePort();
    host_->armSendTimer(kLoadTickMs);
}

bool TestModeSession::begin(Command c, int firstTickMs, bool pendingRule)
{
    if (!running_ || leaving_)
        return false;
    if (pendingRule && PTTOn && c != Transmitter)
        PTTOffPending = true;
    TestCommand = c;
    busy_ = true;
    commandOpens_ = true;
    program_.LinkStep = 1;
    // The answer still outstanding belongs to the command superseded: the
    // new command's first frame waits for it and it is dropped.
    if (awaiting_)
        superseded_ = true;
    else if (pause_ == Pause::None)
        next(firstTickMs);
    return true;
}

void TestModeSession::selectTestChannel()
{
    if (begin(TestChannel, kTestChannelTickMs))
        ChannelOnly = true;
}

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
    PTTOn = shownTransmit_ ? false : !PTTOn;
    begin(Transmitter, kTickMs);
}

void TestModeSession::tuningMode()
{
    if (!isTuningItem(program_.SelectedTuneItem))
        return;
    if (begin(TuningMode, kTickMs)) {
        ChannelOnly = false;
        if (!awaiting_)
            emptyBuffers();
    }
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
    showIndicators(PTTOn);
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

void TestModeSession::next(int ms) { host_->armSendTimer(NextFrameDelayMs(program_, ms)); }

void TestModeSession::onSendTick()
{
    if (lastTry_) {
        if (running_ && !awaiting_ && !prompting_ && !pausing_ && !isAwaitingQuietLine())
            sendLastSwitchOff();
        return;
    }
    if (awaiting_ || pause_ != Pause::None || TestCommand == NoCommand)
        return;
    if (!readyToSend())
        return;
    buildAndSend();
}

bool TestModeSession::switchOffFirst() const
{
    return TestCommand != Transmitter && (PTTOffPending || program_.TransmitterMayBeOn);
}

bool TestModeSession::send(const QByteArray &out, int replyLength)
{
    Program &p = program_;
    // A command's first frame opens a try: what came before it goes
    // silently.
    const Frame role = commandOpens_ ? Frame::OpensTry : Frame::InTry;
    if (!transmit(out, replyLength, role))
        return false;  // the line is out of step: the link error follows
    commandOpens_ = false;
    p.LinkSendBuffer = out;
    sent_.frame = out;
    NoteTransmitterFrameSent(p, out);
    p.LinkLastSentStep = p.LinkStep;
    awaiting_ = replyLength > 0;
    host_->armTimeout(kTestModeTimeoutMs);
    return true;
}

void TestModeSession::buildAndSend()
{
    Program &p = program_;
    const int step = p.LinkStep;
    const bool switchOff = step == 1 && (switchOffFirst() || (TestCommand == Transmitter && !PTTOn));
    if (switchOff && SwitchOffAwaitsQuietLine(p, lineQuietFor(kQuietLineMs))) {
        awaitQuietLine();
        return;
    }
    // The bandwidth before the command: a switch-off sent again (to confirm
    // it, or after Retry) keeps the one its first frame found.
    const bool again = sent_.prefix && sent_.command == TestCommand && sent_.step == 1 && step == 1;
    sent_ = Sent{TestCommand, step, false, again ? sent_.narrowBefore : p.NarrowMode, {}};
    if (step == 1) {
        if (TestCommand == Wide || TestCommand == Narrow)
            p.NarrowMode = TestCommand == Narrow;
        if (switchOffFirst()) {
            sent_.prefix = true;
            send(TransmitterFrame(false), 1);
            return;
        }
        switch (TestCommand) {
        case TestChannel:
            send(bytes({uint8_t(frame::TestChannelRequest), uint8_t(p.SelectedTestChannel)}), kTestChannelLength);
            return;
        case TestSignalling:
        case Leave:
            send(bytes({uint8_t(frame::TestSignallingCommand), uint8_t(SelectedSignalling)}), 1);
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
        if (TestCommand == Leave) {
            pause_ = Pause::BeforeEnd;
            pauseFor(kBeforeEndMs);
            return;
        }
        send(QByteArray(1, frame::AckByte), 1);
        return;
    }
    if (step == 3 && TestCommand == TuningMode)
        send(ItemEntryFrame(TuningItemAt(p.SelectedTuneItem)), 1);
}

void TestModeSession::lineQuiet(bool quiet)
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
    // The command of the link error goes again, or the one the user has
    // started meanwhile.
    next(kTickMs);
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
        if (TestCommand == TuningMode && p.LinkStep == 1 && !switchOffFirst())
            send(QByteArray(1, frame::TuningDataRequest), kTuningDataLength);
        else
            next(kTickMs);  // another command started meanwhile
        return;
    case Pause::BeforeEnd:
        if (TestCommand != Leave) {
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
        busy_ = false;
        if (view_)
            view_->handOver(TuningDialogFor(TuningItemAt(p.SelectedTuneItem), p.NarrowMode));
        return;
    case Pause::None:
        return;
    }
}

// --- Reply side ------------------------------------------------------------------

void TestModeSession::onReceived(const QByteArray &reply)
{
    if (!awaiting_)
        return;  // the frame's time-out has passed: the answer is too late
    awaiting_ = false;
    Program &p = program_;
    p.LinkLastSentStep = kNothingSent;
    NoteTransmitterAnswer(p, sent_.frame, reply);
    if (lastTry_) {
        replyAccepted();
        if (isAck(reply) && p.TransmitterMayBeOn)
            next(kTickMs);  // the second 08 0E, which confirms the switch-off
        else
            afterLastSwitchOff();
        return;
    }
    if (superseded_) {
        // The answer to a frame of the command superseded goes no further
        // than the transmitter; the new command's first frame goes now (the
        // switch-off first while the transmitter may be on).
        superseded_ = false;
        replyAccepted();
        if (sent_.frame == TransmitterFrame(false) && !p.TransmitterMayBeOn) {
            if (sent_.prefix && TestCommand != Transmitter)
                PTTOn = PTTOffPending = false;
            showIndicators(false);
        } else if (IsTransmitterFrame(sent_.frame)) {
            showIndicators(true);
        }
        next(kTickMs);
        return;
    }

    if (sent_.prefix) {
        if (!isAck(reply)) {
            if (TestCommand == Leave) {
                refuse();
                return;
            }
            // The radio did not confirm the switch-off: no error, but the
            // transmitter still counts as on, and the bandwidth as it was.
            replyAccepted();
            p.NarrowMode = sent_.narrowBefore;
            showIndicators(true);
            if (view_)
                view_->showBandwidth(p.NarrowMode);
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
        showIndicators(false);
        next(kTickMs);  // LinkStep stays 1: the command proper follows
        return;
    }

    const int step = sent_.step;
    if (step == 1) {
        switch (TestCommand) {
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
            showIndicators(PTTOn);
            commandEnds();
            return;
        default:
            if (!isAck(reply)) {
                refuse();
                return;
            }
            if (TestCommand == Leave)
                break;
            replyAccepted();  // signalling, wide, narrow
            commandEnds();
            return;
        }
        replyAccepted();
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
        if (ChannelOnly) {
            ChannelOnly = false;
            commandEnds();
        } else if (TestCommand == TuningMode) {
            p.LinkStep = 3;
            next(kBeforeItemEntryMs);
        } else if (TestCommand == TestChannel) {
            TestCommand = TestSignalling;
            p.LinkStep = 1;
            next(kTickMs);
        } else {
            commandEnds();
        }
        return;
    }
    if (step == 3 && TestCommand == TuningMode) {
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

void TestModeSession::lastSwitchOff()
{
    // Nothing else starts meanwhile, a close request included. The
    // switch-off goes once the line is quiet.
    lastTry_ = leaving_ = true;
    awaitQuietLine();
}

void TestModeSession::sendLastSwitchOff()
{
    if (!host_->openPort()) {
        afterLastSwitchOff();
        return;
    }
    sent_ = Sent{Transmitter, 1, false, program_.NarrowMode, {}};
    // A line found out of step ends the try (lineOutOfStep).
    send(TransmitterFrame(false), 1);
}

void TestModeSession::giveUpLastSwitchOff()
{
    // The switch-off goes all the same; no answer can confirm it.
    if (sendUnanswered(TransmitterFrame(false)))
        NoteTransmitterFrameSent(program_, TransmitterFrame(false));
    afterLastSwitchOff();
}

void TestModeSession::afterLastSwitchOff()
{
    Program &p = program_;
    host_->stopTimeout();
    awaiting_ = false;
    if (!p.TransmitterMayBeOn)
        showIndicators(false);
    // The radio leaves test mode; its answer is not awaited.
    if (host_->isPortOpen()) {
        p.LinkSendBuffer = QByteArray(1, frame::EndCommand);
        transmit(p.LinkSendBuffer, 0, Frame::OutsideTry);
    }
    ExitDone = true;
    if (p.TransmitterMayBeOn) {
        asked_ = LinkPrompt::TransmitterMayBeOn;
        ask(asked_);
        return;
    }
    finish(LinkOutcome::Cancelled);
}

void TestModeSession::commandEnds()
{
    endTry();
    host_->stopSendTimer();
    busy_ = false;
    if (view_)
        view_->commandEnded();
}

void TestModeSession::showIndicators(bool transmit)
{
    shownTransmit_ = transmit;
    if (view_)
        view_->showTransmit(transmit);
}

void TestModeSession::refuse()
{
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(kRejectMs);
}

void TestModeSession::portFailed()
{
    // A port that cannot be opened: the link error at once.
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(1);
}

void TestModeSession::lineOutOfStep()
{
    awaiting_ = false;
    superseded_ = false;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    refuse();
}

void TestModeSession::onTimeout()
{
    if (!running_ || prompting_ || pausing_)
        return;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    awaiting_ = false;
    superseded_ = false;
    host_->stopTimeout();
    host_->stopSendTimer();
    if (program_.TestLinkAborted) {
        ExitDone = true;
        finish(LinkOutcome::Cancelled);
        return;
    }
    linkError();
}

void TestModeSession::onPromptAnswer(PromptAnswer answer)
{
    if (!prompting_)
        return;
    answered();
    Program &p = program_;
    if (asked_ == LinkPrompt::TransmitterMayBeOn) {
        finish(LinkOutcome::Cancelled);
        return;
    }
    p.LinkLastSentStep = kNothingSent;
    if (answer == PromptAnswer::Retry) {
        // The same command again from its first frame; a pending switch-off
        // goes first again.
        p.LinkStep = 1;
        commandOpens_ = true;
        host_->clearBuffers();
        // Nothing goes until the line is quiet: a late answer of the frame
        // that failed must not be taken for the answer of the next.
        awaitQuietLine();
        return;
    }
    p.TestLinkAborted = true;
    if (p.TransmitterMayBeOn) {
        lastSwitchOff();
        return;
    }
    ExitDone = true;
    finish(LinkOutcome::Cancelled);
}

void TestModeSession::linkError()
{
    NoteTransmitterLinkError(program_);
    asked_ = LinkPrompt::LinkError;
    ask(asked_);
}

}  // namespace vq

#include "testmode/TuneSession.h"

#include "shell/Program.h"
#include "testmode/TuningFrequencyPlan.h"

namespace vq {

namespace {

constexpr uint8_t kAck = 0x06;
constexpr int kTimeoutMs = 100;
constexpr int kMeasuredTimeoutMs = 200;
constexpr int kRejectMs = 2;          // a refused answer raises the link error at once
constexpr int kRetryMs = 50;
constexpr int kPagesRetryMs = 5;      // six-page dialog
constexpr int kPageSelectTickMs = 3;
constexpr int kChangeTickMs = 1;
constexpr int kPttTickMs = 50;
constexpr int kCloseTickMs = 1;
constexpr int kStartMeasureTickMs = 5;
constexpr int kMeasureAckMs = 100;    // from the measured value to its acknowledgement
constexpr int kMeasureQuietMs = 550;  // between measuring cycles
constexpr int kNextCycleMs = 10;
constexpr int kClosingKeepMs = 100;   // measured-value dialog: set value, then keep
constexpr int kStatusLength6 = 6;
constexpr int kStatusLength4 = 4;

// The wait before the next frame of a chain once step s is answered.
int pacing(int step)
{
    if (step <= 1)
        return 3;
    if (step == 2)
        return 5;
    if (step <= 5)
        return 6;
    if (step <= 7)
        return 7;
    return 8;
}

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray out;
    for (uint8_t b : list)
        out.append(static_cast<char>(b));
    return out;
}

}  // namespace

TuneView::~TuneView() = default;

TuneSession::TuneSession(Program &program, TuneItemSetup setup, std::vector<int> valuesAtLoad,
                         std::vector<int64_t> pointTx, int64_t testFrequency)
    : LinkSession(program),
      setup_(std::move(setup)),
      points_(std::move(valuesAtLoad)),
      pointTx_(std::move(pointTx)),
      testFrequency_(testFrequency)
{
    points_.values.resize(setup_.codes.size(), 0);
    points_.valuesAtOpen.resize(setup_.codes.size(), 0);
    sentValues_ = points_.valuesAtOpen;
}

std::unique_ptr<TuneSession> TuneSession::forDialog(Program &program, const TuneItemSetup &setup)
{
    const TuningFrequencyPlan plan(program.image);
    std::vector<int64_t> pointTx{0};
    for (int point : TunePagePoints(setup.dialog))
        pointTx.push_back(plan.point(point).tx);
    const TestChannelFrequency test = SelectedTestChannelFrequency(program);
    return std::make_unique<TuneSession>(program, setup, TuneValuesAtLoad(program, setup), pointTx,
                                         setup.testOnReceive ? test.rx : test.tx);
}

bool TuneSession::multiPage() const
{
    return setup_.dialog == TuningDialog::TunningForm1 || setup_.dialog == TuningDialog::TunningForm3;
}

int TuneSession::timeoutMs() const { return measured() ? kMeasuredTimeoutMs : kTimeoutMs; }

int TuneSession::retryMs() const { return setup_.dialog == TuningDialog::TunningForm1 ? kPagesRetryMs : kRetryMs; }

void TuneSession::recalc()
{
    if (setup_.dialog == TuningDialog::TunningForm1 || setup_.dialog == TuningDialog::TunningForm3)
        RecalcTunePoints(points_, TunePage, pointTx_, testFrequency_);
}

// --- Starting commands -------------------------------------------------------

void TuneSession::start()
{
    running_ = true;
    closing_ = lastTry_ = false;
    PTTOn = PTTOffPending = TuneDone = MeasureRunning = false;
    shownPtt_ = false;
    NoteTransmitterSessionStarts(program_);
    TuneCommand = NoCommand;
    TunePage = 0;
    program_.TestLinkAborted = false;
    // The port is opened at load and stays open; nothing is sent.
    portReady_ = openForStart();
}

void TuneSession::kick(int ms)
{
    // During the quiet time between measuring cycles the line stays quiet;
    // the command's first frame goes when it ends.
    if (!quiet_)
        next(ms);
}

void TuneSession::begin(Command command, int firstTickMs)
{
    ++generation_;
    TuneCommand = command;
    commandOpens_ = true;
    program_.LinkStep = 1;
    // A port closed after a page select opens again now rather than at the
    // first tick, so that opening it does not hold the frame back; a port
    // that fails is reported by the tick.
    if (portReady_ && !host_->isPortOpen())
        host_->openPort();
    kick(firstTickMs);
}

void TuneSession::selectPage(int page)
{
    if (!running_ || closing_ || !multiPage() || page < 0 || page > lastPage())
        return;
    if (PTTOn)
        PTTOffPending = true;
    TunePage = page;
    begin(PageSelect, kPageSelectTickMs);
}

void TuneSession::sendValue(Command change)
{
    if (!running_ || closing_ || measured() || (change != SliderChange && change != TextChange))
        return;
    begin(change, kChangeTickMs);
}

void TuneSession::togglePtt()
{
    if (!running_ || closing_ || measured() || !setup_.pttEnabled)
        return;
    // While the dialog shows transmit the button switches off.
    PTTOn = shownPtt_ ? false : !PTTOn;
    begin(PttToggle, kPttTickMs);
}

void TuneSession::startStop()
{
    if (!running_ || closing_ || !measured())
        return;
    MeasureRunning = !MeasureRunning;
    if (MeasureRunning) {
        begin(Measure, kStartMeasureTickMs);
        return;
    }
    TuneCommand = Measure;
    // The cycle in flight is answered to its end; no further request goes.
    if (!quiet_)
        host_->stopSendTimer();
}

void TuneSession::ok() { beginClosing(Ok); }

void TuneSession::cancel() { beginClosing(Cancel); }

void TuneSession::dropUnsent()
{
    if (!running_ || closing_ || quiet_)
        return;
    // Only a value change is dropped, and never a switch-off that goes first.
    if ((TuneCommand != SliderChange && TuneCommand != TextChange) || switchOffFirst())
        return;
    if (program_.LinkStep == 1 && sent_.generation != generation_) {
        host_->stopSendTimer();
        tickDeferred_ = false;
        // Nothing is left to go once the line is quiet.
        if (isAwaitingQuietLine())
            TuneCommand = NoCommand;
    }
}

void TuneSession::beginClosing(Command command)
{
    if (!running_ || closing_)
        return;
    closing_ = true;
    MeasureRunning = false;
    if (PTTOn)
        PTTOffPending = true;
    TuneDone = false;
    begin(command, kCloseTickMs);
}

// --- Send side -----------------------------------------------------------------

void TuneSession::onSendTick()
{
    if (!running_ || prompting_ || pausing_ || isAwaitingQuietLine())
        return;
    if (lastTry_) {
        if (!awaiting_)
            sendLastSwitchOff();
        return;
    }
    if (quiet_) {
        quiet_ = false;
        if (TuneCommand == Measure && MeasureRunning) {
            program_.LinkStep = 1;
            host_->armSendTimer(kNextCycleMs);
        } else if (TuneCommand == Ok || TuneCommand == Cancel) {
            next(kCloseTickMs);
        } else {
            endTry();  // measuring has stopped: its last cycle has ended
        }
        return;
    }
    if (awaiting_) {
        tickDeferred_ = true;
        return;
    }
    if (TuneCommand == NoCommand)
        return;
    const bool switchOff =
        switchOffFirst() || (TuneCommand == PttToggle && !PTTOn && program_.LinkStep == 1 && !measured());
    if (switchOff && SwitchOffAwaitsQuietLine(program_, lineQuietFor(kQuietLineMs))) {
        awaitQuietLine();
        return;
    }
    if (!host_->openPort()) {
        portFailed();
        return;
    }
    host_->stopSendTimer();
    int replyLength = 1;
    bool prefix = false;
    const int shownBefore = points_.values[static_cast<size_t>(TunePage)];
    const QByteArray out = buildFrame(replyLength, prefix);
    program_.LinkSendBuffer = out;
    if (!out.isEmpty()) {
        // A command's first frame opens a try: what came before it goes
        // silently.
        if (!transmit(out, replyLength, commandOpens_ ? Frame::OpensTry : Frame::InTry))
            return;  // the line is out of step: the link error follows
        commandOpens_ = false;
        NoteTransmitterFrameSent(program_, out);
        awaiting_ = true;
        tickDeferred_ = false;
        sent_ = Sent{TuneCommand, program_.LinkStep, prefix, generation_, out};
        if (out.size() == 3 && uint8_t(out.at(1)) == frame::TunePointSetValue) {
            for (size_t k = 0; k < setup_.codes.size(); ++k)
                if (setup_.codes[k] == uint8_t(out.at(0)))
                    sentValues_[k] = uint8_t(out.at(2));
        }
    }
    host_->armTimeout(timeoutMs());
    // The recalculation before a value is sent can pull the Test value back
    // from a limit: the page shows the value sent.
    if (view_ && points_.values[static_cast<size_t>(TunePage)] != shownBefore)
        view_->showPageValue(TunePage);
}

bool TuneSession::switchOffFirst() const
{
    if (program_.LinkStep != 1 || TuneCommand == NoCommand)
        return false;
    const bool mayBeOn = program_.TransmitterMayBeOn;
    if (measured())
        return mayBeOn;
    switch (TuneCommand) {
    case PageSelect:
        return multiPage() && (PTTOffPending || mayBeOn);
    case Ok:
    case Cancel:
        return PTTOffPending || mayBeOn;
    case SliderChange:
    case TextChange:
        // Tuning goes on while the user transmits; once the user has
        // switched off, nothing goes before the switch-off is confirmed.
        return mayBeOn && !PTTOn;
    default:
        return false;  // PTT: its own frame
    }
}

QByteArray TuneSession::buildFrame(int &replyLength, bool &prefix)
{
    const int step = program_.LinkStep;
    const int last = lastPage();
    replyLength = 1;
    prefix = false;
    if (switchOffFirst()) {
        prefix = true;
        return TransmitterFrame(false);
    }
    if (measured()) {
        const uint8_t c = code(0);
        switch (TuneCommand) {
        case Measure:
            if (step == 1)
                return bytes({c, frame::TuneMeasureRequest});
            if (step == 2)
                return bytes({kAck});
            return {};
        case Ok:
        case Cancel:
            if (step == 1) {
                const int v = TuneCommand == Ok ? points_.values[0] : points_.valuesAtOpen[0];
                return bytes({c, frame::TunePointSetValue, uint8_t(v)});
            }
            if (step == 2)
                return bytes({c, frame::TunePointKeep});
            return {};
        default:
            return {};
        }
    }
    const uint8_t cp = code(TunePage);
    switch (TuneCommand) {
    case PageSelect:
        if (step == 1)
            return bytes({cp, frame::TunePointSelect});
        if (step == 2) {
            replyLength = setup_.dialog == TuningDialog::TunningForm1 ? kStatusLength6 : kStatusLength4;
            return bytes({frame::TuneStatusRequest});
        }
        if (step == 3)
            return bytes({kAck});
        return {};
    case SliderChange:
    case TextChange:
        if (step != 1)
            return {};
        if (setup_.dialog == TuningDialog::TunningForm1)
            recalc();
        return bytes({cp, frame::TunePointSetValue, uint8_t(points_.values[static_cast<size_t>(TunePage)])});
    case PttToggle:
        if (step != 1)
            return {};
        return TransmitterFrame(PTTOn);
    case Ok:
        if (step != 1)
            return {};
        return bytes({cp, frame::TunePointKeep});
    case Cancel: {
        if (!multiPage()) {
            // Single value: select the item again and set the value at open; no keep.
            if (step == 1)
                return bytes({code(0), frame::TunePointSelect});
            if (step == 2)
                return bytes({code(0), frame::TunePointSetValue, uint8_t(points_.valuesAtOpen[0])});
            return {};
        }
        const int lastStep = 2 * last + 3;
        if (step >= 1 && step < lastStep) {
            const int k = (step - 1) / 2;
            if (step % 2 == 1)
                return bytes({code(k), frame::TunePointSelect});
            return bytes({code(k), frame::TunePointSetValue, uint8_t(points_.valuesAtOpen[static_cast<size_t>(k)])});
        }
        if (step == lastStep)
            return bytes({code(last), setup_.releaseAtCancel ? frame::TunePointRelease : frame::TunePointKeep});
        return {};
    }
    default:
        return {};
    }
}

// --- Reply side ------------------------------------------------------------------

void TuneSession::onReceived(const QByteArray &reply)
{
    if (!awaiting_)
        return;  // the frame's time-out has passed: the answer is too late
    awaiting_ = false;
    NoteTransmitterAnswer(program_, sent_.frame, reply);
    if (lastTry_) {
        host_->stopTimeout();
        if (isAck(reply) && program_.TransmitterMayBeOn)
            next(pacing(1));  // the second 08 0E, which confirms the switch-off
        else
            afterLastSwitchOff();
        return;
    }
    const bool superseded = sent_.generation != generation_;
    bool ok = false;
    if (sent_.prefix)
        ok = isAck(reply);
    else if (sent_.command == PageSelect && sent_.step == 2)
        ok = reply.size() == (setup_.dialog == TuningDialog::TunningForm1 ? kStatusLength6 : kStatusLength4);
    else if (measured() && sent_.step == 1)
        ok = reply.size() == 1;  // the measured value, or any answer to the set value
    else
        ok = isAck(reply);

    if (!ok) {
        if (sent_.prefix && sent_.command == PageSelect) {
            // An unconfirmed switch-off before a page select: no error, the
            // transmitter still counts as on and goes off before the next
            // command; the chain ends here.
            host_->stopTimeout();
            showPtt(true);
            if (superseded && tickDeferred_)
                next(kChangeTickMs);
            return;
        }
        if (sent_.command == PttToggle && !sent_.prefix && !measured())
            showPtt(PTTOn);
        rejectAtOnce();
        return;
    }
    replyAccepted();
    accepted(reply, superseded);
}

void TuneSession::lastSwitchOff()
{
    // Nothing else starts meanwhile, a close request included.
    // The switch-off goes once the line is quiet.
    lastTry_ = closing_ = true;
    quiet_ = false;
    awaitQuietLine();
}

void TuneSession::onPauseDone() {}

void TuneSession::lineQuiet(bool quiet)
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
    // started meanwhile; nothing when none is left.
    if (TuneCommand == NoCommand || (TuneCommand == Measure && measured() && !MeasureRunning)) {
        endTry();
        return;
    }
    next(retryMs());
}

void TuneSession::giveUpLastSwitchOff()
{
    // The switch-off goes all the same; no answer can confirm it.
    if (sendUnanswered(TransmitterFrame(false)))
        NoteTransmitterFrameSent(program_, TransmitterFrame(false));
    afterLastSwitchOff();
}

void TuneSession::sendLastSwitchOff()
{
    if (!host_->openPort()) {
        afterLastSwitchOff();
        return;
    }
    const QByteArray off = TransmitterFrame(false);
    program_.LinkSendBuffer = off;
    // A line found out of step ends the try (lineOutOfStep).
    if (!transmit(off, 1, commandOpens_ ? Frame::OpensTry : Frame::InTry))
        return;
    commandOpens_ = false;
    NoteTransmitterFrameSent(program_, off);
    awaiting_ = true;
    sent_ = Sent{PttToggle, 1, false, generation_, off};
    host_->armTimeout(timeoutMs());
}

void TuneSession::afterLastSwitchOff()
{
    host_->stopTimeout();
    awaiting_ = false;
    TuneDone = true;
    showPtt(program_.TransmitterMayBeOn);
    if (program_.TransmitterMayBeOn) {
        asked_ = LinkPrompt::TransmitterMayBeOn;
        ask(asked_);
        return;
    }
    finish(LinkOutcome::Cancelled);
}

void TuneSession::lineOutOfStep()
{
    awaiting_ = false;
    tickDeferred_ = false;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    rejectAtOnce();
}

void TuneSession::rejectAtOnce()
{
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(kRejectMs);
}

void TuneSession::next(int ms) { host_->armSendTimer(NextFrameDelayMs(program_, ms)); }

void TuneSession::showPtt(bool transmitting)
{
    shownPtt_ = transmitting;
    if (view_)
        view_->showPtt(transmitting);
}

void TuneSession::accepted(const QByteArray &reply, bool superseded)
{
    Program &p = program_;
    // What the radio now is, whatever command runs; a switch-off counts once
    // it is confirmed.
    const bool off = !p.TransmitterMayBeOn;
    if (sent_.prefix) {
        if (off) {
            PTTOffPending = false;
            PTTOn = false;
            showPtt(false);
        }
    } else if (sent_.command == PttToggle && !measured()) {
        if (!PTTOn && off)
            PTTOffPending = false;
        if (PTTOn || off)
            showPtt(PTTOn);
    }
    if (measured() && sent_.command == Measure && sent_.step == 1 && TuneCommand == Measure) {
        points_.values[0] = uint8_t(reply.at(0));
        if (view_)
            view_->showMeasuredValue(points_.values[0]);
    }
    if (superseded) {
        // Another command has started meanwhile: it goes now.
        if (tickDeferred_)
            next(kChangeTickMs);
        return;
    }

    if (sent_.prefix) {
        // LinkStep stays 1: the command proper follows.
        next(TuneCommand == Ok ? 5 : 7);
        return;
    }
    const int step = sent_.step;
    if (measured()) {
        if (TuneCommand == Measure) {
            if (step == 1) {
                p.LinkStep = 2;
                next(kMeasureAckMs);
            } else {
                // The line stays quiet before the next cycle; the window does not.
                quiet_ = true;
                host_->armSendTimer(kMeasureQuietMs);
            }
            return;
        }
        if (step == 1) {
            p.LinkStep = 2;
            next(kClosingKeepMs);
        } else {
            done();
        }
        return;
    }
    switch (TuneCommand) {
    case PageSelect:
        if (step == 1) {
            p.LinkStep = 2;
            next(pacing(1));
        } else if (step == 2) {
            if (view_)
                view_->showPageValue(TunePage);
            p.LinkStep = 3;
            next(pacing(2));
        } else {
            endTry();
            host_->stopSendTimer();
            host_->closePort();
            if (view_)
                view_->showPageValue(TunePage);
        }
        return;
    case PttToggle:
        if (!PTTOn && p.TransmitterMayBeOn) {
            next(pacing(1));  // the second 08 0E, which confirms the switch-off
            return;
        }
        endTry();
        host_->stopSendTimer();
        return;
    case SliderChange:
    case TextChange:
        endTry();
        host_->stopSendTimer();
        return;
    case Ok:
        done();
        return;
    case Cancel: {
        const int lastStep = multiPage() ? 2 * lastPage() + 3 : 2;
        if (step >= lastStep) {
            done();
            return;
        }
        p.LinkStep = step + 1;
        next(pacing(step));
        return;
    }
    default:
        return;
    }
}

void TuneSession::done()
{
    TuneDone = true;
    finish(LinkOutcome::Completed);
}

void TuneSession::onTimeout()
{
    if (!running_ || prompting_)
        return;
    if (lastTry_) {
        afterLastSwitchOff();
        return;
    }
    awaiting_ = false;
    tickDeferred_ = false;
    host_->stopTimeout();
    host_->stopSendTimer();
    linkError();
}

void TuneSession::portFailed()
{
    // A port that cannot be opened: the link error at once.
    endTry();
    host_->stopSendTimer();
    host_->armTimeout(1);
}

void TuneSession::onPromptAnswer(PromptAnswer answer)
{
    if (!prompting_)
        return;
    answered();
    if (asked_ == LinkPrompt::TransmitterMayBeOn) {
        finish(LinkOutcome::Cancelled);
        return;
    }
    if (answer != PromptAnswer::Retry) {
        program_.TestLinkAborted = true;
        if (program_.TransmitterMayBeOn) {
            lastSwitchOff();
            return;
        }
        TuneDone = true;
        finish(LinkOutcome::Cancelled);
        return;
    }
    quiet_ = false;
    if (!portReady_) {
        // The port could not be opened at load: try again.
        portReady_ = openForStart();
        if (!portReady_ || TuneCommand == NoCommand)
            return;
    }
    program_.LinkStep = 1;
    commandOpens_ = true;
    host_->clearBuffers();
    if (TuneCommand == NoCommand || (TuneCommand == Measure && measured() && !MeasureRunning))
        return;
    // Nothing goes until the line is quiet: a late answer of the frame that
    // failed must not be taken for the answer of the next.
    awaitQuietLine();
}

void TuneSession::linkError()
{
    NoteTransmitterLinkError(program_);
    asked_ = LinkPrompt::LinkError;
    ask(asked_);
}

}  // namespace vq

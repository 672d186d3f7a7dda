#include "testmode/TuneSession.h"

#include "shell/Program.h"
#include "testmode/TuningFrequencyPlan.h"

namespace vq {

namespace {

constexpr uint8_t kAck = 0x06;
constexpr int kTimeoutMs = 100;
constexpr int kMeasuredTimeoutMs = 200;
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

}  // namespace

TuneSession::TuneSession(Program &program, TuneItemSetup setup, std::vector<int> valuesAtLoad,
                         std::vector<int64_t> pointTx, int64_t testFrequency)
    : TestLinkSession(program),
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

int TuneSession::answerTimeoutMs() const { return measured() ? kMeasuredTimeoutMs : kTimeoutMs; }

int TuneSession::retryMs() const { return setup_.dialog == TuningDialog::TunningForm1 ? kPagesRetryMs : kRetryMs; }

void TuneSession::recalc() { recalcPage(TunePage); }

void TuneSession::recalcPage(int page)
{
    if (setup_.dialog == TuningDialog::TunningForm1 || setup_.dialog == TuningDialog::TunningForm3)
        RecalcTunePoints(points_, page, pointTx_, testFrequency_);
}

// --- Starting commands -------------------------------------------------------

void TuneSession::start()
{
    running_ = true;
    closing_ = lastTry_ = false;
    PTTOn = PTTOffPending = TuneDone = MeasureRunning = false;
    NoteTransmitterSessionStarts(program_);
    startShowingTransmitter();
    TunePage = radioPage_ = 0;
    program_.TestLinkAborted = false;
    // The port is opened at load and stays open; nothing is sent.
    portReady_ = openForStart();
}

bool TuneSession::replaces(const Order &earlier, const Order &later) const
{
    if (later.command == Cancel)
        return true;
    if (measured())
        return earlier.command == Measure;  // measuring goes on no longer than the user wants it
    if (isValueChange(earlier.command) && isValueChange(later.command))
        return earlier.detail == later.detail;  // a newer value of the same point
    if (earlier.command == later.command)
        return earlier.command == PageSelect || earlier.command == PttToggle;
    // A switch-off that goes first sets the transmitter whole.
    return earlier.command == PttToggle && switchesOffFirst(later.command);
}

void TuneSession::frontStarts(int firstTickMs)
{
    // A port closed after a page select opens again now rather than at the
    // first tick, so that opening it does not hold the frame back; a port
    // that fails is reported by the tick.
    if (portReady_ && !host_->isPortOpen())
        host_->openPort();
    kick(firstTickMs);
}

void TuneSession::kick(int ms)
{
    // During the quiet time between measuring cycles the line stays quiet;
    // the command's first frame goes when it ends.
    if (!quiet_)
        next(ms);
}

void TuneSession::selectPage(int page)
{
    if (!running_ || closing_ || !multiPage() || page < 0 || page > lastPage())
        return;
    if (PTTOn)
        PTTOffPending = true;
    TunePage = page;
    request(Order{PageSelect, page}, kPageSelectTickMs);
}

void TuneSession::sendValue(Command change)
{
    if (!running_ || closing_ || measured() || !isValueChange(change))
        return;
    request(Order{change, TunePage}, kChangeTickMs);
}

void TuneSession::togglePtt()
{
    if (!running_ || closing_ || measured() || !setup_.pttEnabled)
        return;
    // While the dialog shows transmit the button switches off.
    PTTOn = showsTransmit() ? false : !PTTOn;
    request(Order{PttToggle, 0}, kPttTickMs);
}

void TuneSession::startStop()
{
    if (!running_ || closing_ || !measured())
        return;
    MeasureRunning = !MeasureRunning;
    if (MeasureRunning) {
        request(Order{Measure, 0}, kStartMeasureTickMs);
        return;
    }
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
    // Only a change of the Test value is dropped, one that has not gone and
    // never failed, and never a switch-off that goes first.
    const auto testValue = [](const Order &o) { return isValueChange(o.command) && o.detail == 0; };
    if (dropLastUnsent(testValue))
        return;
    if (isBusy() && testValue(front()) && !frontOwed() && program_.LinkStep == 1 && lastSent().start != starts() &&
        !switchOffFirst())
        commandEnds();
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
    request(Order{command, 0}, kCloseTickMs);
}

// --- Send side -----------------------------------------------------------------

void TuneSession::sendTick()
{
    if (quiet_) {
        quiet_ = false;
        if (TuneCommand() == Measure && MeasureRunning) {
            program_.LinkStep = 1;
            host_->armSendTimer(kNextCycleMs);
        } else if (TuneCommand() == Ok || TuneCommand() == Cancel) {
            next(kCloseTickMs);
        } else if (isBusy()) {
            commandEnds();  // measuring has stopped: its last cycle has ended
        }
        return;
    }
    if (awaiting_ || !isBusy())
        return;
    if (!host_->openPort()) {
        portFailed();
        return;
    }
    host_->stopSendTimer();
    int replyLength = 1;
    bool prefix = false;
    const int page = isValueChange(TuneCommand()) ? front().detail : TunePage;
    const int shownBefore = points_.values[static_cast<size_t>(page)];
    const QByteArray out = buildFrame(replyLength, prefix);
    if (out.isEmpty()) {
        host_->armTimeout(answerTimeoutMs());
        return;
    }
    if (!sendFrame(out, replyLength, answerTimeoutMs(), prefix))
        return;  // the line is out of step (the link error follows), or not its time yet
    if (TuneCommand() == PageSelect && !prefix && lastSent().step == 1)
        radioPage_ = front().detail;  // heard or not: no answer can tell better
    if (out.size() == 3 && uint8_t(out.at(1)) == frame::TunePointSetValue) {
        for (size_t k = 0; k < setup_.codes.size(); ++k)
            if (setup_.codes[k] == uint8_t(out.at(0)))
                sentValues_[k] = uint8_t(out.at(2));
    }
    // The recalculation before a value is sent can pull the Test value back
    // from a limit: the page shows the value sent.
    if (view_ && points_.values[static_cast<size_t>(page)] != shownBefore)
        view_->showPageValue(page);
}

bool TuneSession::switchesOffFirst(int c) const
{
    const bool mayBeOn = program_.TransmitterMayBeOn;
    if (measured())
        return mayBeOn;
    switch (c) {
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

bool TuneSession::switchOffFirst() const
{
    return program_.LinkStep == 1 && isBusy() && switchesOffFirst(TuneCommand());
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
        switch (TuneCommand()) {
        case Measure:
            if (step == 1)
                return FrameOf({c, frame::TuneMeasureRequest});
            if (step == 2)
                return FrameOf({kAck});
            return {};
        case Ok:
        case Cancel:
            if (step == 1) {
                const int v = TuneCommand() == Ok ? points_.values[0] : points_.valuesAtOpen[0];
                return FrameOf({c, frame::TunePointSetValue, uint8_t(v)});
            }
            if (step == 2)
                return FrameOf({c, frame::TunePointKeep});
            return {};
        default:
            return {};
        }
    }
    // A page select and a value change go to the page they were given for;
    // OK keeps the page shown.
    const int page = TuneCommand() == Ok ? TunePage : front().detail;
    const uint8_t cp = code(page);
    switch (TuneCommand()) {
    case PageSelect:
        if (step == 1)
            return FrameOf({cp, frame::TunePointSelect});
        if (step == 2) {
            replyLength = setup_.dialog == TuningDialog::TunningForm1 ? kStatusLength6 : kStatusLength4;
            return FrameOf({frame::TuneStatusRequest});
        }
        if (step == 3)
            return FrameOf({kAck});
        return {};
    case SliderChange:
    case TextChange:
        if (step != 1)
            return {};
        if (setup_.dialog == TuningDialog::TunningForm1)
            recalcPage(page);
        return FrameOf({cp, frame::TunePointSetValue, uint8_t(points_.values[static_cast<size_t>(page)])});
    case PttToggle:
        if (step != 1)
            return {};
        return TransmitterFrame(PTTOn);
    case Ok:
        if (step != 1)
            return {};
        return FrameOf({cp, frame::TunePointKeep});
    case Cancel: {
        if (!multiPage()) {
            // Single value: select the item again and set the value at open; no keep.
            if (step == 1)
                return FrameOf({code(0), frame::TunePointSelect});
            if (step == 2)
                return FrameOf({code(0), frame::TunePointSetValue, uint8_t(points_.valuesAtOpen[0])});
            return {};
        }
        const int lastStep = 2 * last + 3;
        if (step >= 1 && step < lastStep) {
            const int k = (step - 1) / 2;
            if (step % 2 == 1)
                return FrameOf({code(k), frame::TunePointSelect});
            return FrameOf({code(k), frame::TunePointSetValue, uint8_t(points_.valuesAtOpen[static_cast<size_t>(k)])});
        }
        if (step == lastStep)
            return FrameOf({code(last), setup_.releaseAtCancel ? frame::TunePointRelease : frame::TunePointKeep});
        return {};
    }
    default:
        return {};
    }
}

// --- Reply side ------------------------------------------------------------------

bool TuneSession::answerRight(const QByteArray &reply) const
{
    if (lastSent().prefix)
        return isAck(reply);
    if (lastSent().command == PageSelect && lastSent().step == 2)
        return reply.size() == (setup_.dialog == TuningDialog::TunningForm1 ? kStatusLength6 : kStatusLength4);
    if (measured() && lastSent().step == 1)
        return reply.size() == 1;  // the measured value, or any answer to the set value
    return isAck(reply);
}

void TuneSession::note(const QByteArray &reply)
{
    // What the radio now is, whatever command runs; a switch-off counts once
    // it is confirmed.
    const bool off = !program_.TransmitterMayBeOn;
    if (lastSent().prefix) {
        if (off) {
            PTTOffPending = false;
            PTTOn = false;
        }
    } else if (lastSent().command == PttToggle && !measured()) {
        if (!PTTOn && off)
            PTTOffPending = false;
    }
    if (measured() && lastSent().command == Measure && lastSent().step == 1 && TuneCommand() == Measure) {
        points_.values[0] = uint8_t(reply.at(0));
        if (view_)
            view_->showMeasuredValue(points_.values[0]);
    }
}

TuneSession::Judged TuneSession::judge(const QByteArray &reply)
{
    if (answerRight(reply))
        return Judged::Right;
    if (lastSent().prefix && lastSent().command == PageSelect) {
        // An unconfirmed switch-off before a page select: no error; while
        // the transmitter may be on it goes off before the next command.
        // With no key-on out since it was last confirmed off, and none
        // waiting, it is off.
        if (!program_.TransmitterMayBeOn && !inLine([](const Order &o) { return o.command == PttToggle; }))
            PTTOn = PTTOffPending = false;
        return Judged::SwitchOffUnconfirmed;
    }
    refuse();
    return Judged::Refused;
}

bool TuneSession::replacedAnswer(const QByteArray &reply, const Order &)
{
    const Judged judged = judge(reply);
    if (judged == Judged::Right)
        note(reply);
    return judged != Judged::Refused;
}

void TuneSession::answer(const QByteArray &reply)
{
    switch (judge(reply)) {
    case Judged::Refused:
        return;
    case Judged::SwitchOffUnconfirmed:
        // The page select's chain ends here.
        host_->stopTimeout();
        pageSelectEndsUnsent();
        commandEnds();
        return;
    case Judged::Right:
        break;
    }
    replyAccepted();
    note(reply);

    Program &p = program_;
    if (lastSent().prefix) {
        // LinkStep stays 1: the command follows.
        next(TuneCommand() == Ok ? 5 : 7);
        return;
    }
    const int step = lastSent().step;
    if (measured()) {
        if (TuneCommand() == Measure) {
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
    switch (TuneCommand()) {
    case PageSelect:
        if (chainCut())
            return;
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
            commandEnds();
        }
        return;
    case PttToggle:
        if (!PTTOn && p.TransmitterMayBeOn) {
            next(pacing(1));  // the second 08 0E, which confirms the switch-off
            return;
        }
        commandEnds();
        return;
    case SliderChange:
    case TextChange:
        commandEnds();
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

void TuneSession::pageSelectEndsUnsent()
{
    // A page select waiting in line goes on to its own page, which the
    // dialog shows already.
    if (inLine([](const Order &o) { return o.command == PageSelect; }) || TunePage == radioPage_)
        return;
    TunePage = radioPage_;
    if (view_)
        view_->showSelectedPage(TunePage);
}

void TuneSession::done()
{
    TuneDone = true;
    finish(LinkOutcome::Completed);
}

bool TuneSession::retryPrepared()
{
    quiet_ = false;
    if (!portReady_) {
        // The port could not be opened at load: try again.
        portReady_ = openForStart();
        return portReady_;
    }
    return true;
}

void TuneSession::resume()
{
    // The command of the link error goes again, or the one given in its
    // place; a measuring the user has stopped meanwhile does not.
    if (isBusy() && measured() && TuneCommand() == Measure && !MeasureRunning)
        commandEnds();
    if (isBusy())
        next(retryMs());
    else
        endTry();
}

void TuneSession::closingForGood()
{
    closing_ = true;
    quiet_ = false;
}

void TuneSession::lastTryEnded()
{
    TuneDone = true;
}

}  // namespace vq

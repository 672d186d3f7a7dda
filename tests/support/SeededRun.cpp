#include "support/SeededRun.h"

#include <algorithm>

#include "shell/RadioImage.h"
#include "testmode/TestModeSession.h"
#include "testmode/TuneSession.h"
#include "testmode/TuningItem.h"

namespace vqtest {

using vq::LinkPrompt;
using vq::PromptAnswer;
using vq::TuningDialog;

namespace {
constexpr double kLatestAnswerMs = 1000;  // beyond the time-out, at most
constexpr double kLatestCopyMs = 5;       // a doubled answer's copy after the answer
}  // namespace

SeededRun::SeededRun(Live live, quint32 seed) : live_(live), random_(seed), quickClicks_(seed ^ 0x9E3779B9u)
{
    rate_ = std::array<double, 4>{0.0, 0.02, 0.05, 0.10}[size_t(any(0, 3))];
    // Half the runs on a line whose faults are only lost frames, late
    // answers and doubled answers, more of them; a quarter on a line where the
    // radio acts on a frame and its answer is lost or spoilt, or the radio
    // refuses, more of them.
    if (chance(0.5)) {
        lateLine_ = true;
        rate_ = std::array<double, 3>{0.2, 0.3, 0.4}[size_t(any(0, 2))];
    } else if (chance(0.5)) {
        answersLine_ = true;
        rate_ = std::array<double, 3>{0.2, 0.3, 0.45}[size_t(any(0, 2))];
    }
    for (int a = 0x181; a <= 0x1B2; ++a)
        p_.image[a] = uint8_t(any(0, 255));
    // The band whose points the tuning dialogs show.
    p_.image[vq::addr::BandCode] = 0x01;
    p_.image[vq::addr::ModelCode] = 0xF8;
    const bool keyedAtStart = chance(0.25);
    for (int n = 1; n <= 16; ++n)
        p_.TestFrequencyTable[0][size_t(n - 1)] = p_.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("150.00000");
    radio_.receive(QByteArrayLiteral("TUNING "), 0);
    if (keyedAtStart) {
        radio_.receive(QByteArrayLiteral("\x08\x0D"), 0);
        p_.TransmitterMayBeOn = true;
    }
    if (live == Live::TestMode)
        return;
    struct Choice {
        TuningDialog dialog;
        QList<int> items;
        bool narrow;
    };
    const Choice choice = live == Live::SixPages     ? Choice{TuningDialog::TunningForm1, {1, 2}, false}
                          : live == Live::FourPages  ? Choice{TuningDialog::TunningForm3, {3, 4, 5, 6, 8, 9, 10}, false}
                          : live == Live::SingleValue ? Choice{TuningDialog::TunningForm4, {3, 4, 5, 6, 7, 9, 10, 11}, true}
                                                      : Choice{TuningDialog::TunningForm2, {12, 13, 14, 15}, false};
    const int item = choice.items.at(any(0, int(choice.items.size()) - 1));
    p_.SelectedTuneItem = item;
    p_.SelectedTestChannel = 1;
    p_.NarrowMode = choice.narrow;
    radio_.testMode.narrow = choice.narrow;
    radio_.receive(vq::ItemEntryFrame(vq::TuningItemAt(item)), 0);
    setup_ = vq::TuneItemSetupFor(choice.dialog, item, choice.narrow);
    // The item entered has its Test page's point selected.
    acknowledged_[PageValue] = selectWritten_ = setup_->codes.front();
}

SeededRun::~SeededRun() = default;

void SeededRun::attach(vq::TestModeSession *testMode, vq::TuneSession *tune)
{
    testMode_ = testMode;
    tune_ = tune;
    link_ = std::make_unique<VirtualLink>(session(), radio_);
    link_->paced = chance(0.5);
    link_->loseFrame = [this](const QByteArray &frame) { return loseFrame(frame); };
    link_->carry = [this](const QByteArray &frame, const QByteArray &answer) { return carry(frame, answer); };
    link_->decide = [this](LinkPrompt kind) { return decide(kind); };
    link_->afterEvent = [this] { compare(); };
    if (chance(0.15))
        scheduleChatter();
}

vq::TestLinkSession &SeededRun::session() const
{
    return testMode_ ? static_cast<vq::TestLinkSession &>(*testMode_) : *tune_;
}

void SeededRun::fail(const QString &what)
{
    if (mismatch_.isEmpty())
        mismatch_ = QStringLiteral("at %1 ms: %2").arg(link_->nowMs()).arg(what);
}

void SeededRun::note(const QString &what)
{
    actions_ << QStringLiteral("%1: %2").arg(link_->nowMs()).arg(what);
}

bool SeededRun::idle() const
{
    const vq::TestLinkSession &s = session();
    return s.isRunning() && !s.isBusy() && !s.isWaitingForUser() && !s.isAwaitingQuietLine() &&
           !s.isAwaitingReply() && !link_->pausing() && !link_->frameOnItsWay() && !handedOver_;
}

void SeededRun::userSetsValue(int page)
{
    if (live_ == Live::SixPages && page == 0)
        changedPages_.clear();
    if (live_ == Live::SixPages && page > 0)
        changedPages_.erase(0);
    changedPages_.insert(page);
}

void SeededRun::userCloses(bool ok)
{
    if (closing_ == Closing::None)
        closing_ = ok ? Closing::Ok : Closing::Cancel;
}

QString SeededRun::valuesMismatch(bool atOpen) const
{
    const vq::TunePoints &points = tune_->points();
    for (int k = 0; k <= tune_->lastPage(); ++k) {
        if (!atOpen && !changedPages_.count(k))
            continue;
        const int shown = atOpen ? points.valuesAtOpen[size_t(k)] : points.values[size_t(k)];
        const int held = radio_.tuneValue(setup_->codes[size_t(k)]);
        if (held != shown)
            return QStringLiteral("page %1 shows %2, the radio holds %3").arg(k).arg(shown).arg(held);
    }
    return QString();
}

QString SeededRun::mismatch()
{
    const auto &m = radio_.testMode;
    const bool transmit = showsTransmit();
    if (m.transmitting && !transmit)
        return QStringLiteral("the radio transmits, receive is shown");
    if (transmit && !p_.TransmitterMayBeOn)
        return QStringLiteral("transmit is shown, the transmitter cannot be on");
    if (testMode_)
        return testModeMismatch();
    if (const QString page = pageMismatch(); !page.isEmpty())
        return page;
    // The dialog's controls, and every point the user changed.
    if (const QString controls = shownValuesMismatch(); !controls.isEmpty())
        return controls;
    return valuesMismatch(false);
}

QString SeededRun::pageMismatch()
{
    if (live_ != Live::SixPages && live_ != Live::FourPages)
        return QString();
    const int page = tune_->TunePage;
    const int shown = setup_->codes.at(size_t(page));
    if (page != chosenPage_) {
        pagePutBack = true;
        pagePutBackUnknown = pagePutBackUnknown || uncertain_[PageValue];
    }
    const auto hex = [](int code) { return QString::number(code, 16).toUpper(); };
    if (shown != selectWritten_)
        return QStringLiteral("page %1 (code %2) shown, the last page select written was code %3")
            .arg(page)
            .arg(hex(shown), hex(selectWritten_));
    // Where the select frame that went last got no right answer, no one can
    // know whether the radio heard it.
    if (!uncertain_[PageValue] && radio_.testMode.selected != shown)
        return QStringLiteral("page %1 (code %2) shown, the radio has code %3 selected")
            .arg(page)
            .arg(hex(shown), hex(radio_.testMode.selected));
    return QString();
}

QString SeededRun::testModeMismatch()
{
    const auto &m = radio_.testMode;
    TestModeShown shown;
    if (const QString contradiction = shownTestMode(shown); !contradiction.isEmpty())
        return contradiction;
    // A value shown is the radio's; one shown as unknown is left out, where
    // the window cannot know it.
    const auto width = [](bool narrow) { return narrow ? QStringLiteral("narrow") : QStringLiteral("wide"); };
    const std::array<QString, 3> names{QStringLiteral("test channel"), QStringLiteral("signalling"),
                                       QStringLiteral("bandwidth")};
    const std::array<int, 3> radioHas{m.channel, m.signalling, m.narrow ? 1 : 0};
    const std::array<std::optional<int>, 3> values{
        shown.channel, shown.signalling,
        shown.narrow ? std::optional<int>(*shown.narrow ? 1 : 0) : std::nullopt};
    for (size_t v = 0; v < values.size(); ++v) {
        if (!values[v]) {
            if (!uncertain_[v] && acknowledged_[v] >= 0)
                return QStringLiteral("%1 shown unknown, the radio answered every frame that set it").arg(names[v]);
            if (uncertain_[v] && acknowledged_[v] >= 0) {
                reachedUnknown = true;
                unknownHidesAChange = unknownHidesAChange || radioHas[v] != acknowledged_[v];
            }
            continue;
        }
        if (*values[v] == radioHas[v])
            continue;
        if (v == ChannelValue)
            return QStringLiteral("test channel %1 shown, the radio is on %2").arg(*values[v]).arg(m.channel);
        if (v == SignallingValue)
            return QStringLiteral("signalling %1 shown, the radio has %2").arg(*values[v]).arg(m.signalling);
        return QStringLiteral("%1 shown, the radio is %2").arg(width(*values[v] == 1), width(m.narrow));
    }
    return QString();
}

void SeededRun::noteFramesAndAnswers()
{
    // The value a frame of the window or dialog sets, and which.
    const auto sets = [this](const QByteArray &f) -> std::optional<std::pair<Value, int>> {
        if (!testMode_) {
            const std::vector<uint8_t> &codes = setup_->codes;
            if (f.size() == 2 && f.at(1) == 0x0D && std::find(codes.begin(), codes.end(), uint8_t(f.at(0))) != codes.end())
                return std::make_pair(PageValue, int(uint8_t(f.at(0))));
            return std::nullopt;
        }
        if (f.size() == 2 && f.at(0) == 0x10)
            return std::make_pair(ChannelValue, int(uint8_t(f.at(1))));
        if (f.size() == 2 && f.at(0) == 0x11)
            return std::make_pair(SignallingValue, int(uint8_t(f.at(1))));
        if (f.size() == 1 && (f.at(0) == 0x46 || f.at(0) == 0x47))
            return std::make_pair(BandwidthValue, f.at(0) == 0x47 ? 1 : 0);
        return std::nullopt;
    };
    for (; writtenSeen_ < link_->written.size(); ++writtenSeen_)
        if (const auto value = sets(link_->written[writtenSeen_].bytes)) {
            uncertain_[size_t(value->first)] = true;
            if (value->first == PageValue)
                selectWritten_ = value->second;
        }
    for (int i = deliveriesSeen_; i < link_->deliveries.size(); ++i) {
        const VirtualLink::Delivery &d = link_->deliveries[i];
        if (!d.taken || d.afterWritten < 0)
            continue;
        const QByteArray &f = link_->written[d.afterWritten].bytes;
        const auto value = sets(f);
        const bool right = f.at(0) == 0x10 ? d.reply.size() == 8 : d.reply == QByteArray(1, 0x06);
        if (value && right) {
            uncertain_[size_t(value->first)] = false;
            acknowledged_[size_t(value->first)] = value->second;
        }
    }
}

void SeededRun::compare()
{
    // An answer taken for a frame the radio never heard (the copy of a
    // doubled one, a late one, a byte of the line's own) makes the radio
    // and the program part ways where no program can tell. The radio's own
    // refusal tells, except where any answer is taken (the measured-value
    // dialog's set value).
    noteFramesAndAnswers();
    quickClicks();
    for (; deliveriesSeen_ < link_->deliveries.size(); ++deliveriesSeen_) {
        const VirtualLink::Delivery &d = link_->deliveries[deliveriesSeen_];
        const bool refusal = d.reply.size() == 1 && d.reply.at(0) == char(0x15) && live_ != Live::MeasuredValue;
        if (d.taken && lostFrames_.count(d.afterWritten) && !refusal)
            unknowable_ = true;
    }
    if (unknowable_ || !mismatch_.isEmpty() || !idle())
        return;
    ++idleMoments_;
    const QString what = mismatch();
    if (!what.isEmpty())
        fail(what);
}

void SeededRun::scheduleChatter()
{
    // 06 mostly, now and then another byte: spells of a few bytes or of
    // several seconds, the bytes 5 to 150 ms apart. A spell sets in as noise
    // does, with a burst of bytes; from then on each byte comes alone, and
    // may land where an answer is awaited.
    double at = anyMs(0, 2000);
    const int spells = any(1, 3);
    const auto noise = [this] { return chance(0.8) ? char(0x06) : char(any(0, 255)); };
    for (int s = 0; s < spells; ++s) {
        QByteArray burst;
        for (int n = any(2, 3); n > 0; --n)
            burst.append(noise());
        link_->schedule(at, [this, burst] { link_->radioSends(burst); });
        const double gap = anyMs(5, 150);
        const double until = at + (chance(0.5) ? anyMs(0, 300) : anyMs(1000, 8000));
        for (at += gap; at <= until; at += gap * anyMs(0.5, 1.5)) {
            const char byte = noise();
            link_->schedule(at, [this, byte] { link_->radioSends(QByteArray(1, byte)); });
        }
        at += anyMs(200, 3000);
    }
}

int SeededRun::timeoutMs() const
{
    if (live_ == Live::TestMode || live_ == Live::MeasuredValue)
        return 200;
    return 100;
}

SeededRun::What SeededRun::drawFault()
{
    if (!chance(rate_))
        return None;
    if (lateLine_)
        return std::array<What, 3>{LoseFrame, Delay, Double}[size_t(any(0, 2))];
    if (answersLine_)
        return std::array<What, 3>{DropAnswer, Refuse, RadioRefuses}[size_t(any(0, 2))];
    return What(any(LineDies, Cut));
}

bool SeededRun::loseFrame(const QByteArray &frame)
{
    Q_UNUSED(frame);
    const What fault = drawFault();
    if (fault == LineDies)
        lineDead_ = true;
    const int index = int(link_->written.size()) - 1;
    if (lineDead_ || fault == LoseFrame) {
        lostFrames_.insert(index);
        return true;
    }
    if (fault == RadioRefuses) {
        // The radio refuses and does not act.
        lostFrames_.insert(index);
        link_->radioSendsAfter(anyMs(0, 3), QByteArray(1, char(0x15)));
        return true;
    }
    faults_.push_back(fault);
    return false;
}

QList<VirtualLink::Piece> SeededRun::carry(const QByteArray &frame, const QByteArray &answer)
{
    Q_UNUSED(frame);
    const What fault = faults_.empty() ? None : faults_.front();
    if (!faults_.empty())
        faults_.pop_front();
    if (radio_.testMode.transmitting)
        everKeyed = true;
    if (answer.isEmpty())
        return {};
    const int timeout = timeoutMs();
    switch (fault) {
    case DropAnswer:
        return {};
    case Refuse: {
        QByteArray wrong = answer;
        wrong[0] = char(0x15);
        return {{0, wrong}};
    }
    case Delay:
        return {{chance(lateLine_ ? 0.1 : 0.5) ? anyMs(0, timeout - 2) : anyMs(timeout + 2, timeout + kLatestAnswerMs),
                 answer}};
    case Double:
        return {{0, answer}, {anyMs(0, kLatestCopyMs), answer}};
    case Cut:
        if (answer.size() == 1 || chance(0.5))
            return {{0, answer.left(answer.size() - 1)}};
        return {{0, answer.left(answer.size() / 2)}, {anyMs(0, timeout + kLatestAnswerMs), answer.mid(answer.size() / 2)}};
    default:
        return {{0, answer}};
    }
}

PromptAnswer SeededRun::decide(LinkPrompt kind)
{
    // The user answers at once or takes longer than any late answer; an
    // action due meanwhile waits for the box and may follow within a tick of
    // the answer.
    link_->answerDelayMs = anyMs(1, kLatestAnswerMs + 200);
    if (kind == LinkPrompt::TransmitterMayBeOn) {
        warned = true;
        return PromptAnswer::Ok;
    }
    ++linkErrors;
    if (linkErrors > 4 || !chance(0.6))
        return PromptAnswer::Cancel;
    // Now and then the user goes on clicking while the window waits for a
    // quiet line: PTT, say, then another command.
    if (chance(0.6)) {
        double at = link_->nowMs() + link_->answerDelayMs;
        for (int n = any(2, 3), i = 0; i < n; ++i) {
            at += anyMs(0, 400);
            const int action = i == 0 && chance(0.5) ? 0 : i == 1 && chance(0.5) ? any(2, 5) : any(0, 8);
            link_->schedule(at, [this, action] { userActs(action); });
        }
    }
    return PromptAnswer::Retry;
}

void SeededRun::handBackLater(std::function<void()> back)
{
    // The tuning dialog has the radio for a while, then gives it back with
    // the transmitter as it was.
    handedOver_ = true;
    link_->schedule(link_->nowMs() + anyMs(0, 300), [this, back = std::move(back)] {
        handedOver_ = false;
        back();
    });
}

bool SeededRun::takesInput() const
{
    // A modal box, a pause of the session, a tuning dialog or the print's
    // wait keeps the user's clicks from the window.
    return session().isRunning() && !session().isWaitingForUser() && !link_->pausing() && !handedOver_ &&
           link_->nowMs() >= inputBlockedUntil_ && windowTakesInput();
}

void SeededRun::scheduleActions()
{
    double at = anyMs(0, 50);
    const int count = any(3, 14);
    for (int i = 0; i < count; ++i) {
        at += chance(0.3) ? anyMs(0, 2) : anyMs(2, 400);
        const int action = any(0, 8);
        link_->schedule(at, [this, action] { userActs(action); });
    }
    // Closed in the end, by the window's Close or the close box; again
    // until it takes.
    link_->schedule(at + anyMs(0, 400), [this] { closeAgain(); });
}

void SeededRun::userActs(int action)
{
    if (!takesInput())
        return;
    if (session().isLinkErrorDue()) {
        actedBeforeLinkError = true;
        actedWhileReplacementWaited = actedWhileReplacementWaited || session().replacementWaits();
    }
    lastAction_ = action;
    act(action);
}

void SeededRun::quickClicks()
{
    const auto chance = [this](double p) { return std::uniform_real_distribution<double>(0, 1)(quickClicks_) < p; };
    const auto clickWithin = [this](double ms, int action) {
        const double at = link_->nowMs() + std::uniform_real_distribution<double>(0, ms)(quickClicks_);
        link_->schedule(at, [this, action] { userActs(action); });
    };
    // A frame has left and its answer is on its way: now and then the user
    // does again what was done last (another test channel, page or value)
    // before the answer comes.
    const bool awaiting = session().isAwaitingReply();
    if (awaiting && !awaitingSeen_ && lastAction_ >= 0 && lastAction_ < 8 && chance(0.1))
        clickWithin(3, lastAction_);
    awaitingSeen_ = awaiting;
    // A line refused: now and then a click within the 2 ms before its link
    // error opens (which comes first on a tie).
    const bool due = session().isLinkErrorDue();
    if (due && !linkErrorDueSeen_ && chance(0.5))
        clickWithin(1.9, std::uniform_int_distribution<int>(0, 7)(quickClicks_));
    linkErrorDueSeen_ = due;
}

void SeededRun::closeAgain()
{
    userActs(8);
    if (session().isRunning())
        link_->schedule(link_->nowMs() + anyMs(0, 400), [this] { closeAgain(); });
}

bool SeededRun::inFrameTable(const QByteArray &f) const
{
    const auto is = [&f](std::initializer_list<int> b) {
        QByteArray x;
        for (int v : b)
            x.append(char(v));
        return f == x;
    };
    if (is({0x08, 0x0D}) || is({0x08, 0x0E}) || is({0x06}))
        return true;
    if (testMode_) {
        if (is({0x05}) || is({0x46}) || is({0x47}) || is({0x45}))
            return true;
        if (f.size() == 2 && f.at(0) == 0x10)
            return uint8_t(f.at(1)) >= 1 && uint8_t(f.at(1)) <= 16;
        if (f.size() == 2 && f.at(0) == 0x11)
            return uint8_t(f.at(1)) >= 1 && uint8_t(f.at(1)) <= 9;
        for (int k = 1; k <= vq::kTuningItemCount; ++k)
            if (f == vq::ItemEntryFrame(vq::TuningItemAt(k)))
                return true;
        return false;
    }
    const std::vector<uint8_t> &codes = setup_->codes;
    const bool multiPage = setup_->dialog == TuningDialog::TunningForm1 || setup_->dialog == TuningDialog::TunningForm3;
    const bool measured = setup_->dialog == TuningDialog::TunningForm2;
    if (is({0x07}))
        return multiPage;
    if (f.size() < 2 || std::find(codes.begin(), codes.end(), uint8_t(f.at(0))) == codes.end())
        return false;
    switch (uint8_t(f.at(1))) {
    case 0x0D:
        return f.size() == 2 && !measured;
    case 0x20:
        return f.size() == 3;
    case 0x0E:
        return f.size() == 2;
    case 0x0F:
        return f.size() == 2 && setup_->releaseAtCancel && uint8_t(f.at(0)) == codes.back();
    case 0x0A:
        return f.size() == 2 && measured;
    default:
        return false;
    }
}

QString SeededRun::trace() const
{
    QStringList out;
    for (const VirtualLink::Written &w : link_->written)
        out << QStringLiteral("%1: %2").arg(w.atMs).arg(QString::fromLatin1(w.bytes.toHex(' ')));
    for (const VirtualLink::Prompt &pr : link_->prompts)
        out << QStringLiteral("%1: prompt %2").arg(pr.atMs).arg(int(pr.kind));
    for (const VirtualLink::Delivery &d : link_->deliveries)
        out << QStringLiteral("%1: reply %2%3 to frame %4")
                   .arg(d.atMs)
                   .arg(QString::fromLatin1(d.reply.toHex(' ')), d.taken ? "" : " (dropped)")
                   .arg(d.afterWritten);
    for (int i : lostFrames_)
        out << QStringLiteral("frame %1 lost on the line").arg(i);
    out << actions_;
    return out.join(QStringLiteral("\n"));
}

QString SeededRun::run()
{
    scheduleActions();
    if (!link_->run(600000))
        return QStringLiteral("the session never ended");
    if (!mismatch_.isEmpty())
        return QStringLiteral("the radio differs from what is shown %1").arg(mismatch_);
    for (const VirtualLink::Written &w : link_->written)
        if (!inFrameTable(w.bytes))
            return QStringLiteral("frame outside the table: %1").arg(QString::fromLatin1(w.bytes.toHex()));
    if (radio_.testMode.transmitting && !warned)
        return QStringLiteral("the session ended with the radio transmitting, and no one was told");
    if (p_.TransmitterMayBeOn && !warned)
        return QStringLiteral("the session ended with the transmitter unconfirmed off, and no one was told");
    if (warned && link_->prompts.last().kind != LinkPrompt::TransmitterMayBeOn)
        return QStringLiteral("the warning was not the last word");
    // No frame within the quiet time after a link error's answer; the
    // confirming 08 0E at least 10 ms after the first one's 06; never a
    // prompt while another stands.
    const QString broken = link_->brokenLineRule();
    if (!broken.isEmpty())
        return broken;
    // The dialog closed by OK or Cancel: the points as it showed them, or
    // as they were at open, once the last frame has reached the radio.
    if (tune_ && link_->outcome == vq::LinkOutcome::Completed && closing_ != Closing::None) {
        link_->runUntil(link_->nowMs() + 100);
        const QString what = closing_ == Closing::Ok ? valuesMismatch(false) : valuesMismatch(true);
        if (!unknowable_ && !what.isEmpty())
            return QStringLiteral("closed by %1: %2").arg(closing_ == Closing::Ok ? "OK" : "Cancel", what);
    }
    return QString();
}

}  // namespace vqtest

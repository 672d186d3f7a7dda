// The session engines against a radio that answers every frame right, on a
// line that, from a fixed seed, doubles, drops, corrupts, delays or splits
// its answers. Thousands of seeded runs per session kind on the virtual
// clock; every run must keep these rules:
//
//  - the session takes a reply only with the length of the answer to the
//    frame it sent last (it never reads past a reply);
//  - no frame is written that is not in the session's plan (no read or
//    write outside the radio's addresses);
//  - a try ends in success exactly when each frame of it got its own right
//    answer in time and alone (a doubled answer, or a byte after it, puts
//    the line out of step), and then the document (read) or the radio's
//    memory (write) is exactly right, and the try sent exactly its plan;
//  - any other try ends in the error dialog; a failed read leaves the
//    document as it was.
//
// Late bytes arrive while the error dialog is open or Retry's pause runs, as
// they would with a user who takes a moment to answer; a late byte that
// lands inside the next try cannot be told from an answer by any session
// and is left out.

#include <random>
#include <set>
#include <QtTest>

#include "link/RadioSession.h"
#include "link/TransferSession.h"
#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/VirtualLink.h"
#include "testmode/TestModeSession.h"
#include "testmode/TuneSession.h"
#include "testmode/TuningFrequencyPlan.h"
#include "TransferFrames.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::VirtualLink;

namespace {

enum class Kind { Read, Write, RadioInfo, TestModeEntry };

constexpr int kRunsPerKind = 3000;
constexpr double kUserAnswersAfterMs = 400;
constexpr double kLatestByteMs = 200;  // beyond the time-out, at most
constexpr int kMostRetries = 3;

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

bool isHandshake(const QByteArray &f) { return f == "PROGRAM" || f == "TUNING "; }

int timeoutMs(Kind kind)
{
    switch (kind) {
    case Kind::Read:
        return kReadTimeoutMs;
    case Kind::Write:
        return kWriteTimeoutMs;
    default:
        return kRadioSessionTimeoutMs;
    }
}

// The length of the radio's answer to a frame of the session.
int answerLength(const QByteArray &f)
{
    if (isHandshake(f))
        return 1;
    switch (uint8_t(f.at(0))) {
    case 0x02:
        return 8;
    case 0x52:
        return 68;
    case 0x4E:
        return 34;
    case 0x50:
        return 10;
    case 0x05:
        return 62;
    case 0x10:
        return 8;
    default:  // 06, 45, 57 ...
        return 1;
    }
}

// The session looks at the answer to this frame (the end frame's answer of a
// transfer only counts for bytes too many).
bool examined(Kind kind, const QByteArray &f)
{
    const bool endFrame = f == hex("45");
    return !(endFrame && (kind == Kind::Read || kind == Kind::Write));
}

// The session checks the first byte of this answer (06, 57, "P").
bool firstByteChecked(Kind kind, const QByteArray &f)
{
    if (isHandshake(f))
        return true;
    switch (uint8_t(f.at(0))) {
    case 0x02:
        return kind == Kind::RadioInfo || kind == Kind::TestModeEntry;
    case 0x52:
    case 0x06:
    case 0x45:
    case 0x57:
        return true;
    default:
        return false;
    }
}

// The frames of one try that succeeds.
QList<QByteArray> fullPlan(Kind kind)
{
    QList<QByteArray> f;
    switch (kind) {
    case Kind::Read:
        f = vqtest::readFrames();
        break;
    case Kind::Write:
        f << "PROGRAM" << hex("02") << hex("06");
        for (int n = 1; n <= kWritePacketCount; ++n)
            f << QByteArray();  // the packets, compared by their address
        f << hex("45");
        break;
    case Kind::RadioInfo:
        f << "PROGRAM" << hex("02") << hex("06") << "NRK" << hex("06") << "P" << hex("06") << hex("45");
        break;
    case Kind::TestModeEntry:
        f << "TUNING " << hex("02") << hex("06") << hex("05") << hex("06");
        for (int n = 1; n <= 16; ++n)
            f << QByteArray().append(char(0x10)).append(char(n)) << hex("06");
        break;
    }
    return f;
}

// A frame the session may send at all: the plan's frames, and the end frame.
bool inPlan(Kind kind, const QByteArray &f)
{
    if (f.isEmpty())
        return false;
    if (kind == Kind::Write && uint8_t(f.at(0)) == 0x57) {
        if (f.size() < 4)
            return false;
        const int address = (uint8_t(f.at(1)) << 8) | uint8_t(f.at(2));
        const int length = uint8_t(f.at(3));
        return vqtest::writePacketAddresses().contains(address) && length == (address == 0x1F8 ? 8 : 16) && f.size() == 4 + length;
    }
    return fullPlan(kind).contains(f) || f == hex("45");
}

bool packetMatches(const QByteArray &f, int n)
{
    const int address = vqtest::writePacketAddresses().at(n - 1);
    return f.size() >= 4 && uint8_t(f.at(0)) == 0x57 && ((uint8_t(f.at(1)) << 8) | uint8_t(f.at(2))) == address;
}

// What happens to one answer on its way.
struct LineFault {
    enum What { None, Drop, Corrupt, Double, Stray, Delay, Split } what = None;
    double ms = 0;  // delay, or the gap between the two pieces
    int at = 0;     // where a split cuts
    char byte = 0;  // the stray byte, or what corrupts
    // More bytes than the answer: also the end frame's answer, which is
    // not looked at, must come alone.
    bool addsBytes() const { return what == Double || what == Stray; }
    // The session cannot do with this answer as it is.
    bool spoils(int timeout) const
    {
        switch (what) {
        case Drop:
        case Corrupt:
        case Double:
        case Stray:
            return true;
        case Delay:
        case Split:  // whole only once its last piece is in
            return ms > timeout;
        default:
            return false;
        }
    }
};

struct Outcome {
    QString violation;  // empty: every rule kept
    bool succeeded = false;
    int tries = 0;
};

class PropertyRun {
public:
    PropertyRun(Kind kind, quint32 seed) : kind_(kind), random_(seed)
    {
        std::uniform_int_distribution<int> pickRate(0, 3);
        rate_ = std::array<double, 4>{0.0, 0.01, 0.03, 0.08}[size_t(pickRate(random_))];
        // A document that differs from the radio's memory in every block.
        for (int a = 0; a < kImageSize; ++a)
            p_.image[a] = uint8_t((a * 13 + 5 + seed) & 0xFF);
        p_.image[addr::BandCode] = 0x01;
        p_.image[addr::ModelCode] = 0xF8;
        for (int n = 1; n <= 16; ++n) {
            const QByteArray rec = n <= 10 ? hex("0025511400255114") : hex("FFFFFFFFFFFFFFFF");
            p_.image.setBytes(0x280 + 8 * (n - 1), rec);
            radio_.memory.replace(0x280 + 8 * (n - 1), 8, rec);
        }
        if (kind == Kind::Read || kind == Kind::Write)
            session_ = std::make_unique<TransferSession>(
                p_, kind == Kind::Read ? TransferDirection::Read : TransferDirection::Write);
        else
            session_ = std::make_unique<RadioSession>(p_, kind == Kind::RadioInfo);
        link_ = std::make_unique<VirtualLink>(*session_, radio_);
        link_->answerDelayMs = kUserAnswersAfterMs;
        link_->carry = [this](const QByteArray &frame, const QByteArray &answer) { return carry(frame, answer); };
    }

    Outcome run();

private:
    QList<VirtualLink::Piece> carry(const QByteArray &frame, const QByteArray &answer);
    LineFault drawFault(const QByteArray &frame, int length);
    QString check();

    Kind kind_;
    std::mt19937 random_;
    double rate_ = 0;
    Program p_;
    FakeRadio radio_;
    std::unique_ptr<LinkSession> session_;
    std::unique_ptr<VirtualLink> link_;
    // Per frame written (index in link_->written), the fault its answer met.
    QList<LineFault> faults_;
};

LineFault PropertyRun::drawFault(const QByteArray &frame, int length)
{
    LineFault fault;
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= rate_)
        return fault;
    const int timeout = timeoutMs(kind_);
    auto any = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
    // On time, or clearly late: never on the time-out's own millisecond.
    auto someDelay = [&] { return any(0, 1) ? double(any(0, timeout - 2)) : double(timeout + any(2, int(kLatestByteMs))); };
    fault.what = LineFault::What(any(LineFault::Drop, LineFault::Split));
    switch (fault.what) {
    case LineFault::Corrupt:
        // A wrong first byte where the session checks it; elsewhere a byte
        // lost, which the session sees by the length.
        fault.byte = char(any(1, 255));
        if (!firstByteChecked(kind_, frame) && length > 0)
            fault.at = length - 1;
        break;
    case LineFault::Stray:
        fault.byte = char(any(0, 255));
        break;
    case LineFault::Delay:
        fault.ms = someDelay();
        break;
    case LineFault::Split:
        fault.ms = someDelay();
        fault.at = length > 1 ? any(1, length - 1) : 0;
        break;
    default:
        break;
    }
    return fault;
}

QList<VirtualLink::Piece> PropertyRun::carry(const QByteArray &frame, const QByteArray &answer)
{
    const LineFault fault = drawFault(frame, int(answer.size()));
    faults_.resize(link_->written.size());
    if (!faults_.isEmpty())
        faults_.last() = fault;
    if (answer.isEmpty())
        return {};
    switch (fault.what) {
    case LineFault::None:
        return {{0, answer}};
    case LineFault::Drop:
        return {};
    case LineFault::Corrupt: {
        if (fault.at > 0)
            return {{0, answer.left(fault.at)}};
        QByteArray wrong = answer;
        wrong[0] = char(answer.at(0) ^ fault.byte);
        return {{0, wrong}};
    }
    case LineFault::Double:
        return {{0, answer + answer}};
    case LineFault::Stray:
        return {{0, answer + QByteArray(1, fault.byte)}};
    case LineFault::Delay:
        return {{fault.ms, answer}};
    case LineFault::Split:
        if (fault.at == 0)
            return {{fault.ms, answer}};
        return {{0, answer.left(fault.at)}, {fault.ms, answer.mid(fault.at)}};
    }
    return {{0, answer}};
}

Outcome PropertyRun::run()
{
    // Retry while the user still has patience, then Cancel.
    for (int i = 0; i < kMostRetries; ++i)
        link_->answers << (std::uniform_int_distribution<int>(0, 3)(random_) ? PromptAnswer::Retry : PromptAnswer::Cancel);
    link_->answers << PromptAnswer::Cancel;
    const RadioImage documentBefore = p_.image;
    const QByteArray radioBefore = radio_.memory;
    Outcome out;
    if (!link_->run(120000)) {
        out.violation = QStringLiteral("the session never ended");
        return out;
    }
    faults_.resize(link_->written.size());
    const LinkOutcome ending = *link_->outcome;
    out.succeeded = ending == LinkOutcome::Completed || ending == LinkOutcome::RadioInfoReady ||
                    ending == LinkOutcome::TestModeReady;
    auto fail = [&out](const QString &why) {
        if (out.violation.isEmpty())
            out.violation = why;
    };

    // Replies are taken only with the length of the answer to the last frame.
    for (const VirtualLink::Delivery &d : link_->deliveries) {
        if (!d.taken)
            continue;
        if (d.afterWritten < 0) {
            fail(QStringLiteral("a reply taken before any frame"));
            continue;
        }
        const QByteArray &last = link_->written.at(d.afterWritten).bytes;
        if (d.reply.size() != answerLength(last))
            fail(QStringLiteral("a reply of %1 bytes taken for %2").arg(d.reply.size()).arg(QString::fromLatin1(last.toHex())));
    }

    // Nothing outside the plan.
    for (const VirtualLink::Written &w : link_->written)
        if (!inPlan(kind_, w.bytes))
            fail(QStringLiteral("frame outside the plan: %1").arg(QString::fromLatin1(w.bytes.toHex())));

    // The tries, each from its handshake on; each spoiled or not.
    QList<QList<int>> tries;
    for (int i = 0; i < link_->written.size(); ++i) {
        if (isHandshake(link_->written.at(i).bytes) || tries.isEmpty())
            tries.append(QList<int>());
        tries.last().append(i);
    }
    out.tries = int(tries.size());
    auto spoiled = [&](const QList<int> &frames) {
        for (int i : frames) {
            const QByteArray &f = link_->written.at(i).bytes;
            const LineFault &fault = faults_.at(i);
            if (examined(kind_, f) ? fault.spoils(timeoutMs(kind_)) : fault.addsBytes())
                return true;
        }
        return false;
    };
    int errors = 0;
    for (const auto &prompt : link_->prompts)
        errors += prompt.kind == LinkPrompt::LinkError ? 1 : 0;
    for (qsizetype t = 0; t + 1 < tries.size(); ++t)
        if (!spoiled(tries.at(t)))
            fail(QStringLiteral("try %1 failed with every answer right").arg(t + 1));
    if (errors != int(tries.size()) - (out.succeeded ? 1 : 0))
        fail(QStringLiteral("%1 error dialogs for %2 tries").arg(errors).arg(tries.size()));
    const bool lastSpoiled = tries.isEmpty() || spoiled(tries.last());
    if (out.succeeded && lastSpoiled)
        fail(QStringLiteral("success although an answer was wrong or missing"));
    if (!out.succeeded && !lastSpoiled)
        fail(QStringLiteral("the last try failed with every answer right"));
    for (const auto &prompt : link_->prompts)
        if (prompt.kind == LinkPrompt::ModelMismatch || prompt.kind == LinkPrompt::TestFrequencyMismatch)
            fail(QStringLiteral("a radio that answers right asked about its model or test frequencies"));

    if (out.succeeded) {
        // The last try sent exactly its plan.
        QList<QByteArray> sent;
        for (int i : tries.last())
            sent << link_->written.at(i).bytes;
        const QList<QByteArray> plan = fullPlan(kind_);
        if (sent.size() != plan.size()) {
            fail(QStringLiteral("the successful try sent %1 frames, not %2").arg(sent.size()).arg(plan.size()));
        } else {
            for (int i = 0; i < plan.size(); ++i) {
                const bool same = plan.at(i).isEmpty() ? packetMatches(sent.at(i), i - 2) : sent.at(i) == plan.at(i);
                if (!same)
                    fail(QStringLiteral("frame %1 of the successful try is %2").arg(i).arg(QString::fromLatin1(sent.at(i).toHex())));
            }
        }
        if (kind_ == Kind::Read && p_.image.toByteArray() != radio_.memory)
            fail(QStringLiteral("the read completed with a document other than the radio's memory"));
        if (kind_ == Kind::Write) {
            QByteArray expected = radioBefore;
            expected.replace(0x000, 16, hex("FFFFFFFFFFFFFFFFFFFFFF00FFFF03FF"));
            expected.replace(0x010, 0x170, p_.image.bytes(0x010, 0x170));
            expected.replace(0x1B8, 0x188, p_.image.bytes(0x1B8, 0x188));
            if (radio_.memory != expected)
                fail(QStringLiteral("the write completed with the radio's memory wrong"));
        }
        if (kind_ == Kind::RadioInfo && p_.RadioInfoBytes != radio_.radioInfo)
            fail(QStringLiteral("radio information other than the radio's"));
    } else {
        if (ending != LinkOutcome::Cancelled || link_->prompts.isEmpty() ||
            link_->prompts.last().kind != LinkPrompt::LinkError)
            fail(QStringLiteral("a failure that did not end in the error dialog"));
        if (kind_ == Kind::Read && !(p_.image == documentBefore))
            fail(QStringLiteral("a failed read changed the document"));
    }
    return out;
}

// --- Test mode and tuning: the transmitter ----------------------------------------
//
// The test-mode window's session, and each kind of tuning dialog's, against a
// radio that keeps its own transmitter: keyed by an 08 0D it acts on,
// unkeyed by an 08 0E it acts on. The line loses frames (the radio never
// acts on them), loses, refuses, delays (up to a second beyond the time-out),
// doubles (the copy up to a few milliseconds later) or cuts answers (the
// radio has acted), or goes dead for good. Seeded user actions come at any
// time, some within a millisecond of another, and the link errors are
// answered Retry or Cancel, sometimes before a late answer has come, so that
// it lands in a later exchange. Some sessions start with the radio keyed
// (an earlier one ended with the warning); on some lines the radio sends
// bytes of its own accord, now and then or for seconds on end. When the
// session ends the radio is unkeyed, or the user was told it may still
// transmit; no frame lies outside the session's frame table; and the rules
// of when a frame may leave were kept (VirtualLink::brokenLineRule).
//
// At every idle moment (the session runs, no command runs or waits, no
// prompt stands, no wait for a quiet line, no frame's answer outstanding)
// the radio holds what the window or dialog shows: the test channel, the
// signalling and the bandwidth; the radio keyed means transmit is shown,
// and transmit shown means the transmitter may be on; in tuning, every point
// the user changed holds the value shown, at OK too, and after Cancel every
// point is back at its value at open. What cannot be known is left out: a
// run is no longer compared once an answer was taken for a frame the line
// lost (the radio never heard it), nor after Cancel in a link error.

enum class Live { TestMode, SixPages, FourPages, SingleValue, MeasuredValue };

constexpr int kLiveRunsPerKind = 30000;
constexpr double kLatestAnswerMs = 1000;  // beyond the time-out, at most
constexpr double kLatestCopyMs = 5;       // a doubled answer's copy after the answer

class LiveRun : public TestModeView, public TuneView {
public:
    LiveRun(Live live, quint32 seed);
    // Empty when every rule was kept.
    QString run();
    // What was written, prompted and delivered, for a failure's report.
    QString trace() const;
    bool warned = false;
    int linkErrors = 0;
    bool everKeyed = false;
    // Idle moments at which the radio was compared with what is shown.
    int idleMoments() const { return idleMoments_; }
    // The window showed a value as unknown after a frame that sets it left
    // and got no right answer (one it had acknowledged before), and, of
    // those, where the radio's value was no longer the acknowledged one.
    bool reachedUnknown = false;
    bool unknownHidesAChange = false;

    // TestModeView, TuneView
    void showTransmit(bool transmit) override { shownTransmit_ = transmit; }
    // TestModeView
    void showBandwidth(std::optional<bool> narrow) override { shownNarrow_ = narrow; }
    void showTestChannel(int n) override { shownChannel_ = n; }
    void showSignalling(int s) override { shownSignalling_ = s; }
    void beginHandOver() override { handedOver_ = true; }
    void handOver(TuningDialog) override;
    // TuneView
    void showPageValue(int) override {}
    void showMeasuredValue(int) override {}

private:
    enum What { None, LineDies, LoseFrame, RadioRefuses, DropAnswer, Refuse, Delay, Double, Cut };
    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double anyMs(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int timeoutMs() const;
    What drawFault();
    bool loseFrame(const QByteArray &frame);
    QList<VirtualLink::Piece> carry(const QByteArray &frame, const QByteArray &answer);
    PromptAnswer decide(LinkPrompt kind);
    void scheduleActions();
    void scheduleChatter();
    void closeAgain();
    bool takesInput() const;
    void act(int action);
    bool inFrameTable(const QByteArray &frame) const;
    // After every event: the radio against what is shown, at idle moments.
    void compare();
    bool idle() const;
    QString mismatch();
    // Of the window's test channel, signalling and bandwidth: a frame that
    // sets it was written and got no right answer taken.
    void noteFramesAndAnswers();
    QString valuesMismatch(bool atOpen) const;
    void fail(const QString &what);

    Live live_;
    std::mt19937 random_;
    double rate_ = 0;
    Program p_;
    FakeRadio radio_;
    std::optional<TuneItemSetup> setup_;
    std::unique_ptr<LinkSession> session_;
    TestModeSession *testMode_ = nullptr;
    TuneSession *tune_ = nullptr;
    std::unique_ptr<VirtualLink> link_;
    std::deque<What> faults_;  // per frame the radio heard, what its answer meets
    bool handedOver_ = false;
    bool lineDead_ = false;
    bool lateLine_ = false;
    bool answersLine_ = false;
    double inputBlockedUntil_ = 0;

    // What the window or dialog shows (0: no channel or signalling, no
    // bandwidth: unknown).
    int shownChannel_ = 0;
    int shownSignalling_ = 1;
    std::optional<bool> shownNarrow_ = false;
    // Per value of the test-mode window (channel, signalling, bandwidth):
    // what the radio answered right last (-1 none), and whether a frame
    // that sets it was written since without a right answer.
    enum Value { ChannelValue, SignallingValue, BandwidthValue };
    std::array<int, 3> acknowledged_{-1, -1, 0};  // wide, as the window shows at load
    std::array<bool, 3> uncertain_{false, false, false};
    int writtenSeen_ = 0;
    bool shownTransmit_ = false;
    std::set<int> changedPages_;  // the points the user changed, still showing a value of the user's
    enum class Closing { None, Ok, Cancel } closing_ = Closing::None;
    std::set<int> lostFrames_;  // frames the line lost, by their index in written
    int deliveriesSeen_ = 0;
    bool unknowable_ = false;   // an answer was taken for a lost frame
    int idleMoments_ = 0;
    QString mismatch_;          // the first difference found
};

LiveRun::LiveRun(Live live, quint32 seed) : live_(live), random_(seed)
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
    const bool keyedAtStart = chance(0.25);
    for (int n = 1; n <= 16; ++n)
        p_.TestFrequencyTable[0][size_t(n - 1)] = p_.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("150.00000");
    radio_.receive(QByteArrayLiteral("TUNING "), 0);
    if (keyedAtStart) {
        radio_.receive(QByteArrayLiteral("\x08\x0D"), 0);
        p_.TransmitterMayBeOn = true;
    }
    if (live == Live::TestMode) {
        auto session = std::make_unique<TestModeSession>(p_);
        testMode_ = session.get();
        testMode_->setView(this);
        session_ = std::move(session);
    } else {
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
        p_.NarrowMode = choice.narrow;
        radio_.testMode.narrow = choice.narrow;
        radio_.receive(ItemEntryFrame(TuningItemAt(item)), 0);
        setup_ = TuneItemSetupFor(choice.dialog, item, choice.narrow);
        const TuningFrequencyPlan plan(0xF8, 0x01);
        std::vector<int64_t> tx{0};
        for (int point : TunePagePoints(choice.dialog))
            tx.push_back(plan.point(point).tx);
        auto session = std::make_unique<TuneSession>(p_, *setup_, TuneValuesAtLoad(p_, *setup_), tx, 15000000);
        tune_ = session.get();
        tune_->setView(this);
        session_ = std::move(session);
    }
    link_ = std::make_unique<VirtualLink>(*session_, radio_);
    link_->paced = chance(0.5);
    link_->loseFrame = [this](const QByteArray &frame) { return loseFrame(frame); };
    link_->carry = [this](const QByteArray &frame, const QByteArray &answer) { return carry(frame, answer); };
    link_->decide = [this](LinkPrompt kind) { return decide(kind); };
    link_->afterEvent = [this] { compare(); };
    if (chance(0.15))
        scheduleChatter();
}

void LiveRun::fail(const QString &what)
{
    if (mismatch_.isEmpty())
        mismatch_ = QStringLiteral("at %1 ms: %2").arg(link_->nowMs()).arg(what);
}

bool LiveRun::idle() const
{
    const TestLinkSession &s = testMode_ ? static_cast<const TestLinkSession &>(*testMode_) : *tune_;
    return s.isRunning() && !s.isBusy() && !s.isWaitingForUser() && !s.isAwaitingQuietLine() &&
           !s.isAwaitingReply() && !link_->pausing() && !link_->frameOnItsWay() && !handedOver_;
}

QString LiveRun::valuesMismatch(bool atOpen) const
{
    const TunePoints &points = tune_->points();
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

QString LiveRun::mismatch()
{
    const auto &m = radio_.testMode;
    if (m.transmitting && !shownTransmit_)
        return QStringLiteral("the radio transmits, receive is shown");
    if (shownTransmit_ && !p_.TransmitterMayBeOn)
        return QStringLiteral("transmit is shown, the transmitter cannot be on");
    if (!testMode_)
        return valuesMismatch(false);
    // A value shown is the radio's; one shown as unknown is left out, where
    // the window cannot know it.
    const auto width = [](bool narrow) { return narrow ? QStringLiteral("narrow") : QStringLiteral("wide"); };
    const std::array<QString, 3> names{QStringLiteral("test channel"), QStringLiteral("signalling"),
                                       QStringLiteral("bandwidth")};
    const std::array<int, 3> radioHas{m.channel, m.signalling, m.narrow ? 1 : 0};
    const std::array<std::optional<int>, 3> shown{
        shownChannel_ > 0 ? std::optional<int>(shownChannel_) : std::nullopt,
        shownSignalling_ > 0 ? std::optional<int>(shownSignalling_) : std::nullopt,
        shownNarrow_ ? std::optional<int>(*shownNarrow_ ? 1 : 0) : std::nullopt};
    for (size_t v = 0; v < shown.size(); ++v) {
        if (!shown[v]) {
            if (!uncertain_[v] && acknowledged_[v] >= 0)
                return QStringLiteral("%1 shown unknown, the radio answered every frame that set it").arg(names[v]);
            if (uncertain_[v] && acknowledged_[v] >= 0) {
                reachedUnknown = true;
                unknownHidesAChange = unknownHidesAChange || radioHas[v] != acknowledged_[v];
            }
            continue;
        }
        if (*shown[v] == radioHas[v])
            continue;
        if (v == ChannelValue)
            return QStringLiteral("test channel %1 shown, the radio is on %2").arg(*shown[v]).arg(m.channel);
        if (v == SignallingValue)
            return QStringLiteral("signalling %1 shown, the radio has %2").arg(*shown[v]).arg(m.signalling);
        return QStringLiteral("%1 shown, the radio is %2").arg(width(*shown[v] == 1), width(m.narrow));
    }
    return QString();
}

void LiveRun::noteFramesAndAnswers()
{
    // The value a frame of the window sets, and which.
    const auto sets = [](const QByteArray &f) -> std::optional<std::pair<Value, int>> {
        if (f.size() == 2 && f.at(0) == 0x10)
            return std::make_pair(ChannelValue, int(uint8_t(f.at(1))));
        if (f.size() == 2 && f.at(0) == 0x11)
            return std::make_pair(SignallingValue, int(uint8_t(f.at(1))));
        if (f.size() == 1 && (f.at(0) == 0x46 || f.at(0) == 0x47))
            return std::make_pair(BandwidthValue, f.at(0) == 0x47 ? 1 : 0);
        return std::nullopt;
    };
    for (; writtenSeen_ < link_->written.size(); ++writtenSeen_)
        if (const auto value = sets(link_->written[writtenSeen_].bytes))
            uncertain_[size_t(value->first)] = true;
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

void LiveRun::compare()
{
    // An answer taken for a frame the radio never heard (the copy of a
    // doubled one, a late one, a byte of the line's own) makes the radio
    // and the program part ways where no program can tell. The radio's own
    // refusal tells, except where any answer is taken (the measured-value
    // dialog's set value).
    if (testMode_)
        noteFramesAndAnswers();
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

void LiveRun::scheduleChatter()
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

int LiveRun::timeoutMs() const
{
    if (live_ == Live::TestMode || live_ == Live::MeasuredValue)
        return 200;
    return 100;
}

LiveRun::What LiveRun::drawFault()
{
    if (!chance(rate_))
        return None;
    if (lateLine_)
        return std::array<What, 3>{LoseFrame, Delay, Double}[size_t(any(0, 2))];
    if (answersLine_)
        return std::array<What, 3>{DropAnswer, Refuse, RadioRefuses}[size_t(any(0, 2))];
    return What(any(LineDies, Cut));
}

bool LiveRun::loseFrame(const QByteArray &frame)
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

QList<VirtualLink::Piece> LiveRun::carry(const QByteArray &frame, const QByteArray &answer)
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

PromptAnswer LiveRun::decide(LinkPrompt kind)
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
            link_->schedule(at, [this, action] { act(action); });
        }
    }
    return PromptAnswer::Retry;
}

void LiveRun::handOver(TuningDialog)
{
    // The tuning dialog has the radio for a while, then gives it back with
    // the transmitter as it was.
    link_->schedule(link_->nowMs() + anyMs(0, 300), [this] {
        handedOver_ = false;
        testMode_->takeBackTransmitter();
    });
}

bool LiveRun::takesInput() const
{
    // A modal box, a pause of the session, a tuning dialog or the print's
    // wait keeps the user's clicks from the window.
    return session_->isRunning() && !session_->isWaitingForUser() && !link_->pausing() && !handedOver_ &&
           link_->nowMs() >= inputBlockedUntil_;
}

void LiveRun::act(int action)
{
    if (!takesInput())
        return;
    if (testMode_) {
        // The window shows the user's choice at once, unless it is leaving.
        const bool shows = !testMode_->isLeaving();
        switch (action) {
        case 0:
        case 1:
            testMode_->togglePtt();
            return;
        case 2:
            p_.SelectedTestChannel = any(1, 16);
            if (shows)
                shownChannel_ = p_.SelectedTestChannel;
            testMode_->selectTestChannel();
            return;
        case 3: {
            const int s = any(1, 9);
            if (shows)
                shownSignalling_ = s;
            testMode_->selectSignalling(s);
            return;
        }
        case 4:
            if (shows)
                shownNarrow_ = false;
            testMode_->wide();
            return;
        case 5:
            if (shows)
                shownNarrow_ = true;
            testMode_->narrow();
            return;
        case 6:
            p_.SelectedTuneItem = any(1, 15);
            testMode_->tuningMode();
            return;
        case 7:
            testMode_->transmitterOff();  // the printout: the window waits at least 200 ms
            inputBlockedUntil_ = link_->nowMs() + 200;
            return;
        default:
            testMode_->leave();
            return;
        }
    }
    switch (action) {
    case 0:
    case 1:
        if (live_ == Live::MeasuredValue)
            tune_->startStop();
        else
            tune_->togglePtt();
        return;
    case 2:
        tune_->selectPage(any(0, tune_->lastPage()));
        return;
    case 3:
    case 4: {
        const int page = tune_->TunePage;
        if (!tune_->isClosing() && live_ != Live::MeasuredValue) {
            tune_->points().values[size_t(page)] = any(0, 255);
            // On the six pages a Test value moves the other points, and a
            // point's value the Test value, when it is sent: those show
            // estimates of the program's own.
            if (live_ == Live::SixPages && page == 0)
                changedPages_.clear();
            if (live_ == Live::SixPages && page > 0)
                changedPages_.erase(0);
            changedPages_.insert(page);
        }
        tune_->sendValue(chance(0.5) ? TuneSession::SliderChange : TuneSession::TextChange);
        if (chance(0.3))
            link_->schedule(link_->nowMs() + anyMs(0, 2), [this] {
                if (takesInput()) {
                    // The Test value refused: the dialog no longer shows the
                    // user's.
                    changedPages_.erase(0);
                    tune_->dropUnsent();
                }
            });
        return;
    }
    case 5:
        if (live_ == Live::MeasuredValue)
            tune_->startStop();
        else
            tune_->togglePtt();
        return;
    case 6:
        if (closing_ == Closing::None)
            closing_ = Closing::Ok;
        tune_->ok();
        return;
    default:
        if (closing_ == Closing::None)
            closing_ = Closing::Cancel;
        tune_->cancel();  // Cancel, Escape or the close box
        return;
    }
}

void LiveRun::scheduleActions()
{
    double at = anyMs(0, 50);
    const int count = any(3, 14);
    for (int i = 0; i < count; ++i) {
        at += chance(0.3) ? anyMs(0, 2) : anyMs(2, 400);
        const int action = any(0, 8);
        link_->schedule(at, [this, action] { act(action); });
    }
    // Closed in the end, by the window's Close or the close box; again
    // until it takes.
    link_->schedule(at + anyMs(0, 400), [this] { closeAgain(); });
}

void LiveRun::closeAgain()
{
    act(8);
    if (session_->isRunning())
        link_->schedule(link_->nowMs() + anyMs(0, 400), [this] { closeAgain(); });
}

bool LiveRun::inFrameTable(const QByteArray &f) const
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
        for (int k = 1; k <= kTuningItemCount; ++k)
            if (f == ItemEntryFrame(TuningItemAt(k)))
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

QString LiveRun::trace() const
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
    return out.join(QStringLiteral("\n"));
}

QString LiveRun::run()
{
    shownChannel_ = p_.SelectedTestChannel;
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
    if (tune_ && link_->outcome == LinkOutcome::Completed && closing_ != Closing::None) {
        link_->runUntil(link_->nowMs() + 100);
        const QString what = closing_ == Closing::Ok ? valuesMismatch(false) : valuesMismatch(true);
        if (!unknowable_ && !what.isEmpty())
            return QStringLiteral("closed by %1: %2").arg(closing_ == Closing::Ok ? "OK" : "Cancel", what);
    }
    return QString();
}

}  // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Live)

class SessionPropertiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seededLines_data();
    void seededLines();
    void transmitterNeverLeftOn_data();
    void transmitterNeverLeftOn();
};

void SessionPropertiesTest::seededLines_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("read") << Kind::Read;
    QTest::newRow("write") << Kind::Write;
    QTest::newRow("radio information") << Kind::RadioInfo;
    QTest::newRow("test-mode entry") << Kind::TestModeEntry;
}

void SessionPropertiesTest::seededLines()
{
    QFETCH(Kind, kind);
    int succeeded = 0, failed = 0, retried = 0;
    for (quint32 seed = 1; seed <= kRunsPerKind; ++seed) {
        PropertyRun run(kind, seed * 7919u + quint32(kind));
        const Outcome out = run.run();
        QVERIFY2(out.violation.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(out.violation)));
        (out.succeeded ? succeeded : failed) += 1;
        retried += out.tries > 1 ? 1 : 0;
    }
    // The seeds reach both endings, and Retry.
    QVERIFY(succeeded > 0);
    QVERIFY(failed > 0);
    QVERIFY(retried > 0);
}

void SessionPropertiesTest::transmitterNeverLeftOn_data()
{
    QTest::addColumn<Live>("live");
    QTest::newRow("test mode") << Live::TestMode;
    QTest::newRow("six-page tuning") << Live::SixPages;
    QTest::newRow("four-page tuning") << Live::FourPages;
    QTest::newRow("single-value tuning") << Live::SingleValue;
    QTest::newRow("measured-value tuning") << Live::MeasuredValue;
}

void SessionPropertiesTest::transmitterNeverLeftOn()
{
    QFETCH(Live, live);
    int keyed = 0, warnings = 0, errors = 0, compared = 0, unknown = 0, hidden = 0;
    // The test-mode window's runs are quick, and a value left unknown by a
    // command that ended short is rare: three times as many.
    const int runs = live == Live::TestMode ? 3 * kLiveRunsPerKind : kLiveRunsPerKind;
    for (quint32 seed = 1; seed <= quint32(runs); ++seed) {
        LiveRun run(live, seed * 104729u + quint32(live));
        const QString violation = run.run();
        QVERIFY2(violation.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(violation, run.trace())));
        keyed += run.everKeyed ? 1 : 0;
        warnings += run.warned ? 1 : 0;
        errors += run.linkErrors > 0 ? 1 : 0;
        compared += run.idleMoments() > 0 ? 1 : 0;
        unknown += run.reachedUnknown ? 1 : 0;
        hidden += run.unknownHidesAChange ? 1 : 0;
    }
    qInfo("%d of %d runs compared at idle moments", compared, runs);
    if (live == Live::TestMode)
        qInfo("%d showed a value unknown after its frame got no right answer, %d of them where the radio's "
              "differed from the one it had acknowledged last",
              unknown, hidden);
    // The seeds reach link errors and idle moments; and where the
    // transmitter can be keyed, runs that key it and runs that end in the
    // warning.
    QVERIFY(errors > 0);
    QVERIFY(compared > 0);
    if (live != Live::MeasuredValue) {
        QVERIFY(keyed > 0);
        QVERIFY(warnings > 0);
    }
    // The test-mode window meets a frame the radio acted on, whose answer
    // was lost, and then a command that ended short.
    if (live == Live::TestMode)
        QVERIFY(hidden > 0);
}

QTEST_GUILESS_MAIN(SessionPropertiesTest)
#include "tst_session_properties.moc"

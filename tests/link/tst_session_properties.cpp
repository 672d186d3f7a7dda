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
#include "support/SeededRun.h"
#include "support/VirtualLink.h"
#include "testmode/TestModeSession.h"
#include "testmode/TuneSession.h"
#include "testmode/TuningFrequencyPlan.h"
#include "TransferFrames.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::Live;
using vqtest::SeededRun;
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

// --- Test mode and tuning: the sessions on a faulty line ---------------------------
//
// The sessions driven directly (support/SeededRun.h): the window or dialog
// shows what the session tells it, and the user's choices at once.

constexpr int kLiveRunsPerKind = 30000;

class LiveRun : public SeededRun, public TestModeView, public TuneView {
public:
    LiveRun(Live live, quint32 seed);

    // TestModeView, TuneView
    void showTransmit(bool transmit) override { shownTransmit_ = transmit; }
    // TestModeView
    void showBandwidth(std::optional<bool> narrow) override { shownNarrow_ = narrow; }
    void showTestChannel(int n) override { shownChannel_ = n; }
    void showSignalling(int s) override { shownSignalling_ = s; }
    void beginHandOver() override { handedOver_ = true; }
    void handOver(TuningDialog) override
    {
        handBackLater([this] { testMode_->takeBackTransmitter(); });
    }
    // TuneView
    void showPageValue(int) override {}
    void showSelectedPage(int) override {}  // the run reads the session's page
    void showMeasuredValue(int) override {}

private:
    // SeededRun
    void act(int action) override;
    bool showsTransmit() const override { return shownTransmit_; }
    QString shownTestMode(TestModeShown &shown) const override;

    std::unique_ptr<LinkSession> session_;
    // What the window or dialog shows (0: no channel or signalling, no
    // bandwidth: unknown).
    int shownChannel_ = 0;
    int shownSignalling_ = 1;
    std::optional<bool> shownNarrow_ = false;
    bool shownTransmit_ = false;
};

LiveRun::LiveRun(Live live, quint32 seed) : SeededRun(live, seed)
{
    if (live == Live::TestMode) {
        auto session = std::make_unique<TestModeSession>(p_);
        session->setView(this);
        attach(session.get(), nullptr);
        session_ = std::move(session);
    } else {
        const TuningFrequencyPlan plan(0xF8, 0x01);
        std::vector<int64_t> tx{0};
        for (int point : TunePagePoints(setup_->dialog))
            tx.push_back(plan.point(point).tx);
        auto session = std::make_unique<TuneSession>(p_, *setup_, TuneValuesAtLoad(p_, *setup_), tx, 15000000);
        session->setView(this);
        attach(nullptr, session.get());
        session_ = std::move(session);
    }
    shownChannel_ = p_.SelectedTestChannel;
}

QString LiveRun::shownTestMode(TestModeShown &shown) const
{
    if (shownChannel_ > 0)
        shown.channel = shownChannel_;
    if (shownSignalling_ > 0)
        shown.signalling = shownSignalling_;
    shown.narrow = shownNarrow_;
    return QString();
}

void LiveRun::act(int action)
{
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
    case 5:
        if (live_ == Live::MeasuredValue)
            tune_->startStop();
        else
            tune_->togglePtt();
        return;
    case 2: {
        const int page = any(0, tune_->lastPage());
        if (!tune_->isClosing())
            userSelectsPage(page);
        tune_->selectPage(page);
        return;
    }
    case 3:
    case 4: {
        const int page = tune_->TunePage;
        if (!tune_->isClosing() && live_ != Live::MeasuredValue) {
            tune_->points().values[size_t(page)] = any(0, 255);
            userSetsValue(page);
        }
        tune_->sendValue(chance(0.5) ? TuneSession::SliderChange : TuneSession::TextChange);
        if (chance(0.3))
            link_->schedule(link_->nowMs() + anyMs(0, 2), [this] {
                if (takesInput()) {
                    testValueRefused();
                    tune_->dropUnsent();
                }
            });
        return;
    }
    case 6:
        userCloses(true);
        tune_->ok();
        return;
    default:
        userCloses(false);
        tune_->cancel();  // Cancel, Escape or the close box
        return;
    }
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
    int keyed = 0, warnings = 0, errors = 0, compared = 0, unknown = 0, hidden = 0, beforeError = 0, replacing = 0,
        putBack = 0, putBackUnknown = 0;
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
        beforeError += run.actedBeforeLinkError ? 1 : 0;
        replacing += run.actedWhileReplacementWaited ? 1 : 0;
        putBack += run.pagePutBack ? 1 : 0;
        putBackUnknown += run.pagePutBackUnknown ? 1 : 0;
    }
    qInfo("%d of %d runs compared at idle moments", compared, runs);
    const bool multiPage = live == Live::SixPages || live == Live::FourPages;
    if (multiPage)
        qInfo("%d showed the radio's page after a page select ended unsent, %d of them where the last select "
              "got no right answer",
              putBack, putBackUnknown);
    qInfo("%d had the user act between a line refused and its link error, %d of them while a command waited to "
          "replace the refused one",
          beforeError, replacing);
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
    // The user acts between a line refused and its link error, also while a
    // command waits to replace the one refused.
    QVERIFY(beforeError > 0);
    QVERIFY(replacing > 0);
    // The test-mode window meets a frame the radio acted on, whose answer
    // was lost, and then a command that ended short.
    if (live == Live::TestMode)
        QVERIFY(hidden > 0);
    // A multi-page dialog meets a page select that ends unsent.
    if (multiPage)
        QVERIFY(putBack > 0);
}

QTEST_GUILESS_MAIN(SessionPropertiesTest)
#include "tst_session_properties.moc"

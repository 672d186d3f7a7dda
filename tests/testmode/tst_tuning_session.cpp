// The tuning dialogs' conversation with the radio, on a virtual clock
// against the fake radio in test mode: the chains of every command, their
// pacing, link errors with Retry and Cancel, and commands given at awkward
// moments.

#include <QtTest>

#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/LineFaults.h"
#include "support/VirtualLink.h"
#include "testmode/TuneSession.h"
#include "testmode/TuningFrequencyPlan.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::RadioFault;
using vqtest::VirtualLink;

namespace {

class RecordingView : public TuneView {
public:
    QString ptt;  // R red, G green, in order
    QList<int> pagesShown;
    QList<int> pagesPutBack;
    QList<int> measured;
    void showTransmit(bool transmitting) override { ptt += transmitting ? QLatin1Char('R') : QLatin1Char('G'); }
    void showPageValue(int page) override { pagesShown << page; }
    void showSelectedPage(int page) override { pagesPutBack << page; }
    void showMeasuredValue(int value) override { measured << value; }
};

// A tuning dialog's session just loaded, with the radio in test mode and the
// item entered. The document's tuning bytes tell their address (0x185 holds
// 85h); the test values are the item numbers.
struct Tune {
    Program p;
    FakeRadio radio;
    TuneItemSetup setup;
    std::unique_ptr<TuneSession> session;
    std::unique_ptr<VirtualLink> link;
    RecordingView view;

    Tune(TuningDialog dialog, int item, bool narrow = false)
    {
        for (int a = 0x181; a <= 0x1B2; ++a)
            p.image[a] = uint8_t(a & 0xFF);
        p.RfHighPowerTestValue = 1;
        p.RfLowPowerTestValue = 2;
        p.DqtBalanceTestValue = 3;
        p.MaxDeviationTestValue = 4;
        p.QtFineDeviationTestValue = 5;
        p.DqtFineDeviationTestValue = 6;
        p.SensitivityTestValue = 8;
        p.SquelchTightTestValue = 9;
        p.SquelchOpenTestValue = 10;
        p.TestLinkAborted = true;  // left by an earlier dialog: the load clears it
        const auto found = TuneItemSetupFor(dialog, item, narrow);
        if (!found)
            qFatal("no such dialog for the item");
        setup = *found;
        radio.testMode.narrow = narrow;
        radio.receive(QByteArrayLiteral("TUNING "), 0);
        radio.receive(ItemEntryFrame(TuningItemAt(item)), 0);
        radio.frames.clear();
        rebuild();
    }
    // The session as the dialog makes it when it loads.
    void rebuild()
    {
        const TuningFrequencyPlan plan(0xF8, 0x01);
        std::vector<int64_t> tx{0};
        for (int i = 0; i < kTunePointCount; ++i)
            if (setup.dialog == TuningDialog::TunningForm1 || i % 2 == 0)
                tx.push_back(plan.point(i).tx);
        link.reset();
        session = std::make_unique<TuneSession>(p, setup, TuneValuesAtLoad(p, setup), tx, 15000000);
        link = std::make_unique<VirtualLink>(*session, radio);
        session->setView(&view);
    }

    // The dialog's frames so far, as hex groups.
    QString frames() const
    {
        QStringList out;
        for (const auto &w : link->written)
            out << QString::fromLatin1(w.bytes.toHex().toUpper());
        return out.join(QLatin1Char(' '));
    }
    QString times() const
    {
        QStringList out;
        for (const auto &w : link->written)
            out << QString::number(w.atMs);
        return out.join(QLatin1Char(' '));
    }
    double frameAt(int index) const { return link->written.at(index).atMs; }

    // Actions "what@ms" separated by ";": ptt, ok, cancel, start (Start and
    // Stop), drop (a refused Test value drops what is unsent), "page N", "slide V" (V hexadecimal: the page shown gets V and
    // the change is sent). Runs on until tailMs after the last one.
    void run(const QString &script, double tailMs = 3000)
    {
        session->start();
        double last = 0;
        for (const QString &part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList at = part.trimmed().split(QLatin1Char('@'));
            const double ms = at.value(1).toDouble();
            link->runUntil(ms);
            last = ms;
            const QStringList words = at.value(0).split(QLatin1Char(' '));
            const QString what = words.value(0);
            if (what == QLatin1String("ptt"))
                session->togglePtt();
            else if (what == QLatin1String("ok"))
                session->ok();
            else if (what == QLatin1String("cancel"))
                session->cancel();
            else if (what == QLatin1String("start"))
                session->startStop();
            else if (what == QLatin1String("drop"))
                session->dropUnsent();
            else if (what == QLatin1String("page"))
                session->selectPage(words.value(1).toInt());
            else if (what == QLatin1String("slide")) {
                if (!session->isClosing())
                    session->points().values[size_t(session->TunePage)] = words.value(1).toInt(nullptr, 16);
                session->sendValue(TuneSession::SliderChange);
            } else
                qFatal("unknown action");
        }
        link->runUntil(last + tailMs);
    }
    // The same on a line with these faults (support/LineFaults.h), the link
    // errors answered so.
    void run(const QStringList &faults, const QString &answers, const QString &script, double tailMs)
    {
        vqtest::applyLineFaults(faults, radio, *link);
        vqtest::answerLinkErrors(answers, *link);
        run(script, tailMs);
    }
};

// The columns of a scripted run on a faulty line: the dialog and its item,
// the user's actions (Tune::run), the line's faults (support/LineFaults.h),
// the answers to the link errors (R retry, C cancel, each after the ms
// given) and the frames the radio heard.
void addScriptedRunColumns()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("frames");
}

// The row's script run on its faulty line, the link errors answered as it
// says (the columns above).
std::unique_ptr<Tune> runRow(double tailMs)
{
    QFETCH(int, dialog);
    QFETCH(int, item);
    QFETCH(QString, script);
    QFETCH(QStringList, faults);
    QFETCH(QString, answers);
    auto t = std::make_unique<Tune>(TuningDialog(dialog), item);
    t->run(faults, answers, script, tailMs);
    return t;
}

RadioFault faultAt(RadioFault::Kind kind, int dialogFrame)
{
    return RadioFault::at(kind, 3 + dialogFrame);  // "TUNING " and the item entry come first
}

}  // namespace

class TuningSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chains_data();
    void chains();
    void rssiOfADocumentNeverRead();
    void linkErrors_data();
    void linkErrors();
    void transmitterNeverLeftOn_data();
    void transmitterNeverLeftOn();
    void failedCommandGoesFirst_data();
    void failedCommandGoesFirst();
    void noCommandJumpsTheLine_data();
    void noCommandJumpsTheLine();
    void refusedSwitchOffBeforeAPageSelect_data();
    void refusedSwitchOffBeforeAPageSelect();
    void laterCommandWaitsForTheAnswer();
    void pageSelectShowsThePageAndClosesThePort();
    void portThatCannotBeOpened();
    void cancelledRetryDoesNotResendMeasurement();
};

void TuningSessionTest::chains_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("times");  // checked when given
    QTest::addColumn<QString>("ptt");

    const int f1 = int(TuningDialog::TunningForm1), f2 = int(TuningDialog::TunningForm2),
              f3 = int(TuningDialog::TunningForm3), f4 = int(TuningDialog::TunningForm4);
    QTest::newRow("RF High Power: OK on Low' keeps Low'")
        << f1 << 1 << false << "page 2@0; ok@100" << "330D 07 06 330E" << "3 6 11 101" << "";
    QTest::newRow("OK while transmitting: off first")
        << f1 << 1 << false << "ptt@0; ok@100" << "080D 080E 080E 120E" << "50 101 111 116" << "RG";
    QTest::newRow("RF Low Power: Cancel sets every point back, 13 frames")
        << f1 << 2 << false << "cancel@0"
        << "140D 142002 600D 60208A 630D 632089 610D 612088 640D 642087 620D 622086 620E"
        << "1 4 9 15 21 27 34 41 49 57 65 73 81" << "";
    QTest::newRow("Cancel while transmitting: off first, confirmed 10 ms later, then 7 ms")
        << f1 << 1 << false << "ptt@0; cancel@100"
        << "080D 080E 080E 120D 122001 300D 302085 330D 332084 310D 312083 340D 342082 320D 322081 320E"
        << "50 101 111 118 121" << "RG";
    QTest::newRow("Squelch(Open): Cancel ends with a release")
        << f3 << 10 << false << "cancel@0" << "0C0D 0C200A 720D 7220A7 730D 7320A6 740D 7420A5 740F"
        << "1 4 9 15 21 27 34 41 49" << "";
    QTest::newRow("Squelch(Tight): Cancel ends with a keep")
        << f3 << 9 << false << "cancel@0" << "0D0D 0D2009 750D 7520A3 760D 7620A2 770D 7720A1 770E" << "" << "";
    QTest::newRow("page select while transmitting")
        << f1 << 1 << false << "ptt@0; page 3@100; ok@200" << "080D 080E 080E 310D 07 06 310E"
        << "50 103 113 120 123 128 201"
        << "RG";
    QTest::newRow("six pages: a Test change moves the points, only the Test value is sent")
        << f1 << 1 << false << "slide 15@0; page 1@50; ok@150" << "122015 300D 07 06 300E" << "1 53 56 61 151" << "";
    QTest::newRow("four pages: a point change sends that point")
        << f3 << 3 << false << "page 1@0; slide 40@50; ok@100" << "650D 07 06 652040 650E" << "" << "";
    QTest::newRow("Sensitivity: no PTT")
        << f3 << 8 << false << "ptt@0; ok@100" << "1F0E" << "101" << "";
    QTest::newRow("single value, Squelch(Tight): no PTT; Cancel selects and sets, no keep")
        << f4 << 9 << true << "ptt@0; slide 30@10; cancel@100" << "0D2030 0D0D 0D20A0" << "11 101 104" << "";
    QTest::newRow("single value, MSK narrow: OK after a change")
        << f4 << 11 << true << "slide 44@0; ok@50" << "1B2044 1B0E" << "1 51" << "";
    QTest::newRow("single value, DTMF wide: OK while transmitting")
        << f4 << 7 << false << "ptt@0; ok@100" << "080D 080E 080E 1D0E" << "50 101 111 116" << "RG";
    QTest::newRow("single value, Cancel while transmitting")
        << f4 << 5 << true << "ptt@0; cancel@100" << "080D 080E 080E 190D 192093" << "50 101 111 118 121" << "RG";
    QTest::newRow("RSSI: OK without measuring sends the value at open")
        << f2 << 15 << false << "ok@0" << "2220B2 220E" << "1 101" << "";
    QTest::newRow("battery level: Cancel after measuring sends the value at open")
        << f2 << 12 << false << "start@0; cancel@300" << "1C0A 06 1C20AC 1C0E" << "5 105 656 756" << "";
    QTest::newRow("VOX1: Start, Stop, Start, OK sends the last value measured")
        << f2 << 13 << false << "start@0; start@300; start@400; ok@800" << "210A 06 210A 06 212020 210E"
        << "5 105 665 765 1316 1416" << "";
    QTest::newRow("commands while closing start nothing")
        << f1 << 1 << false << "cancel@0; ptt@2; page 3@3; slide 9@5; ok@6; cancel@7"
        << "120D 122001 300D 302085 330D 332084 310D 312083 340D 342082 320D 322081 320E" << "" << "";
}

void TuningSessionTest::chains()
{
    QFETCH(int, dialog);
    QFETCH(int, item);
    QFETCH(bool, narrow);
    QFETCH(QString, script);
    QFETCH(QString, frames);
    QFETCH(QString, times);
    QFETCH(QString, ptt);
    Tune t(TuningDialog(dialog), item, narrow);
    t.radio.measureValues = {0x10, 0x20, 0x30};
    t.run(script);
    QCOMPARE(t.frames(), frames);
    if (!times.isEmpty())
        QCOMPARE(t.times().left(times.size()), times);
    QCOMPARE(t.view.ptt, ptt);
    QCOMPARE(t.link->brokenLineRule(), QString());
    QCOMPARE(t.link->outcome, std::optional<LinkOutcome>(LinkOutcome::Completed));
    QVERIFY(t.session->TuneDone);
    QVERIFY(!t.link->portOpen());
    QVERIFY(t.link->prompts.isEmpty());
    QVERIFY(!t.p.TestLinkAborted);
    QVERIFY(!t.radio.testMode.transmitting);
}

void TuningSessionTest::rssiOfADocumentNeverRead()
{
    // RSSI is not in the radio's tuning data: a document never read from a
    // radio holds FF there, and OK keeps that value.
    Tune t(TuningDialog::TunningForm2, 15);
    t.p.image[0x1B2] = 0xFF;
    t.rebuild();
    QCOMPARE(t.session->points().values[0], 255);
    t.run(QStringLiteral("ok@0"));
    QCOMPARE(t.frames(), QStringLiteral("2220FF 220E"));
    QCOMPARE(t.radio.testMode.kept, 0x22);
}

void TuningSessionTest::linkErrors_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");     // the dialog's frame struck, from 0
    QTest::addColumn<double>("delay");  // from that frame to the error
    QTest::addColumn<bool>("retry");
    QTest::addColumn<double>("resend");  // from the answer to the next frame (Retry): a quiet second, then the pacing
    QTest::addColumn<QString>("frames");

    const int f1 = int(TuningDialog::TunningForm1), f2 = int(TuningDialog::TunningForm2),
              f3 = int(TuningDialog::TunningForm3), f4 = int(TuningDialog::TunningForm4);
    QTest::newRow("short status answer: error 100 ms after 07, Cancel")
        << f1 << 1 << "page 1@0" << int(RadioFault::ShortReply) << 1 << 100.0 << false << 0.0 << "300D 07";
    QTest::newRow("set value refused: error at once")
        << f3 << 4 << "slide 50@0" << int(RadioFault::WrongFirstByte) << 0 << 2.0 << false << 0.0 << "172050";
    QTest::newRow("Retry in step 8 of Cancel starts again at the Test point, 5 ms")
        << f1 << 2 << "cancel@0" << int(RadioFault::Silence) << 7 << 100.0 << true << 1005.0
        << "140D 142002 600D 60208A 630D 632089 610D 612088 "
           "140D 142002 600D 60208A 630D 632089 610D 612088 640D 642087 620D 622086 620E";
    QTest::newRow("four pages: Retry after 50 ms")
        << f3 << 5 << "ok@0" << int(RadioFault::Silence) << 0 << 100.0 << true << 1050.0 << "190E 190E";
    QTest::newRow("single value: noise refused at once, Retry after 50 ms")
        << f4 << 7 << "slide 21@0" << int(RadioFault::Garbage) << 0 << 2.0 << true << 1050.0 << "1D2021 1D2021";
    QTest::newRow("link error Cancel while closing sends nothing more")
        << f1 << 1 << "cancel@0" << int(RadioFault::Silence) << 2 << 100.0 << false << 0.0 << "120D 122001 300D";
    QTest::newRow("measuring: wrong acknowledgement, at once; Retry requests again")
        << f2 << 14 << "start@0" << int(RadioFault::WrongFirstByte) << 1 << 2.0 << true << 1050.0 << "230A 06 230A 06";
    QTest::newRow("status answer with a byte too many: out of step at once")
        << f1 << 1 << "page 1@0" << int(RadioFault::StrayAfter) << 1 << 2.0 << false << 0.0 << "300D 07";
    QTest::newRow("value change answered twice: out of step at once, Retry")
        << f3 << 4 << "slide 50@0" << int(RadioFault::Doubled) << 0 << 2.0 << true << 1050.0 << "172050 172050";
    QTest::newRow("measuring: no value in 200 ms")
        << f2 << 12 << "start@0" << int(RadioFault::Silence) << 0 << 200.0 << false << 0.0 << "1C0A";
    QTest::newRow("measured-value closing: keep refused")
        << f2 << 15 << "ok@0" << int(RadioFault::WrongFirstByte) << 1 << 2.0 << false << 0.0 << "2220B2 220E";
    QTest::newRow("PTT refused: the error follows; Cancel switches off once more")
        << f1 << 1 << "ptt@0" << int(RadioFault::WrongFirstByte) << 0 << 2.0 << false << 0.0 << "080D 080E 080E";
}

void TuningSessionTest::linkErrors()
{
    QFETCH(int, dialog);
    QFETCH(int, item);
    QFETCH(QString, script);
    QFETCH(int, kind);
    QFETCH(int, frame);
    QFETCH(double, delay);
    QFETCH(bool, retry);
    QFETCH(double, resend);
    QFETCH(QString, frames);
    Tune t(TuningDialog(dialog), item);
    t.radio.faults << faultAt(RadioFault::Kind(kind), frame);
    if (retry)
        t.link->answers << PromptAnswer::Retry;
    // Measuring runs on after a Retry: it is stopped once the error is past.
    const bool measuring = TuningDialog(dialog) == TuningDialog::TunningForm2;
    t.run(script + (retry && measuring ? QStringLiteral("; start@1400") : QString()));
    QVERIFY(!t.link->prompts.isEmpty());
    QCOMPARE(t.link->prompts[0].kind, LinkPrompt::LinkError);
    QCOMPARE(t.link->prompts[0].atMs, t.frameAt(frame) + delay);
    QCOMPARE(t.link->prompts.size(), 1);
    if (retry) {
        QCOMPARE(t.frameAt(frame + 1), t.link->prompts[0].atMs + resend);
    } else {
        QCOMPARE(t.link->outcome, std::optional<LinkOutcome>(LinkOutcome::Cancelled));
        QVERIFY(t.p.TestLinkAborted);
        QVERIFY(t.session->TuneDone);
        QVERIFY(!t.link->portOpen());
    }
    QCOMPARE(t.frames(), frames);
    QCOMPARE(t.link->brokenLineRule(), QString());
}

void TuningSessionTest::transmitterNeverLeftOn_data()
{
    // Whatever is lost, refused or replaced, the transmitter goes off before
    // the next command, and the dialog never goes with the radio keyed
    // unless the user was told.
    addScriptedRunColumns();
    QTest::addColumn<bool>("warned");

    const int f1 = int(TuningDialog::TunningForm1), f2 = int(TuningDialog::TunningForm2),
              f4 = int(TuningDialog::TunningForm4);
    QTest::newRow("PTT on, a value refused, Cancel: one last switch-off")
        << f1 << 1 << "ptt@0; slide 20@100" << QStringList{"WrongFirstByte 1220"} << "C"
        << "080D 122020 080E 080E" << false;
    QTest::newRow("the last switch-off unanswered: the user is told")
        << f1 << 1 << "ptt@0; slide 20@100" << QStringList{"WrongFirstByte 1220", "Silence 080E"} << "C"
        << "080D 122020 080E" << true;
    QTest::newRow("a tab click within the PTT tick: the switch-off still goes")
        << f1 << 1 << "ptt@0; ptt@100; page 2@120; ok@300" << QStringList{} << ""
        << "080D 080E 080E 330D 07 06 330E"
        << false;
    // The close box while Retry waits for the quiet line: its chain goes in
    // place of the value.
    QTest::newRow("PTT off replaced by a refused value, Retry, then the close box")
        << f1 << 1 << "ptt@0; ptt@100; slide 20@120; cancel@400" << QStringList{"WrongFirstByte 1220"} << "R"
        << "080D 080E 080E 122020 120D 122001 300D 302085 330D 332084 310D 312083 340D 342082 320D 322081 "
           "320E"
        << false;
    // The key-on never left: the refused switch-off leaves the transmitter
    // off, shown so, and the next PTT click keys it on. The tab's page was
    // never selected: the dialog is back on the Test page, which OK keeps.
    QTest::newRow("a tab before the key-on left, its switch-off refused: the next PTT keys on")
        << f1 << 1 << "ptt@0; page 2@10; ptt@300; ok@600" << QStringList{"WrongFirstByte 080E"} << ""
        << "080E 080D 080E 080E 120E" << false;
    QTest::newRow("a refused Test value drops no switch-off")
        << f1 << 1 << "ptt@0; ptt@100; drop@110; ok@300" << QStringList{} << "" << "080D 080E 080E 120E" << false;
    QTest::newRow("single value: the key-on answer lost, Cancel")
        << f4 << 7 << "ptt@0" << QStringList{"lost 080D"} << "C" << "080D 080E 080E" << false;
    // The key-on refused, Retry; keyed, its 06 comes 440 ms late; Cancel
    // 243 ms after the link error, and the radio never hears the last
    // switch-off. The late 06 is not taken for its answer.
    // PTT off, a tab clicked before its answer, which refuses; Retry: the
    // page select's switch-off is refused too, and the dialog shows
    // transmit, back on the Test page. The next PTT click switches off, and
    // OK keeps the Test page.
    QTest::newRow("PTT while the dialog shows transmit after refused switch-offs: off")
        << f1 << 1 << "ptt@0; ptt@100; page 2@155; ptt@1500; ok@2000"
        << QStringList{"late 080E 10", "WrongFirstByte 080E", "WrongFirstByte 080E"} << "R"
        << "080D 080E 080E 080E 080E 120E" << false;
    QTest::newRow("key-on answered 440 ms late, Cancel before it comes: the user is told")
        << f1 << 1 << "ptt@0" << QStringList{"WrongFirstByte 080D", "late 080D 440 2", "unheard 080E"} << "RC243"
        << "080D 080D 080E" << true;
    // The second 08 0E waits until the line has been quiet for 10 ms after
    // the first 06: a byte meanwhile is no answer of it.
    QTest::newRow("a stray 06 within 10 ms of the first switch-off's: the line is out of step")
        << f1 << 1 << "ptt@0; ptt@100" << QStringList{"unheard 080E", "unheard 080E", "sends 06 152", "sends 06 156"}
        << "C" << "080D 080E 080E" << true;
    // A line that chatters (06 every 50 ms) never goes quiet: after 5 s the
    // wait is given up, and nothing counts as confirmed.
    QTest::newRow("a chattering line after Cancel: the switch-off goes unwatched, and the user is told")
        << f1 << 1 << "ptt@0; slide 20@100"
        << QStringList{"WrongFirstByte 1220", "unheard 080E", "unheard 080E", "sends 06 150 50 10000"} << "C"
        << "080D 122020 080E" << true;
    QTest::newRow("a chattering line after Retry: the link error again")
        << f4 << 7 << "ptt@0; ptt@100"
        << QStringList{"unheard 080E", "unheard 080E", "unheard 080E", "sends 06 400 50 6000"} << "RC"
        << "080D 080E 080E" << true;

    // The rules of when a frame may leave hold on every path.
    QTest::newRow("a tab clicked while the first switch-off's answer is on its way: the confirming 08 0E waits 10 ms")
        << f1 << 1 << "ptt@0; ptt@100; page 2@150.5; ok@500" << QStringList{"paced"} << ""
        << "080D 080E 080E 330D 07 06 330E" << false;
    // Both switch-offs lost, and the line sends a byte into each one's
    // answer time: the second byte comes within 10 ms of the first, which
    // puts the line out of step; nothing is confirmed.
    QTest::newRow("a tab clicked during the first switch-off, both lost, two bytes of the line: out of step")
        << f1 << 1 << "ptt@0; ptt@100; page 2@150.5; ok@500"
        << QStringList{"paced", "unheard 080E", "unheard 080E", "sends 06 151.5", "sends 06 153.5"} << ""
        << "080D 080E 080E" << true;
    QTest::newRow("measuring stopped while its request went unanswered: Retry still waits for a quiet line")
        << f2 << 13 << "start@0; start@50; ok@300" << QStringList{"Silence 210A"} << "R" << "210A 2120AE 210E"
        << false;
}

void TuningSessionTest::failedCommandGoesFirst_data()
{
    // After Retry the command of the link error goes again first, then the
    // ones given meanwhile, unless one sets the same thing whole: the radio
    // ends with the values the dialog showed.
    addScriptedRunColumns();
    QTest::addColumn<QString>("radio");       // "code=value ..., kept code"

    const int f1 = int(TuningDialog::TunningForm1), f4 = int(TuningDialog::TunningForm4);
    QTest::newRow("a value refused, Retry, OK 0.3 s later: the value again, then the keep")
        << f4 << 7 << "slide 2D@0; ok@303" << QStringList{"WrongFirstByte 1D202D"} << "R" << "1D202D 1D202D 1D0E"
        << "1D=2D, kept 1D";
    // OK while transmitting switches off first: the key-on waiting before it
    // is not sent.
    QTest::newRow("a value refused, Retry, PTT and OK during the wait: the value, then OK, which switches off first")
        << f4 << 7 << "slide 2D@0; ptt@303; ok@603" << QStringList{"WrongFirstByte 1D202D"} << "R"
        << "1D202D 1D202D 080E 1D0E" << "1D=2D, kept 1D";
    QTest::newRow("a value refused, Retry, PTT during the wait: the value, then the key-on")
        << f4 << 7 << "slide 2D@0; ptt@303; ptt@2000; ok@2500" << QStringList{"WrongFirstByte 1D202D"} << "R"
        << "1D202D 1D202D 080D 080E 080E 1D0E" << "1D=2D, kept 1D";
    QTest::newRow("a value on a point refused, Retry, another tab during the wait: the value, then that tab")
        << f1 << 1 << "page 2@0; slide 40@50; page 3@400; ok@2000" << QStringList{"WrongFirstByte 332040"} << "R"
        << "330D 07 06 332040 332040 310D 07 06 310E" << "33=40, kept 31";
    QTest::newRow("OK while a value's answer is out, which never comes: Retry sends the value, then the keep")
        << f4 << 7 << "slide 2D@0; ok@50" << QStringList{"Silence 1D202D"} << "R" << "1D202D 1D202D 1D0E"
        << "1D=2D, kept 1D";
    QTest::newRow("a value refused, Retry, a newer one during the wait: only the newer one")
        << f4 << 7 << "slide 2D@0; slide 2E@300; ok@2000" << QStringList{"WrongFirstByte 1D202D"} << "R"
        << "1D202D 1D202E 1D0E" << "1D=2E, kept 1D";
    // Another tab chosen while the status of the first is on its way waits to
    // replace that page select; the status comes doubled, so the line is out
    // of step, and the link error is due 2 ms later. A value given within
    // those 2 ms waits behind the tab: after Retry the tab's point is
    // selected, then the value goes to it.
    QTest::newRow("a tab waiting for another's status, the line out of step, a value before the link error")
        << f1 << 1 << "page 2@0; page 3@15; slide 40@27; ok@2500" << QStringList{"twice 07 20"} << "R"
        << "330D 07 310D 07 06 312040 310E" << "31=40, kept 31";
}

void TuningSessionTest::noCommandJumpsTheLine_data()
{
    // Commands reach the radio in the order they were given: a later one
    // that sets whole what an earlier one sets drops it, and never goes
    // ahead of one that waits between them. OK ends the session only once
    // every command before it has gone.
    addScriptedRunColumns();
    QTest::addColumn<QString>("radio");

    const int f1 = int(TuningDialog::TunningForm1), f3 = int(TuningDialog::TunningForm3),
              f4 = int(TuningDialog::TunningForm4);
    // PTT's first frame is due 50 ms after the click: OK's switch-off drops
    // it, and the value goes first.
    QTest::newRow("PTT, a value, OK before PTT's frame leaves: the value, then OK")
        << f3 << 4 << "ptt@0; slide 11@10; ok@20" << QStringList{} << "" << "172011 080E 170E" << "17=11, kept 17";
    QTest::newRow("the key-on refused, Retry, a value and OK during the wait: the value, then OK")
        << f4 << 7 << "ptt@0; slide 2D@300; ok@600" << QStringList{"WrongFirstByte 080D"} << "R"
        << "080D 1D202D 080E 080E 1D0E" << "1D=2D, kept 1D";
    QTest::newRow("PTT, a value, then another tab: the value, then the tab")
        << f1 << 1 << "ptt@0; slide 20@10; page 2@20; ok@500" << QStringList{} << ""
        << "122020 080E 330D 07 06 330E" << "12=20, kept 33";
    QTest::newRow("PTT keyed, a value, another tab: the value goes to its own point first")
        << f1 << 1 << "ptt@0; slide 20@100; page 2@100; ok@500" << QStringList{} << ""
        << "080D 122020 080E 080E 330D 07 06 330E" << "12=20, kept 33";
    // Page 4's switch-off refused while a value and page 2 wait behind it:
    // the value goes to page 4's point, then page 2 is selected, and OK
    // keeps it (the dialog is not put back meanwhile).
    QTest::newRow("a page select ends unsent with another waiting: that one goes, and OK keeps it")
        << f1 << 2 << "ptt@0; page 4@100; slide 40@110; page 2@112; ok@600"
        << QStringList{"WrongFirstByte 080E", "delay 080E 20"} << "" << "080D 080E 642040 080E 080E 630D 07 06 630E"
        << "64=40, kept 63";
}

void TuningSessionTest::noCommandJumpsTheLine() { failedCommandGoesFirst(); }

void TuningSessionTest::failedCommandGoesFirst()
{
    QFETCH(QString, frames);
    QFETCH(QString, radio);
    const std::unique_ptr<Tune> run = runRow(3000);
    Tune &t = *run;
    QCOMPARE(t.frames(), frames);
    const auto hex = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
    QStringList values;
    const auto &m = t.radio.testMode;
    for (auto it = m.tuneValues.cbegin(); it != m.tuneValues.cend(); ++it)
        values << hex(it.key()) + QLatin1Char('=') + hex(it.value());
    values << QStringLiteral("kept ") + hex(m.kept);
    QCOMPARE(values.join(QStringLiteral(", ")), radio);
    QCOMPARE(t.link->outcome, std::optional<LinkOutcome>(LinkOutcome::Completed));
    QCOMPARE(t.link->brokenLineRule(), QString());
}

void TuningSessionTest::transmitterNeverLeftOn()
{
    QFETCH(QString, frames);
    QFETCH(bool, warned);
    const std::unique_ptr<Tune> run = runRow(10000);
    Tune &t = *run;
    QCOMPARE(t.frames(), frames);
    const bool told = !t.link->prompts.isEmpty() && t.link->prompts.last().kind == LinkPrompt::TransmitterMayBeOn;
    QCOMPARE(told, warned);
    QCOMPARE(t.radio.testMode.transmitting, warned);
    QCOMPARE(t.p.TransmitterMayBeOn, warned);
    QCOMPARE(t.link->brokenLineRule(), QString());
    QVERIFY(!t.link->waitingShown);  // shown only while the wait for a quiet line runs
    QVERIFY(t.link->outcome.has_value());
    QVERIFY(!t.link->portOpen());
}

void TuningSessionTest::refusedSwitchOffBeforeAPageSelect_data()
{
    addScriptedRunColumns();
    QTest::addColumn<int>("page");         // the page the dialog shows once the chain has ended
    QTest::addColumn<bool>("stillOn");     // the transmitter counts as on: red, and the next PTT switches off

    const int f1 = int(TuningDialog::TunningForm1), f3 = int(TuningDialog::TunningForm3);
    // The radio did not hear the switch-off (its answer refused): it still
    // transmits on the Test page's point.
    QTest::newRow("six pages: the switch-off refused, the dialog back on the Test page")
        << f1 << 2 << "ptt@0; page 4@100" << QStringList{"WrongFirstByte 080E"} << "" << "080D 080E" << 0 << true;
    QTest::newRow("four pages: the switch-off refused, the dialog back on the Test page")
        << f3 << 4 << "ptt@0; page 3@100" << QStringList{"WrongFirstByte 080E"} << "" << "080D 080E" << 0 << true;
    // The radio switched off, and its answer came spoilt: the point is still
    // the one selected before, on both dialogs.
    QTest::newRow("six pages: the switch-off heard, its answer spoilt, after a page of its own")
        << f1 << 2 << "page 2@0; ptt@100; page 4@300" << QStringList{"spoilt 080E FF"} << ""
        << "630D 07 06 080D 080E" << 2 << true;
    QTest::newRow("four pages: the switch-off heard, its answer spoilt")
        << f3 << 4 << "ptt@0; page 1@100" << QStringList{"spoilt 080E FF"} << "" << "080D 080E" << 0 << true;
    // Page 2's select got no right answer (the radio acted, its answer came
    // late): link error, Retry. Meanwhile PTT and page 4, whose switch-off
    // drops the key-on and takes page 2's place; its answer is refused. The
    // dialog shows page 2, whose select went last.
    QTest::newRow("six pages: the page whose select went last, after a link error")
        << f1 << 2 << "page 2@0; ptt@500; page 4@600" << QStringList{"late 630D 150", "WrongFirstByte 080E"} << "R200"
        << "630D 080E" << 2 << false;
}

void TuningSessionTest::refusedSwitchOffBeforeAPageSelect()
{
    // An unconfirmed switch-off before a page select is no error: the chain
    // ends there, and the dialog goes back to the page the radio has
    // selected, sending nothing; a value set next goes to that page's
    // point. While the transmitter counts as on the indicator stays red and
    // the next PTT switches it off.
    QFETCH(QString, answers);
    QFETCH(QString, frames);
    QFETCH(int, page);
    QFETCH(bool, stillOn);
    const std::unique_ptr<Tune> run = runRow(1500);
    Tune &t = *run;
    const int code = t.setup.codes.at(size_t(page));
    QCOMPARE(t.link->prompts.size(), answers.count(QLatin1Char('R')));
    QCOMPARE(t.frames(), frames);
    QVERIFY(!t.session->isBusy());
    QCOMPARE(t.session->TunePage, page);
    QCOMPARE(t.view.pagesPutBack, QList<int>{page});
    QCOMPARE(t.radio.testMode.selected, code);
    // A value set now goes to the point of the page shown.
    const QString before = t.frames();
    t.session->points().values[size_t(page)] = 0x41;
    t.session->sendValue(TuneSession::SliderChange);
    t.link->runUntil(t.link->nowMs() + 100);
    const QString valueFrame = QString::fromLatin1(FrameOf({uint8_t(code), 0x20, 0x41}).toHex().toUpper());
    QCOMPARE(t.frames(), before + QLatin1Char(' ') + valueFrame);
    QCOMPARE(t.radio.tuneValue(code), 0x41);
    QCOMPARE(t.radio.testMode.selected, code);

    QCOMPARE(t.view.ptt, QString::fromLatin1(stillOn ? "R" : ""));
    QCOMPARE(t.session->PTTOn, stillOn);
    QCOMPARE(t.session->PTTOffPending, stillOn);
    if (!stillOn)
        return;
    t.session->togglePtt();
    t.link->runUntil(t.link->nowMs() + 200);
    QCOMPARE(t.frames(), before + QLatin1Char(' ') + valueFrame + QStringLiteral(" 080E 080E"));
    QCOMPARE(t.view.ptt, QStringLiteral("RG"));
    QVERIFY(!t.session->PTTOn);
    QVERIFY(!t.session->PTTOffPending);
    QVERIFY(!t.radio.testMode.transmitting);
}

void TuningSessionTest::laterCommandWaitsForTheAnswer()
{
    // At the line rate a set-value frame and its answer take 4.6 ms: changes
    // made meanwhile go once the answer is in, as one frame with the latest
    // value; the answer is judged by the frame that asked for it.
    Tune t(TuningDialog::TunningForm1, 1);
    t.link->paced = true;
    t.run(QStringLiteral("page 5@0; slide 10@30; slide 11@32; slide 12@32.5; ok@60"));
    QCOMPARE(t.frames(), QStringLiteral("320D 07 06 322010 322012 320E"));
    const double answerIn = t.frameAt(3) + 4 * vqtest::kByteTimeUs / 1000.0;
    QVERIFY(t.frameAt(4) > answerIn);
    QVERIFY(t.link->prompts.isEmpty());
    QCOMPARE(t.radio.testMode.tuneValues.value(0x32), 0x12);
    QCOMPARE(t.radio.testMode.kept, 0x32);
}

void TuningSessionTest::pageSelectShowsThePageAndClosesThePort()
{
    Tune t(TuningDialog::TunningForm3, 6);
    t.session->start();
    QVERIFY(t.link->portOpen());
    t.session->selectPage(2);
    t.link->runUntil(100);
    QCOMPARE(t.frames(), QStringLiteral("700D 07 06"));
    QCOMPARE(t.view.pagesShown, (QList<int>{2, 2}));
    QVERIFY(!t.link->portOpen());
    // The next command opens it again.
    t.session->togglePtt();
    t.link->runUntil(200);
    QCOMPARE(t.frames(), QStringLiteral("700D 07 06 080D"));
    QVERIFY(t.link->portOpen());
    QVERIFY(t.radio.testMode.transmitting);
}

void TuningSessionTest::portThatCannotBeOpened()
{
    Tune t(TuningDialog::TunningForm1, 1);
    t.link->portAvailable = false;
    t.link->answers << PromptAnswer::Retry << PromptAnswer::Cancel;
    t.run(QStringLiteral("ok@500"));
    QCOMPARE(t.link->prompts.size(), 2);
    QCOMPARE(t.link->prompts[0].atMs, 1.0);
    QCOMPARE(t.link->outcome, std::optional<LinkOutcome>(LinkOutcome::Cancelled));
    QVERIFY(t.p.TestLinkAborted);
    QVERIFY(t.link->written.isEmpty());
}

void TuningSessionTest::cancelledRetryDoesNotResendMeasurement()
{
    // Measuring stopped while its request went unanswered: Retry sends no
    // new request, and the dialog can still close.
    Tune t(TuningDialog::TunningForm2, 13);
    t.radio.faults << faultAt(RadioFault::Silence, 0);
    t.link->answers << PromptAnswer::Retry;
    t.run(QStringLiteral("start@0; start@50; ok@400"));
    QCOMPARE(t.frames(), QStringLiteral("210A 2120AE 210E"));
    QCOMPARE(t.radio.testMode.kept, 0x21);
}

QTEST_GUILESS_MAIN(TuningSessionTest)
#include "tst_tuning_session.moc"

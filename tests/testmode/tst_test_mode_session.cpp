// The test-mode window's session against the in-process fake radio on a
// virtual clock: every case a trace of the frames written with their times,
// what the window was told to show, the prompts, and the radio's state.

#include <QtTest>

#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/LineFaults.h"
#include "support/VirtualLink.h"
#include "testmode/TestModeSession.h"
#include "testmode/Transmitter.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::RadioFault;
using vqtest::VirtualLink;

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

QString dialogName(TuningDialog d)
{
    switch (d) {
    case TuningDialog::TunningForm1: return QStringLiteral("TunningForm1");
    case TuningDialog::TunningForm2: return QStringLiteral("TunningForm2");
    case TuningDialog::TunningForm3: return QStringLiteral("TunningForm3");
    case TuningDialog::TunningForm4: return QStringLiteral("TunningForm4");
    }
    return QString();
}

// A session on a radio already in test mode, as the main window's entry
// leaves it; the window is this view.
struct Trace : TestModeView {
    Program p;
    FakeRadio radio;
    TestModeSession session{p};
    VirtualLink link{session, radio};
    QStringList events;

    Trace()
    {
        radio.receive(QByteArray("TUNING "), 0);
        radio.frames.clear();
        radio.frameTimes.clear();
        session.setView(this);
        for (int i = 0; i < radio.tuningData.size(); ++i)
            radio.tuningData[i] = char(i + 1);
    }

    // What the window shows: as the user chose it, and as the session puts
    // it back (0: no channel or signalling shown).
    int shownChannel = 0;
    int shownSignalling = 1;
    std::optional<bool> shownNarrow = false;  // none: neither indicator lit
    bool shownTransmit = false;

    QString at() const { return QString::number(link.nowMs()); }
    void showTransmit(bool transmit) override
    {
        shownTransmit = transmit;
        events << at() + (transmit ? " transmit" : " receive");
    }
    void showBandwidth(std::optional<bool> narrow) override
    {
        shownNarrow = narrow;
        events << at() + (!narrow ? " no bandwidth shown" : *narrow ? " narrow shown" : " wide shown");
    }
    void showTestChannel(int n) override
    {
        shownChannel = n;
        events << at() + QStringLiteral(" channel %1 shown").arg(n);
    }
    void showSignalling(int signalling) override
    {
        shownSignalling = signalling;
        events << at() + QStringLiteral(" signalling %1 shown").arg(signalling);
    }
    static QString state(int channel, int signalling, std::optional<bool> narrow, bool transmit)
    {
        return QStringLiteral("channel %1, signalling %2, %3, %4")
            .arg(channel)
            .arg(signalling)
            .arg(!narrow ? QStringLiteral("no bandwidth") : *narrow ? QStringLiteral("narrow") : QStringLiteral("wide"),
                 transmit ? QStringLiteral("transmit") : QStringLiteral("receive"));
    }
    QString shown() const { return state(shownChannel, shownSignalling, shownNarrow, shownTransmit); }
    QString radioHas() const
    {
        const auto &m = radio.testMode;
        return state(m.channel, m.signalling, m.narrow, m.transmitting);
    }
    void beginHandOver() override { events << at() + " disabled"; }
    void handOver(TuningDialog dialog) override { events << at() + " " + dialogName(dialog); }

    // "t: frame" for every frame written, joined by " | ".
    QString written() const
    {
        QStringList out;
        for (const auto &w : link.written)
            out << QString::number(w.atMs) + ": " + QString::fromLatin1(w.bytes.toHex(' ').toUpper());
        return out.join(QStringLiteral(" | "));
    }
    QString prompts() const
    {
        QStringList out;
        for (const auto &pr : link.prompts)
            out << QString::number(pr.atMs);
        return out.join(QLatin1Char(' '));
    }

    // Runs a script of actions, "@t action [argument]" separated by ";"
    // ("silence hex": the radio leaves the next frame so beginning unanswered;
    // "portdown", "portup": the port cannot be opened from then on, or can
    // again), then everything until nothing more happens. A script that
    // begins with "keyed;" starts with the radio transmitting, as an earlier
    // window left it.
    void play(QString script)
    {
        if (script.startsWith(QLatin1String("keyed;"))) {
            script = script.mid(6);
            radio.receive(TransmitterFrame(true), 0);
            radio.frames.clear();
            radio.frameTimes.clear();
            p.TransmitterMayBeOn = true;
        }
        shownChannel = p.SelectedTestChannel;
        session.start();
        for (QString action : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList words = action.trimmed().split(QLatin1Char(' '));
            const double t = words[0].mid(1).toDouble();
            link.runUntil(t);
            const QString verb = words.value(1);
            const int argument = words.value(2).toInt();
            // The lists and the bandwidth indicator show the user's choice at
            // once.
            if (verb == QLatin1String("channel")) {
                p.SelectedTestChannel = shownChannel = argument;
                session.selectTestChannel();
            } else if (verb == QLatin1String("signal")) {
                shownSignalling = argument;
                session.selectSignalling(argument);
            } else if (verb == QLatin1String("ptt")) {
                session.togglePtt();
            } else if (verb == QLatin1String("wide")) {
                shownNarrow = false;
                session.wide();
            } else if (verb == QLatin1String("narrow")) {
                shownNarrow = true;
                session.narrow();
            } else if (verb == QLatin1String("tune")) {
                p.SelectedTuneItem = argument;
                session.tuningMode();
            } else if (verb == QLatin1String("leave")) {
                session.leave();
            } else if (verb == QLatin1String("print")) {
                session.transmitterOff();
            } else if (verb == QLatin1String("portdown") || verb == QLatin1String("portup")) {
                link.portAvailable = verb == QLatin1String("portup");
            } else if (verb == QLatin1String("silence")) {
                radio.faults << RadioFault::onFrame(RadioFault::Silence, QByteArray::fromHex(words[2].toLatin1()));
            }
        }
        link.runUntil(10000);
    }
    // The same on a line with these faults (support/LineFaults.h), the link
    // errors answered so.
    void play(const QStringList &faults, const QString &answers, const QString &script)
    {
        vqtest::applyLineFaults(faults, radio, link);
        vqtest::answerLinkErrors(answers, link);
        play(script);
    }
};

}  // namespace

class TestModeSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void traces_data();
    void traces();
    void tuningModeStoresTheBlock();
    void staleTuningBlockNeverStored();
    void transmitterNeverLeftOn_data();
    void transmitterNeverLeftOn();
    void failedCommandGoesFirst_data();
    void failedCommandGoesFirst();
    void windowShowsWhatTheRadioHas_data();
    void windowShowsWhatTheRadioHas();
    void unansweredValueIsUnknown_data();
    void unansweredValueIsUnknown();
    void cancelAbandonsTheSession();
    void leavingStartsNothingElse();
    void portThatWillNotOpen();
};

void TestModeSessionTest::traces_data()
{
    QTest::addColumn<int>("channel");      // SelectedTestChannel at load
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("fault");    // "kind prefix-hex" or "delay prefix-hex ms"
    QTest::addColumn<QString>("answers");  // to the link errors: R retry, C cancel
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("prompts");
    QTest::addColumn<QString>("outcome");  // "", "completed" or "cancelled"

    const QString load = "5: 10 01 | 6: 06 | 7: 11 01";
    QTest::newRow("load") << 1 << "" << "" << "" << load << "" << "" << "";
    QTest::newRow("load on channel 7") << 7 << "" << "" << "" << "5: 10 07 | 6: 06 | 7: 11 01" << "" << "" << "";
    QTest::newRow("a channel chosen: no signalling follows")
        << 1 << "@100 channel 3" << "" << "" << load + " | 150: 10 03 | 151: 06" << "" << "" << "";
    QTest::newRow("signalling") << 1 << "@100 signal 5" << "" << "" << load + " | 101: 11 05" << "" << "" << "";
    QTest::newRow("PTT on and off") << 1 << "@100 ptt; @200 ptt" << "" << ""
                                    << load + " | 101: 08 0D | 201: 08 0E | 211: 08 0E" << "101 transmit | 211 receive"
                                    << ""
                                    << "";
    QTest::newRow("PTT on, then Wide") << 1 << "@100 ptt; @200 wide" << "" << ""
                                       << load + " | 101: 08 0D | 201: 08 0E | 211: 08 0E | 212: 46"
                                       << "101 transmit | 211 receive" << "" << "";
    QTest::newRow("PTT on, then Narrow") << 1 << "@100 ptt; @200 narrow" << "" << ""
                                         << load + " | 101: 08 0D | 201: 08 0E | 211: 08 0E | 212: 47"
                                         << "101 transmit | 211 receive" << "" << "";
    QTest::newRow("PTT on, then close") << 1 << "@100 ptt; @200 leave" << "" << ""
                                        << load + " | 101: 08 0D | 201: 08 0E | 211: 08 0E | 212: 11 01 | 293: 45"
                                        << "101 transmit | 211 receive" << "" << "completed";
    QTest::newRow("close") << 1 << "@100 signal 9; @200 leave" << "" << ""
                           << load + " | 101: 11 09 | 201: 11 09 | 282: 45" << "" << "" << "completed";
    QTest::newRow("Tuning Mode, wide") << 1 << "@100 tune 3" << "" << ""
                                       << load + " | 131: 05 | 132: 06 | 162: 18 0D"
                                       << "162 disabled | 192 TunningForm3" << "" << "";
    QTest::newRow("Tuning Mode after Narrow") << 1 << "@100 narrow; @200 tune 3" << "" << ""
                                              << load + " | 101: 47 | 231: 05 | 232: 06 | 262: 18 0D"
                                              << "262 disabled | 292 TunningForm4" << "" << "";
    QTest::newRow("Tuning Mode, RSSI") << 1 << "@100 tune 15" << "" << ""
                                       << load + " | 131: 05 | 132: 06 | 162: 22 0D"
                                       << "162 disabled | 192 TunningForm2" << "" << "";
    QTest::newRow("the print's switch-off") << 1 << "@100 ptt; @200 print" << "" << ""
                                            << load + " | 101: 08 0D | 205: 08 0E | 215: 08 0E"
                                            << "101 transmit | 215 receive"
                                            << "" << "";

    // Each step unanswered, with Retry: the command starts again from its
    // first frame once the line has been quiet for a second; with Cancel:
    // nothing more is sent.
    QTest::newRow("test channel unanswered, Retry")
        << 1 << "@100 channel 2" << "Silence 1002" << "R"
        << load + " | 150: 10 02 | 1351: 10 02 | 1352: 06" << "" << "350" << "";
    QTest::newRow("its acknowledgement unanswered, Retry")
        << 1 << "" << "Silence 06" << "R" << "5: 10 01 | 6: 06 | 1207: 10 01 | 1208: 06 | 1209: 11 01"
        << "" << "206" << "";
    QTest::newRow("signalling unanswered, Cancel") << 1 << "@100 signal 4" << "Silence 1104" << "C"
                                                   << load + " | 101: 11 04" << "" << "301" << "cancelled";
    // A refusal may be the spoilt answer of a key-on the radio carried out:
    // the transmitter may be on from then.
    QTest::newRow("PTT refused, Retry") << 1 << "@100 ptt" << "WrongFirstByte 080D" << "R"
                                        << load + " | 101: 08 0D | 1104: 08 0D" << "101 transmit" << "103" << "";
    QTest::newRow("Wide unanswered, Retry") << 1 << "@100 wide" << "Silence 46" << "R"
                                            << load + " | 101: 46 | 1302: 46" << "" << "301" << "";
    QTest::newRow("Narrow unanswered, Cancel") << 1 << "@100 narrow" << "Silence 47" << "C"
                                               << load + " | 101: 47" << "" << "301" << "cancelled";
    QTest::newRow("tuning data unanswered, Retry from 05")
        << 1 << "@100 tune 9" << "Silence 05" << "R"
        << load + " | 131: 05 | 1362: 05 | 1363: 06 | 1393: 0D 0D" << "1393 disabled | 1423 TunningForm3" << "331"
        << "";
    QTest::newRow("61 of the 62 tuning bytes: error at 200 ms")
        << 1 << "@100 tune 9" << "ShortReply 05" << "C" << load + " | 131: 05" << "" << "331" << "cancelled";
    QTest::newRow("item entry unanswered, Retry from 05")
        << 1 << "@100 tune 9" << "Silence 0D0D" << "R"
        << load + " | 131: 05 | 132: 06 | 162: 0D 0D | 1393: 05 | 1394: 06 | 1424: 0D 0D"
        << "1424 disabled | 1454 TunningForm3" << "362" << "";
    QTest::newRow("item entry unanswered, Cancel")
        << 1 << "@100 tune 9" << "Silence 0D0D" << "C" << load + " | 131: 05 | 132: 06 | 162: 0D 0D" << ""
        << "362" << "cancelled";
    QTest::newRow("the test channel answered twice: out of step at once, Retry")
        << 1 << "" << "Doubled 1001" << "R" << "5: 10 01 | 1008: 10 01 | 1009: 06 | 1010: 11 01" << "" << "7" << "";
    QTest::newRow("closing signalling unanswered, Retry")
        << 1 << "@100 silence 1101; @100 leave" << "" << "R" << load + " | 101: 11 01 | 1302: 11 01 | 1383: 45"
        << "" << "301" << "completed";
    QTest::newRow("closing signalling unanswered, Cancel: no 45")
        << 1 << "@100 silence 1101; @100 leave" << "" << "C" << load + " | 101: 11 01" << "" << "301"
        << "cancelled";

    // A switch-off the radio does not confirm.
    QTest::newRow("refused switch-off before Narrow: no error, transmit and wide kept")
        << 1 << "@100 ptt; @200 narrow; @300 wide" << "WrongFirstByte 080E" << ""
        << load + " | 101: 08 0D | 201: 08 0E | 301: 08 0E | 311: 08 0E | 312: 46"
        << "101 transmit | 201 channel 1 shown | 201 signalling 1 shown | 201 wide shown | 311 receive" << "" << "";
    QTest::newRow("refused switch-off while closing: the link error; Cancel tries once more")
        << 1 << "@100 ptt; @200 leave" << "WrongFirstByte 080E" << "C"
        << load + " | 101: 08 0D | 201: 08 0E | 1203: 08 0E | 1213: 08 0E | 1213: 45" << "101 transmit | 1213 receive"
        << "203"
        << "cancelled";

    // Commands started while an answer is outstanding (the radio answers
    // 10 n after 40 ms): they wait for it, and for the load's signalling.
    QTest::newRow("Tuning Mode during the load's reply")
        << 1 << "@20 tune 9" << "delay 10 40" << "" << "5: 10 01 | 46: 06 | 47: 11 01 | 78: 05 | 79: 06 | 109: 0D 0D"
        << "109 disabled | 139 TunningForm3" << "" << "";
    QTest::newRow("a reply that never comes, a signalling meanwhile: Retry runs the load again, with that signalling")
        << 1 << "@20 signal 3" << "Silence 1001" << "R" << "5: 10 01 | 1206: 10 01 | 1207: 06 | 1208: 11 03" << ""
        << "205" << "";
}

void TestModeSessionTest::traces()
{
    QFETCH(int, channel);
    QFETCH(QString, script);
    QFETCH(QString, fault);
    QFETCH(QString, answers);
    QFETCH(QString, frames);
    QFETCH(QString, events);
    QFETCH(QString, prompts);
    QFETCH(QString, outcome);
    Trace t;
    t.p.SelectedTestChannel = channel;
    const QStringList f = fault.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.value(0) == QLatin1String("delay")) {
        const QByteArray prefix = QByteArray::fromHex(f[1].toLatin1());
        const double ms = f[2].toDouble();
        t.link.carry = [prefix, ms](const QByteArray &frame, const QByteArray &answer) {
            return QList<VirtualLink::Piece>{{frame.startsWith(prefix) ? ms : 0.0, answer}};
        };
    } else if (!f.isEmpty()) {
        static const QStringList kinds{"Silence", "ShortReply", "WrongFirstByte", "Garbage", "LineDrop", "Doubled"};
        const auto kind = RadioFault::Kind(kinds.indexOf(f[0]));
        t.radio.faults << RadioFault::onFrame(kind, QByteArray::fromHex(f[1].toLatin1()));
    }
    for (QChar a : answers)
        t.link.answers << (a == QLatin1Char('R') ? PromptAnswer::Retry : PromptAnswer::Cancel);
    t.play(script);
    QCOMPARE(t.written(), frames);
    QCOMPARE(t.events.join(QStringLiteral(" | ")), events);
    QCOMPARE(t.prompts(), prompts);
    const QString ended = !t.link.outcome                               ? QString()
                          : *t.link.outcome == LinkOutcome::Completed ? QStringLiteral("completed")
                                                                      : QStringLiteral("cancelled");
    QCOMPARE(ended, outcome);
    QCOMPARE(t.link.brokenLineRule(), QString());
    QCOMPARE(t.p.TestLinkAborted, outcome == QLatin1String("cancelled"));
    if (!outcome.isEmpty())
        QVERIFY(!t.link.portOpen());
    // The radio heard what was written while the port was open; after a
    // normal close it has left test mode with its transmitter off.
    if (outcome == QLatin1String("completed")) {
        QVERIFY(!t.radio.testMode.active);
        QVERIFY(!t.radio.testMode.transmitting);
        QVERIFY(t.session.ExitDone);
    }
    if (script.contains(QLatin1String("narrow")) && !fault.contains(QLatin1String("080E")))
        QVERIFY(t.p.NarrowMode);
    if (fault.contains(QLatin1String("080E")) && !t.link.outcome) {
        // The transmitter counts as on until the radio confirms it off.
        QVERIFY(!t.p.NarrowMode);
    }
}

void TestModeSessionTest::tuningModeStoresTheBlock()
{
    Trace t;
    t.p.image.setBytes(0x180, QByteArray(0x38, char(0xEE)));
    t.play(QStringLiteral("@100 tune 1"));
    QCOMPARE(t.radio.testMode.item, 0x12);
    QCOMPARE(int(t.p.image[0x1A7]), 2);
    QCOMPARE(int(t.p.image[0x181]), 16);
    QCOMPARE(int(t.p.image[0x1AF]), 58);
    QCOMPARE(t.p.SquelchOpenTestValue, 1);
    QCOMPARE(t.p.SensitivityTestValue, 46);
    QCOMPARE(int(t.p.image[0x180]), 0xEE);
    QCOMPARE(int(t.p.image[0x1B2]), 0xEE);
    // Handed over: the port is closed, nothing runs.
    QVERIFY(!t.link.portOpen());
    QVERIFY(!t.session.isAwaitingReply());
    // The window's next command opens the port again.
    t.session.selectSignalling(2);
    t.link.runUntil(20000);
    QVERIFY(t.link.portOpen());
    QCOMPARE(t.link.written.last().bytes, hex("1102"));
    QCOMPARE(t.radio.testMode.signalling, 2);
}

void TestModeSessionTest::staleTuningBlockNeverStored()
{
    // The radio is slow with the test channel: a Tuning Mode started meanwhile
    // must not take those 8 bytes, nor anything shifted, for the tuning block.
    Trace t;
    const QByteArray before = t.p.image.bytes(0x180, 0x38);
    t.link.carry = [](const QByteArray &frame, const QByteArray &answer) {
        if (frame.startsWith(char(0x10)))
            return QList<VirtualLink::Piece>{{40, answer.left(4)}, {45, answer.mid(4)}};
        return QList<VirtualLink::Piece>{{0, answer}};
    };
    t.radio.memory.replace(0x280, 8, hex("5566778899AABBCC"));
    t.radio.tuningData.fill(char(0x42));
    t.play(QStringLiteral("@10 tune 2"));
    QCOMPARE(t.p.image.bytes(0x181, 0x2F), QByteArray(0x2F, char(0x42)));
    QCOMPARE(t.p.image.at(0x180), uint8_t(before.at(0)));
    QVERIFY(t.link.prompts.isEmpty());
    QVERIFY(t.events.last().endsWith(QLatin1String(" TunningForm1")));
}

void TestModeSessionTest::transmitterNeverLeftOn_data()
{
    // Whatever the line loses or refuses, the transmitter goes off before
    // anything else is sent, and the session never ends with the radio
    // keyed unless the user was told.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("faults");  // as support/LineFaults.h reads them
    QTest::addColumn<QString>("answers");     // to the link errors: R retry, C cancel, each after ms given
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("prompts");
    QTest::addColumn<bool>("warned");  // the radio may still transmit, and the user was told

    const QString load = "5: 10 01 | 6: 06 | 7: 11 01";
    QTest::newRow("lost switch-off, a channel 100 ms later: Retry switches off first")
        << "@100 ptt; @200 ptt; @300 channel 2" << QStringList{"Silence 080E"} << "R"
        << load + " | 101: 08 0D | 201: 08 0E | 1402: 08 0E | 1412: 08 0E | 1413: 10 02 | 1414: 06" << "401" << false;
    QTest::newRow("PTT off and a channel in the same tick: the switch-off still goes")
        << "@100 ptt; @200 ptt; @200 channel 2" << QStringList{} << ""
        << load + " | 101: 08 0D | 250: 08 0E | 260: 08 0E | 261: 10 02 | 262: 06" << "" << false;
    QTest::newRow("a channel while the switch-off's refusal is outstanding: off again first")
        << "@100 ptt; @200 ptt; @205 channel 2" << QStringList{"WrongFirstByte 080E", "delay 080E 10"} << ""
        << load + " | 101: 08 0D | 201: 08 0E | 212: 08 0E | 232: 08 0E | 243: 10 02 | 244: 06" << "" << false;
    QTest::newRow("lost key-on answer, Cancel: one last switch-off, then 45")
        << "@100 ptt" << QStringList{"lost 080D"} << "C"
        << load + " | 101: 08 0D | 1301: 08 0E | 1311: 08 0E | 1311: 45" << "301"
        << false;
    QTest::newRow("the last switch-off unanswered: 45, and the user is told")
        << "@100 ptt" << QStringList{"lost 080D", "Silence 080E"} << "C"
        << load + " | 101: 08 0D | 1301: 08 0E | 1501: 45" << "301 1501" << true;
    QTest::newRow("cancelled with the transmitter off: nothing more")
        << "@100 ptt; @200 ptt; @300 wide" << QStringList{"Silence 46"} << "C"
        << load + " | 101: 08 0D | 201: 08 0E | 211: 08 0E | 301: 46" << "501" << false;

    // A 06 does not say which frame it answers: a late or doubled one never
    // confirms a switch-off the radio did not hear.
    QTest::newRow("key-on answered 442 ms late, Wide meanwhile, Retry: the late 06 is no switch-off's answer")
        << "@100 ptt; @150 wide; @5000 leave" << QStringList{"late 080D 442", "unheard 080E"} << "R221"
        << load + " | 101: 08 0D | 1544: 08 0E | 2744: 08 0E | 2754: 08 0E | 2754: 45" << "301 1744" << false;
    QTest::newRow("key-on answered twice, PTT off before the copy: the copy confirms nothing")
        << "@100 ptt; @102 ptt" << QStringList{"copy 080D 3", "unheard 080E"} << ""
        << load + " | 101: 08 0D | 103: 08 0E | 114: 08 0E" << "" << false;
    // On a paced line: the key-on's 06 comes 510 ms late; Retry at once,
    // whose key-on the radio would answer twice; Exit meanwhile. The late 06
    // is no answer of the retried key-on, nor the copy of a switch-off's.
    QTest::newRow("key-on answered 510 ms late, Retry at once, Exit meanwhile: nothing goes before the line is quiet")
        << "@286 ptt; @683 leave" << QStringList{"paced", "late 080D 510", "copy 080D 1 2", "unheard 080E", "unheard 080E"}
        << "R126" << "5: 10 01 | 17.46: 06 | 20.752: 11 01 | 287: 08 0D | 1801: 08 0E | 3001: 08 0E | 3201: 45"
        << "487 2001 3201" << true;
    // The second 08 0E waits until the line has been quiet for 10 ms after
    // the first 06: a byte meanwhile is no answer of it.
    QTest::newRow("a stray 06 within 10 ms of the first switch-off's: the line is out of step")
        << "@100 ptt; @200 ptt" << QStringList{"unheard 080E", "unheard 080E", "sends 06 202", "sends 06 206"} << ""
        << load + " | 101: 08 0D | 201: 08 0E | 1208: 08 0E | 1408: 45" << "208 1408" << true;
    // A byte that answers nothing came while the line was idle: the line may
    // send bytes by itself, and the next switch-off waits for a quiet line.
    QTest::newRow("a byte of the line's own 50 ms before PTT off: the switch-off waits for a quiet line")
        << "@100 ptt; @300 ptt"
        << QStringList{"sends 06 250", "sends 06 302", "sends 06 320", "unheard 080E", "unheard 080E"} << ""
        << load + " | 101: 08 0D | 1321: 08 0E | 2521: 08 0E | 2721: 45" << "1521 2721" << true;
    // The 06 of the first switch-off is followed by a copy: the link error.
    // The last try's switch-off is confirmed by two 06 of its own; the one
    // before the link error counts for nothing.
    QTest::newRow("a link error breaks the row: the last try confirms with two 06 of its own")
        << "@100 ptt; @200 ptt" << QStringList{"copy 080E 5"} << ""
        << load + " | 101: 08 0D | 201: 08 0E | 1208: 08 0E | 1218: 08 0E | 1218: 45" << "208" << false;
    // Retry found the line quiet; a byte before its frame leaves puts the
    // line out of step: the link error again.
    QTest::newRow("a byte between the quiet line and the retried switch-off: the link error again")
        << "@100 ptt; @200 ptt" << QStringList{"Silence 080E", "sends 06 1401.5"} << "R"
        << load + " | 101: 08 0D | 201: 08 0E | 2403.5: 08 0E | 2413.5: 08 0E | 2413.5: 45" << "401 1403.5" << false;
    // A line that chatters (06 every 50 ms) never goes quiet: after 5 s the
    // wait is given up, and nothing counts as confirmed.
    QTest::newRow("a chattering line after Cancel: the switch-off goes unwatched, and the user is told")
        << "@100 ptt" << QStringList{"lost 080D", "unheard 080E", "unheard 080E", "sends 06 350 50 10000"} << "C"
        << load + " | 101: 08 0D | 5301: 08 0E | 5301: 45" << "301 5301" << true;
    QTest::newRow("a chattering line after Retry: the link error again")
        << "@100 ptt; @200 ptt"
        << QStringList{"unheard 080E", "unheard 080E", "unheard 080E", "sends 06 450 50 6000"} << "RC"
        << load + " | 101: 08 0D | 201: 08 0E | 7000: 08 0E | 7200: 45" << "401 5401 7200" << true;

    // The rules of when a frame may leave hold on every path.
    // The key-on refused; PTT off before the link error opens, on a line
    // that has just sent a byte of its own: the switch-off waits for a quiet
    // line, and the link error stops that wait. The line chatters for 5 s
    // while the box stands: no second box.
    QTest::newRow("the link error opens while a switch-off waits for a quiet line: the wait stops, no second box")
        << "@100 ptt; @102 ptt" << QStringList{"WrongFirstByte 080D", "sends 06 101.5", "sends 06 150 50 5500"}
        << "R6000" << load + " | 101: 08 0D | 7104: 08 0E | 7114: 08 0E" << "103" << false;
    // The port will not open; Retry after Retry. The port is back just
    // after the last Retry has failed to open it, and PTT is clicked as its
    // box closes: no frame leaves before the line has been quiet.
    QTest::newRow("Retries on a port that will not open, PTT as the last box closes: nothing before a quiet second")
        << "keyed; @0 portdown; @158 portup; @158 ptt" << QStringList{} << "R50R50R50"
        << "1159: 08 0E | 1169: 08 0E | 1169: 45" << "6 57 108 159" << false;
}

void TestModeSessionTest::failedCommandGoesFirst_data()
{
    // After Retry the command of the link error goes again first, then the
    // one given meanwhile, unless that one sets the same thing whole: the
    // radio ends as the window shows it.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("faults");  // as support/LineFaults.h reads them
    QTest::addColumn<QString>("answers");     // to the link errors
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("radio");       // "channel c, signalling s, narrow|wide"

    const QString load = "5: 10 01 | 6: 06 | 7: 11 01";
    QTest::newRow("signalling 2 unheard, Retry, Narrow during the wait: 11 02 again, then 47")
        << "@100 signal 2; @401 narrow" << QStringList{"Silence 1102"} << "R"
        << load + " | 101: 11 02 | 1302: 11 02 | 1303: 47" << "channel 1, signalling 2, narrow";
    QTest::newRow("signalling 2 unheard, Retry, a channel during the wait: 11 02 again, then 10 05")
        << "@100 signal 2; @401 channel 5" << QStringList{"Silence 1102"} << "R"
        << load + " | 101: 11 02 | 1302: 11 02 | 1303: 10 05 | 1304: 06" << "channel 5, signalling 2, wide";
    QTest::newRow("signalling 2 unheard, Retry, signalling 3 during the wait: only 11 03")
        << "@100 signal 2; @401 signal 3" << QStringList{"Silence 1102"} << "R"
        << load + " | 101: 11 02 | 1302: 11 03" << "channel 1, signalling 3, wide";
    QTest::newRow("Narrow while 11 02 goes unanswered: Retry sends 11 02, then 47")
        << "@100 signal 2; @150 narrow" << QStringList{"Silence 1102"} << "R"
        << load + " | 101: 11 02 | 1302: 11 02 | 1303: 47" << "channel 1, signalling 2, narrow";
    QTest::newRow("Narrow refused, Retry, Wide and signalling 4 during the wait: 46, then 11 04")
        << "@100 narrow; @500 wide; @600 signal 4" << QStringList{"WrongFirstByte 47"} << "R"
        << load + " | 101: 47 | 1104: 46 | 1105: 11 04" << "channel 1, signalling 4, wide";
    // Channel 6 chosen while channel 5's acknowledgement is on its way waits
    // to replace it; the answer comes doubled, so the line is out of step,
    // and the link error is due 2 ms later. Signalling 4 chosen within those
    // 2 ms waits behind channel 6: after Retry channel 6 goes, then
    // signalling 4.
    QTest::newRow("channel 6 waiting for channel 5, the line out of step, signalling 4 before the link error")
        << "@100 channel 5; @160 channel 6; @172 signal 4" << QStringList{"twice 06 20 2"} << "R"
        << load + " | 150: 10 05 | 151: 06 | 1174: 10 06 | 1175: 06 | 1176: 11 04" << "channel 6, signalling 4, wide";
    // Signalling 5 chosen within the 2 ms after signalling 3 was refused
    // takes its place and goes before the link error, which then no longer
    // comes: a later command cuts a chain short as ever.
    QTest::newRow("signalling 3 refused, signalling 5 before the link error goes in its place; later chains as ever")
        << "@100 signal 3; @102 signal 5; @200 channel 7; @250.5 signal 4" << QStringList{"WrongFirstByte 1103"} << ""
        << load + " | 101: 11 03 | 103: 11 05 | 250: 10 07 | 251.5: 11 04" << "channel 7, signalling 4, wide";
}

void TestModeSessionTest::failedCommandGoesFirst()
{
    QFETCH(QString, script);
    QFETCH(QStringList, faults);
    QFETCH(QString, answers);
    QFETCH(QString, frames);
    QFETCH(QString, radio);
    Trace t;
    t.play(faults, answers, script);
    QCOMPARE(t.written(), frames);
    const auto &m = t.radio.testMode;
    QCOMPARE(QStringLiteral("channel %1, signalling %2, %3")
                 .arg(m.channel)
                 .arg(m.signalling)
                 .arg(m.narrow ? QStringLiteral("narrow") : QStringLiteral("wide")),
             radio);
    QCOMPARE(t.p.NarrowMode, m.narrow);
    QCOMPARE(t.session.SelectedSignalling, m.signalling);
    QCOMPARE(t.p.SelectedTestChannel, m.channel);
    QCOMPARE(t.shown(), t.radioHas());
    QCOMPARE(t.link.brokenLineRule(), QString());
    QVERIFY(!t.session.isBusy());
}

void TestModeSessionTest::windowShowsWhatTheRadioHas_data()
{
    // A command whose switch-off the radio does not confirm ends there
    // without an error: the window shows what the radio has, where no
    // command waits to set it, and transmit exactly while the transmitter
    // may be on. The load's signalling reaches the radio whatever is given
    // meanwhile.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("faults");  // as support/LineFaults.h reads them
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("shown");  // what the window shows and the radio has in the end

    const QString load = "5: 10 01 | 6: 06 | 7: 11 01";
    QTest::newRow("PTT on, channel 5, its switch-off refused: channel 1 and transmit shown")
        << "@100 ptt; @200 channel 5" << QStringList{"WrongFirstByte 080E"}
        << load + " | 101: 08 0D | 250: 08 0E" << "channel 1, signalling 1, wide, transmit";
    QTest::newRow("started keyed, the load's switch-off refused: no channel and no signalling shown")
        << "keyed;" << QStringList{"WrongFirstByte 080E"} << "5: 08 0E" << "channel 0, signalling 0, wide, transmit";
    QTest::newRow("a channel's switch-off refused with Narrow waiting: narrow stays shown, and goes")
        << "@100 ptt; @200 channel 5; @201 narrow" << QStringList{"WrongFirstByte 080E"}
        << load + " | 101: 08 0D | 250: 08 0E | 251: 08 0E | 261: 08 0E | 262: 47"
        << "channel 1, signalling 1, narrow, receive";
    QTest::newRow("PTT, then a channel before the key-on left, its switch-off refused: receive shown")
        << "@100 ptt; @100 channel 5" << QStringList{"WrongFirstByte 080E"} << load + " | 150: 08 0E"
        << "channel 1, signalling 1, wide, receive";
    QTest::newRow("the channel refused after the switch-off: then PTT goes on")
        << "@100 ptt; @100 channel 5; @300 ptt" << QStringList{"WrongFirstByte 080E"}
        << load + " | 150: 08 0E | 301: 08 0D" << "channel 1, signalling 1, wide, transmit";
    QTest::newRow("Wide during the load's first answer: the load's signalling goes first")
        << "@20 wide" << QStringList{"delay 10 40"} << "5: 10 01 | 46: 06 | 47: 11 01 | 48: 46"
        << "channel 1, signalling 1, wide, receive";
    QTest::newRow("another channel during the load's first answer: after the load's signalling")
        << "@20 channel 4" << QStringList{"delay 10 40"} << "5: 10 01 | 46: 06 | 47: 11 01 | 48: 10 04 | 89: 06"
        << "channel 4, signalling 1, wide, receive";
    QTest::newRow("Narrow between the load's acknowledgement and its signalling: the signalling first")
        << "@18.5 narrow" << QStringList{"paced"} << "5: 10 01 | 17.46: 06 | 20.752: 11 01 | 25.19: 47"
        << "channel 1, signalling 1, narrow, receive";
}

void TestModeSessionTest::windowShowsWhatTheRadioHas()
{
    QFETCH(QString, script);
    QFETCH(QStringList, faults);
    QFETCH(QString, frames);
    QFETCH(QString, shown);
    Trace t;
    t.p.SelectedTestChannel = 1;
    t.play(faults, QString(), script);
    QCOMPARE(t.written(), frames);
    QVERIFY(t.link.prompts.isEmpty());
    QVERIFY(!t.session.isBusy());
    QCOMPARE(t.radioHas(), shown);
    QCOMPARE(t.shown(), shown);
    QCOMPARE(t.shownTransmit, t.p.TransmitterMayBeOn);
    // What the window shows is what the next commands and a tuning dialog
    // take.
    if (t.shownChannel > 0)
        QCOMPARE(t.p.SelectedTestChannel, t.shownChannel);
    if (t.shownSignalling > 0)
        QCOMPARE(t.session.SelectedSignalling, t.shownSignalling);
    QVERIFY(t.shownNarrow.has_value());
    QCOMPARE(*t.shownNarrow, t.p.NarrowMode);
    QCOMPARE(t.link.brokenLineRule(), QString());
}

void TestModeSessionTest::unansweredValueIsUnknown_data()
{
    // A test channel, signalling or bandwidth frame that the radio acted on
    // but whose answer was lost; Retry, and during the wait for a quiet line
    // PTT, then another command: the command goes again and opens with a
    // switch-off. Refused (15), the command ends short: the window shows the
    // value as unknown (no selection, empty labels, neither bandwidth
    // indicator), never the value acknowledged before. Answered (06), the
    // command goes again whole and the value is known.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("faults");  // as support/LineFaults.h reads them
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("shown");  // channel 0, signalling 0: none shown
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("takes");  // SelectedTestChannel, SelectedSignalling, NarrowMode

    const QString load = "5: 10 01 | 6: 06 | 7: 11 01";
    QTest::newRow("channel 5 acted on, answer lost, its switch-off refused: no channel shown")
        << "@100 channel 5; @500 ptt; @501 signal 3" << QStringList{"lost 1005", "WrongFirstByte 080E"}
        << load + " | 150: 10 05 | 1351: 08 0E | 1352: 11 03"
        << "channel 0, signalling 3, wide, receive" << "channel 5, signalling 3, wide, receive" << "5 3 wide";
    QTest::newRow("channel 5 acted on, answer lost, its switch-off answered: channel 5 again")
        << "@100 channel 5; @500 ptt; @501 signal 3" << QStringList{"lost 1005"}
        << load + " | 150: 10 05 | 1351: 08 0E | 1352: 10 05 | 1353: 06 | 1354: 11 03"
        << "channel 5, signalling 3, wide, receive" << "channel 5, signalling 3, wide, receive" << "5 3 wide";
    QTest::newRow("signalling 4 acted on, answer lost, its switch-off refused: no signalling shown")
        << "@100 signal 4; @500 ptt; @501 channel 6" << QStringList{"lost 1104", "WrongFirstByte 080E"}
        << load + " | 101: 11 04 | 1302: 08 0E | 1303: 10 06 | 1304: 06"
        << "channel 6, signalling 0, wide, receive" << "channel 6, signalling 4, wide, receive" << "6 4 wide";
    QTest::newRow("signalling 4 acted on, answer lost, its switch-off answered: signalling 4 again")
        << "@100 signal 4; @500 ptt; @501 channel 6" << QStringList{"lost 1104"}
        << load + " | 101: 11 04 | 1302: 08 0E | 1303: 11 04 | 1304: 10 06 | 1305: 06"
        << "channel 6, signalling 4, wide, receive" << "channel 6, signalling 4, wide, receive" << "6 4 wide";
    QTest::newRow("Narrow acted on, answer lost, its switch-off refused: neither bandwidth shown")
        << "@100 narrow; @500 ptt; @501 signal 3" << QStringList{"lost 47", "WrongFirstByte 080E"}
        << load + " | 101: 47 | 1302: 08 0E | 1303: 11 03"
        << "channel 1, signalling 3, no bandwidth, receive" << "channel 1, signalling 3, narrow, receive"
        << "1 3 narrow";
    QTest::newRow("Narrow acted on, answer lost, its switch-off answered: narrow again")
        << "@100 narrow; @500 ptt; @501 signal 3" << QStringList{"lost 47"}
        << load + " | 101: 47 | 1302: 08 0E | 1303: 47 | 1304: 11 03"
        << "channel 1, signalling 3, narrow, receive" << "channel 1, signalling 3, narrow, receive" << "1 3 narrow";
    // The next acknowledged command tells.
    QTest::newRow("the channel unknown, then channel 2: channel 2 shown")
        << "@100 channel 5; @500 ptt; @501 signal 3; @2000 channel 2"
        << QStringList{"lost 1005", "WrongFirstByte 080E"}
        << load + " | 150: 10 05 | 1351: 08 0E | 1352: 11 03 | 2050: 10 02 | 2051: 06"
        << "channel 2, signalling 3, wide, receive" << "channel 2, signalling 3, wide, receive" << "2 3 wide";
    QTest::newRow("the bandwidth unknown, then Wide: wide shown")
        << "@100 narrow; @500 ptt; @501 signal 3; @2000 wide" << QStringList{"lost 47", "WrongFirstByte 080E"}
        << load + " | 101: 47 | 1302: 08 0E | 1303: 11 03 | 2001: 46"
        << "channel 1, signalling 3, wide, receive" << "channel 1, signalling 3, wide, receive" << "1 3 wide";
}

void TestModeSessionTest::unansweredValueIsUnknown()
{
    QFETCH(QString, script);
    QFETCH(QStringList, faults);
    QFETCH(QString, frames);
    QFETCH(QString, shown);
    QFETCH(QString, radio);
    QFETCH(QString, takes);
    Trace t;
    t.p.SelectedTestChannel = 1;
    t.play(faults, QStringLiteral("R"), script);
    QCOMPARE(t.written(), frames);
    QCOMPARE(t.link.prompts.size(), 1);
    QVERIFY(!t.session.isBusy());
    QCOMPARE(t.radioHas(), radio);
    QCOMPARE(t.shown(), shown);
    // Whatever the window shows as known, the radio has.
    const auto &m = t.radio.testMode;
    QVERIFY(t.shownChannel == 0 || t.shownChannel == m.channel);
    QVERIFY(t.shownSignalling == 0 || t.shownSignalling == m.signalling);
    QVERIFY(!t.shownNarrow || *t.shownNarrow == m.narrow);
    QCOMPARE(t.shownTransmit, t.p.TransmitterMayBeOn);
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(t.p.SelectedTestChannel)
                 .arg(t.session.SelectedSignalling)
                 .arg(t.p.NarrowMode ? QStringLiteral("narrow") : QStringLiteral("wide")),
             takes);
    QCOMPARE(t.link.brokenLineRule(), QString());
}

void TestModeSessionTest::transmitterNeverLeftOn()
{
    QFETCH(QString, script);
    QFETCH(QStringList, faults);
    QFETCH(QString, answers);
    QFETCH(QString, frames);
    QFETCH(QString, prompts);
    QFETCH(bool, warned);
    Trace t;
    t.play(faults, answers, script);
    QCOMPARE(t.written(), frames);
    QCOMPARE(t.prompts(), prompts);
    const bool told = !t.link.prompts.isEmpty() && t.link.prompts.last().kind == LinkPrompt::TransmitterMayBeOn;
    QCOMPARE(told, warned);
    QCOMPARE(t.radio.testMode.transmitting, warned);
    QCOMPARE(t.p.TransmitterMayBeOn, warned);
    QCOMPARE(t.link.brokenLineRule(), QString());
    QVERIFY(!t.link.waitingShown);  // shown only while the wait for a quiet line runs
    if (t.link.outcome) {
        // Cancelled: the port is closed, and the radio has left test mode
        // when it was sent 45.
        QVERIFY(!t.link.portOpen());
        QCOMPARE(t.radio.testMode.active, !t.radio.heard.contains(char(0x45)));
    }
}

void TestModeSessionTest::cancelAbandonsTheSession()
{
    // Cancel in the link error: the window closes without its closing
    // exchange, and a later close request finishes at once.
    Trace t;
    t.radio.faults << RadioFault::onFrame(RadioFault::Silence, hex("46"));
    t.link.answers << PromptAnswer::Cancel;
    t.play(QStringLiteral("@100 ptt; @200 wide"));
    QCOMPARE(*t.link.outcome, LinkOutcome::Cancelled);
    QVERIFY(t.p.TestLinkAborted);
    QVERIFY(t.session.ExitDone);
    const int written = int(t.link.written.size());
    t.session.leave();
    t.link.runUntil(20000);
    QCOMPARE(int(t.link.written.size()), written);
    QVERIFY(!t.radio.heard.contains(char(0x45)));
}

void TestModeSessionTest::leavingStartsNothingElse()
{
    Trace t;
    t.play(QString());
    t.session.leave();
    t.session.wide();
    t.session.togglePtt();
    t.session.selectSignalling(4);
    t.session.leave();
    t.link.runUntil(20000);
    QCOMPARE(t.written(), QStringLiteral("5: 10 01 | 6: 06 | 7: 11 01 | 10001: 11 01 | 10082: 45"));
    QVERIFY(!t.session.PTTOn);
    QCOMPARE(*t.link.outcome, LinkOutcome::Completed);
}

void TestModeSessionTest::portThatWillNotOpen()
{
    // The link error at once; Retry tries the port again, Cancel abandons.
    Trace t;
    t.link.portAvailable = false;
    t.link.answers << PromptAnswer::Retry << PromptAnswer::Cancel;
    t.link.answerDelayMs = 50;
    t.session.start();
    t.link.runUntil(10000);
    QCOMPARE(t.prompts(), QStringLiteral("1 52"));
    QVERIFY(t.link.written.isEmpty());
    QCOMPARE(*t.link.outcome, LinkOutcome::Cancelled);
    QVERIFY(t.p.TestLinkAborted);

    Trace late;
    late.link.portAvailable = false;
    late.link.answers << PromptAnswer::Retry;
    late.link.answerDelayMs = 50;
    late.session.start();
    late.link.runUntil(20);
    late.link.portAvailable = true;
    late.link.runUntil(10000);
    // Retry waits for a quiet line first.
    QCOMPARE(late.written(), QStringLiteral("1052: 10 01 | 1053: 06 | 1054: 11 01"));
    QVERIFY(!late.link.outcome);
}

QTEST_GUILESS_MAIN(TestModeSessionTest)
#include "tst_test_mode_session.moc"

// The main window's sessions (radio information, test-mode entry) against
// the in-process fake radio on a virtual clock, the stores they make, the
// radio information texts and the port probe.

#include <QtTest>

#include "link/PortProbe.h"
#include "link/RadioInfoText.h"
#include "link/RadioSession.h"
#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/VirtualLink.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::RadioFault;
using vqtest::VirtualLink;

// Registered so that RadioFault can be a QTest data column and be read back with QFETCH in
// strayBytesPutTheLineOutOfStep.
Q_DECLARE_METATYPE(vqtest::RadioFault)

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A test-channel request is two bytes, 0x10 then the channel number; channel 5 gives 10 05, as
// expected among the radio's frames below.
QByteArray testChannelRequest(int n) { return QByteArray().append(char(0x10)).append(char(n)); }

// Test channels 1-10 alike in the document and in the radio (145.125n0 MHz
// received, 145.125 MHz sent), 11-16 empty.
void sameTestChannels(Program &p, FakeRadio &radio)
{
    // Channel n's record sits at 0x280 + 8 * (n - 1), so channel 5 starts at 0x2A0 and channel 16
    // at 0x2F8.
    for (int n = 1; n <= 16; ++n) {
        QByteArray rec = n <= 10 ? hex("0025511400255114") : hex("FFFFFFFFFFFFFFFF");
        // Only the first byte differs between channels 1-10: n = 1 gives 0x10 and n = 10 gives
        // 0x00, which is why channel 1 later reads back as 145.12510.
        if (n <= 10)
            rec[0] = char((n % 10) << 4);
        p.image.setBytes(0x280 + 8 * (n - 1), rec);
        // The same record goes into both the document and the fake radio's memory, so every
        // channel compares equal unless a test changes one side.
        radio.memory.replace(0x280 + 8 * (n - 1), 8, rec);
    }
}

// Member order matters: p and radio are built before the session and link that refer to them, and
// destroyed after them.
struct Run {
    Program p;
    FakeRadio radio;
    std::unique_ptr<RadioSession> session;
    std::unique_ptr<VirtualLink> link;
    // info true builds the radio-information session; false builds the test-mode entry, as the
    // tests below use it.
    explicit Run(bool info)
    {
        session = std::make_unique<RadioSession>(p, info);
        link = std::make_unique<VirtualLink>(*session, radio);
        sameTestChannels(p, radio);
    }
};

}  // namespace

class RadioSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void radioInformationSendsEightFrames();
    void nothingBeforeTheFirstFrameCountsAsAnAnswer();
    void radioInformationFaults_data();
    void radioInformationFaults();
    void strayBytesPutTheLineOutOfStep_data();
    void strayBytesPutTheLineOutOfStep();
    void retryStartsAgainAtOnce();
    void testModeEntryHandsOverWhenAllChannelsAgree();
    void testModeEntryStopsAtTheFirstDisagreement();
    void retryInTheChannelLoopStartsWithChannel1();
    void tuningStore_data();
    void tuningStore();
    void testChannelComparison_data();
    void testChannelComparison();
    void testChannelTexts_data();
    void testChannelTexts();
    void portThatCannotBeOpened();
    void modelAndBandTexts_data();
    void modelAndBandTexts();
    void serialNumber_data();
    void serialNumber();
    void portProbe_data();
    void portProbe();
};

void RadioSessionTest::radioInformationSendsEightFrames()
{
    Run r(true);
    // A step left from an earlier session must not suppress the handshake: all eight frames are
    // still expected.
    r.p.LinkLastSentStep = 1;  // left by another session: the handshake still goes out
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::RadioInfoReady);
    QCOMPARE(r.radio.frames, (QList<QByteArray>{"PROGRAM", hex("02"), hex("06"), "NRK", hex("06"), "P",
                                                  hex("06"), hex("45")}));
    // On the virtual clock, the first frame goes out at 100 ms and the port closes 30 ms after the
    // last one.
    QCOMPARE(r.link->written.first().atMs, 100.0);
    QCOMPARE(r.link->finishedAtMs, r.link->written.last().atMs + 30);
    QCOMPARE(r.p.RadioInfoBytes, r.radio.radioInfo);
    QVERIFY(r.link->prompts.isEmpty());
    QVERIFY(!r.link->portOpen());
}

void RadioSessionTest::nothingBeforeTheFirstFrameCountsAsAnAnswer()
{
    // A radio still answering an earlier session sends 06 before the
    // handshake has gone out: the port is closed until the first frame, so
    // that byte is lost and the handshake waits for its own answer.
    Run r(true);
    // Driven by hand, so that a byte can be injected at 50 ms, before the first frame at 100 ms.
    r.session->start();
    r.link->runUntil(50);
    r.link->radioSends(hex("06"));
    r.link->runUntil(2000);
    QCOMPARE(*r.link->outcome, LinkOutcome::RadioInfoReady);
    QVERIFY(r.link->prompts.isEmpty());
    QCOMPARE(r.link->written.first().atMs, 100.0);
    // Eight frames as usual, so the early 06 neither advanced the session nor counted as the
    // handshake's answer.
    QCOMPARE(r.radio.frames.size(), 8);
}

void RadioSessionTest::radioInformationFaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("delayMs");  // from the struck frame to the dialog
    // Faults found only when an answer fails to come whole show after 100 ms; a wrong first byte
    // shows at once, 2 ms after the handshake and 1 ms after later frames.
    QTest::newRow("silence at the handshake") << int(RadioFault::Silence) << 1 << 100.0;
    QTest::newRow("NAK to the handshake") << int(RadioFault::WrongFirstByte) << 1 << 2.0;
    QTest::newRow("identity not beginning with P") << int(RadioFault::WrongFirstByte) << 2 << 1.0;
    QTest::newRow("short identity") << int(RadioFault::ShortReply) << 2 << 100.0;
    QTest::newRow("short information") << int(RadioFault::ShortReply) << 4 << 100.0;
    QTest::newRow("garbage for the extra request") << int(RadioFault::Garbage) << 6 << 100.0;
    QTest::newRow("NAK to the end frame") << int(RadioFault::WrongFirstByte) << 8 << 1.0;
    QTest::newRow("line dropped") << int(RadioFault::LineDrop) << 5 << 100.0;
    // The refusal stands when the right answer follows at once.
    QTest::newRow("15 06 to the handshake") << int(RadioFault::RefusedThenRight) << 1 << 2.0;
    QTest::newRow("wrong identity, then the right one") << int(RadioFault::RefusedThenRight) << 2 << 1.0;
    QTest::newRow("15 06 to the end frame") << int(RadioFault::RefusedThenRight) << 8 << 1.0;
}

void RadioSessionTest::radioInformationFaults()
{
    QFETCH(int, kind);
    QFETCH(int, frame);
    QFETCH(double, delayMs);
    Run r(true);
    // Frames are counted from 1, so written.at(frame - 1) is the struck frame.
    r.radio.faults << RadioFault::at(RadioFault::Kind(kind), frame);
    QVERIFY(r.link->run());
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    // For example, a NAK to the handshake written at 100 ms gives the dialog at 102 ms.
    QCOMPARE(r.link->prompts[0].atMs, r.link->written.at(frame - 1).atMs + delayMs);
    // Cancel sends nothing and closes the port.
    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    // Nothing, not even the end frame, is written after the struck frame.
    QCOMPARE(r.link->written.size(), frame);
    QVERIFY(!r.link->portOpen());
    // Cancel resets the program's last-sent step to kNothingSent.
    QCOMPARE(r.p.LinkLastSentStep, kNothingSent);
}

void RadioSessionTest::strayBytesPutTheLineOutOfStep_data()
{
    QTest::addColumn<bool>("info");
    QTest::addColumn<RadioFault>("fault");
    QTest::addColumn<int>("frame");  // the frame whose answer comes with a byte too many
    // strayAfter(3, 0x06) appends the byte 06 after the answer to frame 3.
    QTest::newRow("information: a byte after the identity's 06") << true << RadioFault::strayAfter(3, 0x06) << 3;
    QTest::newRow("information: the handshake answered twice") << true << RadioFault::at(RadioFault::Doubled, 1) << 1;
    QTest::newRow("test-mode entry: a byte after the identity's 06") << false << RadioFault::strayAfter(3, 0x06) << 3;
    QTest::newRow("test-mode entry: test channel 4 answered twice") << false << RadioFault::at(RadioFault::Doubled, 12) << 12;
}

void RadioSessionTest::strayBytesPutTheLineOutOfStep()
{
    // A byte that answers no frame: the link error at once, as for a
    // refused answer; Retry starts again and completes.
    QFETCH(bool, info);
    QFETCH(RadioFault, fault);
    QFETCH(int, frame);
    Run r(info);
    r.radio.faults << fault;
    r.link->answers << PromptAnswer::Retry;
    QVERIFY(r.link->run());
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    // The same timing as a refused answer: 2 ms after the handshake, 1 ms after any later frame.
    QCOMPARE(r.link->prompts[0].atMs, r.link->written.at(frame - 1).atMs + (frame == 1 ? 2 : 1));
    // The frame right after the struck one is the next try's handshake, so Retry writes nothing in
    // between.
    QCOMPARE(r.link->written.at(frame).bytes, QByteArray(info ? "PROGRAM" : "TUNING "));
    QCOMPARE(r.radio.sessions, 2);
    if (info) {
        QCOMPARE(*r.link->outcome, LinkOutcome::RadioInfoReady);
        // The radio saw the first try's frames up to the struck one, then a full eight-frame try.
        QCOMPARE(r.radio.frames.size(), frame + 8);
        QCOMPARE(r.p.RadioInfoBytes, r.radio.radioInfo);
    } else {
        QCOMPARE(*r.link->outcome, LinkOutcome::TestModeReady);
        // A full test-mode entry is 37 frames: the handshake and four opening frames, then 16
        // request-and-acknowledge pairs.
        QCOMPARE(r.radio.frames.size(), frame + 5 + 32);
        QCOMPARE(r.p.SquelchOpenTestValue, int(uint8_t(r.radio.tuningData.at(0))));
        // Channel 4's record starts with 0x40, which shows as the last digits of 145.12540.
        QCOMPARE(r.p.TestFrequencyTable[0][3], QStringLiteral("145.12540"));
    }
}

void RadioSessionTest::retryStartsAgainAtOnce()
{
    Run r(true);
    r.radio.faults << RadioFault::at(RadioFault::WrongFirstByte, 2);
    r.link->answers << PromptAnswer::Retry;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::RadioInfoReady);
    // Written frames 0 and 1 are the handshake and the refused frame 2, so index 2 is the retry's
    // handshake, sent 1 ms after the dialog.
    QCOMPARE(r.link->written.at(2).bytes, QByteArray("PROGRAM"));
    QCOMPARE(r.link->written.at(2).atMs, r.link->prompts[0].atMs + 1);
    QCOMPARE(r.radio.sessions, 2);
}

void RadioSessionTest::testModeEntryHandsOverWhenAllChannelsAgree()
{
    Run r(false);
    r.radio.setModel(0x21, 0xFC);  // the identity is not compared with the document
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::TestModeReady);
    QList<QByteArray> expected{"TUNING ", hex("02"), hex("06"), hex("05"), hex("06")};
    for (int n = 1; n <= 16; ++n)
        expected << testChannelRequest(n) << hex("06");
    // No end frame: the radio stays in test mode for the test-mode window.
    QCOMPARE(r.radio.frames, expected);
    // The values the session leaves in the program's link state after all 16 channels agree.
    QCOMPARE(r.p.LinkCounter, 17);
    QCOMPARE(r.p.LinkStep, 7);
    QVERIFY(!r.link->portOpen());
    QCOMPARE(r.link->finishedAtMs, r.link->written.last().atMs + 30);
    // Channel 1's record starts with 0x10 and channel 10's transmit half is untouched; channel
    // 16's empty record shows as 0.
    QCOMPARE(r.p.TestFrequencyTable[0][0], QStringLiteral("145.12510"));
    QCOMPARE(r.p.TestFrequencyTable[1][9], QStringLiteral("145.12500"));
    QCOMPARE(r.p.TestFrequencyTable[0][15], QStringLiteral("0"));
}

void RadioSessionTest::testModeEntryStopsAtTheFirstDisagreement()
{
    Run r(false);
    // 0x280 + 8 * 4 + 2 is the third byte of channel 5's record in the radio only.
    r.radio.memory[0x280 + 8 * 4 + 2] = char(0x52);  // channel 5 receives on another frequency
    for (int n = 1; n <= 16; ++n)
        r.p.TestFrequencyTable[0][size_t(n - 1)] = r.p.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("old");
    const QByteArray documentBefore = r.p.image.toByteArray();
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::TestFrequencyMismatch);
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::TestFrequencyMismatch);
    // The fifth answer is still acknowledged; no further request, no end frame.
    QCOMPARE(r.radio.frames.mid(13), (QList<QByteArray>{testChannelRequest(5), hex("06")}));
    // The dialog comes 10 ms after the acknowledgement of channel 5, the last frame written.
    QCOMPARE(r.link->prompts[0].atMs, r.link->written.last().atMs + 10);
    // Channel 5's receive text is taken from the radio's record before the mismatch stops the
    // loop; channels 6-16 keep "old".
    QCOMPARE(r.p.TestFrequencyTable[0][4], QStringLiteral("145.22550"));
    QCOMPARE(r.p.TestFrequencyTable[0][5], QStringLiteral("old"));
    QCOMPARE(r.p.TestFrequencyTable[1][15], QStringLiteral("old"));
    // The tuning bytes are refreshed whatever follows; nothing else changes.
    for (int a = 0; a < kImageSize; ++a)
        if (a < 0x181 || a > 0x1AF)
            QCOMPARE(r.p.image[a], uint8_t(documentBefore[a]));
    QCOMPARE(int(r.p.image[0x1A7]), 0x81);
}

void RadioSessionTest::retryInTheChannelLoopStartsWithChannel1()
{
    Run r(false);
    // Five opening frames come first, so channel n's request is frame 6 + 2 * (n - 1); for channel
    // 8 that is 20.
    const int channel8 = 6 + 2 * 7;  // the request for channel 8 is the session's 20th frame
    r.radio.faults << RadioFault::at(RadioFault::Silence, channel8);
    r.link->answers << PromptAnswer::Retry;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::TestModeReady);
    // As a 0-based index, 20 is the first frame after the first try's 20 frames, so it must be the
    // retry's handshake, and index 25 the request for channel 1.
    const int restart = channel8;
    QCOMPARE(r.radio.frames.at(restart), QByteArray("TUNING "));
    QCOMPARE(r.radio.frames.at(restart + 5), testChannelRequest(1));
}

void RadioSessionTest::tuningStore_data()
{
    QTest::addColumn<int>("position");  // in the radio's 62 bytes, from 1
    QTest::addColumn<int>("address");   // image address, 0: a test value
    // Position 1 goes to SquelchOpenTestValue rather than into the image.
    QTest::newRow("1 squelch open value") << 1 << 0;
    QTest::newRow("2") << 2 << 0x1A7;
    QTest::newRow("5") << 5 << 0x1A4;
    QTest::newRow("10") << 10 << 0x1A0;
    QTest::newRow("12") << 12 << 0x185;
    QTest::newRow("16") << 16 << 0x181;
    QTest::newRow("22") << 22 << 0x186;
    QTest::newRow("25") << 25 << 0x192;
    QTest::newRow("33") << 33 << 0x18B;
    QTest::newRow("38") << 38 << 0x193;
    QTest::newRow("43") << 43 << 0x197;
    QTest::newRow("44") << 44 << 0x19C;
    QTest::newRow("45") << 45 << 0x19B;
    QTest::newRow("49") << 49 << 0x19D;
    QTest::newRow("51") << 51 << 0x1AB;
    QTest::newRow("54") << 54 << 0x1A8;
    QTest::newRow("55") << 55 << 0x1AC;
    QTest::newRow("58") << 58 << 0x1AF;
}

void RadioSessionTest::tuningStore()
{
    QFETCH(int, position);
    QFETCH(int, address);
    Program p;
    QByteArray reply(62, '\0');
    for (int i = 0; i < 62; ++i)
        reply[i] = char(i + 1);  // each byte tells its position
    StoreTuningReply(p, reply);
    // Rows with address 0 only check the test values further down.
    if (address)
        QCOMPARE(int(p.image[address]), position);
    // Every byte of 0x181-0x1AF is written, 0x180 and 0x1B0-0x1B7 are not;
    // positions 23, 50 and 59-62 go nowhere.
    QSet<int> seen;
    for (int a = 0x181; a <= 0x1AF; ++a)
        seen.insert(p.image[a]);
    // 47 addresses, 0x181 to 0x1AF, hold 47 different positions; with the 9 test values and the 6
    // unused positions that accounts for all 62.
    QCOMPARE(seen.size(), 47);
    for (int unused : {23, 50, 59, 60, 61, 62})
        QVERIFY(!seen.contains(unused));
    // Bytes outside the tuning range keep the 0xFF a fresh Program's image holds.
    QCOMPARE(int(p.image[0x180]), 0xFF);
    QCOMPARE(p.image.bytes(0x1B0, 8), QByteArray(8, char(0xFF)));
    const QList<int> values{p.SquelchOpenTestValue, p.SquelchTightTestValue, p.RfHighPowerTestValue,
                            p.RfLowPowerTestValue, p.MaxDeviationTestValue, p.DqtBalanceTestValue,
                            p.QtFineDeviationTestValue, p.DqtFineDeviationTestValue, p.SensitivityTestValue};
    // The positions the nine test values come from, in the order of the list above.
    QCOMPARE(values, (QList<int>{1, 6, 11, 17, 24, 29, 34, 39, 46}));
}

void RadioSessionTest::testChannelComparison_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("radio");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << hex("0025511400255114") << hex("0025511400255114") << true;
    QTest::newRow("transmit differs") << hex("0025511400255114") << hex("0025511400255115") << false;
    // Two records whose first byte is FF match whatever their other bytes hold; an empty record
    // never matches a filled one.
    QTest::newRow("both empty, rest differs") << hex("FF00000000000000") << hex("FFFFFFFFFFFFFF12") << true;
    QTest::newRow("radio empty") << hex("0025511400255114") << hex("FFFFFFFFFFFFFFFF") << false;
    QTest::newRow("document empty") << hex("FFFFFFFFFFFFFFFF") << hex("0025511400255114") << false;
}

void RadioSessionTest::testChannelComparison()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, radio);
    QFETCH(bool, equal);
    Program p;
    // The document's record is placed at channel 7's slot, 0x280 + 48, to match the channel number
    // passed below.
    p.image.setBytes(0x280 + 8 * 6, document);
    QCOMPARE(TestChannelMatches(p, radio, 7), equal);
}

void RadioSessionTest::testChannelTexts_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::newRow("145.125 / 146.5") << hex("0025511400006514") << "145.12500" << "146.50000";
    QTest::newRow("low band") << hex("9978560400000000") << "045.67899" << "000.00000";
    // An FF first byte makes both texts "0", though the transmit half holds valid digits.
    QTest::newRow("empty") << hex("FF25511400255114") << "0" << "0";
    // A half-byte above 9 in the receive half spoils only that half; the transmit half still reads
    // 145.12500.
    QTest::newRow("half-bytes that are no digits") << hex("0A25511400255114") << "0" << "145.12500";
}

void RadioSessionTest::testChannelTexts()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    Program p;
    // Channel 3 lands in index 2 of both the receive and transmit rows.
    StoreTestChannelReply(p, reply, 3);
    QCOMPARE(p.TestFrequencyTable[0][2], rx);
    QCOMPARE(p.TestFrequencyTable[1][2], tx);
}

void RadioSessionTest::portThatCannotBeOpened()
{
    Run r(true);
    r.link->portAvailable = false;
    QVERIFY(r.link->run());
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    // The failed open shows the dialog at 1 ms, before the 100 ms the first frame would need, and
    // nothing is written.
    QCOMPARE(r.link->prompts[0].atMs, 1.0);
    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    QVERIFY(r.link->written.isEmpty());
}

void RadioSessionTest::modelAndBandTexts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("rangeText");
    QTest::newRow("FC 41") << 0xFC << 0x41 << "7454" << "UHF: 400-430 MHz(M3)";
    QTest::newRow("F8 01") << 0xF8 << 0x01 << "6153" << "VHF: 136-174 MHz(M)";
    QTest::newRow("F8 53") << 0xF8 << 0x53 << "7453" << "UHF: 350-370 MHz(C6)";
    QTest::newRow("F9 70") << 0xF9 << 0x70 << "7457" << "UHF: 470-512 MHz(K2)";
    // A band not listed for the model gives empty texts; an unknown model byte still gets texts
    // from its band.
    QTest::newRow("F8 with an unlisted band") << 0xF8 << 0x11 << "" << "";
    QTest::newRow("unknown model") << 0x00 << 0x21 << "6157" << "VHF: 136-174 MHz(K)";
}

void RadioSessionTest::modelAndBandTexts()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(QString, modelText);
    QFETCH(QString, rangeText);
    const ModelBandText t = DescribeModelBand(uint8_t(model), uint8_t(band));
    QCOMPARE(t.model, modelText);
    QCOMPARE(t.range, rangeText);
}

void RadioSessionTest::serialNumber_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("text");
    // A 34-byte information reply with the letter at index 13 and eight characters from index 17.
    QByteArray info(34, '\0');
    info[13] = 'A';
    info.replace(17, 8, "12345678");
    QTest::newRow("letter and digits") << info << " A 12345678";
    QByteArray control = info;
    control[13] = char(0x07);
    // Index 20 is the fourth of the eight characters, so 0x9C shows as '?' in "123?5678", as does
    // 0x07 in place of the letter.
    control[20] = char(0x9C);
    QTest::newRow("unprintable bytes") << control << " ? 123?5678";
}

void RadioSessionTest::serialNumber()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, text);
    QCOMPARE(SerialNumberText(info), text);
}

namespace {

// Records every call the probe makes so the test can check the order of opens, the pause and the
// closes.
class FakeProbeHost : public ProbeHost {
public:
    QSet<int> openable, writable;
    QMap<int, QString> sameDevice;  // COMn -> the device it shares with a lower number
    QList<int> opened, closed;
    QList<int> pauses;
    bool done = false;
    // Each number gets its own device name unless sameDevice maps it onto another.
    QString probeDevice(int n) const override { return sameDevice.value(n, QStringLiteral("/dev/tty%1").arg(n)); }
    bool openProbePort(int n) override
    {
        // Every open attempt is recorded, including those that fail.
        opened << n;
        return openable.contains(n);
    }
    bool writeProbe(int n, const QByteArray &bytes) override
    {
        // A write succeeds only for the exact probe text ATI1\r on a writable port.
        return bytes == QByteArray("ATI1\r") && writable.contains(n);
    }
    void closeProbePort(int n) override { closed << n; }
    void pause(int ms) override { pauses << ms; }
    void finished() override { done = true; }
};

}  // namespace

void RadioSessionTest::portProbe_data()
{
    QTest::addColumn<QList<int>>("sharing");  // numbers that name COM7's device
    QTest::addColumn<QList<int>>("opened");
    QTest::addColumn<QList<int>>("usable");
    QList<int> all;
    for (int n = 1; n <= 20; ++n)
        all << n;
    // Port 3 opens but fails its write, so only 1, 7 and 20 are usable.
    QTest::newRow("a device per number") << QList<int>{} << all << QList<int>{1, 7, 20};
    QList<int> notTwelve = all;
    notTwelve.removeAll(12);
    notTwelve.removeAll(15);
    // COM12 and COM15 are never opened, since their device is COM7's, yet they count as usable
    // because that device is.
    QTest::newRow("COM12 and COM15 name COM7's device") << QList<int>{12, 15} << notTwelve << QList<int>{1, 7, 12, 15, 20};
}

void RadioSessionTest::portProbe()
{
    QFETCH(QList<int>, sharing);
    QFETCH(QList<int>, opened);
    QFETCH(QList<int>, usable);
    FakeProbeHost host;
    host.openable = {1, 3, 7, 20};
    host.writable = {1, 7, 20};
    for (int n : sharing)
        host.sameDevice.insert(n, QStringLiteral("/dev/tty7"));
    PortProbe probe(host);
    probe.start();
    // The probe opens and writes to every port first, then asks for a single 200 ms pause before
    // closing any.
    QCOMPARE(host.pauses, QList<int>{200});  // once for all ports
    QVERIFY(host.closed.isEmpty());
    // Each device is opened once.
    QCOMPARE(host.opened, opened);
    // Closing and finishing happen only once the pause is reported done.
    probe.onPauseDone();
    QVERIFY(host.done);
    // Every port that was opened is closed again, the one that failed its write too.
    QCOMPARE(host.closed, (QList<int>{1, 3, 7, 20}));
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(probe.usable(n), usable.contains(n));
}

QTEST_GUILESS_MAIN(RadioSessionTest)
#include "tst_radio_session.moc"

// The read and write sessions against the in-process fake radio on a
// virtual clock: the exact bytes on the wire, the model check, the write
// checks, every fault of the radio ending in the error dialog on time, Retry
// and Cancel, and a document left alone by any read that does not complete.

#include <QtTest>

#include "link/TransferSession.h"
#include "link/WriteChecks.h"
#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/VirtualLink.h"
#include "TransferFrames.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::RadioFault;
using vqtest::VirtualLink;

Q_DECLARE_METATYPE(vq::LinkPrompt)
Q_DECLARE_METATYPE(vqtest::RadioFault)
Q_DECLARE_METATYPE(vq::LinkOutcome)

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A document that differs from the radio's memory in every block.
void fillDocument(Program &p)
{
    for (int a = 0; a < kImageSize; ++a)
        p.image[a] = uint8_t((a * 13 + 5) & 0xFF);
    p.image[addr::BandCode] = 0x01;
    p.image[addr::ModelCode] = 0xF8;
}

struct Run {
    Program p;
    FakeRadio radio;
    std::unique_ptr<TransferSession> session;
    std::unique_ptr<VirtualLink> link;
    Run(TransferDirection d)
    {
        fillDocument(p);
        session = std::make_unique<TransferSession>(p, d);
        link = std::make_unique<VirtualLink>(*session, radio);
    }
    // The frames the radio heard after the i-th.
    QList<QByteArray> framesFrom(int i) const { return radio.frames.mid(i); }
    double writtenAt(int frameIndex) const { return link->written.at(frameIndex).atMs; }
};

}  // namespace

class TransferSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readSendsTheExactStreamAndReplacesTheWholeDocument();
    void writeSendsTheExactPacketsAndTheRadioTakesThem();
    void pacedTransferKeepsTheLineBusyForItsFrames_data();
    void pacedTransferKeepsTheLineBusyForItsFrames();
    void modelCheck_data();
    void modelCheck();
    void writeRefusals_data();
    void writeRefusals();
    void refusalTexts();
    void faultsEndInTheErrorDialogOnTime_data();
    void faultsEndInTheErrorDialogOnTime();
    void retryCompletesTheTransfer_data();
    void retryCompletesTheTransfer();
    void lateCopyOfAnAnswerIsCaught_data();
    void lateCopyOfAnAnswerIsCaught();
    void answersThatNeedNoRetry_data();
    void answersThatNeedNoRetry();
    void portLostMidTransferStillEndsTheRadiosSession();
    void answersWhileTheErrorDialogIsOpenAreIgnored();
    void portThatCannotBeOpenedShowsTheErrorDialog();
    void startResetsTheSendMarker();
};

void TransferSessionTest::readSendsTheExactStreamAndReplacesTheWholeDocument()
{
    Run r(TransferDirection::Read);
    r.p.PriorityChannelInvalid = true;
    r.p.QuorlinkOwnIDInvalid = true;
    r.p.CurrentFileName = QStringLiteral("/home/u/radio.dat");
    r.p.HasFile = true;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);

    const QList<QByteArray> expected = vqtest::readFrames();
    QCOMPARE(r.radio.frames, expected);
    QByteArray stream;
    for (const auto &w : r.link->written)
        stream += w.bytes;
    QCOMPARE(stream, expected.join());

    // All 1024 bytes come from blocks 1 to 16, the identity's codes included.
    QCOMPARE(r.p.image.toByteArray(), r.radio.memory);
    QCOMPARE(r.link->progressValues.last(), 16);
    QCOMPARE(r.link->progressValues.count(16), 1);
    QCOMPARE(r.p.LinkCounter, 18);
    QCOMPARE(r.p.LinkDirection, 55);
    QVERIFY(!r.link->portOpen());
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::ReadCompleted);
    // The first frame leaves 10 ms after OK; the notice comes 50 + 20 ms
    // after the end frame.
    QCOMPARE(r.writtenAt(0), 10.0);
    QCOMPARE(r.link->prompts[0].atMs, r.link->written.last().atMs + 70);
    QVERIFY(!r.p.PriorityChannelInvalid);
    QVERIFY(r.p.QuorlinkOwnIDInvalid);
    QCOMPARE(r.p.CurrentFileName, QStringLiteral("VQ-731.dat"));
    QVERIFY(!r.p.HasFile);
}

void TransferSessionTest::writeSendsTheExactPacketsAndTheRadioTakesThem()
{
    Run r(TransferDirection::Write);
    r.radio.setModel(0x01, 0xF8);
    r.p.PriorityChannelInvalid = r.p.QuorlinkOwnIDInvalid = r.p.PTTCodeCheckArmed = true;
    r.p.PTTCodeMissing = 2;
    const QByteArray radioBefore = r.radio.memory;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::WriteCompleted);

    // Every write clears byte 12 of the channel records and sets 0x00C.
    for (int c = 1; c <= 16; ++c)
        QCOMPARE(int(r.p.image[0x10 * c + 12]), 0x00);
    QCOMPARE(int(r.p.image[0x00C]), 0xFF);

    const QList<QByteArray> frames = r.radio.frames;
    QCOMPARE(frames.size(), 3 + 49 + 1);
    QCOMPARE(frames.mid(0, 3), (QList<QByteArray>{"PROGRAM", hex("02"), hex("06")}));
    QCOMPARE(frames.last(), hex("45"));
    const QList<int> addresses = vqtest::writePacketAddresses();
    QCOMPARE(addresses.size(), 49);
    for (int n = 1; n <= 49; ++n) {
        const QByteArray packet = frames.at(2 + n);
        const int address = addresses.at(n - 1);
        const int length = n == 29 ? 8 : 16;
        QCOMPARE(packet.left(4), QByteArray().append(char(0x57)).append(char(address >> 8))
                                      .append(char(address & 0xFF)).append(char(length)));
        QCOMPARE(packet.size(), 4 + length);
        const QByteArray data = n == 1 ? hex("FFFFFFFFFFFFFFFFFFFFFF00FFFF03FF") : r.p.image.bytes(address, length);
        QCOMPARE(packet.mid(4), data);
    }

    // The radio holds the document where the write reaches and keeps its own
    // bytes elsewhere.
    const QByteArray mem = r.radio.memory;
    QCOMPARE(mem.mid(0x000, 16), hex("FFFFFFFFFFFFFFFFFFFFFF00FFFF03FF"));
    QCOMPARE(mem.mid(0x010, 0x170), r.p.image.bytes(0x010, 0x170));
    QCOMPARE(mem.mid(0x180, 0x38), radioBefore.mid(0x180, 0x38));
    QCOMPARE(mem.mid(0x1B8, 0x188), r.p.image.bytes(0x1B8, 0x188));
    QCOMPARE(mem.mid(0x340, 0xC0), radioBefore.mid(0x340, 0xC0));

    QCOMPARE(r.p.LinkCounter, 50);
    QCOMPARE(r.link->progressValues.last(), 49);
    QVERIFY(!r.p.PriorityChannelInvalid);
    QVERIFY(!r.p.QuorlinkOwnIDInvalid);
    QVERIFY(!r.p.PTTCodeCheckArmed);
    QCOMPARE(r.p.PTTCodeMissing, 2);
}

void TransferSessionTest::pacedTransferKeepsTheLineBusyForItsFrames_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("hostBytes");
    QTest::addColumn<int>("radioBytes");
    QTest::addColumn<int>("frames");
    // read: 7+1+1+17*(4+1)+1 out, 1+8+1+17*(68+1) in; write: 7+1+1+48*20+12+1
    // out, 1+8+1+49 in (the end frame's answer is not waited for).
    QTest::newRow("read") << 0 << 95 << 1183 << 38;
    QTest::newRow("write") << 1 << 982 << 59 << 53;
}

void TransferSessionTest::pacedTransferKeepsTheLineBusyForItsFrames()
{
    QFETCH(int, direction);
    QFETCH(int, hostBytes);
    QFETCH(int, radioBytes);
    QFETCH(int, frames);
    Run r{TransferDirection(direction)};
    r.radio.setModel(0x01, 0xF8);
    r.link->paced = true;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
    // From OK to the notice: the line time of every byte but the end
    // frame's, 10 ms before the first frame, 1 ms before each further frame,
    // and 50 + 20 ms after the end frame.
    const double byteMs = vqtest::kByteTimeUs / 1000.0;
    const double floor = (hostBytes - 1 + radioBytes) * byteMs + 10 + (frames - 1) + 70;
    QVERIFY2(qAbs(r.link->prompts.last().atMs - floor) < 0.5,
             qPrintable(QStringLiteral("%1 vs %2").arg(r.link->prompts.last().atMs).arg(floor)));
}

void TransferSessionTest::modelCheck_data()
{
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<int>("radioModel");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("answer");  // PromptAnswer
    QTest::addColumn<bool>("writes");
    QTest::addColumn<double>("endAnswerAfterMs");  // when the radio answers the end frame
    // The document is band 01, model F8.
    QTest::newRow("same model") << 0x01 << 0xF8 << false << 0 << true << 0.0;
    QTest::newRow("other model code") << 0x01 << 0xF9 << true << int(PromptAnswer::Cancel) << false << 0.0;
    QTest::newRow("other model code, overwrite") << 0x01 << 0xFC << true << int(PromptAnswer::Ok) << true << 0.0;
    QTest::newRow("model 33 is accepted") << 0x01 << 0x33 << false << 0 << true << 0.0;
    QTest::newRow("other band") << 0x21 << 0xF8 << true << int(PromptAnswer::Cancel) << false << 0.0;
    QTest::newRow("other band, model 33") << 0x21 << 0x33 << true << int(PromptAnswer::Cancel) << false << 0.0;
    // The dialog closes after its wait whatever the radio answers, and when.
    QTest::newRow("declined, end frame answered after 60 ms") << 0x21 << 0xF8 << true << int(PromptAnswer::Cancel) << false << 60.0;
}

void TransferSessionTest::modelCheck()
{
    QFETCH(int, radioBand);
    QFETCH(int, radioModel);
    QFETCH(bool, asks);
    QFETCH(int, answer);
    QFETCH(bool, writes);
    QFETCH(double, endAnswerAfterMs);
    Run r(TransferDirection::Write);
    r.radio.setModel(uint8_t(radioBand), uint8_t(radioModel));
    r.link->carry = [endAnswerAfterMs](const QByteArray &frame, const QByteArray &answer) {
        return QList<VirtualLink::Piece>{{frame == hex("45") ? endAnswerAfterMs : 0.0, answer}};
    };
    if (asks)
        r.link->answers << PromptAnswer(answer);
    QVERIFY(r.link->run());
    QCOMPARE(!r.link->prompts.isEmpty() && r.link->prompts[0].kind == LinkPrompt::ModelMismatch, asks);
    if (writes) {
        QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
        QCOMPARE(r.radio.frames.size(), 53);
    } else {
        // Declined: the end frame follows the acknowledgement, no packet, no notice.
        QCOMPARE(*r.link->outcome, LinkOutcome::Declined);
        QCOMPARE(r.framesFrom(3), QList<QByteArray>{hex("45")});
        QCOMPARE(r.link->prompts.size(), 1);
        QVERIFY(!r.link->portOpen());
        // The dialog closes 30 + 100 ms after the end frame.
        QCOMPARE(r.link->finishedAtMs, r.link->written.last().atMs + 130);
    }
}

void TransferSessionTest::writeRefusals_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("ownId");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("pttByte");  // PTT ID byte of channel 9
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("armedAfter");
    const int none = int(WriteRefusal::None);
    QTest::newRow("nothing set") << false << false << false << 3 << 0xB1 << none << false;
    QTest::newRow("priority before own id") << true << true << true << 3 << 0xB1 << int(WriteRefusal::PriorityChannel) << true;
    QTest::newRow("own id before codes") << false << true << true << 3 << 0xB1 << int(WriteRefusal::OwnFleetAndID) << true;
    QTest::newRow("begin code") << false << false << true << 1 << 0xB1 << int(WriteRefusal::BeginCode) << true;
    QTest::newRow("end code, B3 counts") << false << false << true << 2 << 0xB3 << int(WriteRefusal::EndCode) << true;
    QTest::newRow("both codes, B5 counts") << false << false << true << 3 << 0xB5 << int(WriteRefusal::BothCodes) << true;
    QTest::newRow("armed, no code missing") << false << false << true << 0 << 0xB1 << none << true;
    QTest::newRow("B2 is off: disarms") << false << false << true << 1 << 0xB2 << none << false;
    QTest::newRow("FF is off: disarms") << false << false << true << 3 << 0xFF << none << false;
    QTest::newRow("BF is off: disarms") << false << false << true << 3 << 0xBF << none << false;
}

void TransferSessionTest::writeRefusals()
{
    QFETCH(bool, priority);
    QFETCH(bool, ownId);
    QFETCH(bool, armed);
    QFETCH(int, missing);
    QFETCH(int, pttByte);
    QFETCH(int, refusal);
    QFETCH(bool, armedAfter);
    Program p;
    for (int c = 1; c <= 16; ++c)
        p.image[0x10 * c + 14] = c % 2 ? 0xB0 : 0xFF;  // programmed or not, PTT ID off
    p.image[0x10 * 9 + 14] = uint8_t(pttByte);
    p.PriorityChannelInvalid = priority;
    p.QuorlinkOwnIDInvalid = ownId;
    p.PTTCodeCheckArmed = armed;
    p.PTTCodeMissing = missing;
    const RadioImage before = p.image;
    QCOMPARE(int(CheckWriteAllowed(p)), refusal);
    QCOMPARE(p.PTTCodeCheckArmed, armedAfter);
    QCOMPARE(p.PTTCodeMissing, missing);
    QVERIFY(p.image == before);
}

void TransferSessionTest::refusalTexts()
{
    QCOMPARE(WriteRefusalText(WriteRefusal::PriorityChannel, false),
             QStringLiteral("The following setting is incorrect.\r\n\r\n\"Priority Channel\""));
    QCOMPARE(WriteRefusalText(WriteRefusal::OwnFleetAndID, true),
             QStringLiteral("以下设置错误。\r\n\r\n\"队列（自身）\"\r\n\"ID（自身）\""));
    QCOMPARE(WriteRefusalText(WriteRefusal::BeginCode, false),
             QStringLiteral("The following setting is incorrect.\r\n\"Begin of TX code\""));
    QCOMPARE(WriteRefusalText(WriteRefusal::EndCode, true),
             QStringLiteral("以下设置错误。\r\n\r\n\"发射结束代码\""));
    QCOMPARE(WriteRefusalText(WriteRefusal::BothCodes, false),
             QStringLiteral("The following setting is incorrect.\r\n\"Begin of TX code\"\r\n\"End of TX code\""));
}

void TransferSessionTest::faultsEndInTheErrorDialogOnTime_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("delayMs");  // from the struck frame to the dialog
    // No answer, or one that is ignored: time-out (500 ms reading, 200 ms
    // writing) and the 100 ms pause. A wrong block or packet answer: 3 ms
    // and the pause.
    const int R = 0, W = 1;
    QTest::newRow("read: silence at the handshake") << R << int(RadioFault::Silence) << 1 << 600.0;
    QTest::newRow("read: NAK to the handshake") << R << int(RadioFault::WrongFirstByte) << 1 << 600.0;
    QTest::newRow("read: 7 identity bytes") << R << int(RadioFault::ShortReply) << 2 << 600.0;
    QTest::newRow("read: garbage for the identity") << R << int(RadioFault::Garbage) << 2 << 600.0;
    QTest::newRow("read: NAK after the identity") << R << int(RadioFault::WrongFirstByte) << 3 << 600.0;
    QTest::newRow("read: short block 5") << R << int(RadioFault::ShortReply) << RadioFault::readBlockFrame(5) << 600.0;
    QTest::newRow("read: block 9 without its mark") << R << int(RadioFault::WrongFirstByte) << RadioFault::readBlockFrame(9) << 103.0;
    QTest::newRow("read: garbage for block 16") << R << int(RadioFault::Garbage) << RadioFault::readBlockFrame(16) << 600.0;
    QTest::newRow("read: NAK after block 17") << R << int(RadioFault::WrongFirstByte) << RadioFault::readAckFrame(17) << 103.0;
    QTest::newRow("read: silence after block 3") << R << int(RadioFault::Silence) << RadioFault::readAckFrame(3) << 600.0;
    QTest::newRow("read: line dropped at block 8") << R << int(RadioFault::LineDrop) << RadioFault::readBlockFrame(8) << 600.0;
    QTest::newRow("write: silence at the identity") << W << int(RadioFault::Silence) << 2 << 300.0;
    QTest::newRow("write: NAK at packet 1") << W << int(RadioFault::WrongFirstByte) << RadioFault::writePacketFrame(1) << 103.0;
    QTest::newRow("write: NAK at packet 29") << W << int(RadioFault::WrongFirstByte) << RadioFault::writePacketFrame(29) << 103.0;
    QTest::newRow("write: garbage at packet 30") << W << int(RadioFault::Garbage) << RadioFault::writePacketFrame(30) << 103.0;
    QTest::newRow("write: silence at packet 49") << W << int(RadioFault::Silence) << RadioFault::writePacketFrame(49) << 300.0;
    QTest::newRow("write: line dropped at packet 12") << W << int(RadioFault::LineDrop) << RadioFault::writePacketFrame(12) << 300.0;
    // A refused answer followed at once by the right one: the refusal
    // stands, and nothing moves on. Two bytes for one answer: the line is
    // out of step, at once.
    const int refusedThenRight = int(RadioFault::RefusedThenRight);
    QTest::newRow("read: 15 06 to the handshake") << R << refusedThenRight << 1 << 103.0;
    QTest::newRow("read: 15 06 after block 4") << R << refusedThenRight << RadioFault::readAckFrame(4) << 103.0;
    QTest::newRow("read: 15 06 after block 17") << R << refusedThenRight << RadioFault::readAckFrame(17) << 103.0;
    QTest::newRow("write: 15 06 at packet 10") << W << refusedThenRight << RadioFault::writePacketFrame(10) << 103.0;
    QTest::newRow("write: 15 06 at packet 49") << W << refusedThenRight << RadioFault::writePacketFrame(49) << 103.0;
    // A byte that answers no frame of ours, beyond an answer or between two
    // frames: the line is out of step, at once; the try goes no further.
    const int doubled = int(RadioFault::Doubled), stray = int(RadioFault::StrayAfter);
    QTest::newRow("write: packet 5 answered 06 06") << W << doubled << RadioFault::writePacketFrame(5) << 103.0;
    QTest::newRow("write: a byte after the handshake's 06") << W << stray << 1 << 103.0;
    QTest::newRow("read: a byte after the handshake's 06") << R << stray << 1 << 103.0;
    QTest::newRow("read: a stray byte before block 1") << R << stray << 3 << 103.0;
    QTest::newRow("read: block 9 answered twice") << R << doubled << RadioFault::readBlockFrame(9) << 103.0;
    QTest::newRow("read: identity answered twice") << R << doubled << 2 << 103.0;
    QTest::newRow("read: the last acknowledgement answered twice") << R << doubled << RadioFault::readAckFrame(17) << 103.0;
}

void TransferSessionTest::faultsEndInTheErrorDialogOnTime()
{
    QFETCH(int, direction);
    QFETCH(int, kind);
    QFETCH(int, frame);
    QFETCH(double, delayMs);
    Run r{TransferDirection(direction)};
    r.radio.setModel(0x01, 0xF8);
    r.radio.faults << RadioFault::at(RadioFault::Kind(kind), frame);
    const RadioImage before = r.p.image;
    r.p.PriorityChannelInvalid = true;
    r.p.CurrentFileName = QStringLiteral("/data/mine.dat");
    r.link->answers << PromptAnswer::Cancel;
    QVERIFY(r.link->run());

    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    QCOMPARE(r.link->prompts[0].atMs, r.writtenAt(frame - 1) + delayMs);
    // Cancel sends the end frame and nothing else.
    QCOMPARE(r.link->written.size(), frame + 1);
    QCOMPARE(r.link->written.last().bytes, hex("45"));
    QCOMPARE(r.link->written.last().atMs, r.link->prompts[0].atMs);
    QVERIFY(!r.link->portOpen());
    // A refused step advances nothing.
    if (direction == 1 && frame > 3)
        QCOMPARE(r.p.LinkCounter, frame - 3);

    if (direction == 0) {
        // Nothing of a failed read reaches the document.
        QVERIFY(r.p.image == before);
        QVERIFY(r.p.PriorityChannelInvalid);
        QCOMPARE(r.p.CurrentFileName, QStringLiteral("/data/mine.dat"));
    } else {
        RadioImage expected = before;
        if (frame > 3)
            ClearSignalFlags(expected);
        QVERIFY(r.p.image == expected);
        QVERIFY(r.p.PriorityChannelInvalid);
    }
}

void TransferSessionTest::retryCompletesTheTransfer_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<RadioFault>("fault");
    using F = RadioFault;
    QTest::newRow("read, block 12 without its mark") << 0 << F::at(F::WrongFirstByte, F::readBlockFrame(12));
    QTest::newRow("read, silence at the identity") << 0 << F::at(F::Silence, 2);
    QTest::newRow("write, NAK at packet 40") << 1 << F::nakAtPacket(40);
    QTest::newRow("read, a stray byte before block 1") << 0 << F::at(F::StrayAfter, 3);
    QTest::newRow("write, packet 20 answered twice") << 1 << F::at(F::Doubled, F::writePacketFrame(20));
    // A 57 that comes after the request, and the block's last byte lost on
    // the line: the answer has its length and its mark, one byte off.
    QTest::newRow("read, block 1 behind a 57, one byte short") << 0 << F::shifted(F::readBlockFrame(1), 0x57);
    QTest::newRow("read, block 9 behind a 57, one byte short") << 0 << F::shifted(F::readBlockFrame(9), 0x57);
}

void TransferSessionTest::retryCompletesTheTransfer()
{
    QFETCH(int, direction);
    QFETCH(RadioFault, fault);
    const int frame = fault.frame;
    Run r{TransferDirection(direction)};
    r.radio.setModel(0x01, 0xF8);
    r.radio.faults << fault;
    r.link->answers << PromptAnswer::Retry;
    QVERIFY(r.link->run());
    QCOMPARE(r.link->prompts.size(), 2);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
    QCOMPARE(r.radio.sessions, 2);
    // The handshake goes out again 1700 ms after Retry and 10 ms more.
    QCOMPARE(r.writtenAt(frame), r.link->prompts[0].atMs + 1710);
    QCOMPARE(r.link->written.at(frame).bytes, QByteArray("PROGRAM"));
    QVERIFY(r.link->progressValues.contains(0));
    if (direction == 0) {
        QCOMPARE(r.p.image.toByteArray(), r.radio.memory);
    } else {
        QCOMPARE(r.radio.memory.mid(0x200, 0x140), r.p.image.bytes(0x200, 0x140));
        QCOMPARE(r.radio.frames.size(), frame + 53);
    }
}

void TransferSessionTest::lateCopyOfAnAnswerIsCaught_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("frame");  // whose answer the radio sends twice
    const int R = 0, W = 1;
    QTest::newRow("write: packet 5 answered 06 06") << W << RadioFault::writePacketFrame(5);
    QTest::newRow("write: packet 49 answered 06 06") << W << RadioFault::writePacketFrame(49);
    QTest::newRow("read: the acknowledgement of block 4") << R << RadioFault::readAckFrame(4);
    QTest::newRow("read: the acknowledgement of block 17") << R << RadioFault::readAckFrame(17);
    QTest::newRow("read: the handshake") << R << 1;
}

void TransferSessionTest::lateCopyOfAnAnswerIsCaught()
{
    // At the line rate the copy comes a byte time after the answer, when
    // the next frame has left: it is taken for that frame's answer, and the
    // answers run one behind. The answer the copy stood in for comes when
    // none is expected, at the latest while the end frame's answer may come:
    // the transfer never completes so; Retry does it again, right.
    QFETCH(int, direction);
    QFETCH(int, frame);
    Run r{TransferDirection(direction)};
    r.link->paced = true;
    r.radio.setModel(0x01, 0xF8);
    r.radio.faults << RadioFault::at(RadioFault::Doubled, frame);
    r.link->answers << PromptAnswer::Retry;
    QVERIFY(r.link->run(120000));
    QCOMPARE(r.link->prompts.first().kind, LinkPrompt::LinkError);
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
    QCOMPARE(r.link->prompts.size(), 2);
    QCOMPARE(r.radio.sessions, 2);
    if (direction == 0)
        QCOMPARE(r.p.image.toByteArray(), r.radio.memory);
    else
        QCOMPARE(r.radio.memory.mid(0x010, 0x170), r.p.image.bytes(0x010, 0x170));
}

void TransferSessionTest::answersThatNeedNoRetry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<RadioFault>("fault");
    const int R = 0, W = 1;
    QTest::newRow("read: no answer to the end frame")
        << R << RadioFault::at(RadioFault::Silence, RadioFault::readAckFrame(17) + 1);
    QTest::newRow("write: no answer to the end frame")
        << W << RadioFault::at(RadioFault::Silence, RadioFault::writePacketFrame(49) + 1);
}

void TransferSessionTest::answersThatNeedNoRetry()
{
    QFETCH(int, direction);
    QFETCH(RadioFault, fault);
    Run r{TransferDirection(direction)};
    r.radio.setModel(0x01, 0xF8);
    r.radio.faults << fault;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, direction == 0 ? LinkPrompt::ReadCompleted : LinkPrompt::WriteCompleted);
    QCOMPARE(r.link->prompts[0].atMs, r.link->written.last().atMs + 70);
    QCOMPARE(r.radio.frames.last(), hex("45"));
    // Every frame of the plan went out once, and was answered by its own answer.
    QCOMPARE(r.radio.sessions, 1);
    if (direction == 0) {
        QCOMPARE(r.radio.frames.size(), 3 + 2 * 17 + 1);
        QCOMPARE(r.p.image.toByteArray(), r.radio.memory);
    } else {
        QCOMPARE(r.radio.frames.size(), 3 + 49 + 1);
        QCOMPARE(r.radio.memory.mid(0x010, 0x170), r.p.image.bytes(0x010, 0x170));
        QCOMPARE(r.radio.memory.mid(0x1B8, 0x188), r.p.image.bytes(0x1B8, 0x188));
    }
}

void TransferSessionTest::portLostMidTransferStillEndsTheRadiosSession()
{
    // The adaptor goes away during packet 6 and is back before the error
    // dialog: the port is opened again for it, and Cancel's end frame
    // reaches the radio.
    Run r(TransferDirection::Write);
    r.radio.setModel(0x01, 0xF8);
    r.link->paced = true;
    r.session->start();
    double t = 0;
    while (r.link->written.size() < 3 + 6 && t < 1000)
        r.link->runUntil(t += 0.1);
    QCOMPARE(r.link->written.last().bytes.left(3), hex("570050"));
    r.link->closePort();  // while packet 6 is still on the line
    r.link->answers << PromptAnswer::Cancel;
    r.link->runUntil(2000);
    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    QCOMPARE(r.link->opens, 2);
    QCOMPARE(r.radio.frames.last(), hex("45"));
    QVERIFY(!r.link->portOpen());
}

void TransferSessionTest::answersWhileTheErrorDialogIsOpenAreIgnored()
{
    // The radio answers the handshake only after the time-out; the answer
    // arrives while the user still looks at the error dialog.
    Run r(TransferDirection::Read);
    r.radio.faults << RadioFault::at(RadioFault::Silence, 1);
    r.link->answerDelayMs = 1000;
    QVERIFY(!r.link->run(650));
    QCOMPARE(r.link->prompts.size(), 1);
    QCOMPARE(r.link->prompts[0].atMs, 610.0);
    // The radio's late 06, as if it had woken up: nothing may move on.
    r.session->receive(hex("06"));
    QCOMPARE(r.p.LinkStep, 1);
    r.link->runUntil(2000);
    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    QCOMPARE(r.link->written.size(), 2);
    QCOMPARE(r.link->written.last().bytes, hex("45"));
}

void TransferSessionTest::portThatCannotBeOpenedShowsTheErrorDialog()
{
    Run r(TransferDirection::Read);
    r.link->portAvailable = false;
    const RadioImage before = r.p.image;
    r.link->answers << PromptAnswer::Retry << PromptAnswer::Cancel;
    QVERIFY(r.link->run());
    QCOMPARE(r.link->prompts.size(), 2);
    QCOMPARE(r.link->prompts[0].kind, LinkPrompt::LinkError);
    QCOMPARE(r.link->prompts[0].atMs, 103.0);
    QCOMPARE(r.link->prompts[1].kind, LinkPrompt::LinkError);
    QCOMPARE(*r.link->outcome, LinkOutcome::Cancelled);
    QVERIFY(r.radio.frames.isEmpty());
    QVERIFY(r.p.image == before);
}

void TransferSessionTest::startResetsTheSendMarker()
{
    // Whatever step another session last sent, the handshake goes out.
    Run r(TransferDirection::Read);
    r.p.LinkLastSentStep = 1;
    QVERIFY(r.link->run());
    QCOMPARE(*r.link->outcome, LinkOutcome::Completed);
}

QTEST_GUILESS_MAIN(TransferSessionTest)
#include "tst_transfer_session.moc"

// The channel codec without windows: records to texts and back, in both
// languages, field by field and value by value.

#include <QRandomGenerator>
#include <QtTest>

#include "channels/ChannelCodec.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"

using namespace vq;

namespace {

// Turns 32 hex digits into a record array. Q_ASSERT checks the length only in debug builds.
ChannelRecordBytes recordOf(const char *hexText)
{
    const QByteArray bytes = QByteArray::fromHex(hexText);
    Q_ASSERT(bytes.size() == kChannelRecordSize);
    ChannelRecordBytes r{};
    for (int k = 0; k < kChannelRecordSize; ++k)
        r[size_t(k)] = uint8_t(bytes[k]);
    return r;
}

// The record as spaced upper-case hex ("00 25 51 14 ..."), the form of the expected byte columns.
QByteArray hexOf(const RadioImage &image, int channel)
{
    return image.bytes(ChannelAddress(channel), kChannelRecordSize).toHex(' ').toUpper();
}

void putRecord(RadioImage &image, int channel, const ChannelRecordBytes &r)
{
    for (int k = 0; k < kChannelRecordSize; ++k)
        image[ChannelAddress(channel) + k] = r[size_t(k)];
}

// The texts of a record in one line: the nine grid texts, SP unmute, busy
// lockout, autodial, then "C" for compander and "B" for beat shift.
QString line(const ChannelTextRecord &t)
{
    // The thirteen fields joined with '|'. The last field is two marks: compander on and beat
    // shift off gives "C-".
    QStringList parts;
    for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k)
        parts << t.gridText(k);
    parts << t.ChSpUnmuteText << t.ChBusyLockoutText << t.ChAutodialText
          << (QString(t.ChCompander ? "C" : "-") + (t.ChBeatShift ? "B" : "-"));
    return parts.join(QLatin1Char('|'));
}

// The inverse of line. The flags are found by containment, so "CB", "BC" and "C-" all read back,
// and a field with neither letter clears both.
ChannelTextRecord recordFromLine(const QString &text)
{
    const QStringList p = text.split(QLatin1Char('|'));
    Q_ASSERT(p.size() == 13);
    ChannelTextRecord t;
    for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k)
        t.gridText(k) = p[k - 1];
    t.ChSpUnmuteText = p[9];
    t.ChBusyLockoutText = p[10];
    t.ChAutodialText = p[11];
    t.ChCompander = p[12].contains(QLatin1Char('C'));
    t.ChBeatShift = p[12].contains(QLatin1Char('B'));
    return t;
}

// Only the PTT ID type byte and the language are set; everything else is as in a new Program.
Program programWith(int pttType, bool chinese = false)
{
    Program p;
    p.image[addr::PTTIDType] = uint8_t(pttType);
    p.UseChinese = chinese;
    return p;
}

}  // namespace

// Runs the codec straight on a Program's image, with no windows; most slots are data-driven pairs.
class ChannelCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_data();
    void decode();
    void store_data();
    void store();
    void storeKeepsEverythingElse();
    void storedTextsComeBack_data();
    void storedTextsComeBack();
    void everyToneCode();
    void everyFlagValue_data();
    void everyFlagValue();
    void anyRecordDecodes();
    void newChannelDefaults_data();
    void newChannelDefaults();
    void pttCodeCheckArmed_data();
    void pttCodeCheckArmed();
};

// Each row gives a record, the PTT ID type, the scan-add bit, the language and the expected
// thirteen-field line.
void ChannelCodecTest::decode_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<bool>("scanAdd");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("texts");

    const char *erased = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    // In the erased rows the PTT ID text follows the type: On for type 0, Off for type 1, empty
    // for FFh. An erased record reads as autodial 8 and "CB", with the receive frequency shown as
    // 000.00000.
    QTest::newRow("erased, DTMF") << erased << 0 << false << false
        << "000.00000||None|None|High|Wide|No||On||Option Signalling|8|CB";
    QTest::newRow("erased, Quorlink") << erased << 1 << false << false
        << "000.00000||None|None|High|Wide|No||Off||Option Signalling|8|CB";
    QTest::newRow("erased, no PTT ID type") << erased << 0xFF << false << false
        << "000.00000||None|None|High|Wide|No||||Option Signalling|8|CB";
    QTest::newRow("erased, Chinese") << erased << 0 << true << true
        << "000.00000||无|无|高|宽带|有||开||可选信令|8|CB";
    // A receive frequency of 00000000, or one whose top byte is FF, reads as empty; its text is
    // 000.00000.
    QTest::newRow("RX 00000000 is empty") << "00000000FFFFFFFFFFFFFFFF00AFB0F8" << 0 << true << false
        << "000.00000||None|None|High|Narrow|Yes|None|Off|Carrier|Off|1|--";
    QTest::newRow("RX top byte FF is empty") << "123456FFFFFFFFFFFFFFFFFF00AFB0F8" << 0 << false << false
        << "000.00000||None|None|High|Narrow|No|None|Off|Carrier|Off|1|--";
    // Frequencies are BCD, least significant byte first: 00 25 51 14 reads 14 51 25 00, so
    // 145.12500. Tones are 16-bit, low byte first, in tenths: 9E 02 is 0x029E = 670, so 67.0, and
    // C7 09 is 2503, so 250.3.
    QTest::newRow("145.125, narrow low") << "00255114FFFFFFFF9E02C709008FB0F8" << 0 << true << false
        << "145.12500||67.0|250.3|Low|Narrow|Yes|None|Off|QT/DQT|Off|1|--";
    // 13 28 is 0x2813: the 20h in the high byte marks DQT, and bits 0 to 8 hold 0x013 = 19 = octal
    // 23, so D023. Bit 15 clear gives N, and in 13 A8 it is set, which gives I.
    QTest::newRow("TX 145.00625, DQT") << "0025511425065014132813A800FFB1FF" << 0 << false << false
        << "145.12500|145.00625|D023N|D023I|High|Wide|No|None|On|QT/DQT|Off|8|-B";
    QTest::newRow("TX top byte 00 is none") << "002551141234560034001320018FB0F9" << 0 << false << false
        << "145.12500||None|D023N|Low|Narrow|No|None|Off|Carrier|Off|2|C-";
    // EC A9 is 0xA9EC: bits 0 to 8 are 0x1EC = 492 = octal 754, and bit 15 gives I.
    QTest::newRow("QT decode, DQT encode I") << "00255114FFFFFFFF9E02ECA9008FB0F8" << 0 << false << false
        << "145.12500||67.0|D754I|Low|Narrow|No|None|Off|QT/DQT|Off|1|--";
    // A tone whose high byte is 00 or FF reads as None, whatever the low byte.
    QTest::newRow("tones read as none at high 00") << "00255114FFFFFFFF7700FF00008FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Off|Carrier|Off|1|--";
    // Field values that have no text show as empty rather than failing the decode; SP unmute 3
    // below is another such case.
    QTest::newRow("opt signalling bits 11 read empty") << "00255114FFFFFFFFFFFFFFFF068FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No||Off|Carrier|Off|1|--";
    QTest::newRow("DTMF, SP +opt sig, busy carrier") << "00255114FFFFFFFFFFFFFFFF2A8FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|DTMF|Off|Carrier + Opt.Sig.|Carrier|1|--";
    QTest::newRow("Quorlink, SP or, tone") << "00255114FFFFFFFF9E02FFFF448FB0F8" << 0 << false << false
        << "145.12500||67.0|None|Low|Narrow|No|Quorlink|Off|QT/DQT or Opt.Sig.|Off|1|--";
    QTest::newRow("busy 2 with tone is QT/DQT") << "00255114FFFFFFFF9E02FFFF128FB0F8" << 0 << false << false
        << "145.12500||67.0|None|Low|Narrow|No|DTMF|Off|QT/DQT|QT/DQT|1|--";
    QTest::newRow("busy 2, signalling, no tone") << "00255114FFFFFFFFFFFFFFFF128FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|DTMF|Off|Carrier|Option Signalling|1|--";
    QTest::newRow("busy 2, no signalling, no tone") << "00255114FFFFFFFFFFFFFFFF108FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Off|Carrier|QT/DQT|1|--";
    QTest::newRow("SP unmute 3 reads empty") << "00255114FFFFFFFFFFFFFFFF608FB0F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Off||Off|1|--";
    // Under type 0 the PTT ID byte reads On for B3 and Off for B2.
    QTest::newRow("DTMF PTT ID B3 is On") << "00255114FFFFFFFFFFFFFFFF008FB3F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|On|Carrier|Off|1|--";
    QTest::newRow("DTMF PTT ID B2 is Off") << "00255114FFFFFFFFFFFFFFFF008FB2F8" << 0 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Off|Carrier|Off|1|--";
    // Under type 1 the low nibble chooses: 1 is Own, 2 to 9 are Fleet List 1 to 8 (4 gives Fleet
    // List 3), and A reads as Off.
    QTest::newRow("Quorlink B1 Own") << "00255114FFFFFFFFFFFFFFFF008FB1F8" << 1 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Own|Carrier|Off|1|--";
    QTest::newRow("Quorlink B4 Fleet List 3") << "00255114FFFFFFFFFFFFFFFF008FB4F8" << 1 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Fleet List 3|Carrier|Off|1|--";
    QTest::newRow("Quorlink BA Off") << "00255114FFFFFFFFFFFFFFFF008FBAF8" << 1 << false << false
        << "145.12500||None|None|Low|Narrow|No|None|Off|Carrier|Off|1|--";
    QTest::newRow("Quorlink fleet, Chinese") << "00255114FFFFFFFFFFFFFFFF00FFB9F8" << 1 << true << true
        << "145.12500||无|无|高|宽带|有|无|队列表 8|载波|关|1|-B";
    // A PTT ID type other than 0, 1 and FF also gives an empty PTT ID text.
    QTest::newRow("PTT type 7 gives no text") << "00255114FFFFFFFFFFFFFFFF008FB1F8" << 7 << false << false
        << "145.12500||None|None|Low|Narrow|No|None||Carrier|Off|1|--";
    // Each nibble above 9 shows as '?' in its place: 0A 25 51 A4 read backwards gives ?45.1250?.
    QTest::newRow("malformed BCD shows marks") << "0A2551A4FFB0FF12FFFFFFFF008FB0F8" << 0 << false << false
        << "?45.1250?|12?.??0??|None|None|Low|Narrow|No|None|Off|Carrier|Off|1|--";
    // Tones above the list still read in tenths: 0x4000 = 16384 gives 1638.4, and 0x8000 gives
    // 3276.8.
    QTest::newRow("QT beyond the list") << "00255114FFFFFFFF00400080008FB0F8" << 0 << false << false
        << "145.12500||1638.4|3276.8|Low|Narrow|No|None|Off|QT/DQT|Off|1|--";
    // The 20h mark alone is enough for DQT. FF A1 is 0xA1FF: bits 0 to 8 are 0x1FF = octal 777,
    // and bit 15 gives I.
    QTest::newRow("DQT mark without bit 11") << "00255114FFFFFFFF1320FFA1008FB0F8" << 0 << false << false
        << "145.12500||D023N|D777I|Low|Narrow|No|None|Off|QT/DQT|Off|1|--";
}

// Channel 5 gets the record and its scan-add bit, the channel table is built, and then the decoded
// line is compared.
void ChannelCodecTest::decode()
{
    QFETCH(QString, record);
    QFETCH(int, pttType);
    QFETCH(bool, scanAdd);
    QFETCH(bool, chinese);
    QFETCH(QString, texts);
    Program p = programWith(pttType, chinese);
    putRecord(p.image, 5, recordOf(record.toLatin1()));
    SetScanAddBit(p.image, 5, scanAdd);
    BuildChannelTable(p);
    QCOMPARE(line(DecodeChannelRecord(p, 5)), texts);
}

// Each row stores a line of texts into one channel and gives the 16 bytes expected after it. The
// scan-add bits are checked as one 16-bit number, with channels 1 to 8 in the low byte.
void ChannelCodecTest::store_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("scanBits");  // 0x17E | 0x17F << 8 after the store, from 0x0000

    const char *erased = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
    // The scan text Yes on channel 1 sets bit 0, so 0x0001.
    QTest::newRow("145.125 all defaults") << 1 << erased << 0 << false
        << "145.12500||None|None|High|Wide|Yes|None|Off|Carrier|Off|1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF F8 BF B0 F8" << 0x0001;
    // The short text "145.125" stores as 145.12500. Scan No leaves both scan bytes at 0.
    QTest::newRow("short frequency text") << 2 << erased << 0 << false
        << "145.125|145.00625|67.0|250.3|Low|Narrow|No|DTMF|On|x|x|3|CB"
        << "00 25 51 14 25 06 50 14 9E 02 C7 09 FB CF B1 FA" << 0x0000;
    QTest::newRow("DQT N and I") << 3 << erased << 0 << false
        << "145.12500||D023N|D754I|High|Wide|No|Quorlink|Off|||8|--"
        << "00 25 51 14 FF FF FF FF 13 28 EC A9 FC BF B0 FF" << 0x0000;
    // 400.00000 stores as 00 00 00 40 and 410 as 00 00 00 41. The scan text Yes on channel 9 sets
    // bit 8, so 0x0100.
    QTest::newRow("Quorlink Own, channel 9 scan") << 9 << erased << 1 << false
        << "400.00000|410.00000|None|None|Low|Wide|Yes|None|Own|||1|--"
        << "00 00 00 40 00 00 00 41 FF FF FF FF F8 9F B1 F8" << 0x0100;
    // Channel 8 is the top bit of the low scan byte, so 0x0080.
    QTest::newRow("Quorlink Fleet List 3, channel 8 scan") << 8 << erased << 1 << false
        << "400.00000||None|None|Low|Wide|Yes|None|Fleet List 3|||1|--"
        << "00 00 00 40 FF FF FF FF FF FF FF FF F8 9F B4 F8" << 0x0080;
    // Channel 16 is the top bit of the high scan byte, so 0x8000.
    QTest::newRow("Chinese words") << 16 << erased << 1 << true
        << "145.12500||无|无|低|窄带|有|无|队列表 8|||1|-B"
        << "00 25 51 14 FF FF FF FF FF FF FF FF F8 CF B9 F8" << 0x8000;
    // Words the codec does not know leave their bits as they were; only the autodial byte changes,
    // FA to F9 for autodial 2. Autodial n is stored as F8h + n - 1.
    QTest::newRow("unknown words keep their bits") << 4 << "00255114FFFFFFFF9E029E0226BFB1FA" << 0 << false
        << "145.12500||67.0|67.0|Hoch|Breit|Ja||Ein|||2|--"
        << "00 25 51 14 FF FF FF FF 9E 02 9E 02 26 BF B1 F9" << 0x0000;
    // As in the row above, bytes 12 and 13 come out unchanged (26 BF), while the Chinese tone
    // words store FF FF.
    QTest::newRow("English words while Chinese") << 4 << "00255114FFFFFFFF9E029E0226BFB1FA" << 0 << true
        << "145.12500||无|无|High|Narrow|Yes|None|Off|||2|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF 26 BF B1 F9" << 0x0000;
    // Empty texts clear the frequencies to FF bytes but write tones as 00 00, while the text None
    // writes FF FF.
    QTest::newRow("empty texts") << 6 << "00255114002551149E029E02008FB0F8" << 0 << false
        << "||||||||||||--"
        << "FF FF FF FF FF FF FF FF 00 00 00 00 00 8F B0 F8" << 0x0000;
    // A frequency text holding '?' writes nothing, so the malformed BCD stays byte for byte.
    QTest::newRow("malformed frequency texts keep their bytes") << 7 << "0A2551A4FFB0FF12FFFFFFFF008FB0F8" << 0 << false
        << "?45.1250?|12?.??0??|None|None|Low|Narrow|No|None|Off|Carrier|Off|1|--"
        << "0A 25 51 A4 FF B0 FF 12 FF FF FF FF 00 8F B0 F8" << 0x0000;
    // "D09N" has a digit that is not octal, and "9999.9" is out of range; both tone fields keep 9E
    // 02.
    QTest::newRow("bad DQT and huge QT keep their bytes") << 7 << "00255114FFFFFFFF9E029E02008FB0F8" << 0 << false
        << "145.12500||D09N|9999.9|Low|Narrow|No|None|Off|||1|--"
        << "00 25 51 14 FF FF FF FF 9E 02 9E 02 00 8F B0 F8" << 0x0000;
    // Tones not in the list store in tenths: 68.04 gives 680 = 02A8h and 69.35 gives 694 = 02B6h.
    QTest::newRow("QT not in the list") << 7 << erased << 0 << false
        << "145.12500||68.04|69.35|Low|Narrow|No|None|Off|||1|--"
        << "00 25 51 14 FF FF FF FF A8 02 B6 02 F8 8F B0 F8" << 0x0000;
    QTest::newRow("Fleet List without a number") << 7 << "00255114FFFFFFFFFFFFFFFF008FB5F8" << 1 << false
        << "145.12500||None|None|Low|Narrow|No|None|Fleet List|||1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF 00 8F B5 F8" << 0x0000;
    // Under type FF the PTT ID byte stays B5 even with the text On.
    QTest::newRow("PTT type FF never changes the byte") << 7 << "00255114FFFFFFFFFFFFFFFF008FB5F8" << 0xFF << false
        << "145.12500||None|None|Low|Narrow|No|None|On|||1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF 00 8F B5 F8" << 0x0000;
}

// Both scan bytes start at 0, so the scanBits column shows only what this store sets.
void ChannelCodecTest::store()
{
    QFETCH(int, channel);
    QFETCH(QString, before);
    QFETCH(int, pttType);
    QFETCH(bool, chinese);
    QFETCH(QString, texts);
    QFETCH(QString, after);
    QFETCH(int, scanBits);
    Program p = programWith(pttType, chinese);
    p.image[addr::ScanAddBits] = 0x00;
    p.image[addr::ScanAddBits + 1] = 0x00;
    putRecord(p.image, channel, recordOf(before.toLatin1()));
    StoreChannelRow(p, channel, recordFromLine(texts));
    QCOMPARE(QString::fromLatin1(hexOf(p.image, channel)), after);
    // The scan byte at ScanAddBits + 1 goes into the high eight bits to match the column.
    QCOMPARE(p.image[addr::ScanAddBits] | p.image[addr::ScanAddBits + 1] << 8, scanBits);
}

// The fixed seed gives the same random images on every run.
void ChannelCodecTest::storeKeepsEverythingElse()
{
    // A store of channel n changes its 16 bytes and its scan-add bit, and
    // not one other bit of the image.
    QRandomGenerator random(731);
    for (int n = 1; n <= kChannelCount; ++n) {
        Program p;
        for (int a = 0; a < kImageSize; ++a)
            p.image[a] = uint8_t(random.bounded(256));
        // Types 0, 1 and 2 are used in turn.
        p.image[addr::PTTIDType] = uint8_t(n % 3);
        const RadioImage before = p.image;
        ChannelTextRecord t = recordFromLine(
            QStringLiteral("146.52000|146.52000|D023N|67.0|High|Wide|%1|DTMF|On|||4|CB")
                .arg(n % 2 ? QStringLiteral("Yes") : QStringLiteral("No")));
        StoreChannelRow(p, n, t);
        // Channels 1 to 8 use the first scan byte and 9 to 16 the second, at bit (n - 1) % 8;
        // channel 10 uses mask 02h of the second byte.
        const int scanAddress = addr::ScanAddBits + (n > 8 ? 1 : 0);
        const uint8_t scanMask = uint8_t(1u << ((n - 1) % 8));
        for (int a = 0; a < kImageSize; ++a) {
            if (a >= ChannelAddress(n) && a < ChannelAddress(n) + kChannelRecordSize)
                continue;
            // At the channel's scan byte only its own bit may differ; every other byte outside the
            // record must match in full.
            const uint8_t mask = a == scanAddress ? uint8_t(~scanMask) : 0xFF;
            QVERIFY2((p.image[a] & mask) == (before[a] & mask), qPrintable(QString::number(a, 16)));
        }
        // The scan text is Yes for odd n, so only odd channels end with the bit set.
        QCOMPARE(ScanAddBit(p.image, n), n % 2 == 1);
    }
}

// Each row decodes a record, stores the texts back and gives the bytes expected after that. The
// rows show the cases where a round trip changes bytes.
void ChannelCodecTest::storedTextsComeBack_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("stored");

    QTest::newRow("programmed") << "0025511425065014132813A8228FB1F8" << 0 << false
                                << "00 25 51 14 25 06 50 14 13 28 13 A8 22 8F B1 F8";
    // A TX with top byte 00 comes back as FF FF FF FF. Byte 13 is ORed with 8Fh (70h becomes FFh),
    // and under type 0 B3 becomes B1.
    QTest::newRow("TX read as none") << "00255114123456009E02C709FF70B3F9" << 0 << false
                                     << "00 25 51 14 FF FF FF FF 9E 02 C7 09 FF FF B1 F9";
    // The DQT mark gains bit 11: 13 20 becomes 13 28. 1E E3 is 0xE31E, and 2800h | 11Eh | 8000h
    // gives A91Eh, so 1E A9.
    QTest::newRow("DQT mark without bit 11") << "00255114FFFFFFFF13201EE3008FB0F8" << 0 << false
                                             << "00 25 51 14 FF FF FF FF 13 28 1E A9 00 8F B0 F8";
    // Byte 13 00 becomes 8F. The Quorlink PTT byte C7 keeps its low nibble 7 under B0, so B7.
    QTest::newRow("Quorlink fleet, Chinese") << "00255114FFFFFFFFFFFFFFFF0600C7FF" << 1 << true
                                             << "00 25 51 14 FF FF FF FF FF FF FF FF 06 8F B7 FF";
    // A low nibble of 0Ch is outside 1 to 9, so the byte becomes B0.
    QTest::newRow("Quorlink low nibble 0x0C") << "00255114FFFFFFFFFFFFFFFF008F3CFF" << 1 << false
                                              << "00 25 51 14 FF FF FF FF FF FF FF FF 00 8F B0 FF";
    QTest::newRow("malformed frequencies kept") << "00255A14FFFF0F0FFFFFFFFF008FB0F8" << 0 << false
                                                << "00 25 5A 14 FF FF 0F 0F FF FF FF FF 00 8F B0 F8";
}

// Channel 11 is read and then written with its own decoded texts.
void ChannelCodecTest::storedTextsComeBack()
{
    QFETCH(QString, record);
    QFETCH(int, pttType);
    QFETCH(bool, chinese);
    QFETCH(QString, stored);
    Program p = programWith(pttType, chinese);
    putRecord(p.image, 11, recordOf(record.toLatin1()));
    BuildChannelTable(p);
    StoreChannelRow(p, 11, DecodeChannelRecord(p, 11));
    QCOMPARE(QString::fromLatin1(hexOf(p.image, 11)), stored);
}

// All 65536 values are tried. The outputs start at 5Ah, so a value the encoder left unwritten
// would show, and EncodeToneText must accept every decoded text.
void ChannelCodecTest::everyToneCode()
{
    // Every 16-bit value decodes to a text; storing that text gives the
    // value back where it can be written (QT unchanged, DQT as 0x2800 plus
    // bits 0-8 and bit 15, none as FF FF).
    const QString none = QStringLiteral("None");
    for (int value = 0; value <= 0xFFFF; ++value) {
        const uint8_t lo = uint8_t(value & 0xFF), hi = uint8_t(value >> 8);
        const QString text = ToneCodeText(lo, hi, none);
        uint8_t outLo = 0x5A, outHi = 0x5A;
        QVERIFY2(EncodeToneText(text, none, outLo, outHi), qPrintable(text));
        int expected = value;
        // Examples: 0x2013 has 20h in its high byte and gives 2800h | 013h = 0x2813. 0x1234 is a
        // QT of 466.0 and comes back unchanged.
        if (hi == 0x00 || hi == 0xFF)
            expected = 0xFFFF;
        else if (hi & 0x20)
            expected = 0x2800 | (value & 0x01FF) | (value & 0x8000);
        // On failure the message shows the value, the text and the stored result, the numbers in
        // hex.
        QVERIFY2((outHi << 8 | outLo) == expected,
                 qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(value, 4, 16).arg(text).arg(outHi << 8 | outLo, 4, 16)));
    }
}

void ChannelCodecTest::everyFlagValue_data()
{
    QTest::addColumn<int>("pttType");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("DTMF") << 0 << false;
    QTest::newRow("Quorlink") << 1 << false;
    QTest::newRow("none") << 0xFF << false;
    QTest::newRow("DTMF, Chinese") << 0 << true;
    QTest::newRow("Quorlink, Chinese") << 1 << true;
}

void ChannelCodecTest::everyFlagValue()
{
    // Each of the four flag bytes, all 256 values, the other bytes those of
    // a programmed channel: decode, store the texts, compare.
    QFETCH(int, pttType);
    QFETCH(bool, chinese);
    // The other bytes are those of a programmed channel, so only the byte under test can differ.
    const ChannelRecordBytes base = recordOf("00255114FFFFFFFF9E02FFFF2AAFB1F8");
    for (const int field : {rec::SignalFlags, rec::RfFlags, rec::PTTIDCode, rec::AutodialSlot}) {
        for (int v = 0; v < 256; ++v) {
            Program p = programWith(pttType, chinese);
            ChannelRecordBytes r = base;
            r[size_t(field)] = uint8_t(v);
            putRecord(p.image, 12, r);
            BuildChannelTable(p);
            StoreChannelRow(p, 12, DecodeChannelRecord(p, 12));
            int expected = v;
            // Bits of 8Fh are always set after the store, so 20h comes back as AFh.
            if (field == rec::RfFlags) {
                expected = v | 0x8F;
            } else if (field == rec::PTTIDCode) {
                // Type 0: B1 only when all bits of B1 are set, so F3 gives B1 and 31 gives B0.
                // Type 1: a low nibble of 1 to 9 is kept under B0, so 47 gives B7 and 4C gives B0.
                // Type FF keeps the byte.
                if (pttType == 0)
                    expected = (v & 0xB1) == 0xB1 ? 0xB1 : 0xB0;
                else if (pttType == 1)
                    expected = ((v & 0x0F) >= 1 && (v & 0x0F) <= 9) ? 0xB0 + (v & 0x0F) : 0xB0;
            } else if (field == rec::AutodialSlot) {
                // The top five bits are set and the low three kept, so 03 gives FB.
                expected = 0xF8 + (v & 0x07);
            }
            const QString where = QStringLiteral("byte %1 value %2").arg(field).arg(v, 2, 16);
            QVERIFY2(p.image[ChannelAddress(12) + field] == expected, qPrintable(where));
            // Every other byte of the record must still be the base value.
            for (int k = 0; k < kChannelRecordSize; ++k) {
                if (k == field)
                    continue;
                QVERIFY2(p.image[ChannelAddress(12) + k] == base[size_t(k)], qPrintable(where));
            }
        }
    }
}

// The fixed seed gives 20000 reproducible random records, with PTT ID types 0 to 2.
void ChannelCodecTest::anyRecordDecodes()
{
    // Any 16 bytes decode without failing; a frequency with a digit above 9
    // never shows as a frequency and is never rewritten by a store.
    QRandomGenerator random(7453);
    for (int i = 0; i < 20000; ++i) {
        Program p = programWith(int(random.bounded(3)));
        ChannelRecordBytes r{};
        for (auto &b : r)
            b = uint8_t(random.bounded(256));
        putRecord(p.image, 3, r);
        BuildChannelTable(p);
        const ChannelTextRecord t = DecodeChannelRecord(p, 3);
        const bool rxBad = t.ChRxFreqText.contains(QLatin1Char('?'));
        // A top byte of 00 or FF reads as an empty frequency, so a '?' can only appear with
        // another top byte.
        if (rxBad)
            QVERIFY(r[3] != 0x00 && r[3] != 0xFF);
        StoreChannelRow(p, 3, t);
        // Bytes 0 to 3 hold the receive frequency and bytes 4 to 7 the transmit frequency.
        for (int k = 0; k < 4; ++k) {
            if (rxBad)
                QCOMPARE(p.image[ChannelAddress(3) + k], r[size_t(k)]);
            if (t.ChTxFreqText.contains(QLatin1Char('?')))
                QCOMPARE(p.image[ChannelAddress(3) + 4 + k], r[size_t(4 + k)]);
        }
    }
}

void ChannelCodecTest::newChannelDefaults_data()
{
    QTest::addColumn<int>("pttType");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("after");
    QTest::newRow("DTMF") << 0 << false
        << "145.12500||None|None|High|Wide|Yes|None|Off|Carrier|Off|1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF F8 BF B0 F8";
    QTest::newRow("Quorlink, Chinese") << 1 << true
        << "145.12500||无|无|高|宽带|有|无|关|载波|关|1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF F8 BF B0 F8";
    // Under type FF the PTT ID byte comes out as FF instead of B0, and the PTT ID text is empty.
    QTest::newRow("no PTT ID type") << 0xFF << false
        << "145.12500||None|None|High|Wide|Yes|None||Carrier|Off|1|--"
        << "00 25 51 14 FF FF FF FF FF FF FF FF F8 BF FF F8";
}

void ChannelCodecTest::newChannelDefaults()
{
    QFETCH(int, pttType);
    QFETCH(bool, chinese);
    QFETCH(QString, texts);
    QFETCH(QString, after);
    Program p = programWith(pttType, chinese);
    p.image[addr::ScanAddBits] = 0x00;
    ChannelTextRecord t;
    t.ChPTTIDText = QStringLiteral("stale");  // replaced only under types 0 and 1
    if (pttType <= 1)
        t.ChPTTIDText.clear();
    // Both flags are set first; the expected "--" shows that the defaults clear them.
    t.ChCompander = t.ChBeatShift = true;
    // The defaults for channel 2 from the text "145.125" include scan Yes, checked after the
    // store.
    ApplyNewChannelDefaults(p, 2, QStringLiteral("145.125"), t);
    QCOMPARE(line(t), texts);
    StoreChannelRow(p, 2, t);
    QCOMPARE(QString::fromLatin1(hexOf(p.image, 2)), after);
    QVERIFY(ScanAddBit(p.image, 2));
}

void ChannelCodecTest::pttCodeCheckArmed_data()
{
    QTest::addColumn<int>("pttType");
    QTest::addColumn<QString>("ptt");
    QTest::addColumn<bool>("armed");
    // Only the text On under type 0 sets the flag.
    QTest::newRow("DTMF On") << 0 << "On" << true;
    QTest::newRow("DTMF Off") << 0 << "Off" << false;
    QTest::newRow("Quorlink Own") << 1 << "Own" << false;
    QTest::newRow("type FF On") << 0xFF << "On" << false;
}

void ChannelCodecTest::pttCodeCheckArmed()
{
    QFETCH(int, pttType);
    QFETCH(QString, ptt);
    QFETCH(bool, armed);
    Program p = programWith(pttType);
    ChannelTextRecord t = recordFromLine(QStringLiteral("145.12500||None|None|High|Wide|Yes|None|%1|||1|--").arg(ptt));
    StoreChannelRow(p, 1, t);
    QCOMPARE(p.PTTCodeCheckArmed, armed);
    // The codec only ever sets the flag.
    p.PTTCodeCheckArmed = true;
    // The flag was set by hand, and a store with these texts must leave it set.
    StoreChannelRow(p, 1, t);
    QVERIFY(p.PTTCodeCheckArmed);
}

// Runs the tests with a QCoreApplication and no GUI. The .moc include supplies the meta-object
// code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(ChannelCodecTest)
#include "tst_channel_codec.moc"

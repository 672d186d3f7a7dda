// The bodies of the report's sections as tables of (page, column, row,
// text), from the recording sink, in both languages and over edge bytes.

#include <QtTest>

#include "ReportRecording.h"
#include "channels/BcdFrequency.h"
#include "channels/ChannelRecord.h"
#include "print/ChannelSection.h"

using namespace vq;
using namespace vqtest;

using Pokes = QList<QPair<int, QByteArray>>;  // address, hex bytes
// Registers the alias as a metatype so that addColumn<Pokes> can declare a column of it and QFETCH
// can read it back in the dtmf, quorlink, optional-features and key-and-scan data tests.
Q_DECLARE_METATYPE(Pokes)

namespace {

// Writes the decoded bytes from address upward, one byte per hex pair, so "FF255114" writes four
// bytes at address to address + 3. Adjacent string literals passed here join into one hex string
// before decoding.
void putHex(RadioImage &image, int address, const char *hex)
{
    image.setBytes(address, QByteArray::fromHex(hex));
}

// The text printed at a grid cell of page 1, empty when none.
QString at(const RecordingSink &sink, int column, int row, int page = 1)
{
    // A linear search that returns the first match, so if two texts were recorded in the same
    // cell, only the earlier one is seen.
    for (const RecordedText &t : sink.texts)
        if (t.page == page && t.column == column && t.row == row)
            return t.text;
    // An empty result is also what an expected empty value compares against, as in the "||"
    // entries of channelValues_data, where a cell must print nothing.
    return QString();
}

// The image with nothing programmed in the channels.
RadioImage NoChannels()
{
    // Starts from the new document and erases every byte of every channel record to 0xFF. A record
    // whose first byte is 0xFF is no channel (see channelPages), so each test that starts here
    // prints only the channels it stores itself.
    RadioImage image = NewDocumentImage();
    for (int c = 1; c <= kChannelCount; ++c)
        for (int k = 0; k < kChannelRecordSize; ++k)
            image[ChannelAddress(c) + k] = 0xFF;
    return image;
}

}  // namespace

// Each name_data slot fills a table and the matching slot runs once per row with QFETCH. Every
// test selects its sections with Only() or a filled ReportSelection and inspects the recording
// sink.
class ReportSectionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channelBlock_data();
    void channelBlock();
    void channelValues_data();
    void channelValues();
    void channelPages_data();
    void channelPages();
    void printDecoderLeavesSharedState();
    void testFrequencies_data();
    void testFrequencies();
    void embeddedMessage_data();
    void embeddedMessage();
    void dtmfPage_data();
    void dtmfPage();
    void dtmfValues_data();
    void dtmfValues();
    void quorlinkPage_data();
    void quorlinkPage();
    void quorlinkValues_data();
    void quorlinkValues();
    void damagedBytesPrintAndGoOn();
    void optionalFeaturesPage_data();
    void optionalFeaturesPage();
    void optionalFeaturesValues_data();
    void optionalFeaturesValues();
    void keyAndScanPages_data();
    void keyAndScanPages();
    void keyAndScanValues_data();
    void keyAndScanValues();
};

// A block starts with its heading at column 0, row 13. Labels sit at columns 4 and 70 and values
// at columns 35 and 105 on rows 14 to 21. Row 21 has only the left pair, which gives fifteen
// values. Numbers and tone codes are the same in both languages.
void ReportSectionsTest::channelBlock_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("English") << false
                             << QStringList{
                                    "0,13 Channel12",
                                    "4,14 RX Frequency[MHz]", "35,14 145.12500", "70,14 Busy Channel Lockout", "105,14 QT/DQT",
                                    "4,15 TX Frequency[MHz]", "35,15 146.00000", "70,15 PTT ID Type", "105,15 On",
                                    "4,16 QT/DQT Decode", "35,16 D023N", "70,16 Autodial Memory", "105,16 3",
                                    "4,17 QT/DQT Encode", "35,17 D023I", "70,17 Beat Shift", "105,17 Enabled",
                                    "4,18 Option Signalling", "35,18 DTMF", "70,18 Scan Add", "105,18 Enabled",
                                    "4,19 SP Unmute", "35,19 QT/DQT + Opt.Sig.", "70,19 Priority Channel", "105,19 Enabled",
                                    "4,20 TX Power", "35,20 High", "70,20 Compander", "105,20 Enabled",
                                    "4,21 Wide/Narrow", "35,21 Wide"};
    QTest::newRow("Chinese") << true
                             << QStringList{
                                    "0,13 信道12",
                                    "4,14 接收频率[MHz]", "35,14 145.12500", "70,14 繁忙信道锁定", "105,14 QT/DQT",
                                    "4,15 发射频率[MHz]", "35,15 146.00000", "70,15 PTT ID类型", "105,15 开",
                                    "4,16 QT/DQT解码", "35,16 D023N", "70,16 自动拨号存储器", "105,16 3",
                                    "4,17 QT/DQT编码", "35,17 D023I", "70,17 拍频偏移", "105,17 已开启",
                                    "4,18 可选信令", "35,18 DTMF", "70,18 扫描添加", "105,18 已开启",
                                    "4,19 SP不发音", "35,19 QT/DQT+可选信令", "70,19 优先信道", "105,19 已开启",
                                    "4,20 发射功率", "35,20 高", "70,20 压扩器", "105,20 已开启",
                                    "4,21 宽带/窄带", "35,21 宽带"};
}

// Only channel 12 is programmed, so its block is the first on the page and takes rows 13 to 21.
void ReportSectionsTest::channelBlock()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, cells);
    RadioImage image = NoChannels();
    // Bits: compander, DTMF, busy lockout 2, SP unmute 1; wide, high, beat
    // shift; PTT ID B1 under the Quorlink type; autodial 3; scan add; the
    // priority channel.
    putHex(image, ChannelAddress(12), "00255114000060141328" "13A8" "33FFB1FA");
    // PTT ID type 1 is the type under which the record's B1 PTT ID prints "On" in this block.
    image[addr::PTTIDType] = 1;
    // Marking channel 12 as the priority channel makes "Priority Channel" read Enabled.
    // channelValues sets 0xFF here to get Disabled for every channel.
    image[addr::ScanPriorityChannel] = 12;
    // Channels 9 to 16 use the bits of the second scan-add byte, lowest bit first. Channel 12 is
    // bit 3, 0x08. channelValues_data uses "FE01" for channel 9 and "80FE" for channel 8, bit 7 of
    // the first byte.
    image[addr::ScanAddBits + 1] = 0x08;
    Recorded r;
    // With one section selected, the report has one page, and the block follows the section
    // heading.
    Record(r, image, chinese, Only({SectionChannelInformation}));
    QVERIFY(r.ok);
    // Cells skips the heading at column 0, row 10, which is checked on its own below.
    QCOMPARE(Cells(r.sink), cells);
    // The heading text starts with a blank in both languages. That is why the paging test shows
    // two spaces after the page number for this section.
    QCOMPARE(at(r.sink, 0, 10), chinese ? QStringLiteral(" 信道信息") : QStringLiteral(" Channel Information"));
}

// Each record is hex text, converted with fromHex in channelValues. The values string joins the
// fifteen texts with '|', and an empty entry means no text in that cell (see "B5 under another
// type"). pttType 0 reads as DTMF and 1 as Quorlink in the row names, while 0xFF stands for any
// other type.
void ReportSectionsTest::channelValues_data()
{
    // The fifteen values of a block in print order: RX, busy lockout, TX,
    // PTT ID, decode, autodial, encode, beat shift, signalling, scan add, SP
    // unmute, priority, power, compander, bandwidth.
    QTest::addColumn<int>("channel");
    // The record column holds 32 hex digits, one full record of 16 bytes.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<QByteArray>("scanBits");
    QTest::addColumn<QString>("values");
    QTest::newRow("erased flags, no TX")
        << 2 << QByteArray("00255114FFFFFFFFFFFFFFFFFFFFFFFF") << 0 << QByteArray("0000")
        << "145.12500|Option Signalling|000.00000|On|None|8|None|Enabled|None|Disabled||Disabled|High|Enabled|Wide";
    QTest::newRow("signalling bits 1 and 2")
        << 3 << QByteArray("0025511400255114FFFFFFFF068FB0F8") << 0 << QByteArray("0000")
        << "145.12500|Off|145.12500|Off|None|1|None|Disabled|DTMF|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("busy lockout 2 without decode tone")
        << 3 << QByteArray("0025511400255114FFFFFFFF148FB0F8") << 0 << QByteArray("0000")
        << "145.12500|QT/DQT|145.12500|Off|None|1|None|Disabled|Quorlink|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    // As the expected texts show, tone bytes that match no code print as the two bytes taken low
    // byte first, divided by ten. 00 80 is 32768, printed 3276.8, and 00 C0 is 49152, printed
    // 4915.2.
    QTest::newRow("tones that are no tone code")
        << 1 << QByteArray("00255114002551140080" "00C0" "008FB0F8") << 0 << QByteArray("0000")
        << "145.12500|Off|145.12500|Off|3276.8|1|4915.2|Disabled|None|Disabled|QT/DQT|Disabled|Low|Disabled|Narrow";
    QTest::newRow("QT of five digits, SP unmute 2")
        << 1 << QByteArray("00255114002551140040" "0B28" "408FB0F8") << 0 << QByteArray("0000")
        << "145.12500|Off|145.12500|Off|1638.4|1|D013N|Disabled|None|Disabled|QT/DQT or Opt.Sig.|Disabled|Low|Disabled|Narrow";
    QTest::newRow("digit above 9")
        << 1 << QByteArray("00255A1400FF5114FFFFFFFF008FB0F8") << 0 << QByteArray("0000")
        << "145.?2500|Off|145.1??00|Off|None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    // The same B3 byte prints "Fleet List 2" under PTT ID type 1 but "On" under type 0 in the next
    // row. The PTT ID text depends on both the record and the global type.
    QTest::newRow("fleet list under Quorlink")
        << 1 << QByteArray("0025511400255114FFFFFFFF008FB3F8") << 1 << QByteArray("0000")
        << "145.12500|Off|145.12500|Fleet List 2|None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("B3 under DTMF")
        << 1 << QByteArray("0025511400255114FFFFFFFF008FB3F8") << 0 << QByteArray("0000")
        << "145.12500|Off|145.12500|On|None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("B1 under another type")
        << 1 << QByteArray("0025511400255114FFFFFFFF008FB1F8") << 0xFF << QByteArray("0000")
        << "145.12500|Off|145.12500|On|None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("B5 under another type")
        << 1 << QByteArray("0025511400255114FFFFFFFF008FB5F8") << 0xFF << QByteArray("0000")
        << "145.12500|Off|145.12500||None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
    // Scan-add bits are set for enabled: "FE01" enables channel 9 through bit 0 of the second
    // byte, and "FFFE" in the last row clears that bit.
    QTest::newRow("scan add channel 9")
        << 9 << QByteArray("0025511400255114FFFFFFFF008FB0F8") << 0 << QByteArray("FE01")
        << "145.12500|Off|145.12500|Off|None|1|None|Disabled|None|Enabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("scan add channel 8")
        << 8 << QByteArray("0025511400255114FFFFFFFF008FB0F8") << 0 << QByteArray("80FE")
        << "145.12500|Off|145.12500|Off|None|1|None|Disabled|None|Enabled|Carrier|Disabled|Low|Disabled|Narrow";
    QTest::newRow("scan add channel 9 clear")
        << 9 << QByteArray("0025511400255114FFFFFFFF008FB0F8") << 0 << QByteArray("FFFE")
        << "145.12500|Off|145.12500|Off|None|1|None|Disabled|None|Disabled|Carrier|Disabled|Low|Disabled|Narrow";
}

void ReportSectionsTest::channelValues()
{
    QFETCH(int, channel);
    QFETCH(QByteArray, record);
    QFETCH(int, pttType);
    QFETCH(QByteArray, scanBits);
    QFETCH(QString, values);
    RadioImage image = NoChannels();
    // Only the record's own bytes change, and the rest of the channel area stays erased from
    // NoChannels.
    image.setBytes(ChannelAddress(channel), QByteArray::fromHex(record));
    image[addr::PTTIDType] = uint8_t(pttType);
    image.setBytes(addr::ScanAddBits, QByteArray::fromHex(scanBits));
    // No channel is the priority channel, so "Priority" reads Disabled in every row of the table.
    image[addr::ScanPriorityChannel] = 0xFF;
    // The next channel prints after it, whatever its bytes.
    const int next = channel == 16 ? 1 : channel + 1;
    // Every data row uses a channel below 16, so next is channel + 1, and its block prints second,
    // at row 24.
    StoreBcdFrequency(image, ChannelAddress(next), 14600000);
    Recorded r;
    Record(r, image, false, Only({SectionChannelInformation}));
    QVERIFY(r.ok);
    QStringList printed;
    // Reads the first block row by row, left value then right value. Row 21 holds only the
    // bandwidth, which gives the fifteen values in the order listed in channelValues_data.
    for (int row = 14; row <= 21; ++row) {
        printed << at(r.sink, 35, row);
        if (row < 21)
            printed << at(r.sink, 105, row);
    }
    QCOMPARE(printed.join(QLatin1Char('|')), values);
    // Blocks are 11 rows apart and print in ascending channel order. For channel 3, row 24 must
    // hold "Channel4", and stripping "Channel" leaves 4.
    QCOMPARE(at(r.sink, 0, channel < next ? 24 : 13).remove(QStringLiteral("Channel")).toInt(),
             qMax(channel, next));
}

// The headings column holds the block headings as Cells renders them, with a "p2 " prefix on page
// 2. Four blocks fit a page, at rows 13, 24, 35 and 46.
void ReportSectionsTest::channelPages_data()
{
    QTest::addColumn<QList<int>>("programmed");
    QTest::addColumn<QStringList>("headings");  // the block headings
    QTest::newRow("none") << QList<int>{} << QStringList{};
    // Channel 9 is the fifth programmed channel, so it opens page 2 at row 13. Channels 5 to 8
    // leave no gap because only programmed records print.
    QTest::newRow("1 to 4 and 9") << QList<int>{1, 2, 3, 4, 9}
                                  << QStringList{"0,13 Channel1", "0,24 Channel2", "0,35 Channel3",
                                                 "0,46 Channel4", "p2 0,13 Channel9"};
    // Only channel 16 carries a frequency. Channel 5's bytes after its 0xFF first byte must not
    // bring it back.
    QTest::newRow("first byte decides") << QList<int>{16}
                                        << QStringList{"0,13 Channel16"};
}

void ReportSectionsTest::channelPages()
{
    QFETCH(QList<int>, programmed);
    QFETCH(QStringList, headings);
    RadioImage image = NoChannels();
    for (int c : programmed)
        StoreBcdFrequency(image, ChannelAddress(c), 14512500);
    // A record with a first byte of 0xFF is no channel, whatever follows.
    putHex(image, ChannelAddress(5), "FF255114");
    Recorded r;
    Record(r, image, false, Only({SectionChannelInformation}));
    QVERIFY(r.ok);
    QStringList blocks;
    // Keeps cells at column 0: on page 1 the cell starts with "0,", and on later pages " 0,"
    // follows the page prefix.
    for (const QString &cell : Cells(r.sink))
        if (cell.contains(QLatin1String(" 0,")) || cell.startsWith(QLatin1String("0,")))
            blocks << cell;
    QCOMPARE(blocks, headings);
    // Pages are the number of blocks divided by four, rounded up, with one page at the least,
    // since the section still prints its heading. Five channels give (5 + 3) / 4 = 2 pages; none
    // gives max(1, 0) = 1.
    QCOMPARE(r.sink.pages(), qMax<qsizetype>(1, (programmed.size() + 3) / 4));
}

void ReportSectionsTest::printDecoderLeavesSharedState()
{
    // The print's decoder reads the image alone and fills its own record.
    RadioImage image = NoChannels();
    // The signalling byte 06 and the PTT ID byte B1 are the ones that print "DTMF" and "On" in the
    // channel tables above.
    putHex(image, ChannelAddress(1), "0025511400255114FFFFFFFF068FB1F8");
    const RadioImage before = image;
    // PrintCurChData decodes channel 1 straight from the image into a returned ChannelTextRecord.
    // The last argument is false, as in the English runs.
    const ChannelTextRecord t = PrintCurChData(image, 1, false);
    QCOMPARE(t.ChOptSignalText, QStringLiteral("DTMF"));
    QCOMPARE(t.ChPTTIDText, QStringLiteral("On"));
    // Comparing with the copy taken before the call shows that the decode wrote nothing into the
    // image.
    QCOMPARE(image, before);
}

void ReportSectionsTest::testFrequencies_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("head");
    QTest::newRow("English") << false
                             << QStringList{"35,12 RX Frequency[MHz]", "65,12 TX Frequency[MHz]", "4,13 Channel 1"};
    QTest::newRow("Chinese") << true << QStringList{"35,12 接收频率[MHz]", "65,12 发射频率[MHz]", "4,13 信道 1"};
}

void ReportSectionsTest::testFrequencies()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, head);
    // The test-frequency area from 0x280 to 0x2FF holds 16 entries of 8 bytes: RX in the first
    // four and TX in the last four. Entry n starts at 0x280 + 8 × (n − 1), so entry 3 is at 0x290.
    RadioImage image = NewDocumentImage();
    // Erasing the whole area first makes every entry that is not written below empty, so each one
    // prints dashes.
    for (int a = 0x280; a < 0x300; ++a)
        image[a] = 0xFF;
    putHex(image, 0x280, "0000601400000614");  // 1: 146.00000 and 140.60000
    putHex(image, 0x290, "0025511400006014");  // 3: 145.12500 and 146.00000
    putHex(image, 0x298, "00255114FFFFFFFF");  // 4: no transmit frequency
    putHex(image, 0x2A0, "00255A14FFFFFF1F");  // 5: digits above 9
    // A first byte of 0xFF empties the entry even though a frequency follows, as for channel
    // records.
    putHex(image, 0x2A8, "FF25511400255114");  // 6: empty by its first byte
    Recorded r;
    // The embedded message is selected as well, so the test frequencies fill page 1, and the
    // page-2 cells, prefixed "p", are dropped below.
    Record(r, image, chinese, Only({SectionTestFrequency, SectionEmbeddedMessage}));
    QVERIFY(r.ok);
    QCOMPARE(r.sink.pages(), 2);
    QCOMPARE(at(r.sink, 0, 10), chinese ? QStringLiteral("测试频率") : QStringLiteral("Test Frequency"));

    const QString channel = chinese ? QStringLiteral("信道 ") : QStringLiteral("Channel ");
    QStringList expected = head;
    const QMap<int, QPair<QString, QString>> filled{
        {1, {"146.00000", "140.60000"}}, {3, {"145.12500", "146.00000"}}, {4, {"145.12500", "000.00000"}},
        {5, {"145.?2500", "1??.?????"}}};
    for (int n = 1; n <= 16; ++n) {
        // Entry n prints on row 12 + n. Row 12 carries the column titles, and "Channel 1" on row
        // 13 is already in head, so the loop adds labels only from entry 2.
        const int row = 12 + n;
        if (n > 1)
            expected << QStringLiteral("4,%1 %2%3").arg(row).arg(channel).arg(n);
        // An entry missing from the map prints nine dashes in both columns.
        const auto pair = filled.value(n, {QStringLiteral("---------"), QStringLiteral("---------")});
        expected << QStringLiteral("35,%1 %2").arg(row).arg(pair.first)
                 << QStringLiteral("65,%1 %2").arg(row).arg(pair.second);
    }
    // Cells is read from row 12 on, so the section heading is left out.
    QStringList page1;
    for (const QString &cell : Cells(r.sink, 12))
        if (!cell.startsWith(QLatin1Char('p')))
            page1 << cell;
    QCOMPARE(page1, expected);
}

void ReportSectionsTest::embeddedMessage_data()
{
    QTest::addColumn<QByteArray>("line1");
    QTest::addColumn<QByteArray>("line2");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("HELLO, empty line 2") << QByteArray("HELLO\xFF" "ABC") << QByteArray("\xFF")
                                         << QStringList{"4,12 HELLO"};
    // A full 32-character line prints whole, with its leading and trailing blanks kept. Byte 0xE9
    // prints as "é", the Latin-1 letter.
    QTest::newRow("full lines, blanks kept")
        << QByteArray(" 0123456789ABCDEFGHIJKLMNOPQRST ") << QByteArray("Caf\xE9 de la Gare \xFF")
        << QStringList{"4,12  0123456789ABCDEFGHIJKLMNOPQRST ", QStringLiteral("4,13 Café de la Gare ")};
}

void ReportSectionsTest::embeddedMessage()
{
    QFETCH(QByteArray, line1);
    QFETCH(QByteArray, line2);
    QFETCH(QStringList, cells);
    RadioImage image = NewDocumentImage();
    // Erases both lines first, so that 0xFF ends any line the row writes only in part.
    for (int a = 0x300; a < 0x340; ++a)
        image[a] = 0xFF;
    image.setBytes(0x300, line1);
    image.setBytes(0x320, line2);
    // A line filled to its end does not run into the next field.
    image[0x340] = 'X';
    Recorded r;
    Record(r, image, false, Only({SectionEmbeddedMessage}));
    QVERIFY(r.ok);
    QCOMPARE(at(r.sink, 0, 10), QStringLiteral(" Embedded Message"));
    QCOMPARE(Cells(r.sink), cells);
}

namespace {

// Writes each poke in list order over a new document, so a later poke overwrites any bytes it
// shares with an earlier one.
RadioImage Poked(const Pokes &pokes)
{
    RadioImage image = NewDocumentImage();
    for (const auto &[address, hex] : pokes)
        image.setBytes(address, QByteArray::fromHex(hex));
    return image;
}

// Every expected cell is on page 1 of the recording.
void ExpectCells(const RecordingSink &sink, const QStringList &expected)
{
    // Checks only that each expected cell is present on page 1. Order, other cells and later pages
    // are not checked. The failure message lists every page-1 cell.
    const QStringList cells = Cells(sink);
    for (const QString &cell : expected)
        QVERIFY2(cells.contains(cell), qPrintable(cell + QStringLiteral(" not in ") + cells.join(QLatin1String(" | "))));
}

}  // namespace

// Settings are on rows 14 to 19 for encoding (columns 4 and 40) and rows 14 to 21 for decoding
// (columns 70 and 100). Rows 25 to 32 list autodial entries 1 to 8. In a new document, stun code
// 100,20 prints nothing, and the stun type stays "TX Inhibit" in both languages.
void ReportSectionsTest::dtmfPage_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("cells");
    QStringList en{"4,12 Encode", "70,12 Decode",
                   "4,14 DTMF Speed [digit/s]", "40,14 6", "70,14 ID Code", "100,14 000",
                   "4,15 First Digit Time [ms]", "40,15 0", "70,15 Group Code", "100,15 Off",
                   "4,16 First Digit Delay [ms]", "40,16 100", "70,16 Auto Reset Timer [s]", "100,16 10",
                   "4,17 * and # Tone [ms]", "40,17 0", "70,17 Call Alert", "100,17 Normal",
                   "4,18 D Code Assignment", "40,18 D Code", "70,18 Transpond", "100,18 Off",
                   "4,19 DTMF Side Tone", "40,19 Enabled", "70,19 Clear to Transpond", "100,19 Disabled",
                   "70,20 Stun Code", "70,21 Stun Type", "100,21 TX Inhibit", "4,23 Autodial Memory"};
    QStringList zh{"4,12 编码", "70,12 解码",
                   "4,14 DTMF速率[数字/秒]", "40,14 6", "70,14 ID码", "100,14 000",
                   "4,15 首位数码时间[毫秒]", "40,15 0", "70,15 组呼码", "100,15 关",
                   "4,16 首位数码延迟[毫秒]", "40,16 100", "70,16 自动复位定时器[秒]", "100,16 10",
                   "4,17 *和#音[毫秒]", "40,17 0", "70,17 呼叫告警", "100,17 常规",
                   "4,18 D键设定", "40,18 D 码", "70,18 自动应答", "100,18 关",
                   "4,19 DTMF侧音", "40,19 已开启", "70,19 清除自动应答", "100,19 已关闭",
                   "70,20 遥毙码", "70,21 遥毙类型", "100,21 TX Inhibit", "4,23 自动拨号存储器"};
    // The same eight autodial rows, the entry number at column 4 and dashes at column 8, go into
    // both lists through pointers.
    for (int k = 1; k <= 8; ++k) {
        for (QStringList *list : {&en, &zh})
            *list << QStringLiteral("4,%1 %2").arg(24 + k).arg(k) << QStringLiteral("8,%1 ------").arg(24 + k);
    }
    QTest::newRow("new document, English") << false << en;
    QTest::newRow("new document, Chinese") << true << zh;
}

void ReportSectionsTest::dtmfPage()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, cells);
    Recorded r;
    Record(r, NewDocumentImage(), chinese, Only({SectionDTMF}));
    QVERIFY(r.ok);
    QCOMPARE(Cells(r.sink), cells);
    // The Chinese heading adds a parenthesised name, while the English one is "DTMF" alone.
    QCOMPARE(at(r.sink, 0, 10), chinese ? QStringLiteral("DTMF(双音多频)") : QStringLiteral("DTMF"));
}

void ReportSectionsTest::dtmfValues_data()
{
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QStringList>("cells");
    // fromHex turns 22 'F' digits into 11 bytes of 0xFF and 20 into 10. This erases the settings
    // from 0x110, the ID code at 0x120 and the stun code at 0x1F0.
    const QByteArray ff11(22, 'F'), ff10(20, 'F');
    // Erased settings print as unsigned numbers rather than dashes: 255, or 2550 for the first
    // digit delay, which is 100 in a new document. An erased group code prints as the Latin-1
    // letter "ÿ".
    QTest::newRow("settings and codes erased")
        << Pokes{{0x110, ff11}, {0x120, ff10}, {0x1F0, ff11}}
        << QStringList{"40,14 6", "40,15 0", "40,16 2550", "40,17 0", "40,18 255s", "40,19 Enabled",
                       QStringLiteral("100,15 ÿ"), "100,16 255", "100,17 Normal", "100,18 Off", "100,19 Enabled",
                       "100,21 TX/RX Inhibit"};
    QTest::newRow("ID code ended by a letter, D code 5")
        << Pokes{{0x120, "313241333435FFFFFFFF"}, {0x114, "05"}, {0x116, "23"}, {0x117, "00"}}
        << QStringList{"100,14 12", "40,18 5s", "100,15 #", "100,16 Off"};
    QTest::newRow("ten-digit ID and stun codes")
        << Pokes{{0x120, "30313233343536373839"}, {0x1F0, "414243442A2330313233"}, {0x1FA, "00"}}
        << QStringList{"100,14 0123456789", "100,20 ABCD*#0123", "100,21 TX Inhibit"};
    QTest::newRow("autodial entries 5 and 8")
        << Pokes{{0x240, "3132203320204123202020202020203F"}, {0x270, "2A2A2A20202020202020202020202020"},
                 {0x210, "FF313233"}}
        << QStringList{"4,29 5", "8,29 123A#?", "8,32 ***", "8,26 ------"};
    // A value with no text in its list prints "?", except transpond-clear (0x119 = 09), which
    // prints Disabled.
    QTest::newRow("codes without a text")
        << Pokes{{0x110, "04"}, {0x111, "07"}, {0x113, "FE"}, {0x118, "03"}, {0x119, "09"}}
        << QStringList{"40,14 ?", "40,15 ?", "40,17 ?", "100,17 ?", "100,18 ?", "100,19 Disabled"};
    QTest::newRow("call alert and transpond")
        << Pokes{{0x118, "02"}, {0x119, "02"}, {0x11A, "01"}}
        << QStringList{"100,17 Off", "100,18 ID Code", "100,19 Enabled"};
}

void ReportSectionsTest::dtmfValues()
{
    QFETCH(Pokes, pokes);
    QFETCH(QStringList, cells);
    Recorded r;
    // Quorlink follows DTMF, so the DTMF page is page 1, and two pages show that the poked bytes
    // did not stop the next section.
    Record(r, Poked(pokes), false, Only({SectionDTMF, SectionQuorlink}));
    QVERIFY(r.ok);
    ExpectCells(r.sink, cells);
    QCOMPARE(r.sink.pages(), 2);
}

void ReportSectionsTest::quorlinkPage_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("cells");
    // Own fleet and ID print dashes in a new document. Fleet-list entries 1 to 8 take rows 21 to
    // 28, with the number at column 4, the fleet at column 30 and the ID at column 50.
    QStringList en{"4,12 Fleet(own)", "40,12 ---", "4,13 ID(own)", "40,13 ----",
                   "4,14 Quorlink Baud Rate [bps]", "40,14 1200",
                   "4,15 Data TX Modulation Delay Timer [ms]", "40,15 400",
                   "4,16 Message Mode Timer [s]", "40,16 10", "4,17 PTT ID Side Tone", "40,17 Enabled",
                   "4,19 Fleet List", "30,20 Fleet", "50,20 ID"};
    QStringList zh{"4,12 队列(自身)", "40,12 ---", "4,13 ID(自身)", "40,13 ----",
                   "4,14 群组数传波特率[bps]", "40,14 1200",
                   "4,15 2数据发射调制延迟时间[毫秒]", "40,15 400",
                   "4,16 信息模式定时器[秒]", "40,16 10", "4,17 PTT ID 侧音", "40,17 已开启",
                   "4,19 队列表", "30,20 队列", "50,20 ID"};
    for (int k = 1; k <= 8; ++k)
        for (QStringList *list : {&en, &zh})
            *list << QStringLiteral("4,%1 %2").arg(20 + k).arg(k) << QStringLiteral("30,%1 ---").arg(20 + k)
                  << QStringLiteral("50,%1 ----").arg(20 + k);
    QTest::newRow("new document, English") << false << en;
    QTest::newRow("new document, Chinese") << true << zh;
}

void ReportSectionsTest::quorlinkPage()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, cells);
    Recorded r;
    Record(r, NewDocumentImage(), chinese, Only({SectionQuorlink}));
    QVERIFY(r.ok);
    QCOMPARE(Cells(r.sink), cells);
    QCOMPARE(at(r.sink, 0, 10), chinese ? QStringLiteral("Quorlink(群组数传)") : QStringLiteral("Quorlink"));
}

void ReportSectionsTest::quorlinkValues_data()
{
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QStringList>("cells");
    // Nine erased bytes from 0x170 cover the settings. The fleet still prints dashes, while the
    // other settings print numbers or Enabled.
    QTest::newRow("settings erased")
        << Pokes{{0x170, "FFFFFFFFFFFFFFFFFF"}}
        << QStringList{"40,12 ---", "40,13 1254", "40,14 2400", "40,15 255", "40,16 255", "40,17 Enabled"};
    QTest::newRow("own fleet 0, own ID 1000, timer off")
        << Pokes{{0x170, "00E803"}, {0x176, "0000"}, {0x178, "00"}}
        << QStringList{"40,12 99", "40,13 1999", "40,16 Off", "40,17 Disabled"};
    QTest::newRow("fleet-list entries 4 and 5")
        << Pokes{{0x1C9, "000000"}, {0x1D0, "01FFFF"}, {0x1CC, "05050505"}}
        << QStringList{"4,24 4", "30,24 All", "50,24 All", "4,25 5", "30,25 100", "50,25 ----"};
    QTest::newRow("ranges' ends")
        << Pokes{{0x1C0, "FAA00F"}, {0x1C3, "FF0000"}, {0x1D9, "33F501"}}
        << QStringList{"30,21 349", "50,21 4999", "30,22 ---", "50,22 All", "30,28 150", "50,28 1500"};
    // Values above 32767 print as unsigned numbers. 0x176's bytes 00 90, low byte first, are
    // 36864, and 0x173's FF 7F are 32767, the largest value that stays below the sign bit.
    QTest::newRow("numbers past 16 signed bits")
        << Pokes{{0x1C0, "0100FF"}, {0x171, "0080"}, {0x173, "FF7F"}, {0x176, "0090"}}
        << QStringList{"50,21 66279", "40,13 33767", "40,15 32767", "40,16 36864"};
}

void ReportSectionsTest::quorlinkValues()
{
    QFETCH(Pokes, pokes);
    QFETCH(QStringList, cells);
    Recorded r;
    // Test frequency is selected so that the Quorlink page is followed by another one and the page
    // count shows the report went on.
    Record(r, Poked(pokes), false, Only({SectionQuorlink, SectionTestFrequency}));
    QVERIFY(r.ok);
    ExpectCells(r.sink, cells);
    QCOMPARE(r.sink.pages(), 2);
}

void ReportSectionsTest::damagedBytesPrintAndGoOn()
{
    // Bytes that no editor writes print as "?", unsigned numbers or the
    // channel list's texts, and every later section still prints.
    RadioImage image = Poked({{0x110, "04"},
                              {0x118, "03"},
                              {0x1C0, "0100FF"},
                              {0x280, "00255A1400FF5114"},
                              {0x010, "00255114002551140080" "00C0" "008FB0F8"},
                              {0x020, "00255114002551140000" "FFFF" "008FB0F8"}});
    Recorded r;
    ReportSelection all;
    all.fill(true);
    Record(r, image, false, all);
    QVERIFY(r.ok);
    QVERIFY(r.sink.ended);
    // All eight sections print, one page each. The two programmed channels share one page.
    QCOMPARE(r.sink.pages(), 8);
    QStringList pages;
    for (const RecordedText &t : r.sink.texts)
        if (t.row == 10 && t.column == 0)
            pages << t.text.trimmed();
    QCOMPARE(pages, (QStringList{"Optional Features", "Key Assignment", "Scan Information", "DTMF", "Quorlink",
                                 "Test Frequency", "Embedded Message", "Channel Information"}));
    // The pages follow section order: 4 is DTMF, 5 Quorlink, 6 Test Frequency and 8 Channel
    // Information. Each check repeats, inside the full report, a damaged value tested alone above.
    QCOMPARE(at(r.sink, 40, 14, 4), QStringLiteral("?"));
    QCOMPARE(at(r.sink, 100, 17, 4), QStringLiteral("?"));
    QCOMPARE(at(r.sink, 50, 21, 5), QStringLiteral("66279"));
    QCOMPARE(at(r.sink, 35, 13, 6), QStringLiteral("145.?2500"));
    QCOMPARE(at(r.sink, 35, 16, 8), QStringLiteral("3276.8"));
    QCOMPARE(at(r.sink, 0, 24, 8), QStringLiteral("Channel2"));
}

namespace {

// "label|value" pairs into the cells of rows from 12 on, label at column 4 and
// value at column 40 (an empty value prints nothing).
QStringList LabelValueCells(const QStringList &pairs)
{
    // Rows count up from 12 for every pair, so an empty value leaves its row with the label only.
    // Each pair must contain a '|', or p[1] does not exist.
    QStringList cells;
    int row = 12;
    for (const QString &pair : pairs) {
        const QStringList p = pair.split(QLatin1Char('|'));
        cells << QStringLiteral("4,%1 %2").arg(row).arg(p[0]);
        if (!p[1].isEmpty())
            cells << QStringLiteral("40,%1 %2").arg(row).arg(p[1]);
        ++row;
    }
    return cells;
}

}  // namespace

void ReportSectionsTest::optionalFeaturesPage_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("cells");
    // Twenty rows, 12 to 31. Row 18 is Voice Annunciation, 22 PTT ID, 23 and 24 the begin and end
    // codes, and 26 and 27 the VOX gain and delay, which the value tests below poke.
    QTest::newRow("new document, English")
        << false
        << LabelValueCells({"Time Out Timer(TOT)[s]|60", "TOT Pre-Alert[s]|Off", "Squelch Level|5",
                            "Mic Sensitivity|Normal", "Battery Save|Disabled", "Beep|Enabled",
                            "Voice Annunciation|Off", "Scrambler Activation|Disabled", "Scrambler Backup|Disabled",
                            "PTT ID Type|DTMF", "PTT ID|BOT", "Begin of TX|12345", "End of TX|------",
                            "VOX Function|Disabled", "VOX Gain Level|5", "VOX Delay Time[s]|0.5",
                            "Cancel Operation|Disabled", "VOX Proceed Tone|Disabled",
                            "VOX inhibit on Receive|Disabled", "Clone Mode|Disabled"});
    QTest::newRow("new document, Chinese")
        << true
        << LabelValueCells({"超时定时器(TOT)[秒]|60", "超时定时器预警[秒]|关", "静噪电平|5", "麦克风灵敏度|常规",
                            "电池省电|已关闭", "哔音|已开启", "语音通知|关", "扰频器激活|已关闭", "扰频器备份|已关闭",
                            "PTT ID类型|DTMF(双音多频)", "PTT ID|发射开始", "发射开始|12345", "发射结束|------",
                            "VOX功能|已关闭", "VOX增益电平|5", "VOX延迟时间[秒]|0.5", "取消操作|已关闭",
                            "VOX可进行音调|已关闭", "接收时禁止VOX|已关闭", "复制模式|已关闭"});
}

void ReportSectionsTest::optionalFeaturesPage()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, cells);
    Recorded r;
    Record(r, NewDocumentImage(), chinese, Only({SectionOptionalFeatures}));
    QVERIFY(r.ok);
    QCOMPARE(Cells(r.sink), cells);
}

void ReportSectionsTest::optionalFeaturesValues_data()
{
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("absent");
    // 38 'F' digits erase 19 bytes from 0x12C. Most settings print 255 or a number derived from
    // it. PTT ID on row 22 prints no value cell at all, which the absent column checks.
    QTest::newRow("erased bytes")
        << Pokes{{0x12C, QByteArray(38, 'F')}}
        << QStringList{"40,12 3825", "40,13 255", "40,14 255", "40,15 High", "40,16 Enabled", "40,18 Off",
                       "40,21 Quorlink", "40,26 255", "40,27 ?", "40,31 Enabled"}
        << QStringList{"40,22"};
    QTest::newRow("pre-alert 10, mode both, VOX gain off")
        << Pokes{{0x131, "0A02"}, {0x13A, "00"}, {0x12F, "02"}}
        << QStringList{"40,13 10", "40,22 Both", "40,26 Off", "40,18 English"} << QStringList{};
    // A code ends at its first 0xFF. A full 16-byte end code prints all sixteen characters.
    QTest::newRow("codes cut at 0xFF, filled, erased")
        << Pokes{{0x140, "313233FF35363738393031323334FFFF"}, {0x150, "30313233343536373839414243442A23"}}
        << QStringList{"40,23 123", "40,24 0123456789ABCD*#"} << QStringList{};
    // A begin code whose first byte is 0xFF prints dashes even though a digit follows.
    QTest::newRow("begin code erased")
        << Pokes{{0x140, "FF31"}} << QStringList{"40,23 ------"} << QStringList{};
    QTest::newRow("codes without a text")
        << Pokes{{0x12F, "03"}, {0x132, "05"}, {0x13B, "06"}}
        << QStringList{"40,18 ?", "40,22 ?", "40,27 ?"} << QStringList{};
    // The voice byte at 0x12F prints Chinese for 1, English for 2 (row above) and "?" for 3.
    QTest::newRow("delays") << Pokes{{0x13B, "05"}, {0x12F, "01"}}
                            << QStringList{"40,27 3", "40,18 Chinese"} << QStringList{};
}

void ReportSectionsTest::optionalFeaturesValues()
{
    QFETCH(Pokes, pokes);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, absent);
    Recorded r;
    // Key assignment follows, so the optional features stay on page 1 and the report has two
    // pages.
    Record(r, Poked(pokes), false, Only({SectionOptionalFeatures, SectionKeyAssignment}));
    QVERIFY(r.ok);
    QCOMPARE(r.sink.pages(), 2);
    ExpectCells(r.sink, cells);
    // Appending the blank matches the cell "40,22" exactly, and not a longer column or row that
    // starts with the same digits.
    for (const QString &where : absent)
        for (const QString &cell : Cells(r.sink))
            QVERIFY2(!cell.startsWith(where + QLatin1Char(' ')), qPrintable(cell));
}

void ReportSectionsTest::keyAndScanPages_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("scan");
    // Keys print PF1 and PF2 on rows 12 and 13 of page 1. Scan settings print as label and value
    // rows from 12 on page 2.
    QTest::newRow("new document, English")
        << false << QStringList{"4,12 PF1", "40,12 None", "4,13 PF2", "40,13 Squelch Off Momentary"}
        << LabelValueCells({"Priority|None", "Priority Channel|---", "Look Back Time A [s]|2.00",
                            "Look Back Time B [s]|3.00", "Revert Channel|Selected + Talk Back",
                            "Dropout Delay Time [s]|3", "Tx Dwell Time [s]|3"});
    QTest::newRow("new document, Chinese")
        << true << QStringList{"4,12 PF1", "40,12 无", "4,13 PF2", "40,13 瞬时取消静噪"}
        << LabelValueCells({"优先|无", "优先信道|---", "回扫时间 A [s]|2.00", "回扫时间 B [s]|3.00",
                            "返回信道|选定＋当前通话", "扫描接收恢复延迟时间[s]|3", "扫描发射恢复延迟时间[s]|3"});
}

void ReportSectionsTest::keyAndScanPages()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, scan);
    Recorded r;
    Record(r, NewDocumentImage(), chinese, Only({SectionKeyAssignment, SectionScanInformation}));
    QVERIFY(r.ok);
    QStringList page2;
    // Strips the "p2 " prefix so page-2 cells compare in the same form that LabelValueCells
    // builds.
    for (QString cell : Cells(r.sink))
        if (cell.startsWith(QLatin1String("p2 ")))
            page2 << cell.mid(3);
    // Page-1 cells come first in Cells, so only as many cells as the keys list holds are compared.
    QCOMPARE(Cells(r.sink).mid(0, keys.size()), keys);
    QCOMPARE(page2, scan);
    QCOMPARE(at(r.sink, 0, 10, 1), chinese ? QStringLiteral("键设定") : QStringLiteral("Key Assignment"));
    QCOMPARE(at(r.sink, 0, 10, 2), chinese ? QStringLiteral("扫描信息") : QStringLiteral("Scan Information"));
}

// The key codes are poked at 0x11D (PF1) and 0x11E (PF2). The scan settings are poked from 0x160.
void ReportSectionsTest::keyAndScanValues_data()
{
    // Key texts on page 1 (rows 12, 13), scan values on page 2 (rows 12-18).
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("scan");
    QTest::newRow("autodial, lock; fixed mode with no channel, revert erased")
        << Pokes{{0x11D, "0002"}, {0x160, "01FF0001FF"}}
        << QStringList{"Autodial", "Key Lock"}
        << QStringList{"Fixed", "---", "0.45", "0.50", "Selected", "3", "3"};
    QTest::newRow("codes without a text")
        << Pokes{{0x11D, "010C"}, {0x160, "0310"}, {0x164, "04"}}
        << QStringList{"?", "?"} << QStringList{"?", "16", "2.00", "3.00", "?", "3", "3"};
    // The expected revert text "Priority + Talk Back " ends with a blank, which the comparison
    // needs. The dropout bytes 2C 01, low byte first, are 300.
    QTest::newRow("ends of the ranges")
        << Pokes{{0x11D, "0B0A"}, {0x160, "02005BFF032C01FFFF"}}
        << QStringList{"Temporary Delete", "Squelch Off Momentary"}
        << QStringList{"Selected", "0", "5.00", "13.20", "Priority + Talk Back ", "300", "255"};
    // The dropout bytes 00 80 are 32768, printed unsigned. The dwell bytes 03 FF print 3, so the
    // erased high byte is not added in.
    QTest::newRow("times past 16 signed bits, erased high byte")
        << Pokes{{0x160, "FF"}, {0x165, "0080" "03FF"}}
        << QStringList{"None", "Squelch Off Momentary"}
        << QStringList{"None", "---", "2.00", "3.00", "Selected + Talk Back", "32768", "3"};
}

void ReportSectionsTest::keyAndScanValues()
{
    QFETCH(Pokes, pokes);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, scan);
    Recorded r;
    // DTMF is selected as a third section, so the scan page lies between two others and three
    // pages are expected.
    Record(r, Poked(pokes), false, Only({SectionKeyAssignment, SectionScanInformation, SectionDTMF}));
    QVERIFY(r.ok);
    QCOMPARE(r.sink.pages(), 3);
    QCOMPARE((QStringList{at(r.sink, 40, 12, 1), at(r.sink, 40, 13, 1)}), keys);
    QStringList printed;
    for (int row = 12; row <= 18; ++row)
        printed << at(r.sink, 40, row, 2);
    QCOMPARE(printed, scan);
}

// No QApplication is created, so everything these tests reach must run without an application
// object.
QTEST_APPLESS_MAIN(ReportSectionsTest)
#include "tst_report_sections.moc"

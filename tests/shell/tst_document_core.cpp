// The document without windows: model table, default image, data file,
// caption, settings values and the status clock.

#include <QtTest>

#include "channels/BcdFrequency.h"
#include "shell/DataFile.h"
#include "shell/DefaultImage.h"
#include "shell/Document.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"
#include "shell/Settings.h"
#include "shell/StatusClock.h"

using namespace vq;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaced literals in
// defaultImage_data decode as plain byte runs.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Sets only the model and band bytes and then runs InitAllFrameData. The tests therefore see the
// image that the program would build for a new document of that pair.
Program programFor(uint8_t model, uint8_t band)
{
    Program p;
    p.image[addr::ModelCode] = model;
    p.image[addr::BandCode] = band;
    InitAllFrameData(p);
    return p;
}

}  // namespace

class DocumentCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modelLookup_data();
    void modelLookup();
    void bandRange_data();
    void bandRange();
    void defaultImage_data();
    void defaultImage();
    void defaultImageErasesEverythingElse();
    void dataFile_data();
    void dataFile();
    void dataFileRoundTrip();
    void caption_data();
    void caption();
    void pttTypeAloneIsNoChange();
    void lastModel_data();
    void lastModel();
    void language_data();
    void language();
    void clock_data();
    void clock();
};

void DocumentCore::modelLookup_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("number");  // 0: not in the table
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("F8/01") << 0xF8 << 0x01 << 6153 << "136-174 MHz" << "M";
    QTest::newRow("F9/01") << 0xF9 << 0x01 << 6157 << "136-174 MHz" << "M";
    QTest::newRow("FC/01") << 0xFC << 0x01 << 6154 << "136-174 MHz" << "M";
    QTest::newRow("F8/21") << 0xF8 << 0x21 << 7453 << "450-490 MHz" << "M";
    QTest::newRow("F9/21") << 0xF9 << 0x21 << 7457 << "450-490 MHz" << "M";
    QTest::newRow("FC/21") << 0xFC << 0x21 << 7454 << "450-490 MHz" << "M";
    QTest::newRow("F9/20") << 0xF9 << 0x20 << 7457 << "450-490 MHz" << "K";
    // F9/20 is in the table but F8/20 and FC/20 are not, so a lookup depends on the pair of codes
    // and not on the band alone.
    QTest::newRow("F8/20 unknown") << 0xF8 << 0x20 << 0 << "" << "";
    QTest::newRow("FC/20 unknown") << 0xFC << 0x20 << 0 << "" << "";
    QTest::newRow("F8/63") << 0xF8 << 0x63 << 7453 << "370-390 MHz" << "C5";
    QTest::newRow("F8/53") << 0xF8 << 0x53 << 7453 << "350-370 MHz" << "C6";
    QTest::newRow("FC/41") << 0xFC << 0x41 << 7454 << "400-430 MHz" << "M3";
    QTest::newRow("F9/41 unknown") << 0xF9 << 0x41 << 0 << "" << "";
    QTest::newRow("00/01 unknown model") << 0x00 << 0x01 << 0 << "" << "";
}

// A zero number means FindModelBand must return no row. Otherwise every field is compared, and vhf
// must be true exactly for band codes 0x00 and 0x01 (band < 2).
void DocumentCore::modelLookup()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(int, number);
    QFETCH(QString, range);
    QFETCH(QString, suffix);
    const auto row = FindModelBand(uint8_t(model), uint8_t(band));
    QCOMPARE(row.has_value(), number != 0);
    if (row) {
        QCOMPARE(row->model, number);
        QCOMPARE(QString::fromLatin1(row->range), range);
        QCOMPARE(QString::fromLatin1(row->suffix), suffix);
        QCOMPARE(row->vhf, band < 2);
    }
}

void DocumentCore::bandRange_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("00") << 0x00 << 136 << 174;
    QTest::newRow("20") << 0x20 << 450 << 490;
    QTest::newRow("33") << 0x33 << 440 << 480;
    QTest::newRow("43") << 0x43 << 400 << 430;
    QTest::newRow("53") << 0x53 << 350 << 370;
    QTest::newRow("63") << 0x63 << 370 << 390;
    QTest::newRow("71") << 0x71 << 470 << 512;
    QTest::newRow("73") << 0x73 << 400 << 470;
    // Band codes outside the list fall back to 440-480 MHz, the same range as 0x33.
    QTest::newRow("10 unlisted") << 0x10 << 440 << 480;
    QTest::newRow("FF unlisted") << 0xFF << 440 << 480;
}

void DocumentCore::bandRange()
{
    QFETCH(int, band);
    QFETCH(int, low);
    QFETCH(int, high);
    QCOMPARE(BandRangeOf(uint8_t(band)).lowMHz, low);
    QCOMPARE(BandRangeOf(uint8_t(band)).highMHz, high);
}

void DocumentCore::defaultImage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QByteArray>("identity");   // 0x1B8-0x1BF
    QTest::addColumn<QString>("test1");         // test channel 1 RX/TX
    QTest::addColumn<QString>("test3");
    QTest::addColumn<QString>("test6");
    // Each test pair reads RX/TX. In every row, test channel 6 has equal RX and TX, and test
    // channels 1 and 3 have TX and RX 50 kHz apart.
    QTest::newRow("6153 VHF") << 0xF8 << 0x01 << hex("5036313533 01F8FF") << "155.05000/155.10000"
                              << "173.95000/173.90000" << "155.40000/155.40000";
    QTest::newRow("7457 K") << 0xF9 << 0x20 << hex("5037343537 20F9FF") << "470.05000/470.10000"
                            << "489.95000/489.90000" << "470.40000/470.40000";
    QTest::newRow("7454 M3") << 0xFC << 0x41 << hex("5037343534 41FCFF") << "415.05000/415.10000"
                             << "429.95000/429.90000" << "415.40000/415.40000";
    QTest::newRow("7457 K2") << 0xF9 << 0x70 << hex("5037343537 70F9FF") << "491.05000/491.10000"
                             << "511.95000/511.90000" << "491.40000/491.40000";
    QTest::newRow("C7") << 0xF8 << 0x73 << hex("5037343533 73F8FF") << "435.05000/435.10000"
                        << "469.95000/469.90000" << "435.40000/435.40000";
    // An unknown model code still produces the same test frequencies as 6153 VHF. Only its
    // identity bytes differ.
    QTest::newRow("unknown model") << 0x00 << 0x01 << hex("50363135FF 0100FF") << "155.05000/155.10000"
                                   << "173.95000/173.90000" << "155.40000/155.40000";
    // An unlisted band takes its test frequencies from the 440-480 MHz fallback range, which
    // starts them at 460.05.
    QTest::newRow("unlisted band") << 0xF8 << 0x10 << hex("5037343533 10F8FF") << "460.05000/460.10000"
                                   << "479.95000/479.90000" << "460.40000/460.40000";
}

// Test channels are 8 bytes each, counted from 1. RX is the BCD frequency at the slot's start and
// TX is the one 4 bytes later. For example, channel 3 starts at TestChannelTable + 16 and its TX
// is at + 20.
static QString testChannel(const RadioImage &image, int n)
{
    const int base = addr::TestChannelTable + 8 * (n - 1);
    return FormatFrequency(DecodeBcdFrequency(image, base).tenHz) + QLatin1Char('/') +
           FormatFrequency(DecodeBcdFrequency(image, base + 4).tenHz);
}

void DocumentCore::defaultImage()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(QByteArray, identity);
    QFETCH(QString, test1);
    QFETCH(QString, test3);
    QFETCH(QString, test6);
    Program p = programFor(uint8_t(model), uint8_t(band));
    // The bytes are compared as spaced hex text, so a failure shows which of the eight identity
    // bytes differs.
    QCOMPARE(p.image.bytes(0x1B8, 8).toHex(' '), identity.toHex(' '));
    QCOMPARE(testChannel(p.image, 1), test1);
    QCOMPARE(testChannel(p.image, 3), test3);
    QCOMPARE(testChannel(p.image, 6), test6);
    // The limits are the same in every row, whatever the model or band.
    QCOMPARE(p.FreqUpperLimitMHz, 550);
    QCOMPARE(p.FreqLowerLimitMHz, 100);
    // The bytes at 0x280 are pinned down for the 6153 VHF row only.
    if (model == 0xF8 && band == 0x01)
        QCOMPARE(p.image.bytes(0x280, 8).toHex(' '), QByteArray("00 50 50 15 00 00 51 15"));

    // The field defaults, as the radio expects them in a new document.
    QCOMPARE(p.image.bytes(0x110, 11).toHex(' '), QByteArray("00 00 0a 00 00 01 00 0a 00 00 00"));
    QCOMPARE(p.image.bytes(0x11D, 6).toHex(' '), QByteArray("ff 0a ff 30 30 30"));
    QCOMPARE(p.image.bytes(0x12C, 20).toHex(' '),
             QByteArray("00 00 01 00 04 00 00 00 05 00 01 00 00 00 05 01 00 00 00 00"));
    QCOMPARE(p.image.bytes(0x140, 6).toHex(' '), QByteArray("31 32 33 34 35 ff"));
    QCOMPARE(p.image.bytes(0x160, 9).toHex(' '), QByteArray("00 ff 1f 33 01 03 00 03 00"));
    QCOMPARE(p.image.bytes(0x170, 16).toHex(' '),
             QByteArray("ff 00 00 90 01 00 0a 00 01 00 ff ff 00 00 00 00"));
    QCOMPARE(p.image[0x1FA], uint8_t(0x00));
}

// Every byte first gets a*7, truncated to a byte, so most addresses start at a value other than
// 0xFF. The upper limit starts at 174, so the check at the end proves that InitAllFrameData resets
// it to 550.
void DocumentCore::defaultImageErasesEverythingElse()
{
    Program p;
    for (int a = 0; a < kImageSize; ++a)
        p.image[a] = uint8_t(a * 7);
    p.image[addr::ModelCode] = 0xF8;
    p.image[addr::BandCode] = 0x01;
    p.FreqUpperLimitMHz = 174;
    InitAllFrameData(p);

    // Every address that has no default reads 0xFF: build the set of those
    // that have one and check the rest.
    QSet<int> preset;
    for (int a = 0x110; a <= 0x11A; ++a) preset << a;
    // Single addresses with defaults. 0x11D is left out on purpose, because its default is 0xFF
    // and the sweep below covers it.
    for (int a : {0x11E, 0x120, 0x121, 0x122, 0x140, 0x141, 0x142, 0x143, 0x144, 0x160, 0x1FA})
        preset << a;
    for (int a = 0x12C; a <= 0x13F; ++a) preset << a;
    for (int a = 0x162; a <= 0x168; ++a) preset << a;
    for (int a = 0x171; a <= 0x179; ++a) preset << a;
    for (int a = 0x17C; a <= 0x17F; ++a) preset << a;
    for (int a = 0x1B8; a <= 0x1BE; ++a) preset << a;
    // 0x280 up to 0x2AF, 48 bytes, matching the block checked for 6153 VHF in defaultImage.
    for (int a = 0x280; a < 0x2B0; ++a) preset << a;
    // The failure message gives the offending address in hex.
    for (int a = 0; a < kImageSize; ++a)
        if (!preset.contains(a))
            QVERIFY2(p.image[a] == 0xFF, qPrintable(QString::number(a, 16)));
    QCOMPARE(p.FreqUpperLimitMHz, 550);
}

void DocumentCore::dataFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");
    // 6 signature bytes, 10 filler bytes and a 1024-byte image: 1040 bytes in all, the only size
    // accepted.
    const QByteArray good = QByteArray("QM5169") + QByteArray(10, char(0xFF)) + QByteArray(1024, char(0x5A));
    QTest::newRow("1040 bytes") << good << true;
    QTest::newRow("1039 bytes") << good.left(1039) << false;
    QTest::newRow("1041 bytes") << good + QByteArray(1, 'x') << false;
    // The signature is compared case-sensitively.
    QTest::newRow("lower-case signature") << QByteArray("qm5169") + good.mid(6) << false;
    QTest::newRow("other signature") << QByteArray("QM5170") + good.mid(6) << false;
    QByteArray filler = good;
    // The ten filler bytes are not checked, so zeros are accepted as well as 0xFF.
    filler.replace(6, 10, QByteArray(10, '\0'));
    QTest::newRow("any filler") << filler << true;
    QTest::newRow("empty") << QByteArray() << false;
}

void DocumentCore::dataFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    // On success, the decoded image must equal everything after the 16-byte header.
    const auto image = DecodeDataFile(file);
    QCOMPARE(image.has_value(), accepted);
    if (image)
        QCOMPARE(image->toByteArray(), file.mid(16));
}

void DocumentCore::dataFileRoundTrip()
{
    Program p = programFor(0xF9, 0x71);
    // The image is 1040 - 16 = 1024 bytes, so 0x3FF is its last byte. Changing it shows that the
    // tail survives the round trip.
    p.image[0x3FF] = 0x12;
    const QByteArray file = EncodeDataFile(p.image);
    QCOMPARE(file.size(), 1040);
    // The whole 16-byte header is pinned down, filler included.
    QCOMPARE(file.left(16).toHex(), QByteArray("514d35313639ffffffffffffffffffff"));
    QVERIFY(DecodeDataFile(file) == p.image);
}

void DocumentCore::caption_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first run") << 0xF8 << 0x01 << false << "VQ-731.dat"
                               << "VQ-731 [6153: VHF: 136-174 MHz(M)] [ File Name:VQ-731.dat]";
    QTest::newRow("chinese") << 0xF8 << 0x43 << true << "VQ-731.dat"
                             << "VQ-731 [7453: UHF: 400-430 MHz(C2)] [ 文件名:VQ-731.dat]";
    QTest::newRow("full path") << 0xFC << 0x41 << false << "/home/u/radios/radio1.dat"
                               << "VQ-731 [7454: UHF: 400-430 MHz(M3)] [ File Name:radio1.dat]";
    // An unknown model code still gets the full caption, here with 6157, VHF and the K suffix.
    QTest::newRow("unknown model code") << 0x12 << 0x21 << false << "VQ-731.dat"
                                        << "VQ-731 [6157: VHF: 136-174 MHz(K)] [ File Name:VQ-731.dat]";
    // When the band is not listed for the model, only the short form with the file name remains.
    QTest::newRow("band not listed for model") << 0xF8 << 0x20 << false << "VQ-731.dat" << "VQ-731 [VQ-731.dat]";
}

void DocumentCore::caption()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(bool, chinese);
    QFETCH(QString, file);
    QFETCH(QString, caption);
    Program p;
    p.image[addr::ModelCode] = uint8_t(model);
    p.image[addr::BandCode] = uint8_t(band);
    p.UseChinese = chinese;
    p.CurrentFileName = file;
    // HasFile is true only for a name other than the default. The full-path row shows that only
    // the base name appears in the caption.
    p.HasFile = file != QLatin1String("VQ-731.dat");
    QCOMPARE(BuildMainCaption(p), caption);
}

// The snapshot must be taken before IsImageModified means anything. A change to the PTT ID type
// byte alone is ignored, while any other byte counts.
void DocumentCore::pttTypeAloneIsNoChange()
{
    Program p = programFor(0xF8, 0x01);
    TakeImageSnapshot(p);
    QVERIFY(!IsImageModified(p));
    p.image[addr::PTTIDType] = 0x01;
    QVERIFY(!IsImageModified(p));
    p.image[0x3FF] = 0x00;  // a byte no editor shows still counts
    QVERIFY(IsImageModified(p));
}

void DocumentCore::lastModel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("band");   // -1: falls back
    QTest::addColumn<int>("model");
    QTest::newRow("default") << "50:36:31:35:33:01:F8:FF" << 0x01 << 0xF8;
    // The positions are 1-based: the band is at indices 15-16 and the model at 18-19. The other
    // characters are never read.
    QTest::newRow("only 16-17 and 19-20 count") << "xx:xx:xx:xx:xx:21:F9:zz" << 0x21 << 0xF9;
    QTest::newRow("20 characters") << "50:37:34:35:37:70:F9" << 0x70 << 0xF9;
    // 19 characters are one short of the model's second digit, so the text is rejected.
    QTest::newRow("too short") << "50:37:34:35:37:70:F" << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
    // Only upper-case hex digits are accepted.
    QTest::newRow("lower-case hex") << "50:36:31:35:33:01:f8:FF" << -1 << -1;
    QTest::newRow("not hex") << "50:36:31:35:33:0G:F8:FF" << -1 << -1;
}

void DocumentCore::lastModel()
{
    QFETCH(QString, text);
    QFETCH(int, band);
    QFETCH(int, model);
    const auto codes = ParseLastModel(text);
    QCOMPARE(codes.has_value(), band >= 0);
    if (codes) {
        QCOMPARE(int(codes->bandCode), band);
        QCOMPARE(int(codes->modelCode), model);
    }
    // The format check runs only on full 23-character texts of eight real bytes. The text with its
    // colons removed is decoded to bytes and must format back to the same text.
    if (codes && text.size() == 23 && !text.contains(QLatin1Char('x')))
        QCOMPARE(FormatLastModel(hex(text.toLatin1().replace(':', ""))), text);
}

void DocumentCore::language_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("00") << "00" << false;
    // A leading run of digits is read as a number, and any nonzero value means Chinese. So "12abc"
    // and "2" give Chinese, while "00", "abc" and "" do not.
    QTest::newRow("12abc") << "12abc" << true;
    QTest::newRow("abc") << "abc" << false;
    QTest::newRow("empty") << "" << false;
}

void DocumentCore::language()
{
    QFETCH(QString, text);
    QFETCH(bool, chinese);
    QCOMPARE(ParseLanguage(text), chinese);
}

void DocumentCore::clock_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // The date is MM/dd/yy and the time uses a 12-hour clock with a two-digit hour. Hour 0 shows
    // as 12 AM, hour 12 as 12 PM, and 13 as 01 PM.
    QTest::newRow("midnight") << QDateTime(QDate(2026, 3, 7), QTime(0, 0, 0)) << "03/07/26" << "12:00:00 AM";
    QTest::newRow("after midnight") << QDateTime(QDate(2026, 3, 7), QTime(0, 5, 9)) << "03/07/26" << "12:05:09 AM";
    QTest::newRow("noon") << QDateTime(QDate(2026, 12, 14), QTime(12, 0, 0)) << "12/14/26" << "12:00:00 PM";
    QTest::newRow("13:15") << QDateTime(QDate(2031, 1, 1), QTime(13, 15, 0)) << "01/01/31" << "01:15:00 PM";
    QTest::newRow("23:59:59") << QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)) << "01/31/26" << "11:59:59 PM";
    QTest::newRow("11:59:59") << QDateTime(QDate(2026, 1, 31), QTime(11, 59, 59)) << "01/31/26" << "11:59:59 AM";
}

void DocumentCore::clock()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(FormatStatusDate(when.date()), date);
    QCOMPARE(FormatStatusTime(when.time()), time);
}

// No window is built here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(DocumentCore)
#include "tst_document_core.moc"

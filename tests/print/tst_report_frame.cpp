// The frame of every printed page: grid, header, heading, footer, the page
// breaks between sections and the stop at a failure.

#include <QtTest>

#include <algorithm>

#include "FailingSink.h"
#include "ReportRecording.h"
#include "channels/BcdFrequency.h"
#include "channels/ChannelRecord.h"
#include "platform/HalfEven.h"
#include "print/PageGrid.h"
#include "print/ReportFrame.h"

using namespace vq;
using namespace vqtest;

namespace {

// Programs channel c with a receive frequency.
void program(RadioImage &image, int channel)
{
    StoreBcdFrequency(image, ChannelAddress(channel), 14512500 + channel * 1000);
}

// "page heading" for each page that has a heading, and the footers.
QStringList headingsOf(const RecordingSink &sink)
{
    QStringList out;
    for (const RecordedText &t : sink.texts)
        if (t.column == 0 && t.row == 10)
            out << QStringLiteral("%1 %2").arg(t.page).arg(t.text);
    return out;
}

QStringList footers(const RecordingSink &sink)
{
    QStringList out;
    for (const RecordedText &t : sink.texts)
        if (t.y == RoundHalfEven(20000 * 0.95) && t.column < 0)
            out << QStringLiteral("%1 %2").arg(t.page).arg(t.text);
    return out;
}

}  // namespace

class ReportFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void grid_data();
    void grid();
    void header_data();
    void header();
    void clockReadForEachHeader();
    void textsFitTheirCells_data();
    void textsFitTheirCells();
    void paging_data();
    void paging();
    void failureStopsTheJob_data();
    void failureStopsTheJob();
};

void ReportFrameTest::grid_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QList<int>>("expected");  // left, column, top, line
    QTest::newRow("10 in x 20000") << 14400.0 << 20000.0 << QList<int>{1440, 100, 1000, 300};
    // 1440.5 goes down to the even 1440, 1441.5 up to 1442.
    QTest::newRow("half down") << 14405.0 << 20010.0 << QList<int>{1440, 100, 1000, 300};
    QTest::newRow("half up") << 14415.0 << 19990.0 << QList<int>{1442, 100, 1000, 300};
    QTest::newRow("A4 printable") << 11338.0 << 16384.0 << QList<int>{1134, 78, 819, 246};
}

void ReportFrameTest::grid()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QList<int>, expected);
    const PageGrid g = PageGrid::FromPage(float(w), float(h));
    QCOMPARE((QList<int>{g.PrintLeftMargin, g.PrintColUnit, g.PrintTopMargin, g.PrintLineUnit}), expected);
    QCOMPARE(g.columnX(130), g.PrintLeftMargin + 130 * g.PrintColUnit);
    QCOMPARE(g.rowY(54), g.PrintTopMargin + 54 * g.PrintLineUnit);
    // A position past 32 bits is no position.
    QVERIFY(!g.columnX(std::numeric_limits<int>::max()).has_value());
}

void ReportFrameTest::header_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("English VHF") << false << 0xF8 << 0x01 << "VQ-731 Radio Programming Information"
                                 << QStringList{"4,4 Model Type", "30,4 6153(VHF)", "4,5 Frequency",
                                                "30,5 136-174MHz", "4,6 File Name", "30,6 /data/shop/a b.dat",
                                                "0,10 Key Assignment"};
    QTest::newRow("Chinese UHF") << true << 0xF9 << 0x71 << "VQ-731 对讲机编程信息"
                                 << QStringList{"4,4 机型类型", "30,4 7457(UHF)", "4,5 频率", "30,5 470-512MHz",
                                                "4,6 文件名", "30,6 /data/shop/a b.dat", "0,10 键设定"};
    // A pair the model table does not hold: the labels alone.
    QTest::newRow("unknown pair") << false << 0xF8 << 0x00 << "VQ-731 Radio Programming Information"
                                  << QStringList{"4,4 Model Type", "4,5 Frequency", "4,6 File Name",
                                                 "30,6 /data/shop/a b.dat", "0,10 Key Assignment"};
}

void ReportFrameTest::header()
{
    QFETCH(bool, chinese);
    QFETCH(int, modelCode);
    QFETCH(int, bandCode);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    RadioImage image = NewDocumentImage();
    image[addr::ModelCode] = uint8_t(modelCode);
    image[addr::BandCode] = uint8_t(bandCode);
    Recorded r;
    Record(r, image, chinese, Only({SectionKeyAssignment}), QStringLiteral("/data/shop/a b.dat"));
    QVERIFY(r.ok);
    QVERIFY(r.sink.ended);
    QCOMPARE(r.sink.pages(), 1);

    const QList<RecordedText> &t = r.sink.texts;
    const double width = RecordingSink::kCharTwipsPerPoint;
    // Title: bold 16 pt, centred on row 0.
    QCOMPARE(t[0].text, title);
    QCOMPARE(t[0].font, (ReportFont{true, 16}));
    QCOMPARE(t[0].x, int(RoundHalfEven(7200 - title.size() * width * 16 / 2)));
    QCOMPARE(t[0].y, 1000);
    // Date line: bold 11 pt, ending at 90 % of the width, on row 2.
    const QString date = QStringLiteral("5 Mar 2024  14:07:09");
    QCOMPARE(t[1].text, date);
    QCOMPARE(t[1].font, (ReportFont{true, 11}));
    QCOMPARE(t[1].x, int(RoundHalfEven(12960 - date.size() * width * 11)));
    QCOMPARE(t[1].y, 1600);
    QCOMPARE(t[2].font, (ReportFont{true, 11}));

    QCOMPARE(Cells(r.sink, 3).mid(0, rows.size()), rows);
    // The two rules, from the left margin to nine times it.
    QCOMPARE(r.sink.lines.size(), 2);
    QCOMPARE(r.sink.lines[0].x1, 1440.0);
    QCOMPARE(r.sink.lines[0].x2, 12960.0);
    QCOMPARE(r.sink.lines[0].y1, 1000 + 3.5 * 300);
    QCOMPARE(r.sink.lines[1].y1, 1000 + 8 * 300.0);
    QCOMPARE(r.sink.lines[1].y2, r.sink.lines[1].y1);

    // The heading and the rest of the page are plain 10 pt; the footer is
    // centred at 95 % of the height.
    const RecordedText &footer = t.last();
    QCOMPARE(footer.text, QStringLiteral("- 1 -"));
    QCOMPARE(footer.font, (ReportFont{false, 10}));
    QCOMPARE(footer.y, 19000);
    QCOMPARE(footer.x, int(RoundHalfEven(7200 - 5 * width * 10 / 2)));
    for (const RecordedText &text : t)
        if (text.row >= 10)
            QCOMPARE(text.font, (ReportFont{false, 10}));
}

void ReportFrameTest::clockReadForEachHeader()
{
    int calls = 0;
    const ReportFrame::Clock clock = [&calls] { return FixedNow().addSecs(60 * calls++); };
    RecordingSink sink;
    QVERIFY(PrintReport(sink, NewDocumentImage(), QStringLiteral("VQ-731.dat"), false,
                        Only({SectionScanInformation, SectionTestFrequency}), clock));
    QStringList dates;
    for (const RecordedText &t : sink.texts)
        if (t.row == 2)
            dates << QStringLiteral("%1 %2").arg(t.page).arg(t.text);
    QCOMPARE(dates, (QStringList{"1 5 Mar 2024  14:07:09", "2 5 Mar 2024  14:08:09"}));
}

void ReportFrameTest::textsFitTheirCells_data()
{
    // The recording sink's characters are 14.4 twips wide and lines 24 twips
    // high for each point; its 14400-twip wide page has 100-twip columns.
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("section");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<QString>("cell");  // "column,row"
    QTest::addColumn<double>("size");
    // 35 characters and a blank at 10 pt are 5184 twips, the room to column
    // 40 is 3600: 6.9 pt, in twentieths of a point.
    QTest::newRow("label past its value's column") << false << int(SectionQuorlink) << 20000.0 << "4,15" << 6.9;
    QTest::newRow("its value") << false << int(SectionQuorlink) << 20000.0 << "40,15" << 10.0;
    QTest::newRow("the next label") << false << int(SectionQuorlink) << 20000.0 << "4,16" << 10.0;
    QTest::newRow("Chinese label that fits") << true << int(SectionQuorlink) << 20000.0 << "4,15" << 10.0;
    // 137 characters at 11 pt from column 30 to the edge at column 130.
    QTest::newRow("file name past the page's edge") << false << int(SectionKeyAssignment) << 20000.0 << "30,6"
                                                     << 5.0;
    // Rows of 255 twips: 11 pt lines are 264 high, 10 pt ones 240.
    QTest::newRow("header label higher than a row") << false << int(SectionKeyAssignment) << 17000.0 << "4,4"
                                                     << 10.6;
    QTest::newRow("header value higher than a row") << false << int(SectionKeyAssignment) << 17000.0 << "30,4"
                                                     << 10.6;
    QTest::newRow("body text low enough") << false << int(SectionKeyAssignment) << 17000.0 << "4,12" << 10.0;
}

void ReportFrameTest::textsFitTheirCells()
{
    // A text too wide or too high for its cell prints smaller, in the same
    // place and weight; the texts after it have the size they had.
    QFETCH(bool, chinese);
    QFETCH(int, section);
    QFETCH(double, pageHeight);
    QFETCH(QString, cell);
    QFETCH(double, size);
    RecordingSink sink(QSizeF(14400, pageHeight));
    QVERIFY(PrintReport(sink, NewDocumentImage(), LongFileName(), chinese, Only({section}), FixedNow));
    const PageGrid grid = PageGrid::FromPage(14400, float(pageHeight));
    const int column = cell.section(QLatin1Char(','), 0, 0).toInt();
    const int row = cell.section(QLatin1Char(','), 1, 1).toInt();
    const auto text = std::find_if(sink.texts.cbegin(), sink.texts.cend(), [&](const RecordedText &t) {
        return t.column == column && t.row == row;
    });
    QVERIFY(text != sink.texts.cend());
    QCOMPARE(text->font.pointSize, size);
    QCOMPARE(text->font.bold, row < 10);
    QCOMPARE(text->x, *grid.columnX(column));
    QCOMPARE(text->y, *grid.rowY(row));
}

void ReportFrameTest::paging_data()
{
    QTest::addColumn<QList<int>>("sections");
    QTest::addColumn<int>("channels");  // channels 1 to n programmed
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("pages");
    QTest::newRow("optional features alone") << QList<int>{0} << 0 << QStringList{"1  Optional Features"} << 1;
    QTest::newRow("1 and 6") << QList<int>{1, 6} << 0
                             << QStringList{"1 Key Assignment", "2  Embedded Message"} << 2;
    QTest::newRow("channels alone, none programmed")
        << QList<int>{7} << 0 << QStringList{"1  Channel Information"} << 1;
    QTest::newRow("all eight, six channels")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 6
        << QStringList{"1  Optional Features", "2 Key Assignment", "3 Scan Information", "4 DTMF",
                       "5 Quorlink", "6 Test Frequency", "7  Embedded Message", "8  Channel Information",
                       "9  Channel Information"}
        << 9;
    QTest::newRow("sixteen channels after test frequencies")
        << QList<int>{5, 7} << 16
        << QStringList{"1 Test Frequency", "2  Channel Information", "3  Channel Information",
                       "4  Channel Information", "5  Channel Information"}
        << 5;
}

void ReportFrameTest::paging()
{
    QFETCH(QList<int>, sections);
    QFETCH(int, channels);
    QFETCH(QStringList, headings);
    QFETCH(int, pages);
    RadioImage image = NewDocumentImage();
    for (int c = 1; c <= channels; ++c)
        program(image, c);
    ReportSelection ticked{};
    for (int s : sections)
        ticked[size_t(s)] = true;
    Recorded r;
    Record(r, image, false, ticked);
    QVERIFY(r.ok);
    QCOMPARE(headingsOf(r.sink), headings);
    // One footer per page, numbered on across the sections; no page after
    // the last section.
    QStringList expectedFooters;
    for (int p = 1; p <= pages; ++p)
        expectedFooters << QStringLiteral("%1 - %1 -").arg(p);
    QCOMPARE(footers(r.sink), expectedFooters);
    QCOMPARE(r.sink.pages(), pages);
    QVERIFY(r.sink.ended);
    QCOMPARE(r.sink.lines.size(), 2 * pages);
}

void ReportFrameTest::failureStopsTheJob_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("textsKept");  // texts that reached the sink
    QTest::newRow("no printer") << int(FailingSink::Begin) << 1 << 0;
    QTest::newRow("text on page 3") << int(FailingSink::Text) << 3 << -1;
    QTest::newRow("new page 3") << int(FailingSink::NewPage) << 3 << -1;
    QTest::newRow("end of job") << int(FailingSink::End) << 1 << -1;
}

void ReportFrameTest::failureStopsTheJob()
{
    QFETCH(int, op);
    QFETCH(int, page);
    QFETCH(int, textsKept);
    RadioImage image = NewDocumentImage();
    for (int c = 1; c <= 6; ++c)
        program(image, c);
    const RadioImage before = image;
    RecordingSink inner;
    FailingSink sink(inner, FailingSink::Op(op), page);
    ReportSelection all;
    all.fill(true);
    QVERIFY(!PrintReport(sink, image, QStringLiteral("VQ-731.dat"), false, all, FixedNow));
    QVERIFY(sink.failed());
    QVERIFY(!inner.ended);
    QCOMPARE(inner.aborted, op != FailingSink::Begin);
    if (textsKept >= 0)
        QCOMPARE(inner.texts.size(), textsKept);
    // Nothing is printed past the failing page.
    for (const RecordedText &t : inner.texts)
        QVERIFY(t.page < page || op == FailingSink::End);
    if (op == FailingSink::End)
        QCOMPARE(inner.pages(), 9);
    QCOMPARE(image, before);
}

QTEST_APPLESS_MAIN(ReportFrameTest)
#include "tst_report_frame.moc"

// The tuning printout's page: four header rows, the column titles and the
// fifteen rows of test values and tuning bytes, in both languages.

#include <QtTest>

#include "ReportRecording.h"
#include "print/TuningPrintout.h"
#include "shell/Program.h"

using namespace vq;
using namespace vqtest;

// Each test case sets up a Program, prints through a RecordingSink and checks what was recorded;
// page runs once for each row that page_data adds.
class TuningPrintoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void page_data();
    void page();
    void unknownModelPair();
};

// Each row holds a language flag, the byte to store at 0x1B2, the expected header cells written as
// "column,row text", and the fifteen expected value rows.
void TuningPrintoutTest::page_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("rssi");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("rows");
    // Each entry is the Test column and then six tuning-byte columns joined by '|', where "---" is
    // a cell the printout fills with dashes; in the first entry, 11 is RfHighPowerTestValue from
    // page and 133 is the byte at 0x185, since page stores each address's low byte (0x185 & 0xFF =
    // 133).
    const QStringList values{
        "11|133|132|131|130|129|---", "17|138|137|136|135|134|---", "29|142|---|141|---|140|139",
        "24|146|---|145|---|144|143", "34|150|---|149|---|148|147", "39|154|---|153|---|152|151",
        "156|---|---|---|---|---|155", "46|159|---|158|---|157|---",  "6|163|---|162|---|161|160",
        "1|167|---|166|---|165|164",   "170|---|---|---|---|---|168", "172|---|---|---|---|---|---",
        "174|---|---|---|---|---|---", "175|---|---|---|---|---|---"};
    const QStringList english{"RF High Power", "RF Low Power", "DQT Balance", "Max Deviation",
                              "QT Fine Deviation", "DQT Fine Deviation", "DTMF Fine Deviation",
                              "Sensitivity", "Squelch(Tight)", "Squelch(Open)", "MSK Fine Deviation",
                              "Battery Warning Level", "VOX1", "VOX10", "RSSI"};
    const QStringList chinese{"RF高功率", "RF低功率", "DQT平衡", "最大偏差", "QT细偏差", "DQT细偏差",
                              "DTMF细偏差", "灵敏度", "最紧静噪", "静噪打开", "MSK频偏差", "电池告警电平",
                              "VOX1", "VOX10", "RSSI"};
    // The first fourteen rows join a label with its entry in values; the RSSI row has only its
    // Test cell, taken from the rssi text, so only that row changes between the two languages'
    // data rows.
    const auto rowsOf = [&values](const QStringList &names, const QString &rssi) {
        QStringList rows;
        for (int i = 0; i < 14; ++i)
            rows << names[i] + QLatin1Char('|') + values[i];
        rows << names[14] + QLatin1Char('|') + rssi + QStringLiteral("|---|---|---|---|---|---");
        return rows;
    };
    // 0xB2 is the low byte the fill loop already writes to 0x1B2, so the RSSI cell reads 178.
    QTest::newRow("English") << false << 0xB2
                             << QStringList{"4,4 Model Type", "30,4 6153(VHF)", "4,5 Radio Type", "4,6 Frequency",
                                            "30,6 136-174MHz", "4,7 File Name", "30,7 VQ-731.dat",
                                            "0,10 All Tuning Data", "25,12 Test", "35,12 Low", "45,12 Low'",
                                            "55,12 Center", "65,12 High'", "75,12 High", "95,12 Narrow"}
                             << rowsOf(english, QStringLiteral("178"));
    // 0xFF at 0x1B2 is printed as 255, the same as any other byte.
    QTest::newRow("Chinese, RSSI erased")
        << true << 0xFF
        << QStringList{"4,4 机型类型", "30,4 6153(VHF)", "4,5 对讲机类型", "4,6 频率", "30,6 136-174MHz",
                       "4,7 文件名", "30,7 VQ-731.dat", "0,10 所有调谐数据", "25,12 测试", "35,12 低",
                       "45,12 较低", "55,12 中心", "65,12 较高", "75,12 高", "95,12 窄带"}
        << rowsOf(chinese, QStringLiteral("255"));
}

void TuningPrintoutTest::page()
{
    QFETCH(bool, chinese);
    QFETCH(int, rssi);
    QFETCH(QStringList, header);
    QFETCH(QStringList, rows);
    Program p;
    p.image = NewDocumentImage();
    p.UseChinese = chinese;
    // Each byte of the tuning block holds its address's low byte; the test
    // values are the reply positions they come from.
    for (int a = 0x180; a <= 0x1B7; ++a)
        p.image[a] = uint8_t(a & 0xFF);
    // This write must follow the fill loop, which would otherwise overwrite 0x1B2 with 0xB2.
    p.image[0x1B2] = uint8_t(rssi);
    // These nine test values fill the Test column of values, for example 1 for Squelch(Open) and
    // 46 for Sensitivity.
    p.SquelchOpenTestValue = 1;
    p.SquelchTightTestValue = 6;
    p.RfHighPowerTestValue = 11;
    p.RfLowPowerTestValue = 17;
    p.MaxDeviationTestValue = 24;
    p.DqtBalanceTestValue = 29;
    p.QtFineDeviationTestValue = 34;
    p.DqtFineDeviationTestValue = 39;
    p.SensitivityTestValue = 46;
    // Copied so that the last check can show that printing leaves the image unchanged.
    const RadioImage before = p.image;

    RecordingSink sink;
    QVERIFY(PrintTuningValues(sink, p, FixedNow));
    QVERIFY(sink.ended);
    QCOMPARE(sink.pages(), 1);
    // Only the first header.size() cells are compared, so any cells after them do not affect the
    // result.
    QCOMPARE(Cells(sink, 3).mid(0, header.size()), header);
    // The second rule stays at row 8, directly below the File Name row.
    QCOMPARE(sink.lines.size(), 2);
    // The expected y puts row 8 at 1000 plus eight rows of 300.
    QCOMPARE(sink.lines[1].y1, 1000 + 8 * 300.0);

    // Column 0 holds the label, and the seven other positions match the Test through Narrow header
    // columns.
    constexpr int columns[] = {0, 25, 35, 45, 55, 65, 75, 95};
    QStringList printed;
    // Rows 13 to 27 give fifteen rows, one for each label.
    for (int row = 13; row <= 27; ++row) {
        QStringList cells;
        for (int column : columns) {
            QString text;
            // If several texts share a cell, the last one wins; a cell with no text stays empty
            // and so cannot match the expected "---".
            for (const RecordedText &t : sink.texts)
                if (t.column == column && t.row == row)
                    text = t.text;
            cells << text;
        }
        printed << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(printed, rows);
    // The page number is the last text, in the footer at y 19000.
    QCOMPARE(sink.texts.last().text, QStringLiteral("- 1 -"));
    QCOMPARE(sink.texts.last().y, 19000);
    QCOMPARE(p.image, before);
}

// Unlike page, this test keeps the image as Program builds it, changes only the model code, and
// gives the sink an explicit page size.
void TuningPrintoutTest::unknownModelPair()
{
    // A model and band pair the table lacks prints the labels alone.
    Program p;
    p.image[addr::ModelCode] = 0x00;
    RecordingSink sink(QSizeF(14400, 20000));
    QVERIFY(PrintTuningValues(sink, p, FixedNow));
    // The model value at column 30 row 4 and the frequency value at row 6 are missing, while the
    // file name value at row 7 is still printed.
    QCOMPARE(Cells(sink, 4).mid(0, 5),
             (QStringList{"4,4 Model Type", "4,5 Radio Type", "4,6 Frequency", "4,7 File Name", "30,7 VQ-731.dat"}));
}

QTEST_APPLESS_MAIN(TuningPrintoutTest)
#include "tst_tuning_printout.moc"

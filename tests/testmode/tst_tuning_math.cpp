// The frequency plan of the tuning points for every band, and how a change
// on one page of a multi-page tuning dialog moves the others.

#include <QtTest>

#include "shell/Program.h"
#include "testmode/RecalcTunePoints.h"
#include "testmode/TuneItemSetup.h"
#include "resources/StringTable.h"
#include "testmode/TuningFrequencyPlan.h"

using namespace vq;

namespace {

// The transmit frequencies of the five points of 136-174 MHz, as pages 1..5
// of the six-page dialog (index 0 unused).
std::vector<int64_t> vhfPages()
{
    // This is the model and band pair of the "F8 01" plan row, whose transmit points run from
    // 136.10000 to 173.90000 MHz.
    const TuningFrequencyPlan plan(0xF8, 0x01);
    // The leading 0 fills slot 0, which is the Test page, so tx[page] is the transmit frequency of
    // pages 1 to 5.
    std::vector<int64_t> tx{0};
    for (int i = 0; i < kTunePointCount; ++i)
        tx.push_back(plan.point(i).tx);
    return tx;
}

// Renders the values as the expected strings write them. For example, values {115,215} with the
// upper limit flag give "115 215 U"; with both flags set the result ends in " U L".
QString valuesText(const TunePoints &p)
{
    QStringList parts;
    for (int v : p.values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' ')) + (p.upperLimitHit ? QStringLiteral(" U") : QString()) +
           (p.lowerLimitHit ? QStringLiteral(" L") : QString());
}

// Parts are split on single spaces with empty ones dropped, so doubled spaces do no harm. A part
// that is not a number becomes 0.
std::vector<int> ints(const QString &text)
{
    std::vector<int> out;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(part.toInt());
    return out;
}

}  // namespace

class TuningMathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plan_data();
    void plan();
    void frequencyText_data();
    void frequencyText();
    void testValueShiftsThePoints_data();
    void testValueShiftsThePoints();
    void pointEstimatesTheTestValue_data();
    void pointEstimatesTheTestValue();
    void everyItemOpensItsDialog_data();
    void everyItemOpensItsDialog();
};

void TuningMathTest::plan_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("points");  // RX/TX of Low, Low', Center, High', High

    // The same five points serve F8 01, F9 00, F9 01 and FC 01. On Low to High' the receive
    // frequency is 0.05 MHz below the transmit one; on High it is 0.05 MHz above.
    const QString vhf = QStringLiteral(
        "136.05000/136.10000 145.55000/145.60000 155.05000/155.10000 164.55000/164.60000 173.95000/173.90000");
    const QString u450 = QStringLiteral(
        "450.05000/450.10000 460.05000/460.10000 470.05000/470.10000 480.05000/480.10000 489.95000/489.90000");
    const QString u400 = QStringLiteral(
        "400.05000/400.10000 407.55000/407.60000 415.05000/415.10000 422.55000/422.60000 429.95000/429.90000");
    const QString u470 = QStringLiteral(
        "470.05000/470.10000 480.55000/480.60000 491.05000/491.10000 501.55000/501.60000 511.95000/511.90000");
    QTest::newRow("F8 01") << 0xF8 << 0x01 << vhf;
    QTest::newRow("F8 21") << 0xF8 << 0x21 << u450;
    QTest::newRow("F8 33") << 0xF8 << 0x33
                           << QStringLiteral("440.05000/440.10000 450.05000/450.10000 460.05000/460.10000 "
                                             "470.05000/470.10000 479.95000/479.90000");
    QTest::newRow("F8 43") << 0xF8 << 0x43 << u400;
    QTest::newRow("F8 63") << 0xF8 << 0x63
                           << QStringLiteral("370.05000/370.10000 375.05000/375.10000 380.05000/380.10000 "
                                             "385.05000/385.10000 389.95000/389.90000");
    QTest::newRow("F8 53") << 0xF8 << 0x53
                           << QStringLiteral("350.05000/350.10000 355.05000/355.10000 360.05000/360.10000 "
                                             "365.05000/365.10000 369.95000/369.90000");
    QTest::newRow("F8 73") << 0xF8 << 0x73
                           << QStringLiteral("400.05000/400.10000 417.55000/417.60000 435.05000/435.10000 "
                                             "452.55000/452.60000 469.95000/469.90000");
    QTest::newRow("F9 00 (K)") << 0xF9 << 0x00 << vhf;
    QTest::newRow("F9 01 (M)") << 0xF9 << 0x01 << vhf;
    QTest::newRow("F9 20") << 0xF9 << 0x20 << u450;
    QTest::newRow("F9 21") << 0xF9 << 0x21 << u450;
    QTest::newRow("F9 70") << 0xF9 << 0x70 << u470;
    QTest::newRow("F9 71") << 0xF9 << 0x71 << u470;
    QTest::newRow("FC 01") << 0xFC << 0x01 << vhf;
    QTest::newRow("FC 21") << 0xFC << 0x21 << u450;
    QTest::newRow("FC 41") << 0xFC << 0x41 << u400;
    // A pair the plan lacks still yields five points, at near-zero offsets, with High's pair
    // negative.
    const QString none = QStringLiteral(
        "000.05000/000.10000 000.05000/000.10000 000.05000/000.10000 000.05000/000.10000 -000.05000/-000.10000");
    // Band 0x43 has a row for model F8 but not for FC, so the plan is chosen by the pair and not
    // by the band alone.
    QTest::newRow("FC 43: a band of another model") << 0xFC << 0x43 << none;
    QTest::newRow("erased model bytes") << 0xFF << 0xFF << none;
}

void TuningMathTest::plan()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(QString, points);
    const TuningFrequencyPlan plan{uint8_t(model), uint8_t(band)};
    QStringList shown;
    for (int i = 0; i < kTunePointCount; ++i)
        shown << TuningFrequencyText(plan.point(i).rx).chopped(3) + QLatin1Char('/') +
                     TuningFrequencyText(plan.point(i).tx).chopped(3);
    QCOMPARE(shown.join(QLatin1Char(' ')), points);
}

void TuningMathTest::frequencyText_data()
{
    // The frequency is an integer count of 10 Hz steps. For example, 13605000 is 136.05000 MHz.
    QTest::addColumn<qint64>("tenHz");
    QTest::addColumn<QString>("text");
    QTest::newRow("VHF") << qint64(13605000) << QStringLiteral("136.05000MHz");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("000.00000MHz");
    QTest::newRow("below 1 MHz") << qint64(5000) << QStringLiteral("000.05000MHz");
    QTest::newRow("negative") << qint64(-5000) << QStringLiteral("-000.05000MHz");
    QTest::newRow("negative, whole MHz") << qint64(-12300000) << QStringLiteral("-123.00000MHz");
    // The integer part is padded to at least three digits but never cut to three, and a minus sign
    // goes ahead of the padding.
    QTest::newRow("four integer digits") << qint64(123456789) << QStringLiteral("1234.56789MHz");
}

void TuningMathTest::frequencyText()
{
    QFETCH(qint64, tenHz);
    QFETCH(QString, text);
    QCOMPARE(TuningFrequencyText(tenHz), text);
}

void TuningMathTest::testValueShiftsThePoints_data()
{
    // A Test value at open, then the points at open; a sequence of Test
    // values, each through the limit check and RecalcTunePoints; the values
    // after each (U / L: the upper / lower limit flag; "refused": the check
    // refused the change and nothing moved).
    QTest::addColumn<QString>("atOpen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");

    // The offset is taken from the value at open. At 110 every point gains 10. At 116, 240 + 16
    // would pass 255, so the offset is pulled back to 15 and U is set. 117 is refused, but 114 is
    // accepted and gives points 214 to 254.
    QTest::newRow("raised, then the upper limit")
        << QStringLiteral("100 200 210 220 230 240") << QStringList{"110", "116", "117", "114"}
        << QStringList{"110 210 220 230 240 250", "115 215 225 235 245 255 U", "refused",
                       "114 214 224 234 244 254"};
    // Going from 100 to 80 is an offset of -20, which takes 20 to 0 and sets L. 79 is then
    // refused, while 85 (an offset of -15) gives 5, 15 and 25.
    QTest::newRow("lowered, then the lower limit")
        << QStringLiteral("100 20 30 40") << QStringList{"90", "80", "79", "85"}
        << QStringList{"90 10 20 30", "80 0 10 20 L", "refused", "85 5 15 25"};
    // Returning the Test value to 100 leaves the points where the previous step put them.
    QTest::newRow("back to the value at open leaves the points")
        << QStringLiteral("100 200 210 220 230 240") << QStringList{"105", "100"}
        << QStringList{"105 205 215 225 235 245", "100 205 215 225 235 245"};
    QTest::newRow("a point at 255 at open: any raise is pulled back")
        << QStringLiteral("100 200 255 220") << QStringList{"101", "99"}
        << QStringList{"100 200 255 220 U", "99 199 254 219"};
    QTest::newRow("a point at 0 at open: any lowering is pulled back")
        << QStringLiteral("100 0 10 20") << QStringList{"99", "100"}
        << QStringList{"100 0 10 20 L", "refused"};
    // The "=" step reruns RecalcTunePoints on the clamped state without a new value. The Test
    // value stays 115, the points return to their values at open, and the U flag clears.
    QTest::newRow("run again at the limit: offset 0, the points go back")
        << QStringLiteral("100 200 210 220 230 240") << QStringList{"116", "="}
        << QStringList{"115 215 225 235 245 255 U", "115 200 210 220 230 240"};
}

void TuningMathTest::testValueShiftsThePoints()
{
    QFETCH(QString, atOpen);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    TunePoints p(ints(atOpen));
    // Every frequency is zero and the changed page is 0, so only the Test-page path of
    // RecalcTunePoints is exercised.
    const std::vector<int64_t> tx(p.values.size(), 0);
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == QLatin1String("=")) {  // as the six-page dialog does before it sends
            RecalcTunePoints(p, 0, tx, 0);
            QCOMPARE(valuesText(p), after[i]);
            continue;
        }
        const int s = steps[i].toInt();
        // The limit check runs before anything is stored. On refusal the Test value is never
        // written, and the expected text must be "refused".
        if (!AcceptTestPageChange(p, s)) {
            QCOMPARE(QStringLiteral("refused"), after[i]);
            continue;
        }
        // The new Test value is stored first, so RecalcTunePoints works from it.
        p.values[0] = s;
        RecalcTunePoints(p, 0, tx, 0);
        QCOMPARE(valuesText(p), after[i]);
    }
}

void TuningMathTest::pointEstimatesTheTestValue_data()
{
    // Six-page dialog, 136-174 MHz: transmit points 136.1, 145.6, 155.1,
    // 164.6 and 173.9 MHz. The values at open, the page changed, its new
    // value and the test frequency; the Test value afterwards.
    QTest::addColumn<QString>("atOpen");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("testValue");

    const QString open = QStringLiteral("50 80 90 100 110 120");
    // The values at open give Low' 95 and Center 100, and Low' changes to 90. The line from Center
    // (155.1, 100) through Low' (145.6, 90) has slope 10/9.5. The distance from Center to 150.0 is
    // 5.1 MHz, which counts as 5. That gives 100 − 5 × 10/9.5 = 94.74, which rounds to 95.
    QTest::newRow("Low' to 90 at 150.0: anchor Center, 94.74") << QStringLiteral("50 80 95 100 110 120") << 2 << 90
                                                              << QStringLiteral("150.00000") << 95;
    // With High' at 120 and High changed to 100, the slope is −20/9.3. The distance 170.0 − 164.6
    // = 5.4 counts as 5, giving 120 + 5 × (−20/9.3) = 109.25, which rounds to 109.
    QTest::newRow("High to 100 at 170.0: anchor High', 109.25")
        << QStringLiteral("50 80 90 100 120 120") << 5 << 100 << QStringLiteral("170.00000") << 109;
    QTest::newRow("test frequency on the point") << open << 3 << 77 << QStringLiteral("155.10000") << 77;
    // The line uses transmit frequencies only. 155.05 is 9.45 MHz above Low' (90), which counts as
    // 9, so 90 − 9 × 13/9.5 = 77.68, which rounds to 78.
    QTest::newRow("the point's receive frequency is no match")
        << open << 3 << 77 << QStringLiteral("155.05000") << 78;
    QTest::newRow("0.4 MHz above the anchor counts as 0") << open << 3 << 10 << QStringLiteral("146.00000") << 90;
    // Together with the next row, this shows a half-MHz distance rounding to the even whole
    // number: 2.5 becomes 2 and 3.5 becomes 4. The results are 100 − 2 × 2 = 96 and 100 − 4 × 2 =
    // 92.
    QTest::newRow("2.5 MHz from the anchor counts as 2") << open << 2 << 81 << QStringLiteral("152.60000") << 96;
    QTest::newRow("3.5 MHz from the anchor counts as 4") << open << 2 << 81 << QStringLiteral("151.60000") << 92;
    QTest::newRow("new value equal to the anchor's") << open << 2 << 100 << QStringLiteral("150.00000") << 100;
    QTest::newRow("Low with the test below it: same line") << open << 1 << 70 << QStringLiteral("136.00000") << 69;
    // In this row and several below, the expected result is the Test value at open (50), so no
    // estimate replaces it.
    QTest::newRow("Low with the test above Low'") << open << 1 << 70 << QStringLiteral("150.00000") << 50;
    QTest::newRow("middle page, test above the next point: previous anchor")
        << open << 2 << 70 << QStringLiteral("160.00000") << 55;
    QTest::newRow("middle page, test below the previous point") << open << 3 << 70 << QStringLiteral("140.00000")
                                                                << 50;
    QTest::newRow("High with the test below High'") << open << 5 << 200 << QStringLiteral("150.00000") << 50;
    // Estimates are clamped to the range 0 to 255.
    QTest::newRow("estimate above 255 stops at 255") << open << 1 << 255 << QStringLiteral("100.00000") << 255;
    QTest::newRow("estimate below 0 stops at 0") << open << 5 << 0 << QStringLiteral("400.00000") << 0;
    // A band the plan lacks: Low, Low', Center and High' share one transmit
    // frequency (0.1 MHz), so there is no line through two of them.
    QTest::newRow("no plan row: points at one frequency") << open << 1 << 70 << QStringLiteral("000.00000") << 50;
}

void TuningMathTest::pointEstimatesTheTestValue()
{
    QFETCH(QString, atOpen);
    QFETCH(int, page);
    QFETCH(int, value);
    QFETCH(QString, test);
    QFETCH(int, testValue);
    TunePoints p(ints(atOpen));
    p.values[static_cast<size_t>(page)] = value;
    std::vector<int64_t> pages = vhfPages();
    // Only the "no plan row" case swaps pages 1 to 5 for the frequencies of the unknown pair 0xFF
    // 0xFF.
    if (QByteArray(QTest::currentDataTag()).startsWith("no plan row")) {
        const TuningFrequencyPlan none(0xFF, 0xFF);
        for (int i = 0; i < kTunePointCount; ++i)
            pages[size_t(i + 1)] = none.point(i).tx;
    }
    // TuningFrequencyValue turns the MHz text into the same 10 Hz units the plan uses.
    RecalcTunePoints(p, page, pages, TuningFrequencyValue(test));
    QCOMPARE(p.values[0], testValue);
    QCOMPARE(p.values[static_cast<size_t>(page)], value);  // only the Test value moves
}

void TuningMathTest::everyItemOpensItsDialog_data()
{
    // Each item in each bandwidth, with the dialog the test-mode window
    // opens for it: the window caption, the page codes and where the
    // values at load come from (0: the item's test value).
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<bool>("ptt");

    // The codes and addresses are in hex. Page 0 loads from the item's test value, and pages 1 to
    // 5 load from 0x185 down to 0x181.
    QTest::newRow("1") << 1 << false << "RF High Power" << "12 30 33 31 34 32" << "0 185 184 183 182 181" << true;
    QTest::newRow("2 narrow") << 2 << true << "RF Low Power" << "14 60 63 61 64 62" << "0 18a 189 188 187 186" << true;
    QTest::newRow("3") << 3 << false << "DQT Balance(Wide)" << "18 65 66 67" << "0 18e 18d 18c" << true;
    // In the narrow bandwidth this item has a single page, loaded straight from 0x18B.
    QTest::newRow("3 narrow") << 3 << true << "DQT Balance(Narrow)" << "18" << "18b" << true;
    QTest::newRow("4") << 4 << false << "Max Deviation(Wide)" << "17 24 25 26" << "0 192 191 190" << true;
    QTest::newRow("4 narrow") << 4 << true << "Max Deviation(Narrow)" << "17" << "18f" << true;
    QTest::newRow("5") << 5 << false << "QT Fine Deviation(Wide)" << "19 6a 6b 6c" << "0 196 195 194" << true;
    QTest::newRow("5 narrow") << 5 << true << "QT Fine Deviation(Narrow)" << "19" << "193" << true;
    QTest::newRow("6") << 6 << false << "DQT Fine Deviation(Wide)" << "1a 6f 70 71" << "0 19a 199 198" << true;
    QTest::newRow("6 narrow") << 6 << true << "DQT Fine Deviation(Narrow)" << "1a" << "197" << true;
    QTest::newRow("7") << 7 << false << "DTMF Fine Deviation(Wide)" << "1d" << "19c" << true;
    QTest::newRow("7 narrow") << 7 << true << "DTMF Fine Deviation(Narrow)" << "1d" << "19b" << true;
    QTest::newRow("8") << 8 << false << "Sensitivity" << "1f 35 36 37" << "0 19f 19e 19d" << false;
    // Sensitivity has the same setup in both bandwidths, and it is one of the items with PTT off.
    QTest::newRow("8 narrow") << 8 << true << "Sensitivity" << "1f 35 36 37" << "0 19f 19e 19d" << false;
    QTest::newRow("9") << 9 << false << "Squelch(Tight)(Wide)" << "d 75 76 77" << "0 1a3 1a2 1a1" << false;
    QTest::newRow("9 narrow") << 9 << true << "Squelch(Tight)(Narrow)" << "d" << "1a0" << false;
    QTest::newRow("10") << 10 << false << "Squelch(Open)(Wide)" << "c 72 73 74" << "0 1a7 1a6 1a5" << false;
    QTest::newRow("10 narrow") << 10 << true << "Squelch(Open)(Narrow)" << "c" << "1a4" << false;
    QTest::newRow("11") << 11 << false << "MSK Fine Deviation(Wide)" << "1b" << "1aa" << true;
    QTest::newRow("11 narrow") << 11 << true << "MSK Fine Deviation(Narrow)" << "1b" << "1a8" << true;
    QTest::newRow("12") << 12 << false << "Battery Warning Level" << "1c" << "1ac" << false;
    QTest::newRow("13 narrow") << 13 << true << "VOX1" << "21" << "1ae" << false;
    QTest::newRow("14") << 14 << false << "VOX10" << "23" << "1af" << false;
    QTest::newRow("15") << 15 << false << "RSSI" << "22" << "1b2" << false;
}

void TuningMathTest::everyItemOpensItsDialog()
{
    QFETCH(int, item);
    QFETCH(bool, narrow);
    QFETCH(QString, caption);
    QFETCH(QString, codes);
    QFETCH(QString, addresses);
    QFETCH(bool, ptt);
    // The item leads to a dialog by bandwidth, and the dialog with the item leads to a setup. An
    // empty setup fails at the next check.
    const TuningDialog dialog = TuningDialogFor(TuningItemAt(item), narrow);
    const auto setup = TuneItemSetupFor(dialog, item, narrow);
    QVERIFY(setup);
    // false selects the English caption.
    QCOMPARE(LoadLangString(setup->captionId, false), caption);
    QStringList shown;
    // The codes are printed in hex without padding, so 0x0D prints as "d".
    for (uint8_t c : setup->codes)
        shown << QString::number(c, 16);
    QCOMPARE(shown.join(QLatin1Char(' ')), codes);
    Program p;
    // Each byte from 0x181 to 0x1B2 holds its own low byte, which is never 0 in this range, so
    // every value loaded reveals its source. For example, 0x85 comes from 0x185.
    for (int a = 0x181; a <= 0x1B2; ++a)
        p.image[a] = uint8_t(a & 0xFF);
    // The test values are zeroed, so a page loaded from one reads 0 and prints as "0".
    p.RfHighPowerTestValue = p.RfLowPowerTestValue = p.DqtBalanceTestValue = p.MaxDeviationTestValue =
        p.QtFineDeviationTestValue = p.DqtFineDeviationTestValue = p.SensitivityTestValue =
            p.SquelchTightTestValue = p.SquelchOpenTestValue = 0;
    QStringList from;
    for (int v : TuneValuesAtLoad(p, *setup))
        from << QString::number(v ? 0x100 + v : 0, 16);
    QCOMPARE(from.join(QLatin1Char(' ')), addresses);
    QCOMPARE(setup->pttEnabled, ptt);
}

// Only a core application object is created; no widget is shown in these tests.
QTEST_GUILESS_MAIN(TuningMathTest)
#include "tst_tuning_math.moc"

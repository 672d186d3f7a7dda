// The frequency entry rule at both pairs of limits.

#include <QtTest>

#include "channels/FrequencyRule.h"
#include "shell/Program.h"

using namespace vq;

class FrequencyRuleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalize_data();
    void normalize();
    void limits_data();
    void limits();
};

void FrequencyRuleTest::normalize_data()
{
    // lower and upper are the entry limits in MHz handed to NormalizeFrequencyEntry; result is the
    // exact text expected back, always with five decimals, and within is the expected withinLimits
    // flag.
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("within");

    // With limits 100 to 550, the rows show no gap between these limits and the outer range: text
    // outside is clamped to 100.00000 or 550.00000 and flagged as outside.
    const auto wide = [](const char *name, const char *typed, const char *result, bool within) {
        QTest::addRow("100-550 %s", name) << 100 << 550 << typed << result << within;
    };
    wide("on both rasters", "145.125", "145.12500", true);
    wide("145.1", "145.1", "145.10000", true);
    wide("6.25 kHz raster", "145.00625", "145.00625", true);
    // 145.0031 is 1.9 kHz from 145.005 on the 5 kHz raster but 3.1 kHz from 145.000 on the 6.25
    // kHz raster, so 145.00500 wins.
    wide("5 kHz nearer", "145.0031", "145.00500", true);
    // 145.0025 lies 2.5 kHz from 145.000 on both rasters; the tie yields 145.00000.
    wide("equal distance goes to 6.25 kHz", "145.0025", "145.00000", true);
    wide("both rasters agree", "145.0013", "145.00000", true);
    wide("halfway up on 5 kHz", "145.00375", "145.00500", true);
    // 145.0060 is 1.0 kHz from 145.005 but only 0.25 kHz from 145.00625, so the 6.25 kHz point
    // wins.
    wide("6.25 kHz nearer", "145.0060", "145.00625", true);
    wide("upper limit inclusive", "550", "550.00000", true);
    wide("lower limit inclusive", "100", "100.00000", true);
    wide("just above", "550.001", "550.00000", false);
    wide("600", "600", "550.00000", false);
    wide("just below", "99.999", "100.00000", false);
    wide("50", "50", "100.00000", false);
    // Text with no leading digit reads as zero, which is below 100 and clamps to the lower end.
    wide("lone point", ".", "100.00000", false);
    wide("zero", "0", "100.00000", false);
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far is used: "145..5" reads as 145.
    wide("second point ends the number", "145..5", "145.00000", true);
    wide("letters end the number", "145.1x5", "145.10000", true);
    wide("no digit at the start", "x145", "100.00000", false);
    wide("leading zeros", "0145.125", "145.12500", true);
    wide("550 and a tiny bit more", "550.0000000001", "550.00000", false);
    wide("many digits", "99999999999999999999999", "550.00000", false);
    // With only five decimals shown, the sixth rounds up and carries: 449.999996 becomes
    // 450.00000.
    wide("sixth decimal rounds", "449.999996", "450.00000", true);

    // With limits 136 to 174 inside the outer 100 to 550 range, a value between the two is kept as
    // typed without raster and flagged outside; only beyond 100 or 550 is it clamped.
    const auto narrow = [](const char *name, const char *typed, const char *result, bool within) {
        QTest::addRow("136-174 %s", name) << 136 << 174 << typed << result << within;
    };
    narrow("raster inside", "150.0031", "150.00500", true);
    narrow("above the limit, kept", "200", "200.00000", false);
    narrow("below the limit, kept without raster", "120.0031", "120.00310", false);
    // 120.003105 rounds at the sixth decimal to 120.00311 and is not moved to a raster.
    narrow("kept value rounds at the sixth decimal", "120.003105", "120.00311", false);
    narrow("above the hard range", "600", "550.00000", false);
    narrow("below the hard range", "90", "100.00000", false);
    narrow("upper limit inclusive", "174", "174.00000", true);
    narrow("lower limit inclusive", "136", "136.00000", true);
}

void FrequencyRuleTest::normalize()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, within);
    const FrequencyEntry entry = NormalizeFrequencyEntry(typed, lower, upper);
    QCOMPARE(entry.text, result);
    QCOMPARE(entry.withinLimits, within);
}

void FrequencyRuleTest::limits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // Model codes 0x00 and 0xFF give 136 to 174 and every other code gives 100 to 550; the band
    // byte differs in each row and leaves the result unchanged.
    QTest::newRow("no model 00") << 0x00 << 0x21 << 136 << 174;
    QTest::newRow("no model FF") << 0xFF << 0x01 << 136 << 174;
    QTest::newRow("VHF model") << 0xF8 << 0x01 << 100 << 550;
    QTest::newRow("UHF model") << 0xFC << 0x41 << 100 << 550;
    QTest::newRow("unknown model code") << 0x12 << 0xFF << 100 << 550;
}

void FrequencyRuleTest::limits()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(int, lower);
    QFETCH(int, upper);
    Program p;
    // The limits start at 1 and 2 so that each expected value proves SetFrequencyLimits wrote the
    // field.
    p.FreqLowerLimitMHz = 1;
    p.FreqUpperLimitMHz = 2;
    p.image[addr::ModelCode] = uint8_t(model);
    p.image[addr::BandCode] = uint8_t(band);
    SetFrequencyLimits(p);
    QCOMPARE(p.FreqLowerLimitMHz, lower);
    QCOMPARE(p.FreqUpperLimitMHz, upper);
}

QTEST_GUILESS_MAIN(FrequencyRuleTest)
#include "tst_frequency_rule.moc"

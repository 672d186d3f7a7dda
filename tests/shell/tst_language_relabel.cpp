// The language switch's rules for the texts of a programmed channel row.

#include <QtTest>

#include "shell/LanguageRelabel.h"

using namespace vq;

// Checks how RelabelChannelCell rewrites one cell of a programmed channel row when the language
// switches to or from Chinese. Each row gives the column, the text, the PTT type and code bytes
// and the direction; an empty optional from the function means the cell stays as it is.
class LanguageRelabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
};

void LanguageRelabelTest::cells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<int>("pttCode");
    QTest::addColumn<bool>("toChinese");
    QTest::addColumn<QString>("after");  // "<same>": unchanged
    const QString same = QStringLiteral("<same>");
    // Columns 5 to 8 map a known word to the other language and any other text to the fallback, so
    // "whatever" becomes Low; a tone or DTMF stays unchanged.
    QTest::newRow("decode none") << 3 << "None" << 0 << 0xB0 << true << "无";
    QTest::newRow("decode tone") << 3 << "67.0" << 0 << 0xB0 << true << same;
    QTest::newRow("encode none back") << 4 << "无" << 0 << 0xB0 << false << "None";
    QTest::newRow("power high") << 5 << "High" << 0 << 0xB0 << true << "高";
    QTest::newRow("power other is low") << 5 << "whatever" << 0 << 0xB0 << false << "Low";
    QTest::newRow("bandwidth wide") << 6 << "宽带" << 0 << 0xB0 << false << "Wide";
    QTest::newRow("bandwidth other is narrow") << 6 << "" << 0 << 0xB0 << true << "窄带";
    QTest::newRow("scan yes") << 7 << "Yes" << 0 << 0xB0 << true << "有";
    QTest::newRow("scan other is no") << 7 << "x" << 0 << 0xB0 << false << "No";
    QTest::newRow("signal none") << 8 << "None" << 0 << 0xB0 << true << "无";
    QTest::newRow("signal DTMF") << 8 << "DTMF" << 0 << 0xB0 << true << same;
    QTest::newRow("DTMF on") << 9 << "On" << 0 << 0xB1 << true << "开";
    QTest::newRow("DTMF other is off") << 9 << "Own" << 0 << 0xB1 << false << "Off";
    // With PTT type 1, column 9 ignores its text and follows the code: 0xB3 gives Fleet List 2,
    // 0xBA keeps the text, 0xFF empties it; type 0xFF keeps it.
    QTest::newRow("Quorlink off") << 9 << "anything" << 1 << 0xB0 << false << "Off";
    QTest::newRow("Quorlink own") << 9 << "" << 1 << 0xB1 << true << "自身";
    QTest::newRow("Quorlink fleet 2") << 9 << "" << 1 << 0xB3 << false << "Fleet List 2";
    QTest::newRow("Quorlink fleet 8 zh") << 9 << "" << 1 << 0xB9 << true << "队列表 8";
    QTest::newRow("Quorlink BA unchanged") << 9 << "keep" << 1 << 0xBA << true << same;
    QTest::newRow("Quorlink FF empties") << 9 << "keep" << 1 << 0xFF << true << "";
    QTest::newRow("type FF unchanged") << 9 << "On" << 0xFF << 0xB1 << true << same;
}

void LanguageRelabelTest::cells()
{
    QFETCH(int, column);
    QFETCH(QString, before);
    QFETCH(int, pttType);
    QFETCH(int, pttCode);
    QFETCH(bool, toChinese);
    QFETCH(QString, after);
    const auto result = RelabelChannelCell(column, before, uint8_t(pttType), uint8_t(pttCode), toChinese);
    // value_or turns a missing result into a visible mismatch rather than a throw from value().
    if (after == QLatin1String("<same>"))
        QVERIFY(!result.has_value());
    else
        QCOMPARE(result.value_or(QStringLiteral("<unchanged>")), after);
}

// Only a function is tested, so no widget application is created.
QTEST_GUILESS_MAIN(LanguageRelabelTest)
#include "tst_language_relabel.moc"

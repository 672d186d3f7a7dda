// The bilingual string table: texts come back exactly, blanks, access keys
// and full-width signs included, and every Chinese id has its English twin.

#include <QtTest>

#include "resources/StringTable.h"

using namespace vq;

// Checks both lookup paths: LoadLangString with a language flag, and StringById with a bare id.
class StringTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void neutralTexts_data();
    void neutralTexts();
    void everyIdHasItsEnglishTwin();
    void unknownIdsAreEmpty_data();
    void unknownIdsAreEmpty();
};

// Texts are compared exactly, so the blanks, access-key ampersands and full-width signs in these
// rows must be stored just as written.
void StringTable::textsInBothLanguages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");

    QTest::newRow("first menu") << 1001 << QStringLiteral("文件(&F)") << QStringLiteral("&File");
    QTest::newRow("access key inside") << 1005 << QStringLiteral("另存为(&A)") << QStringLiteral("Save &As");
    QTest::newRow("leading blank") << 1041 << QStringLiteral(" 可选功能") << QStringLiteral(" Optional Features");
    QTest::newRow("channel list caption")
        << 1040 << QStringLiteral("信道信息 [信道-1]") << QStringLiteral("Channel Information [ Channel - 1 ]");
    QTest::newRow("none word") << 1077 << QStringLiteral("无") << QStringLiteral("None");
    QTest::newRow("no and none differ") << 1092 << QStringLiteral("无") << QStringLiteral("No");
    QTest::newRow("optional features label")
        << 1099 << QStringLiteral("超时定时器(TOT)[秒]") << QStringLiteral("Time Out Timer(TOT)[s]");
    QTest::newRow("full-width plus, trailing blank")
        << 1153 << QStringLiteral("优先＋当前通话") << QStringLiteral("Priority + Talk Back ");
    QTest::newRow("blank inside") << 1175 << QStringLiteral("D 码") << QStringLiteral("D Code");
    QTest::newRow("read caption") << 1186 << QStringLiteral("从对讲机读取数据") << QStringLiteral("Read data from radio");
    // Only the English text carries the access-key ampersand here.
    QTest::newRow("Chinese without access key") << 1204 << QStringLiteral("宽带(W)") << QStringLiteral("&Wide");
    // The prime mark in the English text is also used in the tuning printout's Low' column header.
    QTest::newRow("prime mark") << 1239 << QStringLiteral("较低") << QStringLiteral("Low'");
    QTest::newRow("print list title") << 1245 << QStringLiteral("打印列表") << QStringLiteral("Print Out List");
    QTest::newRow("last id") << 1253 << QStringLiteral("自身") << QStringLiteral("Own");
}

// Chinese texts sit at the id itself and English texts at id + 1000, so 1001 gives "文件(&F)" and
// 2001 gives "&File".
void StringTable::textsInBothLanguages()
{
    QFETCH(int, id);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QCOMPARE(LoadLangString(id, true), chinese);
    QCOMPARE(LoadLangString(id, false), english);
    QCOMPARE(StringById(id), chinese);
    QCOMPARE(StringById(id + 1000), english);
}

// Ids 1900 to 1913 have one text that serves both languages.
void StringTable::neutralTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    const char *texts[] = {"QT/DQT",     "DTMF",      "Quorlink",   "VOX1",       "VOX10",
                           "RSSI",       "100Hz SW",  "QT 67.0Hz",  "QT 151.4Hz", "QT 250.3Hz",
                           "DQT D023N",  "DQT D754I", "DTMF DEC(159D)", "DTMF ENC(159D)"};
    // The count of 14 must match the texts array, and each row is named by its own text.
    for (int i = 0; i < 14; ++i)
        QTest::newRow(texts[i]) << 1900 + i << QString::fromUtf8(texts[i]);
}

void StringTable::neutralTexts()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(LoadLangString(id, true), text);
    QCOMPARE(LoadLangString(id, false), text);
    QCOMPARE(StringById(id), text);
    QVERIFY(HasStringId(id));
}

// Covers the whole Chinese range 1001 to 1253 and, through id + 1000, the English range 2001 to
// 2253, each of which must be present and non-empty.
void StringTable::everyIdHasItsEnglishTwin()
{
    for (int id = 1001; id <= 1253; ++id) {
        QVERIFY2(HasStringId(id), qPrintable(QString::number(id)));
        QVERIFY2(HasStringId(id + 1000), qPrintable(QString::number(id + 1000)));
        QVERIFY2(!LoadLangString(id, true).isEmpty(), qPrintable(QString::number(id)));
        QVERIFY2(!LoadLangString(id, false).isEmpty(), qPrintable(QString::number(id + 1000)));
    }
}

// Each id is one past an end of a range: 1000 below 1001, 1254 past 1253, 2254 past 2253 and 1914
// past 1913.
void StringTable::unknownIdsAreEmpty_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("below the table") << 1000;
    QTest::newRow("above the Chinese ids") << 1254;
    QTest::newRow("above the English ids") << 2254;
    QTest::newRow("past the neutral ids") << 1914;
}

void StringTable::unknownIdsAreEmpty()
{
    QFETCH(int, id);
    QVERIFY(!HasStringId(id));
    // An unknown id gives an empty string rather than a failure.
    QVERIFY(StringById(id).isEmpty());
}

QTEST_APPLESS_MAIN(StringTable)
#include "tst_string_table.moc"

// The tone list and what a typed tone becomes.

#include <QtTest>

#include "channels/ChannelCodec.h"
#include "channels/ToneList.h"

using namespace vq;

class ToneListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entries_data();
    void entries();
    void everyEntryIsItsOwnCode_data();
    void everyEntryIsItsOwnCode();
    void typedTone_data();
    void typedTone();
};

void ToneListTest::entries_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Spot checks across the three sections: indices 1 to 38 hold numeric tones, 39 to 121 the
    // D...N codes and 122 to 204 the D...I codes; both D sections run from D023 to D754, 83
    // entries each.
    const std::pair<int, const char *> fixed[] = {
        {1, "67.0"},    {8, "88.5"},     {12, "100.0"}, {38, "250.3"}, {39, "D023N"},
        {53, "D114N"},  {121, "D754N"},  {122, "D023I"}, {204, "D754I"},
    };
    for (const bool chinese : {false, true}) {
        const char *lang = chinese ? "zh" : "en";
        // Only index 0 depends on the language.
        QTest::addRow("%s 0", lang) << chinese << 0 << (chinese ? "无" : "None");
        for (const auto &[index, text] : fixed)
            QTest::addRow("%s %d", lang, index) << chinese << index << text;
    }
}

void ToneListTest::entries()
{
    QFETCH(bool, chinese);
    QFETCH(int, index);
    QFETCH(QString, text);
    // The list starts with a stray entry, so the size check shows that BuildToneList replaces the
    // contents instead of appending.
    QStringList list{QStringLiteral("left over")};
    BuildToneList(list, chinese);
    QCOMPARE(list.size(), kToneListSize);
    QCOMPARE(list.at(index), text);
    // removeDuplicates returns how many entries it dropped, so 0 means every entry is distinct.
    QCOMPARE(list.removeDuplicates(), 0);
}

void ToneListTest::everyEntryIsItsOwnCode_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("en") << false;
    QTest::newRow("zh") << true;
}

void ToneListTest::everyEntryIsItsOwnCode()
{
    // Each entry encodes to a tone code that decodes to the same entry, is
    // unchanged by the typed-tone rule, and is a distinct code.
    QFETCH(bool, chinese);
    QStringList list;
    BuildToneList(list, chinese);
    // The none text comes from the list itself, so index 0 round-trips in either language.
    const QString none = list.at(0);
    QSet<int> codes;
    for (const QString &text : list) {
        uint8_t lo = 0, hi = 0;
        QVERIFY(EncodeToneText(text, none, lo, hi));
        QCOMPARE(ToneCodeText(lo, hi, none), text);
        QCOMPARE(NormalizeTypedTone(text, none), text);
        // Each low and high byte pair packs into one int, so the set reaches kToneListSize only if
        // no two entries share a code.
        codes.insert(hi << 8 | lo);
    }
    QCOMPARE(codes.size(), kToneListSize);
}

void ToneListTest::typedTone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tone");
    // D rows: at most three digits are read after D, and a fourth digit or any non-digit ends them
    // (D0235 gives D023N, D12D gives D127N); short digit runs are filled on the right (D23 gives
    // D230N); N is added when no suffix is typed.
    QTest::newRow("D023") << "D023" << "D023N";
    QTest::newRow("D23") << "D23" << "D230N";
    QTest::newRow("D9") << "D9" << "D700N";
    QTest::newRow("D023I") << "D023I" << "D023I";
    QTest::newRow("D lone") << "D" << "D000N";
    QTest::newRow("D.2.") << "D.2." << "D020N";
    QTest::newRow("D12D") << "D12D" << "D127N";
    QTest::newRow("D0235") << "D0235" << "D023N";
    // Numeric rows: digits after the first decimal are cut, not rounded (88.56 gives 88.5, 254.19
    // gives 254.1), and values are held between 67.0 and 254.1.
    QTest::newRow("88.56") << "88.56" << "88.5";
    QTest::newRow("88.5") << "88.5" << "88.5";
    QTest::newRow("100") << "100" << "100.0";
    QTest::newRow("254.1") << "254.1" << "254.1";
    QTest::newRow("254.11") << "254.11" << "254.1";
    QTest::newRow("254.19") << "254.19" << "254.1";
    QTest::newRow("254.2") << "254.2" << "254.1";
    QTest::newRow("260") << "260" << "254.1";
    QTest::newRow("99999999999999999999") << "99999999999999999999" << "254.1";
    QTest::newRow("67") << "67" << "67.0";
    QTest::newRow("66.99") << "66.99" << "67.0";
    QTest::newRow("50") << "50" << "67.0";
    // Text that is neither a number nor starts with D, such as N or I23, falls to the lowest tone,
    // 67.0.
    QTest::newRow("point") << "." << "67.0";
    QTest::newRow("N") << "N" << "67.0";
    QTest::newRow("I23") << "I23" << "67.0";
    QTest::newRow("69.3") << "69.3" << "69.3";
    QTest::newRow("1.2.3") << "151.4.3" << "151.4";
    // Empty text gives the none word passed in, so it depends on the caller's language.
    QTest::newRow("empty") << "" << "None";
    QTest::newRow("none word") << "None" << "None";
}

void ToneListTest::typedTone()
{
    QFETCH(QString, typed);
    QFETCH(QString, tone);
    QCOMPARE(NormalizeTypedTone(typed, QStringLiteral("None")), tone);
}

QTEST_GUILESS_MAIN(ToneListTest)
#include "tst_tone_list.moc"

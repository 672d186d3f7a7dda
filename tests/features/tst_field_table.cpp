// The field rules of the feature and scan editors, without windows: reading
// typed numbers, the typing filter, and each field table's load, accept and
// step rules.

#include <QtTest>

#include "features/EmbeddedMessage.h"
#include "features/FieldTable.h"
#include "features/KeyFunctions.h"
#include "features/OptionalFeatureFields.h"
#include "features/PttIdSettings.h"
#include "features/ScanSettings.h"
#include "features/SteppedRowTests.h"
#include "shell/DefaultImage.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"

using namespace vq;
using vqtest::k30Digits;

namespace {

namespace of = optional_features;
namespace sc = scan_settings;

// A stepped field is looked up by name among the option and scan rows listed, for the shared
// accept, load and step checks.
const SteppedFieldRow &steppedRow(const QString &name)
{
    return vqtest::rowNamed({&of::txtTOT, &of::txtTOTPreAlert, &of::txtSQLevel, &of::txtVOXGainLevel,
                             &sc::txtLookBackTimeA, &sc::txtLookBackTimeB, &sc::txtDropoutDelayTime,
                             &sc::txtTXDwellTime},
                            name);
}

// List fields are looked up the same way, among the option lists, two key-assignment lists and the
// priority list.
const ListFieldRow &listRow(const QString &name)
{
    return vqtest::rowNamed({&of::cboMICSens, &of::cboVoiceAnnu, &of::cboVOXDelayTime, &of::cboPTTIDType,
                             &of::cboPTTID, &key_functions::cboKey0, &key_functions::cboKey1, &sc::cboPriority},
                            name);
}

}  // namespace

class FieldTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readNumber_data();
    void readNumber();
    void typing_data();
    void typing();
    void accept_data();
    void accept();
    void anyTextAcceptsInRange();
    void load_data();
    void load();
    void steps_data();
    void steps();
    void lists_data();
    void lists();
    void checkLoad();
    void revertLoad_data();
    void revertLoad();
    void priorityChannel_data();
    void priorityChannel();
    void pttCodes();
    void pttFlags_data();
    void pttFlags();
    void pttMissingOnTypeAndMode_data();
    void pttMissingOnTypeAndMode();
    void singleByteTexts();
};

void FieldTableTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("value");
    // Empty text and text without digits both read as zero.
    QTest::newRow("empty") << "" << 0 << qint64(0);
    QTest::newRow("Off text") << "Off" << 0 << qint64(0);
    // Leading blanks are skipped, and reading stops at the first character that is not a digit.
    QTest::newRow("leading blanks") << "  42x" << 0 << qint64(42);
    // With no decimals the point ends the number without rounding: "2.9" reads as 2.
    QTest::newRow("point ends an integer") << "2.9" << 0 << qint64(2);
    // Decimals scale the value: "1.23" with two decimals is 123.
    QTest::newRow("hundredths") << "1.23" << 2 << qint64(123);
    // An exact half rounds to the even neighbour: 122.5 gives 122, and 123.5 gives 124.
    QTest::newRow("half to even, down") << "1.225" << 2 << qint64(122);
    QTest::newRow("half to even, up") << "1.235" << 2 << qint64(124);
    // Any digit beyond the half decides: "1.2251" goes up and "1.2249" goes down.
    QTest::newRow("above half") << "1.2251" << 2 << qint64(123);
    QTest::newRow("below half") << "1.2249" << 2 << qint64(122);
    // ".5" reads as 50 hundredths.
    QTest::newRow("point alone") << ".5" << 2 << qint64(50);
    // Too many digits give the overflow value, with or without decimals.
    QTest::newRow("30 digits") << k30Digits << 0 << qint64(kFieldNumberOverflow);
    QTest::newRow("30 digits with decimals") << k30Digits << 2 << qint64(kFieldNumberOverflow);
}

void FieldTableTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(qint64, value);
    QCOMPARE(ReadFieldNumber(text, decimals), value);
}

void FieldTableTest::typing_data()
{
    QTest::addColumn<QString>("field");  // digits3, code, line
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("taken");
    // With a three-digit limit, one digit fits beside two but none beside three.
    QTest::newRow("digit into a short text") << "digits3" << 2 << 0 << "7" << true << "7";
    QTest::newRow("digit at the limit") << "digits3" << 3 << 0 << "7" << true << "";
    // A selection makes room for what replaces it.
    QTest::newRow("digit over a selection") << "digits3" << 3 << 3 << "7" << true << "7";
    // A text longer than the limit, as a load can leave, still takes a typed digit over one
    // selected character.
    QTest::newRow("over a loaded longer text") << "digits3" << 4 << 1 << "7" << true << "7";
    QTest::newRow("letter") << "digits3" << 0 << 0 << "a" << true << "";
    // A paste keeps only the digits and then cuts them to the room left: "1a2-3 45" gives "123".
    QTest::newRow("paste filtered and cut") << "digits3" << 0 << 0 << "1a2-3 45" << false << "123";
    // With one character present, 30 digits are cut to two.
    QTest::newRow("paste of 30 digits") << "digits3" << 1 << 0 << k30Digits << false << "12";
    // Code fields raise typed letters to capitals.
    QTest::newRow("code letters raised") << "code" << 0 << 0 << "b" << true << "B";
    QTest::newRow("code refuses E, blank, comma") << "code" << 0 << 0 << "E ," << false << "";
    // At 14 characters there is room for two, so "*#" is kept from "*#ab9".
    QTest::newRow("code paste") << "code" << 14 << 0 << "*#ab9" << false << "*#";
    // Typed keys find a line full at 16 characters, although a paste fills it up to 32.
    QTest::newRow("line typed at 16") << "line" << 16 << 0 << "x" << true << "";
    // A selection lets one typed character through even at 20.
    QTest::newRow("line typed over selection") << "line" << 20 << 2 << "x" << true << "x";
    // A paste into an empty line is cut to 32; beside 20 characters it is cut to 12.
    QTest::newRow("line paste to 32") << "line" << 0 << 0 << QString(40, QLatin1Char('a')) << false
                                      << QString(32, QLatin1Char('a'));
    QTest::newRow("line paste beside text") << "line" << 20 << 0 << QString(40, QLatin1Char('a')) << false
                                            << QString(12, QLatin1Char('a'));
    // Characters without a single byte are dropped. So is ÿ, whose Latin-1 byte 0xFF is the end
    // mark that singleByteTexts keeps out of text.
    QTest::newRow("line paste, Chinese and y-umlaut") << "line" << 0 << 0 << QString::fromUtf8("A中ÿé") << false
                                                      << QString::fromUtf8("Aé");
}

void FieldTableTest::typing()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(QString, inserted);
    QFETCH(bool, typed);
    QFETCH(QString, taken);
    // The three typing rules tested are the PTT code rule, the message-line rule, and the TOT
    // field's rule as the three-digit digit case.
    const Typing typing = field == QLatin1String("code")   ? ptt_id::kCodeTyping
                          : field == QLatin1String("line") ? embedded_message::kLineTyping
                                                           : of::txtTOT.typing;
    QCOMPARE(TakeInsertion(typing, length, selected, inserted, typed), taken);
}

void FieldTableTest::accept_data()
{
    vqtest::addAcceptColumns();
    // TOT text is taken up to a multiple of 15 and held within positions 1 to 40, with the
    // position stored: 100 gives 105 at 7, and 16 gives 30 at 2.
    QTest::newRow("TOT 100") << "txtTOT" << "100" << "105" << 7 << "07";
    QTest::newRow("TOT 0") << "txtTOT" << "0" << "15" << 1 << "01";
    QTest::newRow("TOT 16") << "txtTOT" << "16" << "30" << 2 << "02";
    // 599 and a loaded 3825 both end at 600, position 40, stored as 0x28.
    QTest::newRow("TOT 599") << "txtTOT" << "599" << "600" << 40 << "28";
    QTest::newRow("TOT loaded 3825") << "txtTOT" << "3825" << "600" << 40 << "28";
    // For the pre-alert, empty becomes Off at 0, 99 is cut to 10, and the leading zero in "05" is
    // kept as typed.
    QTest::newRow("pre-alert empty") << "txtTOTPreAlert" << "" << "Off" << 0 << "00";
    QTest::newRow("pre-alert 05 kept") << "txtTOTPreAlert" << "05" << "05" << 5 << "05";
    QTest::newRow("pre-alert 99") << "txtTOTPreAlert" << "99" << "10" << 10 << "0A";
    QTest::newRow("pre-alert Off") << "txtTOTPreAlert" << "Off" << "Off" << 0 << "00";
    QTest::newRow("VOX gain 10") << "txtVOXGainLevel" << "10" << "10" << 10 << "0A";
    QTest::newRow("squelch empty") << "txtSQLevel" << "" << "0" << 0 << "00";
    QTest::newRow("squelch 7") << "txtSQLevel" << "7" << "7" << 7 << "07";
    // A squelch value loaded above the range keeps its text and stored byte (C8, 200), while its
    // position is the top, 9.
    QTest::newRow("squelch loaded 200 kept") << "txtSQLevel" << "200" << "200" << 9 << "C8";
    // Look-back times step by 0.05 from 0.50 at position 1 to 5.00 at 91, and a value between
    // steps goes down: 1.23 becomes 1.20 at position 15.
    QTest::newRow("look-back 1.23") << "txtLookBackTimeA" << "1.23" << "1.20" << 15 << "0F";
    QTest::newRow("look-back 0.3") << "txtLookBackTimeA" << "0.3" << "0.50" << 1 << "01";
    QTest::newRow("look-back 0.54") << "txtLookBackTimeB" << "0.54" << "0.50" << 1 << "01";
    QTest::newRow("look-back 9.99") << "txtLookBackTimeA" << "9.99" << "5.00" << 91 << "5B";
    QTest::newRow("look-back empty") << "txtLookBackTimeA" << "" << "0.50" << 1 << "01";
    // "0.575" reads as 58 hundredths by half to even, which then goes down to 0.55 at position 2.
    QTest::newRow("look-back half to even") << "txtLookBackTimeA" << "0.575" << "0.55" << 2 << "02";
    // Two-byte fields store the low byte first, so 300 is "2C 01"; 999 is cut to 300.
    QTest::newRow("dropout 999") << "txtDropoutDelayTime" << "999" << "300" << 300 << "2C 01";
    QTest::newRow("dropout empty") << "txtDropoutDelayTime" << "" << "0" << 0 << "00 00";
    QTest::newRow("dwell 045") << "txtTXDwellTime" << "045" << "45" << 45 << "2D 00";
}

void FieldTableTest::accept() { vqtest::checkAccept(steppedRow); }

void FieldTableTest::anyTextAcceptsInRange()
{
    // Whatever reaches a field, its acceptance gives a position of the range
    // and a value that the field's bytes hold.
    const QStringList texts{QString(), k30Digits, k30Digits + QStringLiteral(".99"), QStringLiteral("999999"),
                            QStringLiteral("."), QStringLiteral("abc"), QStringLiteral("0000000000000000000001")};
    for (const char *name : {"txtTOT", "txtTOTPreAlert", "txtSQLevel", "txtVOXGainLevel", "txtLookBackTimeA",
                             "txtDropoutDelayTime"}) {
        const SteppedFieldRow &row = steppedRow(QLatin1String(name));
        for (const QString &text : texts) {
            // Every odd text is accepted with the shown flag set: the empty string, overflowing
            // digits, a lone point, letters and long zero runs.
            const AcceptedValue v = AcceptStepped(row, text, true);
            QVERIFY2(v.position >= row.minimum && v.position <= row.maximum, qPrintable(QLatin1String(name) + QLatin1Char(' ') + text));
            QVERIFY(v.stored.has_value());
            // A stored value must fit the row's width, two bytes or one.
            QVERIFY2(*v.stored < (row.width == 2 ? 0x10000u : 0x100u), qPrintable(QLatin1String(name) + QLatin1Char(' ') + text));
            // The shown text accepted again gives the same.
            QCOMPARE(AcceptStepped(row, v.text, true), v);
        }
    }
}

void FieldTableTest::load_data()
{
    vqtest::addLoadColumns();
    // The TOT text is the byte times 15 (FF shows 3825) with the position clamped to 40; 0 shows 0
    // at position 1.
    QTest::newRow("TOT FF") << "txtTOT" << "FF" << false << "3825" << 40;
    QTest::newRow("TOT 0") << "txtTOT" << "00" << false << "0" << 1;
    QTest::newRow("TOT 4") << "txtTOT" << "04" << false << "60" << 4;
    // For the pre-alert, FF loads empty, 0 loads as Off (the Chinese word in Chinese), and 200
    // shows as loaded at position 10.
    QTest::newRow("pre-alert FF") << "txtTOTPreAlert" << "FF" << false << "" << 0;
    QTest::newRow("pre-alert 0") << "txtTOTPreAlert" << "00" << false << "Off" << 0;
    QTest::newRow("pre-alert 0 Chinese") << "txtTOTPreAlert" << "00" << true << QString::fromUtf8("关") << 0;
    QTest::newRow("pre-alert 200") << "txtTOTPreAlert" << "C8" << false << "200" << 10;
    // A squelch byte of FF loads as 0.
    QTest::newRow("squelch FF") << "txtSQLevel" << "FF" << false << "0" << 0;
    QTest::newRow("squelch 12") << "txtSQLevel" << "0C" << false << "12" << 9;
    // Look-back shows 0.45 plus 0.05 per unit: 1F gives 2.00, and 5C gives 5.05 above the top with
    // position 91. Both 0 and FF load empty at position 1.
    QTest::newRow("look-back 1F") << "txtLookBackTimeA" << "1F" << false << "2.00" << 31;
    QTest::newRow("look-back 33") << "txtLookBackTimeB" << "33" << false << "3.00" << 51;
    QTest::newRow("look-back 5C") << "txtLookBackTimeA" << "5C" << false << "5.05" << 91;
    QTest::newRow("look-back 0") << "txtLookBackTimeA" << "00" << false << "" << 1;
    QTest::newRow("look-back FF") << "txtLookBackTimeA" << "FF" << false << "" << 1;
    // "03 FF" loads empty. "00 80" reads unsigned as 32768, with its position clamped to 300.
    QTest::newRow("dropout unset") << "txtDropoutDelayTime" << "03 FF" << false << "" << 0;
    QTest::newRow("dropout 300") << "txtDropoutDelayTime" << "2C 01" << false << "300" << 300;
    QTest::newRow("dwell 0x8000 unsigned") << "txtTXDwellTime" << "00 80" << false << "32768" << 300;
}

void FieldTableTest::load() { vqtest::checkLoad(steppedRow); }

void FieldTableTest::steps_data()
{
    vqtest::addStepColumns();
    // TOT wraps at both ends of its range.
    QTest::newRow("TOT Up at 600") << "txtTOT" << "key" << "600" << 40 << +1 << "15" << 1;
    QTest::newRow("TOT Down at 15") << "txtTOT" << "key" << "15" << 1 << -1 << "600" << 40;
    // Keys step from the typed text, not from the stale position 4.
    QTest::newRow("TOT typed 600, Up") << "txtTOT" << "key" << "600" << 4 << +1 << "15" << 1;
    // A loaded value above the top steps Up to the top instead of wrapping.
    QTest::newRow("TOT Up from loaded 3825 stays") << "txtTOT" << "key" << "3825" << 40 << +1 << "600" << 40;
    // A typed value below the bottom steps Down to the bottom, 15, instead of wrapping.
    QTest::newRow("TOT Down from typed 7 at the bottom") << "txtTOT" << "key" << "7" << 1 << -1 << "15" << 1;
    QTest::newRow("TOT up button at 600") << "txtTOT" << "button" << "600" << 40 << +1 << "15" << 1;
    // Off sits below 1: Down from Off wraps to 10, and Up from 10 wraps to Off.
    QTest::newRow("pre-alert Down from 1") << "txtTOTPreAlert" << "key" << "1" << 1 << -1 << "Off" << 0;
    QTest::newRow("pre-alert Down from Off") << "txtTOTPreAlert" << "key" << "Off" << 0 << -1 << "10" << 10;
    // A typed 0 steps by key as Off and goes down to 10, while the down button steps from the
    // stale position 4 to 3.
    QTest::newRow("pre-alert Down on typed 0") << "txtTOTPreAlert" << "key" << "0" << 4 << -1 << "10" << 10;
    QTest::newRow("pre-alert Up from 9") << "txtTOTPreAlert" << "key" << "9" << 9 << +1 << "10" << 10;
    QTest::newRow("pre-alert Up from 10") << "txtTOTPreAlert" << "key" << "10" << 10 << +1 << "Off" << 0;
    QTest::newRow("pre-alert down button on typed 0") << "txtTOTPreAlert" << "button" << "0" << 4 << -1 << "3" << 3;
    QTest::newRow("squelch Up from 7") << "txtSQLevel" << "key" << "7" << 7 << +1 << "8" << 8;
    QTest::newRow("look-back Up at 5.00") << "txtLookBackTimeA" << "key" << "5.00" << 91 << +1 << "0.50" << 1;
    QTest::newRow("look-back Down at 0.50") << "txtLookBackTimeA" << "key" << "0.50" << 1 << -1 << "5.00" << 91;
    // On an empty look-back text, Down stays at 0.50 and Up gives 0.55.
    QTest::newRow("look-back Down on empty") << "txtLookBackTimeA" << "key" << "" << 1 << -1 << "0.50" << 1;
    QTest::newRow("look-back Up on empty") << "txtLookBackTimeA" << "key" << "" << 1 << +1 << "0.55" << 2;
    QTest::newRow("dropout Up at 300") << "txtDropoutDelayTime" << "key" << "300" << 300 << +1 << "0" << 0;
    // On an empty dropout text the Down key wraps to 300, while the down button gives 0 and
    // reaches 300 only from 0.
    QTest::newRow("dropout Down key on empty") << "txtDropoutDelayTime" << "key" << "" << 0 << -1 << "300" << 300;
    QTest::newRow("dropout down button on empty") << "txtDropoutDelayTime" << "button" << "" << 0 << -1 << "0" << 0;
    QTest::newRow("dropout down button on 0") << "txtDropoutDelayTime" << "button" << "0" << 0 << -1 << "300" << 300;
}

void FieldTableTest::steps() { vqtest::checkSteps(steppedRow); }

void FieldTableTest::lists_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");       // selected at load
    QTest::addColumn<QString>("text");    // shown at load (English)
    QTest::addColumn<int>("accepted");    // stored when accepted as loaded; -1 nothing
    QTest::newRow("mic 1") << "cboMICSens" << 1 << 1 << "High" << 1;
    // A byte without an entry selects nothing. Accepting that stores FF for some lists and leaves
    // the byte alone for others (-1).
    QTest::newRow("mic 7") << "cboMICSens" << 7 << -1 << "" << 0xFF;
    QTest::newRow("voice 1 is the third entry") << "cboVoiceAnnu" << 1 << 2 << "Chinese" << 1;
    QTest::newRow("voice 7 stays") << "cboVoiceAnnu" << 7 << -1 << "" << -1;
    // VOX delay 9 selects index 0, shown as 0.3, and accepting it stores 0 instead of 9.
    QTest::newRow("VOX delay 9 shows 0.3") << "cboVOXDelayTime" << 9 << 0 << "0.3" << 0;
    QTest::newRow("VOX delay FF") << "cboVOXDelayTime" << 0xFF << -1 << "" << 0xFF;
    QTest::newRow("PTT type FF") << "cboPTTIDType" << 0xFF << -1 << "" << 0xFF;
    QTest::newRow("PTT mode Both") << "cboPTTID" << 2 << 2 << "Both" << 2;
    // In key lists FF is None at index 0, and 01 shows Autodial but is stored back as 00.
    QTest::newRow("key None") << "cboKey(0)" << 0xFF << 0 << "None" << 0xFF;
    QTest::newRow("key 01 shows Autodial") << "cboKey(0)" << 0x01 << 1 << "Autodial" << 0x00;
    QTest::newRow("key 0B") << "cboKey(1)" << 0x0B << 11 << "Temporary Delete" << 0x0B;
    QTest::newRow("key 0C has no entry") << "cboKey(1)" << 0x0C << -1 << "" << -1;
    // Any priority byte without an entry shows None and is stored back as 0.
    QTest::newRow("priority FF shows None") << "cboPriority" << 0xFF << 0 << "None" << 0;
    QTest::newRow("priority 7 shows None") << "cboPriority" << 7 << 0 << "None" << 0;
    QTest::newRow("priority Selected") << "cboPriority" << 2 << 2 << "Selected" << 2;
}

void FieldTableTest::lists()
{
    QFETCH(QString, row);
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, accepted);
    const ListFieldRow &r = listRow(row);
    RadioImage image;
    // Only the row's own byte is set in an otherwise fresh image.
    image[r.address] = uint8_t(stored);
    QCOMPARE(LoadListIndex(r, image), index);
    QCOMPARE(ListLoadText(r, image, false), text);
    // The index selected at load is accepted again, including -1.
    const std::optional<uint8_t> code = AcceptListIndex(r, index);
    QCOMPARE(code.has_value() ? int(*code) : -1, accepted);
}

void FieldTableTest::checkLoad()
{
    RadioImage image;
    // Any nonzero byte, FF included, loads as checked.
    for (int b : {0x00, 0x01, 0x02, 0xFF}) {
        image[of::chkBeep.address] = uint8_t(b);
        QCOMPARE(LoadCheck(of::chkBeep, image), b != 0);
    }
    // Unchecking stores zero; the test reads the byte directly.
    StoreCheck(of::chkBeep, image, false);
    QCOMPARE(image.at(0x136), uint8_t(0));
}

void FieldTableTest::revertLoad_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    // With mode None, the stored byte picks among the Selected-mode texts.
    QTest::newRow("None, 0") << sc::kPriorityNone << 0 << "Selected";
    QTest::newRow("None, 2 shows Selected") << sc::kPriorityNone << 2 << "Selected";
    QTest::newRow("None, 3") << sc::kPriorityNone << 3 << "Selected + Talk Back";
    QTest::newRow("Selected, 0 shows the first item") << sc::kPrioritySelected << 0 << "Priority";
    QTest::newRow("Selected, 1") << sc::kPrioritySelected << 1 << "Priority + Talk Back ";
    QTest::newRow("Fixed, 2") << sc::kPriorityFixed << 2 << "Priority";
    // A byte outside the Fixed mode's codes selects nothing, so no text is expected.
    QTest::newRow("Fixed, 9 selects nothing") << sc::kPriorityFixed << 9 << "";
}

void FieldTableTest::revertLoad()
{
    QFETCH(int, mode);
    QFETCH(int, stored);
    QFETCH(QString, text);
    // The index found for a stored byte and mode picks the text. Reading that text back must give
    // the code at the same index, so load and accept agree.
    const int index = sc::RevertLoadIndex(uint8_t(stored), mode);
    QCOMPARE(index < 0 ? QString() : sc::RevertTexts(mode, false).at(index), text);
    if (index >= 0)
        QCOMPARE(sc::RevertCodeOfText(text, false), sc::RevertCodes(mode).at(index));
}

void FieldTableTest::priorityChannel_data()
{
    QTest::addColumn<QString>("programmed");  // channel numbers
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("refused");
    QTest::newRow("programmed") << "3 7" << "7" << "3" << 7 << false;
    // An unprogrammed channel is refused and falls back to the last accepted one; with nothing
    // accepted before, the result is 0.
    QTest::newRow("not programmed falls back") << "3" << "7" << "3" << 3 << true;
    QTest::newRow("not programmed, empty before") << "3" << "7" << "" << 0 << true;
    // 20 is taken as 16, and 0 or empty as 1, before the check.
    QTest::newRow("20 as 16") << "16" << "20" << "" << 16 << false;
    QTest::newRow("20, 16 not programmed") << "3" << "20" << "3" << 3 << true;
    QTest::newRow("0 as 1") << "1" << "0" << "5" << 1 << false;
    QTest::newRow("empty as 1") << "1" << "" << "5" << 1 << false;
    // 0, read as 1, is unprogrammed, and the result is 0 without falling back to the programmed 5.
    QTest::newRow("0, 1 not programmed, no fall-back") << "5" << "0" << "5" << 0 << true;
    // The last channel comes back even though it is no longer programmed, and the entry is still
    // refused.
    QTest::newRow("fall-back cleared since") << "" << "3" << "3" << 3 << true;
}

void FieldTableTest::priorityChannel()
{
    QFETCH(QString, programmed);
    QFETCH(QString, typed);
    QFETCH(QString, last);
    QFETCH(int, channel);
    QFETCH(bool, refused);
    RadioImage image;
    // A channel is marked programmed by zeroing the byte at 16 times its number; everything else
    // stays as in a fresh image.
    for (const QString &c : programmed.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        image[16 * c.toInt()] = 0x00;
    QCOMPARE(sc::CheckPriorityChannel(typed, last, image), (sc::PriorityChannelCheck{channel, refused}));
}

void FieldTableTest::pttCodes()
{
    RadioImage image;
    // The begin code bytes have an FF inside them.
    image.setBytes(ptt_id::BOTCode, QByteArray::fromHex("3132FF3334FF"));
    // LoadCode passes over FF bytes and returns all four digits, while CodeText stops at the first
    // FF.
    QCOMPARE(ptt_id::LoadCode(image, 0), QStringLiteral("1234"));
    QCOMPARE(ptt_id::CodeText(image, 0), QStringLiteral("12"));
    // StoreCode writes the digits and fills the rest of the sixteen bytes with FF.
    ptt_id::StoreCode(image, 0, QStringLiteral("1234"));
    QCOMPARE(image.bytes(ptt_id::BOTCode, 16).toHex().toUpper(), QByteArray("31323334FFFFFFFFFFFFFFFFFFFFFFFF"));
    // Twenty characters are cut to sixteen.
    ptt_id::StoreCode(image, 1, QString(20, QLatin1Char('9')));
    QCOMPARE(image.bytes(ptt_id::EOTCode, 16), QByteArray(16, '9'));
    QCOMPARE(image.at(0x160), uint8_t(0xFF));  // never past the field
    // An empty code fills the field with FF.
    ptt_id::StoreCode(image, 1, QString());
    QCOMPARE(image.bytes(ptt_id::EOTCode, 16), QByteArray(16, char(0xFF)));
}

void FieldTableTest::pttFlags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("missing");
    // The flags start as armed false and missing 3.
    QTest::newRow("both filled") << 2 << "1" << "2" << false << 0;
    QTest::newRow("BOT, begin empty") << 0 << "" << "2" << true << 1;
    QTest::newRow("BOT, end empty") << 0 << "1" << "" << true << 0;
    QTest::newRow("EOT, end empty") << 1 << "1" << "" << true << 2;
    QTest::newRow("Both, both empty") << 2 << "" << "" << true << 3;
    // With no mode, the check is armed and nothing is missing.
    QTest::newRow("no mode") << 0xFF << "" << "" << true << 0;
}

void FieldTableTest::pttFlags()
{
    QFETCH(int, mode);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(bool, armed);
    QFETCH(int, missing);
    Program p;
    p.image[of::PTTIDMode] = uint8_t(mode);
    p.PTTCodeCheckArmed = false;
    p.PTTCodeMissing = 3;
    ptt_id::CodeEdited(p, begin, end);
    QCOMPARE(p.PTTCodeCheckArmed, armed);
    QCOMPARE(p.PTTCodeMissing, missing);
}

void FieldTableTest::pttMissingOnTypeAndMode_data()
{
    QTest::addColumn<int>("modeIndex");
    QTest::addColumn<QString>("codes");  // first bytes of BOT and EOT
    QTest::addColumn<int>("afterType");  // missing starts at 9
    QTest::addColumn<int>("afterMode");
    // Choosing a DTMF type writes the flag only when a code is missing, so 9 stays otherwise;
    // choosing a mode also writes 0.
    QTest::newRow("BOT, begin present") << 0 << "31 FF" << 9 << 0;
    QTest::newRow("BOT, begin missing") << 0 << "FF 31" << 1 << 1;
    QTest::newRow("EOT, end missing") << 1 << "31 FF" << 2 << 2;
    QTest::newRow("Both, both missing") << 2 << "FF FF" << 3 << 3;
    QTest::newRow("Both, end missing") << 2 << "31 FF" << 2 << 2;
    QTest::newRow("Both present") << 2 << "31 32" << 9 << 0;
    // With no mode, 9 stays both times.
    QTest::newRow("no mode") << -1 << "FF FF" << 9 << 9;
}

void FieldTableTest::pttMissingOnTypeAndMode()
{
    QFETCH(int, modeIndex);
    QFETCH(QString, codes);
    QFETCH(int, afterType);
    QFETCH(int, afterMode);
    const QByteArray firsts = QByteArray::fromHex(codes.toLatin1());
    Program p;
    // Only the first byte of each code is set; 31 makes the code present and FF makes it missing.
    p.image[ptt_id::BOTCode] = uint8_t(firsts[0]);
    p.image[ptt_id::EOTCode] = uint8_t(firsts[1]);
    p.PTTCodeMissing = 9;
    ptt_id::MissingAfterDtmfChosen(p, modeIndex);
    QCOMPARE(p.PTTCodeMissing, afterType);
    p.PTTCodeMissing = 9;
    ptt_id::MissingAfterModeChosen(p, modeIndex);
    QCOMPARE(p.PTTCodeMissing, afterMode);
}

void FieldTableTest::singleByteTexts()
{
    // Every byte but the end mark comes back unchanged through its character.
    RadioImage image;
    QByteArray all;
    // Bytes 0 to 0xFE, 255 in all, are tested in lines of up to 32, so the last line holds 31.
    for (int b = 0; b < 0xFF; ++b)
        all.append(char(b));
    for (int offset = 0; offset < all.size(); offset += 32) {
        const QByteArray line = all.mid(offset, 32);
        // Each line is padded to 32 with FF, the end mark.
        image.setBytes(embedded_message::Line1, line.leftJustified(32, char(0xFF)));
        const QString text = embedded_message::LoadLine(image, 0);
        // There is one character per byte before the end mark.
        QCOMPARE(text.size(), line.size());
        embedded_message::StoreLine(image, 0, text);
        QCOMPARE(image.bytes(embedded_message::Line1, line.size()), line);
    }
    // A character without a byte of its own is left out; the line never
    // reaches into the next.
    image.setBytes(embedded_message::Line2, QByteArray(32, 'z'));
    // The Chinese character is dropped and the 40 a's are cut to 32, so Line2 keeps its z's.
    embedded_message::StoreLine(image, 0, QString::fromUtf8("中") + QString(40, QLatin1Char('a')));
    QCOMPARE(image.bytes(embedded_message::Line1, 32), QByteArray(32, 'a'));
    QCOMPARE(image.bytes(embedded_message::Line2, 32), QByteArray(32, 'z'));
}

// No windows are needed, so the test runs with a QCoreApplication only.
QTEST_GUILESS_MAIN(FieldTableTest)
#include "tst_field_table.moc"

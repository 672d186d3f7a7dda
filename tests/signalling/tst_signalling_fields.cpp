// The field rules of the DTMF and Quorlink windows, without windows: what
// each field shows for the image, what acceptance makes of a typed text, how
// keys and buttons step, the two codes' acceptance, the autodial store, the
// fleet list's rule, and the own fleet and ID test of the Write command.

#include <QtTest>

#include "features/SteppedRowTests.h"
#include "shell/DefaultImage.h"
#include "shell/Document.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"
#include "signalling/DtmfFields.h"
#include "signalling/QuorlinkFields.h"

using namespace vq;
using vqtest::k30Digits;

namespace {

// Finds the stepped row whose name matches the data row's field column, so each accept, load and
// step row names its field as text and the shared vqtest checks get the row itself.
const SteppedFieldRow &steppedRow(const QString &name)
{
    // Six DTMF rows and four Quorlink rows; a stepped field tested by name below must be in this
    // list.
    return vqtest::rowNamed({&dtmf::txtDTMFSpeed, &dtmf::txtFstDigitTime, &dtmf::txtFstDigitDelay, &dtmf::txtTone,
                             &dtmf::txtDCodeAssign, &dtmf::txtAutoResetTimer, &quorlink::txtFleet, &quorlink::txtID,
                             &quorlink::txtDelayTime, &quorlink::txtMsgModeTimer},
                            name);
}

// Formats bytes as upper-case hex pairs joined by single spaces, e.g. {0xF5, 0x01} gives "F5 01",
// the form in which the expected bytes of the rows are written.
QString hexOf(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

}  // namespace

// Each data function feeds the test slot of the same name through QtTest's data-driven rows; the
// three stepped tests take their columns from vqtest helpers and differ only in their rows.
class SignallingFieldsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accept_data();
    void accept();
    void load_data();
    void load();
    void steps_data();
    void steps();
    void listsAndChecks_data();
    void listsAndChecks();
    void codeAcceptance_data();
    void codeAcceptance();
    void codeStore();
    void autodialStore_data();
    void autodialStore();
    void fleetListRule_data();
    void fleetListRule();
    void fleetListLeavesGapsAlone();
    void ownIDMissing_data();
    void ownIDMissing();
};

// ---------------------------------------------------------------------------
// Stepped fields

void SignallingFieldsTest::accept_data()
{
    // Each row gives the field, the typed text, the text shown after acceptance, the value
    // accepted and the stored bytes in hex; speed rounds down onto its list 6, 8, 10, 15, so 9
    // shows 8 (value 1) and 99 shows 15 (value 3), and the rows with "keep" and no bytes are
    // pastes longer than the field.
    vqtest::addAcceptColumns();
    QTest::newRow("speed empty") << "txtDTMFSpeed" << "" << "6" << 0 << "00";
    QTest::newRow("speed 9") << "txtDTMFSpeed" << "9" << "8" << 1 << "01";
    QTest::newRow("speed 14") << "txtDTMFSpeed" << "14" << "10" << 2 << "02";
    QTest::newRow("speed 99") << "txtDTMFSpeed" << "99" << "15" << 3 << "03";
    QTest::newRow("speed pasted 100") << "txtDTMFSpeed" << "100" << "keep" << 0 << "";
    QTest::newRow("speed pasted 30 digits") << "txtDTMFSpeed" << k30Digits << "keep" << 0 << "";
    // First digit time rounds down onto 0, 100, 500, 1000: 99 shows 0, 499 shows 100, 9999 shows
    // 1000.
    QTest::newRow("first digit time 99") << "txtFstDigitTime" << "99" << "0" << 0 << "00";
    QTest::newRow("first digit time 499") << "txtFstDigitTime" << "499" << "100" << 1 << "01";
    QTest::newRow("first digit time 999") << "txtFstDigitTime" << "999" << "500" << 2 << "02";
    QTest::newRow("first digit time 9999") << "txtFstDigitTime" << "9999" << "1000" << 3 << "03";
    QTest::newRow("first digit time pasted 10000") << "txtFstDigitTime" << "10000" << "keep" << 0 << "";
    QTest::newRow("tone 500") << "txtTone" << "500" << "500" << 2 << "02";
    // Delay is stored in tens and rounds down to ten within 100 to 1000: 149 shows 100 (0x0A), 155
    // shows 150 (0x0F), 160 is kept off the 50 step as 16 (0x10), and 0, empty, 2000 or a long
    // paste clamp to the nearest end.
    QTest::newRow("delay 149") << "txtFstDigitDelay" << "149" << "100" << 10 << "0A";
    QTest::newRow("delay 150") << "txtFstDigitDelay" << "150" << "150" << 15 << "0F";
    QTest::newRow("delay 155") << "txtFstDigitDelay" << "155" << "150" << 15 << "0F";
    QTest::newRow("delay 160 off the step") << "txtFstDigitDelay" << "160" << "160" << 16 << "10";
    QTest::newRow("delay 999") << "txtFstDigitDelay" << "999" << "990" << 99 << "63";
    QTest::newRow("delay 1000") << "txtFstDigitDelay" << "1000" << "1000" << 100 << "64";
    QTest::newRow("delay loaded 2000") << "txtFstDigitDelay" << "2000" << "1000" << 100 << "64";
    QTest::newRow("delay 0") << "txtFstDigitDelay" << "0" << "100" << 10 << "0A";
    QTest::newRow("delay empty") << "txtFstDigitDelay" << "" << "100" << 10 << "0A";
    QTest::newRow("delay pasted 30 digits") << "txtFstDigitDelay" << k30Digits << "1000" << 100 << "64";
    // Only 1 to 16 are kept, shown with "s" and stored as the number (16 is 0x10); 0, 17, a
    // letter, the label itself and a long paste all give "D Code" stored as 0.
    QTest::newRow("D code 0") << "txtDCodeAssign" << "0" << "D Code" << 0 << "00";
    QTest::newRow("D code 17") << "txtDCodeAssign" << "17" << "D Code" << 0 << "00";
    QTest::newRow("D code 5") << "txtDCodeAssign" << "5" << "5s" << 5 << "05";
    QTest::newRow("D code 16") << "txtDCodeAssign" << "16" << "16s" << 16 << "10";
    QTest::newRow("D code letter D") << "txtDCodeAssign" << "D" << "D Code" << 0 << "00";
    QTest::newRow("D code text") << "txtDCodeAssign" << "D Code" << "D Code" << 0 << "00";
    QTest::newRow("D code 7s") << "txtDCodeAssign" << "7s" << "7s" << 7 << "07";
    QTest::newRow("D code pasted 30 digits") << "txtDCodeAssign" << k30Digits << "D Code" << 0 << "00";
    // Auto reset clamps 40 to 15 and shows 0 as "Off"; a leading zero as in "07" is kept in the
    // text while 7 is stored.
    QTest::newRow("auto reset 40") << "txtAutoResetTimer" << "40" << "15" << 15 << "0F";
    QTest::newRow("auto reset 0") << "txtAutoResetTimer" << "0" << "Off" << 0 << "00";
    QTest::newRow("auto reset 07 stays") << "txtAutoResetTimer" << "07" << "07" << 7 << "07";
    QTest::newRow("auto reset Off") << "txtAutoResetTimer" << "Off" << "Off" << 0 << "00";
    // The own fleet is stored as shown minus 99 within 100 to 349: 5 and 99 become 100 (byte 1),
    // 150 gives 51 (0x33), 999 gives 349 (250, 0xFA); empty stays empty and stores 0xFF.
    QTest::newRow("own fleet 5") << "txtFleet" << "5" << "100" << 1 << "01";
    QTest::newRow("own fleet 150") << "txtFleet" << "150" << "150" << 51 << "33";
    QTest::newRow("own fleet 999") << "txtFleet" << "999" << "349" << 250 << "FA";
    QTest::newRow("own fleet loaded 99") << "txtFleet" << "99" << "100" << 1 << "01";
    QTest::newRow("own fleet empty") << "txtFleet" << "" << "" << 0 << "FF";
    // The own ID is two bytes, low byte first, stored as shown minus 999 within 1000 to 4999: 1500
    // gives 501 = 0x01F5 written "F5 01", 9999 gives 4999 = 4000 = 0x0FA0 written "A0 0F"; empty
    // stores 00 00.
    QTest::newRow("own ID 0") << "txtID" << "0" << "1000" << 1 << "01 00";
    QTest::newRow("own ID 1500") << "txtID" << "1500" << "1500" << 501 << "F5 01";
    QTest::newRow("own ID 9999") << "txtID" << "9999" << "4999" << 4000 << "A0 0F";
    QTest::newRow("own ID pasted 30 digits") << "txtID" << k30Digits << "4999" << 4000 << "A0 0F";
    QTest::newRow("own ID empty") << "txtID" << "" << "" << 0 << "00 00";
    // TX delay stores the value itself, low byte first, clamped to 6000 = 0x1770 ("70 17"); empty
    // shows 0 and "0050" shows 50.
    QTest::newRow("TX delay 9999") << "txtDelayTime" << "9999" << "6000" << 6000 << "70 17";
    QTest::newRow("TX delay empty") << "txtDelayTime" << "" << "0" << 0 << "00 00";
    QTest::newRow("TX delay 0050") << "txtDelayTime" << "0050" << "50" << 50 << "32 00";
    // The message mode timer shows 0 as "Off", clamps 350 to 300 (0x012C, "2C 01") and keeps the
    // text "005" while storing 5.
    QTest::newRow("timer 0") << "txtMsgModeTimer" << "0" << "Off" << 0 << "00 00";
    QTest::newRow("timer 350") << "txtMsgModeTimer" << "350" << "300" << 300 << "2C 01";
    QTest::newRow("timer 005 stays") << "txtMsgModeTimer" << "005" << "005" << 5 << "05 00";
    QTest::newRow("timer loaded 40000") << "txtMsgModeTimer" << "40000" << "300" << 300 << "2C 01";
}

// Runs every accept row against the row steppedRow finds for its field.
void SignallingFieldsTest::accept() { vqtest::checkAccept(steppedRow); }

void SignallingFieldsTest::load_data()
{
    // Each row gives the field, the stored bytes, whether the Chinese texts are used, the text
    // loaded and the value that goes with it; an erased 0xFF loads the field's default, here speed
    // 6.
    vqtest::addLoadColumns();
    QTest::newRow("speed erased") << "txtDTMFSpeed" << "FF" << false << "6" << 0;
    QTest::newRow("speed 3") << "txtDTMFSpeed" << "03" << false << "15" << 3;
    // A speed byte outside the list, as 5, loads empty text.
    QTest::newRow("speed 5: empty") << "txtDTMFSpeed" << "05" << false << "" << 3;
    QTest::newRow("first digit time erased") << "txtFstDigitTime" << "FF" << false << "0" << 0;
    QTest::newRow("tone 2") << "txtTone" << "02" << false << "500" << 2;
    QTest::newRow("delay erased") << "txtFstDigitDelay" << "FF" << false << "100" << 10;
    // A delay byte of 0 loads the text "0" though the value is 100 ms in tens, and 0xC8 (200)
    // loads "2000" with the value held at 100: the text follows the byte and the value is clamped.
    QTest::newRow("delay 0") << "txtFstDigitDelay" << "00" << false << "0" << 10;
    QTest::newRow("delay 200") << "txtFstDigitDelay" << "C8" << false << "2000" << 100;
    QTest::newRow("D code erased") << "txtDCodeAssign" << "FF" << false << "D Code" << 0;
    // With the Chinese flag set, the label texts are the Chinese ones: D code 0 and auto reset 0
    // load these instead of "D Code" and "Off".
    QTest::newRow("D code 0 in Chinese") << "txtDCodeAssign" << "00" << true << "D 码" << 0;
    QTest::newRow("D code 16") << "txtDCodeAssign" << "10" << false << "16s" << 16;
    QTest::newRow("D code 17: empty") << "txtDCodeAssign" << "11" << false << "" << 16;
    QTest::newRow("auto reset erased") << "txtAutoResetTimer" << "FF" << false << "10" << 10;
    QTest::newRow("auto reset 0") << "txtAutoResetTimer" << "00" << true << "关" << 0;
    // As with the delay, 0xC8 loads "200" while the value clamps to 15.
    QTest::newRow("auto reset 200") << "txtAutoResetTimer" << "C8" << false << "200" << 15;
    // The fleet byte plus 99 is shown even outside 100 to 349: 0 loads "99", 0xFE loads "353";
    // only an erased 0xFF loads empty.
    QTest::newRow("own fleet erased") << "txtFleet" << "FF" << false << "" << 0;
    QTest::newRow("own fleet 0") << "txtFleet" << "00" << false << "99" << 0;
    QTest::newRow("own fleet 254") << "txtFleet" << "FE" << false << "353" << 250;
    // An ID of 00 00 or with high byte 0xFF loads empty; 0x9000 = 36864 is read unsigned, plus 999
    // shows 37863.
    QTest::newRow("own ID none") << "txtID" << "00 00" << false << "" << 0;
    QTest::newRow("own ID high FF") << "txtID" << "12 FF" << false << "" << 0;
    QTest::newRow("own ID 4000") << "txtID" << "A0 0F" << false << "4999" << 4000;
    QTest::newRow("own ID above 32767") << "txtID" << "00 90" << false << "37863" << 4000;
    // A high byte of 0xFF loads the default 400 even when the low byte is 05; 0x9C40 = 40000 shows
    // as stored with the value clamped to 6000.
    QTest::newRow("TX delay erased") << "txtDelayTime" << "FF FF" << false << "400" << 400;
    QTest::newRow("TX delay low byte kept") << "txtDelayTime" << "05 FF" << false << "400" << 400;
    QTest::newRow("TX delay 40000") << "txtDelayTime" << "40 9C" << false << "40000" << 6000;
    // Timer FF FF loads 300, 00 00 loads "Off", and 0x01F4 = 500 shows 500 with value 300.
    QTest::newRow("timer erased") << "txtMsgModeTimer" << "FF FF" << false << "300" << 300;
    QTest::newRow("timer 0") << "txtMsgModeTimer" << "00 00" << false << "Off" << 0;
    QTest::newRow("timer 500") << "txtMsgModeTimer" << "F4 01" << false << "500" << 300;
}

void SignallingFieldsTest::load() { vqtest::checkLoad(steppedRow); }

void SignallingFieldsTest::steps_data()
{
    // Each row gives the field, whether the Up/Down key or the spin button steps, the start text
    // and value, the direction (+1 up, -1 down), and the text and value after the step.
    vqtest::addStepColumns();
    // Keys wrap at the list ends: 15 up gives 6 and 6 down gives 15.
    QTest::newRow("speed Up on 15 wraps") << "txtDTMFSpeed" << "key" << "15" << 3 << 1 << "6" << 0;
    QTest::newRow("speed Down on 6 wraps") << "txtDTMFSpeed" << "key" << "6" << 0 << -1 << "15" << 3;
    // The key leaves a typed 9, which is not in the list, as it is, while the button moves the
    // value; the button also steps from the shown text, so 8 goes to 10.
    QTest::newRow("speed Up on typed 9") << "txtDTMFSpeed" << "key" << "9" << 0 << 1 << "9" << 0;
    QTest::newRow("speed button on typed 9") << "txtDTMFSpeed" << "button" << "9" << 0 << 1 << "9" << 1;
    QTest::newRow("speed button by the text") << "txtDTMFSpeed" << "button" << "8" << 0 << 1 << "10" << 1;
    QTest::newRow("speed button wraps at 15") << "txtDTMFSpeed" << "button" << "15" << 3 << 1 << "6" << 0;
    QTest::newRow("speed down button wraps") << "txtDTMFSpeed" << "button" << "6" << 0 << -1 << "15" << 3;
    // Up from 500 gives 1000, and an empty time stays empty under the key.
    QTest::newRow("time Up on 500") << "txtFstDigitTime" << "key" << "500" << 2 << 1 << "1000" << 3;
    QTest::newRow("time Up on empty") << "txtFstDigitTime" << "key" << "" << 3 << 1 << "" << 3;
    // Delay wraps between 1000 and 100 and steps by 50: 160 goes to 210 (21 in tens), while 980
    // stops at 1000 rather than going past it.
    QTest::newRow("delay Up on 1000") << "txtFstDigitDelay" << "key" << "1000" << 100 << 1 << "100" << 10;
    QTest::newRow("delay Down on 100") << "txtFstDigitDelay" << "key" << "100" << 10 << -1 << "1000" << 100;
    QTest::newRow("delay Up on 160") << "txtFstDigitDelay" << "key" << "160" << 16 << 1 << "210" << 21;
    QTest::newRow("delay Up from 98 stops at 1000") << "txtFstDigitDelay" << "key" << "980" << 98 << 1 << "1000"
                                                    << 100;
    // Up from 16s wraps to "D Code" and down from "D Code" goes to 16s.
    QTest::newRow("D code Up on 16s") << "txtDCodeAssign" << "key" << "16s" << 16 << 1 << "D Code" << 0;
    QTest::newRow("D code Down on D Code") << "txtDCodeAssign" << "button" << "D Code" << 0 << -1 << "16s" << 16;
    // Auto reset wraps between 15 and "Off".
    QTest::newRow("auto reset Up on 15") << "txtAutoResetTimer" << "key" << "15" << 15 << 1 << "Off" << 0;
    QTest::newRow("auto reset Down on Off") << "txtAutoResetTimer" << "key" << "Off" << 0 << -1 << "15" << 15;
    // An empty fleet steps to 100 down or by the button; 349 and 100 wrap to each other; a typed
    // 150 with value 1 steps down by the value, not the text, to 100.
    QTest::newRow("own fleet empty, Down") << "txtFleet" << "key" << "" << 0 << -1 << "100" << 1;
    QTest::newRow("own fleet empty, button") << "txtFleet" << "button" << "" << 0 << 1 << "100" << 1;
    QTest::newRow("own fleet Up on 349") << "txtFleet" << "key" << "349" << 250 << 1 << "100" << 1;
    QTest::newRow("own fleet Down on 100") << "txtFleet" << "button" << "100" << 1 << -1 << "349" << 250;
    QTest::newRow("own fleet Down on typed 150") << "txtFleet" << "button" << "150" << 1 << -1 << "100" << 1;
    // An empty ID steps up to 1000, and 4999 wraps to 1000.
    QTest::newRow("own ID empty, Up") << "txtID" << "key" << "" << 0 << 1 << "1000" << 1;
    QTest::newRow("own ID Up on 4999") << "txtID" << "key" << "4999" << 4000 << 1 << "1000" << 1;
    // TX delay wraps between 6000 and 0.
    QTest::newRow("TX delay Up on 6000") << "txtDelayTime" << "key" << "6000" << 6000 << 1 << "0" << 0;
    QTest::newRow("TX delay Down on 0") << "txtDelayTime" << "button" << "0" << 0 << -1 << "6000" << 6000;
    // The timer wraps between 300 and "Off", and 1 steps down to "Off".
    QTest::newRow("timer Up on 300") << "txtMsgModeTimer" << "key" << "300" << 300 << 1 << "Off" << 0;
    QTest::newRow("timer Down on Off") << "txtMsgModeTimer" << "key" << "Off" << 0 << -1 << "300" << 300;
    QTest::newRow("timer Down on 1") << "txtMsgModeTimer" << "button" << "1" << 1 << -1 << "Off" << 0;
}

// Runs every step row against the row steppedRow finds for its field.
void SignallingFieldsTest::steps() { vqtest::checkSteps(steppedRow); }

// ---------------------------------------------------------------------------
// Lists and checks

void SignallingFieldsTest::listsAndChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    // For list fields this is the English list text of the stored byte, empty when the byte has no
    // entry.
    QTest::addColumn<QString>("shown");  // list text, or "checked" / "unchecked"
    QTest::addColumn<int>("acceptedIndex");
    // For check fields acceptedIndex is the state set, 1 checked, and acceptStores is the byte
    // read back.
    QTest::addColumn<int>("acceptStores");  // -1: nothing
    // Group code 0x23 shows "#", and list index 1 stores 0x41; 0x45 is in no entry, so it shows
    // empty and an index of -1 stores nothing.
    QTest::newRow("group code #") << "cboGroupCode" << 0x23 << "#" << 1 << 0x41;
    QTest::newRow("group code 0x45: none, kept") << "cboGroupCode" << 0x45 << "" << -1 << -1;
    QTest::newRow("call alert 2 is Off") << "cboCallAlert" << 2 << "Off" << 1 << 0;
    QTest::newRow("call alert erased: none, kept") << "cboCallAlert" << 0xFF << "" << -1 << -1;
    // For transpond and stun type an index of -1 stores 0xFF; an erased stun type shows "TX
    // Inhibit".
    QTest::newRow("transpond 2") << "cboTranspond" << 2 << "ID Code" << 0 << 0;
    QTest::newRow("transpond 7: none") << "cboTranspond" << 7 << "" << -1 << 0xFF;
    QTest::newRow("stun type erased") << "cboStunType" << 0xFF << "TX Inhibit" << 1 << 1;
    QTest::newRow("stun type 5: none") << "cboStunType" << 5 << "" << -1 << 0xFF;
    // Only baud byte 1 has an entry, "2400" at index 0 storing 0; erased and 2 show empty.
    QTest::newRow("baud rate erased") << "cboBaudRate" << 0xFF << "" << -1 << 0xFF;
    QTest::newRow("baud rate 1") << "cboBaudRate" << 1 << "2400" << 0 << 0;
    QTest::newRow("baud rate 2: none") << "cboBaudRate" << 2 << "" << -1 << 0xFF;
    // An erased byte loads checked for DTMF side tone but unchecked for clear and PTT side tone;
    // PTT side tone is inverted, checked storing 0 and unchecked 1, while clear stores 1 when
    // checked and loads 3 as checked.
    QTest::newRow("side tone erased") << "chkDTMFSideTone" << 0xFF << "checked" << 0 << 0;
    QTest::newRow("clear erased") << "chkClear" << 0xFF << "unchecked" << 0 << 0;
    QTest::newRow("clear 3") << "chkClear" << 3 << "checked" << 1 << 1;
    QTest::newRow("PTT side tone erased") << "chkSideTone" << 0xFF << "unchecked" << 1 << 1;
    QTest::newRow("PTT side tone 7") << "chkSideTone" << 7 << "checked" << 0 << 0;
}

// Looks the field up first among list rows, then check rows, and fails the test when neither has
// that name.
void SignallingFieldsTest::listsAndChecks()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, acceptedIndex);
    QFETCH(int, acceptStores);
    static const ListFieldRow *lists[] = {&dtmf::cboGroupCode, &dtmf::cboCallAlert, &dtmf::cboTranspond,
                                          &dtmf::cboStunType, &quorlink::cboBaudRate};
    static const CheckFieldRow *checks[] = {&dtmf::chkDTMFSideTone, &dtmf::chkClear, &quorlink::chkSideTone};
    // A fresh image per row; only the field's own byte is set, so the load sees no other field.
    RadioImage image;
    for (const ListFieldRow *row : lists) {
        if (field != QLatin1String(row->name))
            continue;
        image[row->address] = uint8_t(stored);
        // false selects the English list texts.
        QCOMPARE(ListLoadText(*row, image, false), shown);
        const std::optional<uint8_t> code = AcceptListIndex(*row, acceptedIndex);
        // An empty optional is compared as -1, so "nothing stored" fits the int column.
        QCOMPARE(code ? int(*code) : -1, acceptStores);
        return;
    }
    for (const CheckFieldRow *row : checks) {
        if (field != QLatin1String(row->name))
            continue;
        image[row->address] = uint8_t(stored);
        QCOMPARE(LoadCheck(*row, image) ? QStringLiteral("checked") : QStringLiteral("unchecked"), shown);
        // The check is stored into the same image it was loaded from, so the byte read back is
        // what StoreCheck wrote over the stored value.
        StoreCheck(*row, image, acceptedIndex == 1);
        QCOMPARE(int(image.at(row->address)), acceptStores);
        return;
    }
    QFAIL("no such field");
}

// ---------------------------------------------------------------------------
// The two codes and the autodial memory

void SignallingFieldsTest::codeAcceptance_data()
{
    // The ID code is accepted only from three characters on; the stun code also accepts empty
    // text; one or two characters are refused by both.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("idAccepted");
    QTest::addColumn<bool>("stunAccepted");
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("one") << "1" << false << false;
    QTest::newRow("two") << "12" << false << false;
    QTest::newRow("three") << "123" << true << true;
    QTest::newRow("ten") << "1234567890" << true << true;
}

void SignallingFieldsTest::codeAcceptance()
{
    QFETCH(QString, text);
    QFETCH(bool, idAccepted);
    QFETCH(bool, stunAccepted);
    QCOMPARE(IsIDCodeAccepted(text), idAccepted);
    QCOMPARE(IsStunCodeAccepted(text), stunAccepted);
}

void SignallingFieldsTest::codeStore()
{
    // The codes load as the window shows them and never store beyond their
    // ten bytes.
    RadioImage image;
    // The ID code's text ends before the A byte and the stun code's before the first 0xFF, so the
    // bytes after them are not shown.
    image.setBytes(dtmf::IDCode, QByteArray::fromHex("313233413435FFFFFFFF"));
    image.setBytes(dtmf::StunCode, QByteArray::fromHex("4142237E01FF3132FFFF"));
    QCOMPARE(DtmfIDCodeText(image), QStringLiteral("123"));
    QCOMPARE(StunCodeText(image), QString::fromLatin1("AB#~\x01"));
    // A marker one byte past the ten shows whether a store writes beyond the code.
    image[dtmf::IDCode + 10] = 0x5A;
    // Storing "123" fills the seven bytes after it with 0xFF and leaves the marker.
    StoreDtmfCode(image, dtmf::IDCode, DtmfIDCodeText(image));
    QCOMPARE(hexOf(image.bytes(dtmf::IDCode, 11)), QStringLiteral("31 32 33 FF FF FF FF FF FF FF 5A"));
    // Twelve digits are cut to the first ten, the marker still untouched.
    StoreDtmfCode(image, dtmf::IDCode, QStringLiteral("123456789012"));
    QCOMPARE(hexOf(image.bytes(dtmf::IDCode, 11)), QStringLiteral("31 32 33 34 35 36 37 38 39 30 5A"));
    // Empty text stores ten 0xFF bytes, and the stun type byte still reads 0xFF afterwards.
    StoreDtmfCode(image, dtmf::StunCode, QString());
    QCOMPARE(image.bytes(dtmf::StunCode, 10), QByteArray(10, char(0xFF)));
    QCOMPARE(image.at(dtmf::StunType), uint8_t(0xFF));  // the type is not the code's
}

void SignallingFieldsTest::autodialStore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Entries are 16 bytes: empty text is sixteen 0xFF, shorter text is padded with blanks, longer
    // text is cut to 16.
    QTest::newRow("empty") << "" << QByteArray(16, char(0xFF));
    QTest::newRow("padded with blanks") << "12A#" << QByteArray("12A#            ");
    QTest::newRow("16 characters") << "0123456789ABCD*#" << QByteArray("0123456789ABCD*#");
    QTest::newRow("longer text cut") << "0123456789ABCD*#99" << QByteArray("0123456789ABCD*#");
    // "中" and "ÿ" are dropped and the rest closes up; text with no storable character stores as
    // empty.
    QTest::newRow("characters without a byte left out") << QString::fromUtf8("1中2ÿ3") << QByteArray("123             ");
    QTest::newRow("nothing storable is empty") << QString::fromUtf8("中文") << QByteArray(16, char(0xFF));
}

void SignallingFieldsTest::autodialStore()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    RadioImage image;
    // Filling the entry with 'x' first shows that every one of its 16 bytes is rewritten.
    image.setBytes(0x220, QByteArray(16, 'x'));
    StoreAutodialEntry(image, 3, text);
    QCOMPARE(image.bytes(0x220, 16), bytes);
    // Both neighbours still read 0xFF, so entry 3's write stays inside 0x220 to 0x22F.
    QCOMPARE(image.at(0x21F), uint8_t(0xFF));
    QCOMPARE(image.at(0x230), uint8_t(0xFF));
    // Read back, blanks closed up.
    QCOMPARE(AutodialEntryText(image, 3), bytes.at(0) == char(0xFF) ? QString() : QString::fromLatin1(bytes).remove(' '));
}

// ---------------------------------------------------------------------------
// Fleet list

void SignallingFieldsTest::fleetListRule_data()
{
    // Each entry is three bytes, the fleet byte then the ID low byte first; text is the typed
    // cell, other the other cell, and the two shown columns are what the rule leaves in the cells.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("before");  // the entry's three bytes
    QTest::addColumn<bool>("idColumn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("otherShown");
    QTest::addColumn<QString>("after");
    // A fleet 5 clamps to 100 (byte 01) and the empty ID becomes "All" stored as 00 00; "A" or 0
    // in the ID gives "All" with all three bytes 0.
    QTest::newRow("5 in an empty fleet") << 1 << "FF FF FF" << false << "5" << "" << "100" << "All" << "01 00 00";
    QTest::newRow("A in an empty ID") << 6 << "FF FF FF" << true << "A" << "" << "All" << "All" << "00 00 00";
    QTest::newRow("0 in an empty ID") << 6 << "FF FF FF" << true << "0" << "" << "All" << "All" << "00 00 00";
    // "All" in the fleet stores 0 and keeps the ID; fleet 200 stores 200 - 99 = 101 = 0x65.
    QTest::newRow("All text in the fleet") << 2 << "33 F5 01" << false << "All" << "1500" << "All" << "1500"
                                           << "00 F5 01";
    QTest::newRow("fleet 200 beside an ID") << 2 << "33 F5 01" << false << "200" << "1500" << "200" << "1500"
                                            << "65 F5 01";
    QTest::newRow("fleet above the range") << 3 << "FF FF FF" << false << "999" << "" << "349" << "All"
                                           << "FA 00 00";
    // ID 1 clamps to 1000 (1 = 01 00) and ID 4999 stores 4000 = A0 0F, the fleet byte kept or set
    // to 0.
    QTest::newRow("ID 1 is 1000") << 5 << "01 00 00" << true << "1" << "All" << "1000" << "All" << "01 01 00";
    QTest::newRow("ID 4999") << 8 << "FF FF FF" << true << "4999" << "" << "4999" << "All" << "00 A0 0F";
    QTest::newRow("ID pasted 30 digits") << 8 << "FF FF FF" << true << k30Digits << "" << "4999" << "All"
                                         << "00 A0 0F";
    // Emptying either cell empties both and writes FF FF FF over the whole entry.
    QTest::newRow("empty fleet empties the row") << 5 << "33 F5 01" << false << "" << "1500" << "" << ""
                                                 << "FF FF FF";
    QTest::newRow("empty ID empties the row") << 4 << "00 00 00" << true << "" << "All" << "" << "" << "FF FF FF";
    QTest::newRow("Chinese All") << 7 << "FF FF FF" << true << "A" << "" << "全部" << "全部" << "00 00 00";
}

void SignallingFieldsTest::fleetListRule()
{
    QFETCH(int, entry);
    QFETCH(QString, before);
    QFETCH(bool, idColumn);
    QFETCH(QString, text);
    QFETCH(QString, other);
    QFETCH(QString, shown);
    QFETCH(QString, otherShown);
    QFETCH(QString, after);
    // The Chinese row is known by its expected "全部"; every other row uses "All".
    const QString all = shown == QString::fromUtf8("全部") ? shown : QStringLiteral("All");
    RadioImage image;
    // The before bytes are placed at the entry's own address, so the rule starts from them.
    const int address = FleetListEntryAddress(entry);
    image.setBytes(address, QByteArray::fromHex(before.toLatin1()));
    const FleetListCells cells = ApplyFleetListText(image, entry, idColumn, text, other, all);
    QCOMPARE(cells, (FleetListCells{shown, otherShown}));
    QCOMPARE(hexOf(image.bytes(address, 3)), after);
    // The normalised text applied again changes nothing more.
    QCOMPARE(ApplyFleetListText(image, entry, idColumn, cells.text, cells.other, all), cells);
    QCOMPARE(hexOf(image.bytes(address, 3)), after);
    // What the window loads for the entry is what the rule showed.
    QCOMPARE(idColumn ? FleetListIDText(image, entry, all) : FleetListFleetText(image, entry, all), shown);
}

void SignallingFieldsTest::fleetListLeavesGapsAlone()
{
    // Filling and emptying all eight entries writes 0x1C0-0x1CB and
    // 0x1D0-0x1DB only.
    RadioImage image;
    // Each byte gets the low byte of its address, e.g. 0x1C0 holds 0xC0, so any untouched byte
    // differs from 0xFF and can be checked against the copy.
    for (int a = 0x1C0; a < 0x1F0; ++a)
        image[a] = uint8_t(a);
    const RadioImage before = image;
    for (int k = 1; k <= quorlink::kFleetListEntries; ++k) {
        // Typing a fleet and then emptying the ID empties the entry, so every entry byte ends as
        // 0xFF.
        ApplyFleetListText(image, k, false, QStringLiteral("150"), QString(), QStringLiteral("All"));
        ApplyFleetListText(image, k, true, QString(), QStringLiteral("All"), QStringLiteral("All"));
    }
    for (int a = 0x1C0; a < 0x1F0; ++a) {
        // Twelve bytes are four three-byte entries, so the eight entries sit at 0x1C0-0x1CB and
        // 0x1D0-0x1DB; 0x1CC-0x1CF and 0x1DC-0x1EF must keep their fill.
        const bool entry = (a < 0x1CC) || (a >= 0x1D0 && a < 0x1DC);
        QCOMPARE(image.at(a), entry ? uint8_t(0xFF) : before.at(a));
    }
}

// ---------------------------------------------------------------------------
// The own fleet and ID at Write

void SignallingFieldsTest::ownIDMissing_data()
{
    // Type 1 is Quorlink; the three bytes are the own fleet byte then the own ID low byte first.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("bytes");  // 0x170-0x172
    QTest::addColumn<bool>("missing");
    // Only type 1 can be missing, and it is whenever the fleet is 0xFF or 0 or the ID is 00 00 or
    // has high byte 0xFF; an ID of 0x9000, above the range, still counts as present.
    QTest::newRow("DTMF without fleet and ID") << 0 << "FF 00 00" << false;
    QTest::newRow("no type") << 0xFF << "FF FF FF" << false;
    QTest::newRow("Quorlink, new document") << 1 << "FF 00 00" << true;
    QTest::newRow("Quorlink, fleet alone") << 1 << "01 00 00" << true;
    QTest::newRow("Quorlink, fleet 0") << 1 << "00 01 00" << true;
    QTest::newRow("Quorlink, ID high byte FF") << 1 << "01 01 FF" << true;
    QTest::newRow("Quorlink, ID alone") << 1 << "FF 01 00" << true;
    QTest::newRow("Quorlink, both") << 1 << "01 01 00" << false;
    QTest::newRow("Quorlink, ID above the range") << 1 << "FA 00 90" << false;
}

void SignallingFieldsTest::ownIDMissing()
{
    QFETCH(int, type);
    QFETCH(QString, bytes);
    QFETCH(bool, missing);
    // The program starts from the full default data, then the type and own bytes are written over
    // it, so only these three bytes and the type vary.
    Program p;
    InitAllFrameData(p);
    p.image[addr::PTTIDType] = uint8_t(type);
    p.image.setBytes(quorlink::OwnFleet, QByteArray::fromHex(bytes.toLatin1()));
    QCOMPARE(QuorlinkOwnIDMissing(p.image), missing);
    // Open clears the flag by the same test.
    QCOMPARE(OpenClearsQuorlinkOwnIDInvalid(p), !missing);
}

// The checks need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SignallingFieldsTest)
#include "tst_signalling_fields.moc"

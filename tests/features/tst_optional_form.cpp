// The optional features window offscreen, opened from the Edit menu inside
// the running main window: a new document's view in both languages, the
// fields stored by real keys, the enabling of the scrambler backup and the
// VOX fields, and the PTT ID frame: its codes, its flags, and the channel
// windows it keeps in step with the PTT ID type.

#include <QtTest>

#include <QGroupBox>

#include "channels/ChannelCodec.h"
#include "features/OptionalFeatureFields.h"
#include "features/OptionalForm.h"
#include "features/PttIdSettings.h"
#include "FeatureSession.h"

using namespace vq;
using vqtest::selected;

namespace {

namespace of = optional_features;

// Start addresses of the 16-byte begin and end codes.
constexpr int kBot = ptt_id::BOTCode;
constexpr int kEot = ptt_id::EOTCode;

// The 16 bytes that a code takes in the image: the text, then 0xFF filler; "12" gives two
// characters and fourteen 0xFF bytes. Longer text is not cut, so callers pass at most 16
// characters.
QByteArray codeBytes(const char *text)
{
    return QByteArray(text).leftJustified(16, char(0xFF));
}

using Session = vqtest::WindowSession<OptionalForm, SlotOptionalFeatures>;

}  // namespace

// Each slot opens the optional features window from a fresh Session; the later tests also drive
// the channel list and the channel editor that the PTT ID type redraws.
class OptionalFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDocument_data();
    void newDocument();
    void helpContexts();
    void fieldsStoredOnLeaving_data();
    void fieldsStoredOnLeaving();
    void erasedBytesShownAndAccepted();
    void enabling();
    void enablingThenLeaving_data();
    void enablingThenLeaving();
    void codeDeletions();
    void codeTyping_data();
    void codeTyping();
    void codeLoadClosesGaps();
    void codeBytesSurviveLoad();
    void codeFocusAndClickFlags();
    void typeChangeEnabling();
    void loadFlags_data();
    void loadFlags();
    void noTypeStored();
    void typeChangeWithChannelWindows();
    void typeChangeShowsWhatTheListLoads_data();
    void typeChangeShowsWhatTheListLoads();
    void refreshShowsFleetEntry();
};

void OptionalFormTest::newDocument_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");  // caption, TOT, pre-alert, squelch, mic, voice, VOX gain, delay, type, mode
    QTest::newRow("English") << false
                             << QStringList{"Optional Features", "60", "Off", "5", "Normal", "Off", "5", "0.5", "DTMF",
                                            "BOT"};
    QTest::newRow("Chinese") << true
                             << QStringList{"可选功能", "60", "关", "5", "常规", "关", "5", "0.5", "DTMF(双音多频)",
                                            "发射开始"};
}

void OptionalFormTest::newDocument()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    Session s(chinese);
    // Set to 3 before opening, so that reading 0 afterwards shows the load worked the value out
    // again.
    s.program.PTTCodeMissing = 3;
    // Taken before opening; the comparison further down shows that the load wrote nothing.
    const RadioImage before = s.program.image;
    OptionalForm *w = s.open();
    QVERIFY(w);
    QCOMPARE(QStringList({w->windowTitle(), w->txtTOT->text(), w->txtTOTPreAlert->text(), w->txtSQLevel->text(),
                          selected(w->cboMICSens), selected(w->cboVoiceAnnu), w->txtVOXGainLevel->text(),
                          selected(w->cboVOXDelayTime), selected(w->cboPTTIDType), selected(w->cboPTTID)}),
             texts);
    QVERIFY(w->chkBeep->isChecked());
    QVERIFY(!w->chkBattSave->isChecked() && !w->chkScramblerAct->isChecked() && !w->chkScramblerBackup->isChecked());
    // The backup box is enabled while activation is unchecked; enabling() shows that checking
    // activation disables it.
    QVERIFY(w->chkScramblerBackup->isEnabled());
    QVERIFY(!w->chkVOXFunc->isChecked());
    for (QWidget *vox : std::initializer_list<QWidget *>{w->txtVOXGainLevel, w->updVOXGainLevel, w->cboVOXDelayTime,
                                                         w->chkCancel, w->chkVOXProceedTone, w->chkVOXInhibit,
                                                         w->lblVOXGainLevel, w->lblVOXDelayTime})
        QVERIFY2(!vox->isEnabled(), qPrintable(vox->objectName()));
    // With the mode at BOT, only the begin box is enabled; it holds 12345 and the end box is
    // empty.
    QCOMPARE(w->txtPTTCode[0]->text(), QStringLiteral("12345"));
    QVERIFY(w->txtPTTCode[0]->isEnabled());
    QCOMPARE(w->txtPTTCode[1]->text(), QString());
    QVERIFY(!w->txtPTTCode[1]->isEnabled() && !w->lblPTTCode[1]->isEnabled());
    QVERIFY(s.program.PTTCodeCheckArmed);
    QCOMPARE(s.program.PTTCodeMissing, 0);
    QCOMPARE(w->fraPTTID->title(), QStringLiteral("PTT ID"));
    QCOMPARE(w->lblPTTID->text(), QStringLiteral("PTT ID"));
    // Opening stored nothing the document did not hold.
    QCOMPARE(s.program.image, before);
    // The Window menu entry has a leading space in both languages.
    QCOMPARE(s.form->MnuWindowSub[SlotOptionalFeatures]->text(),
             chinese ? QString::fromUtf8(" 可选功能") : QStringLiteral(" Optional Features"));
    QCOMPARE(s.form->editorSubWindow(SlotOptionalFeatures)->size(), QSize(600, 410));
}

void OptionalFormTest::helpContexts()
{
    Session s;
    OptionalForm *w = s.open();
    const std::pair<QWidget *, int> ids[] = {
        {w->cmdClose, 4200},     {w->cmdHelp, 4200},          {w->txtTOT, 4201},          {w->txtTOTPreAlert, 4202},
        {w->txtSQLevel, 4203},   {w->cboMICSens, 4204},       {w->cboVoiceAnnu, 4205},    {w->chkBattSave, 4206},
        {w->chkBeep, 4207},      {w->chkScramblerAct, 4208},  {w->chkScramblerBackup, 4209},
        {w->cboPTTIDType, 4211}, {w->cboPTTID, 4212},         {w->txtPTTCode[0], 4213},   {w->txtPTTCode[1], 4214},
        {w->chkVOXFunc, 4221},   {w->txtVOXGainLevel, 4222},  {w->cboVOXDelayTime, 4223}, {w->chkCancel, 4224},
        {w->chkVOXProceedTone, 4225}, {w->chkVOXInhibit, 4226}, {w->chkCloneMode, 4231},
    };
    // Help ids are read from each widget's helpContextId property.
    for (const auto &[widget, id] : ids)
        QCOMPARE(widget->property("helpContextId").toInt(), id);
    // The entry fields show no right-click menu.
    for (QWidget *field : std::initializer_list<QWidget *>{w->txtTOT, w->txtTOTPreAlert, w->txtSQLevel,
                                                           w->txtVOXGainLevel, w->txtPTTCode[0], w->txtPTTCode[1]})
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
}

void OptionalFormTest::fieldsStoredOnLeaving_data()
{
    // Each row gives keys, the byte written once the field is left, and the text shown afterwards.
    QTest::addColumn<QString>("field");
    // typed text; "v" Down, "^" Up, " " Space, "|" out and back, "@" a click on
    // a label, "_" a click on an empty part of the window
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // In every TOT row the text shown is the stored byte times 15: 100 becomes 7 and 105, 0
    // becomes 1 and 15, and 599 becomes 40 and 600.
    QTest::newRow("TOT 100") << "txtTOT" << "100" << 0x130 << 7 << "105";
    QTest::newRow("TOT 0") << "txtTOT" << "0" << 0x130 << 1 << "15";
    QTest::newRow("TOT 599") << "txtTOT" << "599" << 0x130 << 40 << "600";
    QTest::newRow("TOT Up twice") << "txtTOT" << "^^" << 0x130 << 6 << "90";
    // Pre-alert steps wrap between 10 and Off: Down from 1 passes through Off to 10, and Up from 9
    // passes through 10 to Off.
    QTest::newRow("pre-alert Down twice from 1") << "txtTOTPreAlert" << "1|vv" << 0x131 << 10 << "10";
    QTest::newRow("pre-alert Up twice from 9") << "txtTOTPreAlert" << "9|^^" << 0x131 << 0 << "Off";
    QTest::newRow("pre-alert typed 0, Down") << "txtTOTPreAlert" << "0v" << 0x131 << 10 << "10";
    QTest::newRow("pre-alert 05") << "txtTOTPreAlert" << "05" << 0x131 << 5 << "05";
    // Up works from the value last stored, not from the text typed: after leaving, 7 steps to 8,
    // but without leaving, the new document's 5 steps to 6.
    QTest::newRow("squelch 7, left, then Up") << "txtSQLevel" << "7|^" << 0x134 << 8 << "8";
    QTest::newRow("squelch 7 then Up, not left") << "txtSQLevel" << "7^" << 0x134 << 6 << "6";
    QTest::newRow("voice English") << "cboVoiceAnnu" << "v" << 0x12F << 2 << "English";
    QTest::newRow("mic High") << "cboMICSens" << "v" << 0x13D << 1 << "High";
    QTest::newRow("battery save") << "chkBattSave" << " " << 0x135 << 1 << "";
    QTest::newRow("clone mode") << "chkCloneMode" << " " << 0x13E << 1 << "";
    QTest::newRow("PTT mode Both") << "cboPTTID" << "vv" << 0x132 << 2 << "Both";
    QTest::newRow("TOT 599, a click on a label first") << "txtTOT" << "599@" << 0x130 << 40 << "600";
    QTest::newRow("pre-alert 05, a click on an empty part first") << "txtTOTPreAlert" << "05_" << 0x131 << 5 << "05";
    QTest::newRow("mic High, a click on a label first") << "cboMICSens" << "v@" << 0x13D << 1 << "High";
}

void OptionalFormTest::fieldsStoredOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(int, address);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Session s;
    OptionalForm *w = s.open();
    auto *widget = w->findChild<QWidget *>(field);
    QVERIFY(widget);
    const uint8_t before = s.byte(address);
    // The keys below go to the widget that has the focus, so the field must hold it first.
    s.focusOn(widget);
    for (QChar c : keys) {
        if (c == QLatin1Char('v'))
            s.key(Qt::Key_Down);
        else if (c == QLatin1Char('^'))
            s.key(Qt::Key_Up);
        else if (c == QLatin1Char(' '))
            s.key(Qt::Key_Space);
        else if (c == QLatin1Char('|'))
            s.leave(), s.key(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (c == QLatin1Char('@') || c == QLatin1Char('_')) {
            // No move: the focus stays in the field, which shows what was typed.
            auto *text = qobject_cast<QLineEdit *>(widget);
            const QString typed = text ? text->text() : QString();
            if (c == QLatin1Char('@'))
                s.clickOn(w->lblTOT);
            else
                s.clickEmptyPart(w->Scroller->panel());
            QCOMPARE(s.focus(), widget);
            QCOMPARE(text ? text->text() : QString(), typed);
        } else
            s.type(QString(c));
    }
    // Unless a row has already left the field, typing and arrows alone leave the byte as it was.
    if (!keys.contains(QLatin1Char('|')))
        QCOMPARE(s.byte(address), before);  // nothing before the field is left
    s.leave();
    QCOMPARE(s.byte(address), uint8_t(stored));
    // Text fields are checked by their text and lists by their current entry; check boxes only by
    // their byte.
    if (auto *text = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(text->text(), shown);
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        QCOMPARE(list->currentText(), shown);
}

void OptionalFormTest::erasedBytesShownAndAccepted()
{
    Session s;
    // All 0xFF bytes and out-of-range values: TOT shows 3825, that is 255 times 15, the pre-alert
    // shows empty, and both lists select nothing.
    s.program.image[of::TOTTime] = 0xFF;
    s.program.image[of::TOTPreAlert] = 0xFF;
    s.program.image[of::MicSensitivity] = 7;
    s.program.image[of::VoiceAnnunciation] = 7;
    s.program.image[of::VOXDelayTime] = 9;
    // VOX on keeps the delay list enabled, so the focus can reach it further down.
    s.program.image[of::VOXFunction] = 1;
    OptionalForm *w = s.open();
    QCOMPARE(w->txtTOT->text(), QStringLiteral("3825"));
    QCOMPARE(w->txtTOTPreAlert->text(), QString());
    QCOMPARE(w->cboMICSens->currentIndex(), -1);
    QCOMPARE(w->cboVoiceAnnu->currentIndex(), -1);
    QCOMPARE(w->cboVOXDelayTime->currentText(), QStringLiteral("0.3"));
    // Tabbing through the fields accepts each as shown.
    s.focusOn(w->txtTOT);
    // The first leave accepts TOT, clamped to 600 and stored as 40; the second accepts the
    // pre-alert, empty becoming Off and 0.
    s.leave();
    s.leave();
    QCOMPARE(w->txtTOT->text(), QStringLiteral("600"));
    QCOMPARE(s.byte(of::TOTTime), uint8_t(40));
    QCOMPARE(w->txtTOTPreAlert->text(), QStringLiteral("Off"));
    QCOMPARE(s.byte(of::TOTPreAlert), uint8_t(0));
    QCOMPARE(s.byte(of::VOXDelayTime), uint8_t(9));  // until its list is accepted
    s.focusOn(w->cboMICSens);
    s.leave();
    // Accepting a list with nothing selected stores 0xFF for the mic, while the voice list keeps
    // its 7 through these two leaves.
    s.leave();
    QCOMPARE(s.byte(of::MicSensitivity), uint8_t(0xFF));
    QCOMPARE(s.byte(of::VoiceAnnunciation), uint8_t(7));
    s.focusOn(w->cboVOXDelayTime);
    s.leave();
    // The delay shown as 0.3 for the stored 9 is written as 0 once its list is accepted.
    QCOMPARE(s.byte(of::VOXDelayTime), uint8_t(0));
}

void OptionalFormTest::enabling()
{
    Session s;
    s.program.image[of::ScramblerBackup] = 1;
    OptionalForm *w = s.open();
    // Space checks activation: the backup box is disabled at once but keeps its check and its
    // byte, and activation is stored only on leaving.
    s.focusOn(w->chkScramblerAct);
    s.key(Qt::Key_Space);
    QVERIFY(!w->chkScramblerBackup->isEnabled());
    QVERIFY(w->chkScramblerBackup->isChecked());
    QCOMPARE(s.byte(of::ScramblerBackup), uint8_t(1));
    s.leave();
    QCOMPARE(s.byte(of::ScramblerActivation), uint8_t(1));

    s.focusOn(w->chkVOXFunc);
    s.key(Qt::Key_Space);
    for (QWidget *vox : std::initializer_list<QWidget *>{w->txtVOXGainLevel, w->updVOXGainLevel, w->cboVOXDelayTime,
                                                         w->chkCancel, w->chkVOXProceedTone, w->chkVOXInhibit})
        QVERIFY(vox->isEnabled());
    // The VOX fields are enabled as soon as Space is pressed, yet the function byte waits until
    // the box is left.
    QCOMPARE(s.byte(of::VOXFunction), uint8_t(0));
    s.leave();
    // Leaving moves the focus into the gain field that the change has just enabled.
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtVOXGainLevel));
    QCOMPARE(s.byte(of::VOXFunction), uint8_t(1));
}

void OptionalFormTest::enablingThenLeaving_data()
{
    // Every case is added once for Tab and once for Return, since both keys must pick the same
    // next field.
    QTest::addColumn<int>("presetAddress");  // -1: a new document
    QTest::addColumn<int>("presetValue");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("change");  // the key that changes the field
    QTest::addColumn<int>("leaveKey");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("stored");
    for (int leaveKey : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
        const char *how = leaveKey == Qt::Key_Tab ? "Tab" : "Enter";
        QTest::addRow("scrambler activation checked, %s", how)
            << -1 << 0 << "chkScramblerAct" << int(Qt::Key_Space) << leaveKey << "cboPTTIDType" << of::ScramblerActivation
            << 1;
        QTest::addRow("scrambler activation unchecked, %s", how)
            << of::ScramblerActivation << 1 << "chkScramblerAct" << int(Qt::Key_Space) << leaveKey
            << "chkScramblerBackup" << of::ScramblerActivation << 0;
        QTest::addRow("VOX function checked, %s", how)
            << -1 << 0 << "chkVOXFunc" << int(Qt::Key_Space) << leaveKey << "txtVOXGainLevel" << of::VOXFunction << 1;
        QTest::addRow("VOX function unchecked, %s", how)
            << of::VOXFunction << 1 << "chkVOXFunc" << int(Qt::Key_Space) << leaveKey << "chkCloneMode"
            << of::VOXFunction << 0;
        // EOT enables the end box, so the focus lands there; BOT goes to the begin box; under
        // Quorlink, with the type byte preset to 1, the focus passes both boxes and goes to the
        // VOX function.
        QTest::addRow("PTT ID mode EOT, %s", how)
            << -1 << 0 << "cboPTTID" << int(Qt::Key_Down) << leaveKey << "txtPTTCode(1)" << of::PTTIDMode << 1;
        QTest::addRow("PTT ID mode BOT after EOT, %s", how)
            << of::PTTIDMode << 1 << "cboPTTID" << int(Qt::Key_Up) << leaveKey << "txtPTTCode(0)" << of::PTTIDMode
            << 0;
        QTest::addRow("PTT ID mode EOT under Quorlink, %s", how)
            << of::PTTIDType << 1 << "cboPTTID" << int(Qt::Key_Down) << leaveKey << "chkVOXFunc" << of::PTTIDMode << 1;
    }
}

void OptionalFormTest::enablingThenLeaving()
{
    // A field whose change enables or disables others, left by a key: the
    // focus goes to the next field enabled now, and only the field left is
    // stored.
    QFETCH(int, presetAddress);
    QFETCH(int, presetValue);
    QFETCH(QString, field);
    QFETCH(int, change);
    QFETCH(int, leaveKey);
    QFETCH(QString, focusAfter);
    QFETCH(int, address);
    QFETCH(int, stored);
    Session s;
    if (presetAddress >= 0)
        s.program.image[presetAddress] = uint8_t(presetValue);
    OptionalForm *w = s.open();
    auto *widget = w->findChild<QWidget *>(field);
    QVERIFY(widget);
    // Expected is the image with only the left field changed, so any other write fails the
    // comparison.
    RadioImage expected = s.program.image;
    expected[address] = uint8_t(stored);
    s.focusOn(widget);
    s.key(Qt::Key(change));
    s.key(Qt::Key(leaveKey));
    QCOMPARE(s.focus()->objectName(), focusAfter);
    QCOMPARE(s.program.image, expected);
}

void OptionalFormTest::codeDeletions()
{
    Session s;
    OptionalForm *w = s.open();
    // Disarmed first, so each Backspace shows the edit arming the check again.
    s.program.PTTCodeCheckArmed = false;
    s.focusOn(w->txtPTTCode[0]);
    // With the cursor at the end, each Backspace takes off the last character, and the bytes are
    // stored at once, not on leaving.
    w->txtPTTCode[0]->end(false);
    const char *expected[] = {"1234", "123", "12", "1", ""};
    for (const char *code : expected) {
        s.key(Qt::Key_Backspace);
        QCOMPARE(s.bytes(kBot, 16), codeBytes(code));
        QCOMPARE(s.program.PTTCodeCheckArmed, true);
        // Missing turns 1 only when the begin box empties, after the fifth Backspace.
        QCOMPARE(s.program.PTTCodeMissing, *code ? 0 : 1);
    }
    // Reopened, the window shows the shortened code.
    s.focusOn(w->txtPTTCode[0]);
    s.type(QStringLiteral("12"));
    // Closing and reopening shows that the shortened code stayed in the image.
    w->cmdClose->click();
    QCOMPARE(s.open()->txtPTTCode[0]->text(), QStringLiteral("12"));
    QCOMPARE(s.bytes(kBot, 16), codeBytes("12"));
}

void OptionalFormTest::codeTyping_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // Letters are shown upper case; E, blank and comma are refused; typed or pasted input stops at
    // 16 characters.
    QTest::newRow("lower-case b") << "keys" << "b" << "B";
    QTest::newRow("E, blank, comma") << "keys" << "E ," << "";
    QTest::newRow("17 characters") << "keys" << "12345678901234567" << "1234567890123456";
    // Of this paste only a, raised to A, and the star, hash and 9 are kept.
    QTest::newRow("paste of foreign characters") << "paste" << QString::fromUtf8("a中*ÿ#x9") << "A*#9";
    QTest::newRow("paste of 20") << "paste" << "12345678901234567890" << "1234567890123456";
}

void OptionalFormTest::codeTyping()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    Session s;
    // Mode Both enables the end box, which is where the input goes.
    s.program.image[of::PTTIDMode] = of::kPttModeBoth;
    OptionalForm *w = s.open();
    s.focusOn(w->txtPTTCode[1]);
    if (how == QLatin1String("keys")) {
        s.type(input);
    } else {
        // Shift+Insert pastes the clipboard into the box that has the focus.
        QGuiApplication::clipboard()->setText(input);
        s.key(Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(w->txtPTTCode[1]->text(), shown);
    QCOMPARE(s.bytes(kEot, 16), codeBytes(shown.toLatin1().constData()));
    // The byte stays 0x00 even when 17 or 20 characters are entered.
    QCOMPARE(s.byte(0x160), uint8_t(0x00));  // the scan mode after the field
}

void OptionalFormTest::codeLoadClosesGaps()
{
    Session s;
    // The 0xFF inside the code is dropped on load, and the load writes the packed code back.
    s.program.image.setBytes(kBot, QByteArray::fromHex("3132FF3334").leftJustified(16, char(0xFF)));
    OptionalForm *w = s.open();
    QCOMPARE(w->txtPTTCode[0]->text(), QStringLiteral("1234"));
    QCOMPARE(s.bytes(kBot, 16), codeBytes("1234"));
}

void OptionalFormTest::codeBytesSurviveLoad()
{
    // Bytes that are no code characters show as their characters and go back
    // as they were: the load stores every code as it shows it.
    Session s;
    QByteArray begin, end;
    // Neither series contains 0xFF, so no gap is closed and all 16 characters show.
    for (int b = 0; b < 16; ++b) {
        begin.append(char(b * 16 + 1));   // 01 11 21 ... F1
        end.append(char(0xFE - b * 15));  // FE EF ... 11
    }
    s.program.image.setBytes(kBot, begin);
    s.program.image.setBytes(kEot, end);
    OptionalForm *w = s.open();
    QCOMPARE(w->txtPTTCode[0]->text().size(), 16);
    QCOMPARE(s.bytes(kBot, 16), begin);
    QCOMPARE(s.bytes(kEot, 16), end);
    // Closing the window changes neither code.
    w->cmdClose->click();
    QCOMPARE(s.bytes(kBot, 16), begin);
    QCOMPARE(s.bytes(kEot, 16), end);
}

void OptionalFormTest::codeFocusAndClickFlags()
{
    Session s;
    s.program.image[of::PTTIDMode] = of::kPttModeBoth;
    OptionalForm *w = s.open();
    s.focusOn(w->cboPTTID);
    // Entering the filled begin box disarms the check; entering the empty end box arms it again.
    s.leave();  // into the filled begin box
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtPTTCode[0]));
    QVERIFY(!s.program.PTTCodeCheckArmed);
    s.leave();  // into the empty end box
    QVERIFY(s.program.PTTCodeCheckArmed);
    // A click into the begin box: its focus disarms, the click (a code edit
    // with the end box empty) arms again.
    QTest::mouseClick(w->txtPTTCode[0], Qt::LeftButton);
    // Lets the focus and click events be handled before the flags are read.
    QCoreApplication::processEvents();
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtPTTCode[0]));
    QVERIFY(s.program.PTTCodeCheckArmed);
    // Two because the end box is still empty.
    QCOMPARE(s.program.PTTCodeMissing, 2);
}

void OptionalFormTest::typeChangeEnabling()
{
    Session s;
    // With the mode at EOT, only the end box is enabled, and the empty end code makes missing 2 at
    // load.
    s.program.image[of::PTTIDMode] = of::kPttModeEot;
    OptionalForm *w = s.open();
    QVERIFY(!w->txtPTTCode[0]->isEnabled());
    QVERIFY(w->txtPTTCode[1]->isEnabled());
    QCOMPARE(s.program.PTTCodeMissing, 2);
    s.focusOn(w->cboPTTIDType);
    // Quorlink disables both boxes, disarms the check, and stores the type at once, without
    // leaving.
    s.key(Qt::Key_Down);  // Quorlink
    QVERIFY(!w->txtPTTCode[0]->isEnabled() && !w->txtPTTCode[1]->isEnabled());
    QVERIFY(!s.program.PTTCodeCheckArmed);
    QCOMPARE(s.byte(of::PTTIDType), uint8_t(1));
    s.key(Qt::Key_Up);  // DTMF again: only the end box
    QVERIFY(!w->txtPTTCode[0]->isEnabled());
    QVERIFY(w->txtPTTCode[1]->isEnabled());
    QVERIFY(s.program.PTTCodeCheckArmed);
    s.program.QuorlinkOwnIDInvalid = true;
    // Going to Quorlink and back to DTMF clears the invalid own-ID flag.
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Up);
    QVERIFY(!s.program.QuorlinkOwnIDInvalid);  // DTMF clears it
}

void OptionalFormTest::loadFlags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("missing");
    // The flags start as armed false and missing 3.
    QTest::newRow("DTMF, Both, both filled") << 0 << 2 << "1" << "2" << true << 0;
    QTest::newRow("DTMF, EOT, end empty") << 0 << 1 << "1" << "" << true << 2;
    QTest::newRow("Quorlink, both filled") << 1 << 2 << "1" << "2" << false << 0;
    QTest::newRow("Quorlink, end empty") << 1 << 0 << "1" << "" << true << 0;
    QTest::newRow("Quorlink, Both, both empty") << 1 << 2 << "" << "" << true << 3;
}

void OptionalFormTest::loadFlags()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(bool, armed);
    QFETCH(int, missing);
    // The second argument sets the PTT ID type the document starts with, as noTypeStored's 0xFF
    // shows.
    Session s(false, type);
    s.program.image[of::PTTIDMode] = uint8_t(mode);
    s.program.image.setBytes(kBot, codeBytes(begin.toLatin1().constData()));
    s.program.image.setBytes(kEot, codeBytes(end.toLatin1().constData()));
    s.program.PTTCodeCheckArmed = false;
    s.program.PTTCodeMissing = 3;
    s.open();
    QCOMPARE(s.program.PTTCodeCheckArmed, armed);
    QCOMPARE(s.program.PTTCodeMissing, missing);
}

void OptionalFormTest::noTypeStored()
{
    Session s(false, 0xFF);
    s.program.image[of::PTTIDMode] = of::kPttModeBot;
    OptionalForm *w = s.open();
    // The type 0xFF matches no entry, so nothing is selected.
    QCOMPARE(w->cboPTTIDType->currentIndex(), -1);
    s.focusOn(w->cboPTTID);
    s.key(Qt::Key_Down);  // EOT: enables and disables nothing
    QVERIFY(w->txtPTTCode[0]->isEnabled() && w->txtPTTCode[1]->isEnabled());
    s.focusOn(w->cboPTTIDType);
    s.leave();
    // Accepting the type list with nothing selected writes 0xFF back.
    QCOMPARE(s.byte(of::PTTIDType), uint8_t(0xFF));
}

void OptionalFormTest::typeChangeWithChannelWindows()
{
    Session s;
    s.loadSample();  // channel 2 PTT ID B1 (On), channel 5 B0 (Off)
    vqtest::putRecord(s.program.image, 7, "00006014FFFFFFFFFFFFFFFF008FB3F8");
    // Channel 9 gets a PTT ID code but no other data, so the grid passes over it.
    s.program.image[ChannelAddress(9) + rec::PTTIDCode] = 0xB1;  // not programmed
    // The grid is reloaded after the image is written directly, so that it shows the new records.
    s.list->LoadChannelGrid();
    ChannelEditForm *editor = s.openChannelEditor(7);
    // Taken before the type changes: a new type redraws rows and the editor but must not rewrite
    // any channel record.
    const QByteArray records = s.bytes(0x010, 0x100);
    OptionalForm *w = s.open();
    QCOMPARE(s.cell(7, 9), QStringLiteral("On"));  // DTMF: B3 reads On

    s.focusOn(w->cboPTTIDType);
    s.key(Qt::Key_Down);  // Quorlink
    QCOMPARE(s.cell(2, 9), QStringLiteral("Own"));
    QCOMPARE(s.cell(5, 9), QStringLiteral("Off"));
    QCOMPARE(s.cell(7, 9), QStringLiteral("Fleet List 2"));
    QCOMPARE(s.cell(9, 9), QString());  // no RX frequency: passed over
    QCOMPARE(editor->ComPTTID->currentText(), QStringLiteral("Fleet List 2"));
    // Under Quorlink, the editor's PTT ID list has 10 entries.
    QCOMPARE(editor->ComPTTID->count(), 10);
    QCOMPARE(s.bytes(0x010, 0x100), records);

    s.key(Qt::Key_Up);  // DTMF
    QCOMPARE(s.cell(2, 9), QStringLiteral("On"));
    QCOMPARE(s.cell(5, 9), QStringLiteral("Off"));
    QCOMPARE(s.cell(7, 9), QStringLiteral("On"));
    QCOMPARE(editor->ComPTTID->currentText(), QStringLiteral("On"));
    QCOMPARE(s.bytes(0x010, 0x100), records);
}

void OptionalFormTest::typeChangeShowsWhatTheListLoads_data()
{
    QTest::addColumn<int>("type");  // the type chosen
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    // The same code reads differently under each type: B3 is Fleet List 2 under Quorlink but On
    // under DTMF, and FF reads Off under Quorlink but On under DTMF.
    QTest::newRow("Quorlink B3") << 1 << 0xB3 << "Fleet List 2";
    QTest::newRow("Quorlink BA") << 1 << 0xBA << "Off";
    QTest::newRow("Quorlink FF") << 1 << 0xFF << "Off";
    QTest::newRow("DTMF B2") << 0 << 0xB2 << "Off";
    QTest::newRow("DTMF B3") << 0 << 0xB3 << "On";
    QTest::newRow("DTMF FF") << 0 << 0xFF << "On";
}

void OptionalFormTest::typeChangeShowsWhatTheListLoads()
{
    // The next edit of a row stores the row's texts: a row must show the PTT
    // ID that the channel list itself shows for the record under the new type.
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(QString, shown);
    // The session starts at the other type, so that one arrow key changes it: 0 for the Quorlink
    // rows, 1 for the DTMF rows.
    Session s(false, 1 - type);
    vqtest::putRecord(s.program.image, 4, "00006014FFFFFFFFFFFFFFFF008FB0F8");
    s.program.image[ChannelAddress(4) + rec::PTTIDCode] = uint8_t(code);
    s.list->LoadChannelGrid();
    OptionalForm *w = s.open();
    s.focusOn(w->cboPTTIDType);
    s.key(type == 1 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(s.byte(of::PTTIDType), uint8_t(type));
    QCOMPARE(s.cell(4, 9), shown);
    // Reloading the grid from the image gives the same text, so the type change showed what the
    // list itself loads.
    s.list->LoadChannelGrid();
    QCOMPARE(s.cell(4, 9), shown);
}

void OptionalFormTest::refreshShowsFleetEntry()
{
    // With the channel editor closed, a change to Quorlink shows B3 as the
    // fleet list entry 2; opening the window again refreshes it the same way.
    Session s;
    vqtest::putRecord(s.program.image, 3, "00006014FFFFFFFFFFFFFFFF008FB3F8");
    s.list->LoadChannelGrid();
    OptionalForm *w = s.open();
    s.focusOn(w->cboPTTIDType);
    s.key(Qt::Key_Down);
    QCOMPARE(s.cell(3, 9), QStringLiteral("Fleet List 2"));
    // The cell is overwritten by hand, so that only a refresh on reopening can bring back Fleet
    // List 2.
    s.list->ChannelGrid->setTextMatrix(3, 9, QStringLiteral("Off"));
    w->cmdClose->click();
    s.open();
    QCOMPARE(s.cell(3, 9), QStringLiteral("Fleet List 2"));
}

QTEST_MAIN(OptionalFormTest)
#include "tst_optional_form.moc"

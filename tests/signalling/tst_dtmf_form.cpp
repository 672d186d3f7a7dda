// The DTMF window offscreen, opened from the Edit menu inside the running
// main window: a new document's view in both languages, the encode fields by
// real keys, the two codes' refusal (also of a click on another control), the
// tabs' focus order, the autodial memory edited in place key by key, and
// pasted text in every box.

#include <QtTest>

#include <QTabBar>

#include "signalling/DTMFForm.h"
#include "signalling/DtmfFields.h"
#include "signalling/GridCellEditor.h"
#include "SignallingSession.h"
#include "support/RealClick.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::selected;

namespace {

using Session = vqtest::TabbedWindowSession<DTMFForm, SlotDTMF>;

// Pads a code to the ten bytes a code field occupies, filling with 0xFF. For example, "000"
// becomes three digit bytes followed by seven 0xFF.
QByteArray codeBytes(const char *text) { return QByteArray(text).leftJustified(10, char(0xFF)); }
QByteArray entryBytes(const char *text)
{
    return *text ? QByteArray(text).leftJustified(16, ' ') : QByteArray(16, char(0xFF));
}

// Whether a widget was shown since it has been watched.
struct ShowSeen : QObject {
    // Counts only Show events that arrive after construction, so a popup shown earlier does not
    // set the flag.
    explicit ShowSeen(QWidget *widget) { widget->installEventFilter(this); }
    bool seen = false;
    // Returns false so every event still reaches the widget. Once a Show has passed, seen stays
    // true for the rest of the object's life.
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::Show;
        return false;
    }
};

}  // namespace

// QtTest runs each private slot as one test function. Each slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class DTMFFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDocument_data();
    void newDocument();
    void helpContexts();
    void encodeFieldsByKeys_data();
    void encodeFieldsByKeys();
    void erasedBytesWaitForAcceptance();
    void codeFields_data();
    void codeFields();
    void idCodeRefusalKeepsFocus();
    void refusedClickChangesNothing_data();
    void refusedClickChangesNothing();
    void stunCodeLeft_data();
    void stunCodeLeft();
    void refusedCodeDoesNotHoldWindowsOpen_data();
    void refusedCodeDoesNotHoldWindowsOpen();
    void tabsKeepHiddenFieldsOutOfReach();
    void autodialKeys_data();
    void autodialKeys();
    void autodialEnterAndEscape();
    void autodialClickAndLoad();
    void autodialEntryKeptUntilTyped_data();
    void autodialEntryKeptUntilTyped();
    void pastes_data();
    void pastes();
};

// Each row pairs the language flag with nineteen texts, in the order newDocument gathers them. The
// last text is the Window menu entry, which starts with a blank.
void DTMFFormTest::newDocument_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << false
                             << QStringList{"DTMF", "Encode", "Decode", "Autodial Memory", "6", "0", "100", "0",
                                            "D Code", "000", "Off", "10", "Normal", "Off", "", "TX Inhibit",
                                            "No.", "Autodial Memory", " DTMF"};
    QTest::newRow("Chinese") << true
                             << QStringList{"DTMF(双音多频)", "编码", "解码", "自动拨号存储器", "6", "0", "100", "0",
                                            "D 码", "000", "关", "10", "常规", "关", "", "TX Inhibit", "编号",
                                            "自动拨号存储器", " DTMF(双音多频)"};
}

// Checks a new document's default view in the row's language, then proves that opening the window
// wrote nothing.
void DTMFFormTest::newDocument()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    Session s(chinese);
    // The image is copied before opening, so the final comparison can show that opening left every
    // byte as it was.
    const RadioImage before = s.program.image;
    DTMFForm *w = s.open();
    QVERIFY(w);
    // Gathering the texts into one list checks them in the data row's order. The fifteenth text,
    // the stun code, is empty, which is why the stun type controls are expected to be disabled
    // below.
    QCOMPARE((QStringList{w->windowTitle(), w->SSTab1->tabText(0), w->SSTab1->tabText(1), w->SSTab1->tabText(2),
                          w->txtDTMFSpeed->text(), w->txtFstDigitTime->text(), w->txtFstDigitDelay->text(),
                          w->txtTone->text(), w->txtDCodeAssign->text(), w->txtIDCode->text(),
                          selected(w->cboGroupCode), w->txtAutoResetTimer->text(), selected(w->cboCallAlert),
                          selected(w->cboTranspond), w->txtStunCode->text(), selected(w->cboStunType),
                          w->msgAutodial->textMatrix(0, 0), w->msgAutodial->textMatrix(0, 1),
                          s.form->MnuWindowSub[SlotDTMF]->text()}),
             texts);
    QVERIFY(w->chkDTMFSideTone->isChecked());
    QVERIFY(!w->chkClear->isChecked());
    QCOMPARE(w->fraStun->title(), QStringLiteral("Stun"));
    // No stun code: its type is disabled.
    QVERIFY(!w->cboStunType->isEnabled() && !w->lblStunType->isEnabled());
    // Rows 1 to 8 number the memories in column 0 and show them empty in column 1. Row 0 holds the
    // headers, which were compared above.
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(w->msgAutodial->textMatrix(k, 0), QString::number(k));
        QCOMPARE(w->msgAutodial->textMatrix(k, 1), QString());
    }
    // The cell editor stays hidden until a cell is edited.
    QVERIFY(w->txtAutodial->isHidden());
    QCOMPARE(w->SSTab1->currentIndex(), 0);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtDTMFSpeed));
    // The subwindow's size is compared exactly, in pixels.
    QCOMPARE(s.form->editorSubWindow(SlotDTMF)->size(), QSize(338, 419));
    // Opening stores nothing.
    QCOMPARE(s.program.image, before);
}

void DTMFFormTest::helpContexts()
{
    Session s;
    DTMFForm *w = s.open();
    // Each control carries its help id in the helpContextId property. Close, Help and the tab
    // strip share one id, and the grid and its cell editor share another.
    const std::pair<QWidget *, int> ids[] = {
        {w->cmdClose, 4500},        {w->cmdHelp, 4500},           {w->SSTab1->tabBar(), 4500},
        {w->txtDTMFSpeed, 4501},    {w->txtFstDigitTime, 4502},   {w->txtFstDigitDelay, 4503},
        {w->txtTone, 4504},         {w->txtDCodeAssign, 4505},    {w->chkDTMFSideTone, 4506},
        {w->txtIDCode, 4507},       {w->cboGroupCode, 4508},      {w->txtAutoResetTimer, 4509},
        {w->cboCallAlert, 4510},    {w->cboTranspond, 4511},      {w->chkClear, 4512},
        {w->txtStunCode, 4513},     {w->cboStunType, 4514},       {w->msgAutodial, 4515},
        {w->txtAutodial, 4515},
    };
    for (const auto &[widget, id] : ids)
        QCOMPARE(widget->property("helpContextId").toInt(), id);
    // Every text field, including the autodial cell editor, must offer no context menu.
    for (QWidget *field : std::initializer_list<QWidget *>{w->txtDTMFSpeed, w->txtFstDigitTime, w->txtFstDigitDelay,
                                                           w->txtTone, w->txtDCodeAssign, w->txtIDCode,
                                                           w->txtAutoResetTimer, w->txtStunCode, w->txtAutodial})
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
}

// In each row, address is the byte the field writes when it is left, stored is that byte's value
// afterwards, and shown is the field's text after leaving.
void DTMFFormTest::encodeFieldsByKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");  // typed text; "^" Up, "v" Down, "|" out and back, "D" the D key
    QTest::addColumn<QString>("beforeLeaving");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // The typed text stays as typed until the field is left. Leaving then stores 1 and reformats
    // the text to 8.
    QTest::newRow("speed 9") << "txtDTMFSpeed" << "9" << "9" << 0x110 << 1 << "8";
    QTest::newRow("speed Up on typed 9") << "txtDTMFSpeed" << "9^" << "9" << 0x110 << 1 << "8";
    // Down on the default 6 gives 15; leaving stores 3 and keeps 15 on show.
    QTest::newRow("speed Down wraps") << "txtDTMFSpeed" << "v" << "15" << 0x110 << 3 << "15";
    QTest::newRow("first digit time 499") << "txtFstDigitTime" << "499" << "499" << 0x111 << 1 << "100";
    QTest::newRow("delay 155") << "txtFstDigitDelay" << "155" << "155" << 0x112 << 15 << "150";
    // The field is left once after 160 is typed and then reached again with Backtab. Up then shows
    // 210, and the final leave stores 21.
    QTest::newRow("delay 160 then Up") << "txtFstDigitDelay" << "160|^" << "210" << 0x112 << 21 << "210";
    QTest::newRow("tone Up twice") << "txtTone" << "^^" << "500" << 0x113 << 2 << "500";
    // Shift+D after 5 replaces the text with D. Leaving stores 0 and shows the default text, D
    // Code.
    QTest::newRow("D key") << "txtDCodeAssign" << "5D" << "D" << 0x114 << 0 << "D Code";
    QTest::newRow("D code 5") << "txtDCodeAssign" << "5" << "5" << 0x114 << 5 << "5s";
    QTest::newRow("D code Down wraps") << "txtDCodeAssign" << "v" << "16s" << 0x114 << 16 << "16s";
    // Typing 40 ends up stored and shown as 15.
    QTest::newRow("auto reset 40") << "txtAutoResetTimer" << "40" << "40" << 0x117 << 15 << "15";
    // The leading zero survives leaving, so 07 is both stored as 7 and shown as 07.
    QTest::newRow("auto reset 07") << "txtAutoResetTimer" << "07" << "07" << 0x117 << 7 << "07";
}

// Drives one encode field, or the auto reset timer, with real keys. It checks that nothing is
// stored before leaving and checks the stored byte and the shown text after.
void DTMFFormTest::encodeFieldsByKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, beforeLeaving);
    QFETCH(int, address);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Session s;
    DTMFForm *w = s.open();
    auto *box = w->findChild<EntryField *>(field);
    QVERIFY(box);
    // The only field here that is not on the first tab is the auto reset timer, so its tab (index
    // 1) is shown before focusing it.
    if (!box->isVisible())
        s.showTab(1);
    const RadioImage before = s.program.image;
    s.focusOn(box);
    // Decodes the row's key script one character at a time. D is sent as Shift+D, and "|" leaves
    // the field with Tab and comes back with Backtab.
    for (QChar c : keys) {
        if (c == QLatin1Char('^'))
            s.key(Qt::Key_Up);
        else if (c == QLatin1Char('v'))
            s.key(Qt::Key_Down);
        else if (c == QLatin1Char('D'))
            s.key(Qt::Key_D, Qt::ShiftModifier);
        else if (c == QLatin1Char('|'))
            s.leave(), s.key(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            s.type(QString(c));
    }
    QCOMPARE(box->text(), beforeLeaving);
    // With "|" the field was already left once and may have stored something, so the image check
    // is skipped for such rows.
    if (!keys.contains(QLatin1Char('|')))
        QCOMPARE(s.program.image, before);  // nothing before the field is left
    // Leaving is what stores, so the byte and the reformatted text are read only after this line.
    s.leave();
    QCOMPARE(int(s.byte(address)), stored);
    QCOMPARE(box->text(), shown);
}

// Erases the six encode bytes from 0x110 and the auto reset byte at 0x117 with 0xFF. It then shows
// that the defaults on screen are written only when each field is left.
void DTMFFormTest::erasedBytesWaitForAcceptance()
{
    Session s;
    s.program.image.setBytes(0x110, QByteArray(6, char(0xFF)));
    s.program.image[0x117] = 0xFF;
    DTMFForm *w = s.open();
    // Even though the bytes are erased, the fields show the same defaults as a new document.
    QCOMPARE((QStringList{w->txtDTMFSpeed->text(), w->txtFstDigitTime->text(), w->txtFstDigitDelay->text(),
                          w->txtTone->text(), w->txtDCodeAssign->text()}),
             (QStringList{"6", "0", "100", "0", "D Code"}));
    QVERIFY(w->chkDTMFSideTone->isChecked());
    // Opening and showing the defaults still left all six bytes erased.
    QCOMPARE(s.hex(0x110, 6), QStringLiteral("FF FF FF FF FF FF"));
    // Tabbing through the encode fields accepts each as shown.
    s.focusOn(w->txtDTMFSpeed);
    // Six leaves from the speed field pass through the six encode controls, so each one writes the
    // value it showed.
    for (int k = 0; k < 6; ++k)
        s.leave();
    QCOMPARE(s.hex(0x110, 6), QStringLiteral("00 00 0A 00 00 01"));
    // The auto reset timer sits on tab 1 and was never left, so its byte is still erased.
    QCOMPARE(s.byte(0x117), uint8_t(0xFF));  // shown as 10 until accepted
    s.showTab(1);
    s.focusOn(w->txtAutoResetTimer);
    s.leave();
    // Leaving the timer writes 10, the value it had been showing.
    QCOMPARE(s.byte(0x117), uint8_t(10));
}

// Rows cover the ID code at 0x120 and the stun code at 0x1F0. Each row gives the bytes loaded,
// what is typed, whether leaving is refused, and the result shown and stored.
void DTMFFormTest::codeFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("loaded");  // the field's ten bytes
    QTest::addColumn<QString>("typed");       // "-": the loaded text left as it is; "<": deleted
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("stunTypeEnabled");
    QTest::addColumn<QString>("clickFirst");  // before leaving: a click on a "label" or an "empty part"
    // Ten 0xFF bytes are an erased code, which the field shows as empty.
    const QByteArray noCode(10, char(0xFF));
    // Two digits are refused. The field falls back to the loaded 000 and the bytes stay as they
    // were.
    QTest::newRow("ID 12") << "txtIDCode" << codeBytes("000") << "12" << true << "000" << codeBytes("000") << false
                           << "";
    QTest::newRow("ID deleted") << "txtIDCode" << codeBytes("000") << "<" << true << "000" << codeBytes("000")
                                << false << "";
    // Ten digits fill the field exactly, so they are stored without any 0xFF padding.
    QTest::newRow("ID ten digits") << "txtIDCode" << codeBytes("000") << "1234567890" << false << "1234567890"
                                   << QByteArray("1234567890") << false << "";
    // An erased ID code that is left empty is refused, but it still shows empty and stays erased.
    QTest::newRow("ID erased, left empty") << "txtIDCode" << noCode << "-" << true << "" << noCode << false << "";
    QTest::newRow("ID erased, three digits") << "txtIDCode" << noCode << "987" << false << "987" << codeBytes("987")
                                             << false << "";
    // Leaving without typing still rewrites the loaded code: the field shows 123 and the ten bytes
    // become codeBytes("123").
    QTest::newRow("ID up to a letter") << "txtIDCode" << QByteArray::fromHex("31323341343536FFFFFF") << "-" << false
                                       << "123" << codeBytes("123") << false << "";
    // A single stun character is refused, and the erased code stays erased.
    QTest::newRow("stun one character") << "txtStunCode" << noCode << "1" << true << "" << noCode << false << "";
    // Lower-case letters are shown and stored in upper case. A non-empty stun code enables the
    // stun type controls.
    QTest::newRow("stun abc#") << "txtStunCode" << noCode << "abc#" << false << "ABC#" << codeBytes("ABC#") << true
                               << "";
    // Deleting a stun code is accepted and stores the erased form, which disables the type
    // controls.
    QTest::newRow("stun deleted") << "txtStunCode" << codeBytes("123") << "<" << false << "" << noCode << false
                                  << "";
    // In the clickFirst rows, a click that does not move the focus comes before the leave. The
    // refusal then happens as in the plain rows.
    QTest::newRow("ID 12, a click on a label first") << "txtIDCode" << codeBytes("000") << "12" << true << "000"
                                                     << codeBytes("000") << false << "label";
    QTest::newRow("ID deleted, a click on an empty part first") << "txtIDCode" << codeBytes("000") << "<" << true
                                                                << "000" << codeBytes("000") << false
                                                                << "empty part";
    QTest::newRow("stun one character, a click on a label first") << "txtStunCode" << noCode << "1" << true << ""
                                                                  << noCode << false << "label";
}

// Loads a code, edits it, optionally clicks something that does not move the focus, then leaves.
// It checks the message, the focus, the text, the stored bytes and the stun type's enabled state.
void DTMFFormTest::codeFields()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, loaded);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(bool, stunTypeEnabled);
    QFETCH(QString, clickFirst);
    Session s;
    // The ID code's ten bytes start at 0x120 and the stun code's at 0x1F0.
    const int address = field == QLatin1String("txtIDCode") ? 0x120 : 0x1F0;
    s.program.image.setBytes(address, loaded);
    s.program.image[0x1FA] = 0x01;
    DTMFForm *w = s.open();
    s.showTab(1);
    auto *box = w->findChild<EntryField *>(field);
    s.focusOn(box);
    if (typed == QLatin1String("<"))
        s.key(Qt::Key_Backspace);
    else if (typed != QLatin1String("-"))
        s.type(typed);
    // A click on a label or an empty part of a page does not take the focus, so no validation
    // runs. The typed text and the bytes must survive it.
    if (!clickFirst.isEmpty()) {
        // No move: no message, the code is not dropped, nothing stored.
        const QString typedText = box->text();
        DialogAnswerer none;
        none.message(QMessageBox::Ok);  // a message that came would fail the test, not hold it
        if (clickFirst == QLatin1String("label"))
            s.clickOn(w->lblIDCode);
        else
            s.clickEmptyPart(w->pageDecode);
        QCoreApplication::processEvents();
        QVERIFY(none.seen.isEmpty());
        QCOMPARE(s.focus(), static_cast<QWidget *>(box));
        QCOMPARE(box->text(), typedText);
        QCOMPARE(s.bytes(address, 10), loaded);
    }
    // The answerer is primed only for refused rows. In the other rows its record must stay empty.
    DialogAnswerer answers;
    if (refused)
        answers.message(QMessageBox::Ok);
    s.leave();
    QVERIFY(answers.waitDone());
    // Waits until no modal message remains before the focus and text are inspected.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (refused) {
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].text, QStringLiteral("Invalid Data."));
        QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(answers.seen[0].icon, QMessageBox::Critical);
        // The focus is read only after the session is reactivated, because the message box had
        // been active.
        s.reactivate();
        QCOMPARE(s.focus(), static_cast<QWidget *>(box));  // the focus stays
        // After a refusal, the restored text comes back fully selected.
        QCOMPARE(box->selectedText(), box->text());
    } else {
        QVERIFY(answers.seen.isEmpty());
        // An accepted code lets the focus move on to the next control.
        QVERIFY(s.focus() != box);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(s.bytes(address, 10), stored);
    QCOMPARE(w->cboStunType->isEnabled(), stunTypeEnabled);
    QCOMPARE(w->lblStunType->isEnabled(), stunTypeEnabled);
    QCOMPARE(s.byte(0x1FA), uint8_t(0x01));  // the stun type waits for its own acceptance
}

// Tries three ways of leaving while the ID code is refused: the Close button, a click on another
// tab, and the subwindow's close box. Only the close box closes the window, and none of the three
// stores anything.
void DTMFFormTest::idCodeRefusalKeepsFocus()
{
    Session s;
    DTMFForm *w = s.open();
    s.showTab(1);
    s.focusOn(w->txtIDCode);
    const QByteArray before = s.bytes(0x120, 10);

    // Close while the code is refused: the window stays, the focus too.
    s.type(QStringLiteral("12"));
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    // Clicking Close first validates the focused ID code. The refusal keeps the window open and
    // the slot still marked open.
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    s.reactivate();
    QVERIFY(s.window());
    QVERIFY(s.program.SlotOpen[SlotDTMF]);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtIDCode));
    QCOMPARE(w->txtIDCode->text(), QStringLiteral("000"));
    QCOMPARE(s.bytes(0x120, 10), before);

    // A tab chosen while the code is refused stays behind.
    s.type(QStringLiteral("1"));
    DialogAnswerer again;
    again.message(QMessageBox::Ok);
    // Tab 0 is Encode, while the ID code sits on tab 1, which is current.
    const QRect encodeTab = w->SSTab1->tabBar()->tabRect(0);
    QTest::mouseClick(w->SSTab1->tabBar(), Qt::LeftButton, Qt::NoModifier, encodeTab.center());
    QVERIFY(again.waitDone());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    s.reactivate();
    // The refused code cancels the switch, so tab 1 stays current.
    QCOMPARE(w->SSTab1->currentIndex(), 1);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtIDCode));

    // The close box drops a refused code silently and closes.
    s.type(QStringLiteral("45"));
    DialogAnswerer none;
    // Closing the subwindow directly raises no message. The typed 45 is dropped and the slot is
    // cleared.
    s.form->editorSubWindow(SlotDTMF)->close();
    QTRY_VERIFY(!s.window());
    QCoreApplication::processEvents();
    QVERIFY(none.seen.isEmpty());
    QVERIFY(!s.program.SlotOpen[SlotDTMF]);
    QCOMPARE(s.bytes(0x120, 10), before);
}

// The check box gets four rows from the loops: clicked or held, each followed by a second click or
// by Close. The list gets two rows and the Close button one.
void DTMFFormTest::refusedClickChangesNothing_data()
{
    QTest::addColumn<QString>("control");  // the control clicked while the code is refused
    QTest::addColumn<bool>("held");         // the button held down while the message shows
    QTest::addColumn<bool>("clickAgain");   // then clicked once more with the code valid, else Close
    for (bool held : {false, true})
        for (bool again : {false, true})
            QTest::addRow("check box, %s, then %s", held ? "held through the message" : "clicked",
                          again ? "clicked again" : "Close")
                << "chkClear" << held << again;
    QTest::newRow("list, clicked, then clicked again") << "cboCallAlert" << false << true;
    QTest::newRow("list, held through the message, then Close") << "cboCallAlert" << true << false;
    QTest::newRow("Close, clicked, then clicked again") << "cmdClose" << false << true;
}

// A valid second click must then work as any click does.
void DTMFFormTest::refusedClickChangesNothing()
{
    // A click whose focus the ID code refuses is cancelled: the control keeps
    // its state, the focus and the image stay. The next click, the code
    // being valid again, counts as any click.
    QFETCH(QString, control);
    QFETCH(bool, held);
    QFETCH(bool, clickAgain);
    Session s;
    QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
    DTMFForm *w = s.open();
    s.showTab(1);
    auto *target = w->findChild<QWidget *>(control);
    QVERIFY(target);
    s.focusOn(w->txtIDCode);
    s.type(QStringLiteral("12"));
    const RadioImage before = s.program.image;
    QVERIFY(!w->chkClear->isChecked());
    // The list's index is saved so the refused click can be shown to leave the choice unchanged.
    const int alert = w->cboCallAlert->currentIndex();
    // The filter watches the list's popup window, so even a brief opening of the dropdown is
    // caught.
    ShowSeen popup(w->cboCallAlert->view()->window());

    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    // In the held rows, the message is answered while the button is still down. The release after
    // it must neither toggle the check box nor open the list.
    if (held) {
        QVERIFY(vqtest::realPress(target));
        QVERIFY(answers.waitDone());
        QVERIFY(vqtest::realRelease(target));
    } else {
        QVERIFY(vqtest::realClick(target));
        QVERIFY(answers.waitDone());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    s.reactivate();
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Invalid Data."));
    QVERIFY(s.window());
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtIDCode));
    QCOMPARE(w->txtIDCode->text(), QStringLiteral("000"));
    QVERIFY(!w->chkClear->isChecked());
    // The check box must also not be left looking pressed after the cancelled press.
    QVERIFY(!w->chkClear->isDown());
    QCOMPARE(w->cboCallAlert->currentIndex(), alert);
    QVERIFY(!popup.seen);
    QCOMPARE(s.program.image, before);

    DialogAnswerer none;
    // The expected final image. Only the check box row with a second click differs from the saved
    // image.
    RadioImage after = before;
    if (clickAgain) {
        QVERIFY(vqtest::realClick(target));
        if (control == QLatin1String("chkClear")) {
            QTRY_VERIFY(w->chkClear->isChecked());
            after[0x11A] = 0x01;  // stored by Close, which accepts it
        } else if (control == QLatin1String("cboCallAlert")) {
            // For the list, the second click opens its popup. Escape closes it without changing
            // the selection, so the image stays as saved.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QCOMPARE(w->cboCallAlert->currentIndex(), alert);
        }
    }
    // In the Close row with a second click, that click has already closed the window. Every other
    // row closes it here.
    if (s.window())
        QVERIFY(vqtest::realClick(w->cmdClose));
    QTRY_VERIFY(!s.window());
    QVERIFY(none.seen.isEmpty());
    QCOMPARE(s.program.image, after);
}

// Gives five rows for each of the two stun type values: an emptied or newly typed code, each left
// by Tab and by Enter, plus an emptied code left by a click on the type list.
void DTMFFormTest::stunCodeLeft_data()
{
    QTest::addColumn<QByteArray>("loaded");  // the stun code's ten bytes
    QTest::addColumn<int>("stunType");       // the byte at 0x1FA
    QTest::addColumn<QString>("typed");      // "<": the loaded code deleted
    QTest::addColumn<QString>("leave");      // "Tab", "Enter", or "click" on the type list
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("stunTypeEnabled");
    QTest::addColumn<QString>("focusAfter");  // the control the focus moved to
    const QByteArray noCode(10, char(0xFF));
    for (int type : {0xFF, 0x02}) {
        for (const char *leave : {"Tab", "Enter"}) {
            // Emptied: the type is disabled and the move goes past it, which
            // leaves the type's byte alone.
            QTest::addRow("emptied, type %02X, %s", type, leave)
                << codeBytes("123") << type << "<" << leave << noCode << false << "cmdClose";
            // Typed into an empty one: the type is enabled and takes the
            // focus, its byte waiting for its own acceptance.
            QTest::addRow("typed into empty, type %02X, %s", type, leave)
                << noCode << type << "12#" << leave << codeBytes("12#") << true << "cboStunType";
        }
        // A click on the type list: the list disabled by the code's
        // acceptance takes no focus and is not accepted.
        QTest::addRow("emptied, type %02X, click on the type", type)
            << codeBytes("123") << type << "<" << "click" << noCode << false << "cmdClose";
    }
}

// Leaves the stun code by Tab, Enter or a click on the type list. It checks the stored code,
// whether the type list is enabled, where the focus went, and that the type byte is written only
// when the type list itself is left.
void DTMFFormTest::stunCodeLeft()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, stunType);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QByteArray, stored);
    QFETCH(bool, stunTypeEnabled);
    QFETCH(QString, focusAfter);
    Session s;
    s.program.image.setBytes(0x1F0, loaded);
    s.program.image[0x1FA] = uint8_t(stunType);
    DTMFForm *w = s.open();
    s.showTab(1);
    s.focusOn(w->txtStunCode);
    if (typed == QLatin1String("<"))
        s.key(Qt::Key_Backspace);
    else
        s.type(typed);
    const Qt::Key leaveKey = leave == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Tab;
    DialogAnswerer none;
    if (leave == QLatin1String("click"))
        QTest::mouseClick(w->cboStunType, Qt::LeftButton);
    else
        s.key(leaveKey);
    QCoreApplication::processEvents();
    QVERIFY(none.seen.isEmpty());
    // A click on the disabled list must not open its popup.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(s.bytes(0x1F0, 10), stored);
    QCOMPARE(w->cboStunType->isEnabled(), stunTypeEnabled);
    // The focus is compared by object name against focusAfter: cmdClose when the type list is
    // skipped, cboStunType when it took the focus.
    QCOMPARE(s.focus()->objectName(), focusAfter);
    QCOMPARE(s.byte(0x1FA), uint8_t(stunType));
    // Leaving the type as well accepts it where it took the focus.
    if (stunTypeEnabled) {
        s.key(leaveKey);
        // For example, a loaded 0x02 reads 0xFF after the type list is left, and a loaded 0xFF
        // reads 0x00.
        QCOMPARE(s.byte(0x1FA), uint8_t(stunType == 0xFF ? 0x00 : 0xFF));
    }
}

// Two ways of closing every editor while the single typed stun character is refused.
void DTMFFormTest::refusedCodeDoesNotHoldWindowsOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close All Windows") << "close all";
    QTest::newRow("CloseAllEditors") << "unload";
}

// Shows that a refused stun code neither raises a message nor stores anything when all windows are
// closed.
void DTMFFormTest::refusedCodeDoesNotHoldWindowsOpen()
{
    QFETCH(QString, how);
    Session s;
    DTMFForm *w = s.open();
    s.showTab(1);
    s.focusOn(w->txtStunCode);
    s.type(QStringLiteral("1"));
    const RadioImage before = s.program.image;
    DialogAnswerer none;
    if (how == QLatin1String("close all")) {
        // Close All Windows hides the subwindow, but the slot stays marked open.
        s.form->MnuWindowCloseAll->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!s.form->editorSubWindow(SlotDTMF)->isVisible());
        QVERIFY(s.program.SlotOpen[SlotDTMF]);
    } else {
        // CloseAllEditors destroys the form and clears the slot's open flag.
        s.form->CloseAllEditors();
        QCoreApplication::processEvents();
        QVERIFY(!s.window());
        QVERIFY(!s.program.SlotOpen[SlotDTMF]);
    }
    // A short wait gives any delayed message time to appear before its absence is checked.
    QTest::qWait(50);
    QVERIFY(none.seen.isEmpty());
    QCOMPARE(s.program.image, before);
}

// Tabs from Help on each tab page and collects every control that gets the focus. Controls on
// hidden pages must never be reached.
void DTMFFormTest::tabsKeepHiddenFieldsOutOfReach()
{
    Session s;
    // A non-empty stun code enables the type list, so it counts as reachable on tab 1 and
    // unreachable on the other pages.
    s.program.image.setBytes(0x1F0, codeBytes("123"));  // the stun type enabled
    DTMFForm *w = s.open();
    struct Case {
        int tab;
        QList<QWidget *> reached, unreached;
    };
    const Case cases[] = {
        {0, {w->txtDTMFSpeed, w->chkDTMFSideTone, w->cmdClose}, {w->txtIDCode, w->txtStunCode, w->cboStunType,
                                                                 w->msgAutodial}},
        {1, {w->txtIDCode, w->txtStunCode, w->cboStunType, w->cmdHelp}, {w->txtDTMFSpeed, w->msgAutodial}},
        {2, {w->msgAutodial, w->cmdClose}, {w->txtDTMFSpeed, w->txtStunCode, w->cboStunType}},
    };
    for (const Case &c : cases) {
        s.showTab(c.tab);
        s.focusOn(w->cmdHelp);
        QSet<QWidget *> visited;
        // Thirty leaves are enough to go round the whole focus chain of every page, and the set
        // keeps each control that got the focus.
        for (int k = 0; k < 30; ++k) {
            s.leave();
            visited.insert(s.focus());
        }
        for (QWidget *reached : c.reached)
            QVERIFY2(visited.contains(reached), qPrintable(reached->objectName()));
        for (QWidget *unreached : c.unreached)
            QVERIFY2(!visited.contains(unreached), qPrintable(unreached->objectName()));
    }
    // Enter on the tab strip moves on as Tab does.
    s.showTab(0);
    s.focusOn(w->SSTab1->tabBar());
    s.key(Qt::Key_Tab);
    QWidget *next = s.focus();
    QVERIFY(next != w->SSTab1->tabBar());
    s.focusOn(w->SSTab1->tabBar());
    s.key(Qt::Key_Return);
    QCOMPARE(s.focus(), next);
    // Return on the strip moves the focus but does not change the page.
    QCOMPARE(w->SSTab1->currentIndex(), 0);
}

// Shift+3 reaches the form either as the # key or as 3 with Shift, depending on the platform.
// shiftedFive is the Shift+5 key in the same convention.
void DTMFFormTest::autodialKeys_data()
{
    QTest::addColumn<int>("key");  // the key 3 with Shift as X11 reports it, or as QTest sends it
    QTest::addColumn<int>("shiftedFive");
    QTest::newRow("Shift+3 as #") << int(Qt::Key_NumberSign) << int(Qt::Key_Percent);
    QTest::newRow("Shift+3 as 3 with Shift") << int(Qt::Key_3) << int(Qt::Key_5);
}

// Types into an autodial cell straight from the grid. Each key must be stored at once, Return must
// close the editor and step down, and the channel records must stay as they were.
void DTMFFormTest::autodialKeys()
{
    QFETCH(int, key);
    QFETCH(int, shiftedFive);
    Session s;
    s.loadSample();  // channel 2 names autodial memory 4
    const QString channels = vqtest::recordHex(s.program, 2) + vqtest::recordHex(s.program, 5);
    DTMFForm *w = s.open();
    s.showTab(2);
    // Row r of the grid is memory r at 0x200 + (r - 1) * 16. For example, row 3 is at 0x220 and
    // row 8 at 0x270.
    s.goTo(w->msgAutodial, 3, 1);
    // The first key typed on the grid opens the editor holding that character. Every later key is
    // appended, and Shift+A gives an upper-case A.
    const std::pair<std::function<void()>, const char *> steps[] = {
        {[&] { s.key(Qt::Key_1); }, "1"},
        {[&] { s.key(Qt::Key_2); }, "12"},
        {[&] { s.key(Qt::Key_A, Qt::ShiftModifier); }, "12A"},
        {[&] { s.key(Qt::Key(key), Qt::ShiftModifier); }, "12A#"},
    };
    for (const auto &[press, text] : steps) {
        press();
        QCOMPARE(w->txtAutodial->text(), QString::fromLatin1(text));
        QCOMPARE(w->msgAutodial->textMatrix(3, 1), QString::fromLatin1(text));
        QCOMPARE(s.bytes(0x220, 16), entryBytes(text));  // each key stored as it came
    }
    QVERIFY(w->txtAutodial->isVisible());
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtAutodial));
    // Return closes the editor and moves the current row from 3 to 4.
    s.key(Qt::Key_Return);
    QVERIFY(w->txtAutodial->isHidden());
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->msgAutodial));
    QCOMPARE(w->msgAutodial->currentRow(), 4);

    // Shift+5 on the grid does nothing; keypad 7 opens the editor with 7.
    const RadioImage before = s.program.image;
    // Shift+5 is not a dialling key, so it neither opens the editor nor writes anything.
    s.key(Qt::Key(shiftedFive), Qt::ShiftModifier);
    QVERIFY(w->txtAutodial->isHidden());
    QCOMPARE(s.program.image, before);
    // Keypad 7 opens the editor on row 4 with the cursor after the 7, and row 4 (0x230) is stored
    // at once.
    s.key(Qt::Key_7, Qt::KeypadModifier);
    QVERIFY(w->txtAutodial->isVisible());
    QCOMPARE(w->txtAutodial->text(), QStringLiteral("7"));
    QCOMPARE(w->txtAutodial->cursorPosition(), 1);
    QCOMPARE(s.bytes(0x230, 16), entryBytes("7"));
    // Grid edits leave the channel records as they were.
    QCOMPARE(vqtest::recordHex(s.program, 2) + vqtest::recordHex(s.program, 5), channels);
}

// Row 5 is loaded with 12 at 0x240. The steps check that Enter opens and closes the editor, that
// Escape undoes typing, that deleting everything empties the memory, and that a text is limited to
// sixteen characters.
void DTMFFormTest::autodialEnterAndEscape()
{
    Session s;
    s.program.image.setBytes(0x240, entryBytes("12"));
    DTMFForm *w = s.open();
    s.showTab(2);

    // Enter on row 8 stays on row 8; on row 5 it moves to row 6.
    s.goTo(w->msgAutodial, 8, 1);
    // The first Return opens the editor on empty row 8 and the second closes it. Row 8 is the last
    // row, so the current row does not move.
    s.key(Qt::Key_Return);
    QVERIFY(w->txtAutodial->isVisible());
    s.key(Qt::Key_Return);
    QCOMPARE(w->msgAutodial->currentRow(), 8);
    QCOMPARE(s.bytes(0x270, 16), QByteArray(16, char(0xFF)));  // an empty cell stays empty

    // Escape after typing: the cell and the memory as they were.
    s.goTo(w->msgAutodial, 5, 1);
    s.key(Qt::Key_Return);
    // Opening with Return selects the whole text, so the typed *9 replaces it.
    QCOMPARE(w->txtAutodial->selectedText(), QStringLiteral("12"));
    s.type(QStringLiteral("*9"));
    // The memory holds *9 before Escape, since each key is stored as it is typed.
    QCOMPARE(s.bytes(0x240, 16), entryBytes("*9"));
    // Escape puts back both the cell's text and the sixteen stored bytes.
    s.key(Qt::Key_Escape);
    QVERIFY(w->txtAutodial->isHidden());
    QCOMPARE(w->msgAutodial->textMatrix(5, 1), QStringLiteral("12"));
    QCOMPARE(s.bytes(0x240, 16), entryBytes("12"));
    QCOMPARE(w->msgAutodial->currentRow(), 5);

    // Deleting every character empties the memory.
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Backspace);
    QCOMPARE(s.bytes(0x240, 16), QByteArray(16, char(0xFF)));
    s.key(Qt::Key_Return);
    QCOMPARE(w->msgAutodial->textMatrix(5, 1), QString());
    // Closing the emptied editor still moves the current row from 5 to 6.
    QCOMPARE(w->msgAutodial->currentRow(), 6);

    // A 17th character is swallowed; over the whole text it replaces it.
    s.key(Qt::Key_Return);
    s.type(QStringLiteral("1234567890ABCD*#5"));
    QCOMPARE(w->txtAutodial->text(), QStringLiteral("1234567890ABCD*#"));
    // With all text selected, the typed lower-case d replaces it as D, stored at row 6's address,
    // 0x250.
    w->txtAutodial->selectAll();
    s.type(QStringLiteral("d"));
    QCOMPARE(w->txtAutodial->text(), QStringLiteral("D"));
    QCOMPARE(s.bytes(0x250, 16), entryBytes("D"));
}

// Blank and 0xFF-led memories are loaded. A click opens the editor over the cell, typing stores
// the text with its blanks closed up, moving or losing the focus hides the editor, and unloading
// keeps what was typed.
void DTMFFormTest::autodialClickAndLoad()
{
    Session s;
    // Row 1's memory has blanks between its digits, which the cell leaves out.
    s.program.image.setBytes(0x200, QByteArray("1 2 3           "));
    // Row 2's memory starts with 0xFF, so its cell shows empty.
    s.program.image.setBytes(0x210, QByteArray::fromHex("FF31323334").leftJustified(16, ' '));
    DTMFForm *w = s.open();
    QCOMPARE(w->msgAutodial->textMatrix(1, 1), QStringLiteral("123"));  // blanks left out
    QCOMPARE(w->msgAutodial->textMatrix(2, 1), QString());              // first byte 0xFF: empty
    QCOMPARE(s.bytes(0x200, 16), QByteArray("1 2 3           "));      // the load stores nothing
    s.showTab(2);
    // A click opens the editor; the memory keeps its blanks until typed into,
    // and is then stored closed up.
    s.clickCell(w->msgAutodial, 1, 1);
    QVERIFY(w->txtAutodial->isVisible());
    QCOMPARE(w->autodialEditor->row(), 1);
    // The editor lies exactly on the cell, in the coordinates of the autodial page.
    QCOMPARE(w->txtAutodial->geometry(), w->msgAutodial->cellRect(1, 1, w->pageAutodial));
    QCOMPARE(s.bytes(0x200, 16), QByteArray("1 2 3           "));
    // Typing after End stores the whole text without its blanks, which gives 1234.
    s.key(Qt::Key_End);
    s.type(QStringLiteral("4"));
    QCOMPARE(s.bytes(0x200, 16), entryBytes("1234"));
    // Leaving the editor for another cell hides it.
    s.clickCell(w->msgAutodial, 3, 1);
    QCOMPARE(w->autodialEditor->row(), 3);
    QCOMPARE(s.bytes(0x220, 16), QByteArray(16, char(0xFF)));
    // Moving the focus out of the grid hides the editor.
    s.focusOn(w->cmdHelp);
    QVERIFY(w->txtAutodial->isHidden());
    // The window unloaded while its editor has the focus: what was typed is
    // stored already.
    s.clickCell(w->msgAutodial, 4, 1);
    s.type(QStringLiteral("5"));
    // Unloading with the editor focused needs no leave, because the typed 5 was stored as it came.
    s.form->CloseAllEditors();
    QCoreApplication::processEvents();
    QVERIFY(!s.window());
    QCOMPARE(s.bytes(0x230, 16), entryBytes("5"));
}

// keys is a script decoded in autodialEntryKeptUntilTyped, and stored and shown are row 3's bytes
// and cell text at the end.
void DTMFFormTest::autodialEntryKeptUntilTyped_data()
{
    // An entry the editor cannot show as it is (0xFF inside it) is left as it
    // is until the user types into it; typing stores it from the text.
    QTest::addColumn<QString>("keys");  // "c" click on the cell, "o" another cell, "E" Enter, "X" Escape,
                                        // "T" Tab, ">" End; other characters typed
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    // The same loaded bytes are written at 0x220 (row 3) by the test, and loadedText is how the
    // cell shows them.
    const QByteArray loaded = QByteArray::fromHex("3132FF3334").leftJustified(16, ' ');
    const QString loadedText = QString::fromLatin1("12\xFF" "34");
    QTest::newRow("Enter, Enter") << "EE" << loaded << loadedText;
    QTest::newRow("Enter, Escape") << "EX" << loaded << loadedText;
    QTest::newRow("Enter, Tab") << "ET" << loaded << loadedText;
    QTest::newRow("click, another cell, Escape") << "coX" << loaded << loadedText;
    QTest::newRow("click, Enter") << "cE" << loaded << loadedText;
    QTest::newRow("Enter, typed 5, Enter") << "E5E" << entryBytes("5") << "5";
    // Typing after End stores the text without the 0xFF character, while the cell still shows it
    // with the typed 5.
    QTest::newRow("Enter, End, typed 5, Tab") << "E>5T" << entryBytes("12345") << QString::fromLatin1("12\xFF" "345");
    // Escape after typing restores the loaded bytes exactly, 0xFF included.
    QTest::newRow("Enter, typed 5, Escape") << "E5X" << loaded << loadedText;
}

// Runs the row's script on row 3. It checks that no step before the first typed character writes
// anything, and that at the end only row 3's sixteen bytes may differ.
void DTMFFormTest::autodialEntryKeptUntilTyped()
{
    QFETCH(QString, keys);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    Session s;
    const QByteArray loaded = QByteArray::fromHex("3132FF3334").leftJustified(16, ' ');
    s.program.image.setBytes(0x220, loaded);
    DTMFForm *w = s.open();
    QCOMPARE(w->msgAutodial->textMatrix(3, 1), QString::fromLatin1("12\xFF" "34"));
    s.showTab(2);
    s.goTo(w->msgAutodial, 3, 1);
    const RadioImage before = s.program.image;
    bool typed = false;
    // Each script letter maps to one action. Any other character is typed into the editor and
    // marks the entry as typed.
    for (QChar c : keys) {
        switch (c.toLatin1()) {
        case 'c': s.clickCell(w->msgAutodial, 3, 1); break;
        case 'o': s.clickCell(w->msgAutodial, 5, 1); break;
        case 'E': s.key(Qt::Key_Return); break;
        case 'X': s.key(Qt::Key_Escape); break;
        case 'T': s.key(Qt::Key_Tab); break;
        case '>': s.key(Qt::Key_End); break;
        default: s.type(QString(c)), typed = true; break;
        }
        if (!typed)
            QCOMPARE(s.program.image, before);  // each step before typing, the editor open or not
    }
    // Every script ends with the editor closed, whether by Return, Escape, Tab or a click
    // elsewhere.
    QVERIFY(!w->autodialEditor->isOpen());
    QCOMPARE(w->msgAutodial->textMatrix(3, 1), shown);
    QCOMPARE(s.bytes(0x220, 16), stored);
    // Nothing else was written.
    RadioImage expected = before;
    expected.setBytes(0x220, stored);
    QCOMPARE(s.program.image, expected);
}

// Each box is pasted into by Shift+Insert and by the middle button. shown is the filtered text,
// and stored is what leaving writes at address.
void DTMFFormTest::pastes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("middleButton");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("stored");
    // The ID code keeps only digits, up to ten: 1234567890. The stun code keeps 1, a as A, 2, *
    // and #, then digits up to ten characters: 1A2*#34567. The autodial editor keeps the same
    // characters up to sixteen.
    const QString foreign = QString::fromUtf8("1a中ÿ2*# 3-4567890123456789");
    for (bool middle : {false, true}) {
        const char *how = middle ? "middle button" : "Shift+Insert";
        QTest::addRow("ID code, %s", how) << "txtIDCode" << middle << foreign << "1234567890" << 0x120
                                          << QByteArray("1234567890");
        QTest::addRow("stun code, %s", how) << "txtStunCode" << middle << foreign << "1A2*#34567" << 0x1F0
                                            << QByteArray("1A2*#34567");
        QTest::addRow("autodial, %s", how) << "txtAutodial" << middle << foreign << "1A2*#34567890123" << 0x200
                                           << QByteArray("1A2*#34567890123");
    }
}

// Pastes the mixed text into one box and checks the filtered text and the bytes stored on leaving.
void DTMFFormTest::pastes()
{
    QFETCH(QString, box);
    QFETCH(bool, middleButton);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, address);
    QFETCH(QByteArray, stored);
    Session s;
    DTMFForm *w = s.open();
    auto *field = w->findChild<EntryField *>(box);
    // The autodial editor is opened by Return on row 1, whose memory is at 0x200. The code fields
    // are focused on tab 1 and cleared, so the paste fills an empty box.
    if (field == w->txtAutodial) {
        s.showTab(2);
        s.goTo(w->msgAutodial, 1, 1);
        s.key(Qt::Key_Return);
    } else {
        s.showTab(1);
        s.focusOn(field);
        field->clear();
    }
    QCOMPARE(s.focus(), static_cast<QWidget *>(field));
    // paste returns false only when the middle button was asked for and the clipboard has no
    // selection mode, so the row is skipped.
    if (!s.paste(pasted, middleButton))
        QSKIP("the platform has no mouse selection");
    QCOMPARE(field->text(), shown);
    // Only leaving stores; only the first stored.size() bytes at the address are compared.
    s.leave();
    QCOMPARE(s.bytes(address, stored.size()), stored);
}

QTEST_MAIN(DTMFFormTest)
#include "tst_dtmf_form.moc"

// The scan settings window offscreen, opened from the Edit menu inside the
// running main window: what opening it shows and writes, the priority mode
// with its revert list, the priority channel's acceptance with its message,
// the time fields by real keys, and the channel editor's priority box kept
// in step both ways.

#include <QtTest>

#include <QMdiArea>

#include "features/ScanForm.h"
#include "features/ScanSettings.h"
#include "support/DialogAnswerer.h"
#include "FeatureSession.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::selected;

namespace {

namespace sc = scan_settings;

// Session fixture for the scan settings window, opened in the SlotScanInformation slot, with two
// helpers that fill the program image before the window is opened.
struct Session : vqtest::WindowSession<ScanForm, SlotScanInformation> {
    using WindowSession::WindowSession;

    // Channels programmed (first record byte not 0xFF), all others empty.
    void program_(const QList<int> &channels)
    {
        for (int c = 1; c <= 16; ++c)
            program.image[ChannelAddress(c)] = channels.contains(c) ? 0x00 : 0xFF;
    }
    // Writes the hex bytes in order, starting at ScanPriorityMode, so a short string changes only
    // the leading fields. For example, "0103" sets the mode to 01 and the priority channel to 03
    // and leaves the look-back, revert and later bytes as they were.
    void scanBytes(const char *hex) { program.image.setBytes(sc::ScanPriorityMode, QByteArray::fromHex(hex)); }
};

}  // namespace

class ScanFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opening_data();
    void opening();
    void modeAcceptedOnLeaving();
    void modeChanges_data();
    void modeChanges();
    void priorityChannel_data();
    void priorityChannel();
    void fallBackClearedSince();
    void timeFields_data();
    void timeFields();
    void lookBackDisabledInNone();
    void channelEditorInStep();
    void editorTickShownHere();
};

// Each row gives five stored bytes (mode, priority channel, look-back A, look-back B, revert) and
// what opening should show and write back. The revert labels depend on the mode: revert 02 shows
// "Selected" under None but "Priority" under Fixed. An unknown mode such as 07, or FF, is shown as
// None and has its priority channel cleared to FF. Out-of-range Fixed channels 0 and 17 are kept
// but flagged invalid.
void ScanFormTest::opening_data()
{
    QTest::addColumn<QByteArray>("scan");  // 0x160-0x164
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("revert");
    QTest::addColumn<QByteArray>("after");  // 0x160-0x164 after opening
    QTest::addColumn<bool>("invalid");
    QTest::newRow("mode FF shows None") << QByteArray("FF051F3301") << "None" << "" << "Selected + Talk Back"
                                        << QByteArray("FFFF1F3301") << false;
    QTest::newRow("Selected, channel 5 cleared") << QByteArray("02051F3303") << "Selected" << ""
                                                 << "Priority + Talk Back " << QByteArray("02FF1F3303") << false;
    QTest::newRow("Fixed, channel 0") << QByteArray("01001F3302") << "Fixed" << "0" << "Priority"
                                      << QByteArray("01001F3302") << true;
    QTest::newRow("Fixed, channel 17") << QByteArray("01111F3300") << "Fixed" << "17" << "Selected"
                                       << QByteArray("01111F3300") << true;
    QTest::newRow("Fixed, channel 5") << QByteArray("01051F3301") << "Fixed" << "5" << "Selected + Talk Back"
                                      << QByteArray("01051F3301") << false;
    QTest::newRow("None keeps revert 2") << QByteArray("00FF1F3302") << "None" << "" << "Selected"
                                         << QByteArray("00FF1F3302") << false;
    QTest::newRow("revert 9 selects nothing") << QByteArray("01031F3309") << "Fixed" << "3" << ""
                                              << QByteArray("01031F3309") << false;
    QTest::newRow("mode 7 shows None") << QByteArray("07031F3300") << "None" << "" << "Selected"
                                       << QByteArray("07FF1F3300") << false;
}

// Opens the window on the given bytes and checks the displayed fields, the bytes written back, the
// two priority flags and the fixed window size.
void ScanFormTest::opening()
{
    QFETCH(QByteArray, scan);
    QFETCH(QString, mode);
    QFETCH(QString, channel);
    QFETCH(QString, revert);
    QFETCH(QByteArray, after);
    QFETCH(bool, invalid);
    Session s;
    s.scanBytes(scan.constData());
    // The flag is seeded with the opposite of the expected value, so the later comparison proves
    // that opening recomputes PriorityChannelInvalid and does not just leave it alone.
    s.program.PriorityChannelInvalid = !invalid;
    ScanForm *w = s.open();
    QCOMPARE(selected(w->cboPriority), mode);
    QCOMPARE(w->txtPriorityCH->text(), channel);
    QCOMPARE(selected(w->cboRevertCH), revert);
    // The look-back bytes 0x1F and 0x33 in every row are expected to show as 2.00 and 3.00.
    QCOMPARE(w->LookBackTimeA->text()->text(), QStringLiteral("2.00"));
    QCOMPARE(w->LookBackTimeB->text()->text(), QStringLiteral("3.00"));
    QCOMPARE(w->DropoutDelayTime->text()->text(), QStringLiteral("3"));
    // Compares the five bytes in upper-case hex. "Selected, channel 5 cleared" shows that, outside
    // Fixed, a stored channel is rewritten to FF.
    QCOMPARE(s.bytes(sc::ScanPriorityMode, 5).toHex().toUpper(), after);
    QCOMPARE(s.program.PriorityChannelInvalid, invalid);
    QCOMPARE(s.program.PriorityFixed, mode == QLatin1String("Fixed"));
    // The priority channel field is editable only in Fixed mode.
    QCOMPARE(w->txtPriorityCH->isEnabled(), mode == QLatin1String("Fixed"));
    QCOMPARE(s.form->editorSubWindow(SlotScanInformation)->size(), QSize(393, 345));
}

// With mode byte FF, the combo shows None. The byte is written as 0 only once focus leaves the
// list, even though the user chose nothing.
void ScanFormTest::modeAcceptedOnLeaving()
{
    Session s;
    s.scanBytes("FF");
    ScanForm *w = s.open();
    s.focusOn(w->cboPriority);
    s.leave();
    QCOMPARE(s.byte(sc::ScanPriorityMode), uint8_t(0));
    // Expected help context ids for each control. Close and Help share 4400, and the stepped
    // fields are checked on their text part.
    const std::pair<QWidget *, int> ids[] = {
        {w->cmdClose, 4400},     {w->cmdHelp, 4400},          {w->cboPriority, 4401},
        {w->txtPriorityCH, 4402}, {w->LookBackTimeA->text(), 4403}, {w->LookBackTimeB->text(), 4404},
        {w->cboRevertCH, 4405},  {w->DropoutDelayTime->text(), 4406}, {w->TXDwellTime->text(), 4407}};
    for (const auto &[widget, id] : ids)
        QCOMPARE(widget->property("helpContextId").toInt(), id);
}

// Each row starts from stored bytes, moves the mode combo to newMode (0 None, 1 Fixed, 2 Selected)
// and gives the revert entry and revert byte the new list should land on.
void ScanFormTest::modeChanges_data()
{
    QTest::addColumn<QByteArray>("scan");
    QTest::addColumn<int>("newMode");
    QTest::addColumn<QString>("revert");
    QTest::addColumn<int>("revertByte");
    QTest::newRow("Fixed/Priority to None") << QByteArray("01031F3302") << 0 << "Selected + Talk Back" << 1;
    QTest::newRow("None/Selected to Fixed") << QByteArray("00FF1F3300") << 1 << "Selected" << 0;
    QTest::newRow("Fixed/Selected+TB to Selected") << QByteArray("01031F3301") << 2 << "Priority + Talk Back " << 3;
}

void ScanFormTest::modeChanges()
{
    QFETCH(QByteArray, scan);
    QFETCH(int, newMode);
    QFETCH(QString, revert);
    QFETCH(int, revertByte);
    Session s;
    s.scanBytes(scan.constData());
    const uint8_t mode = s.byte(sc::ScanPriorityMode);
    ScanForm *w = s.open();
    s.focusOn(w->cboPriority);
    // Steps the combo with real arrow keys until its index equals newMode, going down or up from
    // wherever opening placed it.
    while (w->cboPriority->currentIndex() < newMode)
        s.key(Qt::Key_Down);
    while (w->cboPriority->currentIndex() > newMode)
        s.key(Qt::Key_Up);
    // Changing the mode rebuilds the revert list and re-maps the old choice into it. For example,
    // a Fixed/Priority revert (02) becomes "Selected + Talk Back" with byte 1 under None.
    QCOMPARE(selected(w->cboRevertCH), revert);
    QCOMPARE(s.byte(sc::ScanRevertChannel), uint8_t(revertByte));  // at once
    QCOMPARE(s.byte(sc::ScanPriorityMode), mode);                 // when the list is left
    s.leave();
    QCOMPARE(s.byte(sc::ScanPriorityMode), uint8_t(newMode));
}

// Rows cover a typed priority channel in Fixed mode. "messages" counts the error boxes expected on
// leaving: one when the typed channel is refused and the fall-back is kept, and two when the
// fall-back is also refused and the field ends empty with byte FF. Values above 16 are taken as
// 16, and 0 is taken as 1, before the programmed check.
void ScanFormTest::priorityChannel_data()
{
    QTest::addColumn<QList<int>>("programmed");
    QTest::addColumn<int>("stored");  // 0x161 before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("clickFirst");  // before leaving: a click on a "label" or an "empty part"
    QTest::newRow("programmed") << QList<int>{3, 7} << 3 << "7" << "7" << 7 << false << 0 << "";
    QTest::newRow("7 refused, falls back to 3") << QList<int>{3} << 3 << "7" << "3" << 3 << false << 1 << "";
    QTest::newRow("7 refused, empty before") << QList<int>{3} << 0xFF << "7" << "" << 0xFF << true << 2 << "";
    QTest::newRow("20 as 16") << QList<int>{16} << 0xFF << "20" << "16" << 16 << false << 0 << "";
    QTest::newRow("0 as 1") << QList<int>{1} << 0xFF << "0" << "1" << 1 << false << 0 << "";
    QTest::newRow("0, channel 1 empty") << QList<int>{3} << 3 << "0" << "" << 0xFF << true << 2 << "";
    QTest::newRow("emptied, channel 1 empty") << QList<int>{3} << 3 << "" << "" << 0xFF << true << 2 << "";
    QTest::newRow("7 refused, a click on a label first") << QList<int>{3} << 3 << "7" << "3" << 3 << false << 1
                                                         << "label";
    QTest::newRow("7 refused, a click on an empty part first")
        << QList<int>{3} << 3 << "7" << "3" << 3 << false << 1 << "empty part";
}

void ScanFormTest::priorityChannel()
{
    QFETCH(QList<int>, programmed);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, after);
    QFETCH(bool, invalid);
    QFETCH(int, messages);
    QFETCH(QString, clickFirst);
    Session s;
    // Programs the channels first, then writes mode Fixed and the stored channel, so the opened
    // window starts from a known last accepted channel.
    s.program_(programmed);
    s.scanBytes("01");
    s.program.image[sc::ScanPriorityChannel] = uint8_t(stored);
    ScanForm *w = s.open();
    s.focusOn(w->txtPriorityCH);
    // Selects the whole text so the typed value, or a Backspace for the "emptied" row, replaces
    // the shown channel instead of appending to it.
    w->txtPriorityCH->selectAll();
    if (typed.isEmpty())
        s.key(Qt::Key_Backspace);
    else
        s.type(typed);
    // Clicking a label or an empty part of the scroll panel must not count as leaving the field.
    if (!clickFirst.isEmpty()) {
        // No move: no message, the focus and the text stay, nothing stored.
        DialogAnswerer none;
        none.message(QMessageBox::Ok);  // a message that came would fail the test, not hold it
        if (clickFirst == QLatin1String("label"))
            s.clickOn(w->lblPriorityCH);
        else
            s.clickEmptyPart(w->Scroller->panel());
        // Lets any queued message box appear before asserting that none was seen.
        QCoreApplication::processEvents();
        QVERIFY(none.seen.isEmpty());
        QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtPriorityCH));
        QCOMPARE(w->txtPriorityCH->text(), typed);
        QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(stored));
    }
    // Queues one OK answer per expected message. waitDone then confirms that every queued answer
    // was used.
    DialogAnswerer answers;
    for (int k = 0; k < messages; ++k)
        answers.message(QMessageBox::Ok);
    s.leave();
    QVERIFY(answers.waitDone());
    QTest::qWait(50);  // no further message
    QCOMPARE(answers.seen.size(), messages);
    if (messages > 0) {
        QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(answers.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(answers.seen[0].text,
                 QStringLiteral("Channel must be selected\r\nfrom the programmed Channel's"));
    }
    QCOMPARE(w->txtPriorityCH->text(), shown);
    QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(after));
    QCOMPARE(s.program.PriorityChannelInvalid, invalid);
    // PriorityChannelNo follows the stored byte, except that an empty channel (0xFF) is kept as 0.
    QCOMPARE(s.program.PriorityChannelNo, after == 0xFF ? 0 : after);
}

void ScanFormTest::fallBackClearedSince()
{
    // The second acceptance runs on the fall-back text: a channel cleared
    // since it was accepted is refused again and then kept.
    Session s;
    s.program_({3});
    s.scanBytes("0103");
    ScanForm *w = s.open();
    // Clears channel 3 after opening, so the window's remembered fall-back "3" is no longer
    // programmed when the refused 7 reverts to it. This produces the second message, after which
    // the text, byte and valid flag stay at 3.
    s.program.image[ChannelAddress(3)] = 0xFF;
    s.focusOn(w->txtPriorityCH);
    s.type(QStringLiteral("7"));
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok).message(QMessageBox::Ok);
    s.leave();
    QVERIFY(answers.waitDone());
    QCOMPARE(w->txtPriorityCH->text(), QStringLiteral("3"));
    QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(3));
    QVERIFY(!s.program.PriorityChannelInvalid);
}

// Each row types into one stepped field and checks what is shown and stored after leaving. The
// rows pin down three behaviours. A value between steps snaps down (1.23 to 1.20, stored 0F). A
// value over the maximum is clamped (9.99 to 5.00, 999 to 300). Up on the maximum wraps to the
// minimum, and Down on an empty dwell field gives 300. Two-byte fields are stored low byte first,
// so 300 is 2C01.
void ScanFormTest::timeFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");  // typed text; "v" Down, "^" Up
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("look-back 1.23") << "txtLookBackTimeA" << "1.23" << "1.20" << QByteArray("0F");
    QTest::newRow("look-back 9.99") << "txtLookBackTimeB" << "9.99" << "5.00" << QByteArray("5B");
    QTest::newRow("look-back Up on 5.00") << "txtLookBackTimeA" << "5.00^" << "0.50" << QByteArray("01");
    QTest::newRow("dropout 999") << "txtDropoutDelayTime" << "999" << "300" << QByteArray("2C01");
    QTest::newRow("dropout Up on 300") << "txtDropoutDelayTime" << "300^" << "0" << QByteArray("0000");
    QTest::newRow("dwell Down on empty") << "txtTXDwellTime" << "v" << "300" << QByteArray("2C01");
}

void ScanFormTest::timeFields()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    Session s;
    // Mode Selected enables the look-back fields, so all four fields can be edited.
    s.scanBytes("02FF1F3303030003FF");  // Selected: look-backs enabled; dwell unset
    ScanForm *w = s.open();
    auto *text = w->findChild<QLineEdit *>(field);
    QVERIFY(text);
    // Looks up the stored address and width for the named field so its bytes can be read before
    // and after.
    const SteppedFieldRow &row = field == QLatin1String("txtLookBackTimeA")      ? sc::txtLookBackTimeA
                                 : field == QLatin1String("txtLookBackTimeB")    ? sc::txtLookBackTimeB
                                 : field == QLatin1String("txtDropoutDelayTime") ? sc::txtDropoutDelayTime
                                                                                 : sc::txtTXDwellTime;
    const QByteArray before = s.bytes(row.address, row.width);
    s.focusOn(text);
    // Plays the key string one character at a time: "v" and "^" become arrow keys, and any other
    // character is typed.
    for (QChar c : keys) {
        if (c == QLatin1Char('v'))
            s.key(Qt::Key_Down);
        else if (c == QLatin1Char('^'))
            s.key(Qt::Key_Up);
        else
            s.type(QString(c));
    }
    QCOMPARE(s.bytes(row.address, row.width), before);  // until the field is left
    s.leave();
    QCOMPARE(text->text(), shown);
    QCOMPARE(s.bytes(row.address, row.width).toHex().toUpper(), stored);
}

// In None mode the look-back fields, including their up/down buttons, are disabled and skipped by
// focus.
void ScanFormTest::lookBackDisabledInNone()
{
    Session s;
    s.scanBytes("00FF0000");  // unset look-back times
    ScanForm *w = s.open();
    QVERIFY(!w->LookBackTimeA->text()->isEnabled());
    QVERIFY(!w->LookBackTimeA->upDown()->isEnabled());
    s.focusOn(w->cboPriority);
    s.leave();
    // One leave from the mode list goes straight to the revert list, past both disabled look-back
    // fields.
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->cboRevertCH));  // past the disabled fields
    // Three more leaves walk past the remaining fields. The zero look-back bytes must still be
    // zero afterwards, so disabled fields write nothing on the way.
    s.leave();
    s.leave();
    s.leave();
    QCOMPARE(s.bytes(sc::ScanLookBackTimeA, 2), QByteArray(2, '\0'));
}

// The channel editor for channel 5 is opened before the scan window. Accepting 5 here ticks its
// priority box, and moving the priority to 2 unticks it.
void ScanFormTest::channelEditorInStep()
{
    Session s;
    s.loadSample();  // channels 2 and 5
    s.scanBytes("01FF");
    ChannelEditForm *editor = s.openChannelEditor(5);
    ScanForm *w = s.open();
    QVERIFY(editor->ChkPriorityChannel->isEnabled());
    s.focusOn(w->txtPriorityCH);
    s.type(QStringLiteral("5"));
    s.leave();
    QVERIFY(editor->ChkPriorityChannel->isChecked());
    s.focusOn(w->txtPriorityCH);
    s.type(QStringLiteral("2"));
    s.leave();
    QVERIFY(!editor->ChkPriorityChannel->isChecked());
    QCOMPARE(w->txtPriorityCH->text(), QStringLiteral("2"));
    QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(2));
    QCOMPARE(s.program.PriorityChannelNo, 2);

    s.focusOn(w->cboPriority);
    // From Fixed, Up gives None and each Down moves one entry. The editor's box is enabled only
    // while the mode is Fixed, and PriorityFixed is cleared once Selected is chosen.
    s.key(Qt::Key_Up);  // None
    QVERIFY(!editor->ChkPriorityChannel->isEnabled());
    s.key(Qt::Key_Down);  // Fixed
    QVERIFY(editor->ChkPriorityChannel->isEnabled());
    s.key(Qt::Key_Down);  // Selected
    QVERIFY(!editor->ChkPriorityChannel->isEnabled());
    QVERIFY(!s.program.PriorityFixed);
}

// The reverse direction: ticking the editor's box sets this window's text, its remembered last
// channel and the stored byte to 5.
void ScanFormTest::editorTickShownHere()
{
    Session s;
    s.loadSample();
    s.scanBytes("0102");
    ScanForm *w = s.open();
    ChannelEditForm *editor = s.openChannelEditor(5);
    QVERIFY(editor->ChkPriorityChannel->isEnabled());
    QTest::mouseClick(editor->ChkPriorityChannel, Qt::LeftButton);
    QCOMPARE(w->txtPriorityCH->text(), QStringLiteral("5"));
    QCOMPARE(w->LastPriorityCH, QStringLiteral("5"));
    QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(5));
    // A refused channel now falls back to the one the tick chose.
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(SlotScanInformation));
    s.focusOn(w->txtPriorityCH);
    s.type(QStringLiteral("9"));
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    s.leave();
    QVERIFY(answers.waitDone());
    // The refused 9 gives one message and reverts to 5, the channel set by the tick, not to an
    // earlier value.
    QCOMPARE(w->txtPriorityCH->text(), QStringLiteral("5"));
    QCOMPARE(s.byte(sc::ScanPriorityChannel), uint8_t(5));
}

QTEST_MAIN(ScanFormTest)
#include "tst_scan_form.moc"

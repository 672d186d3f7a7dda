// The Quorlink window offscreen, opened from the Edit menu inside the running
// main window: a new document's view in both languages, the own fleet and ID
// as a pair, the settings by real keys, the fleet list edited in place key by
// key with its Enter order and Escape, and pasted text.

#include <QtTest>

#include <QTabBar>
#include <QToolButton>

#include "signalling/GridCellEditor.h"
#include "signalling/QuorlinkFields.h"
#include "signalling/QuorlinkForm.h"
#include "SignallingSession.h"

using namespace vq;
using vqtest::selected;

namespace {

// Session is the shared tabbed-window harness bound to the Quorlink form and its editor slot, with
// the harness constructors inherited: Session(chinese) picks the language and Session() the
// default, as the tests below use it.
struct Session : vqtest::TabbedWindowSession<QuorlinkForm, SlotQuorlink> {
    using TabbedWindowSession::TabbedWindowSession;
    // Returns the fleet and ID cells of grid row k as shown, columns 1 and 2, with column 0
    // holding the row number. It reads the window, not the image, so it sees an edit in progress
    // and the state after an Escape has restored a row.
    QStringList row(int k) const
    {
        return {window()->msgFleetList->textMatrix(k, 1), window()->msgFleetList->textMatrix(k, 2)};
    }
};

}  // namespace

// Each slot with a _data twin runs once per row of its table, and QFETCH pulls the columns by name
// and type. The columns added in a _data function must therefore match the fetches in its slot.
class QuorlinkFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDocument_data();
    void newDocument();
    void helpContexts();
    void ownFleetAndIDPair_data();
    void ownFleetAndIDPair();
    void settingsByKeys_data();
    void settingsByKeys();
    void erasedTimersWaitForAcceptance();
    void fleetListKeys_data();
    void fleetListKeys();
    void fleetListDeletionAndEscape();
    void fleetListEnterOrder();
    void fleetListOpeningIsNoChange();
    void fleetListTyping();
    void tabsKeepTheGridOutOfReach();
    void pastes_data();
    void pastes();
};

// Each list follows the order newDocument gathers its texts: title, both tab captions, both
// labels, the empty own fleet and ID, baud rate, TX delay, message-mode timer, the grid's three
// header cells and the Window menu entry, 14 in all.
void QuorlinkFormTest::newDocument_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << false
                             << QStringList{" Quorlink", "Quorlink", "Fleet List", "Fleet(own)", "ID(own)", "", "",
                                            "1200", "400", "10", "No.", "Fleet", "ID", " Quorlink"};
    QTest::newRow("Chinese") << true
                             << QStringList{" Quorlink(群组数传)", "群组数传", "队列表", "队列(自身)", "ID(自身)", "",
                                            "", "1200", "400", "10", "编号", "队列", "ID", " Quorlink(群组数传)"};
}

void QuorlinkFormTest::newDocument()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    Session s(chinese);
    // The image is copied before the form opens, so the last check proves that showing a new
    // document writes nothing back.
    const RadioImage before = s.program.image;
    QuorlinkForm *w = s.open();
    QVERIFY(w);
    QCOMPARE((QStringList{w->windowTitle(), w->SSTab1->tabText(0), w->SSTab1->tabText(1), w->lblFleet->text(),
                          w->lblID->text(), w->txtFleet->text(), w->txtID->text(), selected(w->cboBaudRate),
                          w->txtDelayTime->text(), w->txtMsgModeTimer->text(), w->msgFleetList->textMatrix(0, 0),
                          w->msgFleetList->textMatrix(0, 1), w->msgFleetList->textMatrix(0, 2),
                          s.form->MnuWindowSub[SlotQuorlink]->text()}),
             texts);
    QVERIFY(w->chkSideTone->isChecked());
    // Rows 1 to 8 are numbered in column 0, and their fleet and ID cells start empty.
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(w->msgFleetList->textMatrix(k, 0), QString::number(k));
        QCOMPARE(s.row(k), QStringList({QString(), QString()}));
    }
    // txtFleetList is the in-place cell editor; it stays hidden until a grid cell is edited.
    QVERIFY(w->txtFleetList->isHidden());
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtFleet));
    QCOMPARE(s.form->editorSubWindow(SlotQuorlink)->size(), QSize(450, 355));
    QCOMPARE(s.program.image, before);
}

void QuorlinkFormTest::helpContexts()
{
    Session s;
    QuorlinkForm *w = s.open();
    // Close, Help and the tab strip share context 4600, and the grid shares 4611 with its cell
    // editor, so help from inside an edit lands on the fleet list.
    const std::pair<QWidget *, int> ids[] = {
        {w->cmdClose, 4600},     {w->cmdHelp, 4600},          {w->SSTab1->tabBar(), 4600},
        {w->txtFleet, 4605},     {w->txtID, 4606},            {w->cboBaudRate, 4607},
        {w->txtDelayTime, 4608}, {w->txtMsgModeTimer, 4609},  {w->chkSideTone, 4610},
        {w->msgFleetList, 4611}, {w->txtFleetList, 4611},
    };
    for (const auto &[widget, id] : ids)
        QCOMPARE(widget->property("helpContextId").toInt(), id);
    // All five text entries, the cell editor included, must offer no context menu at all.
    for (QWidget *field : std::initializer_list<QWidget *>{w->txtFleet, w->txtID, w->txtDelayTime,
                                                           w->txtMsgModeTimer, w->txtFleetList})
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
}

// Going by the rows, the fleet shows byte 0x170 plus 99 and the ID shows the little-endian word at
// 0x171 plus 999. For example, 33 F5 01 shows fleet 150 and ID 1500. A fleet byte of 0xFF shows an
// empty pair.
void QuorlinkFormTest::ownFleetAndIDPair_data()
{
    QTest::addColumn<QString>("loaded");  // 0x170-0x172
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action");  // "up", "down button", typed text, "<" delete all
    QTest::addColumn<QStringList>("shownBefore");  // fleet, ID before leaving
    QTest::addColumn<QString>("bytesBefore");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::addColumn<QString>("bytesAfter");
    QTest::addColumn<bool>("flagAfter");  // QuorlinkOwnIDInvalid set beforehand
    // In an empty pair, the edited field's partner is filled at its minimum and written at once.
    // The edited field's own value waits for focus to leave: here FF 01 00 becomes 01 01 00.
    QTest::newRow("Up in an empty fleet") << "FF 00 00" << "txtFleet" << "up" << QStringList{"100", "1000"}
                                          << "FF 01 00" << QStringList{"100", "1000"} << "01 01 00" << false;
    QTest::newRow("down button in an empty ID") << "FF 00 00" << "txtID" << "down button"
                                                << QStringList{"100", "1000"} << "01 00 00"
                                                << QStringList{"100", "1000"} << "01 01 00" << false;
    QTest::newRow("Up on a fleet beside an ID") << "33 F5 01" << "txtFleet" << "up" << QStringList{"151", "1500"}
                                                << "33 F5 01" << QStringList{"151", "1500"} << "34 F5 01" << false;
    // A fleet typed below range is clamped to 100 on leaving, and the ID may stay empty beside it.
    QTest::newRow("fleet 5 alone") << "FF 00 00" << "txtFleet" << "5" << QStringList{"5", ""} << "FF 00 00"
                                   << QStringList{"100", ""} << "01 00 00" << false;
    QTest::newRow("ID 9999") << "33 F5 01" << "txtID" << "9999" << QStringList{"150", "9999"} << "33 F5 01"
                             << QStringList{"150", "4999"} << "33 A0 0F" << false;
    // Emptying either field empties both, writes FF 00 00 and leaves the invalid flag set. In
    // every other row, leaving clears the flag.
    QTest::newRow("fleet emptied") << "33 F5 01" << "txtFleet" << "<" << QStringList{"", "1500"} << "33 F5 01"
                                   << QStringList{"", ""} << "FF 00 00" << true;
    QTest::newRow("ID emptied") << "33 F5 01" << "txtID" << "<" << QStringList{"150", ""} << "33 F5 01"
                                << QStringList{"", ""} << "FF 00 00" << true;
    // No action at all: a fleet byte of 0 shows 99, and merely leaving clamps it to 100 and writes
    // 01.
    QTest::newRow("fleet byte 0 loads as 99") << "00 F5 01" << "txtFleet" << "" << QStringList{"99", "1500"}
                                              << "00 F5 01" << QStringList{"100", "1500"} << "01 F5 01" << false;
}

void QuorlinkFormTest::ownFleetAndIDPair()
{
    QFETCH(QString, loaded);
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QStringList, shownBefore);
    QFETCH(QString, bytesBefore);
    QFETCH(QStringList, shownAfter);
    QFETCH(QString, bytesAfter);
    QFETCH(bool, flagAfter);
    Session s;
    s.program.image.setBytes(0x170, QByteArray::fromHex(loaded.toLatin1()));
    QuorlinkForm *w = s.open();
    auto *box = w->findChild<EntryField *>(field);
    // The spin buttons beside whichever box is under test, used by the "down button" rows.
    UpDown *upDown = box == w->txtFleet ? w->updFleet : w->updID;
    s.focusOn(box);
    // The flag is set only after the form has opened, so its final value shows what leaving the
    // field did to it.
    s.program.QuorlinkOwnIDInvalid = true;
    if (action == QLatin1String("up"))
        s.key(Qt::Key_Up);
    else if (action == QLatin1String("down button"))
        QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
    else if (action == QLatin1String("<"))
        s.key(Qt::Key_Backspace);
    else
        s.type(action);
    QCOMPARE((QStringList{w->txtFleet->text(), w->txtID->text()}), shownBefore);
    QCOMPARE(s.hex(0x170, 3), bytesBefore);
    // Moving focus to the baud rate is what commits the pair; the bytes checked just before show
    // what the keystroke alone wrote.
    s.focusOn(w->cboBaudRate);
    QCOMPARE((QStringList{w->txtFleet->text(), w->txtID->text()}), shownAfter);
    QCOMPARE(s.hex(0x170, 3), bytesAfter);
    QCOMPARE(s.program.QuorlinkOwnIDInvalid, flagAfter);
    // The fleet spin control follows the stored byte: 0 when erased (0xFF), otherwise the raw
    // byte, such as 0x34 for fleet 151.
    QCOMPARE(w->updFleet->value(), int(s.byte(0x170) == 0xFF ? 0 : s.byte(0x170)));
}

// Values are stored little-endian. Typed 9999 is clamped to 6000 (70 17). Up from the default 400
// gives 401 (91 01). A timer of 0 shows Off. 350 is clamped to 300 (2C 01). Up from 300 wraps to
// Off (00 00). Down on the baud rate moves from 1200 to index 1.
void QuorlinkFormTest::settingsByKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");  // typed; "^" Up, "v" Down, " " Space
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("TX delay 9999") << "txtDelayTime" << "9999" << 0x173 << "70 17" << "6000";
    QTest::newRow("TX delay 0050") << "txtDelayTime" << "0050" << 0x173 << "32 00" << "50";
    QTest::newRow("TX delay Up") << "txtDelayTime" << "^" << 0x173 << "91 01" << "401";
    QTest::newRow("timer 0") << "txtMsgModeTimer" << "0" << 0x176 << "00 00" << "Off";
    QTest::newRow("timer 005") << "txtMsgModeTimer" << "005" << 0x176 << "05 00" << "005";
    QTest::newRow("timer 350") << "txtMsgModeTimer" << "350" << 0x176 << "2C 01" << "300";
    QTest::newRow("timer typed 300, Up") << "txtMsgModeTimer" << "300^" << 0x176 << "00 00" << "Off";
    QTest::newRow("baud rate 2400") << "cboBaudRate" << "v" << 0x175 << "01" << "2400";
    QTest::newRow("side tone off") << "chkSideTone" << " " << 0x178 << "00" << "";
}

void QuorlinkFormTest::settingsByKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(int, address);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Session s;
    QuorlinkForm *w = s.open();
    auto *widget = w->findChild<QWidget *>(field);
    // A stored value is either "hh" or "hh hh", so any length over 2 means a two-byte field.
    const int width = stored.size() > 2 ? 2 : 1;
    const QString before = s.hex(address, width);
    s.focusOn(widget);
    for (QChar c : keys) {
        if (c == QLatin1Char('^'))
            s.key(Qt::Key_Up);
        else if (c == QLatin1Char('v'))
            s.key(Qt::Key_Down);
        else if (c == QLatin1Char(' '))
            s.key(Qt::Key_Space);
        else
            s.type(QString(c));
    }
    // Keys alone must write nothing while the field keeps the focus; only leaving it commits.
    QCOMPARE(s.hex(address, width), before);  // nothing before the field is left
    s.leave();
    QCOMPARE(s.hex(address, width), stored);
    // Only line edits and combo boxes have text to compare; the check box row gives an empty shown
    // value and is checked through its byte.
    if (auto *text = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(text->text(), shown);
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        QCOMPARE(list->currentText(), shown);
}

void QuorlinkFormTest::erasedTimersWaitForAcceptance()
{
    Session s;
    // Erases the whole block from TX delay to side tone: delay at 0x173–0x174, baud rate at 0x175,
    // timer at 0x176–0x177 and side tone at 0x178.
    s.program.image.setBytes(0x173, QByteArray::fromHex("FFFFFFFFFFFF"));
    QuorlinkForm *w = s.open();
    QCOMPARE(w->txtDelayTime->text(), QStringLiteral("400"));
    QCOMPARE(w->txtMsgModeTimer->text(), QStringLiteral("300"));
    QCOMPARE(w->cboBaudRate->currentIndex(), -1);
    QVERIFY(!w->chkSideTone->isChecked());  // an erased side tone is off
    QCOMPARE(s.hex(0x173, 6), QStringLiteral("FF FF FF FF FF FF"));
    s.focusOn(w->cboBaudRate);
    // The defaults shown are written only once the fields are left. The baud rate stays 0xFF
    // because no entry is selected.
    for (int k = 0; k < 4; ++k)
        s.leave();
    QCOMPARE(s.hex(0x173, 6), QStringLiteral("90 01 FF 2C 01 00"));  // no baud rate: 0xFF again
}

// The grid records are three bytes, a fleet byte and then an ID word. Going by the addresses used,
// rows 1–5 start at 0x1C0 in steps of 3 (row 4 is at 0x1C9), and rows 6–8 start at 0x1D3 (row 8 is
// at 0x1D9). In the grid, a fleet byte of 0 and an ID word of 0 show "All", and 0xFF bytes show
// empty.
void QuorlinkFormTest::fleetListKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("5 on fleet 1") << 1 << 1 << int(Qt::Key_5) << 0 << "100" << QStringList{"100", "All"} << 0x1C0
                                  << "01 00 00";
    QTest::newRow("A on ID 6") << 6 << 2 << int(Qt::Key_A) << 0 << "All" << QStringList{"All", "All"} << 0x1D3
                               << "00 00 00";
    QTest::newRow("Ctrl+A on ID 6") << 6 << 2 << int(Qt::Key_A) << int(Qt::ControlModifier) << "All"
                                    << QStringList{"All", "All"} << 0x1D3 << "00 00 00";
    // A keypad digit on an empty ID opens it at the minimum 1000, that is word 1 (00 01 00), with
    // the fleet filled as All.
    QTest::newRow("keypad 7 on ID 8") << 8 << 2 << int(Qt::Key_7) << int(Qt::KeypadModifier) << "1000"
                                      << QStringList{"All", "1000"} << 0x1D9 << "00 01 00";
    // Shift+3 must open the fleet editor whether the platform reports it as # or as 3.
    QTest::newRow("Shift+3 as # on fleet 4") << 4 << 1 << int(Qt::Key_NumberSign) << int(Qt::ShiftModifier) << "100"
                                             << QStringList{"100", "All"} << 0x1C9 << "01 00 00";
    QTest::newRow("Shift+3 as 3 on fleet 4") << 4 << 1 << int(Qt::Key_3) << int(Qt::ShiftModifier) << "100"
                                             << QStringList{"100", "All"} << 0x1C9 << "01 00 00";
}

void QuorlinkFormTest::fleetListKeys()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, editorText);
    QFETCH(QStringList, cells);
    QFETCH(int, address);
    QFETCH(QString, bytes);
    Session s;
    s.loadSample();
    // Channel records 2 and 5 of the loaded sample are saved, so the end of the test can prove
    // that editing the fleet list never touches them.
    const QString channels = vqtest::recordHex(s.program, 2) + vqtest::recordHex(s.program, 5);
    QuorlinkForm *w = s.open();
    s.showTab(1);
    s.goTo(w->msgFleetList, row, column);
    s.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(w->txtFleetList->isVisible());
    QCOMPARE(w->txtFleetList->text(), editorText);
    // The key that opens the editor counts as typed: the cursor sits after the first character,
    // and the row is already written to the image.
    QCOMPARE(w->txtFleetList->cursorPosition(), 1);
    QCOMPARE(s.row(row), cells);
    QCOMPARE(s.hex(address, 3), bytes);
    // Enter leaves the entry as it stands.
    s.key(Qt::Key_Return);
    QVERIFY(w->txtFleetList->isHidden());
    QCOMPARE(s.row(row), cells);
    QCOMPARE(s.hex(address, 3), bytes);
    QCOMPARE(vqtest::recordHex(s.program, 2) + vqtest::recordHex(s.program, 5), channels);
}

void QuorlinkFormTest::fleetListDeletionAndEscape()
{
    Session s;
    s.program.image.setBytes(0x1C3, QByteArray::fromHex("33F501"));
    // Sets one byte of channel 3's record to a nonzero value; the loop then checks that deleting
    // grid row 2 leaves this byte alone.
    s.program.image[0x10 * 3 + 14] = 0xB3;  // channel 3 names entry 2
    QuorlinkForm *w = s.open();
    QCOMPARE(s.row(2), QStringList({"150", "1500"}));
    s.showTab(1);
    for (int column : {1, 2}) {
        s.goTo(w->msgFleetList, 2, column);
        // Enter opens the editor with its whole text selected, so the Backspace below deletes
        // everything at once.
        s.key(Qt::Key_Return);
        QCOMPARE(w->txtFleetList->selectedText(), w->txtFleetList->text());
        s.key(Qt::Key_Backspace);
        // Deleting either cell clears the whole row at once, both cells and all three bytes.
        QCOMPARE(s.row(2), QStringList({"", ""}));
        QCOMPARE(s.hex(0x1C3, 3), QStringLiteral("FF FF FF"));
        QCOMPARE(s.byte(0x10 * 3 + 14), uint8_t(0xB3));
        // Escape restores the row and its bytes as they were when the edit opened, and returns
        // focus to the grid.
        s.key(Qt::Key_Escape);
        QVERIFY(w->txtFleetList->isHidden());
        QCOMPARE(s.focus(), static_cast<QWidget *>(w->msgFleetList));
        QCOMPARE(s.row(2), QStringList({"150", "1500"}));
        QCOMPARE(s.hex(0x1C3, 3), QStringLiteral("33 F5 01"));
    }
    // Deleted and left: the entry stays empty, and so does the row.
    s.key(Qt::Key_Return);
    // Without Escape, the deletion is kept on leaving. The neighbouring rows 1 and 3, at 0x1C0 and
    // 0x1C6, stay as loaded.
    s.key(Qt::Key_Backspace);
    s.focusOn(w->cmdHelp);
    QCOMPARE(s.row(2), QStringList({"", ""}));
    QCOMPARE(s.hex(0x1C3, 3), QStringLiteral("FF FF FF"));
    QCOMPARE(s.hex(0x1C0, 3), QStringLiteral("FF FF FF"));
    QCOMPARE(s.hex(0x1C6, 3), QStringLiteral("FF FF FF"));
}

void QuorlinkFormTest::fleetListEnterOrder()
{
    Session s;
    QuorlinkForm *w = s.open();
    s.showTab(1);
    // Enter opens an editor, and a second Enter closes it and moves on: from a fleet to the ID in
    // the same row, from an ID to the next row's fleet, and from the last ID (8, 2) nowhere.
    const std::pair<QPoint, QPoint> moves[] = {
        {{3, 1}, {3, 2}},
        {{3, 2}, {4, 1}},
        {{8, 2}, {8, 2}},
    };
    for (const auto &[from, to] : moves) {
        s.goTo(w->msgFleetList, from.x(), from.y());
        s.key(Qt::Key_Return);
        QVERIFY(w->txtFleetList->isVisible());
        QCOMPARE(w->fleetListEditor->column(), from.y());
        s.key(Qt::Key_Return);
        QVERIFY(w->txtFleetList->isHidden());
        QCOMPARE(QPoint(w->msgFleetList->currentRow(), w->msgFleetList->currentColumn()), to);
    }
    // Nothing was typed: every entry is still empty.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(s.row(k), QStringList({"", ""}));
    // The 0x1C bytes cover every record from 0x1C0 through row 8, including the four bytes between
    // rows 5 and 6.
    QCOMPARE(s.bytes(0x1C0, 0x1C), QByteArray(0x1C, char(0xFF)));
}

void QuorlinkFormTest::fleetListOpeningIsNoChange()
{
    // An ID alone (from a data file): a click on its empty fleet cell, then
    // leaving or Enter, changes nothing; typing does.
    Session s;
    // Row 7 gets an empty fleet (0xFF) beside an ID word of 0, which shows as "All".
    s.program.image.setBytes(0x1D6, QByteArray::fromHex("FF0000"));
    QuorlinkForm *w = s.open();
    QCOMPARE(s.row(7), QStringList({"", "All"}));
    s.showTab(1);
    s.clickCell(w->msgFleetList, 7, 1);
    QVERIFY(w->txtFleetList->isVisible());
    // The editor lies exactly over the clicked cell, as measured in the coordinates of
    // pageFleetList.
    QCOMPARE(QRect(w->txtFleetList->geometry()), w->msgFleetList->cellRect(7, 1, w->pageFleetList));
    s.focusOn(w->cmdClose);
    QVERIFY(w->txtFleetList->isHidden());
    QCOMPARE(s.row(7), QStringList({"", "All"}));
    QCOMPARE(s.hex(0x1D6, 3), QStringLiteral("FF 00 00"));
    s.clickCell(w->msgFleetList, 7, 1);
    // Enter on an unchanged cell writes nothing but still moves on to the ID cell.
    s.key(Qt::Key_Return);
    QCOMPARE(s.hex(0x1D6, 3), QStringLiteral("FF 00 00"));
    QCOMPARE(QPoint(w->msgFleetList->currentRow(), w->msgFleetList->currentColumn()), QPoint(7, 2));
    // Typed into, the fleet comes with the ID kept.
    s.goTo(w->msgFleetList, 7, 1);
    // A digit in the empty fleet opens it at the minimum 100 (byte 01) and keeps the ID as it was;
    // the Escape after it undoes both.
    s.key(Qt::Key_2);
    QCOMPARE(s.row(7), QStringList({"100", "All"}));
    QCOMPARE(s.hex(0x1D6, 3), QStringLiteral("01 00 00"));
    s.key(Qt::Key_Escape);
    QCOMPARE(s.row(7), QStringList({"", "All"}));
    QCOMPARE(s.hex(0x1D6, 3), QStringLiteral("FF 00 00"));
}

void QuorlinkFormTest::fleetListTyping()
{
    Session s;
    QuorlinkForm *w = s.open();
    s.showTab(1);
    // The first digit of 100 selected and 2 typed gives 200.
    s.goTo(w->msgFleetList, 1, 1);
    // The first digit typed into an empty fleet gives 100, whatever the digit is.
    s.key(Qt::Key_1);
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("100"));
    w->txtFleetList->setSelection(0, 1);
    s.type(QStringLiteral("2"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("200"));
    // 200 is stored as 200 − 99 = 101, that is 0x65.
    QCOMPARE(s.hex(0x1C0, 3), QStringLiteral("65 00 00"));
    // A or a only over the whole text.
    w->txtFleetList->setSelection(1, 1);
    s.type(QStringLiteral("a"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("200"));
    w->txtFleetList->selectAll();
    s.type(QStringLiteral("a"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("All"));
    QCOMPARE(s.hex(0x1C0, 3), QStringLiteral("00 00 00"));
    s.key(Qt::Key_Return);
    // The first digit gives 1000 at once; a full ID takes no further digit,
    // over a selection it does.
    s.key(Qt::Key_Return);
    // The first Enter closed the fleet editor and moved to the ID cell; the second opened the
    // editor there.
    QCOMPARE(w->fleetListEditor->column(), 2);
    s.type(QStringLiteral("4"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("1000"));
    s.type(QStringLiteral("4"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("1000"));
    w->txtFleetList->setSelection(0, 1);
    s.type(QStringLiteral("4"));
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("4000"));
    // 4000 is stored as 4000 − 999 = 3001, that is 0x0BB9, after a fleet byte of 0 for All.
    QCOMPARE(s.hex(0x1C0, 3), QStringLiteral("00 B9 0B"));
    // Ctrl+V is swallowed.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    w->txtFleetList->selectAll();
    s.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->txtFleetList->text(), QStringLiteral("4000"));
    // The window unloaded while its editor has the focus.
    s.form->CloseAllEditors();
    // Lets the deferred deletion of the closed window run. Afterwards the window is gone, and the
    // value typed while its editor had the focus is still in the image.
    QCoreApplication::processEvents();
    QVERIFY(!s.window());
    QCOMPARE(s.hex(0x1C0, 3), QStringLiteral("00 B9 0B"));
}

void QuorlinkFormTest::tabsKeepTheGridOutOfReach()
{
    Session s;
    QuorlinkForm *w = s.open();
    for (int tab : {0, 1}) {
        s.showTab(tab);
        s.focusOn(w->cmdHelp);
        QSet<QWidget *> visited;
        // Twenty moves from Help are enough to go all the way round either tab. visited records
        // every widget that took the focus on the way.
        for (int k = 0; k < 20; ++k) {
            s.leave();
            visited.insert(s.focus());
        }
        QCOMPARE(visited.contains(w->msgFleetList), tab == 1);
        QCOMPARE(visited.contains(w->txtFleet), tab == 0);
        QVERIFY(visited.contains(w->cmdClose));
    }
    // Enter on the tab strip moves on as Tab does.
    s.focusOn(w->SSTab1->tabBar());
    s.key(Qt::Key_Return);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->msgFleetList));
}

void QuorlinkFormTest::pastes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("column");  // of the fleet list
    QTest::addColumn<bool>("middleButton");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("stored");
    // Only the ASCII digits count. Here seven nines reach the own ID, which shows its maximum 4999
    // (A0 0F). The grid fleet shows its maximum 349, stored as 349 − 99 = 250 (FA).
    const QString foreign = QString::fromUtf8("x9中9ÿ99999");
    for (bool middle : {false, true}) {
        const char *how = middle ? "middle button" : "Shift+Insert";
        QTest::addRow("own ID, %s", how) << "txtID" << 0 << middle << foreign << "4999" << 0x171 << "A0 0F";
        QTest::addRow("fleet list fleet, %s", how) << "txtFleetList" << 1 << middle << foreign << "349" << 0x1C0
                                                   << "FA 00 00";
        // From -12三34A5, only 1234 reaches the ID, which is stored as 1234 − 999 = 235 (EB 00)
        // after a fleet byte of 0 for All.
        QTest::addRow("fleet list ID, %s", how) << "txtFleetList" << 2 << middle << QString::fromUtf8("-12三34A5")
                                                << "1234" << 0x1C0 << "00 EB 00";
    }
}

void QuorlinkFormTest::pastes()
{
    QFETCH(QString, box);
    QFETCH(int, column);
    QFETCH(bool, middleButton);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, address);
    QFETCH(QString, stored);
    Session s;
    QuorlinkForm *w = s.open();
    auto *field = w->findChild<EntryField *>(box);
    // The cell editor exists only inside an edit, so the grid is shown and Enter opens the
    // requested cell first.
    if (field == w->txtFleetList) {
        s.showTab(1);
        s.goTo(w->msgFleetList, 1, column);
        s.key(Qt::Key_Return);
    } else {
        s.focusOn(field);
    }
    QCOMPARE(s.focus(), static_cast<QWidget *>(field));
    // paste() reports false where middle-button pasting needs a mouse selection the platform
    // lacks, and those rows are skipped.
    if (!s.paste(pasted, middleButton))
        QSKIP("the platform has no mouse selection");
    // The own fields commit on leaving. The cell editor writes at once, as fleetListKeys shows, so
    // it is not left.
    if (field != w->txtFleetList)
        s.leave();
    QCOMPARE(field->text(), shown);
    // A stored string of n bytes has length 3n − 1: "A0 0F" has length 5, which gives 2 bytes, and
    // "FA 00 00" has length 8, which gives 3.
    QCOMPARE(s.hex(address, stored.size() / 3 + 1), stored);
}

// QTEST_MAIN creates the application and runs every slot in order. The moc include supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(QuorlinkFormTest)
#include "tst_quorlink_form.moc"

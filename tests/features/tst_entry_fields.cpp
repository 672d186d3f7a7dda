// The field behaviour that every feature, scan and signalling editor shares,
// on a small editor window inside the running main window: what reaches a
// text box (typed, pasted, dropped, from an input method), arrow keys and
// up-down buttons that never write the image, and when a field is accepted:
// a move within the window (validation, a refusal keeping the focus), a move
// to another window, Close and the close box, and a window hidden or unloaded.

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

#include "features/FeatureEditor.h"
#include "features/OptionalFeatureFields.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "support/AppSession.h"
#include "support/DialogAnswerer.h"
#include "support/MouseClicks.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

namespace of = optional_features;

// The probe editor is registered for the slot of a real signalling editor, so opening that slot
// shows a ProbeEditor. The second slot gives a second, independent probe window for the tests that
// click from one editor into another.
constexpr int kProbeSlot = SlotDTMF;
constexpr int kOtherProbeSlot = SlotQuorlink;
// The code field is loaded from, and stored to, ten bytes starting here. The tests compare these
// bytes directly to see whether anything was written.
constexpr int kCodeAddress = 0x120;

// An editor with one field of each kind and a code field that refuses fewer
// than three characters, as the signalling editors' code fields do.
class ProbeEditor : public FeatureEditor {
public:
    // All fields are created first and only then loaded from the image, so each field starts with
    // what the image holds. The code field keeps its last loaded or accepted text in oldCode so
    // that a refusal can put it back.
    explicit ProbeEditor(Program &program, int slot = kProbeSlot) : FeatureEditor(program, slot, 5000, 4000)
    {
        setObjectName(QStringLiteral("ProbeEditor"));
        label = addLabel("lblTOT", QRect(200, 200, 1200, 300));
        tot = addStepped(of::txtTOT, QRect(1500, 200, 1650, 300), QRect(2900, 230, 240, 240));
        code = addEntry("txtCode", QRect(1500, 600, 1650, 300), Typing{DigitCharacter, 10}, 4507, true);
        // The accept callback counts every call before deciding. Fewer than three characters shows
        // the message, restores oldCode and returns false, so a refusal writes nothing and the
        // image keeps its old bytes. Otherwise the text becomes oldCode and is stored.
        addField(code, [this] {
            ++codeAccepts;
            if (code->text().size() < 3) {
                showMessage(QStringLiteral("Invalid Data."), QStringLiteral("Error"), MsgIcon::Error);
                code->setText(oldCode);
                return false;
            }
            oldCode = code->text();
            // Storing "1234" here writes the four digits followed by 0xFF;
            // validationStoresTwiceAndMovesOn checks this in the first five bytes.
            StoreSingleByteText(program_.image, kCodeAddress, 10, oldCode);
            return true;
        });
        mic = addList(of::cboMICSens, QRect(1500, 1000, 1650, 315));
        beep = addCheck(of::chkBeep, QRect(1500, 1400, 2000, 255));
        addButtons(QRect(1000, 2400, 1100, 370), QRect(2300, 2400, 1100, 370), 4500);
        // A fresh session holds 4 in the TOT byte, which loads as 60 (load_data's "TOT 4" row).
        // That is the value upDownButtons steps from.
        tot->load();
        oldCode = LoadSingleByteText(program_.image, kCodeAddress, 10);
        code->setText(oldCode);
        loadList(mic, of::cboMICSens);
        loadCheck(beep, of::chkBeep);
    }
    QLabel *label = nullptr;
    SteppedEntryField *tot = nullptr;
    EntryField *code = nullptr;
    QComboBox *mic = nullptr;
    QCheckBox *beep = nullptr;
    // The tests expect this to be "000" in a fresh session; it is what every refusal restores.
    QString oldCode;
    // This counts calls, valid or not. It lets the tests tell validation on a move within the
    // window apart from the separate acceptance that follows when the field loses focus.
    int codeAccepts = 0;
};

struct Session : vqtest::AppSession {
    // Both probe slots are registered before anything opens. The main window must be active before
    // the test starts, because focus moves and key clicks go nowhere useful in an inactive window.
    Session()
    {
        for (int slot : {kProbeSlot, kOtherProbeSlot})
            form->registerEditor(slot, [slot](MDIForm1 &f) -> EditorWindow * { return new ProbeEditor(f.program(), slot); });
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The events are run after showing, so the window exists and is visible before the test
    // touches it. The result is null when the slot has no window.
    ProbeEditor *open(int slot = kProbeSlot)
    {
        form->ShowEditorWindow(slot);
        QCoreApplication::processEvents();
        return editor(slot);
    }
    // The static_cast holds because both registered slots create a ProbeEditor. A closed slot
    // gives null, which the close tests wait for.
    ProbeEditor *editor(int slot = kProbeSlot) const { return static_cast<ProbeEditor *>(form->editorWindow(slot)); }

    static QWidget *focus() { return QApplication::focusWidget(); }
    // Focus is given with a mouse reason, and focus events run before returning, so the field's
    // own focus handling is done before anything is typed.
    void focusOn(QWidget *w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Each character goes to whatever has the focus at that moment, so a focus move during typing
    // sends the rest elsewhere. Only characters that Latin-1 can hold are meant to pass through
    // toLatin1.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(focus(), c.toLatin1());
    }
    // Events run after the key, so a focus move or message box that the key starts has begun
    // before the test checks anything.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
        QCoreApplication::processEvents();
    }
    uint8_t byte(int address) const { return program.image.at(address); }
    // After a message box: the main window active again, as the window
    // system makes it (the offscreen platform does not).
    void reactivate()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
};

// A drag-enter and then a drop are sent straight to the target's centre, without a real drag. Both
// are delivered synchronously, so the stack-held mime data outlives them.
void dropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

}  // namespace

class EntryFieldsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textArrivingAnyWay_data();
    void textArrivingAnyWay();
    void stepsWriteNothing();
    void upDownButtons();
    void validationStoresTwiceAndMovesOn();
    void enterMovesOnAndAccepts();
    void refusalKeepsFocus();
    void anotherWindowIsLossOfFocusOnly();
    void clickOnAWindowsEmptyPart_data();
    void clickOnAWindowsEmptyPart();
    void closeAcceptsFocusedField_data();
    void closeAcceptsFocusedField();
    void hiddenOrUnloadedStoresNothing_data();
    void hiddenOrUnloadedStoresNothing();
    void noContextMenu();
    void wheelOverUnfocusedList();
};

// Every row feeds the TOT text box, which holds at most three digits; only the route the text
// takes changes.
void EntryFieldsTest::textArrivingAnyWay_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("before");  // the field's text, wholly selected
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    // Letters are dropped and the fourth digit finds the field full: "1a2b3c4" gives "123".
    QTest::newRow("typed") << "keys" << "" << "1a2b3c4" << "123";
    // A full field whose whole text is selected still takes a typed digit in place of that text.
    QTest::newRow("typed over a selection at the limit") << "keys" << "600" << "7" << "7";
    // Ctrl+V pastes nothing into these fields, while Shift+Insert pastes filtered text.
    QTest::newRow("Ctrl+V") << "ctrl+v" << "" << "45" << "";
    QTest::newRow("Shift+Insert") << "shift+insert" << "" << "9x8y7z6" << "987";
    // The two selected characters are replaced, and the paste is cut to the three-digit limit:
    // "5555" gives "555".
    QTest::newRow("Shift+Insert over a selection") << "shift+insert" << "60" << "5555" << "555";
    QTest::newRow("dropped") << "drop" << "" << "5q5q5q5" << "555";
    // A committed input-method string goes through the same filter: the Chinese character and
    // y-umlaut are dropped, and the digits are cut to three.
    QTest::newRow("input method") << "ime" << "" << QString::fromUtf8("中12ÿ345") << "123";
}

void EntryFieldsTest::textArrivingAnyWay()
{
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, after);
    Session s;
    ProbeEditor *e = s.open();
    EntryField *field = e->tot->text();
    s.focusOn(field);
    field->setText(before);
    field->selectAll();
    if (way == QLatin1String("keys")) {
        s.type(input);
    } else if (way == QLatin1String("drop")) {
        // The drop lands in an empty, unselected field, so the result depends on the dropped text
        // alone.
        field->deselect();
        field->clear();
        dropText(field, input);
    } else if (way == QLatin1String("ime")) {
        // A commit string with no preedit text, as an input method sends when it finishes.
        QInputMethodEvent event;
        event.setCommitString(input);
        QCoreApplication::sendEvent(field, &event);
    } else {
        // Both paste keys read the application clipboard, so it is set before the key.
        QGuiApplication::clipboard()->setText(input);
        if (way == QLatin1String("ctrl+v"))
            s.key(Qt::Key_V, Qt::ControlModifier);
        else
            s.key(Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(field->text(), after);
    // Whichever way the text arrived, only the text box changed; the image keeps its starting 4
    // until a field is accepted.
    QCOMPARE(s.byte(of::TOTTime), uint8_t(4));  // nothing stored yet
}

void EntryFieldsTest::stepsWriteNothing()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->tot->text());
    s.type(QStringLiteral("600"));
    s.key(Qt::Key_Up);  // typed top end: wraps
    // 600 is the top of the range (position 40), so Up wraps to the bottom value, 15, and leaves
    // it selected.
    QCOMPARE(e->tot->text()->text(), QStringLiteral("15"));
    QCOMPARE(e->tot->text()->selectedText(), QStringLiteral("15"));
    // Down from the bottom wraps back to the top, 600.
    s.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(e->tot->text()->text(), QStringLiteral("600"));
    // An ordinary step moves by 15: 600 gives 585.
    s.key(Qt::Key_Down);
    QCOMPARE(e->tot->text()->text(), QStringLiteral("585"));
    QCOMPARE(s.byte(of::TOTTime), uint8_t(4));
    // Tab accepts the field: 585 is position 39 (585 / 15). This is the first write of the whole
    // test.
    s.key(Qt::Key_Tab);
    QCOMPARE(s.byte(of::TOTTime), uint8_t(39));
}

void EntryFieldsTest::upDownButtons()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->code);
    // The button takes no focus of its own. A click on it therefore cannot steal the focus, and
    // the focus goes to its text box instead.
    auto *up = e->tot->upDown()->upButton();
    QCOMPARE(up->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(up, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The button steps and puts the focus into its text box.
    QCOMPARE(e->tot->text()->text(), QStringLiteral("75"));
    QCOMPARE(s.focus(), e->tot->text());
    // The click shows 75, one step up from the loaded 60, but stores nothing.
    QCOMPARE(s.byte(of::TOTTime), uint8_t(4));
    QTest::mouseClick(e->tot->upDown()->downButton(), Qt::LeftButton);
    QTest::mouseClick(e->tot->upDown()->downButton(), Qt::LeftButton);
    // Two clicks down from 75 give 45. The byte still holds 4 because steps never write.
    QCOMPARE(e->tot->text()->text(), QStringLiteral("45"));
    QCOMPARE(s.byte(of::TOTTime), uint8_t(4));
}

void EntryFieldsTest::validationStoresTwiceAndMovesOn()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->code);
    s.type(QStringLiteral("1234"));
    // One Tab both validates the code field and, as the focus leaves it, accepts it again.
    s.key(Qt::Key_Tab);
    QCOMPARE(s.focus(), e->mic);
    QCOMPARE(e->codeAccepts, 2);  // validation, then the loss of focus
    // The image holds the four digits followed by 0xFF.
    QCOMPARE(s.program.image.bytes(kCodeAddress, 5), QByteArray("1234\xFF"));
}

void EntryFieldsTest::enterMovesOnAndAccepts()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->tot->text());
    s.type(QStringLiteral("100"));
    // Return behaves like Tab here. It accepts 100, which shows as 105 at position 7 (7 × 15) and
    // is stored as 7, then moves the focus to the code field.
    s.key(Qt::Key_Return);
    QCOMPARE(s.focus(), e->code);
    QCOMPARE(e->tot->text()->text(), QStringLiteral("105"));
    QCOMPARE(s.byte(of::TOTTime), uint8_t(7));
    // Lists and check boxes move on as well.
    s.focusOn(e->mic);
    s.key(Qt::Key_Down);  // High
    // Lists and check boxes also accept and move on with either Enter key. The list's index 1
    // entry, High, is stored as 1, as in lists_data's "mic 1" row.
    s.key(Qt::Key_Enter);
    QCOMPARE(s.focus(), e->beep);
    QCOMPARE(s.byte(of::MicSensitivity), uint8_t(1));
    // Space toggles the check box. The stored 0 shows it was checked before and is now cleared.
    s.key(Qt::Key_Space);
    s.key(Qt::Key_Return);
    // After the last field the focus goes to the Close button.
    QCOMPARE(s.focus(), e->cmdClose);
    QCOMPARE(s.byte(of::BeepEnable), uint8_t(0));
}

void EntryFieldsTest::refusalKeepsFocus()
{
    Session s;
    ProbeEditor *e = s.open();
    // These are the code bytes before any entry, kept to show that a refusal writes none of them.
    const QByteArray before = s.program.image.bytes(kCodeAddress, 10);
    s.focusOn(e->code);
    s.type(QStringLiteral("12"));
    {
        // The answerer presses Ok on the message box while the key click is waiting. waitDone
        // confirms that the box appeared and was answered.
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);
        s.key(Qt::Key_Tab);
        QVERIFY(answers.waitDone());
        QCOMPARE(answers.seen.value(0).text, QStringLiteral("Invalid Data."));
    }
    s.reactivate();
    QCOMPARE(s.focus(), e->code);
    // The refusal puts back the loaded text, "000", in place of "12".
    QCOMPARE(e->code->text(), QStringLiteral("000"));
    QCOMPARE(e->codeAccepts, 1);  // refused on validation: no loss of focus
    QCOMPARE(s.program.image.bytes(kCodeAddress, 10), before);

    // A click on Close is a move to the button: refused, the window stays.
    e->code->setText(QStringLiteral("9"));
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);
        // A click on Close first moves the focus to the button, which validates the code field.
        // The single refusal message stops the close.
        QTest::mouseClick(e->cmdClose, Qt::LeftButton);
        QVERIFY(answers.waitDone());
        QCOMPARE(answers.seen.size(), 1);
    }
    s.reactivate();
    QVERIFY(s.editor());
    QCOMPARE(s.focus(), e->code);
    // The program still counts the slot as open.
    QVERIFY(s.program.SlotOpen[kProbeSlot]);

    // Put right, the next click closes it.
    e->code->setText(QStringLiteral("987"));
    // With three digits the move to Close is accepted and stored, and the window closes.
    // QTRY_VERIFY polls the event loop until it is gone.
    QTest::mouseClick(e->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!s.editor());
    // The image holds "987" followed by 0xFF.
    QCOMPARE(s.program.image.bytes(kCodeAddress, 4), QByteArray("987\xFF"));
}

void EntryFieldsTest::anotherWindowIsLossOfFocusOnly()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->code);
    s.type(QStringLiteral("12"));
    // The answerer is set up before the window switch, because the refusal's message box comes
    // from that switch.
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    // The channel list takes the focus: the field is accepted once, and its
    // refusal does not keep the focus.
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(SlotChannelList));
    QCoreApplication::processEvents();
    QVERIFY(answers.waitDone());
    s.reactivate();
    QCOMPARE(e->codeAccepts, 1);
    QVERIFY(s.focus() != e->code);
    // The refused text is put back even though the focus has moved on.
    QCOMPARE(e->code->text(), QStringLiteral("000"));

    // A valid entry is stored the same way.
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(kProbeSlot));
    s.focusOn(e->tot->text());
    s.type(QStringLiteral("30"));
    // Activating the channel list accepts the TOT field on loss of focus: 30 is position 2, stored
    // as 2.
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(SlotChannelList));
    QCoreApplication::processEvents();
    QCOMPARE(s.byte(of::TOTTime), uint8_t(2));
}

void EntryFieldsTest::clickOnAWindowsEmptyPart_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("otherWindow");
    for (const char *where : {"label", "empty part", "title bar"}) {
        // Three places that take no focus, each clicked in the probe window itself and in the
        // other probe window, make six rows.
        QTest::addRow("the window's %s", where) << QString::fromLatin1(where) << false;
        QTest::addRow("another editor's %s", where) << QString::fromLatin1(where) << true;
    }
}

void EntryFieldsTest::clickOnAWindowsEmptyPart()
{
    // Within the window, a click on what takes no focus moves no focus: no
    // validation, no message, nothing stored. On another editor window it
    // activates that window, which is the loss of focus alone.
    QFETCH(QString, where);
    QFETCH(bool, otherWindow);
    Session s;
    // The other window is opened first, so the probe window, opened second, is active when the
    // test starts.
    ProbeEditor *other = s.open(kOtherProbeSlot);
    ProbeEditor *e = s.open();
    QMdiSubWindow *frame = s.form->editorSubWindow(kProbeSlot);
    QMdiSubWindow *otherFrame = s.form->editorSubWindow(kOtherProbeSlot);
    otherFrame->move(frame->frameGeometry().bottomLeft() + QPoint(0, 1));  // clear of the first
    QCOMPARE(s.form->mdiArea()->activeSubWindow(), frame);
    const QByteArray before = s.program.image.bytes(kCodeAddress, 10);
    s.focusOn(e->code);
    s.type(QStringLiteral("12"));

    ProbeEditor *clicked = otherWindow ? other : e;
    QMdiSubWindow *clickedFrame = otherWindow ? otherFrame : frame;
    DialogAnswerer answers;
    // The answerer is only used when the click leaves the window; otherwise the test checks that
    // it saw nothing.
    answers.message(QMessageBox::Ok);  // the refusal, when the field is left
    if (where == QLatin1String("label")) {
        QTest::mouseClick(clicked->label, Qt::LeftButton);
    } else if (where == QLatin1String("empty part")) {
        QVERIFY(vqtest::clickEmptyPart(clicked->Scroller->panel()));
    } else {
        // This point lies above the frame's content widget, at half the width and half the
        // content's top offset, which is inside the title bar.
        const QPoint title(clickedFrame->width() / 2, clickedFrame->widget()->y() / 2);
        // The check confirms the point belongs to the frame itself and not to a child, so the
        // click reaches the title bar.
        QCOMPARE(s.form->childAt(clickedFrame->mapTo(s.form.get(), title)), clickedFrame);
        QTest::mouseClick(clickedFrame, Qt::LeftButton, Qt::NoModifier, title);
    }
    QCoreApplication::processEvents();
    // Activating the other window is a loss of focus for the code field. The field is accepted
    // once, refused with the message, and the focus does not come back to it.
    if (otherWindow) {
        QVERIFY(answers.waitDone());
        QCOMPARE(answers.seen.value(0).text, QStringLiteral("Invalid Data."));
        s.reactivate();
        QCOMPARE(s.form->mdiArea()->activeSubWindow(), otherFrame);
        QCOMPARE(e->codeAccepts, 1);
        QVERIFY(s.focus() != e->code);
        QCOMPARE(e->code->text(), QStringLiteral("000"));
    } else {
        // No message box appeared, because nothing was accepted within the window.
        QVERIFY(answers.seen.isEmpty());
        QCOMPARE(s.form->mdiArea()->activeSubWindow(), frame);
        QCOMPARE(e->codeAccepts, 0);
        QCOMPARE(s.focus(), e->code);
        QCOMPARE(e->code->text(), QStringLiteral("12"));
    }
    // Either way nothing was stored: a refusal writes nothing, and a click within the window
    // accepts nothing.
    QCOMPARE(s.program.image.bytes(kCodeAddress, 10), before);
}

void EntryFieldsTest::closeAcceptsFocusedField_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close clicked") << "click";
    QTest::newRow("Close by Alt+C") << "access key";
    QTest::newRow("close box") << "close box";
}

void EntryFieldsTest::closeAcceptsFocusedField()
{
    QFETCH(QString, how);
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->tot->text());
    // 16 is accepted as 30, position 2. Every way of closing must accept the focused field before
    // the window goes.
    s.type(QStringLiteral("16"));
    // Closing the frame directly stands in for the close box; the access-key row relies on Alt+C
    // reaching Close.
    if (how == QLatin1String("click"))
        QTest::mouseClick(e->cmdClose, Qt::LeftButton);
    else if (how == QLatin1String("access key"))
        s.key(Qt::Key_C, Qt::AltModifier);
    else
        s.form->editorSubWindow(kProbeSlot)->close();
    QTRY_VERIFY(!s.editor());
    QCOMPARE(s.byte(of::TOTTime), uint8_t(2));
    // After closing, the program no longer counts the slot as open.
    QVERIFY(!s.program.SlotOpen[kProbeSlot]);
}

void EntryFieldsTest::hiddenOrUnloadedStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > New") << "new";
    QTest::newRow("Close All Windows") << "close all";
    QTest::newRow("CloseAllEditors") << "unload";
}

void EntryFieldsTest::hiddenOrUnloadedStoresNothing()
{
    QFETCH(QString, how);
    Session s;
    // The value 9 differs from the typed 300 (position 20) and from the fresh document's 4, so the
    // final byte shows which of them was written.
    s.program.image[of::TOTTime] = 9;
    ProbeEditor *e = s.open();
    s.focusOn(e->tot->text());
    s.type(QStringLiteral("300"));
    // This snapshot is taken after typing; the typed 300 exists only in the text box.
    const RadioImage imageBefore = s.program.image;
    if (how == QLatin1String("new")) {
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);  // "All data will be cleared."
        s.form->MnuFileNew->trigger();
        QVERIFY(answers.waitDone());
        QCOMPARE(s.byte(of::TOTTime), uint8_t(4));  // the new document's own
        QVERIFY(!s.editor());
    } else if (how == QLatin1String("close all")) {
        // Close All leaves the image as it was, and the editor object still exists.
        s.form->MnuWindowCloseAll->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(s.program.image, imageBefore);
        QVERIFY(s.editor());
    } else {
        // Unloading every editor does not accept the focused field, so the image is unchanged.
        s.form->CloseAllEditors();
        QCoreApplication::processEvents();
        QCOMPARE(s.program.image, imageBefore);
    }
}

void EntryFieldsTest::noContextMenu()
{
    Session s;
    ProbeEditor *e = s.open();
    for (QWidget *field : {static_cast<QWidget *>(e->tot->text()), static_cast<QWidget *>(e->code)}) {
        const QPoint at = field->rect().center();
        // A right press, the context-menu event that the window system would send, and the release
        // are delivered directly to each field.
        QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &menu);
        QTest::mouseRelease(field, Qt::RightButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        // Neither a popup is open nor a menu created under the field.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(field->findChildren<QMenu *>().isEmpty());
    }
}

void EntryFieldsTest::wheelOverUnfocusedList()
{
    Session s;
    ProbeEditor *e = s.open();
    s.focusOn(e->tot->text());
    const QPoint at = e->mic->rect().center();
    // One notch down (angle delta −120) is sent over the list while the focus is in the TOT field.
    QWheelEvent wheel(at, e->mic->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(e->mic, &wheel);
    // The list keeps its first entry and the focus stays in the TOT field, so a wheel over an
    // unfocused list changes nothing.
    QCOMPARE(e->mic->currentIndex(), 0);
    QCOMPARE(s.focus(), static_cast<QWidget *>(e->tot->text()));
}

QTEST_MAIN(EntryFieldsTest)
#include "tst_entry_fields.moc"

// The editor windows and the Window menu, the arrangements, the navigation
// tree, the model dialog and the scrollable panel, offscreen; the keys of the
// editor windows once more on X11 (closeKeys).

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "channels/ChannelEditForm.h"
#include "channels/ChannelForm.h"
#include "channels/ChannelRecord.h"
#include "platform/HelpViewer.h"
#include "platform/ScrollablePanel.h"
#include "platform/Twips.h"
#include "shell/EditorWindow.h"
#include "shell/MDIForm1.h"
#include "shell/ModelTypeForm.h"
#include "shell/Program.h"
#include "shell/TreeViewForm.h"
#include "shell/WindowArrangement.h"
#include "support/AppSession.h"
#include "support/DialogAnswerer.h"
#include "support/RealClick.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

// A stand-in editor for a slot: it keeps whatever is typed into it, so that a
// reopened window can be told from a new one.
class StubEditor : public EditorWindow {
public:
    // Each stub gets an object name with its slot and a fixed size of 200 by 120, so tests can
    // tell stubs apart and arrangements start from known sizes.
    StubEditor(Program &p, int slot) : EditorWindow(p, slot)
    {
        setObjectName(QStringLiteral("Stub%1").arg(slot));
        resize(200, 120);
    }
    // Set by tests and read back after a reopen. The same text proves that the window was only
    // hidden and shown again.
    QString contents;
};

// The main window with stand-in editors in slots 1 to 7.
struct Session : vqtest::AppSession {
    // Slots 1 to 7 get factories that build stubs. The slot is captured by value, so each factory
    // makes the editor for its own slot. The main window is then given a fixed size, so the area
    // that tilings divide is the same on each run.
    Session()
    {
        for (int slot = 1; slot <= 7; ++slot)
            form->registerEditor(slot, [slot](MDIForm1 &f) -> EditorWindow * {
                return new StubEditor(f.program(), slot);
            });
        form->resize(1000, 700);
    }
    // The Window menu entry for slot k. Entries 0 to 8 are read by the helpers below.
    QAction *slot(int k) const { return form->MnuWindowSub[size_t(k)]; }
    QList<int> visibleSlots() const
    {
        QList<int> out;
        for (int k = 0; k < 9; ++k)
            if (slot(k)->isVisible())
                out << k;
        return out;
    }
    // Only entries that are visible and checked count, so a hidden entry left checked is ignored.
    QList<int> checkedSlots() const
    {
        QList<int> out;
        for (int k = 0; k < 9; ++k)
            if (slot(k)->isVisible() && slot(k)->isChecked())
                out << k;
        return out;
    }
};

}  // namespace

class EditorWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openTwiceMarksOnce();
    void closingLastEditorHidesWindowMenu();
    void closeAllThenReopen();
    void closeAllEditorsUnloadsHidden();
    void channelListReopenedFromEditMenu();
    void tilings_data();
    void tilings();
    void arrangementLeavesTreeInPlace();
    void treeRootText_data();
    void treeRootText();
    void treeDoubleClickTiming_data();
    void treeDoubleClickTiming();
    void treeEnterOpensChannelList();
    void treeReopeningMovesCheckMark();
    void treeSkipsEditorsNotBuilt();
    void modelDialogSelection_data();
    void modelDialogSelection();
    void modelChangeResetsDocument();
    void modelDialogCancelledWarning();
    void modelDialogKeysAndTitleBar();
    void helpFromAModalDialog();
    void scrollablePanel();
    void accessKeysOfTheFocusedWindow();
    void closeKeys_data();
    void closeKeys();
};

void EditorWindowsTest::openTwiceMarksOnce()
{
    Session s;
    s.form->MnuEditOptionalFeatures->trigger();
    // The channel list is open from the start of every session, so its entry 0 is visible next to
    // the new one. Entry texts begin with a space.
    QCOMPARE(s.visibleSlots(), QList<int>({0, 1}));
    QCOMPARE(s.slot(1)->text(), QStringLiteral(" Optional Features"));
    QCOMPARE(s.checkedSlots(), QList<int>({1}));
    QVERIFY(s.program.SlotOpen[1]);
    EditorWindow *first = s.form->editorWindow(1);

    // Activating the channel list marks its slot; the second Edit command
    // only brings the same window back to the front, which marks slot 1.
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(0));
    QCOMPARE(s.checkedSlots(), QList<int>({0}));
    s.form->MnuEditOptionalFeatures->trigger();
    QCOMPARE(s.form->editorWindow(1), first);
    QCOMPARE(s.checkedSlots(), QList<int>({1}));
}

void EditorWindowsTest::closingLastEditorHidesWindowMenu()
{
    Session s;
    // Channel list closed (flag cleared as its Close does), one editor open.
    s.program.ChannelFormOpen() = false;
    s.slot(0)->setVisible(false);
    s.form->MnuEditDTMF->trigger();
    QVERIFY(s.form->windowMenuVisible());
    s.form->CloseEditorWindow(4);
    QVERIFY(!s.program.SlotOpen[4]);
    QVERIFY(!s.form->editorWindow(4));
    QVERIFY(!s.form->windowMenuVisible());

    // With only the tree open, the menu stays, with no slot visible.
    s.form->MnuViewTreeView->trigger();
    s.form->MnuEditDTMF->trigger();
    s.form->CloseEditorWindow(4);
    QVERIFY(s.form->windowMenuVisible());
    QCOMPARE(s.visibleSlots(), QList<int>());
}

void EditorWindowsTest::closeAllThenReopen()
{
    Session s;
    s.form->MnuEditDTMF->trigger();
    s.form->MnuViewTreeView->trigger();
    auto *dtmf = static_cast<StubEditor *>(s.form->editorWindow(4));
    dtmf->contents = QStringLiteral("kept");

    // Close All only hides: all three windows become invisible, but their open flags stay set and
    // the windows stay loaded.
    s.form->MnuWindowCloseAll->trigger();
    QVERIFY(!s.form->editorSubWindow(0)->isVisible());
    QVERIFY(!s.form->editorSubWindow(4)->isVisible());
    QVERIFY(!s.form->editorSubWindow(kTreeWindow)->isVisible());
    QCOMPARE(s.visibleSlots(), QList<int>());
    QVERIFY(!s.form->windowMenuVisible());
    QVERIFY(s.program.ChannelFormOpen() && s.program.SlotOpen[4] && s.program.TreeViewFormOpen);

    s.form->MnuEditDTMF->trigger();
    // The same stub comes back with its text, and only its own window reappears, not the channel
    // list.
    QCOMPARE(static_cast<StubEditor *>(s.form->editorWindow(4))->contents, QStringLiteral("kept"));
    QVERIFY(s.form->editorSubWindow(4)->isVisible());
    QVERIFY(s.form->windowMenuVisible());
    QCOMPARE(s.visibleSlots(), QList<int>({4}));
    QVERIFY(!s.form->editorSubWindow(0)->isVisible());
}

void EditorWindowsTest::closeAllEditorsUnloadsHidden()
{
    Session s;
    s.form->MnuEditKeyAssignment->trigger();
    s.form->MnuViewTreeView->trigger();
    s.form->MnuWindowCloseAll->trigger();
    // After Close All, CloseAllEditors destroys the hidden editors and the tree, and clears their
    // flags. The channel list survives hidden and is moved to the top left.
    s.form->CloseAllEditors();
    QVERIFY(!s.form->editorWindow(2));
    QVERIFY(!s.form->editorWindow(kTreeWindow));
    QVERIFY(!s.program.SlotOpen[2]);
    QVERIFY(!s.program.TreeViewFormOpen);
    // The channel list stays loaded and hidden.
    QVERIFY(s.form->editorWindow(0));
    QVERIFY(!s.form->editorSubWindow(0)->isVisible());
    QCOMPARE(s.form->editorSubWindow(0)->pos(), QPoint(0, 0));
}

void EditorWindowsTest::channelListReopenedFromEditMenu()
{
    Session s;
    s.program.CurrentChannel = 5;
    s.form->editorSubWindow(0)->hide();
    s.program.ChannelFormOpen() = false;
    s.slot(0)->setVisible(false);
    s.form->MnuEditChannelInformation->trigger();
    QVERIFY(s.program.ChannelFormOpen());
    QVERIFY(s.form->editorSubWindow(0)->isVisible());
    // The channel list's entry text carries the current channel number.
    QCOMPARE(s.slot(0)->text(), QStringLiteral(" Channel Information [ Channel - 5 ]"));
}

void EditorWindowsTest::tilings_data()
{
    QTest::addColumn<bool>("horizontally");
    QTest::newRow("horizontally") << true;
    QTest::newRow("vertically") << false;
}

void EditorWindowsTest::tilings()
{
    QFETCH(bool, horizontally);
    Session s;
    s.form->MnuEditOptionalFeatures->trigger();
    s.form->MnuEditKeyAssignment->trigger();  // three windows with the channel list
    (horizontally ? s.form->MnuWindowHorizontally : s.form->MnuWindowVertically)->trigger();
    const QRect area = s.form->mdiArea()->viewport()->rect();
    QList<QRect> got;
    for (int k : {2, 1, 0})  // the active window first, then by stacking
        got << s.form->editorSubWindow(k)->geometry();
    const int w = area.width(), h = area.height();
    // The tiles use integer thirds, and the last one takes the remainder. For example, with h =
    // 601, the heights are 200, 200 and 601 - 400 = 201, so the tiles always reach the far edge.
    const QList<QRect> want = horizontally
        ? QList<QRect>{QRect(0, 0, w, h / 3), QRect(0, h / 3, w, 2 * h / 3 - h / 3), QRect(0, 2 * h / 3, w, h - 2 * h / 3)}
        : QList<QRect>{QRect(0, 0, w / 3, h), QRect(w / 3, 0, 2 * w / 3 - w / 3, h), QRect(2 * w / 3, 0, w - 2 * w / 3, h)};
    QCOMPARE(got, want);
    // The three tiles cover the area without overlapping.
    for (const QRect &r : want) {
        QVERIFY(area.contains(r));
        QCOMPARE(horizontally ? r.width() : r.height(), horizontally ? area.width() : area.height());
    }
    // Overlap is checked only between the first two tiles.
    QCOMPARE(want[0].intersected(want[1]).isEmpty(), true);

    // The core tiling itself, for more windows.
    const QList<QRect> five = TileWindows(5, QRect(0, 0, 600, 400), true);
    QCOMPARE(five.size(), 5);
    QCOMPARE(five[0], QRect(0, 0, 300, 200));
    QCOMPARE(five[4], QRect(300, 266, 300, 134));
}

void EditorWindowsTest::arrangementLeavesTreeInPlace()
{
    Session s;
    s.form->MnuEditOptionalFeatures->trigger();
    s.form->MnuViewTreeView->trigger();
    QMdiSubWindow *tree = s.form->editorSubWindow(kTreeWindow);
    // The tree is moved off the origin first, so any arrangement that moved it would change its
    // geometry.
    tree->move(300, 200);
    const QRect before = tree->geometry();
    s.form->MnuWindowCascade->trigger();
    QCOMPARE(tree->geometry(), before);
    QVERIFY(tree->isVisible());
    // The others are cascaded: each one step right and down of the previous.
    const QPoint first = s.form->editorSubWindow(0)->pos();
    const QPoint second = s.form->editorSubWindow(1)->pos();
    QVERIFY(second.x() > first.x() && second.y() > first.y());
    s.form->MnuWindowVertically->trigger();
    QCOMPARE(tree->geometry(), before);

    // Arrange Icons lines up minimised windows along the bottom.
    s.form->editorSubWindow(1)->showMinimized();
    s.form->editorSubWindow(0)->showMinimized();
    s.form->MnuWindowArrangeIcon->trigger();
    const int bottom = s.form->mdiArea()->viewport()->height();
    // The minimised windows sit on the viewport's bottom edge. Slot 0 comes first at x = 0, and
    // slot 1 starts where slot 0 ends.
    QCOMPARE(s.form->editorSubWindow(0)->geometry().bottom() + 1, bottom);
    QCOMPARE(s.form->editorSubWindow(0)->x(), 0);
    QCOMPARE(s.form->editorSubWindow(1)->x(), s.form->editorSubWindow(0)->width());
    QCOMPARE(tree->geometry(), before);
}

void EditorWindowsTest::treeRootText_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("root");
    QTest::newRow("F9 21") << 0xF9 << 0x21 << "7457 (UHF)";
    // Band codes 0x00 and 0x01 give the same root text for one model. An unknown model gives an
    // empty root.
    QTest::newRow("F9 00") << 0xF9 << 0x00 << "6157 (VHF)";
    QTest::newRow("F9 01") << 0xF9 << 0x01 << "6157 (VHF)";
    QTest::newRow("F8 73") << 0xF8 << 0x73 << "7453 (UHF)";
    QTest::newRow("FC 01") << 0xFC << 0x01 << "6154 (VHF)";
    QTest::newRow("other model") << 0x12 << 0x01 << "";
}

void EditorWindowsTest::treeRootText()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(QString, root);
    Session s;
    s.program.image[addr::ModelCode] = uint8_t(model);
    s.program.image[addr::BandCode] = uint8_t(band);
    s.form->MnuViewTreeView->trigger();
    auto *tree = static_cast<TreeViewForm *>(s.form->editorWindow(kTreeWindow));
    QCOMPARE(tree->treView->topLevelItem(0)->text(0), root);
    // The root always has eight children, and child 1 is the Optional Features entry that opens
    // slot 1.
    QCOMPARE(tree->treView->topLevelItem(0)->childCount(), 8);
    QCOMPARE(tree->treView->topLevelItem(0)->child(1)->text(0), QStringLiteral(" Optional Features"));
}

void EditorWindowsTest::treeDoubleClickTiming_data()
{
    QTest::addColumn<int>("node");            // child index, -1 root
    QTest::addColumn<quint32>("clickTick");   // tick of the node click
    QTest::addColumn<quint32>("doubleTick");  // tick of the double click
    QTest::addColumn<bool>("opens");
    // A double click opens the editor only if it comes less than 500 ticks after the click, so
    // exactly 500 does not open it. The ticks are unsigned 32-bit, so in the wrapped row the gap
    // is 0x50 - 0xFFFFFF00 = 0x150, which is 336 and therefore in time.
    QTest::newRow("within 500 ms") << 1 << 1000u << 1200u << true;
    QTest::newRow("after 500 ms") << 1 << 1000u << 1500u << false;
    QTest::newRow("counter wrapped") << 1 << 0xFFFFFF00u << 0x00000050u << true;
    QTest::newRow("root") << -1 << 1000u << 1100u << false;
}

void EditorWindowsTest::treeDoubleClickTiming()
{
    QFETCH(int, node);
    QFETCH(quint32, clickTick);
    QFETCH(quint32, doubleTick);
    QFETCH(bool, opens);
    Session s;
    s.form->MnuViewTreeView->trigger();
    // The Window menu is hidden first, so the check below shows that the double click turned it
    // back on.
    s.form->setWindowMenuVisible(false);
    auto *tree = static_cast<TreeViewForm *>(s.form->editorWindow(kTreeWindow));
    quint32 now = clickTick;
    // The tree's clock reads the local variable by reference, so the test moves time between the
    // click and the double click.
    tree->tickCount = [&now] { return now; };
    QTreeWidgetItem *root = tree->treView->topLevelItem(0);
    QTreeWidgetItem *item = node < 0 ? root : root->child(node);
    const QPoint at = tree->treView->visualItemRect(item).center();
    QTest::mouseClick(tree->treView->viewport(), Qt::LeftButton, {}, at);
    now = doubleTick;
    QTest::mouseDClick(tree->treView->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(bool(s.form->editorWindow(1)), opens);
    QCOMPARE(s.program.SlotOpen[1], opens);
    // A double click in time shows the Window menu even on the root.
    QCOMPARE(s.form->windowMenuVisible(), opens || node < 0);
    if (opens || node < 0)
        QCOMPARE(s.form->mdiArea()->activeSubWindow(), s.form->editorSubWindow(kTreeWindow));
    if (opens) {
        QCOMPARE(s.slot(1)->text(), QStringLiteral(" Optional Features"));
        QCOMPARE(s.checkedSlots(), QList<int>({1}));
        QCOMPARE(s.form->mdiArea()->activeSubWindow(), s.form->editorSubWindow(kTreeWindow));
    }
}

void EditorWindowsTest::treeReopeningMovesCheckMark()
{
    Session s;
    s.form->MnuEditOptionalFeatures->trigger();
    s.form->mdiArea()->setActiveSubWindow(s.form->editorSubWindow(0));
    QCOMPARE(s.checkedSlots(), QList<int>({0}));
    s.form->MnuViewTreeView->trigger();
    auto *tree = static_cast<TreeViewForm *>(s.form->editorWindow(kTreeWindow));
    tree->treView->setCurrentItem(tree->treView->topLevelItem(0)->child(1));
    // Reopening an editor that is already open moves the check mark to its entry, while the tree
    // keeps the focus.
    tree->OpenSelectedEditor();
    QCOMPARE(s.checkedSlots(), QList<int>({1}));
    QCOMPARE(s.form->mdiArea()->activeSubWindow(), s.form->editorSubWindow(kTreeWindow));
}

void EditorWindowsTest::treeSkipsEditorsNotBuilt()
{
    // The program as it is: the first editor not built yet.
    vqtest::AppSession s;
    // The real session has no stubs. Look for the first slot below the channel editor that has no
    // editor built.
    int missing = 1;
    while (missing < SlotChannelEdit && s.form->hasEditor(missing))
        ++missing;
    if (missing == SlotChannelEdit)
        QSKIP("every editor is built");
    s.form->MnuViewTreeView->trigger();
    auto *tree = static_cast<TreeViewForm *>(s.form->editorWindow(kTreeWindow));
    QTreeWidgetItem *notBuilt = tree->treView->topLevelItem(0)->child(missing);
    QVERIFY(notBuilt->isDisabled());
    QVERIFY(!tree->treView->topLevelItem(0)->child(0)->isDisabled());
    tree->treView->setCurrentItem(notBuilt);
    tree->OpenSelectedEditor();
    QVERIFY(!s.program.SlotOpen[size_t(missing)]);
    // Opening a node that has no editor sets no flag and shows no Window menu entry.
    QVERIFY(!s.form->MnuWindowSub[size_t(missing)]->isVisible());

    // A flag without a window is cleared by CloseAllEditors all the same.
    s.program.SlotOpen[3] = true;
    s.form->MnuWindowSub[3]->setVisible(true);
    s.form->CloseAllEditors();
    QVERIFY(!s.program.SlotOpen[3]);
    QVERIFY(!s.form->MnuWindowSub[3]->isVisible());
}

void EditorWindowsTest::treeEnterOpensChannelList()
{
    Session s;
    s.program.CurrentChannel = 3;
    s.form->editorSubWindow(0)->hide();
    s.program.ChannelFormOpen() = false;
    s.slot(0)->setVisible(false);
    s.form->MnuViewTreeView->trigger();
    auto *tree = static_cast<TreeViewForm *>(s.form->editorWindow(kTreeWindow));
    tree->treView->setCurrentItem(tree->treView->topLevelItem(0)->child(0));
    tree->treView->setFocus();
    // Return on child 0 reopens the channel list with the current channel in its entry text.
    QTest::keyClick(tree->treView, Qt::Key_Return);
    QVERIFY(s.program.ChannelFormOpen());
    QVERIFY(s.form->editorSubWindow(0)->isVisible());
    QCOMPARE(s.slot(0)->text(), QStringLiteral(" Channel Information [ Channel - 3 ]"));
    // Its Close button unloads it and clears the flag.
    QTest::mouseClick(tree->cmdClose, Qt::LeftButton);
    QVERIFY(!s.form->editorWindow(kTreeWindow));
    QVERIFY(!s.program.TreeViewFormOpen);
}

void EditorWindowsTest::modelDialogSelection_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("bandText");
    QTest::newRow("6153 M") << 0xF8 << 0x01 << "6153 (VHF)" << "136-174 MHz(M)";
    QTest::newRow("7453 C7") << 0xF8 << 0x73 << "7453 (UHF)" << "400-470 MHz(C7)";
    QTest::newRow("6157 K") << 0xF9 << 0x00 << "6157 (VHF)" << "136-174 MHz(K)";
    // A pair the dialog does not offer leaves both boxes with no current text.
    QTest::newRow("pair not offered") << 0xF9 << 0x41 << "" << "";
}

void EditorWindowsTest::modelDialogSelection()
{
    QFETCH(int, model);
    QFETCH(int, band);
    QFETCH(QString, modelText);
    QFETCH(QString, bandText);
    Program p;
    p.image[addr::ModelCode] = uint8_t(model);
    p.image[addr::BandCode] = uint8_t(band);
    ModelTypeForm dialog(p);
    QCOMPARE(dialog.cboModelType->currentText(), modelText);
    QCOMPARE(dialog.cboFreq->currentText(), bandText);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Model Information"));

    // Every change of the model entry, by the keyboard too, refills the bands.
    dialog.cboModelType->setCurrentIndex(0);
    dialog.cboModelType->setCurrentIndex(5);
    QCOMPARE(dialog.cboFreq->count(), 6);
    QCOMPARE(dialog.cboFreq->currentIndex(), 0);
    dialog.cboModelType->setFocus();
    // Up arrow from entry 5 moves to 7454 (UHF) and refills its bands, so the first band shows at
    // once.
    QTest::keyClick(dialog.cboModelType, Qt::Key_Up);
    QCOMPARE(dialog.cboModelType->currentText(), QStringLiteral("7454 (UHF)"));
    QCOMPARE(dialog.cboFreq->currentText(), QStringLiteral("450-490 MHz(M)"));
}

void EditorWindowsTest::modelChangeResetsDocument()
{
    Session s;
    s.form->MnuEditOptionalFeatures->trigger();
    s.form->MnuViewTreeView->trigger();
    s.program.image[0x010] = 0x00;  // an edit that the change clears
    s.slot(0)->setVisible(false);
    s.form->setWindowMenuVisible(false);
    DialogAnswerer answers;
    // The answerer first handles the model dialog and then answers the warning with OK. In seen,
    // index 0 is the dialog and index 1 the warning.
    answers.act([](QWidget *w) {
        auto *dialog = qobject_cast<ModelTypeForm *>(w);
        QVERIFY(dialog);
        dialog->cboModelType->setCurrentIndex(0);  // 6157 (VHF)
        dialog->cboFreq->setCurrentIndex(1);       // 136-174 MHz(K)
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    answers.message(QMessageBox::Ok);
    s.form->MnuModelInformation->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen[1].text, QStringLiteral("Frequency will be cleared."));
    QCOMPARE(s.program.image.modelCode(), uint8_t(0xF9));
    QCOMPARE(s.program.image.bandCode(), uint8_t(0x00));
    // The change rebuilds the image from defaults, so the edited byte reads 0xFF again. The
    // rebuilt image also becomes the saved one, so the document counts as unmodified.
    QCOMPARE(s.program.image[0x010], uint8_t(0xFF));
    QCOMPARE(s.program.image.bytes(0x1B8, 5), QByteArray("P6157"));
    QVERIFY(s.program.SavedImage == s.program.image);
    QVERIFY(!s.form->editorWindow(1));
    QVERIFY(!s.form->editorWindow(kTreeWindow));
    QCOMPARE(s.form->windowTitle(), QStringLiteral("VQ-731 [6157: VHF: 136-174 MHz(K)] [ File Name:VQ-731.dat]"));
    QVERIFY(s.form->windowMenuVisible());
    QVERIFY(s.slot(0)->isVisible());
    QVERIFY(!s.slot(0)->isChecked());
    // The change unloads the open editors and the tree, sets a new caption, shows the Window menu
    // with an unchecked channel-list entry, and goes back to channel 1.
    QCOMPARE(s.program.CurrentChannel, 1);
}

void EditorWindowsTest::modelDialogCancelledWarning()
{
    Session s;
    s.program.image[0x010] = 0x00;
    DialogAnswerer answers;
    answers.act([](QWidget *w) {
        auto *dialog = qobject_cast<ModelTypeForm *>(w);
        dialog->cboModelType->setCurrentIndex(1);  // 6154: only the model code differs
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    // Cancelling the warning keeps the old model code and the edit.
    answers.message(QMessageBox::Cancel);
    s.form->MnuModelInformation->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(s.program.image.modelCode(), uint8_t(0xF8));
    QCOMPARE(s.program.image[0x010], uint8_t(0x00));

    // OK without a change asks nothing.
    answers.act([](QWidget *w) { QTest::mouseClick(qobject_cast<ModelTypeForm *>(w)->cmdOK, Qt::LeftButton); });
    s.form->MnuModelInformation->trigger();
    QVERIFY(answers.waitDone());
    // Only the dialog was seen last, so no warning was raised.
    QCOMPARE(answers.seen.last().className, QStringLiteral("vq::ModelTypeForm"));
    QCOMPARE(s.program.image[0x010], uint8_t(0x00));
}

void EditorWindowsTest::modelDialogKeysAndTitleBar()
{
    Program p;
    p.image[addr::ModelCode] = 0xF8;
    p.image[addr::BandCode] = 0x01;
    ModelTypeForm dialog(p);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.cboModelType->setFocus();
    // Return moves the focus from the model box to the band box and back again.
    QTest::keyClick(dialog.cboModelType, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.cboFreq));
    QTest::keyClick(dialog.cboFreq, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.cboModelType));
    dialog.cboModelType->setCurrentIndex(3);  // another model, then the title bar's close
    dialog.close();
    // Closing through the title bar discards the new selection, so both codes stay as they were.
    QCOMPARE(p.image.modelCode(), uint8_t(0xF8));
    QCOMPARE(p.image.bandCode(), uint8_t(0x01));
}

void EditorWindowsTest::helpFromAModalDialog()
{
    Session s;
    s.form->MnuHelpTopics->trigger();  // the help window exists already
    QPointer<QWidget> seenParent;
    QString page;
    DialogAnswerer answers;
    answers.act([&](QWidget *w) {
        auto *dialog = qobject_cast<ModelTypeForm *>(w);
        QTest::mouseClick(dialog->cmdHelp, Qt::LeftButton);
        // The help window belongs to the dialog, so the dialog does not block it.
        seenParent = HelpViewer::instance()->parentWidget();
        page = HelpViewer::instance()->currentPage();
        QVERIFY(seenParent == dialog);
        QVERIFY(dialog->isVisible());  // the dialog stays open
        dialog->reject();
    });
    s.form->MnuModelInformation->trigger();
    QVERIFY(answers.waitDone());
    // The help button opens the dialog's own page. A later Help Topics command takes the same
    // viewer back to the general page.
    QCOMPARE(page, QStringLiteral(":/help/VQ-731_e/html/modelinfo.htm"));
    s.form->MnuHelpTopics->trigger();
    QVERIFY(HelpViewer::instance());
    QCOMPARE(HelpViewer::instance()->currentPage(), QStringLiteral(":/help/VQ-731_e/html/general.htm"));
}

void EditorWindowsTest::scrollablePanel()
{
    // The channel list's design size: 12000 x 6500 twips.
    QWidget window;
    ScrollablePanel panel(12000, 6500, &window);
    QSize outer(12000, 6500);
    // The outer size and the window state are read through these hooks, so the test can set them
    // without a real frame.
    panel.outerSizeTwips = [&outer] { return outer; };
    panel.windowStates = [] { return Qt::WindowNoState; };
    auto layoutAt = [&](int w, int h) {
        outer = QSize(w, h);
        panel.resize(twips(w - 120), twips(h - 500));  // inner area: less the frame
        panel.relayout();
    };
    layoutAt(12000, 6500);
    QVERIFY(!panel.VScroll1->isVisibleTo(&window));
    QVERIFY(!panel.HScroll1->isVisibleTo(&window));

    layoutAt(12000, 5000);
    const int H = toTwips(panel.height());
    QVERIFY(panel.VScroll1->isVisibleTo(&window));
    QVERIFY(!panel.HScroll1->isVisibleTo(&window));
    // The vertical range is the design height less the visible height, plus one bar's 250 twips.
    // For example, if H is 4500 twips, the maximum is 2250.
    QCOMPARE(panel.VScroll1->maximum(), 6500 - H + 250);
    QCOMPARE(panel.VScroll1->width(), twips(250));

    layoutAt(9000, 5000);
    QVERIFY(panel.Picture2->isVisibleTo(&window));
    QCOMPARE(panel.HScroll1->width(), panel.width() - twips(250));
    QCOMPARE(panel.VScroll1->height(), panel.height() - twips(250));
    // With both bars shown, each is shortened by 250 twips, and Picture2 fills the 250 by 250 twip
    // corner between them.
    QCOMPARE(panel.Picture2->geometry(),
             QRect(panel.width() - twips(250), panel.height() - twips(250), twips(250), twips(250)));

    // Scrolling moves the panel by the bar's value; a resize leaving one bar
    // puts it back at the top left until the bar moves again.
    panel.HScroll1->setValue(200);
    // The inner panel moves left by the bar's value.
    QCOMPARE(panel.panel()->x(), -twips(200));
    layoutAt(12000, 5000);
    QCOMPARE(panel.panel()->pos(), QPoint(0, 0));
    QCOMPARE(panel.HScroll1->value(), 200);
    panel.VScroll1->setValue(300);
    QCOMPARE(panel.panel()->y(), -twips(300));
}

void EditorWindowsTest::accessKeysOfTheFocusedWindow()
{
    // The channel list and the channel editor both have "&Close" and "&Help".
    Session s;
    s.form->show();
    s.form->activateWindow();
    ChannelForm *list = s.form->channelForm();
    QTest::mouseClick(list->cmdChannelEdit, Qt::LeftButton);
    QMdiSubWindow *editor = s.form->editorSubWindow(8);
    QVERIFY(editor && editor->isVisible());
    // CmdOK is the editor's Close button. The channel editor opens in slot 8.
    auto *close = editor->widget()->findChild<QPushButton *>(QStringLiteral("CmdOK"));
    QVERIFY(close);
    close->setFocus();
    // Alt+C must reach the Close of the window that holds the focus.
    QTest::keyClick(close, Qt::Key_C, Qt::AltModifier);
    QVERIFY(!editor->isVisible());                       // the editor's Close ran
    QVERIFY(s.form->editorSubWindow(0)->isVisible());  // not the list's

    list->ChannelGrid->setFocus();
    QTest::keyClick(list->ChannelGrid, Qt::Key_C, Qt::AltModifier);
    QVERIFY(!s.form->editorSubWindow(0)->isVisible());  // now the list's own Close
}

void EditorWindowsTest::closeKeys_data()
{
    QTest::addColumn<int>("slot");     // the active window
    QTest::addColumn<int>("key");      // pressed with Ctrl
    QTest::addColumn<bool>("unloads");  // the window is destroyed, not only hidden
    QTest::newRow("Ctrl+F4, an editor") << 1 << int(Qt::Key_F4) << true;
    QTest::newRow("Ctrl+F4, the channel list") << int(SlotChannelList) << int(Qt::Key_F4) << false;
    QTest::newRow("Ctrl+F4, the channel editor with a frequency typed")
        << int(SlotChannelEdit) << int(Qt::Key_F4) << true;
    QTest::newRow("Ctrl+W, an editor") << 1 << int(Qt::Key_W) << false;
    QTest::newRow("Ctrl+W, the channel list") << int(SlotChannelList) << int(Qt::Key_W) << false;
}

void EditorWindowsTest::closeKeys()
{
    // Ctrl+F4 closes the active window through its own close (the channel
    // list only hides; the channel editor keeps what was typed last), on
    // every platform; Ctrl+W stays Program > Write and closes nothing.
    QFETCH(int, slot);
    QFETCH(int, key);
    QFETCH(bool, unloads);
    Session s;
    int writes = 0;
    // Counts Program > Write commands, so the test can show that Ctrl+W reached Write and not a
    // close.
    s.form->onProgramWrite = [&writes] { ++writes; };
    s.form->updateCommandAvailability();
    s.form->show();
    s.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    if (slot == SlotChannelEdit) {
        QTest::mouseClick(s.form->channelForm()->cmdChannelEdit, Qt::LeftButton);
        auto *editor = qobject_cast<ChannelEditForm *>(s.form->editorWindow(slot));
        QVERIFY(editor);
        QTest::mouseClick(editor->txtRxFreq, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), editor->txtRxFreq);
        QTest::keyClicks(editor->txtRxFreq, QStringLiteral("145.125"));
        // The typed frequency is still only in the text box, and the channel bytes are unset.
        QCOMPARE(s.program.image.bytes(ChannelAddress(1), 4).toHex(), QByteArray("ffffffff"));  // not yet stored
    } else {
        s.form->ShowEditorWindow(slot);
    }
    // A guarded pointer becomes null when the subwindow is destroyed, which tells an unload from a
    // hide.
    const QPointer<QMdiSubWindow> sub = s.form->editorSubWindow(slot);
    QVERIFY(sub);
    QTRY_COMPARE(s.form->mdiArea()->activeSubWindow(), sub.data());

    // Sent as a real key press to the main window, and the test fails if it cannot be delivered.
    QVERIFY(vqtest::realKeyClick(s.form.get(), Qt::Key(key), Qt::ControlModifier));
    if (key == Qt::Key_F4) {
        if (unloads) {
            // Waits, because the window may be destroyed only after control returns to the event
            // loop.
            QTRY_VERIFY(!sub);
        } else {
            QTRY_VERIFY(!sub->isVisible());
            QCOMPARE(s.form->editorSubWindow(slot), sub.data());
        }
        // Whether the window is unloaded or hidden, its flag is cleared and its entry hidden, and
        // no write takes place.
        QVERIFY(!s.program.SlotOpen[size_t(slot)]);
        QVERIFY(!s.slot(slot)->isVisible());
        QCOMPARE(writes, 0);
    } else {
        // Ctrl+W runs exactly one write and leaves the window, its flag and its entry as they
        // were.
        QTRY_COMPARE(writes, 1);
        QVERIFY(sub && sub->isVisible());
        QVERIFY(s.program.SlotOpen[size_t(slot)]);
        QVERIFY(s.slot(slot)->isVisible());
    }
    if (slot == SlotChannelEdit)
        QCOMPARE(s.program.image.bytes(ChannelAddress(1), 4).toHex(), QByteArray("00255114"));
    // The channel list behind the closed editor stays open.
    if (slot != SlotChannelList)
        QVERIFY(s.form->editorSubWindow(SlotChannelList)->isVisible());
}

QTEST_MAIN(EditorWindowsTest)
#include "tst_editor_windows.moc"

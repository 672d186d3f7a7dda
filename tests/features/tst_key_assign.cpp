// The side-key window offscreen, opened from the Edit menu inside the running
// main window: the two lists in both languages, the codes stored when a list
// is left, stored codes outside the list, and the drawing that marks the key
// whose list has the focus.

#include <QtTest>

#include "features/KeyAssign.h"
#include "features/KeyFunctions.h"
#include "features/KeyPictures.h"
#include "FeatureSession.h"

using namespace vq;

namespace {

// The addresses of the PF1 and PF2 bytes in the radio image, which the tests read back through the
// session after each step.
constexpr int kPF1 = key_functions::PF1Function;
constexpr int kPF2 = key_functions::PF2Function;

using Session = vqtest::WindowSession<KeyAssign, SlotKeyAssignment>;

// The marked key of the picture shown: the red dot's row.
int markedKeyOf(const QLabel *picture)
{
    // Compares the whole picture against each key's own rendering, so only an exact match names a
    // key; any other pixmap gives -1.
    const QImage image = picture->pixmap().toImage();
    for (int key = 0; key < 2; ++key)
        if (image == KeyPicture(key).toImage())
            return key;
    return -1;
}

}  // namespace

// Each test slot builds a fresh Session and opens its own window, so no focus or image state
// carries from one test to the next.
class KeyAssignTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDocument_data();
    void newDocument();
    void pictures();
    void storedOnLeaving_data();
    void storedOnLeaving();
    void storedOutsideTheList_data();
    void storedOutsideTheList();
    void focusMovesPicture();
};

// Each row's texts follow the order the test builds them: caption, both list texts, both labels,
// both buttons, then item 3 of the PF2 list.
void KeyAssignTest::newDocument_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");  // caption, PF1, PF2, labels, buttons, entry 3
    QTest::newRow("English") << false
                             << QStringList{"Key Assignment", "None", "Squelch Off Momentary", "PF1", "PF2",
                                            "&Close", "&Help", "Key Lock with Backup"};
    QTest::newRow("Chinese") << true
                             << QStringList{"键设定", "无", "瞬时取消静噪", "PF1", "PF2", "关闭(&C)", "帮助(&H)",
                                            "按键锁定及备份"};
}

void KeyAssignTest::newDocument()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    Session s(chinese);
    // Taken before the window opens, so the comparison further down shows that filling the lists
    // wrote nothing back.
    const RadioImage before = s.program.image;
    KeyAssign *w = s.open();
    QVERIFY(w);
    QCOMPARE(QStringList({w->windowTitle(), w->cboKey[0]->currentText(), w->cboKey[1]->currentText(),
                          w->lblKey[0]->text(), w->lblKey[1]->text(), w->cmdClose->text(), w->cmdHelp->text(),
                          w->cboKey[1]->itemText(3)}),
             texts);
    // Twelve entries, indexes 0 to 11; storedOnLeaving uses 11 as its last entry.
    QCOMPARE(w->cboKey[0]->count(), 12);
    // The focus starts in the PF1 list, which is why the picture shows key 0 as marked.
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->cboKey[0]));
    QCOMPARE(markedKeyOf(w->Pickey), 0);
    QCOMPARE(s.program.image, before);
    QCOMPARE(s.form->editorSubWindow(SlotKeyAssignment)->size(), QSize(440, 327));
    // Both buttons share one help id, and each list has its own.
    const std::pair<QWidget *, int> ids[] = {
        {w->cmdClose, 4300}, {w->cmdHelp, 4300}, {w->cboKey[0], 4301}, {w->cboKey[1], 4302}};
    for (const auto &[widget, id] : ids)
        QCOMPARE(widget->property("helpContextId").toInt(), id);
}

void KeyAssignTest::pictures()
{
    // 111 x 256, a red dot on the marked key, the upper key for PF1.
    int dotRow[2] = {-1, -1};
    for (int key = 0; key < 2; ++key) {
        const QImage image = KeyPicture(key).toImage();
        QCOMPARE(image.size(), QSize(111, 256));
        // The outer loop stops at the first row that holds a red pixel, and the break ends that
        // row, so dotRow keeps the dot's topmost row.
        for (int y = 0; y < image.height() && dotRow[key] < 0; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // These thresholds pass a strong red and reject greys and whites, whose three
                // channels are close together.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    dotRow[key] = y;
                    break;
                }
            }
        QVERIFY(dotRow[key] >= 0);
    }
    // A smaller row is higher in the image, so PF1's dot must lie above PF2's.
    QVERIFY(dotRow[0] < dotRow[1]);
}

void KeyAssignTest::storedOnLeaving_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("code");
    // The code is not the entry index: entry 0 stores 0xFF, entry 1 stores 0x00, and entries 2 and
    // 11 store their own index.
    QTest::newRow("None") << 0 << 0xFF;
    QTest::newRow("Autodial") << 1 << 0x00;
    QTest::newRow("Key Lock") << 2 << 0x02;
    QTest::newRow("Temporary Delete") << 11 << 0x0B;
}

void KeyAssignTest::storedOnLeaving()
{
    QFETCH(int, entry);
    QFETCH(int, code);
    Session s;
    // Starting from 0x05 lets the test see the old byte held while the list moves and replaced
    // only once the list is left.
    s.program.image[kPF1] = 0x05;
    KeyAssign *w = s.open();
    QComboBox *pf1 = w->cboKey[0];
    // Arrow keys step from whatever entry 0x05 selected toward the wanted one; either loop may run
    // zero times.
    while (pf1->currentIndex() < entry)
        s.key(Qt::Key_Down);
    while (pf1->currentIndex() > entry)
        s.key(Qt::Key_Up);
    QCOMPARE(s.byte(kPF1), uint8_t(0x05));  // until the list is left
    // Return leaves the list and moves the focus to PF2, and leaving is what stores the choice.
    s.key(Qt::Key_Return);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->cboKey[1]));
    QCOMPARE(s.byte(kPF1), uint8_t(code));
    // PF2 was never left, so it keeps the new document's 0x0A.
    QCOMPARE(s.byte(kPF2), uint8_t(0x0A));
}

void KeyAssignTest::storedOutsideTheList_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("afterClose");
    // 0x01 shows as Autodial but is rewritten as 0x00 once accepted; codes with no entry leave
    // nothing selected and survive the close.
    QTest::newRow("01 shows Autodial") << 0x01 << "Autodial" << 0x00;
    QTest::newRow("0C selects nothing") << 0x0C << "" << 0x0C;
    QTest::newRow("FE selects nothing") << 0xFE << "" << 0xFE;
    QTest::newRow("a listed code") << 0x07 << "Scan+Temporary Delete" << 0x07;
}

void KeyAssignTest::storedOutsideTheList()
{
    // Closed at once: the PF1 list had the focus and is accepted; PF2 is not.
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, afterClose);
    Session s;
    s.program.image[kPF1] = uint8_t(stored);
    s.program.image[kPF2] = uint8_t(stored);
    KeyAssign *w = s.open();
    // An index of -1 means no entry is selected, which is compared as an empty string.
    QCOMPARE(w->cboKey[0]->currentIndex() < 0 ? QString() : w->cboKey[0]->currentText(), shown);
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    // Polls until the window is gone, because the close is finished through the event loop.
    QTRY_VERIFY(!s.form->editorWindow(SlotKeyAssignment));
    QCOMPARE(s.byte(kPF1), uint8_t(afterClose));
    QCOMPARE(s.byte(kPF2), uint8_t(stored));
}

void KeyAssignTest::focusMovesPicture()
{
    Session s;
    KeyAssign *w = s.open();
    // Down from None selects Autodial, which Tab then stores as 0x00 while moving the mark to key
    // 1.
    s.key(Qt::Key_Down);  // Autodial
    s.key(Qt::Key_Tab);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->cboKey[1]));
    QCOMPARE(markedKeyOf(w->Pickey), 1);
    QCOMPARE(s.byte(kPF1), uint8_t(0x00));
    s.key(Qt::Key_Tab);  // to Close: the picture stays
    QCOMPARE(markedKeyOf(w->Pickey), 1);
    QCOMPARE(s.byte(kPF2), uint8_t(0x0A));
    // The first Backtab returns from Close to the PF2 list and the second to PF1, so the mark goes
    // back to key 0.
    s.key(Qt::Key_Backtab, Qt::ShiftModifier);
    s.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(markedKeyOf(w->Pickey), 0);
}

QTEST_MAIN(KeyAssignTest)
#include "tst_key_assign.moc"

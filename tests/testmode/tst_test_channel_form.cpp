// The test-frequency editor offscreen inside the running main window: opened
// through its menu command, typed into with real keys and clicks, checked in
// the grid and in the image bytes.

#include <QtTest>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include "platform/HelpViewer.h"
#include "shell/HelpTopics.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/DialogAnswerer.h"
#include "testmode/TestChannelForm.h"
#include "testmode/TestChannelTable.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

constexpr int RX = TestChannelForm::kRxColumn;
constexpr int TX = TestChannelForm::kTxColumn;

// One main window per test over a fresh Program, started with the settings file deleted and the
// language chosen, so no setting carries over from an earlier test.
struct Editor {
    Program program;
    std::unique_ptr<MDIForm1> form;
    TestChannelForm *w = nullptr;

    explicit Editor(bool chinese = false)
    {
        QFile::remove(SettingsStore::filePath());
        {
            // The settings object is closed at the end of this block, before MDIForm1 is built, so
            // the start-up reads the language written here.
            QSettings s = OpenSettings();
            s.setValue(QStringLiteral("BackUp/Language"), chinese ? QStringLiteral("1") : QStringLiteral("0"));
        }
        form = std::make_unique<MDIForm1>(program);
        form->start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ~Editor() { form->hide(); }

    void open()
    {
        // The editor is opened through its menu command, as a user opens it, and is then found
        // through its window slot.
        form->MnuEditTestFrequency->trigger();
        w = qobject_cast<TestChannelForm *>(form->editorWindow(SlotTestFrequency));
        QVERIFY(w);
        QVERIFY(w->isVisible());
    }

    FlexGrid *grid() const { return w->msgTestFreq; }
    static QWidget *focus() { return QApplication::focusWidget(); }

    // Makes the cell current without a click, so no editor opens; the digit and Enter ways of the
    // editing rows then open it by key.
    void goTo(int row, int column)
    {
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        QCoreApplication::processEvents();
    }
    void click(int row, int column)
    {
        // The cell's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the grid widget.
        const QRect cell = grid()->visualItemRect(grid()->item(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k)
    {
        // Keys go to whatever has the focus: the grid, or the editor's line box once it is open.
        QTest::keyClick(focus(), k);
        QCoreApplication::processEvents();
    }
    // Types a script into whatever has the focus: characters, and <Enter>,
    // <Esc>, <Bksp> for those keys.
    void type(const QString &script)
    {
        // Example: "150<Enter>" clicks 1, 5 and 0, then Return; "<Bksp><Enter>" empties the box
        // and accepts it.
        static const QRegularExpression token(QStringLiteral("<(Enter|Esc|Bksp)>"));
        int at = 0;
        while (at < script.size()) {
            const QRegularExpressionMatch m = token.match(script, at);
            if (m.hasMatch() && m.capturedStart() == at) {
                const QString name = m.captured(1);
                key(name == QLatin1String("Enter") ? Qt::Key_Return
                    : name == QLatin1String("Esc") ? Qt::Key_Escape
                                                   : Qt::Key_Backspace);
                at = int(m.capturedEnd());
                continue;
            }
            QTest::keyClick(focus(), script.at(at).toLatin1());
            ++at;
        }
        QCoreApplication::processEvents();
    }

    QString cell(int row, int column) const { return grid()->textMatrix(row, column); }
    QPoint current() const { return QPoint(grid()->currentRow(), grid()->currentColumn()); }
    // The record as uppercase hex pairs. In the expected values RX takes the first four bytes and
    // TX the last four, decimal digits lowest pair first: 145.01250 is stored as 50 12 50 14.
    QString record(int n) const
    {
        return QString::fromLatin1(program.image.bytes(TestChannelAddress(n), 8).toHex(' ').toUpper());
    }
    void setRecord(int n, const char *hex) { program.image.setBytes(TestChannelAddress(n), QByteArray::fromHex(hex)); }
    // 128 bytes is 16 records of 8 bytes, all set to 0xFF, which the grid shows as empty.
    void clearTable() { program.image.setBytes(0x280, QByteArray(128, char(0xFF))); }
};

// The damaged-digit test shows that byte 0 being 0xFF alone makes a record empty.
const QString kEmptyRecord = QStringLiteral("FF FF FF FF FF FF FF FF");

}  // namespace

class TestChannelFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void editing_data();
    void editing();
    void gridIgnoresOtherKeys();
    void lastChannelClearedRefillsDefaults_data();
    void lastChannelClearedRefillsDefaults();
    void emptyTableRefilledByLeavingAnEmptyCell();
    void offRasterValueMovesWhenLeft();
    void damagedDigitsKeptUntilTyped();
    void closeWarnsAboutChanges_data();
    void closeWarnsAboutChanges();
    void openEditOnClosing_data();
    void openEditOnClosing();
    void helpButton();
};

void TestChannelFormTest::layout_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");  // caption, headers, close, help
    QTest::newRow("en") << false
                        << QStringList{"Test Frequency", "Channel", " RX [MHz]", " TX [MHz]", "&Close", "&Help"};
    QTest::newRow("zh") << true << QStringList{"测试频率", "信道", " 接收 [MHz]", " 发射 [MHz]", "关闭(&C)", "帮助(&H)"};
}

void TestChannelFormTest::layout()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    Editor e(chinese);
    // Channel 9 holds 145.12500 in both halves (stored as 00 25 51 14), which the defaults would
    // not put there.
    e.setRecord(9, "0025511400255114");
    e.open();
    TestChannelForm &w = *e.w;
    QCOMPARE(w.windowTitle(), texts[0]);
    QCOMPARE(e.form->windowSlotAction(SlotTestFrequency)->text(),
             chinese ? QStringLiteral(" 测试频率") : QStringLiteral(" Test Frequency"));
    QVERIFY(e.form->windowSlotAction(SlotTestFrequency)->isVisible());
    QVERIFY(e.program.SlotOpen[SlotTestFrequency]);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(w.msgTestFreq->textMatrix(0, c), texts[1 + c]);
    QCOMPARE(w.cmdClose->text(), texts[4]);
    QCOMPARE(w.cmdHelp->text(), texts[5]);
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(w.msgTestFreq->textMatrix(n, 0), QString::number(n));
    // The defaults of the start-up model (136-174 MHz), channel 9 as stored.
    QCOMPARE(e.cell(1, RX), QStringLiteral("155.05000"));
    QCOMPARE(e.cell(1, TX), QStringLiteral("155.10000"));
    QCOMPARE(e.cell(3, TX), QStringLiteral("173.90000"));
    QCOMPARE(e.cell(6, RX), QStringLiteral("155.40000"));
    QCOMPARE(e.cell(9, TX), QStringLiteral("145.12500"));
    // Row 7 lies beyond the six default rows and shows empty.
    QCOMPARE(e.cell(7, RX), QString());
    // On opening, RX of row 1 is current and no edit box is shown.
    QCOMPARE(e.current(), QPoint(1, RX));
    QVERIFY(w.txtTestFreq->isHidden());
    // Column widths a quarter and three eighths of the grid's design width.
    QCOMPARE(w.msgTestFreq->columnWidth(0), (851 + 7) / 15);
    QCOMPARE(w.msgTestFreq->columnWidth(RX), (1277 + 7) / 15);
    // At its design size every row shows, nothing scrolls, the buttons lie
    // below the grid.
    QMdiSubWindow *sub = e.form->editorSubWindow(SlotTestFrequency);
    // The sub-window opens at its design size in the top-left corner of the main window.
    QCOMPARE(sub->size(), QSize(281, 385));
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QVERIFY(!w.Scroller->VScroll1->isVisible());
    QVERIFY(!w.Scroller->HScroll1->isVisible());
    const QRect last = w.msgTestFreq->visualItemRect(w.msgTestFreq->item(16, TX));
    QVERIFY(w.msgTestFreq->viewport()->rect().contains(last));
    QVERIFY(w.msgTestFreq->geometry().bottom() < w.cmdClose->geometry().top());
    QVERIFY(w.picTestFreq->rect().contains(w.cmdHelp->geometry()));
    QCOMPARE(w.helpTopic(), QStringLiteral("testfreq"));
    QVERIFY(QFile::exists(HelpResourcePath(chinese, w.helpTopic())));

    // With VQ_SHOTS set, a picture is saved with an edit half typed into row 9.
    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS")) {
        e.click(9, RX);
        e.type(QStringLiteral("146.1"));
        e.form->grab().save(
            QStringLiteral("%1/test_frequency_%2.png").arg(qEnvironmentVariable("VQ_SHOTS"), chinese ? "zh" : "en"));
    }
}

void TestChannelFormTest::editing_data()
{
    QTest::addColumn<bool>("chinese");
    // click clicks the cell, enter makes it current and presses Return, and digit makes it current
    // and lets the first typed digit open the editor.
    QTest::addColumn<QString>("open");  // click, enter or digit (typed on the grid)
    QTest::addColumn<QPoint>("at");     // row, column
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row");       // the row to check
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QPoint>("next");   // the current cell afterwards

    // 145.01250 in both halves, as stored.
    const QString f14501250 = QStringLiteral("50 12 50 14 50 12 50 14");
    // Row 8 is empty; row 2 holds the band's default 136.05000 / 136.10000.
    QTest::newRow("RX of an empty row fills both") << false << "click" << QPoint(8, RX) << "145.0125<Enter>" << 8
                                                   << "145.01250" << "145.01250" << f14501250 << false << QPoint(8, TX);
    // 145.013 lies 0.5 kHz from 145.01250 and 2 kHz from 145.01500, and the expected value is the
    // nearer one. Enter on TX moves to RX of the next row.
    QTest::newRow("digit on TX of an empty row fills both")
        << false << "digit" << QPoint(8, TX) << "145.013<Enter>" << 8 << "145.01250" << "145.01250" << f14501250
        << false << QPoint(9, RX);
    // A click on TX of an empty row opens RX; Enter there fills both halves and moves on to TX of
    // the same row.
    QTest::newRow("click on TX of an empty row edits RX")
        << false << "click" << QPoint(8, TX) << "146<Enter>" << 8 << "146.00000" << "146.00000"
        << "00 00 60 14 00 00 60 14" << false << QPoint(8, TX);
    QTest::newRow("Enter on TX of an empty row edits RX")
        << false << "enter" << QPoint(8, TX) << "146<Enter>" << 8 << "146.00000" << "146.00000"
        << "00 00 60 14 00 00 60 14" << false << QPoint(8, TX);
    // 551 is above the top of the range, so a warning shows and 550 is stored.
    QTest::newRow("551 warned, 550") << false << "click" << QPoint(8, RX) << "551<Enter>" << 8 << "550.00000"
                                     << "550.00000" << "00 00 00 55 00 00 00 55" << true << QPoint(8, TX);
    // 99 is below the bottom of the range, so a warning shows and 100 is stored.
    QTest::newRow("99 warned, 100") << false << "click" << QPoint(8, RX) << "99<Enter>" << 8 << "100.00000"
                                    << "100.00000" << "00 00 00 10 00 00 00 10" << true << QPoint(8, TX);
    QTest::newRow("lone point warned, 100 (Chinese)")
        << true << "click" << QPoint(8, RX) << ".<Enter>" << 8 << "100.00000" << "100.00000"
        << "00 00 00 10 00 00 00 10" << true << QPoint(8, TX);
    QTest::newRow("550 taken") << false << "click" << QPoint(8, RX) << "550<Enter>" << 8 << "550.00000"
                               << "550.00000" << "00 00 00 55 00 00 00 55" << false << QPoint(8, TX);
    QTest::newRow("100 taken") << false << "digit" << QPoint(8, RX) << "100<Enter>" << 8 << "100.00000"
                               << "100.00000" << "00 00 00 10 00 00 00 10" << false << QPoint(8, TX);
    // 145.0105 lies 0.5 kHz from 145.01000 and 2 kHz from 145.01250, so it moves down to
    // 145.01000.
    QTest::newRow("5 kHz nearer") << false << "click" << QPoint(8, RX) << "145.0105<Enter>" << 8 << "145.01000"
                                  << "145.01000" << "00 10 50 14 00 10 50 14" << false << QPoint(8, TX);
    QTest::newRow("a second point ends the number")
        << false << "click" << QPoint(8, RX) << "145.1.2<Enter>" << 8 << "145.10000" << "145.10000"
        << "00 00 51 14 00 00 51 14" << false << QPoint(8, TX);
    // "145.012509" has ten characters; the ninth is the last one taken, which leaves 145.01250.
    QTest::newRow("a tenth character is dropped")
        << false << "click" << QPoint(8, RX) << "145.012509<Enter>" << 8 << "145.01250" << "145.01250" << f14501250
        << false << QPoint(8, TX);
    // Row 2 already holds a channel, so only its RX half changes and TX stays 136.10000.
    QTest::newRow("retyped RX keeps TX") << false << "click" << QPoint(2, RX) << "150<Enter>" << 2 << "150.00000"
                                         << "136.10000" << "00 00 00 15 00 00 61 13" << false << QPoint(2, TX);
    // Emptying one half erases the whole record, and Enter moves on to RX of row 3.
    QTest::newRow("emptied TX erases the channel") << false << "click" << QPoint(2, TX) << "<Bksp><Enter>" << 2
                                                   << "" << "" << kEmptyRecord << false << QPoint(3, RX);
    // Escape leaves the record and cell as they were and keeps the same cell current.
    QTest::newRow("Escape puts the cell back") << false << "click" << QPoint(2, RX) << "150<Esc>" << 2
                                               << "136.05000" << "136.10000" << "00 50 60 13 00 00 61 13" << false
                                               << QPoint(2, RX);
    QTest::newRow("Escape of a new row") << false << "digit" << QPoint(8, RX) << "150<Esc>" << 8 << "" << ""
                                         << kEmptyRecord << false << QPoint(8, RX);
    // Enter on TX of the last row has no row below to move to, so that cell stays current.
    QTest::newRow("TX of row 16 stays current")
        << false << "click" << QPoint(16, RX) << "150<Enter><Enter>151<Enter>" << 16 << "150.00000" << "151.00000"
        << "00 00 00 15 00 00 10 15" << false << QPoint(16, TX);
}

void TestChannelFormTest::editing()
{
    QFETCH(bool, chinese);
    QFETCH(QString, open);
    QFETCH(QPoint, at);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, record);
    QFETCH(bool, warned);
    QFETCH(QPoint, next);
    Editor e(chinese);
    e.open();
    // The whole table before the edit, to check afterwards that only the edited row changed.
    const QByteArray otherRecords = e.program.image.bytes(0x280, 128);
    DialogAnswerer answers;
    // The warning is answered Ok only where one is expected; a dialog with no queued answer fails
    // the test.
    if (warned)
        answers.message(QMessageBox::Ok);
    if (open == QLatin1String("click")) {
        e.click(at.x(), at.y());
    } else {
        e.goTo(at.x(), at.y());
        if (open == QLatin1String("enter"))
            e.key(Qt::Key_Return);
    }
    e.type(keys);
    QVERIFY(answers.waitDone());
    QCOMPARE(e.cell(row, RX), rx);
    QCOMPARE(e.cell(row, TX), tx);
    QCOMPARE(e.record(row), record);
    QCOMPARE(e.current(), next);
    // After every script the edit box is hidden again, whether it ended with Enter or Escape.
    QVERIFY(e.w->txtTestFreq->isHidden());
    const auto boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(boxes[0].title, chinese ? QStringLiteral("警告") : QStringLiteral("Warning"));
        QCOMPARE(boxes[0].text, chinese ? QStringLiteral("频率超出范围。") : QStringLiteral("Frequency is out of range."));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    }
    // No other record changed.
    for (int n = 1; n <= 16; ++n)
        if (n != row)
            QCOMPARE(e.program.image.bytes(TestChannelAddress(n), 8), otherRecords.mid(8 * (n - 1), 8));
}

void TestChannelFormTest::gridIgnoresOtherKeys()
{
    Editor e;
    e.open();
    e.goTo(2, RX);
    // Letters, minus, plus and space neither open the editor nor change the cell.
    e.type(QStringLiteral("a-+ "));
    QVERIFY(e.w->txtTestFreq->isHidden());
    QCOMPARE(e.cell(2, RX), QStringLiteral("136.05000"));
    // The arrows move; a digit then opens the editor on the cell reached.
    e.key(Qt::Key_Down);
    e.key(Qt::Key_Right);
    // Down goes from (2, RX) to (3, RX), and Right then goes to (3, TX).
    QCOMPARE(e.current(), QPoint(3, TX));
    e.type(QStringLiteral("4"));
    QVERIFY(e.w->txtTestFreq->isVisible());
    QCOMPARE(e.w->txtTestFreq->text(), QStringLiteral("4"));
    // The grid cell shows the typed text while the edit is still open.
    QCOMPARE(e.cell(3, TX), QStringLiteral("4"));
    // Letters and pasting reach no editor text.
    e.type(QStringLiteral("x"));
    // Ctrl+V is sent as a key; the text must stay "4".
    QTest::keyClick(e.focus(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.w->txtTestFreq->text(), QStringLiteral("4"));
}

void TestChannelFormTest::lastChannelClearedRefillsDefaults_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("row");  // the last programmed channel, emptied by the user
    QTest::addColumn<QStringList>("defaults");  // RX of 1, TX of 1, RX of 4, TX of 6
    // Band code 0x21 gives the 470 MHz defaults; the unlisted 0x99 gets the 460 MHz defaults.
    QTest::newRow("450-490 MHz, row 3") << 0x21 << 3
                                       << QStringList{"470.05000", "470.10000", "470.00000", "470.40000"};
    QTest::newRow("unlisted band, row 12") << 0x99 << 12
                                          << QStringList{"460.05000", "460.10000", "460.00000", "460.40000"};
}

void TestChannelFormTest::lastChannelClearedRefillsDefaults()
{
    QFETCH(int, band);
    QFETCH(int, row);
    QFETCH(QStringList, defaults);
    Editor e;
    e.program.image[addr::BandCode] = uint8_t(band);
    // Only `row` holds a channel after this, so erasing it leaves the table empty.
    e.clearTable();
    e.setRecord(row, "0025511400255114");
    e.open();
    e.click(row, TX);
    // Emptying TX erases the last channel, and the empty table is refilled with the band's
    // defaults.
    e.type(QStringLiteral("<Bksp><Enter>"));
    QCOMPARE(e.cell(1, RX), defaults[0]);
    QCOMPARE(e.cell(1, TX), defaults[1]);
    QCOMPARE(e.cell(4, RX), defaults[2]);
    QCOMPARE(e.cell(6, TX), defaults[3]);
    // The grid shows the records as they now stand; the edited cell shows
    // its default when it lies in rows 1 to 6.
    for (int n = 1; n <= 16; ++n) {
        // Only rows 1 to 6 hold channels afterwards, so for row 12 the erased row stays empty.
        QCOMPARE(IsTestChannelEmpty(e.program.image, n), n > 6);
        QCOMPARE(e.cell(n, RX), TestFrequencyText(e.program.image, n, false));
        QCOMPARE(e.cell(n, TX), TestFrequencyText(e.program.image, n, true));
    }
    // After the erase the next row's RX is current; on row 16 TX stays current.
    QCOMPARE(e.current(), row < 16 ? QPoint(row + 1, RX) : QPoint(16, TX));
}

void TestChannelFormTest::emptyTableRefilledByLeavingAnEmptyCell()
{
    // A table of 16 empty channels (read from a radio or a file): opening
    // the editor on an empty cell and leaving it refills channels 1 to 6.
    Editor e;
    e.clearTable();
    e.open();
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(e.cell(n, RX), QString());
    e.click(9, RX);
    e.click(2, TX);  // the focus goes to the grid: the accept rule runs on row 9
    QCOMPARE(e.cell(1, RX), QStringLiteral("155.05000"));
    // Channel 1 gets the same default 155.05000 / 155.10000 as the start-up table shows.
    QCOMPARE(e.record(1), QStringLiteral("00 50 50 15 00 00 51 15"));
    // The refill touches rows 1 to 6 only, so row 9, which was left, stays empty.
    QCOMPARE(e.cell(9, RX), QString());
    QCOMPARE(e.record(9), kEmptyRecord);
    // The click went on to open the editor on the cell clicked.
    QVERIFY(e.w->txtTestFreq->isVisible());
    // The editor opens on row 2's refilled TX, 136.10000.
    QCOMPARE(e.w->txtTestFreq->text(), QStringLiteral("136.10000"));
}

void TestChannelFormTest::offRasterValueMovesWhenLeft()
{
    Editor e;
    // 145.01230 is stored in both halves.
    e.setRecord(9, "3012501430125014");  // 145.01230 off both rasters
    e.open();
    QCOMPARE(e.cell(9, RX), QStringLiteral("145.01230"));
    e.click(9, RX);
    // Enter with the text unchanged still applies the rules: RX moves to 145.01250, while TX keeps
    // its bytes 30 12 50 14.
    e.type(QStringLiteral("<Enter>"));
    QCOMPARE(e.cell(9, RX), QStringLiteral("145.01250"));
    QCOMPARE(e.record(9), QStringLiteral("50 12 50 14 30 12 50 14"));
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    // The move counts as a change, so closing shows the one warning about changed data.
    QTest::mouseClick(e.w->cmdClose, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.messageBoxes().size(), 1);
}

void TestChannelFormTest::damagedDigitsKeptUntilTyped()
{
    Editor e;
    // The digit A in the first RX pair shows as a "?" in the last place. TX, all 0xFF but with
    // byte 0 not 0xFF in the record, shows as 000.00000.
    e.setRecord(9, "0A255114FFFFFFFF");  // a half-byte above 9 in RX, TX all 0xFF
    // Byte 0 is 0xFF, so the record shows empty, whatever the other bytes hold.
    e.setRecord(10, "FF1234560A255114");  // empty: byte 0 is 0xFF
    e.open();
    QCOMPARE(e.cell(9, RX), QStringLiteral("145.1250?"));
    QCOMPARE(e.cell(9, TX), QStringLiteral("000.00000"));
    QCOMPARE(e.cell(10, RX), QString());
    QCOMPARE(e.cell(10, TX), QString());
    // Left as it stands: no warning, the bytes stay.
    DialogAnswerer answers;
    // Accepting a cell unchanged keeps its damaged bytes and shows no warning.
    e.click(9, RX);
    e.type(QStringLiteral("<Enter>"));
    QCOMPARE(e.cell(9, RX), QStringLiteral("145.1250?"));
    QCOMPARE(e.record(9), QStringLiteral("0A 25 51 14 FF FF FF FF"));
    // A value typed into the other cell of the row rewrites that half only.
    e.type(QStringLiteral("<Enter>146<Enter>"));
    QCOMPARE(e.record(9), QStringLiteral("0A 25 51 14 00 00 60 14"));
    // A value typed over the marks is stored.
    e.click(9, RX);
    // Typing over the marks stores a clean value.
    e.type(QStringLiteral("147<Enter>"));
    QCOMPARE(e.record(9), QStringLiteral("00 00 70 14 00 00 60 14"));
    QVERIFY(answers.messageBoxes().isEmpty());
}

void TestChannelFormTest::closeWarnsAboutChanges_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("edits");  // each typed into row 2's RX
    QTest::addColumn<QString>("warning");
    const QString english = QStringLiteral("Test Frequency data have changed.\r\n"
                                           "please execute write to radio before entering into Test Mode.");
    QTest::newRow("unchanged") << false << QStringList{"<Esc>"} << "";
    // Typing 150 and then the original 136.05 shows no warning: what counts is the data against
    // what was loaded, not whether an edit happened.
    QTest::newRow("changed and changed back") << false << QStringList{"150<Enter>", "136.05<Enter>"} << "";
    QTest::newRow("changed") << false << QStringList{"150<Enter>"} << english;
    QTest::newRow("changed, Chinese") << true << QStringList{"150<Enter>"}
                                      << "测试频率数据已更改。\r\n在进入测试模式之前执行\"向对讲机写入数据\"。";
    // An edit still open when Close is clicked is taken in first, so the data has changed and the
    // warning shows.
    QTest::newRow("edit still open") << false << QStringList{"150"} << english;
}

void TestChannelFormTest::closeWarnsAboutChanges()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, edits);
    QFETCH(QString, warning);
    Editor e(chinese);
    e.open();
    for (const QString &edit : edits) {
        e.click(2, RX);
        e.type(edit);
    }
    DialogAnswerer answers;
    if (!warning.isEmpty())
        answers.message(QMessageBox::Ok);
    QTest::mouseClick(e.w->cmdClose, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    const auto boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes[0].text, warning);
        QCOMPARE(boxes[0].title, chinese ? QStringLiteral("警告") : QStringLiteral("Warning"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].buttons.size(), 1);
        // The first half of the record is 150.00000, so the open edit was stored before the window
        // closed.
        QCOMPARE(e.record(2).left(11), QStringLiteral("00 00 00 15"));
    }
    // Closed and unloaded: the next opening loads afresh.
    QTRY_VERIFY(!e.form->editorWindow(SlotTestFrequency));
    QVERIFY(!e.program.SlotOpen[SlotTestFrequency]);
    QVERIFY(!e.form->windowSlotAction(SlotTestFrequency)->isVisible());
}

void TestChannelFormTest::openEditOnClosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("record");  // of row 2 afterwards
    // typed is RX 150.00000 with TX left at 136.10000; before is the default 136.05000 /
    // 136.10000.
    const QString typed = QStringLiteral("00 00 00 15 00 00 61 13");
    const QString before = QStringLiteral("00 50 60 13 00 00 61 13");
    QTest::newRow("close box keeps it") << "close box" << typed;
    QTest::newRow("Help keeps it") << "help" << typed;
    QTest::newRow("Close All Windows drops it") << "close all" << before;
    QTest::newRow("a new document drops it") << "new" << before;
}

void TestChannelFormTest::openEditOnClosing()
{
    QFETCH(QString, how);
    QFETCH(QString, record);
    Editor e;
    e.open();
    e.click(2, RX);
    e.type(QStringLiteral("150"));
    QVERIFY(e.w->isEditing());
    if (how == QLatin1String("close box")) {
        // The window's close box takes in the open edit before the window goes.
        e.form->editorSubWindow(SlotTestFrequency)->close();
        QTRY_VERIFY(!e.form->editorWindow(SlotTestFrequency));
        QCOMPARE(e.record(2), record);
    } else if (how == QLatin1String("help")) {
        // The Help button takes the edit in, closes it, and the cell shows the value as stored.
        QTest::mouseClick(e.w->cmdHelp, Qt::LeftButton);
        QCOMPARE(e.record(2), record);
        QVERIFY(!e.w->isEditing());
        QCOMPARE(e.cell(2, RX), QStringLiteral("150.00000"));
    } else if (how == QLatin1String("close all")) {
        // Close All Windows drops the open edit, and the record keeps its value from before.
        e.form->MnuWindowCloseAll->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(e.record(2), record);
        // Shown again, the window has its grid as it was and the edit is gone.
        e.form->MnuEditTestFrequency->trigger();
        QVERIFY(e.w->isVisible());
        QVERIFY(!e.w->isEditing());
        QVERIFY(e.w->txtTestFreq->isHidden());
        QCOMPARE(e.cell(2, RX), QStringLiteral("136.05000"));
    } else {
        // New: the document is replaced; the typed text lands in no document.
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);  // "All data will be cleared."
        // A new document replaces the data; record 2 is read from the new document and holds the
        // default.
        e.form->NewDocument();
        QVERIFY(answers.waitDone());
        QVERIFY(!e.form->editorWindow(SlotTestFrequency));
        QCOMPARE(e.record(2), record);
    }
}

void TestChannelFormTest::helpButton()
{
    // Each language gets its own main window and its own settings.
    for (const bool chinese : {false, true}) {
        Editor e(chinese);
        e.open();
        QTest::mouseClick(e.w->cmdHelp, Qt::LeftButton);
        QVERIFY(HelpViewer::instance());
        // The help viewer opens on the test-frequency page in the language of the window.
        QCOMPARE(HelpViewer::instance()->currentPage(), HelpResourcePath(chinese, QStringLiteral("testfreq")));
        // The viewer is closed so the second language starts without it.
        HelpViewer::instance()->close();
    }
}

QTEST_MAIN(TestChannelFormTest)
#include "tst_test_channel_form.moc"

/*
 * Drives the test-frequency window. The grid has a header row and one row per test channel, with
 * RX and TX columns. A single line edit, txtTestFreq, is moved over the cell being edited.
 * ShowCellEditor opens an edit and txtTestFreq_Change copies each keystroke into the cell. endEdit
 * ends the edit in one of two ways: through txtTestFreq_Validate, which normalises the text and
 * stores the record, or by putting back the old text. editOpen_ and closing_ are checked on every
 * path, so an edit ends once and never while the window is going away. The table bytes taken at
 * load are compared on Close.
 */
#include "testmode/TestChannelForm.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "channels/BcdFrequency.h"
#include "channels/ChannelForm.h"
#include "channels/FrequencyBox.h"
#include "channels/FrequencyEntryWarning.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"
#include "testmode/TestChannelTable.h"

namespace vq {

namespace {

// Row 0 holds the column headers.
constexpr int kRows = kTestChannels + 1;
constexpr int kColumns = 3;
// The same byte count is used for the snapshot at load and for the comparison on Close.
constexpr int kTableBytes = kTestChannels * kTestChannelRecordSize;

// Design places in the panel, twips.
constexpr int kGridLeft = 300, kGridTop = 285, kGridWidth = 3405, kGridHeight = 4420;
constexpr int kButtonTop = 4815, kButtonWidth = 1100, kButtonHeight = 360;
constexpr int kCloseLeft = 922, kHelpLeft = 2072;
constexpr int kRowHeight = 240;

// String ids.
constexpr int kCaptionId = 1185;
constexpr int kCloseId = 1075;
constexpr int kHelpId = 1076;

// Whole twips of a product, halves to the even number.
int RoundTwips(double value)
{
    // In the default rounding mode, nearbyint rounds halves to even.
    return int(std::nearbyint(value));
}

}  // namespace

QString TestChannelForm::GridFormat(bool chinese)
{
    return chinese ? QStringLiteral("^信道|> 接收 [MHz]|> 发射 [MHz]")
                   : QStringLiteral("^Channel|> RX [MHz]|> TX [MHz]");
}

TestChannelForm::TestChannelForm(Program &program, QWidget *parent)
    : EditorWindow(program, SlotTestFrequency, parent)
{
    setObjectName(QStringLiteral("TestChannelForm"));
    setFont(ChannelForm::DesignFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // picTestFreq, the scroller's panel, is the parent of every control, and controls are placed
    // in its twips.
    Scroller = new ScrollablePanel(kDesignWidth, kDesignHeight, this);
    layout->addWidget(Scroller);
    picTestFreq = Scroller->panel();
    picTestFreq->setObjectName(QStringLiteral("picTestFreq"));

    msgTestFreq = new FlexGrid(kRows, kColumns, picTestFreq);
    msgTestFreq->setObjectName(QStringLiteral("msgTestFreq"));
    msgTestFreq->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgTestFreq->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const auto button = [this](const char *name, int left) {
        auto *b = new QPushButton(picTestFreq);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(left, kButtonTop, kButtonWidth, kButtonHeight));
        b->setAutoDefault(false);
        return b;
    };
    cmdClose = button("cmdClose", kCloseLeft);
    cmdHelp = button("cmdHelp", kHelpLeft);

    txtTestFreq = NewFrequencyBox(picTestFreq, "txtTestFreq");
    // Both filters send keys, and the editor's focus loss, through eventFilter.
    txtTestFreq->installEventFilter(this);

    msgTestFreq->installEventFilter(this);
    connect(msgTestFreq, &QTableWidget::cellClicked, this, &TestChannelForm::msgTestFreq_MouseUp);
    connect(txtTestFreq, &QLineEdit::textChanged, this, &TestChannelForm::txtTestFreq_Change);
    connect(cmdClose, &QPushButton::clicked, this, &TestChannelForm::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &TestChannelForm::cmdHelp_Click);

    Form_Load();
}

TestChannelForm::~TestChannelForm()
{
    // An edit still open when the window goes away is dropped: the image may
    // already belong to another document.
    closing_ = true;
    editOpen_ = false;
}

QString TestChannelForm::word(int id) const
{
    return program_.LoadLangString(id);
}

void TestChannelForm::Form_Load()
{
    setWindowTitle(word(kCaptionId));
    cmdClose->setText(word(kCloseId));
    cmdHelp->setText(word(kHelpId));
    DefaultsRefilled = false;

    for (int n = 1; n <= kTestChannels; ++n)
        setCell(n, 0, QString::number(n));
    msgTestFreq->setFormatString(GridFormat(program_.UseChinese));
    for (int c = kRxColumn; c <= kTxColumn; ++c)
        msgTestFreq->item(0, c)->setTextAlignment(Qt::AlignCenter);
    // The columns split the design width as 3405 / 4 = 851.25, giving 851, and 3405 × 3 / 8 =
    // 1276.875, giving 1277 twice. Together they make 3405.
    msgTestFreq->setColWidthTwips(0, RoundTwips(kGridWidth / 4.0));
    msgTestFreq->setColWidthTwips(kRxColumn, RoundTwips(kGridWidth * 3.0 / 8.0));
    msgTestFreq->setColWidthTwips(kTxColumn, RoundTwips(kGridWidth * 3.0 / 8.0));
    msgTestFreq->setRowHeightMinTwips(kRowHeight);
    const QRect design = twipsRect(kGridLeft, kGridTop, kGridWidth, kGridHeight);
    // The height comes from the row count rather than the design height, so every row shows
    // without the turned-off scroll bars.
    msgTestFreq->setGeometry(design.x(), design.y(), design.width() + 7, kRows * msgTestFreq->rowHeight(0) + 7);
    msgTestFreq->setCurrentCell(1, kRxColumn);

    // The snapshot is taken before anything in the window can store into the image.
    TestChannelsAtOpen = program_.image.bytes(addr::TestChannelTable, kTableBytes);
    loadGrid();
}

void TestChannelForm::loadGrid()
{
    for (int n = 1; n <= kTestChannels; ++n) {
        setCell(n, kRxColumn, TestFrequencyText(program_.image, n, false));
        setCell(n, kTxColumn, TestFrequencyText(program_.image, n, true));
    }
}

// ---------------------------------------------------------------------------
// Opening the cell editor

bool TestChannelForm::msgTestFreq_KeyPress(QKeyEvent *event)
{
    // Keys with Ctrl, Alt or Meta, and Tab and Backtab, return false so the grid and focus chain
    // handle them.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    const int row = msgTestFreq->currentRow();
    int column = msgTestFreq->currentColumn();
    // The header row and the channel-number column never open the editor.
    if (row < 1 || column < 1)
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on TX in a row whose RX is empty edits RX instead.
        if (column == kTxColumn && cell(row, kRxColumn).isEmpty())
            column = kRxColumn;
        ShowCellEditor(row, column);
        return true;
    }
    const QString text = event->text();
    if (text.size() == 1 && IsFrequencyCharacter(text.at(0))) {
        ShowCellEditor(row, column);
        // The typed character replaces the text ShowCellEditor selected. Since editOpen_ is
        // already set, it also reaches the cell through txtTestFreq_Change.
        txtTestFreq->setText(text);
        txtTestFreq->setCursorPosition(1);
        return true;
    }
    // Moving keys move; every other key does nothing.
    return !text.isEmpty();
}

void TestChannelForm::msgTestFreq_MouseUp(int row, int column)
{
    if (row < 1 || column < 1)
        return;
    // A click, unlike Enter, checks the TX cell itself: an empty TX cell opens RX.
    if (column == kTxColumn && cell(row, kTxColumn).isEmpty())
        column = kRxColumn;
    ShowCellEditor(row, column);
}

void TestChannelForm::ShowCellEditor(int row, int column)
{
    // An edit left open while another window had the focus ends here, as
    // the focus moves on within the window.
    endEdit(true);
    // The new position is set only after endEdit, which validates the previous cell using editRow_
    // and editColumn_.
    msgTestFreq->setCurrentCell(row, column);
    editRow_ = row;
    editColumn_ = column;
    const QRect rect = msgTestFreq->cellRect(row, column, picTestFreq);
    txtTestFreq->setGeometry(rect);
    // The old text is saved before editOpen_ is set; Escape and a dropped edit put it back.
    TestCellTextBeforeEdit = cell(row, column);
    editOpen_ = true;
    txtTestFreq->setText(TestCellTextBeforeEdit);
    txtTestFreq->show();
    txtTestFreq->raise();
    txtTestFreq->selectAll();
    txtTestFreq->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The cell editor

void TestChannelForm::txtTestFreq_Change(const QString &text)
{
    // The grid shows the typing at once. Nothing reaches the image until txtTestFreq_Validate
    // runs.
    if (editOpen_)
        setCell(editRow_, editColumn_, text);
}

bool TestChannelForm::txtTestFreq_KeyPress(QKeyEvent *event)
{
    // The first callback accepts the edit through enterPressed. The second drops it and gives the
    // grid the focus.
    return FrequencyBoxKeyPress(
        event, [this] { enterPressed(); },
        [this] {
            endEdit(false);
            msgTestFreq->setFocus(Qt::OtherFocusReason);
        });
}

void TestChannelForm::enterPressed()
{
    const int row = editRow_;
    const int column = editColumn_;
    endEdit(true);
    // After a refill of defaults the editor still holds the emptied text. Writing it back would
    // blank a refilled cell, so it is skipped once.
    if (DefaultsRefilled)
        DefaultsRefilled = false;
    else
        setCell(row, column, txtTestFreq->text());
    // The cursor moves from RX to TX of the same row, and from TX to RX of the next row; on the
    // last row's TX it stays.
    if (column == kRxColumn)
        msgTestFreq->setCurrentCell(row, kTxColumn);
    else if (row < kTestChannels)
        msgTestFreq->setCurrentCell(row + 1, kRxColumn);
    msgTestFreq->setFocus(Qt::OtherFocusReason);
}

void TestChannelForm::endEdit(bool accept)
{
    // Closing, hiding, clicking and key paths can all call this, so an edit ends only once.
    if (!editOpen_)
        return;
    if (accept) {
        txtTestFreq_Validate();
    } else {
        setCell(editRow_, editColumn_, TestCellTextBeforeEdit);
    }
    // The flag is cleared before hiding, so the focus-out that hiding the editor may send finds no
    // open edit.
    editOpen_ = false;
    txtTestFreq->hide();
}

void TestChannelForm::txtTestFreq_Validate()
{
    const int r = editRow_;
    const int c = editColumn_;
    const int other = c == kRxColumn ? kTxColumn : kRxColumn;
    const QString t = txtTestFreq->text();
    RadioImage &image = program_.image;

    // Damaged digits (question marks) left as they were are no frequency:
    // the record keeps its bytes until a value is typed.
    if (!t.isEmpty() && t == TestCellTextBeforeEdit && t.contains(QLatin1Char(kBadDigitMark)))
        return;

    // Emptying either cell empties the whole row and its record.
    if (t.isEmpty()) {
        setCell(r, other, QString());
        StoreTestChannel(image, r, QString(), QString());
    } else {
        const QString s = NormalizeFrequencyEntry(this, program_, t, kWarningTitle).text;
        txtTestFreq->setText(s);
        setCell(r, c, s);
        // A blank partner cell takes the same frequency; for example, typing RX in a new row fills
        // TX too.
        if (cell(r, other).isEmpty())
            setCell(r, other, s);
        StoreTestChannel(image, r, cell(r, kRxColumn), cell(r, kTxColumn));
    }

    // When the last record is emptied, the default table is built. Only rows 1 to 6 are redrawn
    // from it.
    if (AllTestChannelsEmpty(image)) {
        DefaultsRefilled = true;
        BuildDefaultTestChannels(image);
        for (int n = 1; n <= 6; ++n) {
            setCell(n, kRxColumn, TestFrequencyText(image, n, false));
            setCell(n, kTxColumn, TestFrequencyText(image, n, true));
        }
    }
}

// ---------------------------------------------------------------------------
// Buttons and closing

void TestChannelForm::cmdClose_Click()
{
    // The pending entry is accepted first, so it counts in the comparison. closing_ then stops the
    // hide and focus paths from acting again.
    endEdit(true);
    closing_ = true;
    if (program_.image.bytes(addr::TestChannelTable, kTableBytes) != TestChannelsAtOpen) {
        const QString text = program_.UseChinese
            ? QStringLiteral("测试频率数据已更改。\r\n在进入测试模式之前执行\"向对讲机写入数据\"。")
            : QStringLiteral("Test Frequency data have changed.\r\n"
                             "please execute write to radio before entering into Test Mode.");
        ShowMessage(this, text, program_.pick("警告", "Warning"), MsgIcon::Warning);
    }
    if (MDIForm1 *main = program_.mainForm)
        main->CloseEditorWindow(SlotTestFrequency);
}

void TestChannelForm::cmdHelp_Click()
{
    // A pending entry is accepted before help opens.
    endEdit(true);
    if (program_.mainForm)
        program_.mainForm->ShowHelpTopic(this, helpTopic());
}

void TestChannelForm::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; what the user typed last is kept.
    acceptPendingEntry();
    closing_ = true;
    EditorWindow::closeEvent(event);
}

bool TestChannelForm::acceptPendingEntry()
{
    // Nothing is refused, so the result is always true.
    if (closing_ || !editOpen_)
        return true;
    // The editor gives the grid the focus, as a click on the grid would.
    // Nothing here refuses: a frequency out of range is warned about.
    const bool focused = txtTestFreq->hasFocus();
    endEdit(true);
    if (focused)
        msgTestFreq->setFocus(Qt::OtherFocusReason);
    return true;
}

void TestChannelForm::hideEvent(QHideEvent *event)
{
    // Hidden with the rest (Close All Windows): an open edit is dropped.
    // A minimised window keeps it.
    const QWidget *frame = parentWidget();
    // editOpen_ is checked first, so a hide with no open edit does nothing.
    if (editOpen_ && !closing_ && (!frame || !frame->isVisible()))
        endEdit(false);
    EditorWindow::hideEvent(event);
}

bool TestChannelForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true consumes the key; false lets the watched control handle it.
        if (watched == msgTestFreq)
            return msgTestFreq_KeyPress(key);
        if (watched == txtTestFreq)
            return txtTestFreq_KeyPress(key);
    } else if (type == QEvent::FocusOut && watched == txtTestFreq) {
        // The accept rule runs when the focus goes to another control of the
        // window; not for a message box or another window taking it, nor for
        // a window that is being hidden or unloaded.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QWidget *focus = QApplication::focusWidget();
        if (editOpen_ && !closing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            focus && isAncestorOf(focus) && isVisible())
            endEdit(true);
    }
    // Every other event goes to the base class's filter.
    return EditorWindow::eventFilter(watched, event);
}

}  // namespace vq

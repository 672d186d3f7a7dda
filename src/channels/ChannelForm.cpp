/*
 * Shows every channel as one row of a grid, with one column per setting, and edits its cells in
 * place. A frequency cell gets a line edit laid over it, and a tone or list cell gets an editable
 * combo box. BeginCellEdit copies the row into channelText_ (with the record's flags) and opens at
 * most one editor. Every accepted value goes through storeEditedRow: the grid row and the
 * program's image are written, the channel table is rebuilt, and the channel editor, when open,
 * shows the row again. The event filter routes key presses and focus loss of the grid and both
 * editors. program_.CurrentChannel and CurrentColumn name the cell being edited, and
 * frequencyEditOpen_ and listEditOpen_ tell which editor is open.
 */
#include "channels/ChannelForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

#include "channels/BcdFrequency.h"
#include "channels/ChannelCodec.h"
#include "channels/ChannelEditForm.h"
#include "channels/ChannelEditLists.h"
#include "channels/ChannelListCaption.h"
#include "channels/ChannelWords.h"
#include "channels/FrequencyBox.h"
#include "channels/FrequencyEntryWarning.h"
#include "channels/FrequencyRule.h"
#include "channels/ToneList.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

// Row 0 holds the column titles, and each row after it holds one channel.
constexpr int kRows = 17;
// Column 0 holds the channel numbers; columns 1 to 9 follow the Column enum.
constexpr int kColumns = 10;

// Columns of the grid.
enum Column { RxFreq = 1, TxFreq, RxTone, TxTone, TxPower, Bandwidth, ScanAdd, OptSignal, PttId };

// Help context ids: the window's buttons, the grid's column k is 4100 + k.
constexpr int kHelpChannelList = 4100;
// This is the help context of the Channel Edit button; every other control of the window uses the
// list's own context.
constexpr int kHelpChannelEdit = 4110;

// Column widths in twips, from the grid width of 10650.
constexpr int kColumnWidth[kColumns] = {1065, 1172, 1172, 1172, 1172, 852, 746, 852, 1065, 1268};

// String ids.
constexpr int kCaptionId = 1040;
constexpr int kCloseId = 1075;
constexpr int kHelpId = 1076;
constexpr int kChannelEditId = 1059;
constexpr int kFreeAreaId = 1078;

bool IsFrequencyColumn(int column) { return column == RxFreq || column == TxFreq; }
bool IsToneColumn(int column) { return column == RxTone || column == TxTone; }

// The image address of the frequency a frequency column shows.
int FrequencyAddress(int channel, int column)
{
    // The channel's record address plus the field offset gives the address of its four frequency
    // bytes.
    return ChannelAddress(channel) + (column == RxFreq ? rec::RxFrequency : rec::TxFrequency);
}

// The character a grid key types into a cell editor, or none.
QChar GridKeyCharacter(const QKeyEvent *event, int column)
{
    // Keypad, shift and similar modifiers do not change the mapping. Only the key code decides,
    // apart from the keypad check below.
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QLatin1Char(char('0' + (key - Qt::Key_0)));
    // A keypad point or comma both type a point, whatever the locale's decimal key gives.
    if (keypad && (key == Qt::Key_Period || key == Qt::Key_Comma))
        return QLatin1Char('.');
    if (IsToneColumn(column) && (key == Qt::Key_D || key == Qt::Key_I || key == Qt::Key_N))
        return QLatin1Char(char('A' + (key - Qt::Key_A)));
    return QChar();
}

}  // namespace

QFont ChannelForm::DesignFont()
{
    // The grid's column widths are fixed; where the narrow design face is
    // missing, the stand-in sans face is narrowed to keep the titles whole.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    // The check looks at the family the font actually resolved to. Stretch 86 draws the
    // replacement face at 86 percent width.
    if (!QFontInfo(font).family().startsWith(QLatin1String("MS Sans Serif")))
        font.setStretch(86);
    return font;
}

QString ChannelForm::GridFormat(bool chinese)
{
    QString format = chinese
        ? QStringLiteral("^|^接收频率|^发射频率|^QT/DQT解码|^QT/DQT编码 |^发射功率 |^宽/窄|^扫描添加 |^可选信令 |^PTT ID;信道编号")
        : QStringLiteral("^|^RX Frequency|^TX Frequency|^QT/DQT Dec|^QT/DQT Enc|^TX Power|^W/N|^Scan Add|^Opt Signal|^PTT ID;Channel No.");
    // One '|'-separated row title is appended per channel number, after the column titles.
    for (int n = 1; n <= kChannelCount; ++n)
        format += QLatin1Char('|') + QString::number(n);
    return format;
}

ChannelForm::ChannelForm(Program &program, QWidget *parent) : EditorWindow(program, SlotChannelList, parent)
{
    setObjectName(QStringLiteral("ChannelForm"));
    setFont(DesignFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Scroller = new ScrollablePanel(kDesignWidth, kDesignHeight, this);
    layout->addWidget(Scroller);
    Picture1 = Scroller->panel();

    // Caption of the window and of its Window-menu entry.
    const QString caption = QLatin1Char(' ') + word(kCaptionId);
    setWindowTitle(caption);
    // Without a main window only the window title takes the caption.
    if (program_.mainForm)
        program_.mainForm->windowSlotAction(SlotChannelList)->setText(caption);

    ChannelGrid = new FlexGrid(kRows, kColumns, Picture1);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    ChannelGrid->setGeometry(twipsRect(120, 75, 10650, 4440));
    ChannelGrid->setFormatString(GridFormat(program_.UseChinese));
    for (int k = 0; k < kColumns; ++k)
        ChannelGrid->setColWidthTwips(k, kColumnWidth[k]);
    ChannelGrid->setRowHeightMinTwips(250);
    setHelpContext(ChannelGrid, kHelpChannelList + RxFreq);
    ChannelGrid->setCurrentCell(1, 1);

    // All three buttons sit on one line at the same height. Auto-default is off, so a focused
    // button does not turn into the default button that Return would press.
    const auto button = [this](const char *name, int textId, int left, int width, int help) {
        auto *b = new QPushButton(word(textId), Picture1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(left, 4896, width, 372));
        b->setAutoDefault(false);
        setHelpContext(b, help);
        return b;
    };
    cmdClose = button("cmdClose", kCloseId, 1152, 1150, kHelpChannelList);
    cmdHelp = button("cmdHelp", kHelpId, 2340, 1150, kHelpChannelList);
    cmdChannelEdit = button("cmdChannelEdit", kChannelEditId, 3564, 1250, kHelpChannelEdit);
    // The button stays disabled until setChannelEditCommand supplies a command.
    cmdChannelEdit->setEnabled(false);

    LabFreeArea = new QLabel(word(kFreeAreaId), Picture1);
    LabFreeArea->setObjectName(QStringLiteral("LabFreeArea"));
    LabFreeArea->setGeometry(twipsRect(7680, 4980, 2505, 195));
    LabFreeArea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabBlankChannel = new QLabel(Picture1);
    LabBlankChannel->setObjectName(QStringLiteral("LabBlankChannel"));
    LabBlankChannel->setGeometry(twipsRect(10305, 4950, 840, 270));
    LabBlankChannel->setAlignment(Qt::AlignCenter);
    LabBlankChannel->setFrameShape(QFrame::Box);

    txtInputBox = NewFrequencyBox(Picture1, "txtInputBox");
    // Its key presses and focus loss are handled in eventFilter.
    txtInputBox->installEventFilter(this);

    comInputStep = new QComboBox(Picture1);
    comInputStep->setObjectName(QStringLiteral("comInputStep"));
    comInputStep->setEditable(true);
    comInputStep->setInsertPolicy(QComboBox::NoInsert);
    comInputStep->setMaxVisibleItems(12);
    comInputStep->installEventFilter(this);
    // The combo box's line edit receives keys and focus itself, so it needs its own filter as well
    // as the box.
    comInputStep->lineEdit()->installEventFilter(this);

    ChannelGrid->installEventFilter(this);
    connect(ChannelGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { ChannelGrid_EnterCell(row, column); });
    connect(ChannelGrid, &QTableWidget::cellClicked, this, &ChannelForm::ChannelGrid_Click);
    // Scrolling in either direction ends an open editor (ChannelGrid_Scroll), because the editor
    // would otherwise stay over a cell that has moved.
    connect(ChannelGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, &ChannelForm::ChannelGrid_Scroll);
    connect(ChannelGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ChannelForm::ChannelGrid_Scroll);
    connect(txtInputBox, &QLineEdit::textChanged, this, &ChannelForm::txtInputBox_Change);
    connect(comInputStep, &QComboBox::activated, this,
            [this](int index) { comInputStep_Click(comInputStep->itemText(index)); });
    connect(cmdClose, &QPushButton::clicked, this, &ChannelForm::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ChannelForm::cmdHelp_Click);
    connect(cmdChannelEdit, &QPushButton::clicked, this, &ChannelForm::cmdChannelEdit_Click);

    // Both tone lists are built once here and reused by fillListEditor for every tone edit.
    BuildToneList(program_.DecodeToneList, program_.UseChinese);
    BuildToneList(program_.EncodeToneList, program_.UseChinese);

    ResetChannelGrid();
    program_.SelectedChannel = 1;
}

QString ChannelForm::word(int id) const
{
    return program_.LoadLangString(id);
}

void ChannelForm::setHelpContext(QWidget *widget, int id)
{
    widget->setProperty("helpContextId", id);
}

void ChannelForm::setChannelEditCommand(std::function<void(int)> command)
{
    channelEditCommand_ = std::move(command);
    // The button is enabled exactly while a command is set; an empty function disables it again.
    cmdChannelEdit->setEnabled(bool(channelEditCommand_));
}

// ---------------------------------------------------------------------------
// Whole grid

void ChannelForm::LoadChannelGrid()
{
    // Any open editor is dropped without being accepted before the grid is refilled from the
    // image.
    hideInPlaceEditors();
    BuildChannelTable(program_);
    int shown = 0;
    for (int c = 1; c <= kChannelCount; ++c) {
        channelText_ = DecodeChannelRecord(program_, c);
        // A channel counts as programmed when its RX text differs from the text of frequency 0.
        // Unprogrammed rows show blank cells.
        const bool programmed = channelText_.ChRxFreqText != FormatFrequency(0);
        for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k)
            ChannelGrid->setTextMatrix(c, k, programmed ? channelText_.gridText(k) : QString());
        if (programmed)
            ++shown;
    }
    // The free area starts at 256 and drops by one record size for each programmed channel.
    LabBlankChannel->setText(QString::number(256 - kChannelRecordSize * shown));
    program_.SelectedChannel = 1;
}

void ChannelForm::hideInPlaceEditors()
{
    frequencyEditOpen_ = false;
    listEditOpen_ = false;
    txtInputBox->hide();
    comInputStep->hide();
}

void ChannelForm::ResetChannelGrid()
{
    hideInPlaceEditors();
    program_.SelectedChannel = 1;
    // The cells are left as they are; only the free count returns to the full 256.
    LabBlankChannel->setText(QStringLiteral("256"));
}

void ChannelForm::setCurrentCell(int row, int column)
{
    ChannelGrid->setCurrentCell(row, column);
}

void ChannelForm::UpdateFreeArea()
{
    int programmed = 0;
    for (int r = 1; r <= kChannelCount; ++r)
        if (IsProgrammedFrequencyText(cellText(r, RxFreq)))
            ++programmed;
    LabBlankChannel->setText(QString::number(256 - kChannelRecordSize * programmed));
}

void ChannelForm::CopyRowToChannelText(int row)
{
    // The row's cells become the text record. The open editor then either shows it or is cleared
    // when the row has no RX frequency.
    for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k)
        channelText_.gridText(k) = cellText(row, k);
    if (ChannelEditForm *editor = openEditor()) {
        if (channelText_.ChRxFreqText.isEmpty())
            editor->ClearChannelEditor();
        else
            editor->ShowChannelTextInEditor(channelText_);
    }
}

ChannelEditForm *ChannelForm::openEditor() const
{
    // This is null while the editor is closed, so every caller skips the editor then.
    return program_.ChannelEditFormOpen() ? program_.channelEditForm : nullptr;
}

void ChannelForm::showRowInEditor(int channel)
{
    if (ChannelEditForm *editor = openEditor())
        editor->channelRowStored(channel);
}

void ChannelForm::ClearChannelData(int channel)
{
    for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k) {
        channelText_.gridText(k).clear();
        ChannelGrid->setTextMatrix(channel, k, QString());
    }
    // The grid cells and the text record are blanked and the channel's record is erased in the
    // image.
    EraseChannelRecord(program_.image, channel);
}

void ChannelForm::storeEditedRow()
{
    // The order matters: the row is written to the grid and the image first, then the channel
    // table is rebuilt from the image, and only then does the editor read the channel again.
    StoreChannelRow(program_.CurrentChannel);
    BuildChannelTable(program_);
    showRowInEditor(program_.CurrentChannel);
}

void ChannelForm::StoreChannelRow(int channel)
{
    for (int k = 1; k <= ChannelTextRecord::kGridTextCount; ++k)
        ChannelGrid->setTextMatrix(channel, k, channelText_.gridText(k));
    // The vq:: qualification is needed because this member hides the free function of the same
    // name; unqualified, the member would call itself.
    vq::StoreChannelRow(program_, channel, channelText_);
}

// ---------------------------------------------------------------------------
// Grid events

void ChannelForm::ChannelGrid_EnterCell(int row, int column)
{
    // The title row and the number column are not channel cells.
    if (row < 1 || column < 1)
        return;
    program_.CurrentChannel = row;
    program_.CurrentColumn = column;
    program_.SelectedChannel = row;
    setWindowTitle(ChannelListCaption(program_.UseChinese, row));
    if (program_.mainForm)
        program_.mainForm->captionChannelListEntry(row);
    if (ChannelEditForm *editor = openEditor())
        editor->setChannelNumber(row);
    setHelpContext(ChannelGrid, kHelpChannelList + column);
    UpdateFreeArea();
}

void ChannelForm::correctEditColumn()
{
    // The grid's own current cell: CurrentChannel may name another channel
    // here (the main window resets it to 1 while the list is closed, the
    // channel editor sets it to its channel), and only the column moves.
    const int row = ChannelGrid->currentRow();
    const int column = ChannelGrid->currentColumn();
    if (cellText(row, RxFreq).isEmpty() && column != RxFreq)
        setCurrentCell(row, RxFreq);
    else if (cellText(row, TxFreq).isEmpty() && column == TxTone)
        setCurrentCell(row, TxFreq);
}

void ChannelForm::ChannelGrid_Click(int row, int column)
{
    if (row < 1 || column < 1)
        return;
    // The current cell is moved first, so a click on a blank row opens the RX frequency instead of
    // the clicked column.
    correctEditColumn();
    BeginCellEdit();
}

bool ChannelForm::ChannelGrid_KeyDown(QKeyEvent *event)
{
    const int row = ChannelGrid->currentRow();
    const int column = ChannelGrid->currentColumn();
    if (row < 1 || column < 1)
        return false;
    // Shortcut keys are left to the grid and the menus.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    program_.CurrentColumn = column;
    const bool rxEmpty = cellText(row, RxFreq).isEmpty();
    const bool txEmpty = cellText(row, TxFreq).isEmpty();

    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        correctEditColumn();
        BeginCellEdit();
        return true;
    }
    const QChar typed = GridKeyCharacter(event, column);
    // Keys that type nothing, such as the arrows, are left to the grid's own handling.
    if (typed.isNull())
        return false;
    bool dropped = false;
    switch (column) {
    case RxFreq:
        break;
    case TxFreq:
        // On a blank row a digit typed in the TX column moves to RX and starts the RX frequency
        // there.
        if (rxEmpty)
            setCurrentCell(row, RxFreq);
        break;
    case RxTone:
        // On a blank row a character typed in the decode column only opens the RX editor; the
        // character itself is dropped.
        if (rxEmpty) {
            setCurrentCell(row, RxFreq);
            dropped = true;
        }
        break;
    case TxTone:
        if (rxEmpty || txEmpty) {
            setCurrentCell(row, rxEmpty ? RxFreq : TxFreq);
            dropped = true;
        }
        break;
    default:
        return true;  // the list columns take no typing from the grid
    }
    BeginCellEdit();
    if (dropped)
        return true;
    // The typed character replaces the cell text that BeginCellEdit put in, with the cursor after
    // it. For example, typing 4 on an RX cell opens the box holding "4".
    if (frequencyEditOpen_) {
        txtInputBox->setText(QString(typed));
        txtInputBox->setCursorPosition(1);
    } else if (listEditOpen_) {
        comInputStep->setEditText(QString(typed));
        comInputStep->lineEdit()->setCursorPosition(1);
    }
    return true;
}

void ChannelForm::ChannelGrid_Scroll()
{
    // No editor stays over a cell that has moved: it ends as Escape ends it.
    if (!frequencyEditOpen_ && !listEditOpen_)
        return;
    QWidget *target = frequencyEditOpen_ ? static_cast<QWidget *>(txtInputBox) : comInputStep;
    // The Escape is posted rather than sent, so the editor's own key handling runs after the
    // scroll has finished. The frequency box and the list editor each end as their Escape handling
    // does.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

void ChannelForm::queueGridKey(int key)
{
    // The key is posted, so the grid handles it after the focus has moved back to it.
    QCoreApplication::postEvent(ChannelGrid, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

// ---------------------------------------------------------------------------
// Buttons and closing

void ChannelForm::cmdClose_Click()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->hide();
    else
        hide();
    program_.ChannelFormOpen() = false;
    if (MDIForm1 *main = program_.mainForm) {
        QAction *entry = main->windowSlotAction(SlotChannelList);
        if (entry->isVisible())
            entry->setVisible(false);
        main->HideIdleWindowMenu();
        // Closing the list also unloads the channel editor, which has nothing to follow without
        // the list.
        if (program_.ChannelEditFormOpen())
            main->unloadEditor(SlotChannelEdit);
    }
}

void ChannelForm::cmdHelp_Click()
{
    if (program_.mainForm)
        program_.mainForm->ShowHelpTopic(this, helpTopic());
}

void ChannelForm::cmdChannelEdit_Click()
{
    if (channelEditCommand_)
        channelEditCommand_(program_.SelectedChannel);
}

bool ChannelForm::acceptPendingEntry()
{
    // The grid takes the focus from the editor, which accepts the value on
    // leaving; an editor left open without the focus (another program's
    // window took it) is accepted all the same. Nothing here refuses.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == txtInputBox || focus == comInputStep || comInputStep->isAncestorOf(focus)))
        ChannelGrid->setFocus(Qt::OtherFocusReason);
    finishFrequencyEdit();
    finishListEdit();
    return true;
}

void ChannelForm::closeEvent(QCloseEvent *event)
{
    // The window lives for the whole run: its close box only hides it.
    if (program_.AppExiting)
        event->accept();
    else
        event->ignore();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->hide();
    program_.ChannelFormOpen() = false;
    // Unlike cmdClose_Click, the channel editor is only hidden here and marked closed, not
    // unloaded.
    program_.ChannelEditFormOpen() = false;
    if (MDIForm1 *main = program_.mainForm) {
        if (QMdiSubWindow *editor = main->editorSubWindow(SlotChannelEdit))
            editor->hide();
        main->HideIdleWindowMenu();
        for (const int slot : {int(SlotChannelList), int(SlotChannelEdit)})
            if (main->windowSlotAction(slot)->isVisible())
                main->windowSlotAction(slot)->setVisible(false);
    }
}

// ---------------------------------------------------------------------------
// Beginning an edit

void ChannelForm::BeginCellEdit()
{
    // This also refuses while an editor is still visible, so a second editor never opens over the
    // first.
    if (frequencyEditOpen_ || listEditOpen_ || !txtInputBox->isHidden() || !comInputStep->isHidden())
        return;
    const int row = ChannelGrid->currentRow();
    const int column = ChannelGrid->currentColumn();
    if (row < 1 || column < 1)
        return;
    program_.CurrentChannel = row;
    program_.SelectedChannel = row;
    if (program_.mainForm)
        program_.mainForm->captionChannelListEntry(row);
    if (ChannelEditForm *editor = openEditor())
        editor->setChannelNumber(row);
    program_.CurrentColumn = column;
    // This text is restored when a frequency edit is cancelled, and it is compared in
    // txtInputBox_Validate to detect an unchanged entry.
    CellTextBeforeEdit = cellText(row, column);
    rxEmptyAtEditStart_ = cellText(row, RxFreq).isEmpty();

    CopyRowToChannelText(row);
    // The record's flag bytes join the text record, so that storing the row later keeps them.
    TakeRecordFlags(program_.image, row, channelText_);

    // A row without an RX frequency accepts only the RX column.
    if (column != RxFreq && rxEmptyAtEditStart_)
        return;

    comInputStep->clear();
    if (IsFrequencyColumn(column)) {
        txtInputBox->setMaxLength(kFrequencyLength);
        setHelpContext(txtInputBox, kHelpChannelList + column);
        placeOverCell(txtInputBox, true);
        // Every edit starts from an empty box, so that putting the cell's
        // text in always runs the change handling.
        txtInputBox->blockSignals(true);
        txtInputBox->clear();
        txtInputBox->blockSignals(false);
        // These four bytes are the image state that an unchanged, unreadable frequency text is
        // restored to.
        frequencyBytesBeforeEdit_ = program_.image.bytes(FrequencyAddress(row, column), 4);
        frequencyEditOpen_ = true;
        // The flag is already set, so this setText runs txtInputBox_Change. A cell that already
        // holds a full-length frequency is therefore validated and stored at once.
        txtInputBox->setText(CellTextBeforeEdit);
        txtInputBox->selectAll();
        txtInputBox->show();
        txtInputBox->setEnabled(true);
        txtInputBox->setFocus(Qt::OtherFocusReason);
        txtInputBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    setHelpContext(comInputStep, kHelpChannelList + column);
    fillListEditor(column);
    // An exact, case-sensitive match selects the item; any other text, such as a typed tone, is
    // shown as edit text.
    const int entry = comInputStep->findText(CellTextBeforeEdit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        comInputStep->setCurrentIndex(entry);
    else
        comInputStep->setEditText(CellTextBeforeEdit);
    placeOverCell(comInputStep, false);
    listEditOpen_ = true;
    comInputStep->show();
    comInputStep->setEnabled(true);
    comInputStep->setFocus(Qt::OtherFocusReason);
}

void ChannelForm::placeOverCell(QWidget *editor, bool cellHeight)
{
    // The cell rectangle is taken in Picture1's coordinates, where the editors live.
    const QRect cell = ChannelGrid->cellRect(program_.CurrentChannel, program_.CurrentColumn, Picture1);
    editor->move(cell.topLeft());
    // The combo box keeps its own natural height; only its width follows the cell.
    editor->resize(cell.width(), cellHeight ? cell.height() : editor->sizeHint().height());
    editor->raise();
}

void ChannelForm::fillListEditor(int column)
{
    const bool chinese = program_.UseChinese;
    QStringList entries;
    switch (column) {
    case RxTone: entries = program_.DecodeToneList; break;
    case TxTone: entries = program_.EncodeToneList; break;
    case TxPower: entries = TxPowerItems(chinese); break;
    case Bandwidth: entries = BandwidthItems(chinese); break;
    case ScanAdd: entries = ScanAddItems(chinese); break;
    case OptSignal: entries = OptionalSignallingItems(chinese); break;
    // The items depend on the PTT ID type byte of the image. A type other than DTMF or Quorlink
    // gives an empty list.
    case PttId: entries = PttIdItems(program_.image.at(addr::PTTIDType), chinese); break;
    default: break;
    }
    comInputStep->addItems(entries);
}

// ---------------------------------------------------------------------------
// Frequency editor

void ChannelForm::txtInputBox_Change(const QString &text)
{
    if (!frequencyEditOpen_)
        return;
    // Every keystroke is mirrored into the cell at once, before the edit ends.
    ChannelGrid->setTextMatrix(program_.CurrentChannel, program_.CurrentColumn, text);
    // A full frequency is taken at once, before the edit ends.
    if (text.size() == kFrequencyLength)
        txtInputBox_Validate();
}

bool ChannelForm::txtInputBox_KeyPress(QKeyEvent *event)
{
    return FrequencyBoxKeyPress(
        event, [this] { endFrequencyEdit(true); },
        [this] {
            txtInputBox->setText(CellTextBeforeEdit);
            endFrequencyEdit(false);
        });
}

void ChannelForm::endFrequencyEdit(bool refreshFreeArea)
{
    finishFrequencyEdit();
    txtInputBox->setEnabled(false);
    ChannelGrid->setFocus(Qt::OtherFocusReason);
    // The posted Right key moves the grid on to the next column once the editor has closed.
    queueGridKey(Qt::Key_Right);
    if (refreshFreeArea)
        UpdateFreeArea();
}

void ChannelForm::finishFrequencyEdit()
{
    // The flag is cleared before hide(). The focus loss that hiding causes then reaches this guard
    // and returns, so the value is validated only once.
    if (!frequencyEditOpen_)
        return;
    frequencyEditOpen_ = false;
    txtInputBox->hide();
    txtInputBox_Validate();
}

void ChannelForm::txtInputBox_Validate()
{
    // The limits are set again before each check, so a change of band settings elsewhere applies
    // here.
    SetFrequencyLimits(program_);
    program_.SelectedChannel = ChannelGrid->currentRow();
    const QString typed = txtInputBox->text();
    const int channel = program_.CurrentChannel;
    // Digits that are no frequency (a nibble above 9 in the record) are never
    // taken as one: while the box holds them unchanged, nothing is stored and
    // the bytes are as they were when the edit began, also after Escape
    // undid a value typed and stored in between.
    if (!typed.isEmpty() && typed == CellTextBeforeEdit && !ParseFrequencyText(typed)) {
        const int address = FrequencyAddress(channel, program_.CurrentColumn);
        if (program_.image.bytes(address, 4) != frequencyBytesBeforeEdit_) {
            program_.image.setBytes(address, frequencyBytesBeforeEdit_);
            BuildChannelTable(program_);
            showRowInEditor(channel);
        }
        return;
    }
    if (program_.CurrentColumn == RxFreq) {
        if (typed.isEmpty()) {
            // Emptying the RX frequency erases the whole channel, not just the cell.
            ClearChannelData(channel);
            showRowInEditor(channel);
            return;
        }
        const FrequencyEntry entry = NormalizeFrequencyEntry(this, program_, typed, kCautionTitle);
        // Only a text within the limits becomes the new restore point for a later Escape.
        if (entry.withinLimits)
            CellTextBeforeEdit = entry.text;
        channelText_.ChRxFreqText = entry.text;
        // New-channel defaults fill in only when the row was blank as the edit began; an existing
        // channel keeps its settings.
        if (rxEmptyAtEditStart_)
            ApplyNewChannelDefaults(program_, program_.SelectedChannel, entry.text, channelText_);
    } else if (program_.CurrentColumn == TxFreq) {
        if (typed.isEmpty()) {
            channelText_.ChTxFreqText.clear();
            // Clearing the TX frequency also sets the encode tone to none.
            channelText_.ChTxToneText = word(sid::None);
        } else {
            channelText_.ChTxFreqText = NormalizeFrequencyEntry(this, program_, typed, kCautionTitle).text;
        }
    }
    storeEditedRow();
}

// ---------------------------------------------------------------------------
// List editor

bool ChannelForm::comInputStep_KeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        endListEdit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & Qt::AltModifier)
            return false;  // opens the list
        stepListEntry(event->key() == Qt::Key_Up ? -1 : 1);
        return true;
    default:
        return comInputStep_KeyPress(event);
    }
}

bool ChannelForm::comInputStep_KeyPress(QKeyEvent *event)
{
    const QString text = event->text();
    const bool tone = IsToneColumn(program_.CurrentColumn);
    const int key = event->key();
    // Backspace is swallowed in the pick-only columns and passed on to the line edit in tone
    // columns.
    if (key == Qt::Key_Backspace)
        return !tone;
    if (text.isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;  // moving and editing keys
    if (!tone)
        return true;  // the other list columns take picks only
    const QChar c = ToneTypingCharacter(text.at(0));
    QLineEdit *edit = comInputStep->lineEdit();
    // A tone is typed at most five characters long; once full, another character is dropped unless
    // it replaces a selection. The character is inserted here and the key is swallowed, so it is
    // never inserted twice.
    if (!c.isNull() && !(edit->text().size() >= kToneTypingLimit && !edit->hasSelectedText()))
        edit->insert(QString(c));
    return true;
}

void ChannelForm::stepListEntry(int direction)
{
    const bool tone = IsToneColumn(program_.CurrentColumn);
    const QString text = comInputStep->currentText();
    const int at = tone ? program_.DecodeToneList.indexOf(text)
                        : comInputStep->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text not found in the list steps to item 0 in either direction. Stepping past either end
    // does nothing.
    const int target = at < 0 ? 0 : at + direction;
    if (target < 0 || target >= comInputStep->count())
        return;
    comInputStep->setCurrentIndex(target);
    comInputStep_Click(comInputStep->itemText(target));
}

void ChannelForm::comInputStep_Click(const QString &value)
{
    // The list's own completion of a typed text when it loses the focus is
    // no pick; only the open editor's picks count.
    if (!listEditOpen_)
        return;
    switch (program_.CurrentColumn) {
    case RxTone: channelText_.ChRxToneText = value; break;
    case TxTone:
        // The encode tone stays none while the row has no TX frequency, whatever was picked.
        channelText_.ChTxToneText = channelText_.ChTxFreqText.isEmpty() ? word(sid::None) : value;
        break;
    case TxPower: channelText_.ChTxPowerText = value; break;
    case Bandwidth: channelText_.ChBandwidthText = value; break;
    case ScanAdd: channelText_.ChScanAddText = value; break;
    case OptSignal: channelText_.ChOptSignalText = value; break;
    case PttId:
        channelText_.ChPTTIDText = value;
        // A Quorlink PTT ID picked while the channel editor is open clears QuorlinkOwnIDInvalid.
        if (openEditor() && program_.image.at(addr::PTTIDType) == kPttTypeQuorlink)
            program_.QuorlinkOwnIDInvalid = false;
        break;
    default: return;
    }
    storeEditedRow();
}

void ChannelForm::comInputStep_Validate()
{
    const int column = program_.CurrentColumn;
    if (!IsToneColumn(column))
        return;
    // Only tone columns take a typed text. It is normalized against the none word, then written to
    // the cell and the text record.
    const QString tone = NormalizeTypedTone(comInputStep->currentText(), word(sid::None));
    ChannelGrid->setTextMatrix(program_.CurrentChannel, column, tone);
    (column == RxTone ? channelText_.ChRxToneText : channelText_.ChTxToneText) = tone;
    storeEditedRow();
}

void ChannelForm::finishListEdit()
{
    if (!listEditOpen_)
        return;
    // The guard works as in finishFrequencyEdit: the focus loss caused by hide() does not validate
    // a second time.
    listEditOpen_ = false;
    comInputStep->hide();
    comInputStep_Validate();
}

void ChannelForm::endListEdit()
{
    finishListEdit();
    ChannelGrid->setFocus(Qt::OtherFocusReason);
    const int row = program_.CurrentChannel;
    const int column = program_.CurrentColumn;
    // PTT ID is the last column, so the edit moves to the next row's RX frequency. The last row
    // stays where it is.
    if (column == PttId) {
        if (row < kChannelCount) {
            setCurrentCell(row + 1, RxFreq);
            ChannelGrid->scrollToItem(ChannelGrid->item(row + 1, RxFreq));
        }
        return;
    }
    queueGridKey(Qt::Key_Right);
    // A row without TX passes over the encode tone.
    if (column == RxTone && cellText(row, TxFreq).isEmpty())
        queueGridKey(Qt::Key_Right);
}

// ---------------------------------------------------------------------------

bool ChannelForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == ChannelGrid)
            return ChannelGrid_KeyDown(key);
        if (watched == txtInputBox)
            return txtInputBox_KeyPress(key);
        if (watched == comInputStep || watched == comInputStep->lineEdit())
            return comInputStep_KeyDown(key);
    } else if (type == QEvent::FocusOut) {
        // A popup or another window taking the focus does not end an edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only a focus move inside the window ends an edit; losing focus to a popup or to another
        // window does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == txtInputBox)
                finishFrequencyEdit();
            else if (watched == comInputStep || watched == comInputStep->lineEdit()) {
                // Opening the list moves the focus into the list's own popup.
                QWidget *focus = QApplication::focusWidget();
                // A focus inside the combo box's own popup window counts as staying in the editor.
                const bool ownList = focus && focus->window() == comInputStep->view()->window();
                if (focus != comInputStep && focus != comInputStep->lineEdit() && !ownList)
                    finishListEdit();
            }
        }
    }
    // Every event, handled here or not, still reaches the base window's filter unless a key
    // handler above consumed it.
    return EditorWindow::eventFilter(watched, event);
}

}  // namespace vq

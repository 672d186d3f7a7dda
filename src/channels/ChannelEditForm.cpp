/*
 * Runs the channel editor window: one channel of the channel list shown in fields laid out in
 * twips, for the channel number typed into txtChannel, with edits written back through the channel
 * list and the image. Showing a channel sets showing_, so the pick and tick handlers it triggers
 * only refresh the dependent lists and store nothing. User picks, a field losing the focus, OK and
 * closing run the handlers that store, mostly ending in CommitEditedChannel. That method copies
 * every field into the list's text record, stores the row and rebuilds the program's channel
 * table. An event filter on each field routes keys and focus changes, and closing_ silences it
 * once destruction begins.
 */
#include "channels/ChannelEditForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "channels/BcdFrequency.h"
#include "channels/ChannelCodec.h"
#include "channels/ChannelEditLists.h"
#include "channels/ChannelForm.h"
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


// Grid columns of the channel list.
enum Column { RxFreq = 1, TxFreq, RxTone, TxTone, TxPower, Bandwidth, ScanAdd, OptSignal, PttId };

// String ids.
constexpr int kCaptionId = 1048;
constexpr int kHelpContextId = 4110;

// Layout in twips: three columns of four fields, each under its caption,
// then the check boxes and the buttons.
constexpr int kMargin = 120;
constexpr int kColumnWidth = 1980;
constexpr int kColumnGap = 150;
constexpr int kRowStep = 700;
constexpr int kLabelHeight = 210;
constexpr int kFieldTop = 225;
constexpr int kFieldHeight = 315;
constexpr int kBoxTop = 3060;
constexpr int kBoxStep = 360;
constexpr int kButtonTop = 4260;
constexpr int kUpDownWidth = 255;

// Example: column 2 starts at 120 + 2 × (1980 + 150) = 4380 twips, and row 3 starts at 120 + 3 ×
// 700 = 2220.
constexpr int ColumnLeft(int column) { return kMargin + column * (kColumnWidth + kColumnGap); }
constexpr int RowTop(int row) { return kMargin + row * kRowStep; }

bool IsCharacterKey(const QKeyEvent *event)
{
    // Keys held with Ctrl, Alt or Meta are shortcuts and pass through the key filters untouched.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool IsEnter(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------------------
// Load

ChannelEditForm::ChannelEditForm(Program &program, QWidget *parent)
    : EditorWindow(program, SlotChannelEdit, parent)
{
    setObjectName(QStringLiteral("ChannelEditForm"));
    setFont(ChannelForm::DesignFont());
    // Other windows reach the editor through this pointer; the destructor clears it only while it
    // still points here.
    program_.channelEditForm = this;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Scroller = new ScrollablePanel(kDesignWidth, kDesignHeight, this);
    layout->addWidget(Scroller);
    Picture1 = Scroller->panel();

    // Marked open before the fields are filled, because EnableChannelEditor does nothing while the
    // editor is not open.
    program_.ChannelEditFormOpen() = true;
    buildControls();
    ApplyEditorCaptions();

    BuildToneList(program_.EncodeToneList, program_.UseChinese);
    BuildToneList(program_.DecodeToneList, program_.UseChinese);
    FillEditorToneCombo(ComDecode);
    FillEditorToneCombo(ComEncode);
    setItems(ComSelSignal, OptionalSignallingItems(program_.UseChinese));
    setItems(ComSPMute, {word(sid::Carrier)});
    setItems(ComTxPower, TxPowerItems(program_.UseChinese));
    setItems(ComWideNarrow, BandwidthItems(program_.UseChinese));
    setItems(ComBusyLock, {word(sid::Off), word(sid::Carrier)});
    fillPttIdList(pttIdType());
    setItems(ComAutoDial, AutodialItems());

    // Setting the text runs txtChannel_Change, which shows the channel's row. An empty receive
    // frequency afterwards means the channel is empty, so the editor is blanked.
    txtChannel->setText(QString::number(program_.SelectedChannel));  // shows the channel
    if (txtRxFreq->text().isEmpty())
        ClearChannelEditor();
}

ChannelEditForm::~ChannelEditForm()
{
    // The fields are destroyed after this: nothing they report may reach the
    // editor any more, and nothing is stored into a document that may have
    // been replaced already.
    closing_ = true;
    // Filters and connections are removed first, so children destroyed later cannot call into a
    // half-destroyed editor.
    for (QObject *child : findChildren<QObject *>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
    if (program_.channelEditForm == this)
        program_.channelEditForm = nullptr;
}

void ChannelEditForm::buildControls()
{
    // Caption and field at (row, column) of the grid of fields.
    const auto label = [this](const char *name, int row, int column) {
        auto *l = new QLabel(Picture1);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twipsRect(ColumnLeft(column), RowTop(row), kColumnWidth, kLabelHeight));
        return l;
    };
    // A field sits kFieldTop below its caption's top, in the caption's column.
    const auto placeField = [](QWidget *w, int row, int column, int width = kColumnWidth) {
        w->setGeometry(twipsRect(ColumnLeft(column), RowTop(row) + kFieldTop, width, kFieldHeight));
    };
    const auto lineEdit = [this, &placeField](const char *name, int row, int width) {
        auto *e = new QLineEdit(Picture1);
        e->setObjectName(QLatin1String(name));
        placeField(e, row, 0, width);
        SuppressContextMenu(e);
        e->setAcceptDrops(false);
        // Every field has the editor as its event filter; eventFilter routes its keys and focus
        // changes.
        e->installEventFilter(this);
        return e;
    };
    const auto combo = [this, &placeField](const char *name, int row, int column, bool editable) {
        auto *c = new QComboBox(Picture1);
        c->setObjectName(QLatin1String(name));
        placeField(c, row, column);
        c->setEditable(editable);
        c->setMaxVisibleItems(12);
        c->installEventFilter(this);
        // Editable tone lists neither insert nor complete typed text, so a typed tone stays text
        // and is never added as an item. Their line edit gets the filter too, because typed keys
        // go there.
        if (editable) {
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
            c->lineEdit()->installEventFilter(this);
        }
        // activated fires only for the user's picks, never for setCurrentIndex, so only picks
        // reach userPick and store.
        connect(c, &QComboBox::activated, this, [this, c] { userPick(c); });
        return c;
    };
    const auto box = [this](const char *name, int row, int column) {
        auto *b = new QCheckBox(Picture1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(ColumnLeft(column), kBoxTop + row * kBoxStep, kColumnWidth, kFieldHeight));
        b->installEventFilter(this);
        return b;
    };

    LabChannel = label("LabChannel", 0, 0);
    LabRxFreq = label("LabRxFreq", 1, 0);
    LabTxFreq = label("LabTxFreq", 2, 0);
    LabTxPower = label("LabTxPower", 3, 0);
    LabQTdec = label("LabQTdec", 0, 1);
    LabQTenc = label("LabQTenc", 1, 1);
    LabOptional = label("LabOptional", 2, 1);
    LabWN = label("LabWN", 3, 1);
    LabSPmute = label("LabSPmute", 0, 2);
    LabBusyLock = label("LabBusyLock", 1, 2);
    LabPTTID = label("LabPTTID", 2, 2);
    LabAutoDial = label("LabAutoDial", 3, 2);

    // Fields, created in the order Tab and Enter move through them.
    txtChannel = lineEdit("txtChannel", 0, kColumnWidth - kUpDownWidth);
    UpDown1 = new UpDown(Picture1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(
        twipsRect(ColumnLeft(0) + kColumnWidth - kUpDownWidth, RowTop(0) + kFieldTop, kUpDownWidth, kFieldHeight));
    txtRxFreq = lineEdit("txtRxFreq", 1, kColumnWidth);
    txtTxFreq = lineEdit("txtTxFreq", 2, kColumnWidth);
    for (QLineEdit *f : {txtRxFreq, txtTxFreq})
        TakeFrequencyTextOnly(f);
    ComTxPower = combo("ComTxPower", 3, 0, false);
    ComDecode = combo("ComDecode", 0, 1, true);
    ComEncode = combo("ComEncode", 1, 1, true);
    ComSelSignal = combo("ComSelSignal", 2, 1, false);
    ComWideNarrow = combo("ComWideNarrow", 3, 1, false);
    ComSPMute = combo("ComSPMute", 0, 2, false);
    ComBusyLock = combo("ComBusyLock", 1, 2, false);
    ComPTTID = combo("ComPTTID", 2, 2, false);
    ComAutoDial = combo("ComAutoDial", 3, 2, false);
    ChkShift = box("ChkShift", 0, 0);
    ChkScanAdd = box("ChkScanAdd", 0, 1);
    ChkPriorityChannel = box("ChkPriorityChannel", 1, 0);
    ChkYaKuo = box("ChkYaKuo", 1, 1);
    CmdOK = new QPushButton(Picture1);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(twipsRect(1620, kButtonTop, 1150, 372));
    cmdHelp = new QPushButton(Picture1);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twipsRect(3600, kButtonTop, 1150, 372));
    // Without auto-default, Enter in a field never presses OK or Help; the filters use Enter to
    // move the focus instead.
    for (QPushButton *b : {CmdOK, cmdHelp})
        b->setAutoDefault(false);
    // F1 anywhere in the window opens its help page.
    setProperty("helpContextId", kHelpContextId);

    // Until a channel is shown, every field but the channel number and the
    // receive frequency is blank and disabled.
    for (QWidget *f : std::initializer_list<QWidget *>{txtTxFreq, ComDecode, ComEncode, ComSelSignal, ComSPMute,
                                                       ComTxPower, ComWideNarrow, ComBusyLock, ComPTTID, ComAutoDial,
                                                       ChkShift, ChkScanAdd, ChkPriorityChannel, ChkYaKuo})
        f->setEnabled(false);

    // A disabled field shows the button face, an enabled one the window colour.
    for (QWidget *f : std::initializer_list<QWidget *>{txtChannel, txtRxFreq, txtTxFreq, ComDecode, ComEncode,
                                                       ComSelSignal, ComSPMute, ComTxPower, ComWideNarrow,
                                                       ComBusyLock, ComPTTID, ComAutoDial}) {
        // Disabled fields take the active button colour for both base and button roles.
        QPalette palette = f->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
        palette.setColor(QPalette::Disabled, QPalette::Button, palette.color(QPalette::Active, QPalette::Button));
        f->setPalette(palette);
    }

    connect(txtChannel, &QLineEdit::textChanged, this, [this] { txtChannel_Change(); });
    connect(UpDown1, &UpDown::UpClick, this, [this] { stepChannel(+1); });
    connect(UpDown1, &UpDown::DownClick, this, [this] { stepChannel(-1); });
    connect(txtRxFreq, &QLineEdit::textChanged, this, &ChannelEditForm::txtRxFreq_Change);
    connect(txtTxFreq, &QLineEdit::textChanged, this, &ChannelEditForm::txtTxFreq_Change);
    connect(ChkShift, &QCheckBox::toggled, this, [this] { ChkShift_Click(); });
    connect(ChkYaKuo, &QCheckBox::toggled, this, [this] { ChkYaKuo_Click(); });
    connect(ChkScanAdd, &QCheckBox::toggled, this, [this] { ChkScanAdd_Click(); });
    // Only the user's change of the priority box acts; the editor's own
    // setting of it only shows.
    connect(ChkPriorityChannel, &QCheckBox::clicked, this, &ChannelEditForm::ChkPriorityChannel_Click);
    connect(CmdOK, &QPushButton::clicked, this, &ChannelEditForm::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ChannelEditForm::cmdHelp_Click);
}

void ChannelEditForm::ApplyEditorCaptions()
{
    setWindowTitle(word(kCaptionId));
    // Pairs each caption widget with its string id; the PTT ID caption is set as fixed text below.
    const std::pair<QWidget *, int> captions[] = {
        {LabChannel, 1060}, {LabRxFreq, 1061},  {LabTxFreq, 1062},    {LabQTdec, 1063},
        {LabQTenc, 1064},   {LabOptional, 1065}, {LabSPmute, 1066},   {LabTxPower, 1067},
        {LabWN, 1068},      {LabBusyLock, 1069}, {LabAutoDial, 1070}, {ChkShift, 1071},
        {ChkScanAdd, 1072}, {ChkPriorityChannel, 1073}, {ChkYaKuo, 1074}, {CmdOK, 1075},
        {cmdHelp, 1076},
    };
    for (const auto &[widget, id] : captions) {
        if (auto *l = qobject_cast<QLabel *>(widget))
            l->setText(word(id));
        else if (auto *b = qobject_cast<QAbstractButton *>(widget))
            b->setText(word(id));
    }
    LabPTTID->setText(QStringLiteral("PTT ID"));
}

void ChannelEditForm::FillEditorToneCombo(QComboBox *list)
{
    setItems(list, program_.EncodeToneList);
}

// ---------------------------------------------------------------------------
// Opening from the channel list

void ChannelEditForm::OpenFromChannelList(MDIForm1 &mainForm, int channel)
{
    Program &p = mainForm.program();
    p.ChannelEditFormOpen() = true;
    // The Window menu gets a checked entry for the editor, and every other visible slot entry is
    // unchecked.
    if (!mainForm.windowMenuVisible())
        mainForm.setWindowMenuVisible(true);
    QAction *entry = mainForm.windowSlotAction(SlotChannelEdit);
    entry->setVisible(true);
    entry->setText(p.LoadLangString(kCaptionId));
    entry->setChecked(true);
    for (int k = 0; k < SlotChannelEdit; ++k)
        if (mainForm.windowSlotAction(k)->isVisible())
            mainForm.windowSlotAction(k)->setChecked(false);

    // Checked before loadEditor, which creates the editor when it is not loaded yet.
    const bool loaded = mainForm.editorWindow(SlotChannelEdit) != nullptr;
    auto *editor = qobject_cast<ChannelEditForm *>(mainForm.loadEditor(SlotChannelEdit));
    if (!editor)
        return;
    // A loaded editor may have been hidden while the channel list changed:
    // it shows the row as it is now.
    if (loaded)
        editor->showChannel(channel);
    editor->setChannelNumber(channel);

    QMdiSubWindow *sub = mainForm.editorSubWindow(SlotChannelEdit);
    sub->show();
    editor->show();
    sub->raise();
    mainForm.mdiArea()->setActiveSubWindow(sub);
    // The channel number gets the focus with its text selected, so typing replaces it.
    editor->txtChannel->setFocus(Qt::OtherFocusReason);
    editor->txtChannel->selectAll();
}

// ---------------------------------------------------------------------------
// Helpers

ChannelForm *ChannelEditForm::list() const { return program_.channelForm; }

// The channel list's text record, which CommitEditedChannel fills before it calls the list's
// StoreChannelRow.
ChannelTextRecord &ChannelEditForm::texts() const { return list()->channelText(); }

QString ChannelEditForm::cell(int column) const { return list()->cellText(channel(), column); }

void ChannelEditForm::setCell(int column, const QString &text)
{
    list()->ChannelGrid->setTextMatrix(channel(), column, text);
}

// Reads the grid cell, not the field, so a frequency still being typed does not count. Every
// direct write to the record's bytes depends on this test.
bool ChannelEditForm::rowHasFrequency() const { return IsProgrammedFrequencyText(cell(RxFreq)); }

uint8_t ChannelEditForm::recordByte(int offset) const
{
    // Reads the image directly, not the channel table, so it sees writes made since the table was
    // last built.
    return program_.image.at(ChannelAddress(channel()) + offset);
}

void ChannelEditForm::setRecordByte(int offset, uint8_t value)
{
    program_.image[ChannelAddress(channel()) + offset] = value;
}

QString ChannelEditForm::word(int id) const { return program_.LoadLangString(id); }

QString ChannelEditForm::noneWord() const { return word(sid::None); }

int ChannelEditForm::pttIdType() const { return program_.image.at(addr::PTTIDType); }

int ChannelEditForm::channel() const { return ChannelNumberFromText(txtChannel->text()); }

void ChannelEditForm::setItems(QComboBox *list, const QStringList &items)
{
    // Refilling runs no handler and leaves nothing selected, so a list never shows an item the
    // channel did not choose.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

void ChannelEditForm::select(QComboBox *list, int index)
{
    // The selection is made with the list's signals blocked. The pick handler is then run by hand,
    // once, and only when the index or the shown text actually changed.
    const int indexBefore = list->currentIndex();
    const QString textBefore = list->currentText();
    {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
        if (index < 0 && list->isEditable())
            list->setEditText(QString());
    }
    if (list->currentIndex() != indexBefore || list->currentText() != textBefore)
        runPickHandler(list);
}

void ChannelEditForm::setTick(QCheckBox *box, bool ticked)
{
    // The toggled signal runs the tick handler, which stores unless showing_ is set.
    box->setChecked(ticked);  // the tick handler runs when the state changes
}

void ChannelEditForm::setFieldEnabled(QWidget *field, bool enabled)
{
    field->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Channel number

void ChannelEditForm::setChannelNumber(int channel)
{
    txtChannel->setText(QString::number(channel));
    UpDown1->setValue(channel);
}

void ChannelEditForm::txtChannel_Change()
{
    const int n = ChannelNumberFromText(txtChannel->text());
    const QString plain = QString::number(n);
    // A text not in plain form is replaced, which re-enters this handler with the plain text, so
    // the rest runs once per channel.
    if (txtChannel->text() != plain) {
        txtChannel->setText(plain);  // runs this again for the same channel
        return;
    }
    UpDown1->setValue(n);
    if (list()) {
        // The channel list's caption and its main-window entry follow the channel number.
        list()->setWindowTitle(ChannelListCaption(program_.UseChinese, n));
        if (program_.mainForm)
            program_.mainForm->captionChannelListEntry(n);
    }
    showChannel(n);
    // The up-down buttons change the channel while the receive frequency
    // keeps the focus: what is typed there next creates a channel exactly
    // when the channel now shown is empty.
    if (txtRxFreq->hasFocus())
        NewChannelEntry = txtRxFreq->text().isEmpty();
}

bool ChannelEditForm::txtChannel_KeyPress(QKeyEvent *event)
{
    // Returning true swallows the key. Up and Down step the channel, Enter moves on, and Backspace
    // is always swallowed.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        stepChannel(event->key() == Qt::Key_Up ? +1 : -1);
        txtChannel->selectAll();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_Backspace:
        return true;
    default:
        break;
    }
    if (!IsCharacterKey(event))
        return false;
    const QChar c = event->text().at(0);
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A digit passes only while fewer than two characters stand or a selection will be replaced.
    // Example: "12" with nothing selected swallows "3". Any other printable character is
    // swallowed.
    return !(digit && (txtChannel->text().size() < 2 || txtChannel->hasSelectedText()));
}

void ChannelEditForm::stepChannel(int direction)
{
    const int n = StepChannel(channel(), direction);
    setChannelNumber(n);
    // Stepping down onto a channel whose RX cell is not programmed blanks the editor.
    if (direction < 0 && !IsProgrammedFrequencyText(list()->cellText(n, RxFreq)))
        ClearChannelEditor();
}

// ---------------------------------------------------------------------------
// Showing a channel

void ChannelEditForm::showChannel(int n)
{
    // Ignored when there is no list or n is not the channel shown, for example when a row of
    // another channel was stored.
    if (!list() || n != channel())
        return;
    // Showing a channel only shows it: the handlers that its selections and
    // ticks run store nothing (a stored value that a list cannot show stays
    // as it is until the user picks, leaves the list or commits).
    const QScopedValueRollback<bool> showing(showing_, true);
    if (cell(RxFreq).isEmpty()) {
        ClearChannelEditor();
        return;
    }
    // Enables using the fields' previous texts; the channel's own texts overwrite them next.
    EnableChannelEditor();
    txtRxFreq->setText(cell(RxFreq));
    txtTxFreq->setText(cell(TxFreq));
    // Tones go in as edit text rather than selections, so a tone that is not a list item still
    // shows.
    ComDecode->setEditText(cell(RxTone));
    ComEncode->setEditText(cell(TxTone));

    const QString power = cell(TxPower);
    // A power text that is neither word leaves the list's selection as it was; bandwidth and
    // signalling below behave the same way.
    if (power.isEmpty())
        select(ComTxPower, -1);
    else if (power == word(sid::High))
        select(ComTxPower, 0);
    else if (power == word(sid::Low))
        select(ComTxPower, 1);

    const QString bandwidth = cell(Bandwidth);
    if (bandwidth.isEmpty())
        select(ComWideNarrow, -1);
    else if (bandwidth == word(sid::Wide))
        select(ComWideNarrow, 1);
    else if (bandwidth == word(sid::Narrow))
        select(ComWideNarrow, 0);

    setTick(ChkScanAdd, cell(ScanAdd) == word(sid::Yes));

    const QString signalling = cell(OptSignal);
    if (signalling.isEmpty())
        select(ComSelSignal, -1);
    else if (signalling == noneWord())
        select(ComSelSignal, 0);
    else if (signalling == word(sid::Dtmf))
        select(ComSelSignal, 1);
    else if (signalling == word(sid::Quorlink))
        select(ComSelSignal, 2);

    const int type = pttIdType();
    // The PTT ID list is refilled when it is empty or was built for another PTT ID type.
    if (ComPTTID->count() == 0 || pttListType_ != type)
        fillPttIdList(type);
    select(ComPTTID, PttIdIndexOfText(type, cell(PttId), program_.UseChinese));

    // The autodial slot comes from the record byte, not from the grid cell.
    select(ComAutoDial, AutodialIndexOfSlot(recordByte(rec::AutodialSlot)));

    // Encode is available where the channel transmits.
    setFieldEnabled(ComEncode, !txtTxFreq->text().isEmpty());

    // The priority box only shows here; nothing about the priority changes.
    {
        const QSignalBlocker blocker(ChkPriorityChannel);
        // Enabled only under a Fixed priority, and ticked only when this channel is the priority
        // channel.
        ChkPriorityChannel->setEnabled(program_.PriorityFixed);
        ChkPriorityChannel->setChecked(program_.PriorityFixed && n == program_.PriorityChannelNo);
    }

    // The compander (bit 0) and beat-shift (0x40) ticks come from the record; showing_ keeps their
    // handlers from writing.
    setTick(ChkYaKuo, recordByte(rec::SignalFlags) & 0x01);
    setTick(ChkShift, recordByte(rec::RfFlags) & 0x40);

    // Rebuilt last, once the decode tone and signalling selections are in place; the SP unmute and
    // busy lockout then select from the record's flags.
    rebuildSignalOptionLists();
    SelectSignalOptions();
}

void ChannelEditForm::channelRowStored(int n)
{
    // Refreshes only while the editor is open and n is the channel shown.
    if (program_.ChannelEditFormOpen() && n == channel())
        showChannel(n);
}

void ChannelEditForm::ShowChannelTextInEditor(const ChannelTextRecord &t)
{
    txtRxFreq->setText(t.ChRxFreqText);
    txtTxFreq->setText(t.ChTxFreqText);
    ComDecode->setEditText(t.ChRxToneText);
    ComEncode->setEditText(t.ChTxToneText);
}

void ChannelEditForm::EnableChannelEditor()
{
    if (!program_.ChannelEditFormOpen())
        return;
    // Whether a receive frequency stands decides which lists take their first item here.
    const bool rx = !txtRxFreq->text().isEmpty();
    setFieldEnabled(txtTxFreq, true);
    setFieldEnabled(ComDecode, true);
    if (ComDecode->currentText().isEmpty() && rx)
        select(ComDecode, 0);
    if (rx && txtTxFreq->text().isEmpty()) {
        // Only the text: this runs before a channel's own texts are put in,
        // and a pick would write the None word into that channel's row.
        setFieldEnabled(ComEncode, false);
        ComEncode->setEditText(ComEncode->itemText(0));
    } else if (ComEncode->currentText().isEmpty() && rx) {
        select(ComEncode, 0);
    }
    for (QWidget *f : std::initializer_list<QWidget *>{ComSelSignal, ComSPMute, ComTxPower, ComWideNarrow,
                                                       ComBusyLock, ComPTTID, ComAutoDial, ChkShift, ChkScanAdd,
                                                       ChkYaKuo})
        setFieldEnabled(f, true);
    // The priority box needs both a receive frequency and a Fixed priority, the same rule as
    // priorityModeChanged.
    ChkPriorityChannel->setEnabled(rx && program_.PriorityFixed);
}

void ChannelEditForm::ClearChannelEditor()
{
    // Guards against re-entry: blanking txtRxFreq below runs txtRxFreq_Change, which calls this
    // method again.
    if (clearing_)
        return;
    clearing_ = true;
    // Blanking the fields only shows an empty channel; it stores nothing.
    const QScopedValueRollback<bool> showing(showing_, true);
    txtRxFreq->setText(QString());
    setFieldEnabled(txtTxFreq, false);
    txtTxFreq->setText(QString());
    for (QComboBox *tone : {ComDecode, ComEncode}) {
        setFieldEnabled(tone, false);
        const QSignalBlocker blocker(tone);
        // The tone lists are blanked with signals blocked. The other lists go through select,
        // whose handlers only refresh while showing_ is set.
        tone->setCurrentIndex(-1);
        tone->setEditText(QString());
    }
    for (QComboBox *l : {ComSelSignal, ComSPMute, ComTxPower, ComWideNarrow, ComBusyLock, ComPTTID, ComAutoDial}) {
        setFieldEnabled(l, false);
        select(l, -1);
    }
    for (QCheckBox *b : {ChkShift, ChkScanAdd, ChkPriorityChannel, ChkYaKuo}) {
        b->setEnabled(false);
        // The tick handlers return at once while showing_ is set.
        setTick(b, false);
    }
    clearing_ = false;
}

// ---------------------------------------------------------------------------
// Frequencies

bool ChannelEditForm::frequency_KeyPress(QLineEdit *field, QKeyEvent *event)
{
    // Tab counts only without modifiers, apart from the keypad one.
    const bool tab = event->key() == Qt::Key_Tab && !(event->modifiers() & ~Qt::KeypadModifier);
    // A disabled TX field with RX text means a channel being created.
    if (field == txtRxFreq && (tab || IsEnter(event)) && !field->text().isEmpty() && !txtTxFreq->isEnabled()) {
        // A channel being created: its fields are enabled before the focus
        // moves on, so that it moves to the transmit frequency.
        rxAcceptedByKey_ = true;
        txtRxFreq_LostFocus();
        focusNextChild();
        rxAcceptedByKey_ = false;
        return true;
    }
    if (IsEnter(event)) {
        // Enter in an empty RX field keeps the focus there; in the TX field it always moves on.
        if (field == txtTxFreq || !field->text().isEmpty())
            focusNextChild();
        return true;
    }
    if (!IsCharacterKey(event))
        return false;  // Backspace, Delete, arrows, Tab, shortcuts
    const bool accepted = IsFrequencyCharacter(event->text().at(0));
    // A frequency character passes only below kFrequencyLength or over a selection; any other
    // printable character is swallowed.
    return !(accepted && (field->text().size() < kFrequencyLength || field->hasSelectedText()));
}

void ChannelEditForm::txtRxFreq_Change(const QString &text)
{
    if (text.isEmpty()) {
        // The fields are blanked: a frequency typed into the emptied field
        // creates the channel afresh, with the defaults of a new channel.
        if (txtRxFreq->hasFocus())
            NewChannelEntry = true;
        ClearChannelEditor();
    }
}

// A frequency shown with a "?" holds digits that the radio's bytes do not:
// the user cannot type one, so the text is unchanged and the bytes stay as
// they are until a value is typed over it.
static bool isDamagedFrequencyText(const QString &text)
{
    return text.contains(QLatin1Char('?'));
}

void ChannelEditForm::txtRxFreq_LostFocus()
{
    // The limits are taken as they stand: only the channel list sets them.
    if (!txtRxFreq->text().isEmpty() && !isDamagedFrequencyText(txtRxFreq->text())) {
        // The normalised text replaces the field; it may warn, but it never refuses.
        const FrequencyEntry entry = NormalizeFrequencyEntry(this, program_, txtRxFreq->text(), kCautionTitle);
        EnableChannelEditor();
        txtRxFreq->setText(entry.text);
        // Fills only the empty lists, so values already shown are kept.
        applyNewChannelDefaults();
    }
    // Cleared before the commit, so NewChannelEntry affects a single entry only.
    NewChannelEntry = false;
    CommitEditedChannel();
}

void ChannelEditForm::applyNewChannelDefaults()
{
    // A fresh entry also defaults signalling, SP unmute, busy lockout and the ticks; the other
    // lists take a default whenever they are empty.
    const bool fresh = NewChannelEntry;
    if (ComDecode->currentText().isEmpty())
        select(ComDecode, 0);
    if (ComEncode->currentText().isEmpty())
        select(ComEncode, 0);
    if (ComSelSignal->currentText().isEmpty() && fresh)
        select(ComSelSignal, 0);
    if (ComTxPower->currentText().isEmpty())
        select(ComTxPower, 0);
    // The SP unmute and busy lockout lists may have been emptied by a rebuild, so they get their
    // basic items before a selection.
    if (ComSPMute->count() == 0)
        ComSPMute->addItem(word(sid::Carrier));
    if (ComSPMute->currentText().isEmpty() && fresh)
        select(ComSPMute, 0);
    // Index 1 is Wide.
    if (ComWideNarrow->currentText().isEmpty())
        select(ComWideNarrow, 1);
    if (ComBusyLock->count() == 0)
        ComBusyLock->addItems({word(sid::Off), word(sid::Carrier)});
    if (ComBusyLock->currentText().isEmpty() && fresh)
        select(ComBusyLock, 0);
    if (ComPTTID->currentText().isEmpty()) {
        const int type = pttIdType();
        if (pttListType_ != type)
            fillPttIdList(type);
        // Other PTT ID types select nothing.
        select(ComPTTID, type == kPttTypeDtmf || type == kPttTypeQuorlink ? 0 : -1);
    }
    if (ComAutoDial->currentText().isEmpty())
        select(ComAutoDial, 0);
    if (fresh) {
        setTick(ChkScanAdd, true);
        setTick(ChkShift, false);
        setTick(ChkYaKuo, false);
    }
}

void ChannelEditForm::txtTxFreq_Change(const QString &text)
{
    if (text.isEmpty()) {
        setFieldEnabled(ComEncode, false);
        // Shows the none word as text only; no pick runs and nothing is stored.
        ComEncode->setEditText(noneWord());
    } else {
        setFieldEnabled(ComEncode, true);
    }
}

void ChannelEditForm::txtTxFreq_LostFocus()
{
    // A damaged text is kept as it stands, so its bytes are not rewritten.
    if (!txtTxFreq->text().isEmpty() && !isDamagedFrequencyText(txtTxFreq->text()))
        txtTxFreq->setText(NormalizeFrequencyEntry(this, program_, txtTxFreq->text(), kCautionTitle).text);
    CommitEditedChannel();
}

// ---------------------------------------------------------------------------
// Tones

bool ChannelEditForm::tone_KeyPress(QComboBox *field, QKeyEvent *event)
{
    if (IsEnter(event)) {
        focusNextChild();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The list index is aligned first, so Qt's own stepping starts from the tone shown; the
        // key is not swallowed.
        matchToneItem(field);  // the list steps on from the tone shown
        return false;
    default:
        break;
    }
    if (!IsCharacterKey(event))
        return false;  // Backspace, Delete, arrows, Tab, shortcuts
    const QChar c = ToneTypingCharacter(event->text().at(0));
    QLineEdit *edit = field->lineEdit();
    // A rejected character (null) is swallowed. An accepted one is inserted by hand, only below
    // kToneTypingLimit or over a selection.
    if (!c.isNull() && !(edit->text().size() >= kToneTypingLimit && !edit->hasSelectedText()))
        edit->insert(QString(c));
    return true;
}

void ChannelEditForm::toneField_Validate(QComboBox *field)
{
    program_.CurrentChannel = channel();
    const bool decode = field == ComDecode;
    const QString text = field->currentText();
    if (text.isEmpty()) {
        // An empty tone becomes the none word only when the matching frequency exists, and it is
        // not stored here.
        if (!(decode ? txtRxFreq : txtTxFreq)->text().isEmpty())
            field->setEditText(noneWord());
        return;
    }
    const QString tone = NormalizeTypedTone(text, noneWord());
    field->setEditText(tone);
    (decode ? texts().ChRxToneText : texts().ChTxToneText) = tone;
    setCell(decode ? RxTone : TxTone, tone);
}

// ---------------------------------------------------------------------------
// Picks

void ChannelEditForm::runPickHandler(QComboBox *l)
{
    // While a channel is shown, a pick only rebuilds the lists that depend on the decode tone and
    // the signalling.
    if (showing_) {
        // Only what shows: the signal option lists follow the decode tone
        // and the optional signalling.
        if (l == ComDecode || l == ComSelSignal) {
            rebuildSignalOptionLists();
            SelectSignalOptions();
        }
        return;
    }
    if (l == ComDecode) {
        rebuildSignalOptionLists();
        SelectSignalOptions();
        // The dependent lists are rebuilt before the decode tone's text is copied.
        showPickInGrid(ComDecode, &ChannelTextRecord::ChRxToneText, RxTone);
    } else if (l == ComEncode) {
        showPickInGrid(ComEncode, &ChannelTextRecord::ChTxToneText, TxTone);
    } else if (l == ComSelSignal) {
        ComSelSignal_Click();
    } else if (l == ComSPMute) {
        ComSPMute_Click();
    } else if (l == ComBusyLock) {
        ComBusyLock_Click();
    } else if (l == ComTxPower) {
        showPickInGrid(ComTxPower, &ChannelTextRecord::ChTxPowerText, TxPower);
    } else if (l == ComWideNarrow) {
        showPickInGrid(ComWideNarrow, &ChannelTextRecord::ChBandwidthText, Bandwidth);
    } else if (l == ComPTTID) {
        showPickInGrid(ComPTTID, &ChannelTextRecord::ChPTTIDText, PttId);
    } else if (l == ComAutoDial) {
        ComAutoDial_Click(true);
    }
}

void ChannelEditForm::showPickInGrid(QComboBox *l, QString ChannelTextRecord::*field, int column)
{
    const QString text = l->currentText();
    // An empty selection leaves both the text record and the cell as they were.
    if (!text.isEmpty()) {
        texts().*field = text;
        setCell(column, text);
    }
}

void ChannelEditForm::userPick(QComboBox *l)
{
    runPickHandler(l);
    // A pick that the channel list already shows is in the image at once, so
    // that nothing the grid shows is missing from the document.
    if (l == ComDecode || l == ComEncode || l == ComSelSignal || l == ComTxPower || l == ComWideNarrow ||
        l == ComPTTID)
        CommitEditedChannel();
}

void ChannelEditForm::ComSelSignal_Click()
{
    rebuildSignalOptionLists();
    const QString text = ComSelSignal->currentText();
    const SignalConditions now = SignalConditionsOf(ComDecode->currentText(), text, noneWord());
    // With a decode tone and no optional signalling, the SP unmute bits are reset to index 0
    // before the lists select from the flags, and only for a programmed row.
    if (now.decodeTone && text == noneWord() && rowHasFrequency())
        setRecordByte(rec::SignalFlags, WithSpUnmuteIndex(recordByte(rec::SignalFlags), 0));
    SelectSignalOptions();
    // The signalling cell is written only while the row has a receive frequency.
    if (!cell(RxFreq).isEmpty())
        setCell(OptSignal, text);
    texts().ChOptSignalText = text;
}

void ChannelEditForm::rebuildSignalOptionLists()
{
    const SignalConditions c =
        SignalConditionsOf(ComDecode->currentText(), ComSelSignal->currentText(), noneWord());
    // setItems leaves both lists with nothing selected, so SelectSignalOptions must follow every
    // rebuild.
    setItems(ComSPMute, SpUnmuteItems(c, program_.UseChinese));
    setItems(ComBusyLock, BusyLockoutItems(c, program_.UseChinese));
}

void ChannelEditForm::SelectSignalOptions()
{
    const uint8_t flags = recordByte(rec::SignalFlags);
    // The lists were just rebuilt: their selection always runs the handler.
    const auto pick = [this](QComboBox *l, int index) {
        {
            const QSignalBlocker blocker(l);
            l->setCurrentIndex(index);
        }
        runPickHandler(l);
    };
    // The index is derived from the signal flags and the number of items the rebuilt list holds.
    pick(ComSPMute, SpUnmuteIndex(flags, ComSPMute->count()));
    pick(ComBusyLock, BusyLockoutIndex(flags, ComBusyLock->count()));
}

void ChannelEditForm::ComSPMute_Click()
{
    storeSignalOption(ComSPMute, WithSpUnmuteIndex, &ChannelTextRecord::ChSpUnmuteText);
}

void ChannelEditForm::ComBusyLock_Click()
{
    storeSignalOption(ComBusyLock, WithBusyLockoutIndex, &ChannelTextRecord::ChBusyLockoutText);
}

void ChannelEditForm::storeSignalOption(QComboBox *l, uint8_t (*withIndex)(uint8_t, int),
                                        QString ChannelTextRecord::*field)
{
    // The item's index is the stored value; no item leaves the bits alone.
    const int index = l->currentIndex();
    // Only a programmed row gets its bits written; the text record takes the text either way.
    if (index >= 0 && rowHasFrequency())
        setRecordByte(rec::SignalFlags, withIndex(recordByte(rec::SignalFlags), index));
    texts().*field = l->currentText();
}

void ChannelEditForm::ComAutoDial_Click(bool takeText)
{
    if (rowHasFrequency())
        setRecordByte(rec::AutodialSlot, static_cast<uint8_t>(0xF8 + std::max(0, ComAutoDial->currentIndex())));
    if (takeText)
        texts().ChAutodialText = ComAutoDial->currentText();
}

void ChannelEditForm::fillPttIdList(int pttType)
{
    setItems(ComPTTID, PttIdItems(pttType, program_.UseChinese));
    // The remembered type lets callers skip a refill when the type is unchanged.
    pttListType_ = pttType;
}

void ChannelEditForm::ComPTTID_GotFocus()
{
    // Only shows: the list is built for the PTT ID type and, where it shows
    // nothing, shows what the channel's record holds. The record is left as
    // it is.
    const int type = pttIdType();
    const uint8_t code = recordByte(rec::PTTIDCode);
    if (type == kPttTypeQuorlink) {
        // Cleared whenever the Quorlink list gets the focus.
        program_.QuorlinkOwnIDInvalid = false;
        const QString before = ComPTTID->currentText();
        if (pttListType_ != type)
            fillPttIdList(type);
        {
            const QSignalBlocker blocker(ComPTTID);
            ComPTTID->setCurrentIndex(PttIdIndexOfCode(type, code));
        }
        // The handler runs only when the shown text changed; it copies the text to the grid and
        // the text record, not to the image.
        if (ComPTTID->currentText() != before)
            runPickHandler(ComPTTID);
    } else if (type == kPttTypeDtmf) {
        if (ComPTTID->currentText().isEmpty()) {
            fillPttIdList(type);
            if (!txtRxFreq->text().isEmpty())
                select(ComPTTID, PttIdIndexOfCode(type, code));
        }
    } else {
        fillPttIdList(type);
    }
}

// ---------------------------------------------------------------------------
// Check boxes

void ChannelEditForm::writeFlagBit(int offset, uint8_t mask, bool on)
{
    // Flag bits change only for channels whose grid row holds a frequency.
    if (!rowHasFrequency())
        return;
    const uint8_t b = recordByte(offset);
    setRecordByte(offset, on ? (b | mask) : (b & ~mask));
}

void ChannelEditForm::ChkShift_Click()
{
    if (showing_)
        return;
    writeFlagBit(rec::RfFlags, 0x40, ChkShift->isChecked());
    texts().ChBeatShift = ChkShift->isChecked();
}

void ChannelEditForm::ChkYaKuo_Click()
{
    if (showing_)
        return;
    writeFlagBit(rec::SignalFlags, 0x01, ChkYaKuo->isChecked());
    texts().ChCompander = ChkYaKuo->isChecked();
}

void ChannelEditForm::ChkScanAdd_Click()
{
    if (showing_)
        return;
    // Scan-add is written only for a programmed row, and the cell shows Yes or No to match.
    if (!rowHasFrequency())
        return;
    const bool on = ChkScanAdd->isChecked();
    SetScanAddBit(program_.image, channel(), on);
    setCell(ScanAdd, word(on ? sid::Yes : sid::No));
}

void ChannelEditForm::ChkPriorityChannel_Click(bool ticked)
{
    // The box is the priority channel: the scan setting follows at once, and
    // the write check knows whether a Fixed priority has its channel.
    Program &p = program_;
    if (ticked) {
        p.PriorityChannelNo = channel();
        p.PriorityChannelInvalid = false;
        // The image byte holds the priority channel's number, and unticking erases it. Under a
        // Fixed priority an untick marks the priority channel invalid.
        p.image[addr::ScanPriorityChannel] = static_cast<uint8_t>(channel());
    } else {
        p.PriorityChannelNo = 0;
        p.image[addr::ScanPriorityChannel] = kErased;
        if (p.PriorityFixed)
            p.PriorityChannelInvalid = true;
    }
    // The scan window shows the new priority channel when it is open and has set its callback.
    if (p.SlotOpen[SlotScanInformation] && p.showScanPriorityChannel)
        p.showScanPriorityChannel(p.PriorityChannelNo);
}

// ---------------------------------------------------------------------------
// Store

void ChannelEditForm::CommitEditedChannel()
{
    if (!list())
        return;
    const int c = channel();
    if (txtRxFreq->text().isEmpty()) {
        {
            // The scan box is unticked with signals blocked, so its handler does not run.
            const QSignalBlocker blocker(ChkScanAdd);
            ChkScanAdd->setChecked(false);
        }
        // An empty channel that stays empty is no change; a channel whose
        // frequency was deleted is erased, as the channel list erases it.
        if (cell(RxFreq).isEmpty())
            return;
        // Erases the row through the list, clears the scan-add bit, then rebuilds the table and
        // the free area.
        list()->ClearChannelData(c);
        SetScanAddBit(program_.image, c, false);
        BuildChannelTable(program_);
        list()->UpdateFreeArea();
        return;
    }

    // Every field is copied, also those the user did not touch, so the stored row matches what the
    // editor shows.
    ChannelTextRecord &t = texts();
    t.ChRxFreqText = txtRxFreq->text();
    t.ChTxFreqText = txtTxFreq->text();
    t.ChRxToneText = ComDecode->currentText();
    t.ChTxToneText = ComEncode->currentText();
    t.ChOptSignalText = ComSelSignal->currentText();
    t.ChSpUnmuteText = ComSPMute->currentText();
    t.ChTxPowerText = ComTxPower->currentText();
    t.ChBandwidthText = ComWideNarrow->currentText();
    t.ChBusyLockoutText = ComBusyLock->currentText();
    t.ChPTTIDText = ComPTTID->currentText();
    t.ChAutodialText = ComAutoDial->currentText();
    t.ChCompander = ChkYaKuo->isChecked();
    t.ChBeatShift = ChkShift->isChecked();
    t.ChScanAddText = word(ChkScanAdd->isChecked() ? sid::Yes : sid::No);

    // The SP-unmute and busy-lockout items shown are the channel's, also for
    // a channel created here (whose record held no such bits yet).
    uint8_t flags = recordByte(rec::SignalFlags);
    if (ComSPMute->currentIndex() >= 0)
        flags = WithSpUnmuteIndex(flags, ComSPMute->currentIndex());
    if (ComBusyLock->currentIndex() >= 0)
        flags = WithBusyLockoutIndex(flags, ComBusyLock->currentIndex());
    setRecordByte(rec::SignalFlags, flags);

    list()->StoreChannelRow(c);
    // The table is rebuilt after the store, so decoding sees the new bytes.
    BuildChannelTable(program_);
    list()->UpdateFreeArea();
}

// ---------------------------------------------------------------------------
// What the scan and optional-features editors call

void ChannelEditForm::priorityModeChanged()
{
    ChkPriorityChannel->setEnabled(!txtRxFreq->text().isEmpty() && program_.PriorityFixed);
}

void ChannelEditForm::priorityChannelEntered(int number)
{
    const QSignalBlocker blocker(ChkPriorityChannel);
    // Display only: the blocker keeps this from running the priority handler.
    ChkPriorityChannel->setChecked(number == channel());
}

void ChannelEditForm::pttIdTypeChanged()
{
    const int type = pttIdType();
    fillPttIdList(type);
    // After a type change, the selection is taken from the record's code only for a channel with a
    // frequency.
    if (!txtRxFreq->text().isEmpty())
        select(ComPTTID, PttIdIndexOfCode(type, recordByte(rec::PTTIDCode)));
}

// ---------------------------------------------------------------------------
// Buttons and closing

void ChannelEditForm::cmdOK_Click()
{
    // The focused field is accepted first, so its typed text reaches the record through the commit
    // below.
    acceptFocusedField();
    program_.ChannelEditFormOpen() = false;
    if (MDIForm1 *main = program_.mainForm) {
        QAction *entry = main->windowSlotAction(SlotChannelEdit);
        if (entry->isVisible())
            entry->setVisible(false);
        main->HideIdleWindowMenu();
    }
    CommitEditedChannel();
    // The editor is hidden, not deleted, so OpenFromChannelList finds it loaded next time.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->hide();
    else
        hide();
}

void ChannelEditForm::cmdHelp_Click()
{
    if (program_.mainForm)
        program_.mainForm->ShowHelpTopic(this, helpTopic());
}

void ChannelEditForm::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; what the user typed last is kept.
    acceptPendingEntry();
    EditorWindow::closeEvent(event);
}

bool ChannelEditForm::acceptPendingEntry()
{
    // Nothing here refuses: a frequency out of range is warned about and
    // kept, as on leaving.
    acceptFocusedField();
    return true;
}

void ChannelEditForm::acceptFocusedField()
{
    QWidget *focus = QApplication::focusWidget();
    // Nothing is accepted once destruction has begun.
    if (!focus || closing_)
        return;
    if (focus == txtRxFreq) {
        txtRxFreq_LostFocus();
    } else if (focus == txtTxFreq) {
        txtTxFreq_LostFocus();
    } else {
        for (QComboBox *tone : {ComDecode, ComEncode}) {
            if (focus == tone || focus == tone->lineEdit()) {
                toneField_Validate(tone);
                // Only a non-empty tone commits the channel.
                if (!tone->currentText().isEmpty())
                    CommitEditedChannel();
            }
        }
    }
}

bool ChannelEditForm::focusChangeCounts(QObject *watched, QEvent *event) const
{
    // A popup or another window taking the focus is no move between fields;
    // nor is opening a list, which moves the focus into the list's own popup.
    // A window that is hidden or going away (the focus is then taken from it
    // without going anywhere) stores nothing: the document it showed may have
    // been replaced already.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Focus changes from window activation or from popups are not moves between fields.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    if (event->type() == QEvent::FocusOut) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        // A list losing the focus to its own popup has not been left.
        if (auto *list = qobject_cast<QComboBox *>(watched); list && focus->window() == list->view()->window())
            return false;
    }
    return !closing_ && isVisible();
}

void ChannelEditForm::matchToneItem(QComboBox *tone)
{
    // The list position follows the text shown, so that the arrow keys and
    // the wheel step on from the tone the field shows, and the list's own
    // completion of a typed text (when the field loses the focus) finds
    // nothing to pick: a typed tone is no pick.
    const QString text = tone->currentText();
    // No exact match gives -1, which blanks the edit text, so the text is put back afterwards.
    const int item = tone->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (tone->currentIndex() == item)
        return;
    const QSignalBlocker blocker(tone);
    tone->setCurrentIndex(item);
    if (tone->currentText() != text)
        tone->setEditText(text);  // no item: the text stays as shown
}

bool ChannelEditForm::eventFilter(QObject *watched, QEvent *event)
{
    if (closing_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == txtChannel)
            return txtChannel_KeyPress(key);
        if (watched == txtRxFreq || watched == txtTxFreq)
            return frequency_KeyPress(static_cast<QLineEdit *>(watched), key);
        for (QComboBox *tone : {ComDecode, ComEncode})
            if (watched == tone || watched == tone->lineEdit())
                return tone_KeyPress(tone, key);
        // Commits before the key can act on the scan-add box.
        if (watched == ChkScanAdd)
            CommitEditedChannel();  // before the key acts on the box
        if (IsEnter(key) && (qobject_cast<QComboBox *>(watched) || qobject_cast<QCheckBox *>(watched))) {
            focusNextChild();
            return true;
        }
        return false;
    }
    if (type == QEvent::Wheel && (watched == ComDecode || watched == ComEncode))
        matchToneItem(static_cast<QComboBox *>(watched));
    if (type == QEvent::FocusIn && focusChangeCounts(watched, event)) {
        if (watched == txtChannel || watched == txtRxFreq || watched == txtTxFreq) {
            auto *field = static_cast<QLineEdit *>(watched);
            // Selected now, and again after the click that gave the focus, whose mouse handling
            // would otherwise clear the selection.
            QTimer::singleShot(0, field, &QLineEdit::selectAll);  // after the click that gave the focus
            field->selectAll();
        }
        if (watched == txtChannel && txtRxFreq->text().isEmpty())
            ClearChannelEditor();
        else if (watched == txtRxFreq && txtRxFreq->text().isEmpty())
            NewChannelEntry = true;
        else if (watched == ComPTTID)
            ComPTTID_GotFocus();
        else if (watched == ChkShift)
            writeFlagBit(rec::RfFlags, 0x40, ChkShift->isChecked());
        else if (watched == ChkYaKuo)
            writeFlagBit(rec::SignalFlags, 0x01, ChkYaKuo->isChecked());
    } else if (type == QEvent::FocusOut && focusChangeCounts(watched, event)) {
        if (watched == txtRxFreq) {
            // Skipped when Tab or Enter already accepted the frequency.
            if (!rxAcceptedByKey_)
                txtRxFreq_LostFocus();
        } else if (watched == txtTxFreq) {
            txtTxFreq_LostFocus();
        } else if (watched == ComDecode || watched == ComEncode) {
            auto *tone = static_cast<QComboBox *>(watched);
            toneField_Validate(tone);
            if (!tone->currentText().isEmpty())
                CommitEditedChannel();
        } else if (watched == ComSelSignal) {
            if (!ComSelSignal->currentText().isEmpty())
                CommitEditedChannel();
        } else if (watched == ComSPMute) {
            ComSPMute_Click();
        } else if (watched == ComBusyLock) {
            ComBusyLock_Click();
        } else if (watched == ComAutoDial) {
            ComAutoDial_Click(false);
        }
    }
    // Runs after the handlers, so the list index follows the tone text as it was finally left.
    if (type == QEvent::FocusOut && (watched == ComDecode || watched == ComEncode))
        matchToneItem(static_cast<QComboBox *>(watched));
    return EditorWindow::eventFilter(watched, event);
}

}  // namespace vq

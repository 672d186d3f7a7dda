/*
 * Builds the DTMF window's three tab pages of labelled fields, loads them from program_.image and
 * writes each field's bytes back when it is accepted. The constructor runs in a fixed order: the
 * controls are built, then given their captions, then filled from the image. The ID and stun codes
 * are checked by their own acceptance handlers, and refuseCode puts the last stored code back. The
 * autodial grid is edited in place through a GridCellEditor whose callbacks store every change at
 * once, with Escape restoring a snapshot taken when the editor opened. The event filter lets a tab
 * come to the front only once the focused field is accepted, and closeEvent silences the refusal
 * message.
 */
#include "signalling/DTMFForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>

#include "platform/Twips.h"
#include "shell/Program.h"
#include "signalling/DtmfFields.h"
#include "signalling/GridCellEditor.h"
#include "signalling/SignallingLayout.h"

namespace vq {

namespace {

// String table ids passed to word() for the window title, the three tab captions and the two
// autodial column headers.
constexpr int kCaptionId = 1123;
constexpr int kTabCaptionIds[3] = {1155, 1156, 1157};
constexpr int kNumberHeaderId = 1172;
// The autodial column header uses the same string id as the third tab's caption.
constexpr int kAutodialHeaderId = 1157;

// The Encode tab's rows: text box top, up-down drop below it.
constexpr int kFieldLeft = 2500;
// Fields run from 2500 to 3835 twips, so the up-down at 3570 starts inside the field's right edge.
constexpr int kFieldWidth = 1335;
constexpr int kUpDownLeft = 3570;
// Rows are 420 twips apart, and the Decode tab uses the same tops written out.
constexpr int kRowTops[5] = {520, 940, 1360, 1780, 2200};

// The label of a row, right-aligned, ending left of its field.
constexpr QRect RowLabel(int top, int left = 135, int width = 2190) { return QRect(left, top + 50, width, 195); }
// Text boxes are 300 twips high and drop-down lists 315, at the same left and width.
constexpr QRect RowField(int top) { return QRect(kFieldLeft, top, kFieldWidth, 300); }
constexpr QRect RowList(int top) { return QRect(kFieldLeft, top, kFieldWidth, 315); }
// The default drop of 30 puts the 240-twip up-down 30 below the row top; the speed row passes 35.
constexpr QRect RowUpDown(int top, int drop = 30) { return QRect(kUpDownLeft, top + drop, 240, 240); }

// The autodial grid on its tab.
constexpr int kAutodialLeft = 300;
// The top matches the first row of the other tabs; loadFields splits the width one quarter to
// three quarters between the two columns.
constexpr int kAutodialTop = 520;
constexpr int kAutodialWidth = 3900;

}  // namespace

// The controls must exist before ApplyDTMFCaptions and loadFields set their texts, so the three
// calls keep this order.
DTMFForm::DTMFForm(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotDTMF, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("DTMFForm"));
    Scroller->panel()->setObjectName(QStringLiteral("picDTMF"));
    buildControls();
    ApplyDTMFCaptions();
    loadFields();
}

DTMFForm::~DTMFForm()
{
    // The cell editor goes first: the focus leaving its box as the controls
    // go reaches nobody.
    delete autodialEditor;
}

// ---------------------------------------------------------------------------
// Controls

void DTMFForm::buildControls()
{
    // Positions are in twips, converted by twipsRect; the three pages are added in the order the
    // caption ids are applied.
    SSTab1 = new QTabWidget(panel());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(150, 195, 4545, 4800));
    pageEncode = AddTabPage(SSTab1, "pageEncode");
    pageDecode = AddTabPage(SSTab1, "pageDecode");
    pageAutodial = AddTabPage(SSTab1, "pageAutodial");
    // The tab bar gets the help context as well, since it can take the focus by itself.
    setHelpContext(SSTab1, dtmf::kHelpWindow);
    setHelpContext(SSTab1->tabBar(), dtmf::kHelpWindow);
    // A click on the strip takes the focus, so that the field left is
    // accepted (or refuses) before another tab comes to the front.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Routes the tab bar's key and mouse presses through eventFilter, which holds a tab change
    // until the focused field is accepted.
    SSTab1->tabBar()->installEventFilter(this);

    buildEncodeTab();
    buildDecodeTab();
    buildAutodialTab();
    // Close and Help share one row at y 5250; the tab order below ends on cmdClose and cmdHelp.
    addButtons(QRect(1800, 5250, 1114, 370), QRect(3081, 5250, 1114, 370), dtmf::kHelpWindow);

    // Every entry here is set by the build calls above, so this list must come after them or it
    // would hold null pointers.
    const QWidget *order[] = {SSTab1->tabBar(), txtDTMFSpeed, txtFstDigitTime, txtFstDigitDelay, txtTone,     txtDCodeAssign,
                              chkDTMFSideTone, txtIDCode,    cboGroupCode,    txtAutoResetTimer, cboCallAlert,
                              cboTranspond, chkClear,        txtStunCode,     cboStunType, msgAutodial,
                              txtAutodial,  cmdClose,        cmdHelp};
    // Links each widget to the next: 19 widgets give 18 setTabOrder calls, from the tab bar
    // through to Help.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

void DTMFForm::buildEncodeTab()
{
    QWidget *page = pageEncode;
    // Creates a row's label and stepped field and writes both through the reference arguments, so
    // each call fills two members.
    const auto row = [this, page](const SteppedFieldRow &fieldRow, const char *label, int top, QLabel *&labelOut,
                                  SteppedEntryField *&field, int labelLeft = 135, int labelWidth = 2190,
                                  int drop = 30) {
        labelOut = addLabel(label, OnTab(RowLabel(top, labelLeft, labelWidth)), page);
        field = addStepped(fieldRow, OnTab(RowField(top)), OnTab(RowUpDown(top, drop)), page);
    };
    // The speed row's up-down sits 35 below the row top instead of 30.
    row(dtmf::txtDTMFSpeed, "lblDTMFSpeed", kRowTops[0], lblDTMFSpeed, DTMFSpeed, 135, 2190, 35);
    row(dtmf::txtFstDigitTime, "lblFstDigitTime", kRowTops[1], lblFstDigitTime, FstDigitTime);
    row(dtmf::txtFstDigitDelay, "lblFstDigitDelay", kRowTops[2], lblFstDigitDelay, FstDigitDelay);
    row(dtmf::txtTone, "lblTone", kRowTops[3], lblTone, Tone);
    // This label starts at 255 with width 2070 and so still ends at 2325, like the others (135 +
    // 2190).
    row(dtmf::txtDCodeAssign, "lblDCodeAssign", kRowTops[4], lblDCodeAssign, DCodeAssign, 255, 2070);
    chkDTMFSideTone = addCheck(dtmf::chkDTMFSideTone, OnTab(QRect(1000, 2850, 2310, 228)), page);

    // The inner text box and up-down of each stepped field are kept as members for the tab order,
    // the key filter and the form's other code.
    txtDTMFSpeed = DTMFSpeed->text();
    updDTMFSpeed = DTMFSpeed->upDown();
    txtFstDigitTime = FstDigitTime->text();
    updFstDigitTime = FstDigitTime->upDown();
    txtFstDigitDelay = FstDigitDelay->text();
    updFstDigitDelay = FstDigitDelay->upDown();
    txtTone = Tone->text();
    updTone = Tone->upDown();
    txtDCodeAssign = DCodeAssign->text();
    updDCodeAssign = DCodeAssign->upDown();
}

void DTMFForm::buildDecodeTab()
{
    QWidget *page = pageDecode;
    // The ID code is a plain entry box, not a table row; its acceptance goes through
    // txtIDCode_Accept.
    lblIDCode = addLabel("lblIDCode", OnTab(RowLabel(520)), page);
    txtIDCode = addEntry("txtIDCode", OnTab(RowField(520)), dtmf::kIDCodeTyping, dtmf::kHelpIDCode, true, page);
    addField(txtIDCode, [this] { return txtIDCode_Accept(); });

    lblGroupCode = addLabel("lblGroupCode", OnTab(RowLabel(940)), page);
    // The lists take their entries from their table rows; the empty braces add nothing further.
    cboGroupCode = addList(dtmf::cboGroupCode, OnTab(RowList(940)), {}, page);

    lblAutoResetTimer = addLabel("lblAutoResetTimer", OnTab(RowLabel(1360)), page);
    AutoResetTimer = addStepped(dtmf::txtAutoResetTimer, OnTab(RowField(1360)), OnTab(RowUpDown(1360)), page);
    txtAutoResetTimer = AutoResetTimer->text();
    updAutoResetTimer = AutoResetTimer->upDown();

    lblCallAlert = addLabel("lblCallAlert", OnTab(RowLabel(1780)), page);
    cboCallAlert = addList(dtmf::cboCallAlert, OnTab(RowList(1780)), {}, page);
    lblTranspond = addLabel("lblTranspond", OnTab(RowLabel(2200)), page);
    cboTranspond = addList(dtmf::cboTranspond, OnTab(RowList(2200)), {}, page);
    chkClear = addCheck(dtmf::chkClear, OnTab(QRect(1000, 2650, 2310, 228)), page);

    // The stun frame; its controls are placed within it.
    fraStun = new QGroupBox(page);
    fraStun->setObjectName(QStringLiteral("fraStun"));
    // The frame is placed through OnTab like the other controls, but its children use coordinates
    // inside the frame.
    const QRect stun = OnTab(QRect(135, 3000, 4200, 1250));
    fraStun->setGeometry(twipsRect(stun.x(), stun.y(), stun.width(), stun.height()));
    lblStunCode = addLabel("lblStunCode", QRect(60, 410, 2190, 195), fraStun);
    // Frame left 135 plus 2365 puts the stun code box at 2500, in line with the fields above.
    txtStunCode = addEntry("txtStunCode", QRect(kFieldLeft - 135, 360, kFieldWidth, 300), dtmf::kStunCodeTyping,
                           dtmf::kHelpStunCode, true, fraStun);
    addField(txtStunCode, [this] { return txtStunCode_Accept(); });
    lblStunType = addLabel("lblStunType", QRect(60, 830, 2190, 195), fraStun);
    cboStunType = addList(dtmf::cboStunType, QRect(kFieldLeft - 135, 780, kFieldWidth, 315), {}, fraStun);
}

void DTMFForm::buildAutodialTab()
{
    QWidget *page = pageAutodial;
    // One header row plus one row per memory; column 0 holds the number, column 1 the entry.
    msgAutodial = new FlexGrid(dtmf::kAutodialEntries + 1, 2, page);
    msgAutodial->setObjectName(QStringLiteral("msgAutodial"));
    setHelpContext(msgAutodial, dtmf::kHelpAutodial);
    txtAutodial = addEntry("txtAutodial", QRect(0, 0, 1095, 300), dtmf::kAutodialTyping, dtmf::kHelpAutodial, true,
                           page);
    autodialEditor = new GridCellEditor(msgAutodial, txtAutodial, this);
    autodialEditor->gridKey = AutodialGridKey;
    // The memory keeps its bytes until the user types into the editor: a cell
    // shows its entry without blanks and with every byte as a character, which
    // stored back would not always give the same bytes.
    autodialEditor->aboutToOpen = [this](int row, int column) {
        // Both snapshots belong to the row being opened; Escape hands them back as they are.
        OldAutodialCell = msgAutodial->textMatrix(row, column);
        OldAutodialEntry = program_.image.bytes(AutodialEntryAddress(row), dtmf::kAutodialEntrySize);
    };
    // Each change in the editor is written to the grid cell and the memory at once.
    autodialEditor->changed = [this](const QString &text) { storeAutodialCell(text); };
    autodialEditor->enterPressed = [this] {
        // Only an edited cell is stored again on Enter, so an untouched memory keeps its bytes.
        if (autodialEditor->edited())
            storeAutodialCell(txtAutodial->text());
    };
    // Escape: the cell and the memory as they were when the editor opened.
    autodialEditor->escapePressed = [this] {
        txtAutodial->setText(OldAutodialCell);
        // Restores the bytes of the row still open in the editor, not of the current grid row.
        program_.image.setBytes(AutodialEntryAddress(autodialEditor->row()), OldAutodialEntry);
    };
    autodialEditor->movedOnByEnter = [this] {
        const int row = autodialEditor->row();
        // The last memory row stays where it is; any other row moves to the entry column of the
        // row below.
        if (row < dtmf::kAutodialEntries)
            msgAutodial->setCurrentCell(row + 1, 1);
    };
    // Validation stores the entry once more, once typed into.
    addField(txtAutodial, [this] {
        if (autodialEditor->isOpen() && autodialEditor->edited())
            storeAutodialCell(txtAutodial->text());
        // Autodial entries are never refused, so this field always accepts.
        return true;
    });
}

void DTMFForm::ApplyDTMFCaptions()
{
    // word() returns the text for a string id; everything below the title takes its caption the
    // same way.
    setWindowTitle(word(kCaptionId));
    for (int k = 0; k < 3; ++k)
        SSTab1->setTabText(k, word(kTabCaptionIds[k]));
    const std::pair<QLabel *, int> labels[] = {
        {lblDTMFSpeed, dtmf::txtDTMFSpeed.labelId},       {lblFstDigitTime, dtmf::txtFstDigitTime.labelId},
        {lblFstDigitDelay, dtmf::txtFstDigitDelay.labelId}, {lblTone, dtmf::txtTone.labelId},
        {lblDCodeAssign, dtmf::txtDCodeAssign.labelId},   {lblIDCode, 1164},
        {lblGroupCode, dtmf::cboGroupCode.labelId},       {lblAutoResetTimer, dtmf::txtAutoResetTimer.labelId},
        {lblCallAlert, dtmf::cboCallAlert.labelId},       {lblTranspond, dtmf::cboTranspond.labelId},
        {lblStunCode, 1170},                              {lblStunType, dtmf::cboStunType.labelId},
    };
    for (const auto &[label, id] : labels)
        label->setText(word(id));
    // The frame title is fixed text, not looked up by id.
    fraStun->setTitle(QStringLiteral("Stun"));
}

// ---------------------------------------------------------------------------
// Load

void DTMFForm::loadFields()
{
    // The form always opens on the Encode tab.
    SSTab1->setCurrentIndex(0);

    // The autodial grid: numbers, headers, column widths, all rows shown.
    msgAutodial->setFormatString(QLatin1Char('^') + word(kNumberHeaderId) + QStringLiteral("|^") +
                                 word(kAutodialHeaderId));
    for (int k = 1; k <= dtmf::kAutodialEntries; ++k)
        msgAutodial->setTextMatrix(k, 0, QString::number(k));
    // For 3900 twips this gives 975 and 2925; the +2 rounds each quarter, and here the two add up
    // to 3900.
    msgAutodial->setColWidthTwips(0, (kAutodialWidth + 2) / 4);
    msgAutodial->setColWidthTwips(1, (kAutodialWidth * 3 + 2) / 4);
    msgAutodial->setRowHeightMinTwips(240);
    // The grid is sized to its rows and placed at the tab's autodial origin.
    FitGridToRows(msgAutodial, OnTab(QRect(kAutodialLeft, kAutodialTop, 0, 0)).topLeft());
    // The entry column of memory 1 is current when the tab first shows.
    msgAutodial->setCurrentCell(1, 1);

    // Encode fields in address order.
    DTMFSpeed->load();
    FstDigitTime->load();
    FstDigitDelay->load();
    Tone->load();
    DCodeAssign->load();
    loadCheck(chkDTMFSideTone, dtmf::chkDTMFSideTone);

    // Decode fields.
    OldIDCode = DtmfIDCodeText(program_.image);
    txtIDCode->setText(OldIDCode);
    loadList(cboGroupCode, dtmf::cboGroupCode);
    AutoResetTimer->load();
    loadList(cboCallAlert, dtmf::cboCallAlert);
    loadList(cboTranspond, dtmf::cboTranspond);
    loadCheck(chkClear, dtmf::chkClear);
    OldStunCode = StunCodeText(program_.image);
    txtStunCode->setText(OldStunCode);
    // An empty stun code leaves the stun type and its label disabled, as acceptance does later.
    if (OldStunCode.isEmpty())
        setStunTypeEnabled(false);
    loadList(cboStunType, dtmf::cboStunType);

    // Autodial memories 1 to 8.
    for (int k = 1; k <= dtmf::kAutodialEntries; ++k)
        msgAutodial->setTextMatrix(k, 1, AutodialEntryText(program_.image, k));

    // The first Encode field has the focus when the form opens.
    txtDTMFSpeed->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Decode: the two codes

bool DTMFForm::txtIDCode_Accept()
{
    const QString text = txtIDCode->text();
    // An ID code needs at least three characters, so an empty box is refused too.
    if (!IsIDCodeAccepted(text)) {
        refuseCode(txtIDCode, OldIDCode, dtmf::IDCode);
        // False in normal use, so the field counts as refused; during the close box it is true
        // once the old code is back.
        return quietRefusal_;
    }
    StoreDtmfCode(program_.image, dtmf::IDCode, text);
    // The new code becomes the one a later refusal returns to.
    OldIDCode = text;
    return true;
}

bool DTMFForm::txtStunCode_Accept()
{
    const QString text = txtStunCode->text();
    // The stun code may be empty or at least three characters long.
    if (!IsStunCodeAccepted(text)) {
        refuseCode(txtStunCode, OldStunCode, dtmf::StunCode);
        return quietRefusal_;
    }
    // The stun type can be chosen only while a stun code is set.
    setStunTypeEnabled(!text.isEmpty());
    StoreDtmfCode(program_.image, dtmf::StunCode, text);
    OldStunCode = text;
    return true;
}

void DTMFForm::refuseCode(EntryField *box, const QString &oldText, int address)
{
    // program_.pick chooses the Chinese or the English text of the message and its title.
    if (!quietRefusal_)
        showMessage(program_.pick("无效数据。", "Invalid Data."), program_.pick("错误", "Error"), MsgIcon::Error);
    box->setText(oldText);
    box->selectAll();
    // Once more after the focus change that is under way: leaving the box
    // clears its selection after this runs.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The restored text is written again so the bytes agree with the box.
    StoreDtmfCode(program_.image, address, oldText);
}

void DTMFForm::setStunTypeEnabled(bool enabled)
{
    lblStunType->setEnabled(enabled);
    setFieldEnabled(cboStunType, enabled);
}

bool DTMFForm::txtDCodeAssign_KeyPress(QKeyEvent *event)
{
    const QString typed = event->text();
    // Any other key returns false and goes on to the box as usual.
    if (typed != QLatin1String("d") && typed != QLatin1String("D"))
        return false;
    // D or d always leaves exactly "D" with the cursor at 0, whatever was typed before.
    if (txtDCodeAssign->text() != QLatin1String("D")) {
        txtDCodeAssign->setText(QStringLiteral("D"));
        txtDCodeAssign->setCursorPosition(0);
    }
    // The D key is consumed even when the text already reads "D".
    return true;
}

// ---------------------------------------------------------------------------
// Autodial memory

void DTMFForm::storeAutodialCell(const QString &text)
{
    // The row comes from the editor, and the grid cell and the memory are updated together so they
    // stay in step.
    const int row = autodialEditor->row();
    msgAutodial->setTextMatrix(row, 1, text);
    StoreAutodialEntry(program_.image, row, text);
}

// ---------------------------------------------------------------------------

void DTMFForm::closeEvent(QCloseEvent *event)
{
    // The close box: the focused field is accepted as Close accepts it, but
    // a refused code goes back to the code last stored without a message.
    quietRefusal_ = true;
    // The flag is set only while the base close handling runs, which accepts the focused field.
    FeatureEditor::closeEvent(event);
    quietRefusal_ = false;
}

bool DTMFForm::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses on the D code box and on the tab bar are handled here before the base filter
    // sees them.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == txtDCodeAssign && txtDCodeAssign_KeyPress(key))
            return true;
        if (watched == SSTab1->tabBar() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter on the tab strip moves the focus to the next widget in the tab order.
            focusNextChild();
            return true;
        }
    }
    if (watched == SSTab1->tabBar() && event->type() == QEvent::MouseButtonPress) {
        // A tab is chosen only once the field being left is accepted: a code
        // refused there keeps its tab in front.
        if (!acceptFocusedField())
            return true;
    }
    // Anything not consumed above goes to the base editor's filter.
    return FeatureEditor::eventFilter(watched, event);
}

}  // namespace vq

/*
 * Builds the Quorlink window: a two-tab panel with the settings fields on one tab and the fleet
 * list grid, with its in-place cell editor, on the other. The constructor builds the controls,
 * sets the captions and loads both tabs from the image. Settings fields read and write through
 * their rows in QuorlinkFields, with the own fleet and own ID kept filled or emptied as a pair.
 * Each change in a fleet list cell goes straight into the image through ApplyFleetListText, and
 * Escape puts back the row's texts and bytes copied when the editor opened.
 */
#include "signalling/QuorlinkForm.h"

#include <QKeyEvent>
#include <QTabBar>

#include "platform/Twips.h"
#include "shell/Program.h"
#include "signalling/GridCellEditor.h"
#include "signalling/QuorlinkFields.h"
#include "signalling/SignallingLayout.h"

namespace vq {

namespace {

constexpr int kCaptionId = 1045;
constexpr int kTabCaptionIds[2] = {1176, 1177};

constexpr int kFieldLeft = 4440;
constexpr int kFieldWidth = 1300;
constexpr int kUpDownLeft = 5470;

// A label's default left edge and width; the delay label passes its own.
constexpr QRect Label(int top, int left = 1800, int width = 2385) { return OnTab(QRect(left, top, width, 195)); }
constexpr QRect FieldAt(int top) { return OnTab(QRect(kFieldLeft, top, kFieldWidth, 300)); }
// The spin button's top lies 30 twips below its field's top, as the calls in buildControls pass
// it.
constexpr QRect UpDownAt(int top) { return OnTab(QRect(kUpDownLeft, top, 240, 240)); }

// The fleet list grid on its tab.
constexpr int kGridLeft = 300;
constexpr int kGridTop = 600;
constexpr int kGridWidth = 3000;
constexpr int kFleetColumn = 1;
// Column 0 holds the row numbers, 1 the fleet and 2 the ID.
constexpr int kIDColumn = 2;

}  // namespace

QuorlinkForm::QuorlinkForm(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotQuorlink, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("QuorlinkForm"));
    Scroller->panel()->setObjectName(QStringLiteral("picQuorlink"));
    buildControls();
    ApplyQuorlinkCaptions();
    loadFields();
}

QuorlinkForm::~QuorlinkForm()
{
    // The cell editor goes first: the focus leaving its box as the controls
    // go reaches nobody.
    delete fleetListEditor;
}

QString QuorlinkForm::FleetListFormat(bool chinese)
{
    return chinese ? QStringLiteral("^编号|^队列|^ID") : QStringLiteral("^No.|^Fleet|^ID");
}

QString QuorlinkForm::allText() const { return word(kAllTextId); }

// ---------------------------------------------------------------------------
// Controls

void QuorlinkForm::buildControls()
{
    SSTab1 = new QTabWidget(panel());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(120, 165, 6300, 4050));
    pageQuorlink = AddTabPage(SSTab1, "pageQuorlink");
    pageFleetList = AddTabPage(SSTab1, "pageFleetList");
    setHelpContext(SSTab1, quorlink::kHelpWindow);
    setHelpContext(SSTab1->tabBar(), quorlink::kHelpWindow);
    // A click on the strip takes the focus: the field left is accepted.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Filtered so that Enter on the strip moves on to the next control.
    SSTab1->tabBar()->installEventFilter(this);

    QWidget *page = pageQuorlink;
    lblFleet = addLabel("lblFleet", Label(553), page);
    Fleet = addStepped(quorlink::txtFleet, FieldAt(500), UpDownAt(530), page);
    lblID = addLabel("lblID", Label(999), page);
    ID = addStepped(quorlink::txtID, FieldAt(946), UpDownAt(976), page);
    lblBaudRate = addLabel("lblBaudRate", Label(1440), page);
    cboBaudRate = addList(quorlink::cboBaudRate, OnTab(QRect(kFieldLeft, 1392, kFieldWidth, 315)), {}, page);
    lblDelayTime = addLabel("lblDelayTime", Label(1905, 360, 3825), page);
    DelayTime = addStepped(quorlink::txtDelayTime, FieldAt(1853), UpDownAt(1883), page);
    lblMsgModeTimer = addLabel("lblMsgModeTimer", Label(2353), page);
    MsgModeTimer = addStepped(quorlink::txtMsgModeTimer, FieldAt(2300), UpDownAt(2330), page);
    chkSideTone = addCheck(quorlink::chkSideTone, OnTab(QRect(2200, 2850, 2775, 228)), page);

    // The inner text boxes and spin buttons are kept for the tab order and for focus.
    txtFleet = Fleet->text();
    updFleet = Fleet->upDown();
    txtID = ID->text();
    updID = ID->upDown();
    txtDelayTime = DelayTime->text();
    updDelayTime = DelayTime->upDown();
    txtMsgModeTimer = MsgModeTimer->text();
    updMsgModeTimer = MsgModeTimer->upDown();

    // The own fleet and ID fill each other from a key or a button, and empty
    // each other when accepted empty.
    connect(Fleet, &SteppedEntryField::aboutToStep, this, [this] { ownStepping(Fleet, ID); });
    connect(ID, &SteppedEntryField::aboutToStep, this, [this] { ownStepping(ID, Fleet); });
    connect(Fleet, &SteppedEntryField::accepted, this, [this] { ownAccepted(Fleet, ID); });
    connect(ID, &SteppedEntryField::accepted, this, [this] { ownAccepted(ID, Fleet); });

    buildFleetListTab();
    // The Close and Help buttons, both with the window's help context.
    addButtons(QRect(2650, 4350, 1100, 370), QRect(3900, 4350, 1100, 370), quorlink::kHelpWindow);

    // The tab strip comes last, after Help, and so first.
    const QWidget *order[] = {SSTab1->tabBar(), txtFleet,     txtID,    cboBaudRate, txtDelayTime, txtMsgModeTimer,
                              chkSideTone,      msgFleetList, txtFleetList, cmdClose, cmdHelp};
    // Each widget is linked to the next: 11 widgets give 10 links.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

void QuorlinkForm::buildFleetListTab()
{
    QWidget *page = pageFleetList;
    // One row more than there are entries, for the header row; three columns: number, fleet and
    // ID.
    msgFleetList = new FlexGrid(quorlink::kFleetListEntries + 1, 3, page);
    msgFleetList->setObjectName(QStringLiteral("msgFleetList"));
    setHelpContext(msgFleetList, quorlink::kHelpFleetList);
    // Starts with the fleet column's typing; aboutToOpen sets the typing for each cell it opens.
    txtFleetList = addEntry("txtFleetList", QRect(0, 0, 1095, 375), quorlink::FleetListTyping(false),
                            quorlink::kHelpFleetList, true, page);

    // Made before addField below registers the entry's validation.
    fleetListEditor = new GridCellEditor(msgFleetList, txtFleetList, this);
    fleetListEditor->gridKey = FleetListGridKey;
    fleetListEditor->aboutToOpen = [this](int row, int column) {
        // The cell text, both cells of the row and the entry's 3 image bytes are copied before any
        // change, so Escape can put them all back.
        OldFleetListCell = msgFleetList->textMatrix(row, column);
        rowBeforeEdit_ = {msgFleetList->textMatrix(row, kFleetColumn), msgFleetList->textMatrix(row, kIDColumn)};
        entryBeforeEdit_ = program_.image.bytes(FleetListEntryAddress(row), 3);
        txtFleetList->setTyping(quorlink::FleetListTyping(column == kIDColumn));
    };
    // Opening the editor changes nothing; the first change is the user's.
    fleetListEditor->changed = [this](const QString &text) { applyFleetListText(text); };
    fleetListEditor->enterPressed = [this] {
        // An Enter on an unchanged cell writes nothing, leaving the image's bytes as they are.
        if (fleetListEditor->edited())
            applyFleetListText(txtFleetList->text());
    };
    fleetListEditor->escapePressed = [this] { restoreFleetListRow(); };
    fleetListEditor->movedOnByEnter = [this] {
        const int row = fleetListEditor->row();
        // Enter moves from a fleet cell to the ID cell of the same row and from an ID cell to the
        // next row's fleet cell; on the last row's ID cell the current cell stays.
        if (fleetListEditor->column() == kFleetColumn)
            msgFleetList->setCurrentCell(row, kIDColumn);
        else if (row < quorlink::kFleetListEntries)
            msgFleetList->setCurrentCell(row + 1, kFleetColumn);
    };
    // Validation applies the text once more, once the user has changed it.
    addField(txtFleetList, [this] {
        if (fleetListEditor->isOpen() && fleetListEditor->edited())
            applyFleetListText(txtFleetList->text());
        // Never refuses, so leaving the editor is always allowed.
        return true;
    });
}

void QuorlinkForm::ApplyQuorlinkCaptions()
{
    setWindowTitle(word(kCaptionId));
    for (int k = 0; k < 2; ++k)
        SSTab1->setTabText(k, word(kTabCaptionIds[k]));
    const std::pair<QLabel *, int> labels[] = {
        {lblFleet, quorlink::txtFleet.labelId},         {lblID, quorlink::txtID.labelId},
        {lblBaudRate, quorlink::cboBaudRate.labelId},   {lblDelayTime, quorlink::txtDelayTime.labelId},
        {lblMsgModeTimer, quorlink::txtMsgModeTimer.labelId},
    };
    for (const auto &[label, id] : labels)
        label->setText(word(id));
}

// ---------------------------------------------------------------------------
// Load

void QuorlinkForm::loadFields()
{
    SSTab1->setCurrentIndex(0);
    // The cell editor stays hidden until a cell is opened.
    txtFleetList->hide();

    // The fleet list grid: numbers, headers, a fifth and two fifths, all rows.
    for (int k = 1; k <= quorlink::kFleetListEntries; ++k)
        msgFleetList->setTextMatrix(k, 0, QString::number(k));
    msgFleetList->setFormatString(FleetListFormat(chinese()));
    // With a width of 3000, the number column is (3000 + 2) / 5 = 600 and each other column (6000
    // + 2) / 5 = 1200, 3000 in all.
    msgFleetList->setColWidthTwips(0, (kGridWidth + 2) / 5);
    msgFleetList->setColWidthTwips(1, (kGridWidth * 2 + 2) / 5);
    msgFleetList->setColWidthTwips(2, (kGridWidth * 2 + 2) / 5);
    msgFleetList->setRowHeightMinTwips(300);
    // The grid's height follows its rows, placed from the tab-relative top-left corner.
    FitGridToRows(msgFleetList, OnTab(QRect(kGridLeft, kGridTop, 0, 0)).topLeft());
    // Enter or typing on the grid starts on the first entry's fleet cell.
    msgFleetList->setCurrentCell(1, kFleetColumn);

    Fleet->load();
    ID->load();
    loadList(cboBaudRate, quorlink::cboBaudRate);
    DelayTime->load();
    MsgModeTimer->load();
    loadCheck(chkSideTone, quorlink::chkSideTone);

    const QString all = allText();
    for (int k = 1; k <= quorlink::kFleetListEntries; ++k) {
        // Both cells are read with the window's All text, so entries that use it show it.
        msgFleetList->setTextMatrix(k, kFleetColumn, FleetListFleetText(program_.image, k, all));
        msgFleetList->setTextMatrix(k, kIDColumn, FleetListIDText(program_.image, k, all));
    }

    // The first field of the settings tab gets the focus.
    txtFleet->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Own fleet and ID

void QuorlinkForm::ownStepping(SteppedEntryField *own, SteppedEntryField *partner)
{
    // An empty field is filled, and its partner with it, at once.
    if (!own->text()->text().isEmpty())
        return;
    // The own field steps from empty to position 1 itself, so both become position 1: fleet "100"
    // and ID "1000", the partner's stored at once.
    partner->show({SteppedText(partner->row(), 1, chinese()), 1});
    StoreStepped(partner->row(), program_.image, 1);
}

void QuorlinkForm::ownAccepted(SteppedEntryField *own, SteppedEntryField *partner)
{
    if (own->text()->text().isEmpty()) {
        // Emptied: the pair goes together (0xFF fleet, 00 00 ID).
        partner->show({QString(), 0});
        // Accepting empty text gives the partner's empty stored value through its own row, so no
        // byte value is repeated here.
        StoreStepped(partner->row(), program_.image, *AcceptStepped(partner->row(), QString(), chinese()).stored);
        return;
    }
    // Only a non-empty accepted value clears the program's invalid flag.
    program_.QuorlinkOwnIDInvalid = false;
}

// ---------------------------------------------------------------------------
// Fleet list

void QuorlinkForm::applyFleetListText(const QString &text)
{
    const int row = fleetListEditor->row();
    const int column = fleetListEditor->column();
    const int otherColumn = column == kFleetColumn ? kIDColumn : kFleetColumn;
    msgFleetList->setTextMatrix(row, column, text);
    // The other cell's text goes in as well, since the cells of a row share one entry in the
    // image.
    const FleetListCells cells = ApplyFleetListText(program_.image, row, column == kIDColumn, text,
                                                    msgFleetList->textMatrix(row, otherColumn), allText());
    msgFleetList->setTextMatrix(row, otherColumn, cells.other);
    if (cells.text != text) {
        // The normalised text is a change of its own; the caret stays where
        // it was.
        const int caret = txtFleetList->cursorPosition();
        // The editor is open and not opening, so this setText reaches applyFleetListText once
        // more, through the changed callback, with the normalised text.
        txtFleetList->setText(cells.text);
        // A caret beyond the new text goes to its end: caret 4 in a 3-character text becomes 3.
        txtFleetList->setCursorPosition(std::min(caret, int(cells.text.size())));
    }
}

void QuorlinkForm::restoreFleetListRow()
{
    const int row = fleetListEditor->row();
    msgFleetList->setTextMatrix(row, kFleetColumn, rowBeforeEdit_[0]);
    msgFleetList->setTextMatrix(row, kIDColumn, rowBeforeEdit_[1]);
    // The bytes copied when the editor opened go back as they were.
    program_.image.setBytes(FleetListEntryAddress(row), entryBeforeEdit_);
}

bool QuorlinkForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the tab strip moves the focus on, and the key goes no further.
        if (watched == SSTab1->tabBar() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        // "A" (All) replaces the whole text only.
        if (watched == txtFleetList && key->text().compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 &&
            !txtFleetList->text().isEmpty() && txtFleetList->selectedText() != txtFleetList->text())
            return true;
    }
    return FeatureEditor::eventFilter(watched, event);
}

}  // namespace vq

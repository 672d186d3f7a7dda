/*
 * Builds and runs the scan settings window on top of FeatureEditor. The constructor lays out seven
 * label-and-field rows, registers a callback on the Program, then fills every field from the
 * image. The priority mode list drives the rest: its handler enables the priority channel and
 * look-back fields, rebuilds the revert list for the mode, writes 0x164 at once and erases 0x161
 * outside Fixed mode. The priority channel and revert fields write the image only on acceptance.
 * Shared state lives on Program: the image, the PriorityFixed, PriorityChannelNo and
 * PriorityChannelInvalid flags, and the channel editor, which is told of each priority change
 * while it is open.
 */
#include "features/ScanForm.h"

#include <QSignalBlocker>

#include "channels/ChannelEditForm.h"
#include "features/ScanSettings.h"
#include "platform/Twips.h"
#include "shell/Program.h"

namespace vq {

namespace {

namespace sc = scan_settings;

constexpr int kCaptionId = 1142;
constexpr int kButtonHelp = 4400;
constexpr int kRevertHelp = 4405;
constexpr int kRevertLabel = 1147;

// One row per field: label on the left, right-aligned; field on the right.
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 2700;
constexpr int kFieldLeft = 2850;
constexpr int kFieldWidth = 2400;
constexpr int kRowTop = 300;
constexpr int kRowStep = 430;
// Rows are 430 apart starting at 300: row 2 starts at 300 + 2 × 430 = 1160, and every rect is 300
// high.
constexpr int RowTop(int row) { return kRowTop + row * kRowStep; }
constexpr QRect LabelRect(int row) { return QRect(kLabelLeft, RowTop(row), kLabelWidth, 300); }
constexpr QRect FieldRect(int row) { return QRect(kFieldLeft, RowTop(row), kFieldWidth, 300); }
// The up-down sits inside the field's right end: its left edge is 2850 + 2400 − 255 = 4995 and it
// ends at 5235, 15 short of the field's edge at 5250, with 30 free above and below it in the 300
// height.
constexpr QRect UpDownRect(int row) { return QRect(kFieldLeft + kFieldWidth - 255, RowTop(row) + 30, 240, 240); }

}  // namespace

ScanForm::ScanForm(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotScanInformation, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("ScanForm"));
    panel()->setObjectName(QStringLiteral("picScanInfo"));
    buildControls();
    // Lets the channel editor push its priority channel into this field; the destructor resets it
    // to nullptr so the Program never calls into a destroyed form.
    program_.showScanPriorityChannel = [this](int channel) { showPriorityChannel(channel); };
    loadFields();
}

ScanForm::~ScanForm()
{
    program_.showScanPriorityChannel = nullptr;
}

void ScanForm::buildControls()
{
    setWindowTitle(word(kCaptionId));
    const auto label = [this](const char *name, int row, int id) {
        QLabel *l = addLabel(name, LabelRect(row));
        l->setText(word(id));
        return l;
    };
    lblPriority = label("lblPriority", 0, sc::cboPriority.labelId);
    // The list rect is 15 taller than the other fields, 315 in all.
    cboPriority = addList(sc::cboPriority, FieldRect(0).adjusted(0, 0, 0, 15));
    lblPriorityCH = label("lblPriorityCH", 1, sc::kPriorityChannelLabel);
    txtPriorityCH = addEntry("txtPriorityCH", FieldRect(1), sc::kPriorityChannelTyping, sc::kPriorityChannelHelp, true);
    addField(txtPriorityCH, [this] {
        txtPriorityCH_Accept();
        return true;  // a refusal falls back; the focus moves on
    });
    lblLookBackTimeA = label("lblLookBackTimeA", 2, sc::txtLookBackTimeA.labelId);
    LookBackTimeA = addStepped(sc::txtLookBackTimeA, FieldRect(2), UpDownRect(2));
    lblLookBackTimeB = label("lblLookBackTimeB", 3, sc::txtLookBackTimeB.labelId);
    LookBackTimeB = addStepped(sc::txtLookBackTimeB, FieldRect(3), UpDownRect(3));
    lblRevertCH = label("lblRevertCH", 4, kRevertLabel);
    cboRevertCH = addComboBox("cboRevertCH", FieldRect(4).adjusted(0, 0, 0, 15), kRevertHelp);
    addField(cboRevertCH, [this] {
        cboRevertCH_Accept();
        return true;
    });
    lblDropoutDelayTime = label("lblDropoutDelayTime", 5, sc::txtDropoutDelayTime.labelId);
    DropoutDelayTime = addStepped(sc::txtDropoutDelayTime, FieldRect(5), UpDownRect(5));
    lblTXDwellTime = label("lblTXDwellTime", 6, sc::txtTXDwellTime.labelId);
    TXDwellTime = addStepped(sc::txtTXDwellTime, FieldRect(6), UpDownRect(6));
    addButtons(QRect(1550, 3700, 1100, 370), QRect(2850, 3700, 1100, 370), kButtonHelp);

    // Each widget is linked to the next, 8 calls for 9 widgets; stepped fields join through their
    // text boxes only, so the up-downs stay out of the tab chain.
    const QWidget *order[] = {cboPriority,          txtPriorityCH,      LookBackTimeA->text(),
                              LookBackTimeB->text(), cboRevertCH,        DropoutDelayTime->text(),
                              TXDwellTime->text(),   cmdClose,           cmdHelp};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));

    // Connected before loadFields runs in the constructor, so loading the priority list can
    // already reach cboPriority_Click.
    connect(cboPriority, &QComboBox::currentIndexChanged, this, &ScanForm::cboPriority_Click);
    connect(cboRevertCH, &QComboBox::currentIndexChanged, this, &ScanForm::cboRevertCH_Click);
}

void ScanForm::loadFields()
{
    Program &p = program_;
    // The priority mode's reaction rewrites 0x164; the stored choice goes back
    // once the revert list is built.
    const uint8_t revert = p.image.at(sc::ScanRevertChannel);
    loadList(cboPriority, sc::cboPriority);

    txtPriorityCH->setText(sc::PriorityChannelLoadText(p.image));
    LastPriorityCH = txtPriorityCH->text();

    LookBackTimeA->load();
    LookBackTimeB->load();

    // Puts back the byte read above, since the mode handler may have replaced it with a code from
    // its own list before the stored choice could be applied.
    p.image[sc::ScanRevertChannel] = revert;
    {
        const QSignalBlocker blocker(cboRevertCH);
        // Example: a stored 3 under mode None selects item 3 % 2 = 1; a byte above 3 gives -1, no
        // item. The blocker keeps cboRevertCH_Click from running here.
        cboRevertCH->setCurrentIndex(sc::RevertLoadIndex(revert, cboPriority->currentIndex()));
    }
    // Empty when no item is selected, which later makes the mode handler fall back to the last
    // item of its list.
    LastRevertCH = cboRevertCH->currentText();

    DropoutDelayTime->load();
    TXDwellTime->load();
}

void ScanForm::cboPriority_Click()
{
    Program &p = program_;
    const int mode = cboPriority->currentIndex();
    // A negative index means the list has no selection; nothing changes then.
    if (mode < 0)
        return;
    if (mode == sc::kPriorityFixed) {
        p.PriorityFixed = true;
        const uint8_t channel = p.image.at(sc::ScanPriorityChannel);
        // In Fixed mode a 0x161 outside 1 to kChannelCount, such as 0, marks the channel invalid
        // for the write check.
        p.PriorityChannelInvalid = !(channel >= 1 && channel <= kChannelCount);
    } else {
        p.PriorityChannelInvalid = false;
        p.PriorityFixed = false;
        p.PriorityChannelNo = 0;
        txtPriorityCH->clear();
        // Leaving Fixed drops the priority channel from the field, the Program and 0x161.
        p.image[sc::ScanPriorityChannel] = kErased;
    }
    setFieldEnabled(txtPriorityCH, mode == sc::kPriorityFixed);
    // Look-back times apply in Fixed and Selected; the priority channel is typed only in Fixed.
    LookBackTimeA->setEnabled(mode != sc::kPriorityNone);
    LookBackTimeB->setEnabled(mode != sc::kPriorityNone);

    // The revert list of the mode keeps the choice where it can, else takes
    // its last item; the choice is in the image at once.
    const QStringList items = sc::RevertTexts(mode, chinese());
    int index = int(items.indexOf(LastRevertCH));
    if (index < 0)
        index = int(items.size()) - 1;
    {
        const QSignalBlocker blocker(cboRevertCH);
        cboRevertCH->clear();
        cboRevertCH->addItems(items);
        cboRevertCH->setCurrentIndex(index);
    }
    // Called by hand because the blocker silenced the list's signal; it records the new current
    // text in LastRevertCH.
    cboRevertCH_Click();
    // List position maps to a code through RevertCodes; every mode's list has at least two items,
    // so index is never negative here.
    p.image[sc::ScanRevertChannel] = uint8_t(sc::RevertCodes(mode).at(index));

    // The channel editor is told only while it is open.
    if (p.ChannelEditFormOpen() && p.channelEditForm)
        p.channelEditForm->priorityModeChanged();
}

void ScanForm::cboRevertCH_Click()
{
    LastRevertCH = cboRevertCH->currentText();
}

void ScanForm::cboRevertCH_Accept()
{
    const int code = sc::RevertCodeOfText(cboRevertCH->currentText(), chinese());
    // Writes only when an item is selected and its text matches a revert entry of the current
    // language; otherwise 0x164 keeps its byte.
    if (cboRevertCH->currentIndex() >= 0 && code >= 0)
        program_.image[sc::ScanRevertChannel] = uint8_t(code);
}

bool ScanForm::acceptPendingEntry()
{
    // Cleared first so that only a refusal during this acceptance counts. The field's callback
    // always reports success, so a refusal reaches the caller only through this flag.
    priorityRefused_ = false;
    return FeatureEditor::acceptPendingEntry() && !priorityRefused_;
}

void ScanForm::txtPriorityCH_Accept()
{
    Program &p = program_;
    p.PriorityChannelInvalid = false;
    const sc::PriorityChannelCheck check = sc::CheckPriorityChannel(txtPriorityCH->text(), LastPriorityCH, p.image);
    // OR keeps a refusal already seen in this round.
    priorityRefused_ = priorityRefused_ || check.refused;
    if (check.refused)
        showMessage(sc::PriorityChannelRefusalText(chinese()), p.pick("错误", "Error"), MsgIcon::Error);
    // Example: with channel 5 not programmed and LastPriorityCH "3", the text "5" is refused and n
    // = 3, so the field shows 3 again.
    const int n = check.channel;
    if (n != 0) {
        // Rewrites the text from the number, so a text such as "07" becomes "7".
        txtPriorityCH->setText(QString::number(n));
        p.image[sc::ScanPriorityChannel] = uint8_t(n);
        p.PriorityChannelInvalid = false;
        // Only the tick shows: the channel just accepted stays everywhere.
        if (p.ChannelEditFormOpen() && p.channelEditForm)
            p.channelEditForm->priorityChannelEntered(n);
    } else {
        txtPriorityCH->clear();
        p.image[sc::ScanPriorityChannel] = kErased;
        // An empty channel counts as invalid only while the mode is Fixed.
        p.PriorityChannelInvalid = cboPriority->currentIndex() == sc::kPriorityFixed;
    }
    // Saved after the rewrite so that the next refusal falls back to this text.
    LastPriorityCH = txtPriorityCH->text();
    p.PriorityChannelNo = n;
}

void ScanForm::showPriorityChannel(int channel)
{
    // The channel editor stored 0x161 itself: the field shows it as accepted.
    txtPriorityCH->setText(channel == 0 ? QString() : QString::number(channel));
    // This also becomes the fallback for a later refusal in the field.
    LastPriorityCH = txtPriorityCH->text();
}

}  // namespace vq

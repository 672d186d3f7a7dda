/*
 * Builds and drives the optional features window on FeatureEditor. The constructor lays out every
 * control from the rows of OptionalFeatureFields.h, sets the captions, and then loads each field
 * from the program's image. The PTT ID frame is wired by hand. Its type and mode lists enable the
 * two code boxes and update the write-check flags in Program through ptt_id. A type change also
 * rewrites the channel list's PTT ID column. The code boxes skip acceptance and store into the
 * image on every text change, except while loadingCodes_ is set during the load.
 */
#include "features/OptionalForm.h"

#include <QSignalBlocker>

#include "channels/ChannelEditForm.h"
#include "channels/ChannelForm.h"
#include "features/OptionalFeatureFields.h"
#include "features/PttIdSettings.h"
#include "platform/Twips.h"
#include "shell/Program.h"

namespace vq {

namespace {

namespace of = optional_features;

// String id of the window title.
constexpr int kCaptionId = 1098;
// Help context passed to the close and help buttons; the code boxes have their own help contexts
// and caption ids, indexed 0 begin and 1 end.
constexpr int kButtonHelp = 4200;
constexpr int kPttCodeHelp[2] = {4213, 4214};
constexpr int kPttCodeCaption[2] = {1109, 1110};

// Channel list columns used here.
constexpr int kRxColumn = 1;
// An empty cell in column 1 marks an unprogrammed row that the rewrite skips; column 9 holds the
// PTT ID text.
constexpr int kPttIdColumn = 9;

// Left column: labels end just left of their field.
constexpr int kFieldLeft = 2280;
constexpr int kFieldWidth = 1650;
constexpr int kLabelLeft = 60;
// The label starts at x 60 and ends 90 before the field: 2280 - 90 - 60 = 2130 wide, 300 tall.
constexpr QRect LeftLabel(int top) { return QRect(kLabelLeft, top, kFieldLeft - 90 - kLabelLeft, 300); }

}  // namespace

// Captions need the labels built first, and the load runs last so its change handlers find every
// control in place.
OptionalForm::OptionalForm(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotOptionalFeatures, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("OptionalForm"));
    Scroller->panel()->setObjectName(QStringLiteral("picOpt"));
    buildControls();
    SetLanguageCaptions();
    loadFields();
}

void OptionalForm::buildControls()
{
    // Left column, in tab order.
    lblTOT = addLabel("lblTOT", LeftLabel(144));
    // Each stepped field gets its entry box rectangle and, to its right, the rectangle of its
    // up-down control.
    TOT = addStepped(of::txtTOT, QRect(kFieldLeft, 144, kFieldWidth, 300), QRect(3660, 174, 240, 240));
    lblTOTPreAlert = addLabel("lblTOTPreAlert", LeftLabel(533));
    TOTPreAlert =
        addStepped(of::txtTOTPreAlert, QRect(kFieldLeft, 533, kFieldWidth, 300), QRect(3660, 563, 240, 240));
    lblSQLevel = addLabel("lblSQLevel", LeftLabel(922));
    SQLevel = addStepped(of::txtSQLevel, QRect(kFieldLeft, 922, kFieldWidth, 300), QRect(3660, 952, 240, 240));
    lblMicSens = addLabel("lblMicSens", LeftLabel(1311));
    cboMICSens = addList(of::cboMICSens, QRect(kFieldLeft, 1311, kFieldWidth, 315));
    lblVoiceAnnu = addLabel("lblVoiceAnnu", LeftLabel(1700));
    cboVoiceAnnu = addList(of::cboVoiceAnnu, QRect(kFieldLeft, 1700, kFieldWidth, 315));
    chkBattSave = addCheck(of::chkBattSave, QRect(1350, 2300, 2900, 255));
    chkBeep = addCheck(of::chkBeep, QRect(1350, 2600, 2900, 255));
    chkScramblerAct = addCheck(of::chkScramblerAct, QRect(1350, 2900, 2900, 255));
    chkScramblerBackup = addCheck(of::chkScramblerBackup, QRect(1350, 3200, 2900, 255));

    // PTT ID frame: type, mode, begin and end code, each with its label.
    fraPTTID = new QGroupBox(panel());
    fraPTTID->setObjectName(QStringLiteral("fraPTTID"));
    fraPTTID->setGeometry(twipsRect(200, 3650, 4800, 1800));
    // Labels inside the PTT ID frame, placed relative to the frame.
    const auto frameLabel = [this](const char *name, int top) {
        return addLabel(name, QRect(90, top, 1770, 300), fraPTTID);
    };
    lblPTTIDType = frameLabel("lblPTTIDType", 300);
    // Only the type list gets an accept callback; it sets PTTCodeCheckArmed by the chosen type.
    cboPTTIDType = addList(of::cboPTTIDType, QRect(1950, 300, 2650, 315), [this] { cboPTTIDType_Accept(); }, fraPTTID);
    lblPTTID = frameLabel("lblPTTID", 660);
    cboPTTID = addList(of::cboPTTID, QRect(1950, 660, 2650, 315), {}, fraPTTID);
    // The code boxes sit 360 apart: the begin code at 1020 and the end code at 1380.
    for (int k = 0; k < 2; ++k) {
        lblPTTCode[size_t(k)] = frameLabel(k == 0 ? "lblPTTCode(0)" : "lblPTTCode(1)", 1020 + 360 * k);
        EntryField *box = addEntry(k == 0 ? "txtPTTCode(0)" : "txtPTTCode(1)", QRect(1950, 1020 + 360 * k, 2650, 300),
                                   ptt_id::kCodeTyping, kPttCodeHelp[k], true, fraPTTID);
        txtPTTCode[size_t(k)] = box;
        // No acceptance: the box stores on every change of its text.
        addField(box, [] { return true; }, [this, k] { txtPTTCode_GotFocus(k); });
        // Both a text change and a click rerun the missing-code check and the store.
        connect(box, &QLineEdit::textChanged, this, [this, k] { txtPTTCode_Change(k); });
        connect(box, &EntryField::clicked, this, [this, k] { txtPTTCode_Change(k); });
    }

    // VOX frame.
    fraVOX = new QGroupBox(panel());
    fraVOX->setObjectName(QStringLiteral("fraVOX"));
    fraVOX->setGeometry(twipsRect(4350, 180, 4300, 2650));
    chkVOXFunc = addCheck(of::chkVOXFunc, QRect(650, 300, 3000, 255), fraVOX);
    lblVOXGainLevel = addLabel("lblVOXGainLevel", QRect(60, 630, 2100, 330), fraVOX);
    VOXGainLevel = addStepped(of::txtVOXGainLevel, QRect(2250, 630, 1700, 330), QRect(3670, 660, 240, 270), fraVOX);
    lblVOXDelayTime = addLabel("lblVOXDelayTime", QRect(60, 1050, 2100, 315), fraVOX);
    cboVOXDelayTime = addList(of::cboVOXDelayTime, QRect(2250, 1050, 1700, 315), {}, fraVOX);
    chkCancel = addCheck(of::chkCancel, QRect(1150, 1580, 3000, 255), fraVOX);
    chkVOXProceedTone = addCheck(of::chkVOXProceedTone, QRect(1150, 1915, 3000, 255), fraVOX);
    chkVOXInhibit = addCheck(of::chkVOXInhibit, QRect(1150, 2250, 3000, 255), fraVOX);

    // Mode frame.
    fraMode = new QGroupBox(panel());
    fraMode->setObjectName(QStringLiteral("fraMode"));
    fraMode->setGeometry(twipsRect(4350, 2900, 4300, 600));
    chkCloneMode = addCheck(of::chkCloneMode, QRect(1150, 250, 3000, 255), fraMode);

    addButtons(QRect(5760, 5050, 1100, 372), QRect(6960, 5050, 1100, 372), kButtonHelp);

    // Each stepped field's entry box and up-down control become members, so the tab order below
    // can name the entry boxes.
    txtTOT = TOT->text();
    updTOT = TOT->upDown();
    txtTOTPreAlert = TOTPreAlert->text();
    updTOTPreAlert = TOTPreAlert->upDown();
    txtSQLevel = SQLevel->text();
    updSQLevel = SQLevel->upDown();
    txtVOXGainLevel = VOXGainLevel->text();
    updVOXGainLevel = VOXGainLevel->upDown();

    // Tab order runs through the left column, the PTT ID frame, the VOX frame and the mode frame,
    // then the buttons.
    const QWidget *order[] = {txtTOT,          txtTOTPreAlert,  txtSQLevel,        cboMICSens,    cboVoiceAnnu,
                              chkBattSave,     chkBeep,         chkScramblerAct,   chkScramblerBackup,
                              cboPTTIDType,    cboPTTID,        txtPTTCode[0],     txtPTTCode[1], chkVOXFunc,
                              txtVOXGainLevel, cboVOXDelayTime, chkCancel,         chkVOXProceedTone,
                              chkVOXInhibit,   chkCloneMode,    cmdClose,          cmdHelp};
    // Chains each control to the next one, pair by pair.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));

    // Connected after every control exists, so the changes made by loadFields reach these
    // handlers.
    connect(chkScramblerAct, &QCheckBox::toggled, this, &OptionalForm::chkScramblerAct_Click);
    connect(chkVOXFunc, &QCheckBox::toggled, this, &OptionalForm::chkVOXFunc_Click);
    connect(cboPTTIDType, &QComboBox::currentIndexChanged, this, &OptionalForm::cboPTTIDType_Click);
    connect(cboPTTID, &QComboBox::currentIndexChanged, this, &OptionalForm::cboPTTID_Click);
}

void OptionalForm::SetLanguageCaptions()
{
    // Label ids come from the field rows, so the window and the rows use the same strings.
    setWindowTitle(word(kCaptionId));
    const std::pair<QLabel *, int> labels[] = {
        {lblTOT, of::txtTOT.labelId},         {lblTOTPreAlert, of::txtTOTPreAlert.labelId},
        {lblSQLevel, of::txtSQLevel.labelId}, {lblMicSens, of::cboMICSens.labelId},
        {lblVoiceAnnu, of::cboVoiceAnnu.labelId}, {lblPTTIDType, of::cboPTTIDType.labelId},
        {lblPTTCode[0], kPttCodeCaption[0]},  {lblPTTCode[1], kPttCodeCaption[1]},
        {lblVOXGainLevel, of::txtVOXGainLevel.labelId}, {lblVOXDelayTime, of::cboVOXDelayTime.labelId},
    };
    for (const auto &[label, id] : labels)
        label->setText(word(id));
    // The PTT ID frame and its mode label read the same in both languages.
    fraPTTID->setTitle(QStringLiteral("PTT ID"));
    lblPTTID->setText(QStringLiteral("PTT ID"));
    // String ids of the VOX and mode frame titles.
    fraVOX->setTitle(word(1111));
    fraMode->setTitle(word(1118));
}

// ---------------------------------------------------------------------------
// Load

void OptionalForm::loadFields()
{
    // Fields load in layout order; loading a list runs its change handler.
    TOT->load();
    TOTPreAlert->load();
    SQLevel->load();
    loadList(cboMICSens, of::cboMICSens);
    loadList(cboVoiceAnnu, of::cboVoiceAnnu);
    loadCheck(chkBattSave, of::chkBattSave);
    loadCheck(chkBeep, of::chkBeep);
    loadCheck(chkScramblerAct, of::chkScramblerAct);
    loadCheck(chkScramblerBackup, of::chkScramblerBackup);

    // PTT ID: the type (its change runs), the mode (its change runs), then
    // the two codes, each stored back as shown (gaps closed).
    loadList(cboPTTIDType, of::cboPTTIDType);
    loadList(cboPTTID, of::cboPTTID);
    // This flag blocks txtPTTCode_Change so that setText neither reruns CodeEdited nor stores
    // while the boxes are filled. The flags are computed once afterwards from both texts.
    loadingCodes_ = true;
    for (int k = 0; k < 2; ++k) {
        txtPTTCode[size_t(k)]->setText(ptt_id::LoadCode(program_.image, k));
        // LoadCode passes over 0xFF bytes between characters, so storing the shown text moves the
        // characters to the front and erases the rest.
        ptt_id::StoreCode(program_.image, k, txtPTTCode[size_t(k)]->text());
    }
    loadingCodes_ = false;
    ptt_id::CodeEdited(program_, txtPTTCode[0]->text(), txtPTTCode[1]->text());

    loadCheck(chkVOXFunc, of::chkVOXFunc);
    VOXGainLevel->load();
    loadList(cboVOXDelayTime, of::cboVOXDelayTime);
    loadCheck(chkCancel, of::chkCancel);
    loadCheck(chkVOXProceedTone, of::chkVOXProceedTone);
    loadCheck(chkVOXInhibit, of::chkVOXInhibit);
    loadCheck(chkCloneMode, of::chkCloneMode);

    // After every field has loaded: first the column by the loaded type, then the code-box and VOX
    // enabling by the loaded values.
    RefreshChannelPTTIDColumn();
    cboPTTID_Click();
    chkVOXFunc_Click();
}

// ---------------------------------------------------------------------------
// Enabling

void OptionalForm::chkScramblerAct_Click()
{
    // Disabling keeps the backup's check mark and byte.
    chkScramblerBackup->setEnabled(!chkScramblerAct->isChecked());
}

void OptionalForm::chkVOXFunc_Click()
{
    // Every control under the VOX check follows it; the stepped gain field is enabled as a whole.
    const bool on = chkVOXFunc->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{lblVOXGainLevel, lblVOXDelayTime, cboVOXDelayTime, chkCancel,
                                                       chkVOXProceedTone, chkVOXInhibit})
        setFieldEnabled(w, on);
    VOXGainLevel->setEnabled(on);
}

// Enables or disables a code box together with its label; box 0 is the begin code, box 1 the end
// code.
void OptionalForm::setCodeBoxEnabled(int box, bool enabled)
{
    lblPTTCode[size_t(box)]->setEnabled(enabled);
    setFieldEnabled(txtPTTCode[size_t(box)], enabled);
}

// ---------------------------------------------------------------------------
// PTT ID frame

void OptionalForm::cboPTTIDType_Click()
{
    // DTMF clears QuorlinkOwnIDInvalid, arms the check, and enables the boxes the mode needs, but
    // disables none. Quorlink disarms the check and disables both boxes. Either choice writes the
    // type byte straight into the image. With no selection (-1) nothing happens.
    Program &p = program_;
    const int type = cboPTTIDType->currentIndex();
    if (type == of::kPttTypeDtmf) {
        p.QuorlinkOwnIDInvalid = false;
        p.PTTCodeCheckArmed = true;
        const int mode = cboPTTID->currentIndex();
        if (mode == of::kPttModeBot || mode == of::kPttModeBoth)
            setCodeBoxEnabled(0, true);
        if (mode == of::kPttModeEot || mode == of::kPttModeBoth)
            setCodeBoxEnabled(1, true);
        // Leaves PTTCodeMissing unchanged when no needed code is erased.
        ptt_id::MissingAfterDtmfChosen(p, mode);
        p.image[of::PTTIDType] = of::kPttTypeDtmf;
    } else if (type == of::kPttTypeQuorlink) {
        p.PTTCodeCheckArmed = false;
        setCodeBoxEnabled(0, false);
        setCodeBoxEnabled(1, false);
        p.image[of::PTTIDType] = of::kPttTypeQuorlink;
    } else {
        return;
    }
    // The channel windows show the channels' PTT ID under the new type; the
    // records themselves are not written.
    if (rewritePttIdColumn() && p.ChannelEditFormOpen() && p.channelEditForm)
        p.channelEditForm->pttIdTypeChanged();
}

// Returns false when the channel list is closed. Otherwise it returns true only if at least one
// grid row c, for channel c from 1 to kChannelCount, had a non-empty column 1 and got its PTT ID
// cell rewritten.
bool OptionalForm::rewritePttIdColumn()
{
    Program &p = program_;
    if (!p.ChannelFormOpen() || !p.channelForm)
        return false;
    bool rewritten = false;
    for (int c = 1; c <= kChannelCount; ++c) {
        if (p.channelForm->cellText(c, kRxColumn).isEmpty())
            continue;
        p.channelForm->ChannelGrid->setTextMatrix(c, kPttIdColumn, ptt_id::ChannelPttIdText(p.image, c, chinese()));
        rewritten = true;
    }
    return rewritten;
}

void OptionalForm::RefreshChannelPTTIDColumn()
{
    // By the type list's selection, which the load took from the image.
    if (cboPTTIDType->currentIndex() >= 0)
        rewritePttIdColumn();
}

// Unlike the type handler, this both enables and disables the boxes by the mode: BOT enables only
// box 0, EOT only box 1, Both enables both. Under Quorlink both boxes stay disabled whatever the
// mode.
void OptionalForm::cboPTTID_Click()
{
    const int type = cboPTTIDType->currentIndex();
    const int mode = cboPTTID->currentIndex();
    if (type == of::kPttTypeQuorlink) {
        setCodeBoxEnabled(0, false);
        setCodeBoxEnabled(1, false);
        return;
    }
    // With no type or no mode selected, nothing changes.
    if (type != of::kPttTypeDtmf || mode < 0)
        return;
    setCodeBoxEnabled(0, mode == of::kPttModeBot || mode == of::kPttModeBoth);
    setCodeBoxEnabled(1, mode == of::kPttModeEot || mode == of::kPttModeBoth);
    ptt_id::MissingAfterModeChosen(program_, mode);
}

// Runs on acceptance of the type list and only re-arms or disarms the check; enabling is left to
// cboPTTIDType_Click.
void OptionalForm::cboPTTIDType_Accept()
{
    const int type = cboPTTIDType->currentIndex();
    if (type == of::kPttTypeDtmf)
        program_.PTTCodeCheckArmed = true;
    else if (type == of::kPttTypeQuorlink)
        program_.PTTCodeCheckArmed = false;
}

void OptionalForm::txtPTTCode_Change(int box)
{
    // Ignored while loadFields fills the boxes.
    if (loadingCodes_)
        return;
    // Flags first, from both boxes' current texts, then the edited box's bytes.
    ptt_id::CodeEdited(program_, txtPTTCode[0]->text(), txtPTTCode[1]->text());
    ptt_id::StoreCode(program_.image, box, txtPTTCode[size_t(box)]->text());
}

void OptionalForm::txtPTTCode_GotFocus(int box)
{
    // Arms the check only while the focused box is empty; entering a filled box disarms it.
    program_.PTTCodeCheckArmed = txtPTTCode[size_t(box)]->text().isEmpty();
}

}  // namespace vq

#pragma once
// The optional features window (Window-menu slot 1): time-out timer and its
// pre-alert, squelch level, microphone sensitivity, voice annunciation,
// battery save, beep, scrambler, the VOX settings and clone mode, and the PTT
// ID frame: the PTT ID type and mode and the begin- and end-of-transmission
// codes. Each field writes its bytes (0x12C-0x15F) when it is accepted; the
// code boxes write on every change of their text.
//
// The PTT ID type decides what every channel's PTT ID byte means: a change of
// type rewrites the PTT ID column of the channel list and the PTT ID list of
// the channel editor. The frame keeps the write-check flags PTTCodeCheckArmed
// and PTTCodeMissing.

#include <array>
#include <QGroupBox>

#include "features/FeatureEditor.h"

namespace vq {

class OptionalForm : public FeatureEditor {
    Q_OBJECT
public:
    explicit OptionalForm(Program &program, QWidget *parent = nullptr);

    static constexpr int kDesignWidth = 9000;
    static constexpr int kDesignHeight = 6150;

    QString helpTopic() const override { return QStringLiteral("optfeatures"); }

    // The channel list's PTT ID column by the type list's selection, for the
    // rows of programmed channels, as the channel list's decoder shows them.
    void RefreshChannelPTTIDColumn();

    QLabel *lblTOT = nullptr, *lblTOTPreAlert = nullptr, *lblSQLevel = nullptr, *lblMicSens = nullptr,
           *lblVoiceAnnu = nullptr;
    SteppedEntryField *TOT = nullptr, *TOTPreAlert = nullptr, *SQLevel = nullptr, *VOXGainLevel = nullptr;
    EntryField *txtTOT = nullptr, *txtTOTPreAlert = nullptr, *txtSQLevel = nullptr, *txtVOXGainLevel = nullptr;
    UpDown *updTOT = nullptr, *updTOTPreAlert = nullptr, *updSQLevel = nullptr, *updVOXGainLevel = nullptr;
    QComboBox *cboMICSens = nullptr, *cboVoiceAnnu = nullptr, *cboVOXDelayTime = nullptr;
    QCheckBox *chkBattSave = nullptr, *chkBeep = nullptr, *chkScramblerAct = nullptr, *chkScramblerBackup = nullptr;

    QGroupBox *fraPTTID = nullptr;
    QLabel *lblPTTIDType = nullptr, *lblPTTID = nullptr;
    std::array<QLabel *, 2> lblPTTCode{};
    QComboBox *cboPTTIDType = nullptr, *cboPTTID = nullptr;
    std::array<EntryField *, 2> txtPTTCode{};

    QGroupBox *fraVOX = nullptr;
    QCheckBox *chkVOXFunc = nullptr;
    QLabel *lblVOXGainLevel = nullptr, *lblVOXDelayTime = nullptr;
    QCheckBox *chkCancel = nullptr, *chkVOXProceedTone = nullptr, *chkVOXInhibit = nullptr;

    QGroupBox *fraMode = nullptr;
    QCheckBox *chkCloneMode = nullptr;

private:
    void buildControls();
    void SetLanguageCaptions();
    void loadFields();

    void chkScramblerAct_Click();
    void chkVOXFunc_Click();

    // PTT ID frame.
    void cboPTTIDType_Click();
    void cboPTTID_Click();
    void cboPTTIDType_Accept();
    void txtPTTCode_Change(int box);
    void txtPTTCode_GotFocus(int box);
    void setCodeBoxEnabled(int box, bool enabled);
    // The PTT ID cells of the programmed rows afresh; true when one was.
    bool rewritePttIdColumn();

    bool loadingCodes_ = false;
};

}  // namespace vq

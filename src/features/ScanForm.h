#pragma once
// The scan settings window (Window-menu slot 3): priority mode and channel,
// the two look-back times, the revert channel, the dropout delay and the TX
// dwell time (0x160-0x168).
//
// Besides the image it keeps three program-wide values: PriorityFixed and
// PriorityChannelNo, with which the channel editor enables and ticks its
// priority box, and the write check PriorityChannelInvalid. While the channel
// editor is open it keeps that editor's priority box in step; the editor's
// box shows its channel here through Program::showScanPriorityChannel.

#include "features/FeatureEditor.h"

namespace vq {

class ScanForm : public FeatureEditor {
    Q_OBJECT
public:
    explicit ScanForm(Program &program, QWidget *parent = nullptr);
    ~ScanForm() override;

    static constexpr int kDesignWidth = 5895;
    static constexpr int kDesignHeight = 5175;

    QString helpTopic() const override { return QStringLiteral("scaninfo"); }

    // As the close box accepts; a priority channel refused falls back as on
    // leaving, and counts as refused: the command that asked does not run.
    bool acceptPendingEntry() override;

    QLabel *lblPriority = nullptr, *lblPriorityCH = nullptr, *lblLookBackTimeA = nullptr,
           *lblLookBackTimeB = nullptr, *lblRevertCH = nullptr, *lblDropoutDelayTime = nullptr,
           *lblTXDwellTime = nullptr;
    QComboBox *cboPriority = nullptr, *cboRevertCH = nullptr;
    EntryField *txtPriorityCH = nullptr;
    SteppedEntryField *LookBackTimeA = nullptr, *LookBackTimeB = nullptr, *DropoutDelayTime = nullptr,
                      *TXDwellTime = nullptr;

    // The priority channel field's text after its last load or acceptance,
    // and the text of the revert item selected last.
    QString LastPriorityCH;
    QString LastRevertCH;

private:
    void buildControls();
    void loadFields();
    void cboPriority_Click();
    void cboRevertCH_Click();
    void txtPriorityCH_Accept();
    void cboRevertCH_Accept();
    // The channel editor's priority box ticked or unticked.
    void showPriorityChannel(int channel);

    bool priorityRefused_ = false;  // an acceptance showed the refusal
};

}  // namespace vq

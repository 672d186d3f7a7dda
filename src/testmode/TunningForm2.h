#pragma once
// The tuning dialog of a value the radio measures itself: battery warning
// level, VOX1, VOX10 and RSSI. Start and Stop run the radio's repeated
// measurement; each value measured shows in the box and the bar, and OK
// keeps the last one in the radio. Cancel and the close box put back the
// value the dialog opened with.

#include "testmode/TuneDialogBase.h"

class QGroupBox;
class QLabel;
class QProgressBar;

namespace vq {

class TunningForm2 : public TuneDialogBase {
    Q_OBJECT
public:
    TunningForm2(Program &program, const TuneItemSetup &setup);

    QGroupBox *Frame1 = nullptr;
    QLabel *lblRx = nullptr;
    QLabel *LabRxFreq = nullptr;
    QLabel *lblTx = nullptr;
    QLabel *LabTxFreq = nullptr;
    QLabel *Label6 = nullptr;  // "0"
    QLabel *Label7 = nullptr;  // "255"
    QProgressBar *PrgValue = nullptr;
    QLabel *txtTuneValue = nullptr;
    QLabel *PicStart = nullptr;
    QPushButton *CmdStart = nullptr;

    void CmdStart_Click();

    // TuneView
    void showTransmit(bool) override {}
    void showPageValue(int) override {}
    void showSelectedPage(int) override {}
    void showMeasuredValue(int value) override;
};

}  // namespace vq

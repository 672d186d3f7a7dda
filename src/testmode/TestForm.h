#pragma once
// The window of the service test mode: a top-level window of its own, shown
// by the main window's test-mode entry with the main window disabled. It
// drives the radio live (test channel, test signalling, bandwidth,
// transmitter), enters tuning items through the tuning dialogs, prints the
// tuning values, and on closing takes the radio out of test mode with the
// transmitter off, then enables the main window again.

#include <functional>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "platform/InputBlocker.h"
#include "testmode/TestModeSession.h"

namespace vq {

struct Program;
class SessionDriver;

class TestForm : public QWidget, public TestModeView {
    Q_OBJECT
public:
    // Shows nothing yet, and sends nothing until startSession().
    explicit TestForm(Program &program);
    ~TestForm() override;

    // The end of the load: the session starts on the port of ComPortNumber;
    // its first frame leaves 5 ms later.
    void startSession();

    // Client size in twips.
    static constexpr int kDesignWidth = 6528;
    static constexpr int kDesignHeight = 4965;

    // The test channels the radio reported with a receive frequency above 0
    // and below 600 MHz, in order.
    static QList<int> ListedTestChannels(const Program &program);

    // Prints the tuning values on the program's printer (false on a failure,
    // which it reports itself); Print stays disabled until it is set.
    std::function<bool(QWidget *owner)> printTuningValues;
    void setPrintTuningValues(std::function<bool(QWidget *owner)> print);

    TestModeSession &session() { return session_; }
    SessionDriver &driver() { return *driver_; }
    // The closing exchange runs (a second close is ignored meanwhile).
    bool isClosing() const { return closing_; }

    QGroupBox *frmTestChannel = nullptr;
    QGroupBox *frmTestSignal = nullptr;
    QLabel *lblChannelNo = nullptr, *lblCHRx = nullptr, *lblCHTx = nullptr;
    QComboBox *ComChannel = nullptr;
    QLabel *PicChannelRx = nullptr, *PicChannelTx = nullptr;
    QLabel *LabRxFreq = nullptr, *LabTxFreq = nullptr;
    QLabel *lblSignal = nullptr, *lblSignalRx = nullptr, *lblSignalTx = nullptr;
    QComboBox *ComSignal = nullptr;
    QLabel *PicSignalRx = nullptr, *PicSignalTx = nullptr;
    QLabel *LabRxSignal = nullptr, *LabTxSignal = nullptr;
    QListWidget *LvwTuneSel = nullptr;
    QPushButton *cmdWide = nullptr, *CmdNarrow = nullptr, *CmdPTT = nullptr, *CmdTune = nullptr,
                *CmdClose = nullptr, *CmdPrint = nullptr;
    QLabel *PicWide = nullptr, *PicNarrow = nullptr, *PicPtt = nullptr;

    // TestModeView
    void showTransmit(bool transmit) override;
    void showBandwidth(std::optional<bool> narrow) override;
    void showTestChannel(int n) override;
    void showSignalling(int s) override;
    void beginHandOver() override;
    void handOver(TuningDialog dialog) override;
    void commandEnded() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void ApplyTestFormLanguage();
    void fillLists();
    void showIndicator(QLabel *picture, int bitmap);
    void showSignallingLabels(int entry);
    void showChannelFrequencies(int n);
    bool startsNothing() const;

    void ComChannel_Click(int index);
    void ComSignal_Click(int index);
    void cmdWide_Click();
    void CmdNarrow_Click();
    void CmdPTT_Click();
    void LvwTuneSel_Click();
    void CmdTune_Click();
    void CmdPrint_Click();
    // The question before the printout, once the switch-off has ended and
    // its minimum wait has passed.
    void confirmAndPrint();
    void closingDone();

    Program &program_;
    TestModeSession session_;
    SessionDriver *driver_ = nullptr;
    InputBlocker printWait_;
    bool printPending_ = false;     // the printout waits for the switch-off
    bool printWaitElapsed_ = false; // its minimum wait has passed
    bool itemChosen_ = false;
    bool handedOver_ = false;       // a tuning dialog has the radio
    bool closing_ = false;
    bool closed_ = false;
};

}  // namespace vq

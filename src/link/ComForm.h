#pragma once
// The communication port dialog: COM1 to COM20, each option enabled when its
// port could be opened and written to. OK makes the chosen port the one every
// later session with the radio uses.

#include <array>
#include <memory>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include "link/PortProbe.h"
#include "platform/InputBlocker.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vq {

struct Program;
class SerialLink;

class ComForm : public QDialog, private ProbeHost {
    Q_OBJECT
public:
    explicit ComForm(Program &program, QWidget *parent = nullptr);
    ~ComForm() override;

    QGroupBox *frmPort = nullptr;
    std::array<QRadioButton *, kComPortCount> optPort{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The probe still runs (its options are not settled yet).
    bool probing() const { return probe_.running(); }
    // The device that COMn stands for, as its option's tooltip shows it.
    QString deviceOf(int n) const { return devices_.value(n - 1); }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

Q_SIGNALS:
    void probeFinished();

private:
    // ProbeHost
    QString probeDevice(int n) const override;
    bool openProbePort(int n) override;
    bool writeProbe(int n, const QByteArray &bytes) override;
    void closeProbePort(int n) override;
    void pause(int ms) override;
    void finished() override;
    void closeProbePorts();

    Program &program_;
    QButtonGroup *group_ = nullptr;
    QStringList devices_;
    std::array<std::unique_ptr<SerialLink>, kComPortCount + 1> probePorts_{};
    PortProbe probe_;
    QTimer probeTimer_;
    InputBlocker inputBlocker_;
};

}  // namespace vq

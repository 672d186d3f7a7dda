/*
 * Builds the port dialog with one radio option per COM number, all disabled at first, then starts
 * a PortProbe that calls back through the ProbeHost methods here to open, write to and close each
 * candidate device. The probe's waits run on a single-shot timer while an input blocker keeps the
 * dialog from taking input; when the timer fires, the blocker is lifted and the probe resumes.
 * When the probe reports it has finished, each option is enabled by its result and probeFinished
 * is emitted. OK stores the checked port in the program and the status bar; OK, Cancel and the
 * destructor each close any probe port still open.
 */
#include "link/ComForm.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "link/ComPortMap.h"
#include "link/LinkWindowHelpers.h"
#include "platform/SerialLink.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kHelpContext = 7100;
// Option i goes to column i / 5 and row i % 5, so four columns of five rows hold twenty options;
// COM7 (i = 6) lands at x 1360, y 711.
constexpr int kColumnX[] = {240, 1360, 2480, 3600};
constexpr int kRowY[] = {324, 711, 1113, 1515, 1920};

// One-digit numbers get 1050 twips, 10 gets 1290 and 11 and above 1170.
int optionWidth(int port) { return port < 10 ? 1050 : port == 10 ? 1290 : 1170; }

}  // namespace

ComForm::ComForm(Program &program, QWidget *parent) : QDialog(parent), program_(program), probe_(*this)
{
    SetUpFixedDialog(this, "ComForm", 5160, 3090);
    setModal(true);
    setWindowTitle(program.LoadLangString(1188));

    frmPort = new QGroupBox(program.LoadLangString(1188), this);
    frmPort->setObjectName(QStringLiteral("frmPort"));
    frmPort->setGeometry(twipsRect(113, 160, 4905, 2300));
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // One listing serves the tooltips, the probe and deviceOf, so an option, its tooltip and its
    // probe all name the same device.
    devices_ = ComPortDevices();
    for (int i = 0; i < kComPortCount; ++i) {
        const int port = i + 1;
        auto *option = new QRadioButton(program.LoadLangString(1189) + QLatin1Char(' ') + QString::number(port), frmPort);
        option->setObjectName(QStringLiteral("optPort%1").arg(i));
        option->setGeometry(twipsRect(kColumnX[i / 5], kRowY[i % 5], optionWidth(port), 195 + 60));
        option->setToolTip(devices_.value(i));
        option->setProperty("helpContextId", kHelpContext);
        // Only finished enables an option, once the probe has judged its port.
        option->setEnabled(false);
        // The button id is the COM number, not the index.
        group_->addButton(option, port);
        optPort[static_cast<size_t>(i)] = option;
    }

    cmdOK = MakeButton(this, program, "cmdOK", 1096, 113, 2600, 1100, 350);
    cmdCancel = MakeButton(this, program, "cmdCancel", 1097, 1296, 2600, 1100, 350);
    cmdHelp = MakeButton(this, program, "cmdHelp", 1076, 3840, 2600, 1100, 350);
    cmdOK->setDefault(true);
    for (QPushButton *b : {cmdOK, cmdCancel, cmdHelp})
        b->setProperty("helpContextId", kHelpContext);
    InstallHelpKey(this, program);
    connect(cmdOK, &QPushButton::clicked, this, &ComForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ComForm::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ComForm::cmdHelp_Click);

    // The current port is selected whether its option is enabled or not.
    const int current = std::clamp(program.ComPortNumber, 1, kComPortCount);
    optPort[static_cast<size_t>(current - 1)]->setChecked(true);

    probeTimer_.setSingleShot(true);
    probeTimer_.setTimerType(Qt::PreciseTimer);
    // The pause is over: input comes back before the probe goes on, so the probe's next step runs
    // with the dialog accepting input again.
    connect(&probeTimer_, &QTimer::timeout, this, [this] {
        inputBlocker_.setActive(false);
        probe_.onPauseDone();
    });
    probe_.start();
}

ComForm::~ComForm()
{
    // Closing a dialog without OK or Cancel still leaves no probe port open.
    closeProbePorts();
}

QString ComForm::probeDevice(int n) const
{
    // Symbolic links (by-id names, a link to a pseudo-terminal) resolved:
    // one text per device.
    const QString device = devices_.value(n - 1);
    // canonicalFilePath is empty for a path that does not exist, so such a device keeps its
    // configured or listed text.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

bool ComForm::openProbePort(int n)
{
    auto port = std::make_unique<SerialLink>();
    // Every probe opens at 19200 baud, 8 data bits, no parity, one stop bit; on failure nothing is
    // stored.
    if (!port->open(devices_.value(n - 1), 19200, QSerialPort::Data8, QSerialPort::NoParity, QSerialPort::OneStop))
        return false;
    // probePorts_ is indexed by COM number, so element 0 stays unused.
    probePorts_[static_cast<size_t>(n)] = std::move(port);
    return true;
}

bool ComForm::writeProbe(int n, const QByteArray &bytes)
{
    const auto &port = probePorts_[static_cast<size_t>(n)];
    // Writing to a COM number that was never opened, or has been closed, fails instead of
    // dereferencing null.
    return port && port->write(bytes);
}

void ComForm::closeProbePort(int n)
{
    probePorts_[static_cast<size_t>(n)].reset();
}

void ComForm::closeProbePorts()
{
    for (auto &port : probePorts_)
        port.reset();
}

void ComForm::pause(int ms)
{
    // The ports are left alone for the probe's wait; the dialog is already
    // shown but takes no input until the options are settled.
    inputBlocker_.setActive(true);
    probeTimer_.start(ms);
}

void ComForm::finished()
{
    for (int n = 1; n <= kComPortCount; ++n)
        optPort[static_cast<size_t>(n - 1)]->setEnabled(probe_.usable(n));
    Q_EMIT probeFinished();
}

void ComForm::cmdOK_Click()
{
    // If no option is checked, the current port number is kept.
    int port = program_.ComPortNumber;
    for (int i = 0; i < kComPortCount; ++i)
        if (optPort[static_cast<size_t>(i)]->isChecked()) {
            port = i + 1;
            break;
        }
    program_.ComPortNumber = port;
    // The main window may be absent; the port is still stored.
    if (program_.mainForm)
        program_.mainForm->StatusPanel[1]->setText(QStringLiteral("COM%1").arg(port));
    // The probe ports are closed before the dialog ends, so the chosen port is free for the next
    // session.
    closeProbePorts();
    accept();
}

void ComForm::cmdCancel_Click()
{
    closeProbePorts();
    reject();
}

void ComForm::cmdHelp_Click()
{
    ShowLinkHelp(this, program_, QStringLiteral("commport"));
}

}  // namespace vq

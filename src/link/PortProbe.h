#pragma once
// The port probe of the communication port dialog: a port counts as usable
// when it can be opened at 19200 baud, 8 data bits, no parity, 1 stop bit and
// "ATI1" with a carriage return can be written to it; nothing is read back.
// All ports are opened and written at once, the line is left alone for
// 200 ms once, and then every port that was opened is closed again. A device
// that two COM numbers name is probed once, and its result holds for both.

#include <array>
#include <QByteArray>
#include <QString>

namespace vq {

constexpr int kComPortCount = 20;
constexpr int kProbeWaitMs = 200;

class ProbeHost {
public:
    virtual ~ProbeHost();
    // The device COMn names, the same text for every name of one device;
    // empty when there is none.
    virtual QString probeDevice(int n) const = 0;
    virtual bool openProbePort(int n) = 0;  // 19200 8N1
    virtual bool writeProbe(int n, const QByteArray &bytes) = 0;
    virtual void closeProbePort(int n) = 0;
    // Leaves the ports alone for ms while the window takes no input; then
    // onPauseDone.
    virtual void pause(int ms) = 0;
    virtual void finished() = 0;
};

class PortProbe {
public:
    explicit PortProbe(ProbeHost &host) : host_(host) {}

    static QByteArray probeBytes() { return QByteArrayLiteral("ATI1\r"); }

    void start();
    void onPauseDone();

    bool running() const { return running_; }
    // Port n (1 to 20) could be opened and written to.
    bool usable(int n) const { return usable_[static_cast<size_t>(n)]; }

private:
    ProbeHost &host_;
    std::array<bool, kComPortCount + 1> opened_{};
    std::array<bool, kComPortCount + 1> usable_{};
    bool running_ = false;
};

}  // namespace vq

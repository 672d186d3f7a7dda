#include "platform/SerialLink.h"

#include <algorithm>
#include <QTimer>

#if defined(Q_OS_UNIX)
#include <poll.h>
#include <sys/ioctl.h>
#endif

namespace vq {

SerialLink::SerialLink(QObject *parent) : QObject(parent)
{
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::deliver);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A device that went away (cable or adaptor pulled) is closed at the
        // first sign of it: a hung-up line is always ready to read, and each
        // read fails at once, so reading on would only spin. The session
        // notices by its time-out and can open it again.
        const bool gone = error == QSerialPort::ResourceError || (error == QSerialPort::ReadError && hungUp());
        if (gone && port_.isOpen())
            port_.close();
    });
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open(const QString &device, qint32 baud, QSerialPort::DataBits dataBits,
                      QSerialPort::Parity parity, QSerialPort::StopBits stopBits)
{
    if (port_.isOpen())
        port_.close();
    if (device.isEmpty())
        return false;
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    const bool configured = port_.setBaudRate(baud) && port_.setDataBits(dataBits) &&
                            port_.setParity(parity) && port_.setStopBits(stopBits) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        port_.close();
        return false;
    }
    // Cables that draw their power from DTR and RTS need both; a device
    // without modem-control lines refuses them, which is no fault.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    port_.clear();
    thrownAwayAhead_ = 0;
    return true;
}

void SerialLink::close()
{
    if (port_.isOpen())
        port_.close();
    thrownAwayAhead_ = 0;
}

void SerialLink::clear()
{
    if (!port_.isOpen())
        return;
    // Input goes as discardInput throws it away, not flushed: a byte that
    // comes after a caller's count is never lost unseen.
    port_.clear(QSerialPort::Output);
    discardInput();
}

qint64 SerialLink::buffered()
{
    // The port reads the system's bytes in order: the first it reads after
    // input was thrown away are the ones counted then.
    const qint64 drop = std::min(thrownAwayAhead_, port_.bytesAvailable());
    if (drop > 0) {
        port_.skip(drop);
        thrownAwayAhead_ -= drop;
    }
    return port_.bytesAvailable();
}

int SerialLink::discardInput()
{
    if (!port_.isOpen())
        return 0;
    qint64 thrownAway = buffered();
    port_.skip(thrownAway);
    // What the system holds is counted now and goes as the port reads it;
    // the bytes counted before that it still holds are not counted again.
    // Nothing is flushed: a byte that comes after the count stays.
    const qint64 held = bytesInSystem();
    if (held > thrownAwayAhead_) {
        thrownAway += held - thrownAwayAhead_;
        thrownAwayAhead_ = held;
    }
    return int(thrownAway);
}

void SerialLink::takeWaiting()
{
    if (!port_.isOpen())
        return;
    // The port reads them at once; its read event delivers them.
    if (bytesInSystem() > thrownAwayAhead_)
        port_.waitForReadyRead(0);
    // A delivery that is due but waits for its turn of the event loop.
    if (threshold_ > 0 && buffered() >= threshold_)
        deliver();
}

bool SerialLink::hungUp() const
{
#if defined(Q_OS_UNIX)
    if (!port_.isOpen())
        return false;
    // The system reports a hang-up (the device gone, or the other side of a
    // pseudo-terminal closed) whatever is asked for.
    pollfd p{int(port_.handle()), 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;
#endif
}

qint64 SerialLink::bytesInSystem() const
{
    int pending = 0;
#if defined(Q_OS_UNIX)
    if (!port_.isOpen() || ::ioctl(port_.handle(), FIONREAD, &pending) != 0)
        return 0;
#endif
    return pending;
}

bool SerialLink::write(const QByteArray &bytes)
{
    if (!port_.isOpen())
        return false;
    if (port_.write(bytes) != bytes.size())
        return false;
    // Hand the bytes to the device now rather than on the next turn of the
    // event loop.
    port_.flush();
    return true;
}

void SerialLink::setThreshold(int bytes)
{
    threshold_ = bytes;
    scheduleDelivery();
}

void SerialLink::scheduleDelivery()
{
    if (deliveryScheduled_ || threshold_ <= 0 || buffered() < threshold_)
        return;
    deliveryScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        deliveryScheduled_ = false;
        deliver();
    });
}

void SerialLink::deliver()
{
    // One read per threshold; what stays buffered waits for the next one.
    if (!port_.isOpen())
        return;
    if (threshold_ <= 0) {
        if (buffered() > 0)
            Q_EMIT strayed();
        return;
    }
    if (buffered() < threshold_)
        return;
    const QByteArray bytes = port_.read(threshold_);
    threshold_ = 0;
    if (port_.bytesAvailable() > 0)
        Q_EMIT strayed();
    Q_EMIT received(bytes);
}

}  // namespace vq

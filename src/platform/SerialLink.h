#pragma once
// A serial port with a receive threshold: once the threshold's number of
// bytes is buffered, exactly that many are delivered in one piece, once; the
// threshold is then spent, and the rest stays buffered until a new threshold
// is set (or is thrown away with discardInput). Bytes that no threshold
// waits for are reported as they come. Modem-control lines are asserted
// where the device allows it; devices that refuse them (pseudo-terminals)
// work all the same.
//
// Input is never flushed while a session counts it: a byte thrown away is
// one that was counted. Bytes the system holds when input is thrown away
// are counted then and dropped as the port reads them, so a byte that comes
// meanwhile is neither lost nor taken for one of them.

#include <QObject>
#include <QSerialPort>

namespace vq {

class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(QObject *parent = nullptr);
    ~SerialLink() override;

    // Opens device with the given line settings; false when it cannot be
    // opened (absent, in use, refused settings).
    bool open(const QString &device, qint32 baud, QSerialPort::DataBits dataBits,
              QSerialPort::Parity parity, QSerialPort::StopBits stopBits);
    void close();
    bool isOpen() const { return port_.isOpen(); }
    QString device() const { return port_.portName(); }
    QString errorString() const { return port_.errorString(); }

    // Empties the input (as discardInput) and the output buffer.
    void clear();
    // Throws away what was received and not delivered, also what the
    // system holds and has not handed over yet; what is still being sent is
    // left alone. Returns how many bytes were thrown away; bytes that come
    // later are not among them.
    int discardInput();
    // Reads in what the system holds now and delivers it as the threshold
    // would, without waiting for the port's read event: on a busy machine a
    // timer that is due can be handled before that event.
    void takeWaiting();
    // Writes at once; false when the port is closed or refuses the bytes.
    bool write(const QByteArray &bytes);
    // The number of bytes the next delivery waits for; 0 delivers nothing.
    // A delivery spends it: the next needs a new threshold.
    void setThreshold(int bytes);
    int threshold() const { return threshold_; }
    qint64 bytesBuffered() const { return port_.bytesAvailable(); }
    // Bytes the system holds that the port has not read yet.
    qint64 bytesInSystem() const;

Q_SIGNALS:
    void received(const QByteArray &bytes);
    // Bytes came that no threshold waits for: while none was set, or beyond
    // a delivery (emitted before that delivery).
    void strayed();

private:
    void deliver();
    void scheduleDelivery();
    // The device has gone away or the line was hung up.
    bool hungUp() const;
    // Drops the bytes counted as thrown away that the port has read since;
    // returns what is buffered then.
    qint64 buffered();

    QSerialPort port_{this};
    int threshold_ = 0;
    bool deliveryScheduled_ = false;
    qint64 thrownAwayAhead_ = 0;  // counted as thrown away, not yet read by the port
};

}  // namespace vq

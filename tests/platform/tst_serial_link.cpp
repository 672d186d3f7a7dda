// The serial link on a real pseudo-terminal: a cable pulled (the device
// gone) stops the port's reading at once, and the port is closed, so that
// the program spends no processor time on a line that is no longer there.

#include <QtTest>
#include <QSerialPort>

#include "platform/SerialLink.h"
#include "support/FakeRadioPty.h"

using vq::SerialLink;
using vqtest::FakeRadioPty;

class SerialLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pulledCableStopsReadingAtOnce_data();
    void pulledCableStopsReadingAtOnce();
};

void SerialLinkTest::pulledCableStopsReadingAtOnce_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("frameOut");
    QTest::addColumn<bool>("writesAfterThePull");
    QTest::newRow("idle") << 0 << false << false;
    QTest::newRow("an answer awaited") << 8 << true << false;
    QTest::newRow("a frame out, nothing awaited") << 0 << true << false;
    QTest::newRow("a frame written before the pull is noticed") << 1 << false << true;
}

void SerialLinkTest::pulledCableStopsReadingAtOnce()
{
    QFETCH(int, threshold);
    QFETCH(bool, frameOut);
    QFETCH(bool, writesAfterThePull);
    FakeRadioPty radio;
    SerialLink link;
    QVERIFY(link.open(radio.devicePath(), 9600, QSerialPort::Data8, QSerialPort::NoParity, QSerialPort::TwoStop));
    auto *port = link.findChild<QSerialPort *>();
    QVERIFY(port);
    int errors = 0;
    connect(port, &QSerialPort::errorOccurred, this, [&errors](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            ++errors;
    });
    int deliveries = 0;
    connect(&link, &SerialLink::received, this, [&deliveries] { ++deliveries; });
    if (frameOut)
        QVERIFY(link.write(QByteArray::fromHex("1005")));
    link.setThreshold(threshold);
    QTest::qWait(20);  // the frame reaches the radio, which answers nothing out of test mode
    radio.dropLine();
    if (writesAfterThePull)
        link.write(QByteArray::fromHex("0806"));

    // The port goes at the first sign of the pull; the system tells of it
    // at once, so a second is more than a busy machine needs.
    QTRY_VERIFY_WITH_TIMEOUT(!link.isOpen(), 1000);
    QVERIFY2(errors <= 3, qPrintable(QStringLiteral("%1 errors before the port closed").arg(errors)));
    // Nothing more comes of the pulled line.
    const int afterClose = errors;
    QTest::qWait(50);
    QCOMPARE(errors, afterClose);
    QCOMPARE(deliveries, 0);
    QVERIFY(!link.write(QByteArray::fromHex("06")));
}

QTEST_MAIN(SerialLinkTest)
#include "tst_serial_link.moc"

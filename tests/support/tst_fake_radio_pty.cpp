// The fake radio on a pseudo-terminal behaves as a radio on a USB adaptor:
// a pulled line takes the device away, and its name goes to no one else
// while the test runs, so a program that opens its remembered port again
// never reaches another test program's radio.

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QtTest>

#include "support/FakeRadioPty.h"

using vqtest::FakeRadioPty;

namespace {

// Opens the device as a serial port does; -1 with errno when it cannot.
int openAsPort(const QString &path)
{
    return ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}

}  // namespace

class FakeRadioPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pulledLineTakesTheDeviceAway_data();
    void pulledLineTakesTheDeviceAway();
};

void FakeRadioPtyTest::pulledLineTakesTheDeviceAway_data()
{
    QTest::addColumn<bool>("programHoldsThePort");
    QTest::newRow("the program's port open at the pull") << true;
    QTest::newRow("no port open at the pull") << false;
}

void FakeRadioPtyTest::pulledLineTakesTheDeviceAway()
{
    QFETCH(bool, programHoldsThePort);
    FakeRadioPty pulled;
    QVERIFY(pulled.isOpen());
    const QString path = pulled.devicePath();
    const int port = programHoldsThePort ? openAsPort(path) : -1;
    QVERIFY(!programHoldsThePort || port >= 0);

    pulled.dropLine();
    // The program lets go of its port, as it does at a lost device.
    if (port >= 0)
        ::close(port);

    // The device is gone: opening it again finds nothing.
    errno = 0;
    int again = openAsPort(path);
    QCOMPARE(again, -1);
    QCOMPARE(errno, ENOENT);

    // Radios made meanwhile, in this program or another, get other names,
    // and the old one still opens none of them.
    FakeRadioPty next, another;
    QVERIFY(next.isOpen() && another.isOpen());
    QVERIFY(next.devicePath() != path);
    QVERIFY(another.devicePath() != path);
    errno = 0;
    again = openAsPort(path);
    if (again >= 0)
        ::close(again);
    QCOMPARE(again, -1);
    QCOMPARE(errno, ENOENT);
}

QTEST_GUILESS_MAIN(FakeRadioPtyTest)
#include "tst_fake_radio_pty.moc"

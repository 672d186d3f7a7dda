// Tuning end to end: Program > Test Mode through the main window's menu
// key, the test-mode window, a tuning dialog and back, with the real serial
// port and timers against the fake radio on a pseudo-terminal.

#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

#include "link/SessionDriver.h"
#include "platform/UpDown.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/FakeRadioPty.h"
#include "testmode/TestForm.h"
#include "testmode/TuneValuePage.h"
#include "testmode/TunningForm1.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::FakeRadioPty;

namespace {

// RF High Power in the radio: Test value 100, Low to High 200 to 240.
QByteArray radioTuningData()
{
    QByteArray data(62, char(0x40));
    const int values[] = {100, 200, 210, 220, 230, 240};  // positions 11 to 16
    for (int i = 0; i < 6; ++i)
        data[10 + i] = char(values[i]);
    return data;
}

TunningForm1 *tuningDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TunningForm1 *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

class TuningEndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepThenCancelThroughTestMode();
};

void TuningEndToEndTest::keepThenCancelThroughTestMode()
{
    FakeRadioPty radio;
    {
        QSettings s = OpenSettings();
        s.setValue(QStringLiteral("Ports/COM1"), radio.devicePath());
    }
    Program p;
    MDIForm1 main(p);
    main.start();
    radio.withRadio([&](FakeRadio &r) {
        r.memory = p.image.toByteArray();  // test frequencies as the document's
        r.tuningData = radioTuningData();
    });
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_T, Qt::ControlModifier);
    // The entry's 37 exchanges come first: a bound generous for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(p.testForm, 20000);
    auto *test = qobject_cast<TestForm *>(p.testForm);
    QVERIFY(test);
    QTRY_VERIFY_WITH_TIMEOUT(!test->session().isAwaitingReply() && test->driver().isPortOpen(), 5000);
    QCOMPARE(int(p.image[0x184]), 210);
    const QByteArray documentAtEntry = p.image.toByteArray();

    const auto enterRfHighPower = [&]() -> TunningForm1 * {
        const QRect item = test->LvwTuneSel->visualItemRect(test->LvwTuneSel->item(0));
        QTest::mouseClick(test->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QTest::mouseClick(test->CmdTune, Qt::LeftButton);
        TunningForm1 *d = nullptr;
        if (!QTest::qWaitFor([&] { return (d = tuningDialog()) && d->driver().isPortOpen(); }, 5000))
            return nullptr;
        return d;
    };
    // A page select has ended: its last answer is in and the port is closed.
    const auto pageShown = [](TunningForm1 *d) {
        return QTest::qWaitFor([d] { return !d->session().awaitingReply() && !d->driver().isPortOpen(); }, 5000);
    };
    // A value change has ended: the radio heard the value (c 20 v) last and
    // its answer is in.
    const auto valueSent = [&radio](TunningForm1 *d, int code, int value) {
        const QByteArray frame = QByteArray().append(char(code)).append(char(0x20)).append(char(value));
        return QTest::qWaitFor(
            [&] {
                return radio.withRadio([](FakeRadio &r) { return r.frames.value(r.frames.size() - 1); }) == frame &&
                       !d->session().awaitingReply();
            },
            5000);
    };

    // First visit: Low' up by one, OK.
    TunningForm1 *dialog = enterRfHighPower();
    QVERIFY(dialog);
    QVERIFY(!test->isEnabled());
    QVERIFY(dialog->isEnabled());
    dialog->SSTabTune->setCurrentIndex(2);
    QVERIFY(pageShown(dialog));
    QCOMPARE(dialog->page(2)->txtTuneValue->text(), QStringLiteral("210"));
    QTest::mouseClick(dialog->page(2)->updValue->upButton(), Qt::LeftButton);
    QVERIFY(valueSent(dialog, 0x33, 211));
    QCOMPARE(radio.withRadio([](FakeRadio &r) { return r.tuneValue(0x33); }), 211);
    QPointer<TunningForm1> alive(dialog);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(test->isEnabled(), 5000);
    QCOMPARE(radio.withRadio([](FakeRadio &r) { return r.testMode.kept; }), 0x33);
    // The dialog wrote nothing into the document.
    QCOMPARE(p.image.toByteArray(), documentAtEntry);

    // Second visit: the tuning data brings the kept value to 0x184; changes
    // on two pages, then Cancel puts every point back.
    dialog = enterRfHighPower();
    QVERIFY(dialog);
    QCOMPARE(int(p.image[0x184]), 211);
    QByteArray expected = documentAtEntry;
    expected[0x184] = char(211);
    QCOMPARE(p.image.toByteArray(), expected);
    QCOMPARE(dialog->session().points().valuesAtOpen, (std::vector<int>{100, 200, 211, 220, 230, 240}));
    QTest::mouseClick(dialog->page(0)->updValue->upButton(), Qt::LeftButton);
    QVERIFY(valueSent(dialog, 0x12, 101));
    dialog->SSTabTune->setCurrentIndex(5);
    QVERIFY(pageShown(dialog));
    QTest::mouseClick(dialog->page(5)->updValue->downButton(), Qt::LeftButton);
    QVERIFY(valueSent(dialog, 0x32, dialog->page(5)->txtTuneValue->text().toInt()));
    QCOMPARE(radio.withRadio([](FakeRadio &r) { return r.tuneValue(0x12); }), 101);
    alive = dialog;
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(test->isEnabled(), 5000);
    const QList<int> back = radio.withRadio([](FakeRadio &r) {
        QList<int> v;
        for (int code : {0x12, 0x30, 0x33, 0x31, 0x34, 0x32})
            v << r.tuneValue(code);
        return v;
    });
    QCOMPARE(back, (QList<int>{100, 200, 211, 220, 230, 240}));
    QCOMPARE(radio.withRadio([](FakeRadio &r) { return r.testMode.kept; }), 0x32);
    QCOMPARE(p.image.toByteArray(), expected);

    // Closing the test-mode window gives the main window back.
    QPointer<TestForm> form(test);
    QTest::mouseClick(test->CmdClose, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form, 5000);
    QVERIFY(main.isEnabled());
    // The end frame is not answered: the window can be gone before the
    // radio has read it.
    QTRY_VERIFY_WITH_TIMEOUT(!radio.withRadio([](FakeRadio &r) { return r.testMode.active; }), 5000);
    QVERIFY(!radio.withRadio([](FakeRadio &r) { return r.testMode.transmitting; }));
    main.hide();
}

QTEST_MAIN(TuningEndToEndTest)
#include "tst_tuning_end_to_end.moc"

// The tuning dialogs as a user meets them, offscreen, with the real serial
// code against the fake radio on a pseudo-terminal: the slider dragged and
// released, every other way of changing a page's value, the value box's
// keys, what it refuses, the Test page's limit, and closing.

#include <QtTest>

#include <chrono>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "link/SessionDriver.h"
#include "platform/Artwork.h"
#include "platform/UpDown.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/DialogAnswerer.h"
#include "support/FakeRadioPty.h"
#include "support/MissingPort.h"
#include "support/ShownBar.h"
#include "support/SliderWays.h"
#include "support/TuneValueWays.h"
#include "testmode/TuneItemSetup.h"
#include "testmode/TuneValuePage.h"
#include "testmode/TuningDialogOpener.h"
#include "testmode/TunningForm2.h"
#include "testmode/TuneValueDialog.h"

using namespace vq;
using vqtest::FakeRadio;
using vqtest::FakeRadioPty;
using vqtest::handleCentre;
using Way = vqtest::TuneWay;

namespace {

// Returns a steady-clock reading in milliseconds, used as the time stamp the fake radio is given
// with each received chunk.
qint64 radioNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A tuning dialog opened by the test-mode window for an item: the radio is
// in test mode with the item entered, the document's test channel 1 sends on
// 150.00000 MHz, and the points of RF High Power are 200, 210, 220, 230 and
// 240 with the Test value 100.
struct TuningWindow {
    // Owns the document image and settings the dialog reads; it must outlive the dialog, so it is
    // declared first and destroyed last.
    Program p;
    FakeRadioPty radio;
    // Stands in for the test-mode window: the dialog is handed it and re-enables it when it
    // closes.
    QWidget testForm;
    // A QPointer turns null once the dialog destroys itself on close, which is what closeAndWait
    // waits for.
    QPointer<TuneDialogBase> form;

    explicit TuningWindow(int item, bool narrow = false, bool chinese = false, bool open = true)
    {
        p.UseChinese = chinese;
        p.image[0x1BD] = 0x01;
        p.image[0x1BE] = 0xF8;
        // Fills 0x181..0x1B2 with each address's low byte, so every single-value item opens at a
        // known number: for example 0x19C holds 0x9C, which is 156, and 0x1AE holds 174.
        for (int a = 0x181; a <= 0x1B2; ++a)
            p.image[a] = uint8_t(a & 0xFF);
        const int points[] = {200, 210, 220, 230, 240};
        // Runs after the fill so it overwrites 0x185 down to 0x181: 200 goes to 0x185 and 240 to
        // 0x181.
        for (int i = 0; i < 5; ++i)
            p.image[0x185 - i] = uint8_t(points[i]);
        p.RfHighPowerTestValue = 100;
        p.SquelchOpenTestValue = 60;
        p.TestFrequencyTable[0][0] = QStringLiteral("150.05000");
        p.TestFrequencyTable[1][0] = QStringLiteral("150.00000");
        p.SelectedTestChannel = 1;
        p.SelectedTuneItem = item;
        p.NarrowMode = narrow;
        // Points the COM1 port name at the pseudo-terminal, so the dialog's real serial code opens
        // the fake radio.
        QSettings s = OpenSettings();
        s.setValue(QStringLiteral("Ports/COM1"), radio.devicePath());
        s.sync();
        // Puts the fake radio into test mode with the item entered, then clears what it heard, so
        // frames() only holds what the dialog sends.
        radio.withRadio([&](FakeRadio &r) {
            r.testMode.narrow = narrow;
            r.receive(QByteArrayLiteral("TUNING "), radioNowMs());
            r.receive(ItemEntryFrame(TuningItemAt(item)), radioNowMs());
            r.frames.clear();
        });
        // Starts disabled so closeAndWait can see that the dialog enabled it again on closing.
        testForm.setEnabled(false);
        // Passing open = false lets a test change the image or the port settings before the dialog
        // reads them, then call openDialog itself.
        if (open)
            openDialog();
    }
    ~TuningWindow()
    {
        // Only deletes a dialog that is still alive; one that closed itself has already nulled the
        // pointer.
        if (form)
            delete form.data();
    }
    void openDialog()
    {
        p.testForm = &testForm;
        // Chooses the dialog type from the selected item and band, as the test-mode window does,
        // and shows it.
        form = ShowTuningDialog(p, TuningDialogFor(TuningItemAt(p.SelectedTuneItem), p.NarrowMode));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The link opens after the window is shown, so this waits for it before any test sends
        // input.
        QTRY_VERIFY(form->driver().serialLink().isOpen());
    }
    // Null for dialogs without tab pages, such as TunningForm2; layoutAndCaptions uses that to
    // pick its checks.
    TuneValueDialog *pages() const { return qobject_cast<TuneValueDialog *>(form.data()); }
    TuneValuePage *page(int p) const { return pages()->page(p); }

    QStringList frames()
    {
        // Copies the frame list inside withRadio, so it is read under the fake radio's own access,
        // and returns each frame as upper-case hex.
        const QList<QByteArray> f = radio.withRadio([](FakeRadio &r) { return r.frames; });
        QStringList out;
        for (const QByteArray &b : f)
            out << QString::fromLatin1(b.toHex().toUpper());
        return out;
    }
    // Waits until the radio has heard n frames, then a little more for any
    // that should not come.
    QStringList framesAfter(int n)
    {
        // Polls every 5 ms for up to 5 seconds; the further 60 ms lets a frame that should not
        // come show up in the comparison.
        QDeadlineTimer deadline(5000);
        while (frames().size() < n && !deadline.hasExpired())
            QTest::qWait(5);
        QTest::qWait(60);
        return frames();
    }
    // Clicks the page's tab and waits until its page select has ended;
    // false when the page is not shown then.
    bool clickTab(int page)
    {
        QTabBar *tabs = pages()->SSTabTune->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
        // Both checks must hold: a refused or ignored click leaves the old index, and idle fails
        // after its 5-second timeout.
        return pages()->SSTabTune->currentIndex() == page && idle();
    }
    // Waits until no command runs: its last answer is in, none waits its
    // turn, and no link error waits for the user.
    bool idle()
    {
        return QTest::qWaitFor(
            [this] {
                // form is checked first because the dialog may already have destroyed itself, and
                // the lambda is polled until then.
                return form && !form->session().isBusy() && !form->session().isAwaitingReply() &&
                       !form->session().isWaitingForUser();
            },
            5000);
    }
    void closeAndWait()
    {
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 5000);
        QTRY_VERIFY(testForm.isEnabled());
    }
};

}  // namespace

// Registers the way enum so QTest::addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(vqtest::TuneWay)

class TuningWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutAndCaptions_data();
    void layoutAndCaptions();
    void draggedSliderShowsReleasedSliderSends();
    void everyWayShowsTheValueTheRadioHolds_data();
    void everyWayShowsTheValueTheRadioHolds();
    void barIsDrawnAtItsValue_data();
    void barIsDrawnAtItsValue();
    void arrowKeysStopAtTheEnds_data();
    void arrowKeysStopAtTheEnds();
    void valueBoxTakesNoTextOfItsOwn();
    void testPageRefusesBeyondTheLimit();
    void closingWays_data();
    void closingWays();
    void nothingStartsWhileClosing();
    void measuredValuesShowAndOkKeepsTheLast();
    void portThatCannotBeOpened();
    void quietWaitTakesInput();
    void radioKeepsTheValueShownAtOk_data();
    void radioKeepsTheValueShownAtOk();
    void unsentPageSelectShowsTheRadiosPage_data();
    void unsentPageSelectShowsTheRadiosPage();
};

void TuningWindowsTest::layoutAndCaptions_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("ptt");
    // Each row gives the item, the band, the language, the expected window title, the tab texts in
    // order (empty for a dialog without pages) and whether the PTT button is enabled.
    QTest::newRow("RF High Power") << 1 << false << false << "RF High Power"
                                   << QStringList{"Test", "Low", "Low'", "Center", "High'", "High"} << true;
    QTest::newRow("RF High Power, Chinese") << 1 << false << true << "RF高功率"
                                            << QStringList{"测试", "低", "较低", "中心", "较高", "高"} << true;
    QTest::newRow("Squelch(Open)") << 10 << false << false << "Squelch(Open)(Wide)"
                                   << QStringList{"Test", "Low", "Center", "High"} << false;
    QTest::newRow("Squelch(Open), Chinese") << 10 << false << true << "静噪打开(宽带)"
                                            << QStringList{"测试", "低", "中心", "高"} << false;
    QTest::newRow("MSK narrow") << 11 << true << false << "MSK Fine Deviation(Narrow)" << QStringList{"Test"} << true;
    QTest::newRow("MSK narrow, Chinese") << 11 << true << true << "MSK频偏差(窄带)" << QStringList{"测试"} << true;
    QTest::newRow("VOX10") << 14 << false << false << "VOX10" << QStringList{} << false;
    QTest::newRow("Battery level, Chinese") << 12 << false << true << "电池告警电平" << QStringList{} << false;
}

void TuningWindowsTest::layoutAndCaptions()
{
    QFETCH(int, item);
    QFETCH(bool, narrow);
    QFETCH(bool, chinese);
    QFETCH(QString, caption);
    QFETCH(QStringList, tabs);
    QFETCH(bool, ptt);
    TuningWindow w(item, narrow, chinese);
    QCOMPARE(w.form->windowTitle(), caption);
    // A parentless dialog is a top-level window; a child of the disabled test-mode widget would be
    // disabled with it.
    QVERIFY(!w.form->parentWidget());  // a window of its own: the disabled test-mode window does not disable it
    QVERIFY(w.form->isEnabled());
    QCOMPARE(w.form->cmdOK->text(), chinese ? QStringLiteral("确定(&O)") : QStringLiteral("&OK"));
    // Only visible direct children are checked, and each must lie wholly inside the dialog's
    // rectangle, so none is cut off in either language.
    for (QWidget *c : w.form->findChildren<QWidget *>())
        if (c->isVisible() && c->parentWidget() == w.form)
            QVERIFY2(w.form->rect().contains(c->geometry()), qPrintable(c->objectName()));
    if (auto *d = w.pages()) {
        QStringList shown;
        for (int i = 0; i < d->SSTabTune->count(); ++i)
            shown << d->SSTabTune->tabText(i);
        QCOMPARE(shown, tabs);
        QCOMPARE(d->CmdPTT->isEnabled(), ptt);
        QCOMPARE(w.page(0)->LabTxFreq->text(), QStringLiteral("150.00000MHz"));
        QCOMPARE(w.page(0)->Label1->text(), chinese ? QStringLiteral("接收") : QStringLiteral("RX"));
        // The six-page and four-page dialogs show a different frequency on page 2: transmit for
        // six pages, receive for four.
        if (tabs.size() == 6)
            QCOMPARE(w.page(2)->LabTxFreq->text(), QStringLiteral("145.60000MHz"));
        if (tabs.size() == 4)
            QCOMPARE(w.page(2)->LabRxFreq->text(), QStringLiteral("155.05000MHz"));
    } else {
        // Without pages the dialog must be the measured-value form, whose start indicator stays
        // hidden until Start is clicked.
        auto *m = qobject_cast<TunningForm2 *>(w.form.data());
        QVERIFY(m);
        QCOMPARE(m->CmdStart->text(), chinese ? QStringLiteral("开始") : QStringLiteral("Start"));
        QCOMPARE(m->LabRxFreq->text(), QStringLiteral("150.05000MHz"));
        QVERIFY(!m->PicStart->isVisible());
    }
    // Saves a picture of each dialog when VQ_SHOTS names a directory, one file per item and
    // language.
    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS"))
        w.form->grab().save(QStringLiteral("%1/tuning_%2_%3.png")
                                .arg(qEnvironmentVariable("VQ_SHOTS"))
                                .arg(item)
                                .arg(chinese ? "zh" : "en"));
    QVERIFY(w.frames().isEmpty());  // nothing is sent at load
}

void TuningWindowsTest::draggedSliderShowsReleasedSliderSends()
{
    TuningWindow w(1);
    QSlider *slider = w.page(0)->SldValue;
    // Presses on the handle's centre and sends moves in 2-pixel steps with the left button held,
    // without releasing; returns the last point, so the release happens where the drag ended.
    const auto drag = [&](int pixels) {
        const QPoint from = handleCentre(slider);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
        for (int dx = 2; dx <= pixels; dx += 2) {
            const QPointF at(from + QPoint(dx, 0));
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        return from + QPoint(pixels, 0);
    };
    QPoint at = drag(10);
    const int dragged = slider->sliderPosition();
    // From the Test value 100, a 10-pixel drag must move the value but stay below the limit 115.
    QVERIFY(dragged > 100 && dragged < 115);
    // Dragging shows the value and moves the other pages, and sends nothing.
    QCOMPARE(w.page(0)->txtTuneValue->text(), QString::number(dragged));
    QCOMPARE(w.page(0)->PrgValue->value(), dragged);
    // The Low point follows the Test value by the same offset: for dragged 108 it becomes 200 +
    // 108 - 100 = 208.
    QCOMPARE(w.pages()->session().points().values[1], 200 + dragged - 100);
    QTest::qWait(50);
    QVERIFY(w.frames().isEmpty());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    // The release sends the single frame: the page code, 0x20 and the value in two hex digits, for
    // example 12206C for 108.
    QCOMPARE(w.framesAfter(1), QStringList{QStringLiteral("1220%1").arg(dragged, 2, 16).toUpper()});

    // Dragged beyond the point where High reaches 255: the slider stops at
    // the limit, and what it shows is what goes to the radio.
    at = drag(60);
    // 60 pixels would pass the limit; the High point 240 reaches 255 at Test 115, since 240 + 15 =
    // 255, so the slider stops there.
    QCOMPARE(slider->sliderPosition(), 115);
    QCOMPARE(w.page(0)->txtTuneValue->text(), QStringLiteral("115"));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    // The second frame carries 0x73, which is 115, the stopped value, not the one the mouse
    // reached.
    QCOMPARE(w.framesAfter(2).value(1), QStringLiteral("122073"));
    QCOMPARE(slider->value(), 115);
    QCOMPARE(w.page(0)->txtTuneValue->text(), QStringLiteral("115"));
}

void TuningWindowsTest::everyWayShowsTheValueTheRadioHolds_data()
{
    // The fixture's values: DTMF Fine Deviation (wide) 156; Squelch(Open)
    // Test 60, Low 167, Center 166, High 165; RF High Power Test 100, the
    // points 200 to 240, High reaching 255 at Test 115.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<Way>("way");
    // shown is the value expected after the first way; for Drag it is also the target the drag
    // goes to.
    QTest::addColumn<int>("shown");  // the value after the way (where a drag goes)
    QTest::addColumn<Way>("then");   // a step of the up-down or the box
    QTest::addColumn<int>("thenShown");
    // From 156, the rows expect the wheel to move by 3 (159, 153) and the page keys and the groove
    // by 5 (161, 151); the second way then steps by one.
    QTest::newRow("single value: wheel up") << 7 << 0 << Way::WheelUp << 159 << Way::UpButton << 160;
    QTest::newRow("single value: wheel down") << 7 << 0 << Way::WheelDown << 153 << Way::BoxUp << 154;
    QTest::newRow("single value: Right") << 7 << 0 << Way::Right << 157 << Way::BoxUp << 158;
    QTest::newRow("single value: Left") << 7 << 0 << Way::Left << 155 << Way::UpButton << 156;
    QTest::newRow("single value: Page Up") << 7 << 0 << Way::PageUp << 161 << Way::UpButton << 162;
    QTest::newRow("single value: Page Down") << 7 << 0 << Way::PageDown << 151 << Way::BoxUp << 152;
    QTest::newRow("single value: Home") << 7 << 0 << Way::Home << 0 << Way::UpButton << 1;
    QTest::newRow("single value: End") << 7 << 0 << Way::End << 255 << Way::DownButton << 254;
    QTest::newRow("single value: groove above the handle") << 7 << 0 << Way::GrooveUp << 161 << Way::BoxUp << 162;
    QTest::newRow("single value: groove below the handle") << 7 << 0 << Way::GrooveDown << 151 << Way::UpButton << 152;
    QTest::newRow("single value: drag") << 7 << 0 << Way::Drag << 170 << Way::UpButton << 171;
    QTest::newRow("single value: up button") << 7 << 0 << Way::UpButton << 157 << Way::BoxUp << 158;
    QTest::newRow("single value: box's Down") << 7 << 0 << Way::BoxDown << 155 << Way::UpButton << 156;
    // Squelch(Open) Test starts at 60, so a wheel step down is expected to give 57.
    QTest::newRow("four pages, Test: wheel down") << 10 << 0 << Way::WheelDown << 57 << Way::UpButton << 58;
    QTest::newRow("four pages, Test: Page Up") << 10 << 0 << Way::PageUp << 65 << Way::BoxUp << 66;
    QTest::newRow("four pages, Center: groove below") << 10 << 2 << Way::GrooveDown << 161 << Way::UpButton << 162;
    QTest::newRow("four pages, High: Up") << 10 << 3 << Way::Up << 166 << Way::BoxUp << 167;
    QTest::newRow("six pages, Test: wheel up") << 1 << 0 << Way::WheelUp << 103 << Way::UpButton << 104;
    QTest::newRow("six pages, Test: drag") << 1 << 0 << Way::Drag << 108 << Way::BoxUp << 109;
    // End goes beyond the limit: the value pulled back is sent and shown.
    QTest::newRow("six pages, Test: End") << 1 << 0 << Way::End << 115 << Way::DownButton << 114;
    QTest::newRow("six pages, Low: Home") << 1 << 1 << Way::Home << 0 << Way::UpButton << 1;
    QTest::newRow("six pages, Low': groove above") << 1 << 2 << Way::GrooveUp << 215 << Way::BoxUp << 216;
    QTest::newRow("six pages, Center: drag") << 1 << 3 << Way::Drag << 212 << Way::UpButton << 213;
    QTest::newRow("six pages, High': Page Down") << 1 << 4 << Way::PageDown << 225 << Way::UpButton << 226;
    QTest::newRow("six pages, High: wheel up") << 1 << 5 << Way::WheelUp << 243 << Way::BoxUp << 244;
}

void TuningWindowsTest::everyWayShowsTheValueTheRadioHolds()
{
    QFETCH(int, item);
    QFETCH(int, page);
    QFETCH(Way, way);
    QFETCH(int, shown);
    QFETCH(Way, then);
    QFETCH(int, thenShown);
    TuningWindow w(item);
    // Page 0 is shown at open; other pages must be selected first, and the page-select frames that
    // sends are counted in before.
    if (page > 0)
        QVERIFY(w.clickTab(page));
    // Each page has its own code byte, which leads every frame for that page and is the key of its
    // value in the fake radio.
    const int code = w.form->session().setup().codes.at(size_t(page));
    // Builds the expected frame as hex: the code, a command byte, and the value byte only when a
    // value is given.
    const auto frame = [code](int what, int value = -1) {
        QByteArray f;
        f.append(char(code)).append(char(what));
        if (value >= 0)
            f.append(char(value));
        return QString::fromLatin1(f.toHex().toUpper());
    };
    // The value the radio holds for the page's point, and what the page shows.
    TuneValuePage *pg = w.page(page);
    const auto radio = [&] {
        // Reads the value the fake radio holds for this page's code, or -1 when it holds none.
        return w.radio.withRadio([code](FakeRadio &r) { return r.testMode.tuneValues.value(r.tuneKey(code), -1); });
    };
    // Compares all five readings as one string, so a failure shows which control or the radio
    // differs.
    const auto held = [&] {
        return QStringLiteral("radio %1, box %2, bar %3, slider %4, up-down %5")
            .arg(radio())
            .arg(pg->txtTuneValue->text())
            .arg(pg->PrgValue->value())
            .arg(pg->SldValue->value())
            .arg(pg->updValue->value());
    };
    const auto all = [](int v) {
        return QStringLiteral("radio %1, box %1, bar %1, slider %1, up-down %1").arg(v);
    };
    const int before = w.frames().size();

    vqtest::changeTuneValue(w.page(page), way, shown);
    QVERIFY(w.idle());
    // Exactly one frame must follow the way, carrying the shown value; a second frame would fail
    // the comparison.
    QCOMPARE(w.framesAfter(before + 1).mid(before), QStringList{frame(0x20, shown)});
    QCOMPARE(held(), all(shown));

    vqtest::changeTuneValue(w.page(page), then, thenShown);
    QVERIFY(w.idle());
    QCOMPARE(w.framesAfter(before + 2).mid(before), (QStringList{frame(0x20, shown), frame(0x20, thenShown)}));
    QCOMPARE(held(), all(thenShown));

    QTest::mouseClick(w.form->cmdOK, Qt::LeftButton);
    w.closeAndWait();
    // OK adds the page code with 0x0E after the two values, after which the fake radio reports
    // that code as kept.
    QCOMPARE(w.frames().mid(before), (QStringList{frame(0x20, shown), frame(0x20, thenShown), frame(0x0E)}));
    QCOMPARE(radio(), thenShown);
    QCOMPARE(w.radio.withRadio([](FakeRadio &r) { return r.testMode.kept; }), code);
}

void TuningWindowsTest::barIsDrawnAtItsValue_data()
{
    // One step up, then two down: every value, the one at open again
    // included, is shown by the bar's length on the screen.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<Way>("up");
    QTest::addColumn<Way>("down");
    QTest::newRow("single value: the up-down") << 7 << 0 << Way::UpButton << Way::DownButton;
    QTest::newRow("single value: the box's arrow keys") << 7 << 0 << Way::BoxUp << Way::BoxDown;
    QTest::newRow("single value: the wheel") << 7 << 0 << Way::WheelUp << Way::WheelDown;
    QTest::newRow("single value: the slider's arrow keys") << 7 << 0 << Way::Right << Way::Left;
    QTest::newRow("four pages, Center: the up-down") << 10 << 2 << Way::UpButton << Way::DownButton;
    QTest::newRow("six pages, Test: the box's arrow keys") << 1 << 0 << Way::BoxUp << Way::BoxDown;
    QTest::newRow("six pages, High': the wheel") << 1 << 4 << Way::WheelUp << Way::WheelDown;
}

void TuningWindowsTest::barIsDrawnAtItsValue()
{
    QFETCH(int, item);
    QFETCH(int, page);
    QFETCH(Way, up);
    QFETCH(Way, down);
    TuningWindow w(item);
    if (page > 0)
        QVERIFY(w.clickTab(page));
    TuneValuePage *pg = w.page(page);
    // Waits until the bar's drawn length matches its value; an empty string means it matches.
    QTRY_COMPARE_WITH_TIMEOUT(vqtest::barShownAtItsValue(pg->PrgValue), QString(), 2000);
    const int atOpen = pg->PrgValue->value();
    int last = atOpen;
    for (Way way : {up, down, down}) {
        // The target 0 is passed because these ways step by one, and the check below only needs
        // the direction.
        vqtest::changeTuneValue(pg, way, 0);
        QVERIFY(w.idle());
        const int now = pg->PrgValue->value();
        // Each step must move the bar's value in its own direction: higher after the up way, lower
        // after each down way.
        QVERIFY(way == up ? now > last : now < last);
        QTRY_COMPARE_WITH_TIMEOUT(vqtest::barShownAtItsValue(pg->PrgValue), QString(), 2000);
        last = now;
    }
    // After one step up and two down the value ends one below where it opened.
    QVERIFY(last < atOpen);
}

void TuningWindowsTest::arrowKeysStopAtTheEnds_data()
{
    QTest::addColumn<int>("atOpen");
    QTest::addColumn<QString>("keys");  // U up arrow, D down arrow, + up button, - down button
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("frames");
    // At 254, the first Up gives 255 and sends FF; the second is refused, so only one frame goes.
    QTest::newRow("Up to 255 and no further") << 254 << "UU" << "255" << QStringList{"1D20FF"};
    QTest::newRow("Down to 0 and no further") << 1 << "DD" << "0" << QStringList{"1D2000"};
    QTest::newRow("up button to 255 and no further") << 254 << "++" << "255" << QStringList{"1D20FF"};
    QTest::newRow("down button to 0 and no further") << 1 << "--" << "0" << QStringList{"1D2000"};
    // From 100: Up 101 (0x65), Up 102 (0x66), Down 101 (0x65), down button 100 (0x64), one frame
    // each.
    QTest::newRow("up and down") << 100 << "UUD-" << "100" << QStringList{"1D2065", "1D2066", "1D2065", "1D2064"};
}

void TuningWindowsTest::arrowKeysStopAtTheEnds()
{
    QFETCH(int, atOpen);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, frames);
    TuningWindow w(7, false, false, false);
    // Written before openDialog so the dialog reads this value at open in place of the filled 156.
    w.p.image[0x19C] = uint8_t(atOpen);  // DTMF fine deviation, wide
    w.openDialog();
    QLineEdit *box = w.page(0)->txtTuneValue;
    box->setFocus();
    for (QChar k : keys) {
        if (k == QLatin1Char('U'))
            QTest::keyClick(box, Qt::Key_Up);
        else if (k == QLatin1Char('D'))
            QTest::keyClick(box, Qt::Key_Down);
        else
            QTest::mouseClick(k == QLatin1Char('+') ? w.page(0)->updValue->upButton() : w.page(0)->updValue->downButton(),
                              Qt::LeftButton);
        // Each value goes on its own: a value that waits its turn gives its
        // place to a newer one.
        QVERIFY(w.idle());
    }
    QCOMPARE(box->text(), text);
    // The whole text is selected after each step, so it equals the box's text.
    QCOMPARE(box->selectedText(), text);
    QCOMPARE(w.page(0)->SldValue->value(), text.toInt());
    // Item 7's page code 0x1D leads every frame here.
    QCOMPARE(w.framesAfter(frames.size()), frames);
}

void TuningWindowsTest::valueBoxTakesNoTextOfItsOwn()
{
    TuningWindow w(3, true);
    QLineEdit *box = w.page(0)->txtTuneValue;
    const QString before = box->text();
    box->setFocus();
    // Typing, Backspace, Delete and both paste keys all leave the text as it was.
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    // Puts digits on the clipboard so the paste keys would have something to insert if the box
    // took them.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->text(), before);
    QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!box->acceptDrops());
    QTest::qWait(50);
    // No key above changed the value, so nothing may have gone to the radio.
    QVERIFY(w.frames().isEmpty());
    // Whatever else reached the box is read as its leading number within
    // 0..255, shown so and sent so.
    box->setText(QStringLiteral("300x"));
    // 300 is above 255, so it is clamped to 255 and the trailing x is dropped; the frame ends in
    // FF.
    QCOMPARE(box->text(), QStringLiteral("255"));
    QCOMPARE(w.page(0)->SldValue->value(), 255);
    QCOMPARE(w.framesAfter(1), QStringList{QStringLiteral("1820FF")});
}

void TuningWindowsTest::testPageRefusesBeyondTheLimit()
{
    // Test value 100, points 200 to 240: at 115 the High point reaches 255,
    // and a further raise is refused by the up button and by the slider.
    TuningWindow w(1);
    TuneValuePage *test = w.page(0);
    // 16 clicks from 100: the first 15 reach 115, and the 16th must be refused without a frame.
    for (int i = 1; i <= 16; ++i) {
        QTest::mouseClick(test->updValue->upButton(), Qt::LeftButton);
        QVERIFY(w.idle());
    }
    QStringList expected;
    for (int v = 101; v <= 115; ++v)
        expected << QStringLiteral("1220%1").arg(v, 2, 16).toUpper();
    QCOMPARE(w.frames(), expected);
    // A reference to the session's points, so the checks further down see the values as they are
    // then.
    const TunePoints &points = w.pages()->session().points();
    QVERIFY(points.upperLimitHit);
    // Every point rose by the Test offset of 15: 200 + 15 = 215, and so on up to 240 + 15 = 255.
    QCOMPARE(points.values, (std::vector<int>{115, 215, 225, 235, 245, 255}));
    QCOMPARE(test->txtTuneValue->text(), QStringLiteral("115"));

    test->SldValue->setFocus();
    // The slider's Right key is refused at the limit too: the value stays 115 and no sixteenth
    // frame goes.
    QTest::keyClick(test->SldValue, Qt::Key_Right);
    QCOMPARE(test->SldValue->value(), 115);
    QCOMPARE(test->txtTuneValue->text(), QStringLiteral("115"));
    QCOMPARE(w.framesAfter(15), expected);

    // Down from the limit: the points follow again.
    test->txtTuneValue->setFocus();
    QTest::keyClick(test->txtTuneValue, Qt::Key_Down);
    // 0x72 is 114; being one below the limit clears the flag and lowers every point by one.
    QCOMPARE(w.framesAfter(16).last(), QStringLiteral("122072"));
    QVERIFY(!points.upperLimitHit);
    QCOMPARE(points.values, (std::vector<int>{114, 214, 224, 234, 244, 254}));
    // The High page shows its new value once it is selected.
    w.pages()->SSTabTune->setCurrentIndex(5);
    // Selecting the High page sends these three further frames before the page shows its value.
    QCOMPARE(w.framesAfter(19).mid(16), (QStringList{"320D", "07", "06"}));
    QTRY_COMPARE(w.page(5)->txtTuneValue->text(), QStringLiteral("254"));
    QCOMPARE(w.page(5)->SldValue->value(), 254);
    QCOMPARE(w.page(5)->LabTxFreq->text(), QStringLiteral("173.90000MHz"));
}

void TuningWindowsTest::closingWays_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("ptt");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("frames");
    QStringList rfLowCancel;
    // The Cancel chain expected for item 2: its frames, in this order, all sent before the dialog
    // is gone.
    for (const char *f : {"140D", "142000", "600D", "60208A", "630D", "632089", "610D", "612088", "640D", "642087",
                          "620D", "622086", "620E"})
        rfLowCancel << QLatin1String(f);
    QTest::newRow("close box while transmitting: off first")
        << 2 << false << true << "close box" << (QStringList{"080D", "080E", "080E"} + rfLowCancel);
    QTest::newRow("Cancel button") << 2 << false << false << "Cancel" << rfLowCancel;
    // The single-value Escape row sends its own short chain.
    QTest::newRow("Escape, single value") << 9 << true << false << "Escape" << QStringList{"0D0D", "0D20A0"};
    QTest::newRow("OK while transmitting, single value")
        << 5 << true << true << "OK" << QStringList{"080D", "080E", "080E", "190E"};
    // The measured-value form sends its last value and then the keep frame on close.
    QTest::newRow("close box, measured value") << 12 << false << false << "close box" << QStringList{"1C20AC", "1C0E"};
}

void TuningWindowsTest::closingWays()
{
    QFETCH(int, item);
    QFETCH(bool, narrow);
    QFETCH(bool, ptt);
    QFETCH(QString, how);
    QFETCH(QStringList, frames);
    TuningWindow w(item, narrow);
    if (ptt) {
        // Keys the transmitter first for rows that close while transmitting.
        QTest::mouseClick(w.pages()->CmdPTT, Qt::LeftButton);
        QTRY_VERIFY(w.radio.withRadio([](FakeRadio &r) { return r.testMode.transmitting; }));
        // The radio keys before it answers: the dialog shows red once the answer is in.
        QTRY_COMPARE(w.pages()->PicPtt->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
    }
    if (how == QLatin1String("close box"))
        w.form->close();
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(w.form, Qt::Key_Escape);
    else
        QTest::mouseClick(how == QLatin1String("OK") ? w.form->cmdOK : w.form->cmdCancel, Qt::LeftButton);
    w.closeAndWait();
    QCOMPARE(w.frames(), frames);
    QVERIFY(!w.radio.withRadio([](FakeRadio &r) { return r.testMode.transmitting; }));
    // None of these ways of closing may mark the test link as aborted.
    QVERIFY(!w.p.TestLinkAborted);
}

void TuningWindowsTest::nothingStartsWhileClosing()
{
    TuningWindow w(10);
    // Makes the radio go silent at a given point in the Cancel chain, so a link error box opens
    // partway through it.
    w.radio.withRadio([](FakeRadio &r) { r.faults << vqtest::RadioFault::at(vqtest::RadioFault::Silence, 3 + 4); });
    vqtest::DialogAnswerer answers;
    answers.act([&](QWidget *box) {
        // While the link error is open the dialog is still there: its
        // controls and a second close start nothing.
        QVERIFY(!w.pages()->CmdPTT->isEnabled());
        QVERIFY(!w.page(0)->SldValue->isEnabled());
        QVERIFY(!w.form->cmdOK->isEnabled());
        // A second close while the error box is open must leave the dialog in place.
        w.form->close();
        QVERIFY(w.form);
        // Retry restarts the chain: the expected frames show it sent again from its first frame,
        // then run to the end.
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Retry)->click();
    });
    QTest::mouseClick(w.form->cmdCancel, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    w.closeAndWait();
    QCOMPARE(w.frames(), (QStringList{"0C0D", "0C203C", "720D", "7220A7", "730D",
                                      "0C0D", "0C203C", "720D", "7220A7", "730D", "7320A6", "740D", "7420A5", "740F"}));
}

void TuningWindowsTest::measuredValuesShowAndOkKeepsTheLast()
{
    TuningWindow w(13);
    // The fake radio's next measurements, 0x41 and then 0x42.
    w.radio.withRadio([](FakeRadio &r) { r.measureValues = {0x41, 0x42}; });
    auto *m = qobject_cast<TunningForm2 *>(w.form.data());
    // The form shows numbers with a leading space; 174 is the value filled in at 0x1AE.
    QCOMPARE(m->txtTuneValue->text(), QStringLiteral(" 174"));  // 0x1AE
    QTest::mouseClick(m->CmdStart, Qt::LeftButton);
    QVERIFY(m->PicStart->isVisible());
    // Measuring runs until the second value 0x42, which is 66, is shown.
    QTRY_COMPARE_WITH_TIMEOUT(m->txtTuneValue->text(), QStringLiteral(" 66"), 3000);
    QCOMPARE(m->PrgValue->value(), 0x42);
    // One step from the measurement before: the bar is drawn at it too.
    QTRY_COMPARE_WITH_TIMEOUT(vqtest::barShownAtItsValue(m->PrgValue), QString(), 2000);
    // A second click on Start stops measuring and hides the indicator.
    QTest::mouseClick(m->CmdStart, Qt::LeftButton);
    QVERIFY(!m->PicStart->isVisible());
    QTest::mouseClick(m->cmdOK, Qt::LeftButton);
    w.closeAndWait();
    // OK sends the last measured value with 0x21 and 0x20, then 0x21 with 0x0E, and the radio
    // keeps 0x21.
    QCOMPARE(w.frames().mid(w.frames().size() - 2), (QStringList{"212042", "210E"}));
    QCOMPARE(w.radio.withRadio([](FakeRadio &r) { return r.testMode.kept; }), 0x21);
}

void TuningWindowsTest::portThatCannotBeOpened()
{
    TuningWindow w(1, false, false, false);
    QSettings s = OpenSettings();
    // Changes the port after construction so the dialog tries a port that cannot be opened.
    s.setValue(QStringLiteral("Ports/COM1"), vqtest::missingPort());
    s.sync();
    vqtest::DialogAnswerer answers;
    answers.message(QMessageBox::Cancel);
    w.p.testForm = &w.testForm;
    // Opens the dialog directly rather than through openDialog, whose check for an open link would
    // fail here.
    w.form = ShowTuningDialog(w.p, TuningDialog::TunningForm1);
    QVERIFY(answers.waitDone());
    // The message box is answered with Cancel, which must close the dialog and re-enable the
    // test-mode window.
    QCOMPARE(answers.seen.value(0).text, QStringLiteral("please check all connections and communication port settings."));
    w.closeAndWait();
    QVERIFY(!w.p.TestLinkAborted);
}

void TuningWindowsTest::quietWaitTakesInput()
{
    // A value the radio refuses, Retry: while the dialog waits for a quiet
    // line it shows a busy cursor and takes Escape; once the line is quiet
    // the Cancel chain goes in place of the value.
    TuningWindow w(9, true);
    w.radio.withRadio([](FakeRadio &r) {
        // Refuses frames starting 0D20 once, answering with a wrong first byte, which raises a
        // link error box.
        r.faults << vqtest::RadioFault::onFrame(vqtest::RadioFault::WrongFirstByte, QByteArray::fromHex("0D20"));
    });
    vqtest::DialogAnswerer answers;
    answers.message(QMessageBox::Retry);
    QTest::mouseClick(w.page(0)->updValue->upButton(), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(w.form->session().isAwaitingQuietLine());
    // During the wait for a quiet line the application shows a busy cursor in place of the normal
    // one.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form));
    QTest::keyClick(w.form, Qt::Key_Escape);
    // Escape must arrive while the wait is still running, or the test cannot tell whether the
    // dialog took input then.
    QVERIFY2(w.form->session().isAwaitingQuietLine(), "Escape came after the wait: too late to tell");
    QVERIFY(w.form->session().isClosing());
    w.closeAndWait();
    // The refused value A1 goes once; after the quiet line only the Cancel chain is sent, without
    // a retried value.
    QCOMPARE(w.frames(), (QStringList{"0D20A1", "0D0D", "0D20A0"}));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(answers.seen.size(), 1);
}

void TuningWindowsTest::radioKeepsTheValueShownAtOk_data()
{
    // DTMF Fine Deviation at 44; a frame refused once, Retry, and OK while
    // the dialog waits for a quiet line: every command given before OK goes
    // first, and the radio keeps the value the dialog showed.
    QTest::addColumn<bool>("keyOnFirst");  // PTT before the up arrow
    // The frame the fake radio refuses once: the first value step in one row, the key-on in the
    // other.
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QStringList>("frames");
    // 45 goes again before the keep frame.
    QTest::newRow("45 refused, OK during the wait")
        << false << QByteArray::fromHex("1D202D") << QStringList{"1D202D", "1D202D", "1D0E"};
    // The up arrow during the wait: OK's switch-off drops the key-on, never
    // the value.
    QTest::newRow("the key-on refused, the up arrow and OK during the wait")
        << true << QByteArray::fromHex("080D") << QStringList{"080D", "1D202D", "080E", "080E", "1D0E"};
}

void TuningWindowsTest::radioKeepsTheValueShownAtOk()
{
    QFETCH(bool, keyOnFirst);
    QFETCH(QByteArray, refused);
    QFETCH(QStringList, frames);
    TuningWindow w(7, false, false, false);
    // Looks up item 7's setup for its image address, so 44 goes where the dialog will read it.
    const auto setup = TuneItemSetupFor(TuningDialog::TunningForm4, 7, false);
    QVERIFY(setup);
    w.p.image[setup->addresses.at(0)] = 44;
    w.openDialog();
    w.radio.withRadio([refused](FakeRadio &r) {
        r.faults << vqtest::RadioFault::onFrame(vqtest::RadioFault::WrongFirstByte, refused);
    });
    vqtest::DialogAnswerer answers;
    answers.message(QMessageBox::Retry);
    QAbstractButton *up = w.page(0)->updValue->upButton();
    // Clicks PTT first in the key-on row, otherwise the up button.
    QTest::mouseClick(keyOnFirst ? static_cast<QAbstractButton *>(w.pages()->CmdPTT) : up, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(w.form->session().isAwaitingQuietLine());
    if (keyOnFirst)
        QTest::mouseClick(up, Qt::LeftButton);
    // The box already shows 45 while the frame waits its turn.
    QCOMPARE(w.page(0)->txtTuneValue->text(), QStringLiteral("45"));
    QTest::mouseClick(w.form->cmdOK, Qt::LeftButton);
    // OK must come while the wait still runs, or the test cannot tell that commands before OK went
    // first.
    QVERIFY2(w.form->session().isAwaitingQuietLine(), "OK came after the wait: too late to tell");
    w.closeAndWait();
    QCOMPARE(w.frames(), frames);
    // Reads the held value, the kept code and the transmit state in one call to the fake radio.
    const auto [value, kept, keyed] = w.radio.withRadio([](FakeRadio &r) {
        return std::make_tuple(r.testMode.tuneValues.value(r.tuneKey(0x1D), -1), r.testMode.kept,
                               r.testMode.transmitting);
    });
    QCOMPARE(value, 45);
    QCOMPARE(kept, 0x1D);
    QVERIFY(!keyed);
    QCOMPARE(answers.seen.size(), 1);
}

void TuningWindowsTest::unsentPageSelectShowsTheRadiosPage_data()
{
    // The radio has page 2 selected and transmits; another tab is clicked,
    // and the switch-off before its page select is refused.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("tab");
    // Each row gives the item, the language and the tab clicked after page 2 is selected and
    // keyed.
    QTest::newRow("six pages") << 1 << false << 4;
    QTest::newRow("six pages, Chinese") << 1 << true << 5;
    QTest::newRow("four pages") << 4 << false << 3;
    QTest::newRow("four pages, Chinese") << 4 << true << 1;
}

void TuningWindowsTest::unsentPageSelectShowsTheRadiosPage()
{
    QFETCH(int, item);
    QFETCH(bool, chinese);
    QFETCH(int, tab);
    TuningWindow w(item, false, chinese);
    TuneValueDialog *d = w.pages();
    const std::vector<uint8_t> codes = w.form->session().setup().codes;
    const auto hex = [](std::initializer_list<uint8_t> bytes) {
        return QString::fromLatin1(FrameOf(bytes).toHex().toUpper());
    };
    // Frames 0 to 2 come from selecting page 2, so the key-on is frame 3.
    QVERIFY(w.clickTab(2));
    QTest::mouseClick(d->CmdPTT, Qt::LeftButton);
    QVERIFY(w.idle());
    QCOMPARE(w.framesAfter(4).value(3), QStringLiteral("080D"));
    w.radio.withRadio([](FakeRadio &r) {
        // The next switch-off will be refused with a wrong first byte.
        r.faults << vqtest::RadioFault::onFrame(vqtest::RadioFault::WrongFirstByte, QByteArray::fromHex("080E"));
    });

    // The chain ends at the refused switch-off: no error, no page select,
    // the light red, and the dialog back on page 2 with its value in every
    // control.
    QTabBar *tabs = d->SSTabTune->tabBar();
    // Clicking another tab while transmitting first sends a switch-off; that refusal ends the
    // chain before any page select.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
    QVERIFY(w.idle());
    QCOMPARE(w.framesAfter(5).mid(3), (QStringList{"080D", "080E"}));
    QCOMPARE(d->SSTabTune->currentIndex(), 2);
    QCOMPARE(d->SSTabTune->currentWidget(), w.page(2));
    QCOMPARE(w.form->session().TunePage, 2);
    // The radio still has page 2's code selected, matching the dialog's TunePage.
    QCOMPARE(w.radio.withRadio([](FakeRadio &r) { return r.testMode.selected; }), int(codes.at(2)));
    // The indicator stays red: the radio was not switched off.
    QCOMPARE(d->PicPtt->property("bitmap").toInt(), int(IndicatorRed));
    TuneValuePage *pg = w.page(2);
    // Every control on page 2 must show the session's point for that page.
    const int value = w.form->session().points().values[2];
    QCOMPARE(pg->txtTuneValue->text(), QString::number(value));
    QCOMPARE(pg->PrgValue->value(), value);
    QCOMPARE(pg->SldValue->value(), value);
    QCOMPARE(pg->SldValue->sliderPosition(), value);
    QCOMPARE(pg->updValue->value(), value);
    QTRY_COMPARE_WITH_TIMEOUT(vqtest::barShownAtItsValue(pg->PrgValue), QString(), 2000);
    // The shown page's slider takes focus by Tab; the page clicked but not shown keeps ClickFocus.
    QVERIFY(pg->SldValue->focusPolicy() == Qt::StrongFocus);
    QVERIFY(w.page(tab)->SldValue->focusPolicy() == Qt::ClickFocus);
    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS"))
        w.form->grab().save(QStringLiteral("%1/tuning_put_back_%2_%3.png")
                                .arg(qEnvironmentVariable("VQ_SHOTS"))
                                .arg(item)
                                .arg(chinese ? "zh" : "en"));

    // A step goes to page 2's point, while the transmitter is on; OK switches
    // off first and keeps page 2.
    vqtest::changeTuneValue(pg, Way::UpButton, value + 1);
    QVERIFY(w.idle());
    QCOMPARE(w.framesAfter(6).value(5), hex({codes.at(2), 0x20, uint8_t(value + 1)}));
    QTest::mouseClick(w.form->cmdOK, Qt::LeftButton);
    w.closeAndWait();
    // OK first sends the switch-off twice, then the keep frame for page 2's code.
    QCOMPARE(w.frames().mid(6), (QStringList{"080E", "080E", hex({codes.at(2), 0x0E})}));
    const auto [kept, keyed] =
        w.radio.withRadio([](FakeRadio &r) { return std::make_pair(r.testMode.kept, r.testMode.transmitting); });
    QCOMPARE(kept, int(codes.at(2)));
    QVERIFY(!keyed);
}

// Creates the application and runs every private slot as a test, with the generated meta-object
// code included below.
QTEST_MAIN(TuningWindowsTest)
#include "tst_tuning_windows.moc"

// The test-mode window offscreen, driving the fake radio on a pseudo-terminal
// through the real serial port and timers: captions and lists, the buttons
// and indicators, the hand-over to a tuning dialog, closing, the link error,
// the tuning printout, and Program > Test Mode end to end.

#include <QtTest>

#include <QAccessible>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include "link/LinkCommands.h"
#include "link/SessionDriver.h"
#include "platform/Artwork.h"
#include "print/ProgramPrinter.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/CloseRequest.h"
#include "support/DialogAnswerer.h"
#include "support/PdfText.h"
#include "support/FakeRadioPty.h"
#include "support/MissingPort.h"
#include "testmode/TestForm.h"
#include "testmode/TestModeCommands.h"
#include "platform/UpDown.h"
#include "testmode/TuneValuePage.h"
#include "testmode/TunningForm1.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::FakeRadio;
using vqtest::FakeRadioPty;
using vqtest::pdfText;

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A main window whose COM1 is a fake radio on a pseudo-terminal.
struct Bench {
    FakeRadioPty radio;
    Program p;
    std::unique_ptr<MDIForm1> form;

    explicit Bench(bool chinese = false)
    {
        QFile::remove(SettingsStore::filePath());
        {
            QSettings s = OpenSettings();
            s.setValue(QStringLiteral("BackUp/Language"), chinese ? QStringLiteral("1") : QStringLiteral("0"));
            s.setValue(QStringLiteral("Ports/COM1"), radio.devicePath());
        }
        form = std::make_unique<MDIForm1>(p);
        form->start();
        for (int n = 1; n <= 16; ++n)
            p.TestFrequencyTable[0][size_t(n - 1)] = p.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("0");
    }
    ~Bench()
    {
        if (TestForm *w = window())
            delete w;
        form->hide();
    }

    // The radio, still in test mode after the main window's entry.
    void radioInTestMode()
    {
        radio.withRadio([](FakeRadio &r) {
            r.receive(QByteArray("TUNING "), 0);
            r.frames.clear();
        });
    }
    // The test-mode window as the entry opens it.
    TestForm *open(const TuningValuesPrinter &print = {})
    {
        radioInTestMode();
        ShowTestForm(*form, print);
        TestForm *w = window();
        if (w && !QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }
    TestForm *window() const { return qobject_cast<TestForm *>(p.testForm); }
    // The window on test channels 1 and 2, its load sequence answered.
    TestForm *openOnTwoChannels()
    {
        p.TestFrequencyTable[0][0] = QStringLiteral("150.00000");
        p.TestFrequencyTable[0][1] = QStringLiteral("151.00000");
        form->setEnabled(false);
        TestForm *w = open();
        return w && heard(3) && idle() ? w : nullptr;
    }
    // PTT on; PTT off, whose 08 0E the radio ignores; once the radio has
    // heard it, while its answer is awaited, the next channel. The link
    // error that follows is answered Retry.
    bool loseTheSwitchOffThenPickAChannel(TestForm *w)
    {
        QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return radioState().transmitting; }) || !idle())
            return false;
        radio.withRadio([](FakeRadio &r) {
            r.faults << vqtest::RadioFault::onFrame(vqtest::RadioFault::Silence, QByteArray::fromHex("080E"));
        });
        DialogAnswerer answers;
        answers.message(QMessageBox::Retry);
        const int sent = int(frames().size());
        QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
        if (!heard(sent + 1))
            return false;
        w->ComChannel->setFocus();
        QTest::keyClick(w->ComChannel, Qt::Key_Down);
        return answers.waitDone() && answers.seen.size() == 1;
    }
    // The window as the entry opens it with the tuning printout, which the
    // program's printer puts into a PDF file at `path`.
    TestForm *openPrintingTo(const QString &path)
    {
        QPrinter &printer = ProgramPrinter::of(p)->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        form->setEnabled(false);
        return open([](Program &p, QWidget *owner) { return ProgramPrinter::of(p)->printTuningValues(p, owner); });
    }

    // Ctrl+T against a radio whose test frequencies agree with the document:
    // the entry hands over and the test-mode window has sent its first command.
    TestForm *openThroughTheMenu()
    {
        radio.withRadio([this](FakeRadio &r) { r.memory = p.image.toByteArray(); });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        // The entry's 37 exchanges come first: a bound generous for a busy machine.
        if (!QTest::qWaitFor([this] { return window() != nullptr; }, 20000) || !heard(5 + 32 + 3) || !idle())
            return nullptr;
        return window();
    }

    // Clicks tuning item `row` (from 0) and Tuning Mode; the item's tuning
    // dialog once it is shown with its port open, nullptr if none comes.
    QWidget *enterTuningItem(TestForm *w, int row)
    {
        const QRect item = w->LvwTuneSel->visualItemRect(w->LvwTuneSel->item(row));
        QTest::mouseClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QTest::mouseClick(w->CmdTune, Qt::LeftButton);
        const auto shown = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TuneDialogBase *>(top); d && d->isVisible() && d->driver().isPortOpen())
                    return d;
            return static_cast<TuneDialogBase *>(nullptr);
        };
        TuneDialogBase *dialog = nullptr;
        return QTest::qWaitFor([&] { return (dialog = shown()) != nullptr; }, 5000) ? dialog : nullptr;
    }

    QList<QByteArray> frames() { return radio.withRadio([](FakeRadio &r) { return r.frames; }); }
    FakeRadio::TestMode radioState() { return radio.withRadio([](FakeRadio &r) { return r.testMode; }); }
    // Waits until the radio has heard n frames in all.
    bool heard(int n)
    {
        if (QTest::qWaitFor([&] { return frames().size() == n; }, 5000))
            return true;
        qWarning() << "the radio heard" << frames();
        return false;
    }
    // Waits until the radio has left test mode: the end frame is not
    // answered, so the window can be gone before the radio has read it.
    bool leftTestMode()
    {
        if (QTest::qWaitFor([this] { return !radioState().active; }, 5000))
            return true;
        qWarning() << "the radio heard" << frames();
        return false;
    }
    // Waits until no command runs: its last answer is in, no frame of it is
    // still due, and no link error waits for the user.
    bool idle()
    {
        TestForm *w = window();
        const auto quiet = [w] {
            const TestModeSession &s = w->session();
            return !s.isBusy() && !s.isAwaitingReply() && !s.isWaitingForUser();
        };
        return w && QTest::qWaitFor(quiet, 5000);
    }
};

int bitmapOf(const QLabel *picture) { return picture->property("bitmap").toInt(); }

}  // namespace

class TestFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsAndLists_data();
    void captionsAndLists();
    void noListedChannel_data();
    void noListedChannel();
    void signallingLabels_data();
    void signallingLabels();
    void buttonsDriveTheRadio();
    void escapeClosesAndClicksWhileClosingStartNothing();
    void tuningNeedsAnItemAndTheDialogs();
    void handOverToATuningDialogAndBack();
    void pulledLineEndsInTheLinkError();
    void portThatWillNotOpen();
    void printSwitchesTheTransmitterOff_data();
    void printSwitchesTheTransmitterOff();
    void printWaitsForTheSwitchOff_data();
    void printWaitsForTheSwitchOff();
    void testModeThroughTheMenu();
    void transmitterNeverLeftOn_data();
    void transmitterNeverLeftOn();
    void tuningDialogGivesTheTransmitterBack_data();
    void tuningDialogGivesTheTransmitterBack();
    void pttSwitchesOffWhileTransmitShows();
    void unconfirmedSwitchOffPutsTheChannelBack();
    void unansweredBandwidthShowsNeither();
    void closeRequestsWhileDisabled_data();
    void closeRequestsWhileDisabled();
    void quietWaitTakesInput();
    void closeDuringThePrintoutsWait_data();
    void closeDuringThePrintoutsWait();
};

void TestFormTest::captionsAndLists_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("en") << false
                        << QStringList{"Test Mode", "Test Channel", "Test Signalling", "Channel No.", "Signalling",
                                       "RX", "TX", "&Wide", "&Narrow", "PTT", "&Tuning Mode", "&Close", "&Print",
                                       "RF High Power", "RSSI", "None"};
    QTest::newRow("zh") << true
                        << QStringList{"测试模式", "测试信道", "测试信令", "信道编号", "信令", "接收", "发射",
                                       "宽带(W)", "窄带(N)", "PTT", "调谐模式(T)", "关闭(&C)", "打印(P)",
                                       "RF高功率", "RSSI", "无"};
}

void TestFormTest::captionsAndLists()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, captions);
    Bench b(chinese);
    auto &table = b.p.TestFrequencyTable;
    table[0][1] = QStringLiteral("599.99375");
    table[1][1] = QStringLiteral("600.00000");
    table[0][2] = QStringLiteral("600.00000");
    table[0][3] = QStringLiteral("145.12500");
    table[1][3] = QStringLiteral("146.00000");
    b.form->setEnabled(false);  // as the entry leaves it
    TestForm *w = b.open();
    QVERIFY(w);
    QVERIFY(w->isWindow());
    QVERIFY(!w->parentWidget());
    QVERIFY(w->isEnabled());
    QVERIFY(!b.form->isEnabled());
    const QStringList shown{w->windowTitle(),     w->frmTestChannel->title(), w->frmTestSignal->title(),
                            w->lblChannelNo->text(), w->lblSignal->text(),    w->lblCHRx->text(),
                            w->lblSignalTx->text(), w->cmdWide->text(),       w->CmdNarrow->text(),
                            w->CmdPTT->text(),      w->CmdTune->text(),       w->CmdClose->text(),
                            w->CmdPrint->text(),    w->LvwTuneSel->item(0)->text(), w->LvwTuneSel->item(14)->text(),
                            w->LabRxSignal->text()};
    QCOMPARE(shown, captions);
    QCOMPARE(w->lblSignalRx->text(), w->lblCHRx->text());
    QCOMPARE(w->lblCHTx->text(), w->lblSignalTx->text());
    QCOMPARE(w->LabTxSignal->text(), captions.last());
    QCOMPARE(w->LvwTuneSel->count(), 15);
    // Channels 2 and 4 lie strictly between 0 and 600 MHz.
    QCOMPARE(w->ComChannel->count(), 2);
    QCOMPARE(w->ComChannel->itemText(0), QStringLiteral("2"));
    QCOMPARE(w->ComChannel->itemText(1), QStringLiteral("4"));
    QCOMPARE(w->ComChannel->currentText(), QStringLiteral("2"));
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("599.99375MHz"));
    QCOMPARE(w->LabTxFreq->text(), QStringLiteral("600.00000MHz"));
    QCOMPARE(w->ComSignal->count(), 9);
    QCOMPARE(w->ComSignal->currentText(), QStringLiteral("1"));
    QVERIFY(!w->CmdTune->isEnabled());
    QVERIFY(!w->CmdPrint->isEnabled());  // no printer given
    QVERIFY(w->CmdClose->isEnabled() && w->cmdWide->isEnabled() && w->CmdPTT->isEnabled());
    // Indicators: receive, wide.
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
    QVERIFY(w->PicWide->isVisible() && !w->PicNarrow->isVisible());
    QCOMPARE(bitmapOf(w->PicWide), int(IndicatorBlue));
    QVERIFY(w->PicChannelRx->isVisible() && !w->PicChannelTx->isVisible());
    QVERIFY(w->PicSignalRx->isVisible() && !w->PicSignalTx->isVisible());
    // The first command: the first listed channel, then signalling 1.
    QVERIFY(b.heard(3));
    QCOMPARE(b.frames(), (QList<QByteArray>{hex("1002"), hex("06"), hex("1101")}));
    // Every control lies inside the window.
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));

    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS")) {
        w->LvwTuneSel->setCurrentRow(2);
        w->grab().save(QStringLiteral("%1/test_mode_%2.png")
                           .arg(qEnvironmentVariable("VQ_SHOTS"), chinese ? QStringLiteral("zh") : QStringLiteral("en")));
    }
}

void TestFormTest::noListedChannel_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("en") << false;
    QTest::newRow("zh") << true;
}

void TestFormTest::noListedChannel()
{
    QFETCH(bool, chinese);
    Bench b(chinese);
    b.p.TestFrequencyTable[0][4] = QStringLiteral("600.00000");
    b.p.SelectedTestChannel = 9;
    TestForm *w = b.open();
    QCOMPARE(w->ComChannel->count(), 1);
    QCOMPARE(w->ComChannel->currentText(), QStringLiteral("1"));
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("FFF.FFFFFMHz"));
    QCOMPARE(w->LabTxFreq->text(), chinese ? QStringLiteral("无") : QStringLiteral("None"));
    QCOMPARE(b.p.SelectedTestChannel, 1);
    QVERIFY(b.heard(3));
    QCOMPARE(b.frames().first(), hex("1001"));
}

void TestFormTest::signallingLabels_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::newRow("2") << 2 << false << "None" << "100Hz SW";
    QTest::newRow("3") << 3 << false << "QT 67.0Hz" << "QT 67.0Hz";
    QTest::newRow("7") << 7 << false << "DQT D754I" << "DQT D754I";
    QTest::newRow("8") << 8 << false << "DTMF DEC(159D)" << "DTMF ENC(159D)";
    QTest::newRow("9") << 9 << false << "None" << "DTMF Tone 9";
    QTest::newRow("9 zh") << 9 << true << "无" << "DTMF 音调 9";
}

void TestFormTest::signallingLabels()
{
    QFETCH(int, entry);
    QFETCH(bool, chinese);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    Bench b(chinese);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    // Down-arrow steps through the closed list: each step is a choice.
    w->ComSignal->setFocus();
    for (int k = 1; k < entry; ++k)
        QTest::keyClick(w->ComSignal, Qt::Key_Down);
    QCOMPARE(w->LabRxSignal->text(), rx);
    QCOMPARE(w->LabTxSignal->text(), tx);
    QVERIFY(b.idle());
    QTRY_COMPARE(b.radioState().signalling, entry);
    QCOMPARE(b.frames().last(), QByteArray().append(char(0x11)).append(char(entry)));
}

void TestFormTest::buttonsDriveTheRadio()
{
    Bench b;
    b.p.TestFrequencyTable[0][2] = QStringLiteral("150.00000");
    b.p.TestFrequencyTable[0][6] = QStringLiteral("151.00000");
    b.p.TestFrequencyTable[1][6] = QStringLiteral("151.50000");
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());

    // PTT: the indicators follow the radio's acknowledgement.
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QTRY_COMPARE(bitmapOf(w->PicPtt), int(IndicatorRed));
    QVERIFY(!w->PicChannelRx->isVisible() && w->PicChannelTx->isVisible());
    QCOMPARE(bitmapOf(w->PicSignalTx), int(IndicatorRed));

    // Narrow: the blue indicator moves at once; the transmitter goes off first.
    QVERIFY(b.idle());
    QTest::mouseClick(w->CmdNarrow, Qt::LeftButton);
    QVERIFY(w->PicNarrow->isVisible() && !w->PicWide->isVisible());
    QVERIFY(b.heard(7));
    QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("47")}));
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
    QVERIFY(!b.radioState().transmitting);
    QVERIFY(b.radioState().narrow);
    QVERIFY(b.p.NarrowMode);

    // A channel chosen: its frequencies, 10 n and 06, no signalling.
    QVERIFY(b.idle());
    w->ComChannel->setFocus();
    QTest::keyClick(w->ComChannel, Qt::Key_Down);
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("151.00000MHz"));
    QCOMPARE(w->LabTxFreq->text(), QStringLiteral("151.50000MHz"));
    QCOMPARE(b.p.SelectedTestChannel, 7);
    QVERIFY(b.heard(9));
    QCOMPARE(b.frames().mid(7), (QList<QByteArray>{hex("1007"), hex("06")}));

    // PTT on, then Close: off, signalling, 45; the main window enabled.
    QVERIFY(b.idle());
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QVERIFY(b.idle());
    QPointer<TestForm> alive(w);
    QTest::mouseClick(w->CmdClose, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.heard(9 + 5));
    QCOMPARE(b.frames().mid(9), (QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("1101"), hex("45")}));
    QVERIFY(!b.radioState().active);
    QVERIFY(!b.radioState().transmitting);
    QVERIFY(b.form->isEnabled());
    QVERIFY(!b.p.testForm);
    QVERIFY(!b.p.SessionActive);
}

void TestFormTest::escapeClosesAndClicksWhileClosingStartNothing()
{
    Bench b;
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    QPointer<TestForm> alive(w);
    w->LvwTuneSel->setFocus();
    QTest::keyClick(w->LvwTuneSel, Qt::Key_Escape);
    QVERIFY(w->isClosing());
    QVERIFY(!w->isHidden());
    // Meanwhile the buttons, the lists and a second close start nothing.
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QTest::mouseClick(w->CmdNarrow, Qt::LeftButton);
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    w->ComSignal->setFocus();
    QTest::keyClick(w->ComSignal, Qt::Key_Down);
    w->close();
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.heard(3 + 2));
    QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("1101"), hex("45")}));
    QVERIFY(!b.radioState().active);
    QVERIFY(!b.radioState().narrow);
    QVERIFY(b.form->isEnabled());
}

void TestFormTest::tuningNeedsAnItemAndTheDialogs()
{
    Bench b;
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    auto itemCentre = [w](int row) { return w->LvwTuneSel->visualItemRect(w->LvwTuneSel->item(row)).center(); };

    // Without the tuning dialogs an item can be chosen but not entered.
    b.p.OpenTuningDialog = nullptr;
    QTest::mouseClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, itemCentre(2));
    QCOMPARE(b.p.SelectedTuneItem, 3);
    QVERIFY(!w->CmdTune->isEnabled());
    QTest::mouseDClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, itemCentre(2));
    QTest::qWait(100);
    QCOMPARE(b.frames().size(), 3);

    // With them: a click enables Tuning Mode; a double click enters the item.
    QList<TuningDialog> opened;
    b.p.OpenTuningDialog = [&](TuningDialog d) {
        opened << d;
        QVERIFY(!w->isEnabled());
        QVERIFY(!w->driver().isPortOpen());
    };
    QTest::mouseClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, itemCentre(8));
    QVERIFY(w->CmdTune->isEnabled());
    QTest::mouseClick(w->CmdNarrow, Qt::LeftButton);
    QVERIFY(b.heard(4));
    QVERIFY(b.idle());
    QTest::mouseDClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, itemCentre(8));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 5000);
    QCOMPARE(opened[0], TuningDialog::TunningForm4);  // Squelch(Tight), narrow
    QCOMPARE(b.frames().mid(4), (QList<QByteArray>{hex("05"), hex("06"), hex("0D0D")}));
    QCOMPARE(b.radioState().item, 0x0D);
    QCOMPARE(b.p.image.at(0x1A7), uint8_t(b.radio.withRadio([](FakeRadio &r) { return r.tuningData.at(1); })));
    QVERIFY(!w->isEnabled());

    // The dialog gives the window back; its next command opens the port again.
    w->setEnabled(true);
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QVERIFY(b.heard(8));
    QCOMPARE(b.frames().last(), hex("46"));
    QVERIFY(w->driver().isPortOpen());
    QVERIFY(b.idle());
}

void TestFormTest::handOverToATuningDialogAndBack()
{
    // The real tuning dialog of VOX1: it takes the port, and when it has
    // gone the test-mode window is enabled and its next command reopens the
    // port.
    Bench b;
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    QVERIFY(b.p.OpenTuningDialog);
    QWidget *dialog = b.enterTuningItem(w, 12);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("TunningForm2"));
    QVERIFY(!w->isEnabled());
    QCOMPARE(b.radioState().item, 0x21);
    QVERIFY(!w->driver().isPortOpen());
    QPointer<QWidget> alive(dialog);
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled(), 5000);
    const int before = int(b.frames().size());
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QVERIFY(b.heard(before + 1));
    QCOMPARE(b.frames().last(), hex("46"));
    QVERIFY(b.idle());
    QPointer<TestForm> form(w);
    QTest::mouseClick(w->CmdClose, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form, 5000);
    QVERIFY(b.leftTestMode());
    QVERIFY(b.form->isEnabled());
}

void TestFormTest::pulledLineEndsInTheLinkError()
{
    // Through the menu: the line is pulled while the window is open; the
    // next command ends in the link error, whose Cancel closes the window
    // and enables the main window. No end frame goes.
    Bench b;
    TestForm *w = b.openThroughTheMenu();
    QVERIFY(w);
    QVERIFY(!b.form->isEnabled());
    QPointer<TestForm> alive(w);
    b.radio.dropLine();
    DialogAnswerer answers;
    answers.message(QMessageBox::Cancel);
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen[0].text, QStringLiteral("please check all connections and communication port settings."));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.p.TestLinkAborted);
    QVERIFY(b.form->isEnabled());
    QVERIFY(!b.p.SessionActive);
    QVERIFY(!b.frames().contains(hex("45")));
}

void TestFormTest::portThatWillNotOpen()
{
    // The window's port cannot be opened: the link error at once; Retry
    // tries again, Cancel closes the window and enables the main window.
    Bench b;
    {
        QSettings s = OpenSettings();
        s.setValue(QStringLiteral("Ports/COM1"), vqtest::missingPort());
    }
    b.form->setEnabled(false);
    DialogAnswerer answers;
    answers.message(QMessageBox::Retry).message(QMessageBox::Cancel);
    TestForm *w = b.open();
    QVERIFY(w);
    QPointer<TestForm> alive(w);
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.form->isEnabled());
    QVERIFY(b.frames().isEmpty());
}

void TestFormTest::printSwitchesTheTransmitterOff_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK prints") << true;
    QTest::newRow("Cancel prints nothing") << false;
}

void TestFormTest::printSwitchesTheTransmitterOff()
{
    QFETCH(bool, confirmed);
    Bench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tuning.pdf"));
    TestForm *w = b.openPrintingTo(path);
    QVERIFY(w);
    QVERIFY(w->CmdPrint->isEnabled());
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QVERIFY(b.idle());

    DialogAnswerer answers;
    bool offBeforeQuestion = false;
    answers.act([&](QWidget *box) {
        offBeforeQuestion = !b.radioState().transmitting;
        qobject_cast<QMessageBox *>(box)->button(confirmed ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    QTest::mouseClick(w->CmdPrint, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QVERIFY(offBeforeQuestion);
    QCOMPARE(answers.seen[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(answers.seen[0].text, QStringLiteral("All tuning data print out."));
    QCOMPARE(answers.seen[0].icon, QMessageBox::Question);
    QCOMPARE(answers.seen[0].defaultButton, QStringLiteral("Cancel"));
    QCOMPARE(b.frames().last(), hex("080E"));
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
    QCOMPARE(QFile::exists(path), confirmed);
    if (confirmed) {
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("All Tuning Data")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("RF High Power")));
    }
    // The window stays open and the session goes on.
    QVERIFY(w->isVisible());
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QTRY_COMPARE(b.frames().last(), hex("46"));
    QVERIFY(b.idle());
}

void TestFormTest::printWaitsForTheSwitchOff_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("Retry: the question follows the switch-off") << true;
    QTest::newRow("Cancel: the window closes, nothing asked") << false;
}

void TestFormTest::printWaitsForTheSwitchOff()
{
    // The radio leaves the printout's 08 0E unanswered: the link error comes
    // first, and the question only once the switch-off has been confirmed.
    QFETCH(bool, retry);
    Bench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tuning.pdf"));
    TestForm *w = b.openPrintingTo(path);
    QVERIFY(w);
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    QPointer<TestForm> alive(w);
    b.radio.withRadio([](FakeRadio &r) { r.faults.append(vqtest::RadioFault::onFrame(vqtest::RadioFault::Silence, hex("080E"))); });

    DialogAnswerer answers;
    answers.message(retry ? QMessageBox::Retry : QMessageBox::Cancel);
    if (retry)
        answers.message(QMessageBox::Ok);
    QTest::mouseClick(w->CmdPrint, Qt::LeftButton);
    QVERIFY(answers.waitDone(10000));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
    if (retry) {
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[1].text, QStringLiteral("All tuning data print out."));
        // Asked only after the repeated switch-off was answered.
        QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("080E"), hex("080E")}));
        QVERIFY(!b.radioState().transmitting);
        QVERIFY(QFile::exists(path));
        QVERIFY(w->isVisible());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(b.form->isEnabled());
        QCOMPARE(answers.seen.size(), 1);
        QVERIFY(!QFile::exists(path));
    }
}

void TestFormTest::testModeThroughTheMenu()
{
    // Ctrl+T: the test-mode window takes over; PTT, Wide and Close leave the
    // radio out of test mode with its transmitter off.
    Bench b;
    TestForm *w = b.openThroughTheMenu();
    QVERIFY(w);
    QVERIFY(!b.form->isEnabled());
    QVERIFY(w->isVisible());
    // The window's first command on the first default test channel.
    QCOMPARE(b.frames().mid(37), (QList<QByteArray>{hex("1001"), hex("06"), hex("1101")}));
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("155.05000MHz"));
    QCOMPARE(w->ComChannel->count(), 6);
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QVERIFY(b.idle());
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QTRY_VERIFY(!b.radioState().transmitting);
    QVERIFY(b.idle());
    QPointer<TestForm> alive(w);
    QTest::mouseClick(w->CmdClose, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.heard(40 + 6));
    QCOMPARE(b.frames().mid(40),
             (QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("46"), hex("1101"), hex("45")}));
    QVERIFY(!b.radioState().active);
    QVERIFY(b.form->isEnabled());
    QVERIFY(b.form->MnuProgramTestMode->isEnabled());
}

void TestFormTest::transmitterNeverLeftOn_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("warned");  // the last switch-off goes unanswered
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::newRow("lost switch-off, another channel while its answer is awaited, Retry")
        << false << "channel" << false
        << QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("080E"), hex("1002"), hex("06")};
    QTest::newRow("lost key-on answer, Cancel: one last switch-off, then 45")
        << false << "cancel" << false << QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("45")};
    QTest::newRow("the last switch-off unanswered: the user is told")
        << false << "cancel" << true << QList<QByteArray>{hex("080D"), hex("080E"), hex("45")};
    QTest::newRow("the last switch-off unanswered, in Chinese")
        << true << "cancel" << true << QList<QByteArray>{hex("080D"), hex("080E"), hex("45")};
    // The key-on answer comes 2.5 s late, 100 ms after Cancel; the radio
    // ignores the last switch-off. That 06 must not be taken for its answer.
    QTest::newRow("key-on answer 2.5 s late, after Cancel; the last switch-off ignored")
        << false << "late" << true << QList<QByteArray>{hex("080D"), hex("080E"), hex("45")};
}

void TestFormTest::transmitterNeverLeftOn()
{
    // The radio keyed, and an answer lost on the way: the program never
    // stops talking to it with the transmitter on, or says so.
    QFETCH(bool, chinese);
    QFETCH(QString, path);
    QFETCH(bool, warned);
    QFETCH(QList<QByteArray>, frames);
    Bench b(chinese);
    TestForm *w = b.openOnTwoChannels();
    QVERIFY(w);
    QPointer<TestForm> alive(w);
    DialogAnswerer answers;
    using vqtest::RadioFault;
    if (path == QLatin1String("channel")) {
        QVERIFY(b.loseTheSwitchOffThenPickAChannel(w));
        QVERIFY(b.heard(3 + int(frames.size())));
        QVERIFY(b.idle());
        QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
        QVERIFY(w->isVisible());
    } else {
        const bool late = path == QLatin1String("late");
        b.radio.withRadio([warned](FakeRadio &r) {
            r.faults << RadioFault::answerLost(hex("080D"));
            if (warned)
                r.faults << RadioFault::onFrame(RadioFault::Silence, hex("080E"));
        });
        QElapsedTimer sinceKeyOn;
        if (late) {
            answers.act([&sinceKeyOn](QWidget *box) {
                QPointer<QMessageBox> error = qobject_cast<QMessageBox *>(box);
                QTimer::singleShot(std::max<qint64>(0, 2400 - sinceKeyOn.elapsed()), Qt::PreciseTimer, box, [error] {
                    if (error)
                        error->button(QMessageBox::Cancel)->click();
                });
            });
        } else {
            answers.message(QMessageBox::Cancel);
        }
        if (late)
            answers.message(QMessageBox::Ok);
        else if (warned)
            answers.act([chinese](QWidget *box) {
                if (!qEnvironmentVariableIsEmpty("VQ_SHOTS"))
                    box->grab().save(QStringLiteral("%1/transmitter_warning_%2.png")
                                         .arg(qEnvironmentVariable("VQ_SHOTS"), chinese ? QStringLiteral("zh") : QStringLiteral("en")));
                qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            });
        QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
        sinceKeyOn.start();
        if (late)
            QTimer::singleShot(2500, Qt::PreciseTimer, b.form.get(), [&b] { b.radio.radioSends(hex("06")); });
        QVERIFY(answers.waitDone(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(b.form->isEnabled());
        QVERIFY(b.heard(3 + int(frames.size())));
        QVERIFY(!b.radioState().active);
        const QList<vqtest::SeenDialog> boxes = answers.messageBoxes();
        QCOMPARE(boxes.size(), warned ? 2 : 1);
        if (warned) {
            QCOMPARE(boxes[1].text, chinese ? QStringLiteral("对讲机可能仍在发射。请在对讲机上关闭发射。")
                                            : QStringLiteral("The radio may still be transmitting. Switch it off at the radio."));
            QCOMPARE(boxes[1].title, chinese ? QStringLiteral("警告") : QStringLiteral("Warning"));
            QCOMPARE(boxes[1].icon, QMessageBox::Warning);
        }
    }
    QCOMPARE(b.frames().mid(3), frames);
    QCOMPARE(b.radioState().transmitting, warned);
}

void TestFormTest::tuningDialogGivesTheTransmitterBack_data()
{
    QTest::addColumn<bool>("warned");  // the dialog's last switch-off goes unanswered
    QTest::newRow("the dialog's last switch-off answered") << false;
    QTest::newRow("unanswered: the user is told, the window shows transmit") << true;
}

void TestFormTest::tuningDialogGivesTheTransmitterBack()
{
    // In RF High Power the user keys the radio; a value change is refused
    // and the link error cancelled. The dialog switches the transmitter off
    // before it goes, or says it could not; the test-mode window shows what
    // the dialog left and its next command switches off first.
    QFETCH(bool, warned);
    using vqtest::RadioFault;
    Bench b;
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    auto *dialog = qobject_cast<TunningForm1 *>(b.enterTuningItem(w, 0));
    QVERIFY(dialog);
    QTest::mouseClick(dialog->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QTRY_VERIFY(!dialog->session().awaitingReply());
    QCOMPARE(bitmapOf(dialog->PicPtt), int(IndicatorRed));
    b.radio.withRadio([warned](FakeRadio &r) {
        r.faults << RadioFault::onFrame(RadioFault::WrongFirstByte, hex("1220"));
        if (warned)
            r.faults << RadioFault::onFrame(RadioFault::Silence, hex("080E"));
    });
    DialogAnswerer answers;
    answers.message(QMessageBox::Cancel);
    if (warned)
        answers.message(QMessageBox::Ok);
    const int before = int(b.frames().size());
    QPointer<TunningForm1> alive(dialog);
    QTest::mouseClick(dialog->page(0)->updValue->upButton(), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled(), 5000);
    // The refused value, then the last switch-off: confirmed by a second
    // 08 0E, or unanswered (the dialog can be gone before the radio has it).
    QVERIFY(b.heard(before + (warned ? 2 : 3)));
    QCOMPARE(b.frames().mid(before).last(), hex("080E"));
    QCOMPARE(answers.messageBoxes().size(), warned ? 2 : 1);
    QCOMPARE(b.radioState().transmitting, warned);
    QCOMPARE(bitmapOf(w->PicPtt), int(warned ? IndicatorRed : IndicatorGreen));
    QCOMPARE(w->PicChannelTx->isVisible(), warned);

    // The window's next command: the switch-off first while it may be on.
    const int sent = int(b.frames().size());
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QVERIFY(b.heard(sent + (warned ? 3 : 1)));
    QVERIFY(b.idle());
    QCOMPARE(b.frames().last(), hex("46"));
    if (warned)
        QCOMPARE(b.frames().mid(sent, 2), (QList<QByteArray>{hex("080E"), hex("080E")}));
    QVERIFY(!b.radioState().transmitting);
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
}

void TestFormTest::pttSwitchesOffWhileTransmitShows()
{
    // A run ends with the warning: the transmitter may still be on. The next
    // test-mode window shows transmit from the start; the radio refuses its
    // first switch-off, and one PTT click switches the radio off.
    using vqtest::RadioFault;
    Bench b;
    TestForm *w = b.openThroughTheMenu();
    QVERIFY(w);
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QVERIFY(b.idle());
    // Close: the radio ignores its switch-off, Cancel, and the last one.
    b.radio.withRadio([](FakeRadio &r) {
        r.faults << RadioFault::onFrame(RadioFault::Silence, hex("080E"))
                 << RadioFault::onFrame(RadioFault::Silence, hex("080E"));
    });
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Cancel).message(QMessageBox::Ok);
        QPointer<TestForm> alive(w);
        QTest::mouseClick(w->CmdClose, Qt::LeftButton);
        QVERIFY(answers.waitDone(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QCOMPARE(answers.messageBoxes().size(), 2);
        QCOMPARE(answers.messageBoxes()[1].title, QStringLiteral("Warning"));
    }
    QVERIFY(b.leftTestMode());
    QVERIFY(b.radioState().transmitting);
    QVERIFY(b.p.TransmitterMayBeOn);
    QVERIFY(b.form->isEnabled());

    // Program > Test Mode again.
    b.radio.withRadio([](FakeRadio &r) { r.faults << RadioFault::onFrame(RadioFault::WrongFirstByte, hex("080E")); });
    const int entered = int(b.frames().size());
    b.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.form.get()));
    QTest::keyClick(b.form.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&b] { return b.window() != nullptr; }, 20000));
    w = b.window();
    // The entry's 5 + 32 frames, then the window's switch-off, refused.
    QVERIFY(b.heard(entered + 5 + 32 + 1));
    QVERIFY(b.idle());
    QCOMPARE(b.frames().last(), hex("080E"));
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorRed));
    QVERIFY(w->PicChannelTx->isVisible());
    // The load went no further: the radio has no test channel and no
    // signalling from this window (it is on the last one the entry read),
    // and the window shows none.
    QCOMPARE(w->ComChannel->currentIndex(), -1);
    QCOMPARE(w->LabRxFreq->text(), QString());
    QCOMPARE(w->ComSignal->currentIndex(), -1);
    QCOMPARE(w->LabTxSignal->text(), QString());

    const int sent = int(b.frames().size());
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QVERIFY(b.heard(sent + 2));
    QVERIFY(b.idle());
    QCOMPARE(b.frames().mid(sent), (QList<QByteArray>{hex("080E"), hex("080E")}));
    QVERIFY(!b.radioState().transmitting);
    QVERIFY(!b.p.TransmitterMayBeOn);
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
}

void TestFormTest::unconfirmedSwitchOffPutsTheChannelBack()
{
    // Transmitting on test channel 1; channel 2 chosen, whose switch-off the
    // radio refuses: no error, the command goes no further, and the window
    // shows the channel the radio is on, transmitting.
    Bench b;
    TestForm *w = b.openOnTwoChannels();
    QVERIFY(w);
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    QTRY_VERIFY(b.radioState().transmitting);
    QVERIFY(b.idle());
    b.radio.withRadio([](FakeRadio &r) {
        r.faults << vqtest::RadioFault::onFrame(vqtest::RadioFault::WrongFirstByte, hex("080E"));
    });
    w->ComChannel->setFocus();
    QTest::keyClick(w->ComChannel, Qt::Key_Down);
    QCOMPARE(w->ComChannel->currentText(), QStringLiteral("2"));
    QVERIFY(b.heard(5));
    QVERIFY(b.idle());
    QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("080D"), hex("080E")}));
    QCOMPARE(b.radioState().channel, 1);
    QVERIFY(b.radioState().transmitting);
    QCOMPARE(w->ComChannel->currentText(), QStringLiteral("1"));
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("150.00000MHz"));
    QCOMPARE(b.p.SelectedTestChannel, 1);
    QCOMPARE(w->ComSignal->currentText(), QStringLiteral("1"));
    QCOMPARE(w->LabRxSignal->text(), QStringLiteral("None"));
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorRed));
}

void TestFormTest::unansweredBandwidthShowsNeither()
{
    // Narrow reaches the radio, which switches to narrow, but its answer is
    // lost: Retry. While the window waits for a quiet line the user clicks
    // PTT and another signalling, so Narrow goes again with a switch-off
    // first, which the radio refuses: Narrow ends short. The window cannot
    // know the bandwidth: neither indicator is lit. Tuning Mode takes the
    // bandwidth the radio was last sent.
    Bench b;
    TestForm *w = b.openOnTwoChannels();
    QVERIFY(w);
    b.radio.withRadio([](FakeRadio &r) {
        r.faults << vqtest::RadioFault::answerLost(hex("47"))
                 << vqtest::RadioFault::onFrame(vqtest::RadioFault::WrongFirstByte, hex("080E"));
    });
    DialogAnswerer answers;
    answers.message(QMessageBox::Retry);
    QTest::mouseClick(w->CmdNarrow, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(w->session().isAwaitingQuietLine());
    QTest::mouseClick(w->CmdPTT, Qt::LeftButton);
    w->ComSignal->setFocus();
    QTest::keyClick(w->ComSignal, Qt::Key_Down);
    QVERIFY2(w->session().isAwaitingQuietLine(), "the clicks came after the wait: too late to tell");
    QVERIFY(b.heard(6));
    QVERIFY(b.idle());
    QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("47"), hex("080E"), hex("1102")}));
    QVERIFY(b.radioState().narrow);
    QVERIFY(!w->PicWide->isVisible());
    QVERIFY(!w->PicNarrow->isVisible());
    // The rest is known, and shown.
    QCOMPARE(w->ComSignal->currentText(), QStringLiteral("2"));
    QCOMPARE(b.radioState().signalling, 2);
    QCOMPARE(w->ComChannel->currentText(), QStringLiteral("1"));
    QCOMPARE(w->LabRxFreq->text(), QStringLiteral("150.00000MHz"));
    QCOMPARE(bitmapOf(w->PicPtt), int(IndicatorGreen));
    QVERIFY(!b.radioState().transmitting);

    QList<TuningDialog> opened;
    b.p.OpenTuningDialog = [&](TuningDialog d) { opened << d; };
    const QRect dqtBalance = w->LvwTuneSel->visualItemRect(w->LvwTuneSel->item(2));
    QTest::mouseClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, dqtBalance.center());
    QTest::mouseClick(w->CmdTune, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 5000);
    QCOMPARE(opened[0], TuningDialog::TunningForm4);  // DQT Balance, narrow

    // Wide is known once the radio answers it.
    w->setEnabled(true);
    QVERIFY(b.idle());
    QTest::mouseClick(w->cmdWide, Qt::LeftButton);
    QVERIFY(w->PicWide->isVisible() && !w->PicNarrow->isVisible());
    QVERIFY(b.heard(10));
    QVERIFY(b.idle());
    QVERIFY(w->PicWide->isVisible() && !w->PicNarrow->isVisible());
    QVERIFY(!b.radioState().narrow);
}

void TestFormTest::closeRequestsWhileDisabled_data()
{
    QTest::addColumn<bool>("duringTuning");
    QTest::newRow("the main window during test mode") << false;
    QTest::newRow("the test-mode window during a tuning dialog") << true;
}

void TestFormTest::closeRequestsWhileDisabled()
{
    // A disabled window's close box does nothing: the main window's while
    // the test-mode window has the radio, the test-mode window's while a
    // tuning dialog has it. Enabled again, each takes the request.
    QFETCH(bool, duringTuning);
    Bench b;
    b.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.form.get()));
    b.form->setEnabled(false);
    TestForm *w = b.open();
    QVERIFY(w);
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    QWidget *target = b.form.get();
    QPointer<QWidget> dialog;
    if (duringTuning) {
        dialog = b.enterTuningItem(w, 11);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("TunningForm2"));
        QCOMPARE(b.radioState().item, 0x1C);
        target = w;
    }
    QVERIFY(!target->isEnabled());

    DialogAnswerer anything;
    anything.reject();  // were anything asked
    const int heardBefore = int(b.frames().size());
    QVERIFY(vqtest::requestClose(target));
    QTest::qWait(300);
    QVERIFY(anything.seen.isEmpty());
    QVERIFY(target->isVisible());
    QVERIFY(!target->isEnabled());
    QCOMPARE(b.p.testForm, static_cast<QWidget *>(w));
    QVERIFY(!b.p.AppExiting);
    QCOMPARE(int(b.frames().size()), heardBefore);
    QVERIFY(b.radioState().active);

    QPointer<TestForm> alive(w);
    if (duringTuning) {
        QVERIFY(dialog && dialog->isVisible());
        dialog->close();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled(), 5000);
        QVERIFY(vqtest::requestClose(w));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(b.leftTestMode());
        QCOMPARE(b.frames().mid(b.frames().size() - 2), (QList<QByteArray>{hex("1101"), hex("45")}));
    } else {
        QTest::mouseClick(w->CmdClose, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(b.leftTestMode());
        QVERIFY(b.form->isEnabled());
        QVERIFY(vqtest::requestClose(b.form.get()));
        QVERIFY(anything.waitDone());
        QCOMPARE(anything.seen.size(), 1);
        QCOMPARE(anything.seen[0].text, QStringLiteral("Do you wish to exit VQ-731 program？"));
        QVERIFY(b.form->isVisible());
    }
    QVERIFY(!b.radioState().active);
}

void TestFormTest::quietWaitTakesInput()
{
    // PTT on, then off, whose 08 0E the radio ignores; another channel
    // while its answer is awaited, the link error, Retry. While Retry waits for a quiet
    // line the window shows a busy cursor and takes the user's Close: once
    // the line is quiet the transmitter goes off and the radio leaves test
    // mode; the channel chosen before never goes.
    Bench b;
    TestForm *w = b.openOnTwoChannels();
    QVERIFY(w);
    QVERIFY(b.loseTheSwitchOffThenPickAChannel(w));
    QTRY_VERIFY(w->session().isAwaitingQuietLine());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QPointer<TestForm> alive(w);
    QTest::mouseClick(w->CmdClose, Qt::LeftButton);
    QVERIFY2(w->session().isAwaitingQuietLine(), "the click came after the wait: too late to tell");
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
    QVERIFY(b.heard(3 + 6));
    QCOMPARE(b.frames().mid(3),
             (QList<QByteArray>{hex("080D"), hex("080E"), hex("080E"), hex("080E"), hex("1101"), hex("45")}));
    QVERIFY(!b.radioState().transmitting);
    QVERIFY(!b.radioState().active);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestFormTest::closeDuringThePrintoutsWait_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("Close clicked by the program") << "Close";
    QTest::newRow("Close pressed through accessibility") << "accessibility";
    QTest::newRow("the main window's close box") << "main window";
}

void TestFormTest::closeDuringThePrintoutsWait()
{
    // The printout's wait takes no input, yet a close request that reaches
    // a window meanwhile (close() arrives as the close box's request does) is
    // carried out when the wait ends. The test-mode window's own Close takes
    // the place of the question: the radio leaves test mode, nothing is
    // asked. The main window's close box leaves the printout alone: the
    // question comes, and the main window, disabled in test mode, takes the
    // request as it takes any while disabled: it stays, nothing is asked.
    QFETCH(QString, closing);
    const bool ownClose = closing != QLatin1String("main window");
    Bench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tuning.pdf"));
    b.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.form.get()));
    TestForm *w = b.openPrintingTo(path);
    QVERIFY(w);
    QVERIFY(b.heard(3));
    QVERIFY(b.idle());
    // Counts the close requests that reach the main window itself.
    struct CloseCounter : QObject {
        int closes = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                ++closes;
            return false;
        }
    } mainCloses;
    b.form->installEventFilter(&mainCloses);

    DialogAnswerer answers;
    if (ownClose)
        answers.reject();  // were anything asked
    else
        answers.message(QMessageBox::Ok);
    QPointer<TestForm> alive(w);
    QTest::mouseClick(w->CmdPrint, Qt::LeftButton);
    if (closing == QLatin1String("accessibility")) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w->CmdClose);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (closing == QLatin1String("Close")) {
        w->CmdClose->click();
    } else {
        QVERIFY(vqtest::requestClose(b.form.get()));
    }
    if (ownClose) {
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(answers.seen.isEmpty());
        QVERIFY(b.heard(3 + 3));
        QCOMPARE(b.frames().mid(3), (QList<QByteArray>{hex("080E"), hex("1101"), hex("45")}));
        QVERIFY(!b.radioState().active);
        QVERIFY(b.form->isEnabled());
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("All tuning data print out."));
    QVERIFY(QFile::exists(path));
    answers.reject();  // were anything asked after the question
    QTRY_COMPARE(mainCloses.closes, 1);
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(b.form->isVisible());
    QVERIFY(!b.form->isEnabled());
    QVERIFY(!b.p.AppExiting);
    QVERIFY(alive && w->isVisible());
    QCOMPARE(b.frames().mid(3), QList<QByteArray>{hex("080E")});
    QVERIFY(b.radioState().active);
}

QTEST_MAIN(TestFormTest)
#include "tst_test_form.moc"

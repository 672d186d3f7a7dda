// The radio link's windows end to end: the main window's commands, the real
// transfer dialog, QSerialPort and timers against the fake radio on a
// pseudo-terminal; the port dialog's probe; the radio information window;
// the memory map typed into with real keys.

#include <QtTest>

#include "shell/Settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSettings>
#include <QSocketNotifier>
#include <QTableWidget>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "channels/ChannelForm.h"
#include "link/CPUForm.h"
#include "link/ComForm.h"
#include "link/ConnectForm.h"
#include "link/DJJInfoForm.h"
#include "link/LinkCommands.h"
#include "link/SessionDriver.h"
#include "platform/HelpViewer.h"
#include "platform/InputBlocker.h"
#include "shell/EditorWindow.h"
#include "shell/DefaultImage.h"
#include "shell/Document.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "support/DialogAnswerer.h"
#include "support/FakeRadioPty.h"
#include "support/MissingPort.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::FakeRadioPty;
using vqtest::RadioFault;

Q_DECLARE_METATYPE(vqtest::RadioFault)

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

void mapPort(int n, const QString &device)
{
    QSettings s = vq::OpenSettings();
    s.setValue(QStringLiteral("Ports/COM%1").arg(n), device);
    s.sync();
}

void unmapPorts()
{
    QSettings s = vq::OpenSettings();
    s.remove(QStringLiteral("Ports"));
    s.sync();
}

// The language the next main window starts in; none given is English.
void startInLanguage(const QString &language)
{
    QSettings s = vq::OpenSettings();
    if (language.isEmpty())
        s.remove(QStringLiteral("BackUp/Language"));
    else
        s.setValue(QStringLiteral("BackUp/Language"), language);
    s.sync();
}

// A radio memory a user could have: the defaults of a 6153 with channel 1 on
// 145.125 MHz and some bytes the program never interprets.
QByteArray radioMemory()
{
    Program r;
    r.image[addr::BandCode] = 0x01;
    r.image[addr::ModelCode] = 0xF8;
    InitAllFrameData(r);
    r.image.setBytes(0x010, hex("0025511400255114FFFFFFFF00B1B0FF"));
    for (int a = 0x180; a < 0x1B8; ++a)
        r.image[a] = uint8_t(a);
    for (int a = 0x340; a < 0x400; ++a)
        r.image[a] = uint8_t(a * 3);
    return r.image.toByteArray();
}

struct MainWindow {
    Program p;
    MDIForm1 form{p};
    MainWindow() { form.start(); }
};

ConnectForm *okOn(QWidget *w)
{
    auto *connect = qobject_cast<ConnectForm *>(w);
    if (connect)
        connect->cmdOK->click();
    return connect;
}

template <typename T>
T *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return qobject_cast<T *>(w);
    return nullptr;
}

}  // namespace

class LinkWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        unmapPorts();
        startInLanguage(QString());
    }
    void readReplacesTheDocument();
    void strayByteBeforeABlockIsCaught_data();
    void strayByteBeforeABlockIsCaught();
    void answerWaitingAtTheTimeOutCounts();
    void writeReachesTheRadioRangeByRange_data();
    void writeReachesTheRadioRangeByRange();
    void pulledLineLeavesTheDocumentAlone();
    void transferDialogRefusesToCloseWhileBusy();
    void cancelBeforeOkKeepsTheDocument();
    void closingTheDialogBeforeOk_data();
    void closingTheDialogBeforeOk();
    void helpOfTheTransferDialog_data();
    void helpOfTheTransferDialog();
    void writeRefusalOpensNoDialog();
    void pausesTakeNoInput();
    void missingPortShowsTheLinkError();
    void linkErrorInTheProgramsLanguage_data();
    void linkErrorInTheProgramsLanguage();
    void testModeEntryHandsTheRadioOver_data();
    void testModeEntryHandsTheRadioOver();
    void portDialogProbesOnce_data();
    void portDialogProbesOnce();
    void radioInformationWindow();
    void portChosenDuringASessionWaitsForTheNext_data();
    void portChosenDuringASessionWaitsForTheNext();
    void memoryMapEditing();
    void memoryMapModelChangeRenewsTheDocument();
};

void LinkWindowsTest::readReplacesTheDocument()
{
    FakeRadioPty radio;
    QVERIFY(radio.isOpen());
    const QByteArray memory = radioMemory();
    radio.withRadio([&](vqtest::FakeRadio &r) { r.memory = memory; });
    mapPort(1, radio.devicePath());

    MainWindow w;
    w.p.PriorityChannelInvalid = true;
    w.p.SelectedChannel = 5;
    w.p.CurrentFileName = QStringLiteral("/tmp/other.dat");
    w.p.HasFile = true;
    DialogAnswerer answers;
    answers.act([](QWidget *d) { QVERIFY(okOn(d)); }).message(QMessageBox::Ok);
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone());

    QCOMPARE(answers.seen[0].className, QStringLiteral("vq::ConnectForm"));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Read data from radio"));
    const QList<vqtest::SeenDialog> boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Reading Completed"));
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QCOMPARE(w.p.image.toByteArray(), memory);
    QVERIFY(!w.p.PriorityChannelInvalid);
    QCOMPARE(w.p.CurrentFileName, QStringLiteral("VQ-731.dat"));
    QVERIFY(w.form.windowTitle().contains(QStringLiteral("VQ-731.dat")));
    QCOMPARE(w.p.SelectedChannel, 1);  // the channel list was reloaded
    QCOMPARE(w.p.channelForm->cellText(1, 1), QStringLiteral("145.12500"));
    QVERIFY(w.form.editorSubWindow(0)->isVisible());
    QVERIFY(w.form.isEnabled());
    QVERIFY(!w.p.SessionActive);
    QVERIFY(w.form.MnuProgramRead->isEnabled());
}

void LinkWindowsTest::strayByteBeforeABlockIsCaught_data()
{
    QTest::addColumn<RadioFault>("fault");
    // The radio sends a 57 one byte time after the 06 that comes before
    // block 1: it answers no frame.
    QTest::newRow("a 57 after the 06 before block 1") << RadioFault::strayAfter(3, 0x57);
    // A 57 comes after the request has left and the block's last byte is
    // lost: an answer of the right length with its mark, one byte off.
    QTest::newRow("block 1 behind a 57, one byte short") << RadioFault::shifted(RadioFault::readBlockFrame(1), 0x57);
    QTest::newRow("block 9 behind a 57, one byte short") << RadioFault::shifted(RadioFault::readBlockFrame(9), 0x57);
}

void LinkWindowsTest::strayByteBeforeABlockIsCaught()
{
    // On a line at the real rate. The read ends in the link error, never
    // with a block shifted by one byte; Retry reads it all again.
    QFETCH(RadioFault, fault);
    FakeRadioPty radio(true);
    QVERIFY(radio.isOpen());
    const QByteArray memory = radioMemory();
    radio.withRadio([&](vqtest::FakeRadio &r) {
        r.memory = memory;
        r.faults << fault;
    });
    mapPort(1, radio.devicePath());

    MainWindow w;
    const QByteArray before = w.p.image.toByteArray();
    bool documentKeptAtTheError = false;
    DialogAnswerer answers;
    answers.act([](QWidget *d) { QVERIFY(okOn(d)); });
    answers.act([&](QWidget *box) {
        documentKeptAtTheError = w.p.image.toByteArray() == before;
        auto *message = qobject_cast<QMessageBox *>(box);
        QAbstractButton *retry = message->button(QMessageBox::Retry);
        (retry ? retry : message->buttons().value(0))->click();
    });
    answers.message(QMessageBox::Ok);
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone(15000));
    const QList<vqtest::SeenDialog> boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, QStringLiteral("please check all connections and communication port settings."));
    QVERIFY(documentKeptAtTheError);
    QCOMPARE(boxes[1].text, QStringLiteral("Reading Completed"));
    QCOMPARE(w.p.image.toByteArray(), memory);
    QCOMPARE(radio.withRadio([](vqtest::FakeRadio &r) { return r.sessions; }), 2);
}

void LinkWindowsTest::answerWaitingAtTheTimeOutCounts()
{
    // The radio answers the identity request; the program is held up
    // elsewhere until its time-out is due, and when it looks again the
    // answer waits in the system, unread, while the time-out's timer comes
    // before the port's read event. The answer counts: no link error.
    //
    // The hold runs in a timer event, so the time-out is not handled in the
    // same pass; it wakes a socket notifier of the test's own, which the
    // next turn of the event loop handles first: there the radio answers and
    // the test waits until the answer is in the system. The port saw nothing
    // when that turn looked, so the time-out's timer comes next.
    FakeRadioPty radio;
    QVERIFY(radio.isOpen());
    const QByteArray memory = radioMemory();
    QByteArray identity;
    radio.withRadio([&](vqtest::FakeRadio &r) {
        r.memory = memory;
        identity = r.identity;
        r.faults << RadioFault::answerLost(hex("02"));  // the test sends it itself
    });
    mapPort(1, radio.devicePath());

    int wakeFds[2];
    QVERIFY(::pipe(wakeFds) == 0);
    QSocketNotifier wake(wakeFds[0], QSocketNotifier::Read);
    QPointer<ConnectForm> form;
    bool answerInSystem = false;
    QObject::connect(&wake, &QSocketNotifier::activated, [&] {
        char c;
        [[maybe_unused]] auto n = ::read(wakeFds[0], &c, 1);
        wake.setEnabled(false);
        radio.radioSends(identity);
        QElapsedTimer waited;
        waited.start();
        while (form && !(answerInSystem = form->driver().serialLink().bytesInSystem() >= identity.size()) &&
               waited.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto [heard, heardAtMs] = radio.withRadio([](vqtest::FakeRadio &r) {
            const qsizetype i = r.frames.indexOf(QByteArray(1, char(0x02)));
            return std::pair{i >= 0, i >= 0 ? r.frameTimes.at(i) : qint64(0)};
        });
        if (!heard)
            return;
        watch.stop();
        // Held up until the time-out, armed as the request left, is due.
        const auto due = std::chrono::steady_clock::time_point(std::chrono::milliseconds(heardAtMs + kReadTimeoutMs + 20));
        while (std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const char c = 0;
        [[maybe_unused]] auto n = ::write(wakeFds[1], &c, 1);
    });

    MainWindow w;
    DialogAnswerer answers;
    answers.act([&](QWidget *d) {
        form = okOn(d);
        watch.start();
    });
    // The link error, should it come, is cancelled.
    answers.act([](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        QAbstractButton *cancel = message->button(QMessageBox::Cancel);
        (cancel ? cancel : message->buttons().value(0))->click();
    });
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone());
    wake.setEnabled(false);
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    QVERIFY(answerInSystem);
    const QList<vqtest::SeenDialog> boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Reading Completed"));
    QCOMPARE(w.p.image.toByteArray(), memory);
    QCOMPARE(radio.withRadio([](vqtest::FakeRadio &r) { return r.sessions; }), 1);
}

void LinkWindowsTest::writeReachesTheRadioRangeByRange_data()
{
    QTest::addColumn<int>("doubledAnswer");  // the packet the radio answers 06 06, 0 none
    QTest::newRow("every packet answered once") << 0;
    QTest::newRow("packet 5 answered twice") << 5;
}

void LinkWindowsTest::writeReachesTheRadioRangeByRange()
{
    QFETCH(int, doubledAnswer);
    FakeRadioPty radio;
    QByteArray before(1024, '\0');
    for (int i = 0; i < before.size(); ++i)
        before[i] = char(i * 5 + 1);
    radio.withRadio([&](vqtest::FakeRadio &r) {
        r.memory = before;
        r.setModel(0x01, 0xF8);
        if (doubledAnswer)
            r.faults << RadioFault::at(RadioFault::Doubled, RadioFault::writePacketFrame(doubledAnswer));
    });
    mapPort(1, radio.devicePath());

    MainWindow w;
    w.p.image.setBytes(0, radioMemory());
    w.p.image.setBytes(0x300, QByteArray("EMBEDDED MESSAGE"));
    w.p.PTTCodeCheckArmed = true;
    w.p.PTTCodeMissing = 1;
    w.p.image[0x010 + 14] = 0xB0;  // no channel with PTT ID on: the check disarms
    DialogAnswerer answers;
    answers.act([](QWidget *d) { QVERIFY(okOn(d)); });
    // A doubled answer puts the line out of step: the link error, and Retry
    // writes everything again.
    if (doubledAnswer)
        answers.message(QMessageBox::Retry);
    answers.message(QMessageBox::Ok);
    w.form.MnuProgramWrite->trigger();
    QVERIFY(answers.waitDone(10000));
    QCOMPARE(answers.messageBoxes().size(), doubledAnswer ? 2 : 1);
    if (doubledAnswer)
        QCOMPARE(answers.messageBoxes().first().title, QStringLiteral("Error"));
    QCOMPARE(answers.messageBoxes().last().text, QStringLiteral("Writing Completed"));

    const QByteArray after = radio.withRadio([](vqtest::FakeRadio &r) { return r.memory; });
    const RadioImage &doc = w.p.image;
    QCOMPARE(after.mid(0x000, 0x10), hex("FFFFFFFFFFFFFFFFFFFFFF00FFFF03FF"));
    QCOMPARE(after.mid(0x010, 0x170), doc.bytes(0x010, 0x170));
    QCOMPARE(after.mid(0x180, 0x38), before.mid(0x180, 0x38));
    QCOMPARE(after.mid(0x1B8, 0x188), doc.bytes(0x1B8, 0x188));
    QCOMPARE(after.mid(0x340, 0xC0), before.mid(0x340, 0xC0));
    QCOMPARE(after.mid(0x300, 16), QByteArray("EMBEDDED MESSAGE"));
    QCOMPARE(int(doc[0x01C]), 0x00);  // the signalling flags went out cleared
    QVERIFY(!w.p.PTTCodeCheckArmed);
    // The try that completed sent each of the 49 packets once, the end frame
    // last. The end frame is not answered: the radio can read it after the
    // message has come.
    const auto endFrameHeard = [&radio] {
        return radio.withRadio([](vqtest::FakeRadio &r) { return r.frames.value(r.frames.size() - 1) == hex("45"); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(endFrameHeard(), 5000);
    QList<QByteArray> frames = radio.withRadio([](vqtest::FakeRadio &r) { return r.frames; });
    frames = frames.mid(frames.lastIndexOf(QByteArray("PROGRAM")));
    QCOMPARE(frames.size(), 3 + 49 + 1);
    QCOMPARE(frames.at(3 + 5).left(3), hex("570050"));
    QCOMPARE(frames.last(), hex("45"));
}

void LinkWindowsTest::pulledLineLeavesTheDocumentAlone()
{
    FakeRadioPty radio;
    radio.withRadio([&](vqtest::FakeRadio &r) {
        r.memory = radioMemory();
        r.faults << RadioFault::at(RadioFault::LineDrop, RadioFault::readBlockFrame(8));
    });
    mapPort(1, radio.devicePath());

    MainWindow w;
    const RadioImage before = w.p.image;
    w.p.PriorityChannelInvalid = true;
    const QString caption = w.form.windowTitle();
    QPointer<ConnectForm> dialog;
    int progressAtError = -1;
    DialogAnswerer answers;
    answers.act([&](QWidget *d) { dialog = okOn(d); })
        .act([&](QWidget *box) {
            progressAtError = dialog ? dialog->PrgValue->value() : -1;
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Cancel)->click();
        });
    QElapsedTimer clock;
    clock.start();
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone());

    const QList<vqtest::SeenDialog> boxes = answers.messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("please check all connections and communication port settings."));
    QCOMPARE(boxes[0].title, QStringLiteral("Error"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons.size(), 2);
    QCOMPARE(progressAtError, 7);
    QVERIFY(!dialog);  // Cancel closed the transfer dialog
    QVERIFY(w.p.image == before);
    QVERIFY(w.p.PriorityChannelInvalid);
    QCOMPARE(w.form.windowTitle(), caption);
    QVERIFY(w.form.isEnabled());
    QVERIFY(!w.p.SessionActive);
}

void LinkWindowsTest::transferDialogRefusesToCloseWhileBusy()
{
    FakeRadioPty radio(true);  // at the real line rate: the read takes a while
    mapPort(1, radio.devicePath());
    MainWindow w;
    bool visibleAfterClose = false;
    bool visibleAfterEscape = false;
    DialogAnswerer answers;
    answers
        .act([&](QWidget *d) {
            auto *form = okOn(d);
            QTest::qWait(50);
            form->close();
            visibleAfterClose = form->isVisible();
            QTest::keyClick(form, Qt::Key_Escape);
            visibleAfterEscape = form->isVisible();
        })
        .message(QMessageBox::Ok);
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone(10000));
    QVERIFY(visibleAfterClose);
    QVERIFY(visibleAfterEscape);
    QCOMPARE(answers.messageBoxes().last().text, QStringLiteral("Reading Completed"));
}

void LinkWindowsTest::cancelBeforeOkKeepsTheDocument()
{
    FakeRadioPty radio;
    mapPort(1, radio.devicePath());
    MainWindow w;
    w.p.UseChinese = true;
    w.form.MnuWindowSub[0]->setVisible(false);
    const RadioImage before = w.p.image;
    DialogAnswerer answers;
    answers.act([](QWidget *d) {
        auto *form = qobject_cast<ConnectForm *>(d);
        QCOMPARE(form->cmdCancel->text(), QStringLiteral("取消(&C)"));
        form->cmdCancel->click();
    });
    w.form.MnuProgramWrite->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen[0].title, QStringLiteral("向对讲机写入数据"));
    QVERIFY(radio.withRadio([](vqtest::FakeRadio &r) { return r.heard.isEmpty(); }));
    QVERIFY(w.p.image == before);
    // The channel list's Window-menu entry comes back for channel 1.
    QVERIFY(w.form.MnuWindowSub[0]->isVisible());
    QVERIFY(!w.form.MnuWindowSub[0]->isChecked());
}

void LinkWindowsTest::closingTheDialogBeforeOk_data()
{
    QTest::addColumn<int>("how");  // 0 Cancel button, 1 Escape, 2 close box
    QTest::addColumn<bool>("editorsStay");
    QTest::newRow("Cancel") << 0 << true;
    QTest::newRow("Escape") << 1 << true;
    QTest::newRow("close box") << 2 << false;
}

void LinkWindowsTest::closingTheDialogBeforeOk()
{
    QFETCH(int, how);
    QFETCH(bool, editorsStay);
    MainWindow w;
    w.form.MnuViewTreeView->trigger();
    QVERIFY(w.p.TreeViewFormOpen);
    DialogAnswerer answers;
    answers.act([how](QWidget *d) {
        auto *form = qobject_cast<ConnectForm *>(d);
        if (how == 0)
            form->cmdCancel->click();
        else if (how == 1)
            QTest::keyClick(form, Qt::Key_Escape);
        else
            form->close();
    });
    w.form.MnuProgramRead->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(w.p.TreeViewFormOpen, editorsStay);
    QCOMPARE(w.form.editorWindow(kTreeWindow) != nullptr, editorsStay);
    QVERIFY(w.form.editorSubWindow(0)->isVisible());
}

void LinkWindowsTest::helpOfTheTransferDialog_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("f1");
    QTest::addColumn<QString>("page");
    QTest::newRow("read, Help") << false << false << "readradio";
    QTest::newRow("read, F1") << false << true << "readradio";
    QTest::newRow("write, F1") << true << true << "writeradio";
}

void LinkWindowsTest::helpOfTheTransferDialog()
{
    QFETCH(bool, write);
    QFETCH(bool, f1);
    QFETCH(QString, page);
    MainWindow w;
    QString shown;
    DialogAnswerer answers;
    answers.act([&](QWidget *d) {
        auto *form = qobject_cast<ConnectForm *>(d);
        if (f1) {
            form->cmdOK->setFocus();
            QTest::keyClick(form->cmdOK, Qt::Key_F1);
        } else {
            form->cmdHelp->click();
        }
        if (HelpViewer *help = HelpViewer::instance())
            shown = help->currentPage();
        form->cmdCancel->click();
    });
    (write ? w.form.MnuProgramWrite : w.form.MnuProgramRead)->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(shown, QStringLiteral(":/help/VQ-731_e/html/%1.htm").arg(page));
    if (HelpViewer *help = HelpViewer::instance())
        help->close();
}

void LinkWindowsTest::writeRefusalOpensNoDialog()
{
    MainWindow w;
    w.p.PriorityChannelInvalid = true;
    w.p.QuorlinkOwnIDInvalid = true;
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    w.form.MnuProgramWrite->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].className, QStringLiteral("QMessageBox"));
    QCOMPARE(answers.seen[0].text, QStringLiteral("The following setting is incorrect.\r\n\r\n\"Priority Channel\""));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
}

void LinkWindowsTest::portDialogProbesOnce_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK takes the port") << true;
    QTest::newRow("Cancel keeps the old one") << false;
}

void LinkWindowsTest::portDialogProbesOnce()
{
    QFETCH(bool, ok);
    FakeRadioPty radio3, radio5;
    for (int n = 1; n <= 20; ++n)
        mapPort(n, vqtest::missingPort(n));
    mapPort(3, radio3.devicePath());
    mapPort(5, radio5.devicePath());
    // COM7 names COM3's device by another name, as a by-id link does.
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("ttyLink"));
    QVERIFY(QFile::link(radio3.devicePath(), link));
    mapPort(7, link);
    MainWindow w;
    QList<bool> enabled;
    QString tooltip, caption;
    DialogAnswerer answers;
    answers.act([&](QWidget *d) {
        auto *form = qobject_cast<ComForm *>(d);
        QVERIFY(QTest::qWaitFor([form] { return !form->probing(); }, 30000));
        for (QRadioButton *o : form->optPort)
            enabled << o->isEnabled();
        QVERIFY(form->optPort[0]->isChecked());  // COM1, not usable, stays selected
        tooltip = form->optPort[2]->toolTip();
        caption = form->optPort[9]->text();
        QTest::mouseClick(form->optPort[4], Qt::LeftButton);
        (ok ? form->cmdOK : form->cmdCancel)->click();
    });
    w.form.MnuSetupCommunicationPort->trigger();
    QVERIFY(answers.waitDone());

    QList<bool> expected(20, false);
    expected[2] = expected[4] = expected[6] = true;
    QCOMPARE(enabled, expected);
    QCOMPARE(tooltip, radio3.devicePath());
    QCOMPARE(caption, QStringLiteral("COM 10"));
    QCOMPARE(w.p.ComPortNumber, ok ? 5 : 1);
    QCOMPARE(w.form.StatusPanel[1]->text(), ok ? QStringLiteral("COM5") : QStringLiteral("COM1"));
    // One probe per device: the device of COM3 and COM7 heard it once.
    QCOMPARE(radio3.withRadio([](vqtest::FakeRadio &r) { return r.heard; }), QByteArray("ATI1\r"));
    QCOMPARE(radio5.withRadio([](vqtest::FakeRadio &r) { return r.heard; }), QByteArray("ATI1\r"));
    // The probe closed every port again.
    QSerialPort again(radio3.devicePath());
    QVERIFY(again.open(QIODevice::ReadWrite));
}

void LinkWindowsTest::radioInformationWindow()
{
    FakeRadioPty radio;
    QByteArray info(34, '\0');
    info[13] = 'A';
    info.replace(17, 8, "12345678");
    radio.withRadio([&](vqtest::FakeRadio &r) {
        r.radioInfo = info;
        r.setModel(0x01, 0xF8);  // the window describes the document, not the radio
    });
    mapPort(1, radio.devicePath());
    MainWindow w;
    w.p.image[addr::ModelCode] = 0xFC;
    w.p.image[addr::BandCode] = 0x41;
    auto *link = w.form.findChild<MainWindowLink *>();
    QSignalSpy ended(link, &MainWindowLink::sessionEnded);
    w.form.MnuToolRadioInformation->trigger();
    // No second session meanwhile, and no port probe.
    QVERIFY(!w.form.MnuToolRadioInformation->isEnabled());
    QVERIFY(!w.form.MnuSetupCommunicationPort->isEnabled());
    QVERIFY(ended.wait(3000));
    QCOMPARE(ended.at(0).at(0).value<LinkOutcome>(), LinkOutcome::RadioInfoReady);
    QCOMPARE(radio.withRadio([](vqtest::FakeRadio &r) { return r.frames; }),
             (QList<QByteArray>{"PROGRAM", hex("02"), hex("06"), "NRK", hex("06"), "P", hex("06"), hex("45")}));

    auto *window = topLevel<DJJInfoForm>("DJJInfoForm");
    QVERIFY(window);
    QVERIFY(!w.form.isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("Radio Information"));
    QCOMPARE(window->LabModel->text(), QStringLiteral("7454"));
    QCOMPARE(window->LabFreq->text(), QStringLiteral("UHF: 400-430 MHz(M3)"));
    QCOMPARE(window->LabSN->text(), QStringLiteral(" A 12345678"));
    QCOMPARE(window->LabVersion->text(), QStringLiteral("V1.0"));
    QPointer<DJJInfoForm> guard(window);
    window->close();  // the title bar's close, as the Close button
    QTRY_VERIFY(!guard);
    QVERIFY(w.form.isEnabled());
    QVERIFY(w.form.MnuToolRadioInformation->isEnabled());
    QVERIFY(w.form.MnuSetupCommunicationPort->isEnabled());
}

void LinkWindowsTest::portChosenDuringASessionWaitsForTheNext_data()
{
    QTest::addColumn<bool>("remapped");
    QTest::newRow("the port dialog chooses COM2") << false;
    QTest::newRow("COM1 comes to name another device") << true;
}

void LinkWindowsTest::portChosenDuringASessionWaitsForTheNext()
{
    // The main window stays usable while its session runs; a port chosen
    // meanwhile, or another device taking the session's COM number (an
    // adaptor pulled and another plugged), is not the one the running
    // session opens again: it keeps the device it started on.
    QFETCH(bool, remapped);
    FakeRadioPty radio, other;
    mapPort(1, radio.devicePath());
    mapPort(2, other.devicePath());
    MainWindow w;
    auto *link = w.form.findChild<MainWindowLink *>();
    QSignalSpy ended(link, &MainWindowLink::sessionEnded);
    DialogAnswerer answers;
    answers.message(QMessageBox::Cancel);  // the link error, should it come
    w.form.MnuToolRadioInformation->trigger();
    // The port was set up and closed again; the first frame opens it anew.
    if (remapped)
        mapPort(1, other.devicePath());
    else
        w.p.ComPortNumber = 2;
    QVERIFY(ended.wait(3000));
    QVERIFY(answers.seen.isEmpty());
    QCOMPARE(ended.at(0).at(0).value<LinkOutcome>(), LinkOutcome::RadioInfoReady);
    QCOMPARE(radio.withRadio([](vqtest::FakeRadio &r) { return r.frames.size(); }), 8);
    QVERIFY(other.withRadio([](vqtest::FakeRadio &r) { return r.heard.isEmpty(); }));
    auto *window = topLevel<DJJInfoForm>("DJJInfoForm");
    QVERIFY(window);
    QPointer<DJJInfoForm> guard(window);
    window->close();
    QTRY_VERIFY(!guard);
}

void LinkWindowsTest::memoryMapEditing()
{
    MainWindow w;
    const RadioImage before = w.p.image;
    const QString oldCell = QStringLiteral("%1").arg(before[0x22], 2, 16, QLatin1Char('0')).toUpper();
    QStringList cells;
    QString address;
    QString pasted;
    DialogAnswerer answers;
    auto typeOn = [](CPUForm *f, int row, int column, const QString &keys) {
        f->msgMemory->setCurrentCell(row - 1, column);
        QTest::keyClicks(f->msgMemory, keys.left(1));
        QTest::keyClicks(f->txtMemory, keys.mid(1));
    };
    answers.act([&](QWidget *d) {
        auto *f = qobject_cast<CPUForm *>(d);
        QCOMPARE(f->cellText(28, 9), QStringLiteral("50"));  // 0x1B8, the model string
        // 7 and Enter: "07", one cell to the right.
        typeOn(f, 1, 1, QStringLiteral("7"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        cells << f->cellText(1, 1);
        address = f->lblAddr->text();
        // A third digit is dropped; lower case becomes upper case.
        typeOn(f, 2, 2, QStringLiteral("ab9"));
        QTest::keyClick(f->txtMemory, Qt::Key_Enter);
        cells << f->cellText(2, 2);
        // Escape puts the old text back.
        typeOn(f, 3, 3, QStringLiteral("12"));
        QTest::keyClick(f->txtMemory, Qt::Key_Escape);
        cells << f->cellText(3, 3);
        // An emptied editor stores FF.
        f->msgMemory->setCurrentCell(3, 4);
        QTest::keyClick(f->msgMemory, Qt::Key_Return);
        QTest::keyClick(f->txtMemory, Qt::Key_Backspace);
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        cells << f->cellText(4, 4);
        // Enter in column F of row 17 moves to row 18, column 0; in the very
        // last cell it stays.
        typeOn(f, 17, 16, QStringLiteral("5"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        cells << QStringLiteral("%1,%2").arg(f->currentRow()).arg(f->currentColumn());
        typeOn(f, 64, 16, QStringLiteral("E"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        cells << QStringLiteral("%1,%2").arg(f->currentRow()).arg(f->currentColumn()) << f->lblAddr->text();
        // Text that is not two hexadecimal digits cannot get in, pasted or not.
        f->BeginMemoryCellEdit(5, 5);
        f->txtMemory->selectAll();
        f->txtMemory->insert(QStringLiteral("Z9"));
        pasted = f->txtMemory->text();
        // Down and Page Down do not move the grid under the open editor, and
        // Enter stores into the cell it was opened on.
        typeOn(f, 5, 3, QStringLiteral("7"));
        QTest::keyClick(f->txtMemory, Qt::Key_Down);
        QTest::keyClick(f->txtMemory, Qt::Key_PageDown);
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        cells << f->cellText(5, 3) << QStringLiteral("%1,%2").arg(f->currentRow()).arg(f->currentColumn());
        // OK with the editor still open keeps its edit.
        typeOn(f, 6, 6, QStringLiteral("C3"));
        f->cmdOK->click();
    });
    w.form.MnuProgramMemoryMap->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(cells, (QStringList{"07", "AB", oldCell, "FF", "18,1", "64,16", "03FF", "07", "5,4"}));
    QCOMPARE(address, QStringLiteral("0001"));
    QVERIFY(pasted != QStringLiteral("Z9"));
    QCOMPARE(int(w.p.image[0x000]), 0x07);
    QCOMPARE(int(w.p.image[0x011]), 0xAB);
    QCOMPARE(int(w.p.image[0x033]), 0xFF);
    QCOMPARE(int(w.p.image[0x10F]), 0x05);
    QCOMPARE(int(w.p.image[0x3FF]), 0x0E);
    QCOMPARE(int(w.p.image[0x055]), 0xC3);
    QCOMPARE(int(w.p.image[0x042]), 0x07);
    QCOMPARE(int(w.p.image[0x052]), int(before[0x052]));
    QCOMPARE(int(w.p.image[0x022]), int(before[0x022]));
}

void LinkWindowsTest::memoryMapModelChangeRenewsTheDocument()
{
    MainWindow w;
    w.p.CurrentFileName = QStringLiteral("/tmp/mine.dat");
    w.p.HasFile = true;
    const RadioImage before = w.p.image;
    DialogAnswerer answers;
    answers.act([](QWidget *d) {
        auto *f = qobject_cast<CPUForm *>(d);
        f->msgMemory->setCurrentCell(27, 15);  // 0x1BE, the model code
        QTest::keyClicks(f->msgMemory, QStringLiteral("F"));
        QTest::keyClicks(f->txtMemory, QStringLiteral("9"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        f->msgMemory->setCurrentCell(0, 1);   // another edit, lost in the new document
        QTest::keyClicks(f->msgMemory, QStringLiteral("1"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        f->cmdOK->click();
    }).act([](QWidget *d) {
        // Cancel leaves the document alone, edits or not.
        auto *f = qobject_cast<CPUForm *>(d);
        QTest::keyClicks(f->msgMemory, QStringLiteral("3"));
        QTest::keyClick(f->txtMemory, Qt::Key_Return);
        f->cmdCancel->click();
    });
    w.form.MnuProgramMemoryMap->trigger();
    QCOMPARE(int(w.p.image.modelCode()), 0xF9);
    QCOMPARE(w.p.CurrentFileName, QStringLiteral("VQ-731.dat"));
    QVERIFY(w.p.SavedImage == w.p.image);
    QVERIFY(!(w.p.image == before));
    const RadioImage renewed = w.p.image;
    w.form.MnuProgramMemoryMap->trigger();
    QVERIFY(answers.waitDone());
    QVERIFY(w.p.image == renewed);
}

void LinkWindowsTest::pausesTakeNoInput()
{
    // A session's wait keeps the window painting and the timers running but
    // lets no key or click through.
    QLineEdit edit;
    edit.show();
    InputBlocker blocker;
    blocker.setActive(true);
    QTest::keyClicks(&edit, QStringLiteral("12"));
    QTest::mouseDClick(&edit, Qt::LeftButton);
    bool timerRan = false;
    QTimer::singleShot(5, [&] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QCOMPARE(edit.text(), QString());
    blocker.setActive(false);
    QTest::keyClicks(&edit, QStringLiteral("34"));
    QCOMPARE(edit.text(), QStringLiteral("34"));
}

void LinkWindowsTest::missingPortShowsTheLinkError()
{
    mapPort(1, vqtest::missingPort());
    MainWindow w;
    auto *link = w.form.findChild<MainWindowLink *>();
    QSignalSpy ended(link, &MainWindowLink::sessionEnded);
    DialogAnswerer answers;
    answers.message(QMessageBox::Retry).message(QMessageBox::Cancel);
    w.form.MnuToolRadioInformation->trigger();
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).value<LinkOutcome>(), LinkOutcome::Cancelled);
    QCOMPARE(answers.messageBoxes().size(), 2);
    QCOMPARE(answers.messageBoxes()[0].text, QStringLiteral("please check all connections and communication port settings."));
    QVERIFY(w.form.isEnabled());
    QVERIFY(w.form.MnuToolRadioInformation->isEnabled());
}

void LinkWindowsTest::linkErrorInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("English") << "0" << "please check all connections and communication port settings." << "Error"
                             << QStringList{"Retry", "Cancel"};
    QTest::newRow("Chinese") << "1" << "检查所有连接及通信端口设置。" << "错误" << QStringList{"重试", "取消"};
}

void LinkWindowsTest::linkErrorInTheProgramsLanguage()
{
    // The radio never answers Radio Information's first frame: the link
    // error, its buttons too in the program's language.
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    FakeRadioPty radio;
    radio.withRadio([](vqtest::FakeRadio &r) { r.faults << RadioFault::at(RadioFault::LineDrop, 1); });
    mapPort(1, radio.devicePath());
    startInLanguage(language);
    MainWindow w;
    auto *link = w.form.findChild<MainWindowLink *>();
    QSignalSpy ended(link, &MainWindowLink::sessionEnded);
    DialogAnswerer answers;
    answers.act([&language](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!qEnvironmentVariableIsEmpty("VQ_SHOTS"))
            box->grab().save(QStringLiteral("%1/link_error_%2.png").arg(qEnvironmentVariable("VQ_SHOTS"), language));
        box->button(QMessageBox::Cancel)->click();
    });
    w.form.MnuToolRadioInformation->trigger();
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, text);
    QCOMPARE(answers.seen[0].title, title);
    QCOMPARE(answers.seen[0].buttons, buttons);
    QCOMPARE(answers.seen[0].defaultButton, buttons.value(0));
    QCOMPARE(radio.withRadio([](vqtest::FakeRadio &r) { return r.frames; }), QList<QByteArray>{"PROGRAM"});
}

void LinkWindowsTest::testModeEntryHandsTheRadioOver_data()
{
    QTest::addColumn<bool>("sameChannels");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("all channels agree") << true << false;
    QTest::newRow("channel 3 differs") << false << false;
    QTest::newRow("channel 3 differs, Chinese") << false << true;
}

void LinkWindowsTest::testModeEntryHandsTheRadioOver()
{
    QFETCH(bool, sameChannels);
    QFETCH(bool, chinese);
    MainWindow w;
    w.p.UseChinese = chinese;
    FakeRadioPty radio;
    QByteArray memory = w.p.image.toByteArray();
    if (!sameChannels)
        memory[0x280 + 8 * 2 + 1] = char(0x77);
    radio.withRadio([&](vqtest::FakeRadio &r) { r.memory = memory; });
    mapPort(1, radio.devicePath());
    auto *link = w.form.findChild<MainWindowLink *>();
    bool mainEnabledAtHandOver = true;
    int handOvers = 0;
    link->openTestForm = [&] {
        mainEnabledAtHandOver = w.form.isEnabled();
        ++handOvers;
        w.form.setEnabled(true);  // as the test-mode window does when it closes
    };
    QSignalSpy ended(link, &MainWindowLink::sessionEnded);
    DialogAnswerer answers;
    if (!sameChannels)
        answers.message(QMessageBox::Ok);
    link->MnuProgramTestMode_Click();
    // 37 exchanges: a bound generous for a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
    const QList<QByteArray> frames = radio.withRadio([](vqtest::FakeRadio &r) { return r.frames; });
    QCOMPARE(frames.value(0), QByteArray("TUNING "));
    QVERIFY(!frames.contains(hex("45")));  // the radio stays in test mode
    if (sameChannels) {
        QCOMPARE(ended.at(0).at(0).value<LinkOutcome>(), LinkOutcome::TestModeReady);
        QCOMPARE(handOvers, 1);
        QVERIFY(!mainEnabledAtHandOver);
        QCOMPARE(frames.size(), 5 + 32);
    } else {
        QCOMPARE(ended.at(0).at(0).value<LinkOutcome>(), LinkOutcome::TestFrequencyMismatch);
        QCOMPARE(handOvers, 0);
        QCOMPARE(frames.size(), 5 + 6);
        const auto box = answers.messageBoxes().value(0);
        QCOMPARE(box.title, chinese ? QStringLiteral("警告") : QStringLiteral("Error"));
        QCOMPARE(box.text, chinese ? QStringLiteral("测试频率不匹配。\r\n执行\"从对讲机读取数据\"\r\n或\"向对讲机写入数据\"。")
                                   : QStringLiteral("Test Frequency mismatch.\r\nExecute read data from radio\r\nor write to radio."));
        QVERIFY(w.form.isEnabled());
    }
}

QTEST_MAIN(LinkWindowsTest)
#include "tst_link_windows.moc"

// The signalling windows in the running main window: opened from the Edit
// menu and the navigation tree, their help pages by F1 and the Help button in
// both languages, and with the Write command: a Quorlink setup without its
// own fleet and ID is refused however the flags were left, a complete one
// reaches the transfer dialog, and File > New leaves a DTMF document writable
// without the field that was being typed.

#include <QtTest>

#include <QTabWidget>

#include "channels/ChannelEditForm.h"
#include "link/ConnectForm.h"
#include "shell/DefaultImage.h"
#include "signalling/DTMFForm.h"
#include "signalling/QuorlinkForm.h"
#include "SignallingSession.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

const QString kOwnRefusal =
    QStringLiteral("The following setting is incorrect.\r\n\r\n\"Fleet(Own)\"\r\n\"ID(Own)\"");

struct Session : vqtest::SignallingSession {
    explicit Session() : SignallingSession(false, 1) {}  // PTT ID type Quorlink

    // Program > Write: the refusal's text, or the transfer dialog's class
    // after Cancel in it.
    QString write()
    {
        DialogAnswerer answers;
        answers.act([](QWidget *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                box->button(QMessageBox::Ok)->click();
            else if (auto *dialog = qobject_cast<ConnectForm *>(d))
                dialog->cmdCancel->click();
        });
        form->MnuProgramWrite->trigger();
        if (!answers.waitDone())
            return QStringLiteral("no dialog");
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeModalWidget() && waited.elapsed() < 5000)
            QTest::qWait(10);
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form.get());
        return answers.seen.value(0).className == QLatin1String("QMessageBox") ? answers.seen[0].text
                                                                                : answers.seen.value(0).className;
    }
};

}  // namespace

class SignallingWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openedFromMenuAndTree_data();
    void openedFromMenuAndTree();
    void helpPages_data();
    void helpPages();
    void ownFleetAndIDAtWrite_data();
    void ownFleetAndIDAtWrite();
    void channelEditorDoesNotLiftTheRefusal();
    void newLeavesADtmfDocumentWritable();
};

void SignallingWindowsTest::openedFromMenuAndTree_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("tree");
    for (int slot : {SlotDTMF, SlotQuorlink}) {
        QTest::addRow("slot %d, Edit menu", slot) << slot << false;
        QTest::addRow("slot %d, tree", slot) << slot << true;
    }
}

void SignallingWindowsTest::openedFromMenuAndTree()
{
    QFETCH(int, slot);
    QFETCH(bool, tree);
    vqtest::SignallingSession s;
    const bool dtmf = slot == SlotDTMF;
    s.openAndCloseFromMenuOrTree(slot, dtmf ? s.form->MnuEditDTMF : s.form->MnuEditQuorlink, tree,
                                 dtmf ? "vq::DTMFForm" : "vq::QuorlinkForm");
}

void SignallingWindowsTest::helpPages_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("field");  // on the second tab
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("DTMF, English") << int(SlotDTMF) << "txtIDCode" << false << ":/help/VQ-731_e/html/dtmf.htm"
                                   << "DTMF";
    QTest::newRow("DTMF, Chinese") << int(SlotDTMF) << "txtIDCode" << true << ":/help/VQ-731_c/html/dtmf.htm"
                                   << QString::fromUtf8("DTMF(双音多频)");
    QTest::newRow("Quorlink, English") << int(SlotQuorlink) << "txtID" << false
                                       << ":/help/VQ-731_e/html/quorlink.htm" << "Quorlink";
    QTest::newRow("Quorlink, Chinese") << int(SlotQuorlink) << "txtID" << true
                                       << ":/help/VQ-731_c/html/quorlink.htm" << QString::fromUtf8("Quorlink(群组数传)");
}

void SignallingWindowsTest::helpPages()
{
    // F1 in a field and the Help button open the window's page of the
    // language.
    QFETCH(int, slot);
    QFETCH(QString, field);
    QFETCH(bool, chinese);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    vqtest::SignallingSession s(chinese);
    auto *window = s.open<FeatureEditor>(slot);
    QVERIFY(window);
    auto *box = window->findChild<QWidget *>(field);
    QVERIFY(box);
    if (!box->isVisible()) {
        window->findChild<QTabWidget *>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
    }
    s.checkHelpPage(window, box, page, heading);
}

void SignallingWindowsTest::ownFleetAndIDAtWrite_data()
{
    QTest::addColumn<QString>("keys");  // into the own fleet; "^" Up
    QTest::addColumn<QString>("outcome");
    QTest::newRow("defaults") << "" << kOwnRefusal;
    QTest::newRow("a fleet alone") << "150" << kOwnRefusal;
    QTest::newRow("both, by the Up key") << "^" << "vq::ConnectForm";
}

void SignallingWindowsTest::ownFleetAndIDAtWrite()
{
    QFETCH(QString, keys);
    QFETCH(QString, outcome);
    Session s;
    QuorlinkForm *w = s.open<QuorlinkForm>(SlotQuorlink);
    s.focusOn(w->txtFleet);
    for (QChar c : keys) {
        if (c == QLatin1Char('^'))
            s.key(Qt::Key_Up);
        else
            s.type(QString(c));
    }
    s.leave();  // accepting a fleet clears the flag: Write looks at the image
    QVERIFY(!s.program.QuorlinkOwnIDInvalid || keys.isEmpty());
    QCOMPARE(s.write(), outcome);
}

void SignallingWindowsTest::channelEditorDoesNotLiftTheRefusal()
{
    Session s;
    s.loadSample();
    ChannelEditForm *editor = s.openChannelEditor(2);
    QVERIFY(editor);
    s.focusOn(editor->ComPTTID);  // builds the Quorlink list, clearing the flag
    QVERIFY(!s.program.QuorlinkOwnIDInvalid);
    QCOMPARE(s.write(), kOwnRefusal);
}

void SignallingWindowsTest::newLeavesADtmfDocumentWritable()
{
    Session s;
    s.program.image[addr::PTTIDType] = 0;
    DTMFForm *w = s.open<DTMFForm>(SlotDTMF);
    w->SSTab1->setCurrentIndex(1);
    s.focusOn(w->txtIDCode);
    s.type(QStringLiteral("12"));  // refused if it were accepted
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);  // "All data will be cleared."
    s.form->MnuFileNew->trigger();
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(!s.form->editorWindow(SlotDTMF));
    QCOMPARE(answers.seen.size(), 1);  // no "Invalid Data."
    s.reactivate();
    RadioImage fresh = s.program.image;
    InitAllFrameData(fresh);
    QCOMPARE(s.program.image, fresh);
    QCOMPARE(s.write(), QStringLiteral("vq::ConnectForm"));
}

QTEST_MAIN(SignallingWindowsTest)
#include "tst_signalling_windows.moc"

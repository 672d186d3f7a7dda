// The commands that take the document out of the program (Write, Save, Save
// As, Print, Test Mode, which compares the radio's test channels with the
// document's, and Exit, which asks whether to save it) take the entry being
// typed in an editor window first, as leaving the field would; an entry the
// field refuses stops the command. Typed into
// the real windows with real keys; the write goes to the fake radio on a
// pseudo-terminal through the real serial code.

#include <QtTest>

#include <functional>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include "channels/ChannelEditForm.h"
#include "features/EmbedInfoForm.h"
#include "features/FeatureSession.h"
#include "features/OptionalForm.h"
#include "features/ScanForm.h"
#include "link/ConnectForm.h"
#include "print/frmPrintList.h"
#include "shell/Settings.h"
#include "signalling/DTMFForm.h"
#include "support/DialogAnswerer.h"
#include "support/FakeRadioPty.h"
#include "testmode/TestChannelForm.h"
#include "testmode/TestChannelTable.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::FakeRadioPty;
using vqtest::FeatureSession;

namespace {

enum class Command { WriteKey, WriteMenu, WriteToolbar, Save, SaveAs, Print, TestModeKey, TestModeMenu, Exit };
enum class Entry {
    Tot,                  // Optional Features, the time-out timer
    ChannelListFrequency,  // the channel list's in-place editor
    ChannelEditorFrequency,
    TestFrequency,        // the test-frequency editor's cell editor
    TestFrequencyBehind,  // the same, its window left for another
    EmbeddedMessage,
};

}  // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Entry)

namespace {

bool isWrite(Command c) { return c == Command::WriteKey || c == Command::WriteMenu || c == Command::WriteToolbar; }
bool isTestMode(Command c) { return c == Command::TestModeKey || c == Command::TestModeMenu; }

void mapPort(const QString &device)
{
    QSettings s = vq::OpenSettings();
    s.setValue(QStringLiteral("Ports/COM1"), device);
    s.sync();
}

// The main window with the fake radio on COM1 (a 6153, as the document) and
// a data file the document was saved to.
struct Fixture : FeatureSession {
    FakeRadioPty radio;
    QTemporaryDir folder;
    QString file;       // the document's file
    QString otherFile;  // offered to Save As
    QByteArray fileBefore;

    Fixture()
    {
        radio.withRadio([](vqtest::FakeRadio &r) {
            r.memory = QByteArray(1024, char(0xFF));
            r.setModel(0x01, 0xF8);
        });
        mapPort(radio.devicePath());
        file = folder.filePath(QStringLiteral("saved.dat"));
        QVERIFY(form->SaveDocument(file));
        fileBefore = readFile(file);
        otherFile = folder.filePath(QStringLiteral("other.dat"));
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray radioMemory() { return radio.withRadio([](vqtest::FakeRadio &r) { return r.memory; }); }
    int framesSent() { return int(radio.withRadio([](vqtest::FakeRadio &r) { return r.frames.size(); })); }

    // Runs the command the way the user gives it, while `answers` waits for
    // its dialogs.
    void run(Command c)
    {
        switch (c) {
        case Command::WriteKey: QTest::keyClick(focus(), Qt::Key_W, Qt::ControlModifier); break;
        case Command::WriteMenu: form->MnuProgramWrite->trigger(); break;
        case Command::WriteToolbar:
            QTest::mouseClick(form->Toolbar1->widgetForAction(form->ToolbarButton[9]), Qt::LeftButton);
            break;
        case Command::Save: QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier); break;
        case Command::SaveAs: form->MnuFileSaveAs->trigger(); break;
        case Command::Print: QTest::keyClick(focus(), Qt::Key_P, Qt::ControlModifier); break;
        case Command::TestModeKey: QTest::keyClick(focus(), Qt::Key_T, Qt::ControlModifier); break;
        case Command::TestModeMenu: form->MnuProgramTestMode->trigger(); break;
        case Command::Exit: form->MnuFileExit->trigger(); break;
        }
    }
};

}  // namespace

class EntryBeforeCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandTakesTheTypedEntry_data();
    void commandTakesTheTypedEntry();
    void refusedEntryStopsTheCommand_data();
    void refusedEntryStopsTheCommand();
};

void EntryBeforeCommandsTest::commandTakesTheTypedEntry_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<Command>("command");
    const std::pair<Command, const char *> all[] = {
        {Command::WriteKey, "Ctrl+W"}, {Command::WriteMenu, "Program > Write"},
        {Command::WriteToolbar, "Write button"}, {Command::Save, "Ctrl+S"},
        {Command::SaveAs, "Save As"}, {Command::Print, "Ctrl+P"}};
    for (const auto &[command, name] : all)
        QTest::addRow("TOT, %s", name) << Entry::Tot << command;
    QTest::newRow("channel list, Ctrl+W") << Entry::ChannelListFrequency << Command::WriteKey;
    QTest::newRow("channel list, Ctrl+S") << Entry::ChannelListFrequency << Command::Save;
    QTest::newRow("channel editor, Ctrl+W") << Entry::ChannelEditorFrequency << Command::WriteKey;
    QTest::newRow("channel editor, Ctrl+S") << Entry::ChannelEditorFrequency << Command::Save;
    QTest::newRow("test frequency, Ctrl+W") << Entry::TestFrequency << Command::WriteKey;
    QTest::newRow("test frequency, Ctrl+S") << Entry::TestFrequency << Command::Save;
    QTest::newRow("test frequency behind another window, Ctrl+W") << Entry::TestFrequencyBehind << Command::WriteKey;
    QTest::newRow("embedded message, Ctrl+S") << Entry::EmbeddedMessage << Command::Save;
    // The radio's test channel 1 is the one typed: the entry finds them alike.
    QTest::newRow("test frequency, Ctrl+T") << Entry::TestFrequency << Command::TestModeKey;
    QTest::newRow("test frequency behind another window, Program > Test Mode")
        << Entry::TestFrequencyBehind << Command::TestModeMenu;
    QTest::newRow("TOT, Exit: the change is offered for saving") << Entry::Tot << Command::Exit;
}

void EntryBeforeCommandsTest::commandTakesTheTypedEntry()
{
    QFETCH(Entry, entry);
    QFETCH(Command, command);
    Fixture s;

    // The entry typed, not yet accepted; what accepting it stores, and what
    // the window shows afterwards where it stays open.
    int address = 0;
    QByteArray accepted;
    std::function<QString()> showing;
    QString shown;
    switch (entry) {
    case Entry::Tot: {
        auto *w = s.open<OptionalForm>(SlotOptionalFeatures);
        s.focusOn(w->txtTOT);
        s.type(QStringLiteral("100"));
        address = 0x130;
        accepted = QByteArray::fromHex("07");  // 105 s
        showing = [w] { return w->txtTOT->text(); };
        shown = QStringLiteral("105");
        break;
    }
    case Entry::ChannelListFrequency:
        s.goTo(1, 1);  // the RX frequency
        s.type(QStringLiteral("145.5"));
        QVERIFY(s.list->txtInputBox->isVisible());
        address = ChannelAddress(1);
        accepted = QByteArray::fromHex("00005514");
        showing = [&s] { return s.list->txtInputBox->isVisible() ? QStringLiteral("(editing)") : s.cell(1, 1); };
        shown = QStringLiteral("145.50000");
        break;
    case Entry::ChannelEditorFrequency: {
        s.loadSample();
        ChannelEditForm *w = s.openChannelEditor(2);
        QVERIFY(w);
        s.focusOn(w->txtRxFreq);
        s.type(QStringLiteral("146.1"));
        address = ChannelAddress(2);
        accepted = QByteArray::fromHex("00006114");
        showing = [w] { return w->txtRxFreq->text(); };
        shown = QStringLiteral("146.10000");
        break;
    }
    case Entry::TestFrequency:
    case Entry::TestFrequencyBehind: {
        auto *w = s.open<TestChannelForm>(SlotTestFrequency);
        QVERIFY(w);
        w->msgTestFreq->setFocus();
        w->msgTestFreq->setCurrentCell(1, TestChannelForm::kRxColumn);
        s.type(QStringLiteral("150.2"));
        QVERIFY(w->isEditing());
        if (entry == Entry::TestFrequencyBehind) {
            // Another window takes the focus: the edit stays open there.
            s.grid()->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(s.form->mdiArea()->activeSubWindow(), s.form->editorSubWindow(SlotChannelList));
            QVERIFY(w->isEditing());
        }
        address = TestChannelAddress(1);
        accepted = QByteArray::fromHex("00000215");  // 150.20000
        showing = [w] {
            return w->isEditing() ? QStringLiteral("(editing)")
                                  : w->msgTestFreq->textMatrix(1, TestChannelForm::kRxColumn);
        };
        shown = QStringLiteral("150.20000");
        break;
    }
    case Entry::EmbeddedMessage: {
        auto *w = s.open<EmbedInfoForm>(SlotEmbeddedMessage);
        s.focusOn(w->txtMsg[0]);
        s.type(QStringLiteral("HELLO"));
        address = 0x300;
        accepted = QByteArrayLiteral("HELLO");
        showing = [w] { return w->txtMsg[0]->text(); };
        shown = QStringLiteral("HELLO");
        break;
    }
    }
    const QByteArray before = s.bytes(address, int(accepted.size()));
    QVERIFY2(before != accepted, "the entry is still being typed");

    QByteArray atPrint;
    DialogAnswerer answers;
    switch (command) {
    case Command::WriteKey:
    case Command::WriteMenu:
    case Command::WriteToolbar:
        answers.act([](QWidget *d) {
            auto *dialog = qobject_cast<ConnectForm *>(d);
            QVERIFY(dialog);
            dialog->cmdOK->click();
        });
        answers.message(QMessageBox::Ok);
        break;
    case Command::Save: answers.message(QMessageBox::Ok); break;  // the overwrite warning
    case Command::SaveAs: answers.file(s.otherFile); break;
    case Command::Exit:
        answers.message(QMessageBox::Yes);  // exit
        answers.message(QMessageBox::Yes);  // save the changes
        answers.file(s.otherFile);
        break;
    case Command::TestModeKey:
    case Command::TestModeMenu: {
        // The radio holds what the document holds once the entry is taken.
        QByteArray memory = s.program.image.toByteArray();
        memory.replace(address, accepted.size(), accepted);
        s.radio.withRadio([&memory](vqtest::FakeRadio &r) { r.memory = memory; });
        // A box would be the test channels' mismatch: it is closed and
        // counted below.
        answers.act([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        break;
    }
    case Command::Print:
        answers.act([&](QWidget *d) {
            QVERIFY(qobject_cast<frmPrintList *>(d));
            atPrint = s.bytes(address, int(accepted.size()));
            static_cast<QDialog *>(d)->reject();
        });
        break;
    }
    s.run(command);
    if (isTestMode(command)) {
        // The test-mode window opens; closed, it takes the radio out of test
        // mode and gives the main window back.
        QVERIFY(QTest::qWaitFor([&] { return s.program.testForm || !answers.seen.isEmpty(); }, 10000));
        QCOMPARE(answers.seen.size(), 0);
        QVERIFY(s.program.testForm);
        s.program.testForm->close();
        QVERIFY(QTest::qWaitFor([&s] { return !s.program.testForm && s.form->isEnabled(); }, 10000));
        QCOMPARE(s.radioMemory().mid(address, accepted.size()), accepted);  // what the radio was compared with
    } else {
        QVERIFY(answers.waitDone(10000));
    }

    if (isWrite(command)) {
        QCOMPARE(answers.messageBoxes().last().text, QStringLiteral("Writing Completed"));
        QCOMPARE(s.radioMemory().mid(address, accepted.size()), accepted);
    } else if (command == Command::Print) {
        QCOMPARE(atPrint, accepted);
    } else if (!isTestMode(command)) {
        const QString saved = command == Command::Save ? s.file : s.otherFile;
        QCOMPARE(Fixture::readFile(saved).mid(16 + address, accepted.size()), accepted);
    }
    QCOMPARE(s.bytes(address, int(accepted.size())), accepted);
    // A window that stays shows the entry as accepted (the write closes
    // the editor windows, the exit every window).
    if (!isWrite(command) && !isTestMode(command) && command != Command::Exit)
        QCOMPARE(showing(), shown);
}

void EntryBeforeCommandsTest::refusedEntryStopsTheCommand_data()
{
    QTest::addColumn<bool>("idCode");  // else the scan's priority channel
    QTest::addColumn<Command>("command");
    const std::pair<Command, const char *> all[] = {{Command::WriteKey, "Ctrl+W"},
                                                    {Command::WriteToolbar, "Write button"},
                                                    {Command::Save, "Ctrl+S"},
                                                    {Command::SaveAs, "Save As"},
                                                    {Command::Print, "Ctrl+P"},
                                                    {Command::TestModeKey, "Ctrl+T"},
                                                    {Command::TestModeMenu, "Program > Test Mode"}};
    for (const auto &[command, name] : all)
        QTest::addRow("DTMF ID code, %s", name) << true << command;
    QTest::newRow("DTMF ID code, Exit: not even asked") << true << Command::Exit;
    QTest::newRow("priority channel, Ctrl+W") << false << Command::WriteKey;
    QTest::newRow("priority channel, Ctrl+S") << false << Command::Save;
    QTest::newRow("priority channel, Ctrl+T") << false << Command::TestModeKey;
}

void EntryBeforeCommandsTest::refusedEntryStopsTheCommand()
{
    // An ID code of two digits, or a priority channel that is not
    // programmed, is refused as leaving the field refuses it: the message,
    // the text accepted before; the command does not run, and the focus
    // stays in the field.
    QFETCH(bool, idCode);
    QFETCH(Command, command);
    Fixture s;
    QLineEdit *field = nullptr;
    QString message;
    if (idCode) {
        s.program.image.setBytes(0x120, QByteArray("123") + QByteArray(7, char(0xFF)));
        auto *w = s.open<DTMFForm>(SlotDTMF);
        w->SSTab1->setCurrentIndex(1);
        field = w->txtIDCode;
        s.focusOn(field);
        QCOMPARE(field->text(), QStringLiteral("123"));
        s.type(QStringLiteral("12"));
        message = QStringLiteral("Invalid Data.");
    } else {
        s.loadSample();  // channels 2 and 5
        s.program.image[0x160] = 0x01;  // Fixed, on channel 2
        s.program.image[0x161] = 0x02;
        auto *w = s.open<ScanForm>(SlotScanInformation);
        field = w->txtPriorityCH;
        s.focusOn(field);
        field->selectAll();
        s.type(QStringLiteral("7"));
        message = QStringLiteral("Channel must be selected\r\nfrom the programmed Channel's");
    }
    const QString accepted = idCode ? QStringLiteral("123") : QStringLiteral("2");
    const RadioImage imageBefore = s.program.image;

    // The refusal's message is answered; any dialog of the command is
    // cancelled, so that a command that does run comes back.
    DialogAnswerer answers;
    for (int k = 0; k < 3; ++k)
        answers.act([](QWidget *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            else if (auto *dialog = qobject_cast<QDialog *>(d))
                dialog->reject();
        });
    s.run(command);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, message);
    QCOMPARE(answers.seen[0].title, QStringLiteral("Error"));
    QCOMPARE(answers.seen[0].icon, QMessageBox::Critical);

    s.reactivate();
    QCOMPARE(s.focus(), static_cast<QWidget *>(field));
    QCOMPARE(field->text(), accepted);
    QVERIFY(s.program.image == imageBefore);
    QCOMPARE(s.framesSent(), 0);
    QCOMPARE(Fixture::readFile(s.file), s.fileBefore);
    QVERIFY(!QFile::exists(s.otherFile));
    QVERIFY(s.form->isVisible());
}

QTEST_MAIN(EntryBeforeCommandsTest)
#include "tst_entry_before_commands.moc"

// The main window offscreen: start-up from the settings file, the exit
// questions and the settings written at exit, and the document commands
// through the real menu actions on files in a temporary folder.

#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include "channels/ChannelForm.h"
#include "platform/HelpViewer.h"
#include "shell/DataFile.h"
#include "shell/DefaultImage.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/AppSession.h"
#include "support/DialogAnswerer.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

QString settingsPath()
{
    // Used by each helper below, so all of them work on the file that the program itself reads and
    // writes.
    return SettingsStore::filePath();
}

void writeSettings(const QMap<QString, QString> &values)
{
    // Removing the file first means that only the given keys exist; sync writes them before a
    // Session reads the file.
    QFile::remove(settingsPath());
    QSettings s = OpenSettings();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.setValue(it.key(), it.value());
    s.sync();
}

QString readSettingsText()
{
    QFile f(settingsPath());
    // A missing file gives an empty string, so the callers' contains checks fail instead of
    // reading stale text.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An empty array on failure makes the callers' comparisons fail.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed open records the failure and returns from this helper only; the calling test goes
    // on and fails at its own checks.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using Session = vqtest::AppSession;

// While it lives, every file write beyond 100 bytes fails, as on a full disk:
// the file-size limit is reached. (Unless the program ignores the signal
// that the limit raises, the write ends the program.)
struct FullDisk {
    rlimit saved{};
    FullDisk()
    {
        // Both limits are kept so the destructor can put the soft limit back.
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tiny = saved;
        // Only the soft limit is lowered; the hard limit stays, so raising the soft limit again in
        // the destructor is allowed.
        tiny.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void settingsFileWrittenByHand();
    void firstRun();
    void startupFromSettings_data();
    void startupFromSettings();
    void menusAndToolbar();
    void clockPanels();
    void exitWritesSettings();
    void exitQuestions_data();
    void exitQuestions();
    void newDocument();
    void saveNewThenOverwrite();
    void saveAsCancelled();
    void openFiles_data();
    void openFiles();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void memoryMapCommand();
    void saveAsStartsAtTheDocumentsFile();
    void failedSaveKeepsOldFileAndProgram();
    void exitWithFailedSaveStays();
    void memoryMapGesture_data();
    void memoryMapGesture();
    void shortcutsWithChildWindowsOpen_data();
    void shortcutsWithChildWindowsOpen();
    void viewToggles();
    void helpTopicsFollowLanguage();
    void aboutBoxIsSingle();
    void rendersInBothLanguages_data();
    void rendersInBothLanguages();
};

void MainWindowTest::init()
{
    // Each test starts without a settings file, as a first run does, unless it writes one itself.
    QFile::remove(settingsPath());
}

void MainWindowTest::settingsFileWrittenByHand()
{
    // The file a user (or the README) edits: <config>/VQ-731/VQ-731.conf.
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VQ-731/VQ-731.conf");
    QCOMPARE(settingsPath(), path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Language=1 in a file written by hand gives a Chinese start, as the caption checked below
    // shows.
    writeFile(path, "[BackUp]\nLastModel=50:37:34:35:34:41:FC:FF\nLanguage=1\n");
    {
        Session s;
        QCOMPARE(s.form->windowTitle(), QStringLiteral("VQ-731 [7454: UHF: 400-430 MHz(M3)] [ 文件名:VQ-731.dat]"));
        // Switched in memory just before exit, so the written file must show Language=0 while
        // keeping the model line.
        s.program.UseChinese = false;
        DialogAnswerer answers;
        // Yes to the exit question; a fresh document asks nothing more.
        answers.message(QMessageBox::Yes);
        s.form->MnuFileExit->trigger();
        QVERIFY(answers.waitDone());
    }
    const QByteArray text = readFile(path);
    QVERIFY2(text.contains("LastModel=50:37:34:35:34:41:FC:FF"), text.constData());
    QVERIFY2(text.contains("Language=0"), text.constData());
}

void MainWindowTest::firstRun()
{
    Session s;
    QCOMPARE(s.form->windowTitle(), QStringLiteral("VQ-731 [6153: VHF: 136-174 MHz(M)] [ File Name:VQ-731.dat]"));
    QVERIFY(!s.program.UseChinese);
    QSettings st = OpenSettings();
    // On a first run the default model is written to the settings, but no Language key is written.
    QCOMPARE(st.value(QStringLiteral("BackUp/LastModel")).toString(), QStringLiteral("50:36:31:35:33:01:F8:FF"));
    QVERIFY(!st.contains(QStringLiteral("BackUp/Language")));
    // The eight bytes at 0x1B8 hold the same values as the colon-separated LastModel setting.
    QCOMPARE(s.program.image.bytes(0x1B8, 8), QByteArray::fromHex("503631353301F8FF"));
    // A new document counts as saved, so exiting asks no save question.
    QVERIFY(s.program.SavedImage == s.program.image);
    // The channel list is the one child window, with its Window-menu entry.
    QVERIFY(s.form->editorSubWindow(0));
    QVERIFY(s.form->editorSubWindow(0)->isVisible());
    QVERIFY(s.form->windowMenuVisible());
    QVERIFY(s.form->MnuWindowSub[0]->isVisible());
    QCOMPARE(s.form->MnuWindowSub[0]->text(), QStringLiteral(" Channel Information [ Channel - 1 ]"));
}

void MainWindowTest::startupFromSettings_data()
{
    QTest::addColumn<QString>("lastModel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileMenu");
    // The two bytes 21 and F9, in positions 5 and 6 of the model string, are the ones
    // openFiles_data places at 0x1BD and 0x1BE; both tests expect the same "7457 ... 450-490"
    // caption.
    QTest::newRow("7457 M, Chinese") << "xx:xx:xx:xx:xx:21:F9:xx" << "1"
                                     << "VQ-731 [7457: UHF: 450-490 MHz(M)] [ 文件名:VQ-731.dat]" << "文件(&F)";
    QTest::newRow("7453 C7, English") << "50:37:34:35:33:73:F8:FF" << "0"
                                      << "VQ-731 [7453: UHF: 400-470 MHz(C7)] [ File Name:VQ-731.dat]" << "&File";
    // The rows show that "2" also gives Chinese, while "abc", a malformed model or an empty one
    // fall back to English and the first-run model.
    QTest::newRow("language 2 is Chinese") << "50:36:31:35:33:01:F8:FF" << "2"
                                           << "VQ-731 [6153: VHF: 136-174 MHz(M)] [ 文件名:VQ-731.dat]" << "文件(&F)";
    QTest::newRow("malformed model, text language") << "garbage" << "abc"
                                                    << "VQ-731 [6153: VHF: 136-174 MHz(M)] [ File Name:VQ-731.dat]" << "&File";
    QTest::newRow("empty model") << "" << "0"
                                 << "VQ-731 [6153: VHF: 136-174 MHz(M)] [ File Name:VQ-731.dat]" << "&File";
}

void MainWindowTest::startupFromSettings()
{
    QFETCH(QString, lastModel);
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, fileMenu);
    writeSettings({{QStringLiteral("BackUp/LastModel"), lastModel}, {QStringLiteral("BackUp/Language"), language}});
    Session s;
    QCOMPARE(s.form->windowTitle(), caption);
    QCOMPARE(s.form->MnuFile->title(), fileMenu);
    // Entry 0 and the channel list carry the list's load caption.
    const QString entry0 = s.program.UseChinese ? QStringLiteral(" 信道信息 [信道-1]")
                                                : QStringLiteral(" Channel Information [ Channel - 1 ]");
    QCOMPARE(s.form->MnuWindowSub[0]->text(), entry0);
    QCOMPARE(s.form->channelForm()->windowTitle(), entry0);
}

void MainWindowTest::menusAndToolbar()
{
    writeSettings({{QStringLiteral("BackUp/LastModel"), QString::fromLatin1(kDefaultLastModel)},
                   {QStringLiteral("BackUp/Language"), QStringLiteral("0")}});
    Session s;
    MDIForm1 &f = *s.form;
    struct Item {
        QAction *action;
        const char *text;
        const char *shortcut;
    };
    // An empty shortcut string means the action has no shortcut: an empty QKeySequence prints as
    // "".
    const Item items[] = {
        {f.MnuFileNew, "&New", "Ctrl+N"},
        {f.MnuFileSaveAs, "Save &As", ""},
        {f.MnuFilePrint, "&Print", "Ctrl+P"},
        {f.MnuProgramRead, "&Read from Radio", "Ctrl+R"},
        {f.MnuProgramWrite, "&Write to Radio", "Ctrl+W"},
        {f.MnuProgramTestMode, "&Test Mode", "Ctrl+T"},
        {f.MnuViewStatusBar, "&Status bar", ""},
        {f.MnuWindowCloseAll, "Close All &Windows", ""},
        {f.MnuHelpAbout, "&About VQ-731", ""},
    };
    for (const Item &i : items) {
        QCOMPARE(i.action->text(), QString::fromUtf8(i.text));
        QCOMPARE(i.action->shortcut().toString(), QString::fromLatin1(i.shortcut));
    }
    QVERIFY(!f.MnuFilePreview->isVisible());
    // Hidden from the menu but still labelled; the command can also be reached through the gesture
    // and Ctrl+M tested in memoryMapGesture.
    QVERIFY(!f.MnuProgramMemoryMap->isVisible());
    QCOMPARE(f.MnuProgramMemoryMap->text(), QStringLiteral("&Memory Map"));
    QVERIFY(f.MnuViewToolbar->isChecked());
    QVERIFY(f.MnuViewStatusBar->isChecked());
    // Only entry 0, the channel list, is shown; entries 1 to 8 stay hidden while no other child
    // window is open.
    for (int k = 1; k <= 8; ++k)
        QVERIFY(!f.MnuWindowSub[size_t(k)]->isVisible());

    // Toolbar: twelve items, separators at 4, 6, 8, 10 and 12.
    const char *tips[13] = {nullptr, "New", "Open", "Save", nullptr, "Print", nullptr,
                            "Read", nullptr, "Write", nullptr, "About", nullptr};
    for (int i = 1; i <= 12; ++i) {
        QCOMPARE(f.ToolbarButton[size_t(i)]->isSeparator(), tips[i] == nullptr);
        if (tips[i])
            QCOMPARE(f.ToolbarButton[size_t(i)]->toolTip(), QString::fromLatin1(tips[i]));
    }

    // Applying the same language again changes nothing.
    f.ApplyMainMenuLanguage();
    QCOMPARE(f.MnuFileNew->text(), QStringLiteral("&New"));
}

void MainWindowTest::clockPanels()
{
    Session s;
    QCOMPARE(s.form->StatusPanel[1]->text(), QStringLiteral("COM1"));
    // A fixed time, midnight on a known day: the date shows as month/day/two-digit year and the
    // time on a 12-hour clock, so 00:00:00 becomes "12:00:00 AM".
    s.form->showClock(QDateTime(QDate(2026, 3, 7), QTime(0, 0, 0)));
    QCOMPARE(s.form->StatusPanel[2]->text(), QStringLiteral("03/07/26"));
    QCOMPARE(s.form->StatusPanel[3]->text(), QStringLiteral("12:00:00 AM"));
    QVERIFY(s.form->tmrStatusBar->isActive());
    QCOMPARE(s.form->tmrStatusBar->interval(), 1000);
    // The tick rewrites the panel from the clock.
    QTRY_COMPARE_WITH_TIMEOUT(s.form->StatusPanel[3]->text().isEmpty() ||
                                  s.form->StatusPanel[3]->text() != QStringLiteral("12:00:00 AM"),
                              true, 2500);
}

void MainWindowTest::exitWritesSettings()
{
    writeSettings({{QStringLiteral("BackUp/LastModel"), QStringLiteral("50:37:34:35:37:20:F9:FF")},
                   {QStringLiteral("BackUp/Language"), QStringLiteral("0")}});
    Session s;
    // Changed in memory only; the exit must write Language=1 and keep the LastModel line as it
    // was.
    s.program.UseChinese = true;
    DialogAnswerer answers;
    answers.message(QMessageBox::Yes);
    s.form->MnuFileExit->trigger();
    QVERIFY(answers.waitDone());
    // A hidden main window means the program ended.
    QVERIFY(!s.form->isVisible());
    QCOMPARE(answers.seen.size(), 1);  // a saved document: the exit question only
    QCOMPARE(answers.seen[0].text, QStringLiteral("是否退出 VQ-731 程序？"));
    QCOMPARE(answers.seen[0].title, QStringLiteral("确认"));
    QCOMPARE(answers.seen[0].icon, QMessageBox::Question);
    const QString text = readSettingsText();
    QVERIFY2(text.contains(QStringLiteral("LastModel=50:37:34:35:37:20:F9:FF")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Language=1")), qPrintable(text));
}

void MainWindowTest::exitQuestions_data()
{
    // Answers to the exit question, the save question and the Save As
    // dialog; whether the program ends.
    QTest::addColumn<int>("exitAnswer");
    // The answers are queued and used in the order the dialogs appear: the exit question, then the
    // save question, then the Save As dialog.
    QTest::addColumn<int>("saveAnswer");   // 0: no save question expected
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No") << int(QMessageBox::No) << 0 << false << false;
    QTest::newRow("Yes, Cancel") << int(QMessageBox::Yes) << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("Yes, No") << int(QMessageBox::Yes) << int(QMessageBox::No) << false << true;
    QTest::newRow("Yes, Yes, dialog cancelled") << int(QMessageBox::Yes) << int(QMessageBox::Yes) << false << false;
    QTest::newRow("Yes, Yes, saved") << int(QMessageBox::Yes) << int(QMessageBox::Yes) << true << true;
}

void MainWindowTest::exitQuestions()
{
    QFETCH(int, exitAnswer);
    QFETCH(int, saveAnswer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, ends);
    QTemporaryDir dir;
    Session s;
    // Any byte changed from the saved image makes the document modified, so exit asks to save.
    s.program.image[0x200] = 0x31;  // an edit
    DialogAnswerer answers;
    answers.message(QMessageBox::StandardButton(exitAnswer));
    if (saveAnswer) {
        answers.message(QMessageBox::StandardButton(saveAnswer));
        if (saveAnswer == QMessageBox::Yes) {
            if (chooseFile)
                answers.file(dir.filePath(QStringLiteral("kept.dat")));
            else
                answers.reject();
        }
    }
    s.form->MnuFileExit->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(!s.form->isVisible(), ends);
    // AppExiting must be set only on the paths where the window really closes.
    QCOMPARE(s.program.AppExiting, ends);
    if (saveAnswer) {
        // The save question spells the name "VQ-731.DAT" in upper case, although the document is
        // named "VQ-731.dat".
        QCOMPARE(answers.seen[1].text, QStringLiteral("Do you wish to save the changes in \"VQ-731.DAT\" ?"));
        QCOMPARE(answers.seen[1].title, QStringLiteral("VQ-731"));
        QCOMPARE(answers.seen[1].icon, QMessageBox::Warning);
    }
    if (chooseFile)
        QCOMPARE(readFile(dir.filePath(QStringLiteral("kept.dat"))).mid(16), s.program.image.toByteArray());
    if (!ends) {
        // The channel list still only hides on its close box.
        s.form->editorSubWindow(0)->close();
        QVERIFY(s.form->editorSubWindow(0));
    }
}

void MainWindowTest::newDocument()
{
    Session s;
    s.program.image[0x010] = 0x00;  // an edit
    const RadioImage edited = s.program.image;
    DialogAnswerer answers;
    answers.message(QMessageBox::Cancel);
    s.form->MnuFileNew->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen[0].text, QStringLiteral("All data will be cleared."));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Warning"));
    // The ampersand is removed so the comparison holds whether or not the button text carries a
    // mnemonic.
    QCOMPARE(answers.seen[0].defaultButton.remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    // Cancel keeps the edit.
    QVERIFY(s.program.image == edited);

    answers.message(QMessageBox::Ok);
    s.form->ToolbarButton[1]->trigger();  // the toolbar's New is the same command
    QVERIFY(answers.waitDone());
    // New gives a fresh image, in which the edited byte is back to 0xFF, and counts it as saved.
    QCOMPARE(s.program.image[0x010], uint8_t(0xFF));
    QVERIFY(s.program.SavedImage == s.program.image);
    // The current cell was on channel 1 already: entry 0 keeps New's caption.
    QCOMPARE(s.form->MnuWindowSub[0]->text(), QStringLiteral(" Channel Information [ Channel-1 ]"));

    // From another row, moving the current cell captions it the channel
    // list's own way.
    s.form->channelForm()->setCurrentCell(5, 3);
    answers.message(QMessageBox::Ok);
    s.form->MnuFileNew->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(s.form->MnuWindowSub[0]->text(), QStringLiteral(" Channel Information [ Channel - 1 ]"));
    QCOMPARE(s.program.CurrentChannel, 1);
}

void MainWindowTest::saveNewThenOverwrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio1.dat"));
    // A longer file there before: the save leaves exactly 1040 bytes.
    writeFile(path, QByteArray(5000, 'x'));
    Session s;
    s.program.image[0x300] = 'H';
    DialogAnswerer answers;
    // The file already exists, so the file dialog asks to replace it; that question takes the
    // queued Yes.
    answers.file(path).message(QMessageBox::Yes);  // the dialog's own replace question
    s.form->MnuFileSave->trigger();
    QVERIFY(answers.waitDone());
    const QByteArray saved = readFile(path);
    // 1040 is the 16-byte header plus the 1024-byte image, the same layout openFiles_data builds.
    QCOMPARE(saved.size(), 1040);
    QVERIFY(DecodeDataFile(saved) == s.program.image);
    QCOMPARE(s.program.CurrentFileName, QFileInfo(path).absoluteFilePath());
    QVERIFY(s.form->windowTitle().endsWith(QStringLiteral("File Name:radio1.dat]")));
    QVERIFY(s.program.SavedImage == s.program.image);

    // Second Save: the overwrite question names the file alone.
    s.program.image[0x301] = 'I';
    answers.message(QMessageBox::Cancel);
    s.form->MnuFileSave->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.last().text, QStringLiteral("Overwrite Warning!\r\nSave File Name:radio1.dat"));
    // Cancel on the overwrite question leaves the file as it was, so 0x301 is still 0xFF there;
    // the following Ok writes 'I'.
    QVERIFY(DecodeDataFile(readFile(path))->at(0x301) == 0xFF);
    answers.message(QMessageBox::Ok);
    s.form->MnuFileSave->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(DecodeDataFile(readFile(path))->at(0x301), uint8_t('I'));
}

void MainWindowTest::saveAsCancelled()
{
    Session s;
    DialogAnswerer answers;
    answers.reject();
    s.form->MnuFileSaveAs->trigger();
    QVERIFY(answers.waitDone());
    // A rejected Save As sets the cancelled flag but keeps the default name, and the document
    // still has no file.
    QVERIFY(s.program.SaveAsCancelled);
    QCOMPARE(s.program.CurrentFileName, QStringLiteral("VQ-731.dat"));
    QVERIFY(!s.program.HasFile);
}

void MainWindowTest::openFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("accepted");
    RadioImage image;
    image[0x1BD] = 0x21;
    image[0x1BE] = 0xF9;
    image[0x010] = 0x00;
    // 6 signature bytes and 10 zero bytes of filler make the 16-byte header; with the 1024-byte
    // image the file has 1040 bytes.
    const QByteArray good = QByteArray("QM5169") + QByteArray(10, '\0') + image.toByteArray();
    QTest::newRow("good, any filler") << good << true;
    // Only exactly 1040 bytes are accepted, one byte fewer or more is rejected, and the signature
    // is compared case-sensitively.
    QTest::newRow("1039 bytes") << good.left(1039) << false;
    QTest::newRow("1041 bytes") << good + "x" << false;
    QTest::newRow("lower-case signature") << QByteArray("qm5169") + good.mid(6) << false;
}

void MainWindowTest::openFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.dat"));
    writeFile(path, contents);
    Session s;
    // An unsaved edit: an accepted file replaces it, while a rejected one must leave it in place.
    s.program.image[0x222] = 0x33;  // an unsaved edit
    const RadioImage before = s.program.image;
    const QString captionBefore = s.form->windowTitle();
    DialogAnswerer answers;
    answers.file(path);
    if (!accepted)
        answers.message(QMessageBox::Ok);
    s.form->MnuFileOpen->trigger();
    QVERIFY(answers.waitDone());
    if (accepted) {
        QCOMPARE(s.program.image.toByteArray(), contents.mid(16));
        QVERIFY(s.program.SavedImage == s.program.image);
        QCOMPARE(s.form->windowTitle(), QStringLiteral("VQ-731 [7457: UHF: 450-490 MHz(M)] [ File Name:in.dat]"));
        // The folder is remembered only when the open succeeds; the rejected branch checks that it
        // is still empty.
        QCOMPARE(s.program.LastDirectory, QFileInfo(path).absolutePath());
    } else {
        QCOMPARE(answers.seen.last().text, QStringLiteral("Incorrect File Type."));
        QCOMPARE(answers.seen.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.seen.last().icon, QMessageBox::Critical);
        QVERIFY(s.program.image == before);
        QCOMPARE(s.form->windowTitle(), captionBefore);
        QVERIFY(s.program.LastDirectory.isEmpty());
    }
}

void MainWindowTest::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("cannot be read from the start") << "mem";
    QTest::newRow("a FIFO named *.dat") << "fifo";
    QTest::newRow("a device named *.dat") << "device";
}

void MainWindowTest::unreadableFileChangesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Reading /proc/self/mem at offset 0 fails on Linux, because that address is not mapped.
    QString path = QStringLiteral("/proc/self/mem");  // exists, but cannot be read from the start
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("pipe.dat"));
        // A FIFO that no one writes to.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = dir.filePath(QStringLiteral("zero.dat"));
        // A link to /dev/zero, which returns zeros without end and never reaches an end of file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    Session s;
    // The tree is opened and the list hidden so the test can show that a failed open leaves the
    // window layout as it was.
    s.form->MnuViewTreeView->trigger();
    s.form->editorSubWindow(0)->hide();
    s.program.image[0x222] = 0x33;
    const RadioImage before = s.program.image;
    DialogAnswerer answers;
    answers.file(path);
    s.form->MnuFileOpen->trigger();
    QVERIFY(answers.waitDone());
    // A short wait gives any delayed message box the chance to appear before the dialogs are
    // counted.
    QTest::qWait(50);
    QCOMPARE(answers.seen.size(), 1);  // the file dialog only: no message
    QVERIFY(s.program.image == before);
    QVERIFY(s.form->editorWindow(kTreeWindow));
    QVERIFY(!s.form->editorSubWindow(0)->isVisible());
}

void MainWindowTest::memoryMapCommand()
{
    Session s;
    s.form->MnuViewTreeView->trigger();
    // An edit of a byte other than the model bytes stays and counts as a change.
    s.form->onMemoryMapDialog = [&s] { s.program.image[0x300] = 0x41; };
    s.form->MnuProgramMemoryMap_Click();
    // Running the memory map closes the tree window.
    QVERIFY(!s.form->editorWindow(kTreeWindow));
    QCOMPARE(s.program.image[0x300], uint8_t(0x41));
    QVERIFY(!(s.program.SavedImage == s.program.image));

    // An edit of the band code re-initialises the document for the new band
    // and drops the other edits of the same use of the map.
    s.form->onMemoryMapDialog = [&s] {
        s.program.image[0x301] = 0x42;
        s.program.image[addr::BandCode] = 0x21;
    };
    s.form->MnuProgramMemoryMap_Click();
    // Re-initialising for the new band turns the earlier edit at 0x300 back to 0xFF as well, not
    // only this run's edit at 0x301.
    QCOMPARE(s.program.image[0x300], uint8_t(0xFF));
    QCOMPARE(s.program.image[0x301], uint8_t(0xFF));
    // The model bytes now carry the new band code 0x21 in position 5, and the caption changes to
    // match.
    QCOMPARE(s.program.image.bytes(0x1B8, 8), QByteArray::fromHex("503734353321F8FF"));
    QVERIFY(s.program.SavedImage == s.program.image);
    QCOMPARE(s.form->windowTitle(), QStringLiteral("VQ-731 [7453: UHF: 450-490 MHz(M)] [ File Name:VQ-731.dat]"));
}

void MainWindowTest::saveAsStartsAtTheDocumentsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.dat"));
    Session s;
    DialogAnswerer answers;
    answers.file(path);
    // The document has no file yet, so Save goes through the file dialog, which takes the queued
    // path.
    s.form->MnuFileSave->trigger();
    QVERIFY(answers.waitDone());
    QString offeredFolder;
    answers.act([&offeredFolder](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        offeredFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    s.form->MnuFileSaveAs->trigger();
    QVERIFY(answers.waitDone());
    // Save As then opens in the folder of the file just saved.
    QCOMPARE(offeredFolder, QFileInfo(path).absolutePath());
}

void MainWindowTest::failedSaveKeepsOldFileAndProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.dat"));
    // A well-formed 1040-byte file whose contents the failed save must leave untouched.
    const QByteArray old = QByteArray("QM5169") + QByteArray(10, char(0xFF)) + QByteArray(1024, char(0x11));
    writeFile(path, old);

    Session s;
    s.program.image[0x300] = 'Z';
    DialogAnswerer answers;
    // The answers, in order: the path, Yes to the dialog's replace question, and Ok to the
    // program's failure warning.
    answers.file(path).message(QMessageBox::Yes).message(QMessageBox::Ok);

    bool done = false;
    {
        // The limit lasts only for the save; waitDone's result is stored and checked only after
        // the destructor has lifted the limit.
        FullDisk full;
        s.form->MnuFileSaveAs->trigger();
        done = answers.waitDone();
    }
    QVERIFY(done);

    // The old file must still be there byte for byte after the failed write.
    QCOMPARE(readFile(path), old);
    QCOMPARE(answers.seen.last().title, QStringLiteral("VQ-731"));
    QCOMPARE(answers.seen.last().icon, QMessageBox::Warning);
    QVERIFY(!answers.seen.last().text.isEmpty());
    // The document keeps its old name and still counts as modified.
    QCOMPARE(s.program.CurrentFileName, QStringLiteral("VQ-731.dat"));
    QVERIFY(!s.program.HasFile);
    QVERIFY(s.program.LastDirectory.isEmpty());
    QVERIFY(!(s.program.SavedImage == s.program.image));
    QVERIFY(s.form->isVisible());
}

void MainWindowTest::exitWithFailedSaveStays()
{
    QTemporaryDir dir;
    Session s;
    s.program.image[0x300] = 'Z';
    DialogAnswerer answers;
    // Yes to exit and Yes to save; then the path for the Save As dialog and Ok to the failure
    // warning.
    answers.message(QMessageBox::Yes).message(QMessageBox::Yes);
    answers.file(dir.filePath(QStringLiteral("new.dat"))).message(QMessageBox::Ok);
    {
        FullDisk full;
        s.form->MnuFileExit->trigger();
        QVERIFY(answers.waitDone());
    }
    // The write failed: the program stays, with the edit, ready to try again.
    QCOMPARE(answers.seen.last().title, QStringLiteral("VQ-731"));
    QVERIFY(s.form->isVisible());
    QCOMPARE(s.program.image[0x300], uint8_t('Z'));
    QVERIFY(!s.program.AppExiting);
    // A failed save leaves no new file behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.dat"))));
}

void MainWindowTest::memoryMapGesture_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("xTwips");
    QTest::addColumn<int>("yTwips");
    QTest::addColumn<bool>("runs");
    const int all = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The bounds are in twips and the test divides by 15 to get pixels. For example 12510 gives
    // 834; 12300 (820) and 12810 (854) are refused while 12795 (853) is accepted, and y 105 (7) is
    // accepted while 300 (20) is not.
    QTest::newRow("inside") << all << int(Qt::LeftButton) << 12510 << 150 << true;
    QTest::newRow("ctrl+alt only") << int(Qt::ControlModifier | Qt::AltModifier) << int(Qt::LeftButton) << 12510 << 150 << false;
    QTest::newRow("right button") << all << int(Qt::RightButton) << 12510 << 150 << false;
    QTest::newRow("x on the left bound") << all << int(Qt::LeftButton) << 12300 << 150 << false;
    QTest::newRow("x just inside the right bound") << all << int(Qt::LeftButton) << 12795 << 150 << true;
    QTest::newRow("x beyond the right bound") << all << int(Qt::LeftButton) << 12810 << 150 << false;
    QTest::newRow("y on the top bound") << all << int(Qt::LeftButton) << 12510 << 105 << true;
    QTest::newRow("y on the bottom bound") << all << int(Qt::LeftButton) << 12510 << 300 << false;
}

void MainWindowTest::memoryMapGesture()
{
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, xTwips);
    QFETCH(int, yTwips);
    QFETCH(bool, runs);
    Session s;
    s.form->showMaximized();
    // A fixed window size keeps the probed points on the MDI background; the short wait lets the
    // layout settle first.
    s.form->resize(1100, 700);
    QTest::qWait(20);
    int calls = 0;
    s.form->onMemoryMapDialog = [&calls] { ++calls; };
    QWidget *background = s.form->mdiArea()->viewport();
    const QPoint at(xTwips / 15, yTwips / 15);
    // A release on the MDI viewport with the given button and modifiers is what triggers the
    // command.
    QTest::mouseRelease(background, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), at);
    QCOMPARE(calls, runs ? 1 : 0);

    // Ctrl+M reaches the same command although its menu item is hidden.
    s.form->activateWindow();
    QTest::keyClick(s.form.get(), Qt::Key_M, Qt::ControlModifier);
    // Ctrl+M always adds one call, on top of what the gesture gave.
    QCOMPARE(calls, runs ? 2 : 1);
}

void MainWindowTest::shortcutsWithChildWindowsOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("treeOpen");
    // Ctrl+W is also the close key of child windows on this platform: the
    // command wins, and the child stays.
    QTest::newRow("Ctrl+W, the channel list open") << int(Qt::Key_W) << false;
    QTest::newRow("Ctrl+W, the tree open too") << int(Qt::Key_W) << true;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << true;
}

void MainWindowTest::shortcutsWithChildWindowsOpen()
{
    QFETCH(int, key);
    QFETCH(bool, treeOpen);
    Session s;
    int reads = 0, writes = 0;
    // The hooks replace the radio transfers, so only the number of calls is checked.
    s.form->onProgramRead = [&reads] { ++reads; };
    s.form->onProgramWrite = [&writes] { ++writes; };
    s.form->updateCommandAvailability();
    s.form->show();
    if (treeOpen)
        s.form->MnuViewTreeView->trigger();
    s.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    // The key goes to the widget that has focus, as a real key press would, falling back to the
    // main window.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : s.form.get();
    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(writes, key == Qt::Key_W ? 1 : 0);
    QCOMPARE(reads, key == Qt::Key_R ? 1 : 0);
    // The channel list stays visible after Ctrl+W, and the tree stays open if it was open.
    QVERIFY(s.form->editorSubWindow(0)->isVisible());
    QCOMPARE(s.form->editorWindow(kTreeWindow) != nullptr, treeOpen);
}

void MainWindowTest::viewToggles()
{
    Session s;
    // A right click on the toolbar or the menu bar offers no menu of its
    // own: View > Toolbar is the one switch.
    s.form->show();
    for (QWidget *bar : {static_cast<QWidget *>(s.form->Toolbar1), static_cast<QWidget *>(s.form->menuBar())}) {
        QStringList offered;
        // If a context menu opens, its exec loop runs this zero-delay timer, which records the
        // menu's items and closes it; with no menu, the timer fires during processEvents and finds
        // nothing.
        QTimer::singleShot(0, [&offered] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    offered << a->text();
                menu->close();
            }
        });
        // A point near the right end of the bar, inside it but away from its buttons.
        const QPoint at(bar->width() - 5, bar->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &click);
        QCoreApplication::processEvents();
        QCOMPARE(offered, QStringList());
        QVERIFY(s.form->Toolbar1->isVisible());
    }

    // Each trigger flips both the check mark and the toolbar's visibility; the status bar follows
    // the same pattern.
    s.form->MnuViewToolbar->trigger();
    QVERIFY(!s.form->MnuViewToolbar->isChecked());
    QVERIFY(!s.form->Toolbar1->isVisible());
    s.form->MnuViewToolbar->trigger();
    QVERIFY(s.form->MnuViewToolbar->isChecked());
    QVERIFY(s.form->Toolbar1->isVisible());
    s.form->MnuViewStatusBar->trigger();
    QVERIFY(!s.form->statusBar()->isVisible());
    s.form->MnuViewStatusBar->trigger();
    QVERIFY(s.form->statusBar()->isVisible());
}

void MainWindowTest::helpTopicsFollowLanguage()
{
    Session s;
    s.form->MnuHelpTopics->trigger();
    // The help page comes from the English tree (_e) or the Chinese tree (_c), chosen by the
    // language at the moment the command runs.
    QCOMPARE(HelpViewer::instance()->currentPage(), QStringLiteral(":/help/VQ-731_e/html/general.htm"));
    s.program.UseChinese = true;
    s.form->MnuHelpTopics->trigger();
    QCOMPARE(HelpViewer::instance()->currentPage(), QStringLiteral(":/help/VQ-731_c/html/general.htm"));
    QVERIFY(HelpViewer::instance()->toPlainText().contains(QStringLiteral("VQ-731 编程软件")));

    // F1 opens the page of the focused control's help context (the grid).
    s.form->activateWindow();
    QWidget *grid = s.form->channelForm()->ChannelGrid;
    grid->setFocus();
    // With the grid focused, F1 opens the grid's own page rather than the general one.
    QTest::keyClick(grid, Qt::Key_F1);
    QCOMPARE(HelpViewer::instance()->currentPage(), QStringLiteral(":/help/VQ-731_c/html/chinfo.htm"));
}

void MainWindowTest::aboutBoxIsSingle()
{
    Session s;
    s.form->MnuHelpAbout->trigger();
    // Button 11 is About in the toolbar table of menusAndToolbar; using both entries must still
    // leave only one box.
    s.form->ToolbarButton[11]->trigger();
    QList<QPointer<QWidget>> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AboutForm") && w->isVisible())
            boxes << w;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0]->windowTitle(), QStringLiteral("About VQ-731"));
    auto *button = boxes[0]->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    // The close button shows this Chinese text even in this session, which starts in English
    // because no settings file exists.
    QCOMPARE(button->text(), QStringLiteral("确定(&O)"));
    QTest::mouseClick(button, Qt::LeftButton);
    // A QPointer becomes null once its widget is deleted, so this waits for the box to be
    // destroyed, not just hidden.
    QTRY_VERIFY(boxes[0].isNull());  // its button destroys it
}

void MainWindowTest::rendersInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "0";
    QTest::newRow("Chinese") << "1";
}

void MainWindowTest::rendersInBothLanguages()
{
    QFETCH(QString, language);
    writeSettings({{QStringLiteral("BackUp/LastModel"), QString::fromLatin1(kDefaultLastModel)},
                   {QStringLiteral("BackUp/Language"), language}});
    Session s;
    // Gives the window time to paint before it is grabbed.
    QTest::qWait(50);
    const QImage shot = s.form->grab().toImage();
    QCOMPARE(shot.size(), s.form->size());
    // The toolbar's pictures are drawn: the area of button 1 is not one colour.
    const QRect button = s.form->Toolbar1->actionGeometry(s.form->ToolbarButton[1]);
    const QImage bar = s.form->Toolbar1->grab(button).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            colours << bar.pixel(x, y);
    // A blank or flat button area would give at most two colours, so more than two shows that the
    // icon was drawn.
    QVERIFY(colours.size() > 2);
    // The screenshot is saved only when VQ_SHOTS_DIR is set.
    if (qEnvironmentVariableIsSet("VQ_SHOTS_DIR"))
        shot.save(qEnvironmentVariable("VQ_SHOTS_DIR") + QStringLiteral("/main-%1.png").arg(language));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"

// The language dialog and the switch of the main window and the channel
// list in place, offscreen.

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "channels/ChannelForm.h"
#include "shell/LanguageForm.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/AppSession.h"
#include "support/DialogAnswerer.h"

using namespace vq;
using vqtest::DialogAnswerer;

namespace {

// Adds to the shared test session a shortcut to the main window's channel list and a way to write
// a channel record straight into the program's image, without going through the grid editor.
struct Session : vqtest::AppSession {
    ChannelForm *list() const { return form->channelForm(); }
    // Channel c programmed at 145.125 MHz with the given PTT ID byte.
    void program_channel(int c, uint8_t ptt)
    {
        // fromHex skips the spaces, so the literal gives 14 bytes; the PTT ID byte and 0xF8
        // follow, making one 16-byte record with the PTT ID at record offset 14.
        const QByteArray record = QByteArray::fromHex("00255114 00255114 FFFF FFFF 00 FF") +
                                  QByteArray(1, char(ptt)) + QByteArray(1, char(0xF8));
        // Records are 16 bytes apart, so channel 1 starts at 0x10 and channel 3 at 0x30; the
        // record length equals the stride, so neighbouring channels are never overwritten.
        program.image.setBytes(16 * c, record);
    }
};

// Picks a language in the dialog and presses a button (or closes it).
std::function<void(QWidget *)> choose(int item, const QString &button)
{
    // The answerer runs this later, when the modal dialog appears, so item and button are captured
    // by value rather than by reference to the caller's arguments.
    return [item, button](QWidget *w) {
        auto *dialog = qobject_cast<LanguageForm *>(w);
        // On a failed cast QVERIFY records the failure and leaves only this lambda; the test then
        // fails in waitDone or in its own checks.
        QVERIFY(dialog);
        dialog->ComLanguage->setCurrentIndex(item);
        // "close" is no object name: it stands for closing the dialog as the title bar would,
        // while any other value names the QPushButton to click.
        if (button == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    };
}

}  // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test, so each Session starts without a settings file and therefore in
    // English, whatever the previous test left behind.
    void init() { QFile::remove(SettingsStore::filePath()); }
    void dialogTexts();
    void switchRelabelsInPlace();
    void openCellEditEndsWithoutStoring();
    void unchangedOrCancelledDoesNothing_data();
    void unchangedOrCancelledDoesNothing();
    void standardButtonsFollowTheLanguage_data();
    void standardButtonsFollowTheLanguage();
};

void LanguageSwitchTest::dialogTexts()
{
    Program p;
    LanguageForm dialog(p);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Language File Setup"));
    QCOMPARE(dialog.ComLanguage->itemText(0), QStringLiteral("English"));
    QCOMPARE(dialog.ComLanguage->itemText(1), QStringLiteral("Chinese"));
    QCOMPARE(dialog.ComLanguage->currentIndex(), 0);
    // A second dialog is built after the flag changes, which shows that the title and the
    // preselected item are taken from Program at construction.
    p.UseChinese = true;
    LanguageForm chinese(p);
    QCOMPARE(chinese.windowTitle(), QStringLiteral("语言文件设置"));
    QCOMPARE(chinese.ComLanguage->currentIndex(), 1);
}

void LanguageSwitchTest::switchRelabelsInPlace()
{
    Session s;
    s.program.image[0x133] = 1;  // PTT ID type Quorlink
    s.program_channel(1, 0xB3);  // fleet list entry 2
    s.program_channel(2, 0xB1);  // own
    s.program_channel(3, 0xBA);  // left as shown
    // The grid is loaded after the records are written, so its cells show the programmed PTT IDs.
    s.list()->LoadChannelGrid();
    // A text the switch must keep: if the switch reloaded the grid from the image, row 3 would be
    // rewritten and the check below would fail.
    s.list()->ChannelGrid->setTextMatrix(3, 9, QStringLiteral("as shown"));
    // Opened only so the test can check that the switch closes it.
    s.form->MnuViewTreeView->trigger();
    // Maximised so the test can check that the switch restores the list to normal size at the
    // top-left corner.
    s.form->editorSubWindow(0)->showMaximized();
    QCOMPARE(s.list()->cellText(1, 9), QStringLiteral("Fleet List 2"));
    // A copy taken before the switch; the switch must leave every byte of the image unchanged.
    const RadioImage before = s.program.image;

    DialogAnswerer answers;
    answers.act(choose(1, QStringLiteral("CmdOK")));
    s.form->MnuSetupLanguageFileSetup->trigger();
    // waitDone confirms that the queued answer was used, that is, that the dialog really opened
    // and was answered.
    QVERIFY(answers.waitDone());

    QVERIFY(s.program.UseChinese);
    QVERIFY(s.program.LanguageChanged);
    QCOMPARE(s.list()->cellText(1, 9), QStringLiteral("队列表 2"));
    QCOMPARE(s.list()->cellText(2, 9), QStringLiteral("自身"));
    QCOMPARE(s.list()->cellText(3, 9), QStringLiteral("as shown"));
    QCOMPARE(s.list()->cellText(1, 3), QStringLiteral("无"));
    QCOMPARE(s.list()->cellText(1, 5), QStringLiteral("高"));
    QCOMPARE(s.list()->cellText(1, 6), QStringLiteral("宽带"));
    QCOMPARE(s.list()->cellText(0, 1), QStringLiteral("接收频率"));
    QCOMPARE(s.list()->cellText(0, 4), QStringLiteral("QT/DQT编码"));
    QCOMPARE(s.list()->cellText(0, 0), QStringLiteral("信道编号"));
    QCOMPARE(s.list()->windowTitle(), QStringLiteral(" 信道信息 [ 信道 - 1 ]"));
    // The Window-menu entry 0 carries the same text as the channel list's title after the switch.
    QCOMPARE(s.form->MnuWindowSub[0]->text(), QStringLiteral(" 信道信息 [ 信道 - 1 ]"));
    QCOMPARE(s.list()->cmdChannelEdit->text(), QStringLiteral("信道编辑(&E)"));
    QCOMPARE(s.form->MnuFile->title(), QStringLiteral("文件(&F)"));
    QVERIFY(s.form->windowTitle().contains(QStringLiteral("文件名:")));
    // The shared decode-tone list is rebuilt as well, and its entry 0 matches cell (1, 3) above.
    QCOMPARE(s.program.DecodeToneList.value(0), QStringLiteral("无"));
    QVERIFY(!s.form->editorWindow(kTreeWindow));
    QVERIFY(!s.form->editorSubWindow(0)->isMaximized());
    QCOMPARE(s.form->editorSubWindow(0)->pos(), QPoint(0, 0));
    QVERIFY(s.program.image == before);

    // And back to English with the switch's own caption form.
    answers.act(choose(0, QStringLiteral("CmdOK")));
    s.form->MnuSetupLanguageFileSetup->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(s.list()->cellText(1, 9), QStringLiteral("Fleet List 2"));
    QCOMPARE(s.form->MnuWindowSub[0]->text(), QStringLiteral(" Channel Information [ Channel-1 ]"));
}

void LanguageSwitchTest::openCellEditEndsWithoutStoring()
{
    Session s;
    s.program_channel(1, 0xB0);
    s.list()->LoadChannelGrid();
    const RadioImage before = s.program.image;
    // Open the decode-tone editor of channel 1 (it shows "None").
    s.list()->setCurrentCell(1, 3);
    // Return on the current decode-tone cell opens the in-cell combo editor.
    QTest::keyClick(s.list()->ChannelGrid, Qt::Key_Return);
    QVERIFY(s.list()->comInputStep->isVisible());

    DialogAnswerer answers;
    answers.act(choose(1, QStringLiteral("CmdOK")));
    s.form->MnuSetupLanguageFileSetup->trigger();
    QVERIFY(answers.waitDone());
    // The switch has dismissed the open editor by itself.
    QVERIFY(!s.list()->comInputStep->isVisible());
    // A later Escape must find nothing left to commit: the image stays as it was and the cell
    // shows the relabelled "None".
    QTest::keyClick(s.list()->ChannelGrid, Qt::Key_Escape);
    QVERIFY(s.program.image == before);
    QCOMPARE(s.list()->cellText(1, 3), QStringLiteral("无"));
}

void LanguageSwitchTest::unchangedOrCancelledDoesNothing_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("button");
    QTest::newRow("OK, same language") << 0 << "CmdOK";
    QTest::newRow("Cancel after picking Chinese") << 1 << "CmdCancel";
    QTest::newRow("title bar close after picking Chinese") << 1 << "close";
}

void LanguageSwitchTest::unchangedOrCancelledDoesNothing()
{
    QFETCH(int, item);
    QFETCH(QString, button);
    Session s;
    // Set beforehand so the test proves the flag is cleared even when no switch takes place.
    s.program.LanguageChanged = true;  // left over from an earlier switch
    s.form->MnuViewTreeView->trigger();
    DialogAnswerer answers;
    answers.act(choose(item, button));
    s.form->MnuSetupLanguageFileSetup->trigger();
    QVERIFY(answers.waitDone());
    QVERIFY(!s.program.UseChinese);
    QVERIFY(!s.program.LanguageChanged);
    // The tree window would be closed by a real switch (see switchRelabelsInPlace).
    QVERIFY(s.form->editorWindow(kTreeWindow));  // nothing was closed
    QCOMPARE(s.form->MnuFile->title(), QStringLiteral("&File"));
}

void LanguageSwitchTest::standardButtonsFollowTheLanguage_data()
{
    // The language the program starts in, the one picked in the language
    // dialog (-1: none), the exit question's buttons and the Open dialog's.
    QTest::addColumn<int>("startIn");
    QTest::addColumn<int>("switchTo");
    QTest::addColumn<QStringList>("exitButtons");
    QTest::addColumn<QStringList>("openButtons");
    // The Chinese forms put the mnemonic in brackets after the word instead of marking a letter in
    // it.
    const QStringList englishExit{"&Yes", "&No"}, chineseExit{"是(&Y)", "否(&N)"};
    const QStringList englishOpen{"&Open", "Cancel"}, chineseOpen{"打开(&O)", "取消"};
    QTest::newRow("English") << 0 << -1 << englishExit << englishOpen;
    QTest::newRow("Chinese") << 1 << -1 << chineseExit << chineseOpen;
    QTest::newRow("English, switched to Chinese") << 0 << 1 << chineseExit << chineseOpen;
    QTest::newRow("Chinese, switched to English") << 1 << 0 << englishExit << englishOpen;
}

void LanguageSwitchTest::standardButtonsFollowTheLanguage()
{
    // The standard buttons of the message boxes and of the platform's own
    // dialogs are in the program's language, from the start and after a
    // switch; the program's own texts stay its own.
    QFETCH(int, startIn);
    QFETCH(int, switchTo);
    QFETCH(QStringList, exitButtons);
    QFETCH(QStringList, openButtons);
    {
        // In its own scope, so the QSettings object is destroyed and its values are written before
        // the Session reads the file.
        QSettings settings = OpenSettings();
        settings.setValue(QStringLiteral("BackUp/Language"), QString::number(startIn));
    }
    Session s;
    DialogAnswerer answers;
    if (switchTo >= 0) {
        answers.act(choose(switchTo, QStringLiteral("CmdOK")));
        s.form->MnuSetupLanguageFileSetup->trigger();
        QVERIFY(answers.waitDone());
    }
    // The language in effect: the one picked in the dialog if a switch happened, otherwise the one
    // the program started in. For the row "Chinese, switched to English" this is false.
    const bool chinese = switchTo >= 0 ? switchTo == 1 : startIn == 1;
    QCOMPARE(s.program.UseChinese, chinese);
    // Drops the records of the language dialog, so seen[0] below is the exit question.
    answers.seen.clear();

    const QString shots = qEnvironmentVariable("VQ_SHOTS");
    // The data tag becomes part of a file name; "English, switched to Chinese" gives
    // "English_switched_to_Chinese".
    const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("_"));
    answers.act([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!shots.isEmpty())
            box->grab().save(QStringLiteral("%1/exit_question_%2.png").arg(shots, row));
        // No keeps the program running, so the Open command can still be tested below.
        box->button(QMessageBox::No)->click();
    });
    s.form->MnuFileExit->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text,
             chinese ? QStringLiteral("是否退出 VQ-731 程序？") : QStringLiteral("Do you wish to exit VQ-731 program？"));
    QCOMPARE(answers.seen[0].buttons, exitButtons);
    // The first button, Yes, is the default.
    QCOMPARE(answers.seen[0].defaultButton, exitButtons.value(0));
    QVERIFY(s.form->isVisible());

    QStringList shown;
    QStringList filters;
    answers.act([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        if (!shots.isEmpty())
            dialog->grab().save(QStringLiteral("%1/open_dialog_%2.png").arg(shots, row));
        // The texts of the dialog's button box, in order, are compared with the expected pair.
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                shown << b->text();
        // Rejected, so Open loads nothing and the test leaves the document unchanged.
        dialog->reject();
    });
    s.form->MnuFileOpen->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(shown, openButtons);
    // The filter is one of the program's own texts and follows the language as well.
    QCOMPARE(filters, QStringList{chinese ? QStringLiteral("BZT 数据文件 (*.dat)") : QStringLiteral("BZT Data Files(*.dat)")});
}

QTEST_MAIN(LanguageSwitchTest)
#include "tst_language_switch.moc"

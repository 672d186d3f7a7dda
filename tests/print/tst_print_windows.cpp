// Printing from the main window: the print-selection dialog through File >
// Print and toolbar button 5, Print setup on the program's printer, real PDF
// files checked with pdftotext, and the failures of a print.

#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "FailingSink.h"
#include "ReportRecording.h"
#include "channels/BcdFrequency.h"
#include "channels/ChannelRecord.h"
#include "platform/HelpViewer.h"
#include "platform/Twips.h"
#include "print/PainterSink.h"
#include "print/ProgramPrinter.h"
#include "print/frmPrintList.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "support/AppSession.h"
#include "support/DialogAnswerer.h"
#include "support/PdfLayout.h"
#include "support/PdfText.h"

using namespace vq;
using vqtest::AppSession;
using vqtest::DialogAnswerer;
using vqtest::pdfText;

namespace {

// Counts form feeds, which these tests take as the end of one page in the text pdfText returns; a
// one-page printout gives 1 and an empty text gives 0.
int pdfPages(const QString &text)
{
    return int(text.count(QLatin1Char('\f')));
}

// Reaches the printer that ProgramPrinter keeps for this session's program, so a setting made here
// is the one a later print from the window picks up, and a choice made in Print setup can be read
// back here.
QPrinter &printerOf(AppSession &app)
{
    return ProgramPrinter::of(app.program)->printer();
}

void printToFile(AppSession &app, const QString &path)
{
    // Sending the program's printer to a PDF file lets a test run with no installed printer and
    // then read the printout back from disk.
    printerOf(app).setOutputFormat(QPrinter::PdfFormat);
    printerOf(app).setOutputFileName(path);
}

// Opens the dialog by File > Print (or button 5), runs the action on it once
// it is up, and returns when the dialog has closed.
void withDialog(AppSession &app, bool byButton, const std::function<void(frmPrintList *)> &action,
                DialogAnswerer &answers)
{
    // The answer is queued before the trigger because the trigger returns only once the modal
    // dialog has closed, so the action must run from inside the dialog's own event loop.
    answers.act([action](QWidget *w) {
        auto *dialog = qobject_cast<frmPrintList *>(w);
        // A failed QVERIFY here returns only from this lambda, not from the test slot, which is
        // why the guard below has to close the dialog.
        QVERIFY(dialog);
        // A check that failed half-way leaves no dialog behind.
        const auto closeLeftOver = qScopeGuard([dialog = QPointer<frmPrintList>(dialog)] {
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        action(dialog);
    });
    // Both routes must open the same print-list dialog; the data rows switch between them.
    if (byButton)
        app.form->ToolbarButton[5]->trigger();
    else
        app.form->MnuFilePrint->trigger();
}

void click(QAbstractButton *button)
{
    // A check box takes clicks on its box and its text only.
    const QPoint where = qobject_cast<QCheckBox *>(button) ? QPoint(8, button->height() / 2)
                                                           : button->rect().center();
    // For a push button the centre is used, because any point inside it counts as a click.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

// Prints every section by the dialog's Select All and OK, opened by File >
// Print or button 5; true when no message came up.
bool printWholeReport(AppSession &app, bool byButton)
{
    // Each dialog and message box that comes up is recorded in seen, and the return value below is
    // read from that list.
    DialogAnswerer answers;
    withDialog(
        app, byButton,
        [](frmPrintList *d) {
            click(d->cmdSelectAll);
            click(d->cmdOK);
        },
        answers);
    // Three things must hold for true: the answers ran, no modal window is left open, and exactly
    // one window was seen, namely the print list itself, so any warning box makes it false.
    return answers.waitDone() && QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }) &&
           answers.seen.size() == 1;
}

// pdftotext keeps the words of a line but not always their blanks.
bool pdfHas(const QString &text, const QString &s)
{
    // Copies are made because QString::remove works in place; with every blank stripped from both
    // sides, "- 1 -" matches a footer extracted as "-1-" or "- 1-".
    QString flat = text, wanted = s;
    return flat.remove(QLatin1Char(' ')).contains(wanted.remove(QLatin1Char(' ')));
}

}  // namespace

// Most slots build their own AppSession; each _data slot supplies rows, and QTest runs the slot of
// the same name once per row.
class PrintWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandsEnabled();
    void dialogStates_data();
    void dialogStates();
    void closingPrintsNothing_data();
    void closingPrintsNothing();
    void helpOpensPrintPage();
    void printSetupKeepsOrDropsTheChoice();
    void reportAsPdf_data();
    void reportAsPdf();
    void layoutOnThePage_data();
    void layoutOnThePage();
    void failures_data();
    void failures();
    void failedJobKeepsOldPdf();
    void tuningValuesAsPdf();
    void shots();
};

void PrintWindowsTest::commandsEnabled()
{
    AppSession app;
    QVERIFY(app.form->MnuFilePrint->isEnabled());
    QVERIFY(app.form->ToolbarButton[5]->isEnabled());
    QCOMPARE(app.form->MnuFilePrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The preview command is present on the form but must stay hidden.
    QVERIFY(!app.form->MnuFilePreview->isVisible());
}

void PrintWindowsTest::dialogStates_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fifthBox");
    // The leading blank in " Quorlink" is part of the expected label and is compared exactly; the
    // Chinese row also opens the dialog by button rather than by menu.
    QTest::newRow("English, menu") << false << false << "Print Out List" << " Quorlink";
    QTest::newRow("Chinese, button 5") << true << true << "打印列表" << " Quorlink(群组数传)";
}

void PrintWindowsTest::dialogStates()
{
    QFETCH(bool, chinese);
    QFETCH(bool, byButton);
    QFETCH(QString, title);
    QFETCH(QString, fifthBox);
    AppSession app;
    // The language is set before the dialog opens, so the title and labels are expected in that
    // language.
    app.program.UseChinese = chinese;
    DialogAnswerer answers;
    bool ran = false;
    withDialog(
        app, byButton,
        [&](frmPrintList *d) {
            ran = true;
            QCOMPARE(QApplication::activeModalWidget(), d);
            QCOMPARE(d->parentWidget(), app.form.get());
            QCOMPARE(d->windowTitle(), title);
            // Sizes and positions are given in twips and converted by twipsSize and twipsRect, so
            // the layout is pinned to those values.
            QCOMPARE(d->size(), twipsSize(4485, 4545));
            QCOMPARE(d->chkPrintItem[4]->text(), fifthBox);
            QCOMPARE(d->chkPrintItem[4]->geometry(), twipsRect(330, 1936, 2295, 255));
            QCOMPARE(d->cmdOK->geometry(), twipsRect(2650, 3160, 1680, 370));
            for (QCheckBox *box : d->chkPrintItem)
                QVERIFY(!box->isChecked());
            QVERIFY(!d->cmdOK->isEnabled());
            // OK follows the boxes: one ticked, then none again.
            click(d->chkPrintItem[3]);
            QVERIFY(d->cmdOK->isEnabled());
            click(d->chkPrintItem[3]);
            QVERIFY(!d->cmdOK->isEnabled());
            // A space key on a focused check box ticks it, so the keyboard path must enable OK
            // just as a mouse click does.
            d->chkPrintItem[6]->setFocus();
            QTest::keyClick(d->chkPrintItem[6], Qt::Key_Space);
            QVERIFY(d->chkPrintItem[6]->isChecked());
            QVERIFY(d->cmdOK->isEnabled());
            click(d->cmdSelectAll);
            for (QCheckBox *box : d->chkPrintItem)
                QVERIFY(box->isChecked());
            QVERIFY(d->cmdOK->isEnabled());
            // A second Select All is not a toggle: OK stays enabled.
            click(d->cmdSelectAll);
            QVERIFY(d->cmdOK->isEnabled());
            click(d->cmdClearAll);
            for (QCheckBox *box : d->chkPrintItem)
                QVERIFY(!box->isChecked());
            QVERIFY(!d->cmdOK->isEnabled());
            // Clear All with nothing ticked leaves OK disabled.
            click(d->cmdClearAll);
            QVERIFY(!d->cmdOK->isEnabled());
            // One box is left ticked before Escape, so that the second opening below proves the
            // tick was not kept.
            click(d->chkPrintItem[0]);
            QTest::keyClick(d, Qt::Key_Escape);
        },
        answers);
    QVERIFY(ran);
    QVERIFY(answers.waitDone());
    // Opened again: everything unticked once more.
    bool again = false;
    // The second opening uses the other route, so each row covers both menu and button.
    withDialog(
        app, !byButton,
        [&](frmPrintList *d) {
            again = true;
            for (QCheckBox *box : d->chkPrintItem)
                QVERIFY(!box->isChecked());
            QVERIFY(!d->cmdOK->isEnabled());
            click(d->cmdCancel);
        },
        answers);
    QVERIFY(again);
}

void PrintWindowsTest::closingPrintsNothing_data()
{
    QTest::addColumn<int>("how");  // 0 Cancel, 1 Escape, 2 close box
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void PrintWindowsTest::closingPrintsNothing()
{
    QFETCH(int, how);
    AppSession app;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    printToFile(app, path);
    DialogAnswerer answers;
    withDialog(
        app, false,
        [how](frmPrintList *d) {
            click(d->cmdSelectAll);
            if (how == 0)
                click(d->cmdCancel);
            else if (how == 1)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        },
        answers);
    QVERIFY(answers.waitDone());
    // Every box was ticked before closing, so a missing file shows that no print started; one seen
    // window shows that no message box came up.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(answers.seen.size(), 1);
}

void PrintWindowsTest::helpOpensPrintPage()
{
    AppSession app;
    DialogAnswerer answers;
    QString page;
    withDialog(
        app, false,
        [&page](frmPrintList *d) {
            click(d->cmdHelp);
            // If no help viewer exists the page stays empty and the comparison below fails; the
            // page is read while the print list is still open.
            page = HelpViewer::instance() ? HelpViewer::instance()->currentPage() : QString();
            QVERIFY(d->isVisible());
            click(d->cmdCancel);
        },
        answers);
    QCOMPARE(page, QStringLiteral(":/help/VQ-731_e/html/print.htm"));
}

void PrintWindowsTest::printSetupKeepsOrDropsTheChoice()
{
    AppSession app;
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    DialogAnswerer answers;
    // Print setup must offer neither a page range nor a selection; the file name is typed into the
    // field found by its object name "filename".
    const auto choose = [&chosen](QWidget *w) {
        auto *setup = qobject_cast<QPrintDialog *>(w);
        QVERIFY(setup);
        QVERIFY(!setup->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!setup->testOption(QAbstractPrintDialog::PrintSelection));
        auto *name = setup->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(name);
        name->setText(chosen);
    };
    // Cancel after typing a file name: the printer stays as it was.
    withDialog(
        app, false,
        [&](frmPrintList *d) {
            // This answer is queued from inside the print list's action because Print setup opens
            // only when its button is clicked, as a second modal window on top.
            answers.act([&](QWidget *w) {
                choose(w);
                static_cast<QDialog *>(w)->reject();
            });
            click(d->cmdPrintSetup);
            QVERIFY(d->isVisible());
            click(d->cmdCancel);
        },
        answers);
    QVERIFY(answers.waitDone());
    // No output file had been set in this session, so an empty name shows that cancelling left the
    // printer unchanged.
    QCOMPARE(printerOf(app).outputFileName(), QString());
    // Accepted: the file is the printer from now on, for the next opening too.
    withDialog(
        app, false,
        [&](frmPrintList *d) {
            answers.act([&](QWidget *w) {
                choose(w);
                static_cast<QDialog *>(w)->accept();
            });
            click(d->cmdPrintSetup);
            click(d->cmdCancel);
        },
        answers);
    QVERIFY(answers.waitDone());
    // Accepting stores both the file name and the PDF format on the program's printer, and they
    // persist after the print list closes.
    QCOMPARE(printerOf(app).outputFileName(), chosen);
    QCOMPARE(printerOf(app).outputFormat(), QPrinter::PdfFormat);
    // A third opening prints box 6 alone, which goes to the chosen file and fills one page headed
    // Embedded Message.
    withDialog(
        app, false,
        [](frmPrintList *d) {
            click(d->chkPrintItem[6]);
            click(d->cmdOK);
        },
        answers);
    QVERIFY(answers.waitDone());
    const QString text = pdfText(chosen);
    QVERIFY2(pdfHas(text, QStringLiteral("Embedded Message")), qPrintable(text));
    QCOMPARE(pdfPages(text), 1);
}

void PrintWindowsTest::reportAsPdf_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << false
                             << QStringList{"VQ-731 Radio Programming Information", "Model Type", "6153(VHF)",
                                            "136-174MHz", "Optional Features", "Key Assignment",
                                            "Scan Information", "DTMF", "Quorlink", "Test Frequency",
                                            "Embedded Message", "Channel Information", "Channel1",
                                            "RX Frequency[MHz]", "145.12500", "- 1 -", "- 8 -", "HELLO"};
    QTest::newRow("Chinese") << true
                             << QStringList{"VQ-731 对讲机编程信息", "机型类型", "文件名", "可选功能", "键设定",
                                            "扫描信息", "测试频率", "嵌入信息", "信道信息", "信道1", "接收频率[MHz]",
                                            "宽带", "- 8 -", "HELLO"};
}

void PrintWindowsTest::reportAsPdf()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, expected);
    AppSession app;
    app.program.UseChinese = chinese;
    // The image is edited before printing, so the copies taken below show that printing leaves
    // edited data, the saved image and the channel table untouched.
    app.program.image.setBytes(0x010, QByteArray::fromHex("0025511400255114FFFFFFFF00FFB0F8"));
    app.program.image.setBytes(0x300, QByteArray("HELLO\xFF"));
    const RadioImage image = app.program.image;
    const RadioImage saved = app.program.SavedImage;
    const ChannelTable table = app.program.channelTable;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    printToFile(app, path);
    // chinese also serves as byButton, so the Chinese row prints through button 5 and the English
    // row through the menu.
    QVERIFY(printWholeReport(app, chinese));
    const QString text = pdfText(path);
    for (const QString &s : expected)
        QVERIFY2(pdfHas(text, s), qPrintable(s + QStringLiteral(" missing in:\n") + text));
    QCOMPARE(pdfPages(text), 8);
    QCOMPARE(app.program.image, image);
    QCOMPARE(app.program.SavedImage, saved);
    QCOMPARE(app.program.channelTable, table);
}

void PrintWindowsTest::layoutOnThePage_data()
{
    QTest::addColumn<bool>("tuning");  // the tuning printout, else the whole report
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("longest");  // the longest texts, else a new document
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("pages");
    // Twelve rows are built: two page sizes times two languages times three kinds; "report,
    // Chinese, longest texts, Letter", for example, expects 11 pages.
    for (const auto &[page, pageName] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
        for (const bool chinese : {false, true}) {
            const char *language = chinese ? "Chinese" : "English";
            QTest::addRow("report, %s, new document, %s", language, pageName)
                << false << chinese << false << int(page) << 8;
            QTest::addRow("report, %s, longest texts, %s", language, pageName)
                << false << chinese << true << int(page) << 11;
            QTest::addRow("tuning, %s, longest texts, %s", language, pageName)
                << true << chinese << true << int(page) << 1;
        }
    }
}

void PrintWindowsTest::layoutOnThePage()
{
    // No two words of a page overlap and every word stays on its page, with
    // the texts of a new document and with the longest the fields can give.
    QFETCH(bool, tuning);
    QFETCH(bool, chinese);
    QFETCH(bool, longest);
    QFETCH(int, pageSize);
    QFETCH(int, pages);
    AppSession app;
    app.program.UseChinese = chinese;
    if (longest) {
        app.program.image = vqtest::LongestTextsImage();
        app.program.CurrentFileName = vqtest::LongFileName();
        // Each of the nine test values is set to 255, giving the widest number each of those
        // fields prints.
        for (int Program::*value : {&Program::RfHighPowerTestValue, &Program::RfLowPowerTestValue,
                                    &Program::DqtBalanceTestValue, &Program::MaxDeviationTestValue,
                                    &Program::QtFineDeviationTestValue, &Program::DqtFineDeviationTestValue,
                                    &Program::SensitivityTestValue, &Program::SquelchTightTestValue,
                                    &Program::SquelchOpenTestValue})
            app.program.*value = 255;
        for (int a = 0x180; a <= 0x1B2; ++a)
            app.program.image[a] = 0xFE;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.pdf"));
    printToFile(app, path);
    // The page size is set on the same printer that printToFile pointed at the file, so the print
    // below uses both settings.
    printerOf(app).setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
    if (tuning)
        QVERIFY(ProgramPrinter::of(app.program)->printTuningValues(app.program, app.form.get()));
    else
        QVERIFY(printWholeReport(app, false));

    const QList<vqtest::PdfPage> printed = vqtest::pdfWords(path);
    // The page count is checked first, so text that spills onto an extra page fails here before
    // the overlap check runs.
    QCOMPARE(printed.size(), pages);
    const QStringList faults = vqtest::pdfLayoutFaults(printed);
    // Each fault comes back as one string, and they are joined one per line into the failure
    // message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Latin text in the narrow face the layout was made for.
    QVERIFY2(vqtest::pdfFonts(path).contains(QLatin1String("LiberationSans")), qPrintable(vqtest::pdfFonts(path)));
}

void PrintWindowsTest::failures_data()
{
    QTest::addColumn<int>("where");  // 0 no printer, 1 read-only folder
    QTest::newRow("no printer") << 0;
    QTest::newRow("read-only folder") << 1;
}

void PrintWindowsTest::failures()
{
    QFETCH(int, where);
    AppSession app;
    QTemporaryDir dir;
    // The folder keeps only read and search rights for its owner, so no file can be created inside
    // it.
    if (where == 1) {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString path = dir.filePath(QStringLiteral("report.pdf"));
        // The superuser writes into any folder; a folder of the kernel's
        // takes no file from anyone.
        if (QFileInfo(dir.path()).isWritable())
            path = QStringLiteral("/proc/vq731-report.pdf");
        printToFile(app, path);
    }
    // With where 0 the printer is left as the session set it up, with no output file.
    app.program.UseChinese = false;
    DialogAnswerer answers;
    // Two answers are queued and used in order: the print list ticks box 0 and presses OK, then
    // the warning gets OK.
    answers.act([](QWidget *w) {
        auto *d = qobject_cast<frmPrintList *>(w);
        QVERIFY(d);
        click(d->chkPrintItem[0]);
        click(d->cmdOK);
    });
    answers.message(QMessageBox::Ok);
    app.form->MnuFilePrint->trigger();
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(answers.seen.size(), 2);
    const vqtest::SeenDialog &box = answers.seen[1];
    // The warning is expected in Chinese, both title and text, even though UseChinese is false.
    QCOMPARE(box.title, QStringLiteral("打印列表"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, frmPrintList::PrintFailureText());
    QVERIFY(box.text.startsWith(QStringLiteral("打印之前必须已经安装打印机。\r\n要安装打印机，请单击\"开始\"")));
    // Write permission is given back so the folder can be listed and later removed; an empty
    // folder shows that no partial PDF was left.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void PrintWindowsTest::failedJobKeepsOldPdf()
{
    // A job that fails on page 3 leaves the PDF of an earlier print as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier report");
    }
    // This job runs without the window: a PainterSink draws onto a PDF printer that writes to the
    // path of the earlier file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    RadioImage image = vqtest::NewDocumentImage();
    ReportSelection all;
    all.fill(true);
    {
        PainterSink sink(printer);
        // With page 3, the wrapper fails newPage once the inner sink's pageNumber() + 1 is at
        // least 3, so the step from page 2 to page 3 fails and PrintReport must return false.
        vqtest::FailingSink failing(sink, vqtest::FailingSink::NewPage, 3);
        QVERIFY(!PrintReport(failing, image, QStringLiteral("VQ-731.dat"), false, all));
        QVERIFY(failing.failed());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier report"));
    // The folder must hold only report.pdf, so no working file of the failed job remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

void PrintWindowsTest::tuningValuesAsPdf()
{
    AppSession app;
    app.program.UseChinese = true;
    // Each byte takes the low byte of its own address, so the values differ: 0x185 gives 133 and
    // 0x1B2 gives 178, both of which the printout must show.
    for (int a = 0x180; a <= 0x1B7; ++a)
        app.program.image[a] = uint8_t(a & 0xFF);
    app.program.RfHighPowerTestValue = 211;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tuning.pdf"));
    printToFile(app, path);
    QVERIFY(ProgramPrinter::of(app.program)->printTuningValues(app.program, app.form.get()));
    const QString text = pdfText(path);
    for (const char *s : {"所有调谐数据", "对讲机类型", "RF高功率", "RSSI", "211", "133", "178", "- 1 -"})
        QVERIFY2(pdfHas(text, QString::fromUtf8(s)), s);
    QCOMPARE(pdfPages(text), 1);

    // No printer: the system's words in a warning box titled VQ-731.
    printerOf(app).setOutputFileName(QString());
    DialogAnswerer answers;
    answers.message(QMessageBox::Ok);
    QVERIFY(!ProgramPrinter::of(app.program)->printTuningValues(app.program, app.form.get()));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QStringLiteral("VQ-731"));
    QCOMPARE(answers.seen[0].icon, QMessageBox::Warning);
    // The text comes from the system and so is only required to be non-empty.
    QVERIFY(!answers.seen[0].text.isEmpty());
}

void PrintWindowsTest::shots()
{
    // With VQ_SHOTS_DIR set, the dialog in both languages and the pages of
    // the report are kept for a look by eye.
    if (!qEnvironmentVariableIsSet("VQ_SHOTS_DIR"))
        QSKIP("VQ_SHOTS_DIR not set");
    const QString out = qEnvironmentVariable("VQ_SHOTS_DIR");
    // One pass per language, each with its own session, so a setting from the English pass does
    // not reach the Chinese files.
    for (const bool chinese : {false, true}) {
        AppSession app;
        app.program.UseChinese = chinese;
        const QString lang = QLatin1String(chinese ? "zh" : "en");
        // Five channels get frequencies 2500 apart, in the units StoreBcdFrequency takes, so the
        // channel pages show distinct values.
        for (int c = 1; c <= 5; ++c)
            StoreBcdFrequency(app.program.image, ChannelAddress(c), 14512500 + 2500 * c);
        app.program.image.setBytes(0x300, QByteArray("HELLO WORLD\xFF"));
        printToFile(app, out + QStringLiteral("/report-%1.pdf").arg(lang));
        DialogAnswerer answers;
        withDialog(
            app, false,
            [&](frmPrintList *d) {
                // The dialog is captured before any click, so the picture shows it as it opens.
                d->grab().save(out + QStringLiteral("/print-%1.png").arg(lang));
                click(d->cmdSelectAll);
                click(d->cmdOK);
            },
            answers);
        QVERIFY(answers.waitDone());
        printToFile(app, out + QStringLiteral("/tuning-%1.pdf").arg(lang));
        // The result is not checked; this slot only produces files to look at by eye.
        ProgramPrinter::of(app.program)->printTuningValues(app.program, app.form.get());
    }
}

// Supplies main, which creates the application object these widget tests need and runs the slots
// in the order they are declared.
QTEST_MAIN(PrintWindowsTest)
#include "tst_print_windows.moc"

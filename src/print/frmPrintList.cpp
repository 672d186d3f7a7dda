/*
 * Builds the print-selection dialog and wires it to the main window. The constructor lays out
 * eight check boxes from kBoxes and six buttons in twips, gives all of them help context 2500, and
 * starts with OK disabled. chkPrintItem_Click enables OK again whenever at least one box is
 * ticked. cmdOK_Click copies the ticks into a ReportSelection and prints through a PainterSink on
 * the ProgramPrinter's printer. It closes the dialog whether or not printing succeeded.
 * InstallPrinting hooks the main form's print action: each request first accepts any pending
 * entry, then runs a newly built dialog.
 */
#include "print/frmPrintList.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "channels/ChannelForm.h"
#include "link/LinkWindowHelpers.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "print/PainterSink.h"
#include "print/ProgramPrinter.h"
#include "shell/Help.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kHelpContext = 2500;
constexpr int kButtonLeft = 2650;

struct BoxPlace {
    int top;
    int width;
    int textId;
};
// Top, minimum width in twips and caption text id of each section box, in section order; box i
// becomes chkPrintItem[i] and fills ticked[i] on OK.
constexpr BoxPlace kBoxes[kReportSectionCount] = {
    {360, 1815, 1041}, {754, 1815, 1042},  {1148, 1815, 1043}, {1542, 1815, 1044},
    {1936, 2295, 1045}, {2330, 1815, 1046}, {2724, 1815, 1047}, {3120, 1815, 1195},
};

}  // namespace

QString frmPrintList::PrintFailureText()
{
    return QStringLiteral("打印之前必须已经安装打印机。\r\n"
                          "要安装打印机，请单击\"开始\"，指向\"设置\",选定\"打印机\"，然后再双击\"添加打印机\"。");
}

frmPrintList::frmPrintList(Program &program, ProgramPrinter &printer, QWidget *parent)
    : QDialog(parent), program_(program), printer_(printer)
{
    SetUpFixedDialog(this, "frmPrintList", 4485, 4545);
    setModal(true);
    setFont(ChannelForm::DesignFont());
    setWindowTitle(program.LoadLangString(1245));

    for (int i = 0; i < kReportSectionCount; ++i) {
        const BoxPlace &b = kBoxes[i];
        auto *box = new QCheckBox(program.LoadLangString(b.textId), this);
        box->setObjectName(QStringLiteral("chkPrintItem%1").arg(i));
        // A text wider than its box in the face at hand gets the room up to
        // the buttons.
        const int width = qBound(b.width, toTwips(box->sizeHint().width()), kButtonLeft - 330 - 30);
        // E.g. a size hint of 2000 twips gives 2000, 1500 gives the table's 1815, and 3000 stops
        // at 2290, the gap left before the button column at 2650.
        box->setGeometry(twipsRect(330, b.top, width, 255));
        box->setProperty("helpContextId", kHelpContext);
        // toggled fires only on a real change of state, so Select All and Clear All also update OK
        // through this slot.
        connect(box, &QCheckBox::toggled, this, &frmPrintList::chkPrintItem_Click);
        chkPrintItem[size_t(i)] = box;
    }
    cmdPrintSetup = MakeButton(this, program, "cmdPrintSetup", 1242, 2650, 1900, 1680, 370);
    cmdClearAll = MakeButton(this, program, "cmdClearAll", 1243, 2650, 2320, 1680, 370);
    cmdSelectAll = MakeButton(this, program, "cmdSelectAll", 1244, 2650, 2740, 1680, 370);
    cmdOK = MakeButton(this, program, "cmdOK", 1096, 2650, 3160, 1680, 370);
    cmdCancel = MakeButton(this, program, "cmdCancel", 1097, 2650, 3580, 1680, 370);
    cmdHelp = MakeButton(this, program, "cmdHelp", 1076, 2650, 4000, 1680, 370);
    for (QPushButton *b : {cmdPrintSetup, cmdClearAll, cmdSelectAll, cmdOK, cmdCancel, cmdHelp})
        b->setProperty("helpContextId", kHelpContext);
    InstallHelpKey(this, program);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &frmPrintList::cmdPrintSetup_Click);
    connect(cmdClearAll, &QPushButton::clicked, this, &frmPrintList::cmdClearAll_Click);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmPrintList::cmdSelectAll_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintList::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintList::cmdHelp_Click);

    // Nothing is ticked at first, so OK stays disabled until a box is checked.
    cmdOK->setEnabled(false);
}

void frmPrintList::chkPrintItem_Click()
{
    bool any = false;
    // OK is enabled exactly when at least one box is ticked.
    for (QCheckBox *box : chkPrintItem)
        any = any || box->isChecked();
    cmdOK->setEnabled(any);
}

void frmPrintList::cmdSelectAll_Click()
{
    for (QCheckBox *box : chkPrintItem)
        box->setChecked(true);
}

void frmPrintList::cmdClearAll_Click()
{
    for (QCheckBox *box : chkPrintItem)
        box->setChecked(false);
}

void frmPrintList::cmdPrintSetup_Click()
{
    printer_.showSetupDialog(this);
}

void frmPrintList::cmdOK_Click()
{
    ReportSelection ticked{};
    for (int i = 0; i < kReportSectionCount; ++i)
        ticked[size_t(i)] = chkPrintItem[size_t(i)]->isChecked();
    bool printed = false;
    {
        // The wait cursor covers only the printing call, and the sink exists only inside this
        // block, so both are gone before any warning appears.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PainterSink sink(printer_.printer());
        printed = PrintReport(sink, program_.image, program_.CurrentFileName, program_.UseChinese, ticked, clock);
        QApplication::restoreOverrideCursor();
    }
    if (!printed)
        ShowMessage(this, PrintFailureText(), QStringLiteral("打印列表"), MsgIcon::Warning);
    // The dialog is accepted even when printing failed.
    accept();
}

void frmPrintList::cmdCancel_Click()
{
    reject();
}

void frmPrintList::cmdHelp_Click()
{
    ShowHelpTopic(program_, this, QStringLiteral("print"));
}

void InstallPrinting(MDIForm1 &mainForm)
{
    auto *printer = new ProgramPrinter(mainForm);
    MDIForm1 *form = &mainForm;
    // The callback opens no dialog while the pending entry is refused.
    form->onPrint = [form, printer] {
        if (!form->AcceptPendingEntry())
            return;
        frmPrintList dialog(form->program(), *printer, form);
        dialog.exec();
    };
}

}  // namespace vq

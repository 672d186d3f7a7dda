#pragma once
// The print-selection dialog: eight boxes, one per report section, all
// unticked at every opening; OK prints the ticked sections on the program's
// printer and closes the dialog, Cancel, Escape and the close box close it
// without printing.

#include <array>
#include <QDialog>

#include "print/ReportFrame.h"
#include "print/ReportSection.h"

class QCheckBox;
class QPushButton;

namespace vq {

struct Program;
class ProgramPrinter;
class MDIForm1;

class frmPrintList : public QDialog {
    Q_OBJECT
public:
    frmPrintList(Program &program, ProgramPrinter &printer, QWidget *parent = nullptr);

    std::array<QCheckBox *, kReportSectionCount> chkPrintItem{};
    QPushButton *cmdPrintSetup = nullptr;
    QPushButton *cmdClearAll = nullptr;
    QPushButton *cmdSelectAll = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void chkPrintItem_Click();
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void cmdPrintSetup_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // The clock of the pages' date line (the system clock unless set).
    ReportFrame::Clock clock;

    // The message shown when a print fails (Chinese in both languages).
    static QString PrintFailureText();

private:
    Program &program_;
    ProgramPrinter &printer_;
};

// File > Print and toolbar button 5: the dialog, modal over the main window.
void InstallPrinting(MDIForm1 &mainForm);

}  // namespace vq

/*
 * Keeps the program's single QPrinter, created on first use, as a child object of the main window,
 * so the setup dialog and the tuning printout share its choice. printTuningValues() wraps the
 * printer in a PainterSink for one job and turns any failure into a warning box.
 */
#include "print/ProgramPrinter.h"

#include <QPrintDialog>

#include "platform/MessageBox.h"
#include "print/PainterSink.h"
#include "print/TuningPrintout.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

ProgramPrinter::ProgramPrinter(MDIForm1 &mainForm) : QObject(&mainForm)
{
    setObjectName(QStringLiteral("ProgramPrinter"));
}

QPrinter &ProgramPrinter::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QStringLiteral("VQ-731"));
    }
    return *printer_;
}

ProgramPrinter *ProgramPrinter::of(const Program &program)
{
    // The constructor makes the main form the parent, so the printer is found among its direct
    // children.
    return program.mainForm ? program.mainForm->findChild<ProgramPrinter *>(QString(), Qt::FindDirectChildrenOnly)
                            : nullptr;
}

void ProgramPrinter::showSetupDialog(QWidget *parent)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.exec();
}

bool ProgramPrinter::printTuningValues(const Program &program, QWidget *owner, ReportFrame::Clock clock)
{
    QString error;
    {
        // The inner scope destroys the sink, aborting a job still open, before the message box
        // shows; its error text is copied out first.
        PainterSink sink(printer());
        if (PrintTuningValues(sink, program, std::move(clock)))
            return true;
        error = sink.errorString();
    }
    if (error.isEmpty())
        error = QStringLiteral("The tuning values could not be printed.");
    ShowMessage(owner, error, QStringLiteral("VQ-731"), MsgIcon::Warning);
    return false;
}

}  // namespace vq

#pragma once
// The program's one printer, kept for the whole run: Print setup chooses it
// (a printer, or "Print to File (PDF)" with a file name), and both printouts
// go to it with no further dialog.

#include <memory>

#include <QObject>
#include <QPrinter>

#include "print/ReportFrame.h"

namespace vq {

struct Program;
class MDIForm1;

class ProgramPrinter : public QObject {
    Q_OBJECT
public:
    // Lives as long as the main window.
    explicit ProgramPrinter(MDIForm1 &mainForm);

    // Made at its first use, not at start-up: building a QPrinter asks the
    // print system for its printers, which can take long (network printers)
    // and would hold up the main window.
    QPrinter &printer();

    // The printer of the program's main window; null before start-up.
    static ProgramPrinter *of(const Program &program);

    // Qt's print dialog on the printer, without page range or selection.
    // Accepting keeps the choice; Cancel leaves the printer as it was.
    void showSetupDialog(QWidget *parent);

    // The tuning printout's page on the printer. On a failure the job is
    // dropped and a warning box titled "VQ-731" gives the system's
    // description of it. True when the page went out.
    bool printTuningValues(const Program &program, QWidget *owner, ReportFrame::Clock clock = {});

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vq

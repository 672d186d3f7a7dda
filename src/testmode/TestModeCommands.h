#pragma once
// The test frequencies and test mode in the main window: the test-frequency
// editor (Window slot 6) and Program > Test Mode, whose entry session hands
// an accepted radio over to the test-mode window.

#include <functional>

class QWidget;

namespace vq {

class MDIForm1;
struct Program;

// Prints the tuning values for the test-mode window's Print button; false
// on a failure, which it reports itself.
using TuningValuesPrinter = std::function<bool(Program &program, QWidget *owner)>;

// Called once at start-up, after the radio link's commands are installed.
// Without a printer the test-mode window's Print stays disabled.
void InstallTestMode(MDIForm1 &mainForm, TuningValuesPrinter printTuningValues = {});

// Shows the test-mode window for the radio the entry has just accepted; the
// main window is disabled until the window has closed.
void ShowTestForm(MDIForm1 &mainForm, const TuningValuesPrinter &printTuningValues);

}  // namespace vq

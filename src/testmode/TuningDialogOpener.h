#pragma once
// The tuning dialogs at the test-mode window's hand-over: once the radio has
// acknowledged the entry of the item chosen (SelectedTuneItem), the
// test-mode window, disabled and with its port closed, asks for the dialog
// of that item in the bandwidth last set (NarrowMode). The dialog is a
// window of its own, left enabled while the test-mode window is disabled; it
// opens its own port, and enables the test-mode window (Program::testForm)
// again 30 ms after it has gone.

namespace vq {

struct Program;
class TuneDialogBase;
struct TuneItemSetup;
enum class TuningDialog;

// Shows the dialog; nullptr when the item has no such dialog (the test-mode
// window is then enabled at once).
TuneDialogBase *ShowTuningDialog(Program &program, TuningDialog dialog);

// The dialog of the item, loaded and not shown; its session has not started.
TuneDialogBase *MakeTuningDialog(Program &program, const TuneItemSetup &setup);

// Sets Program::OpenTuningDialog.
void InstallTuningDialogs(Program &program);

}  // namespace vq

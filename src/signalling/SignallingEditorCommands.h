#pragma once
// The signalling editors in the main window: the DTMF window (Window-menu
// slot 4) and the Quorlink window (slot 5), opened from the Edit menu and the
// navigation tree.

namespace vq {

class MDIForm1;

void InstallSignallingEditors(MDIForm1 &mainForm);

}  // namespace vq

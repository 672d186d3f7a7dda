#pragma once
// Connects the windows of every subsystem to the main window: the editor
// windows it opens by slot and the commands of its menus.

namespace vq {

class MDIForm1;

// Called once by the main window's start-up, before anything is shown.
void InstallSubsystems(MDIForm1 &mainForm);

}  // namespace vq

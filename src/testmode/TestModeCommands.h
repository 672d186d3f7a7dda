#pragma once
// The test frequencies and test mode in the main window: the test-frequency
// editor (Window slot 6) and Program > Test Mode, whose entry session hands
// an accepted radio over to the test-mode window.

namespace vq {

class MDIForm1;

// Called once at start-up, after the radio link's commands are installed.
void InstallTestMode(MDIForm1 &mainForm);

}  // namespace vq

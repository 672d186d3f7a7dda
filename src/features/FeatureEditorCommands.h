#pragma once
// The feature and scan editors in the main window: the windows of
// Window-menu slots 1 (optional features), 2 (key assignment), 3 (scan
// information) and 7 (embedded message), opened from the Edit menu and the
// navigation tree.

namespace vq {

class MDIForm1;

void InstallFeatureEditors(MDIForm1 &mainForm);

}  // namespace vq

/*
 * Builds the single-value dialog with one Test page; unlike the multi-page dialogs, its title bar
 * also has minimise and maximise buttons.
 */
#include "testmode/TunningForm4.h"

namespace vq {

TunningForm4::TunningForm4(Program &program, const TuneItemSetup &setup)
    : TuneValueDialog(program, setup, "TunningForm4", {1238})
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
}

}  // namespace vq

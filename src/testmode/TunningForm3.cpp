#include "testmode/TunningForm3.h"

namespace vq {

TunningForm3::TunningForm3(Program &program, const TuneItemSetup &setup)
    : TuneValueDialog(program, setup, "TunningForm3", {1238, 1091, 1241, 1090})
{
    // No minimise and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

}  // namespace vq

#include "testmode/TunningForm1.h"

namespace vq {

TunningForm1::TunningForm1(Program &program, const TuneItemSetup &setup)
    : TuneValueDialog(program, setup, "TunningForm1", {1238, 1091, 1239, 1241, 1240, 1090})
{
    // No minimise and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

}  // namespace vq

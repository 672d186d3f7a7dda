#pragma once
// The tuning dialog of RF High Power and RF Low Power on six pages: Test, Low, Low', Center,
// High' and High.

#include "testmode/TuneValueDialog.h"

namespace vq {

class TunningForm1 : public TuneValueDialog {
    Q_OBJECT
public:
    TunningForm1(Program &program, const TuneItemSetup &setup);
};

}  // namespace vq

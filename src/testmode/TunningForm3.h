#pragma once
// The tuning dialog of the wide-band alignment items and Sensitivity on four pages: Test,
// Low, Center and High.

#include "testmode/TuneValueDialog.h"

namespace vq {

class TunningForm3 : public TuneValueDialog {
    Q_OBJECT
public:
    TunningForm3(Program &program, const TuneItemSetup &setup);
};

}  // namespace vq

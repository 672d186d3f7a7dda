#pragma once
// The tuning dialog of a value the radio keeps as one number: the
// narrow-band values and the DTMF and MSK fine deviations, on one Test page.

#include "testmode/TuneValueDialog.h"

namespace vq {

class TunningForm4 : public TuneValueDialog {
    Q_OBJECT
public:
    TunningForm4(Program &program, const TuneItemSetup &setup);
};

}  // namespace vq

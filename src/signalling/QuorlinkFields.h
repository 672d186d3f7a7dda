#pragma once
// The fields of the Quorlink window's settings tab (0x170-0x178) as rows of
// FieldTable.h, and the typing of the fleet list's cell editor.

#include "features/FieldTable.h"
#include "signalling/QuorlinkSettings.h"

namespace vq::quorlink {

// Own fleet (100-349) and own ID (1000-4999): position 0 is an empty text.
// An arrow key or button on an empty text shows the first value rather than
// stepping; the window fills the partner field as well.
extern const SteppedFieldRow txtFleet;
extern const SteppedFieldRow txtID;
extern const ListFieldRow cboBaudRate;         // 1200 0, 2400 1; 0xFF without one
extern const SteppedFieldRow txtDelayTime;     // 0-6000 ms; an erased value shows 400
extern const SteppedFieldRow txtMsgModeTimer;  // Off or 1-300 s; an erased value shows 300
extern const CheckFieldRow chkSideTone;        // 0 and 0xFF unchecked

// The fleet list's cell editor: digits and A (raised from a). Its length
// depends on the column (FleetListTyping).
Typing FleetListTyping(bool idColumn);

// Help contexts of the window's other controls.
constexpr int kHelpWindow = 4600;     // Close, Help and the tab strip
constexpr int kHelpFleetList = 4611;  // the fleet list and its cell editor

}  // namespace vq::quorlink

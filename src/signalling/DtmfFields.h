#pragma once
// The fields of the DTMF window as rows of FieldTable.h: the encode settings
// (0x110-0x115), the decode settings (0x116-0x11A, the ID code at 0x120 and
// the stun code and type at 0x1F0-0x1FA) and the typing of the autodial
// memory's cell editor.

#include "features/FieldTable.h"
#include "signalling/DtmfSettings.h"

namespace vq::dtmf {

// Encode tab.
// Speed, first digit time and * and # tone step through their four entries
// by the shown text ("list stepping"); the first digit delay keeps 10 ms on
// acceptance; the D code assignment shows the D code text for 0 and "1s" to
// "16s".
extern const SteppedFieldRow txtDTMFSpeed;
extern const SteppedFieldRow txtFstDigitTime;
extern const SteppedFieldRow txtFstDigitDelay;
extern const SteppedFieldRow txtTone;
extern const SteppedFieldRow txtDCodeAssign;
extern const CheckFieldRow chkDTMFSideTone;

// Decode tab.
extern const ListFieldRow cboGroupCode;        // Off 0x00, A, B, C, D, #, * (their characters)
extern const SteppedFieldRow txtAutoResetTimer;  // Off or 1-15 s; 0xFF shows 10
extern const ListFieldRow cboCallAlert;        // Off 2, Normal 0, Continuous 1
extern const ListFieldRow cboTranspond;        // Off 0, Alert 1, ID Code 2; 0xFF without one
extern const CheckFieldRow chkClear;           // 0 and 0xFF unchecked
extern const ListFieldRow cboStunType;         // TX Inhibit 0, TX/RX Inhibit 1; 0xFF selects the first

// The ID code: digits, at most 10.
extern const Typing kIDCodeTyping;
// The stun code and the autodial entries: 0-9, A-D, * and # (a-d raised),
// at most 10 and 16 characters.
extern const Typing kStunCodeTyping;
extern const Typing kAutodialTyping;

// The D code text of the D code assignment (string 1175).
QString DCodeText(bool chinese);

// Help contexts of the window's other controls.
constexpr int kHelpWindow = 4500;     // Close, Help and the tab strip
constexpr int kHelpIDCode = 4507;
constexpr int kHelpStunCode = 4513;
constexpr int kHelpAutodial = 4515;

}  // namespace vq::dtmf

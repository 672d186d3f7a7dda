/*
 * Describes every DTMF field as a table row giving its address, limits, typing rule and the
 * functions that load it, show it, step it and accept typed text. Speed, first digit time and the
 * * and # tone share list stepping, which looks up the shown text among four entries and wraps at
 * the ends. Accepted typing is mapped back to a code or position: speed and time by bands, the
 * delay by 10 ms units, the D code assignment by a leading D or a number. Each load function turns
 * the erased byte into a fixed default.
 */
#include "signalling/DtmfFields.h"

#include "resources/StringTable.h"
#include "shell/RadioImage.h"

namespace vq::dtmf {

namespace {

// String id of the Off entry shared by three lists.
constexpr int kOffTextId = 1085;

// --- List stepping: speed, first digit time, * and # tone ------------------------
//
// Four entries for codes 0 to 3; the keys and buttons follow the shown text,
// not the position.

int EntryOf(const SteppedFieldRow &row, const QString &shown, bool chinese)
{
    // Checks each code's text in turn; -1 means the shown text matches none, for example a partly
    // typed number.
    for (int code = row.minimum; code <= row.maximum; ++code)
        if (shown == SteppedText(row, code, chinese))
            return code;
    return -1;
}

FieldState ListStepByKey(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                         bool chinese)
{
    const int entry = EntryOf(row, shown, chinese);
    if (entry < 0)
        return {shown, position};  // a typed text waits for its acceptance
    // For speed shown as "10" (code 2), up gives 3 ("15"); a further up wraps to 0 ("6").
    int next = entry + direction;
    if (next > row.maximum)
        next = row.minimum;
    else if (next < row.minimum)
        next = row.maximum;
    return {SteppedText(row, next, chinese), next};
}

FieldState ListStepByButton(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                            bool chinese)
{
    // The up-down moves first, stopping at its ends; only the wrap sets it.
    const int moved = std::clamp(position + direction, row.minimum, row.maximum);
    const int entry = EntryOf(row, shown, chinese);
    if (entry < 0)
        return {shown, moved};
    // Wrapping sets both the text and the position to the far end, e.g. "15" going up gives "6"
    // and position 0.
    if (direction > 0 && entry == row.maximum)
        return {SteppedText(row, row.minimum, chinese), row.minimum};
    if (direction < 0 && entry == row.minimum)
        return {SteppedText(row, row.maximum, chinese), row.maximum};
    return {SteppedText(row, entry + direction, chinese), moved};
}

// The code a read number falls on: the last bound not above it; beyond the
// last limit (or a number only a paste brings) nothing happens.
struct Band {
    int64_t from;
    int code;
};

template <size_t N>
AcceptedValue AcceptByBands(const SteppedFieldRow &row, const QString &text, bool chinese, const Band (&bands)[N],
                            int64_t limit)
{
    const int64_t n = ReadFieldNumber(text);
    // Out of range or unreadable: an empty text with no byte to store.
    if (n < 0 || n > limit)
        return {QString(), 0, std::nullopt, true};
    // The last band whose bound the number reaches wins, so bands must be ascending. Speed 12
    // reaches 0, 8 and 10, giving code 2 shown as "10"; 7 gives code 0, shown as "6".
    int code = bands[0].code;
    for (const Band &band : bands)
        if (n >= band.from)
            code = band.code;
    return {SteppedText(row, code, chinese), code, unsigned(code)};
}

// A code 0 to 3 shows its entry (0xFF as 0); any other code an empty text.
FieldState CodeLoad(unsigned stored, QString (*text)(int))
{
    // A stored code above 3 keeps its value as the position while the text function shows it as
    // empty.
    const int code = stored == kErased ? 0 : int(stored);
    return {text(code), code};
}

QString SpeedText(int position, bool) { return DtmfSpeedText(position); }
FieldState SpeedLoad(unsigned stored, bool) { return CodeLoad(stored, DtmfSpeedText); }
AcceptedValue SpeedAccept(const QString &text, bool chinese)
{
    // Speeds 0 to 7 give code 0, 8 and 9 code 1, 10 to 14 code 2, and 15 to 99 code 3.
    static constexpr Band bands[] = {{0, 0}, {8, 1}, {10, 2}, {15, 3}};
    return AcceptByBands(txtDTMFSpeed, text, chinese, bands, 99);
}

QString TimeText(int position, bool) { return DtmfTimeText(position); }
FieldState TimeLoad(unsigned stored, bool) { return CodeLoad(stored, DtmfTimeText); }
AcceptedValue TimeAccept(const QString &text, bool chinese)
{
    // Typing 300 reaches the 100 band and shows "100"; above 9999 nothing is stored.
    static constexpr Band bands[] = {{0, 0}, {100, 1}, {500, 2}, {1000, 3}};
    return AcceptByBands(txtFstDigitTime, text, chinese, bands, 9999);
}

// --- First digit delay: units of 10 ms, 100 to 1000 ms ---------------------------

QString DelayText(int position, bool) { return QString::number(position * 10); }

FieldState DelayLoad(unsigned stored, bool)
{
    // Positions are tens of milliseconds: erased loads 10, shown as 100; a stored 25 shows 250.
    const unsigned position = stored == kErased ? 10 : stored;
    return {QString::number(position * 10), int(position)};
}

AcceptedValue DelayAccept(const QString &text, bool)
{
    const int64_t n = ReadFieldNumber(text);
    int position;
    // Any read below 150 gives 100 ms, and 1000 or more gives 1000 ms; 370 keeps position 37.
    if (n < 150)
        position = 10;
    else if (n >= 1000)
        position = 100;
    else
        position = int(n / 10);  // 10 ms resolution, off the 50 ms steps
    return {QString::number(position * 10), position, unsigned(position)};
}

// --- D code assignment: the D code (0) or a pause of 1 to 16 s --------------------

QString DCodeAssignText(int position, bool chinese)
{
    return position == 0 ? DCodeText(chinese) : QString::number(position) + QLatin1Char('s');
}

FieldState DCodeAssignLoad(unsigned stored, bool chinese)
{
    // Zero and the erased byte both show the D code text.
    if (stored == 0 || stored == kErased)
        return {DCodeText(chinese), 0};
    // A byte above 16 shows an empty text but keeps its value as the position.
    if (stored > 16)
        return {QString(), int(stored)};
    return {DCodeAssignText(int(stored), chinese), int(stored)};
}

AcceptedValue DCodeAssignAccept(const QString &text, bool chinese)
{
    // Any text starting with D means the D code; "5" gives "5s", and "20" falls back to the D
    // code.
    int64_t n = text.startsWith(QLatin1Char('D')) ? 0 : ReadFieldNumber(text);
    if (n > 16)
        n = 0;
    const int position = int(n);
    return {DCodeAssignText(position, chinese), position, unsigned(position)};
}

// --- Auto reset timer: Off or 1 to 15 s ---------------------------------------------

FieldState AutoResetLoad(unsigned stored, bool chinese)
{
    if (stored == kErased)
        return {QStringLiteral("10"), 10};
    return {OffOrNumberText(int(stored), chinese), int(stored)};
}

AcceptedValue AutoResetAccept(const QString &text, bool chinese) { return AcceptOffOrNumber(text, 15, chinese); }

// Two or four digit characters at most, enough for the limits 99 and 9999.
constexpr Typing kDigits2{DigitCharacter, 2};
constexpr Typing kDigits4{DigitCharacter, 4};

// --- Lists ------------------------------------------------------------------------

constexpr ListEntry kGroupCodeEntries[] = {{kOffTextId, "", 0x00}, {0, "A", 0x41}, {0, "B", 0x42},
                                           {0, "C", 0x43},         {0, "D", 0x44}, {0, "#", 0x23},
                                           {0, "*", 0x2A}};
// The list order is not the stored order: the first entry (Off) stores 2.
constexpr ListEntry kCallAlertEntries[] = {{kOffTextId, "", 2}, {1120, "", 0}, {1173, "", 1}};
constexpr ListEntry kTranspondEntries[] = {{kOffTextId, "", 0}, {1174, "", 1}, {1164, "", 2}};
constexpr ListEntry kStunTypeEntries[] = {{0, "TX Inhibit", 0}, {0, "TX/RX Inhibit", 1}};

int StunTypeIndex(uint8_t stored)
{
    // The erased byte selects the first entry; any byte above 1 gives -1, no entry.
    if (stored == kErased)
        return 0;
    return stored <= 1 ? stored : -1;
}

}  // namespace

QString DCodeText(bool chinese) { return LoadLangString(kDCodeTextId, chinese); }

const SteppedFieldRow txtDTMFSpeed{
    .name = "txtDTMFSpeed", .labelId = 1158, .helpContext = 4501, .address = SpeedCode,
    .minimum = 0, .maximum = 3, .typing = kDigits2,
    .shown = SpeedText, .load = SpeedLoad, .accept = SpeedAccept,
    .keyStep = ListStepByKey, .buttonStep = ListStepByButton,
};

const SteppedFieldRow txtFstDigitTime{
    .name = "txtFstDigitTime", .labelId = 1159, .helpContext = 4502, .address = FirstDigitTimeCode,
    .minimum = 0, .maximum = 3, .typing = kDigits4,
    .shown = TimeText, .load = TimeLoad, .accept = TimeAccept,
    .keyStep = ListStepByKey, .buttonStep = ListStepByButton,
};

// No key or button stepping is given; the delay moves 5 positions, 50 ms, within 10 to 100.
const SteppedFieldRow txtFstDigitDelay{
    .name = "txtFstDigitDelay", .labelId = 1160, .helpContext = 4503, .address = FirstDigitDelay,
    .minimum = 10, .maximum = 100, .step = 5, .typing = kDigits4,
    .shown = DelayText, .load = DelayLoad, .accept = DelayAccept,
};

// The * and # tone uses the same texts, bands and loading as the first digit time.
const SteppedFieldRow txtTone{
    .name = "txtTone", .labelId = 1161, .helpContext = 4504, .address = StarHashToneCode,
    .minimum = 0, .maximum = 3, .typing = kDigits4,
    .shown = TimeText, .load = TimeLoad, .accept = TimeAccept,
    .keyStep = ListStepByKey, .buttonStep = ListStepByButton,
};

const SteppedFieldRow txtDCodeAssign{
    .name = "txtDCodeAssign", .labelId = 1162, .helpContext = 4505, .address = DCodeAssign,
    .minimum = 0, .maximum = 16, .typing = kDigits2,
    .shown = DCodeAssignText, .load = DCodeAssignLoad, .accept = DCodeAssignAccept,
};

const CheckFieldRow chkDTMFSideTone{"chkDTMFSideTone", 1163, 4506, SideTone};

const ListFieldRow cboGroupCode{
    .name = "cboGroupCode", .labelId = 1165, .helpContext = 4508, .address = GroupCode,
    .entries = kGroupCodeEntries,
};

const SteppedFieldRow txtAutoResetTimer{
    .name = "txtAutoResetTimer", .labelId = 1166, .helpContext = 4509, .address = AutoResetTimer,
    .minimum = 0, .maximum = 15, .typing = kDigits2,
    .shown = OffOrNumberText, .load = AutoResetLoad, .accept = AutoResetAccept,
};

const ListFieldRow cboCallAlert{
    .name = "cboCallAlert", .labelId = 1167, .helpContext = 4510, .address = CallAlert,
    .entries = kCallAlertEntries,
};

const ListFieldRow cboTranspond{
    .name = "cboTranspond", .labelId = 1168, .helpContext = 4511, .address = Transpond,
    .entries = kTranspondEntries, .storedWithoutSelection = 0xFF,
};

const CheckFieldRow chkClear{"chkClear", 1169, 4512, ClearToTranspond, CheckedUnlessZeroOrErased};

// A stun type without an entry is stored as the list's "no entry", 0xFF,
// which shows TX Inhibit again.
const ListFieldRow cboStunType{
    .name = "cboStunType", .labelId = 1171, .helpContext = 4514, .address = StunType,
    .entries = kStunTypeEntries, .loadIndex = StunTypeIndex, .storedWithoutSelection = 0xFF,
};

// The ID code allows digits only; the stun code and autodial entries share the wider code
// characters.
const Typing kIDCodeTyping{DigitCharacter, kCodeLength};
const Typing kStunCodeTyping{CodeCharacter, kCodeLength};
const Typing kAutodialTyping{CodeCharacter, kAutodialEntrySize};

}  // namespace vq::dtmf

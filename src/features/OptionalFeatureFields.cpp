/*
 * Defines the optional-features fields as rows for the window to build from: four stepped entry
 * fields with their text, load and accept callbacks, five list rows with their entry tables, and
 * nine check rows, each tied to a radio address and its label and help ids. A load callback turns
 * a stored byte into a shown text and a position. An accept callback turns typed text into a shown
 * text, a position and the byte to store.
 */
#include "features/OptionalFeatureFields.h"

namespace vq::optional_features {

namespace {

// --- Time-out timer: positions 1-40, shown as seconds --------------------------

QString TotText(int position, bool) { return QString::number(position * 15); }

// The position is the raw byte even outside 1-40; for example 0x50 gives "1200" at position 80.
FieldState TotLoad(unsigned stored, bool)
{
    // Any byte shows as its seconds (0 as "0", 0xFF as "3825").
    return {QString::number(stored * 15), int(stored)};
}

// Typed seconds are clamped to 15-600 and rounded up to a whole step: 100 gives (100 + 14) / 15 =
// 7, which shows "105" and stores 7; 615 gives 40, which shows "600".
AcceptedValue TotAccept(const QString &text, bool)
{
    const int64_t n = ReadFieldNumber(text);
    int position;
    if (n <= 15)
        position = 1;
    else if (n >= 600)
        position = 40;
    else
        position = int((n + 14) / 15);  // up to the next 15 s
    return {QString::number(position * 15), position, unsigned(position)};
}

// --- Off or 1-10 (pre-alert, VOX gain) -------------------------------------------

FieldState OffOrNumberLoad(unsigned stored, bool chinese)
{
    // An erased byte leaves the field empty at position 0.
    if (stored == 0xFF)
        return {QString(), 0};
    return {OffOrNumberText(int(stored), chinese), int(stored)};
}

// Off or 1-10, through the shared acceptor with a ceiling of 10.
AcceptedValue OffOrTenAccept(const QString &text, bool chinese) { return AcceptOffOrNumber(text, 10, chinese); }

// --- Squelch level: 0-9 ----------------------------------------------------------

QString NumberText(int position, bool) { return QString::number(position); }

FieldState SquelchLoad(unsigned stored, bool)
{
    // An erased byte shows as level 0; any other byte, even above 9, shows as its own number.
    if (stored == 0xFF)
        return {QStringLiteral("0"), 0};
    return {QString::number(stored), int(stored)};
}

AcceptedValue SquelchAccept(const QString &text, bool)
{
    // An empty field stores level 0.
    if (text.isEmpty())
        return {QStringLiteral("0"), 0, 0u};
    const int64_t n = ReadFieldNumber(text);
    // A loaded level above 9 goes back as it was; only a byte can be kept.
    if (n > 0xFE)
        return {QStringLiteral("9"), 9, 9u};
    // Numbers up to 0xFE are stored as typed and their text is kept unchanged.
    return {text, int(n), unsigned(n)};
}

// Digit-only typing with at most three, two or one characters, for seconds, Off-or-ten and
// squelch.
constexpr Typing kDigits3{DigitCharacter, 3};
constexpr Typing kDigits2{DigitCharacter, 2};
constexpr Typing kDigits1{DigitCharacter, 1};

// --- Lists -----------------------------------------------------------------------

constexpr ListEntry kMicSensEntries[] = {{1120, "", 0}, {1090, "", 1}};
// Codes need not follow list order: English stores 2 and Chinese stores 1.
constexpr ListEntry kVoiceAnnuEntries[] = {{OffTextId, "", 0}, {1121, "", 2}, {1122, "", 1}};
// These entries carry their seconds as literal text under id 0 instead of a string id.
constexpr ListEntry kVoxDelayEntries[] = {{0, "0.3", 0}, {0, "0.5", 1}, {0, "1", 2},
                                          {0, "1.5", 3}, {0, "2", 4},   {0, "3", 5}};
constexpr ListEntry kPttTypeEntries[] = {{1123, "", 0}, {1124, "", 1}};
constexpr ListEntry kPttModeEntries[] = {{1126, "", 0}, {1127, "", 1}, {1125, "", 2}};

// An erased byte selects no entry; bytes 0-5 select the entry of the same index.
int VoxDelayIndex(uint8_t stored)
{
    if (stored == 0xFF)
        return -1;
    return stored <= 5 ? stored : 0;  // 6-254 show the first entry
}

}  // namespace

// Positions 1-40 cover 15-600 s, matching TotAccept's clamp.
const SteppedFieldRow txtTOT{
    .name = "txtTOT", .labelId = 1099, .helpContext = 4201, .address = TOTTime,
    .minimum = 1, .maximum = 40, .typing = kDigits3,
    .shown = TotText, .load = TotLoad, .accept = TotAccept,
};

// Shares its text, load and accept callbacks with the VOX gain row below; both run from Off (0) to
// 10.
const SteppedFieldRow txtTOTPreAlert{
    .name = "txtTOTPreAlert", .labelId = 1100, .helpContext = 4202, .address = TOTPreAlert,
    .minimum = 0, .maximum = 10, .typing = kDigits2,
    .shown = OffOrNumberText, .load = OffOrNumberLoad, .accept = OffOrTenAccept,
    .downKeyWrapsOnZero = true,
};

// Positions 0-9 with one typed digit; SquelchAccept still stores a number up to 0xFE if one is
// given.
const SteppedFieldRow txtSQLevel{
    .name = "txtSQLevel", .labelId = 1101, .helpContext = 4203, .address = SquelchLevel,
    .minimum = 0, .maximum = 9, .typing = kDigits1,
    .shown = NumberText, .load = SquelchLoad, .accept = SquelchAccept,
};

const SteppedFieldRow txtVOXGainLevel{
    .name = "txtVOXGainLevel", .labelId = 1113, .helpContext = 4222, .address = VOXGainLevel,
    .minimum = 0, .maximum = 10, .typing = kDigits2,
    .shown = OffOrNumberText, .load = OffOrNumberLoad, .accept = OffOrTenAccept,
    .downKeyWrapsOnZero = true,
};

// With no entry selected this row stores 0xFF.
const ListFieldRow cboMICSens{
    .name = "cboMICSens", .labelId = 1102, .helpContext = 4204, .address = MicSensitivity,
    .entries = kMicSensEntries, .storedWithoutSelection = 0xFF,
};

const ListFieldRow cboVoiceAnnu{
    .name = "cboVoiceAnnu", .labelId = 1103, .helpContext = 4205, .address = VoiceAnnunciation,
    .entries = kVoiceAnnuEntries,
};

// VoxDelayIndex maps the byte to an entry, so 0xFF selects nothing and 6-254 show 0.3 s.
const ListFieldRow cboVOXDelayTime{
    .name = "cboVOXDelayTime", .labelId = 1114, .helpContext = 4223, .address = VOXDelayTime,
    .entries = kVoxDelayEntries, .loadIndex = VoxDelayIndex, .storedWithoutSelection = 0xFF,
};

const ListFieldRow cboPTTIDType{
    .name = "cboPTTIDType", .labelId = 1108, .helpContext = 4211, .address = PTTIDType,
    .entries = kPttTypeEntries, .storedWithoutSelection = 0xFF,
};

// Label id 0: the window gives this row's label the fixed text "PTT ID".
const ListFieldRow cboPTTID{
    .name = "cboPTTID", .labelId = 0, .helpContext = 4212, .address = PTTIDMode,
    .entries = kPttModeEntries, .storedWithoutSelection = 0xFF,
};

// Check rows take name, label id, help context and address in that order.
const CheckFieldRow chkBattSave{"chkBattSave", 1104, 4206, BatterySave};
const CheckFieldRow chkBeep{"chkBeep", 1105, 4207, BeepEnable};
const CheckFieldRow chkScramblerAct{"chkScramblerAct", 1106, 4208, ScramblerActivation};
const CheckFieldRow chkScramblerBackup{"chkScramblerBackup", 1107, 4209, ScramblerBackup};
const CheckFieldRow chkVOXFunc{"chkVOXFunc", 1112, 4221, VOXFunction};
const CheckFieldRow chkCancel{"chkCancel", 1115, 4224, VOXCancelOperation};
const CheckFieldRow chkVOXProceedTone{"chkVOXProceedTone", 1116, 4225, VOXProceedTone};
const CheckFieldRow chkVOXInhibit{"chkVOXInhibit", 1117, 4226, VOXInhibitOnReceive};
const CheckFieldRow chkCloneMode{"chkCloneMode", 1119, 4231, CloneMode};

}  // namespace vq::optional_features

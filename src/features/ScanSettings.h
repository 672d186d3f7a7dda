#pragma once
// The scan settings (0x160-0x168): the priority mode and channel, two
// look-back times, the revert channel and two 16-bit times, as rows of
// FieldTable.h, and the rules of the priority channel and the revert list.

#include <QList>
#include <QString>

#include "features/FieldTable.h"

namespace vq {

class RadioImage;

namespace scan_settings {

constexpr int ScanPriorityMode = 0x160;
constexpr int ScanPriorityChannel = 0x161;
constexpr int ScanLookBackTimeA = 0x162;
constexpr int ScanLookBackTimeB = 0x163;
constexpr int ScanRevertChannel = 0x164;
constexpr int ScanDropoutDelayTime = 0x165;  // 16 bits
constexpr int ScanTxDwellTime = 0x167;       // 16 bits

// Priority modes (the code is the entry's position in the list).
constexpr int kPriorityNone = 0;
constexpr int kPriorityFixed = 1;
constexpr int kPrioritySelected = 2;

// The priority mode list: None, Fixed, Selected. A stored 0xFF, and a code
// from 3 to 254 that no entry has, selects None.
extern const ListFieldRow cboPriority;

// Look-back times: 0.45 + 0.05 v seconds for v = 1-91, shown "0.00".
extern const SteppedFieldRow txtLookBackTimeA;
extern const SteppedFieldRow txtLookBackTimeB;
// Dropout delay and TX dwell time: 0-300 seconds, 16 bits.
extern const SteppedFieldRow txtDropoutDelayTime;
extern const SteppedFieldRow txtTXDwellTime;

// --- Revert channel ----------------------------------------------------------------

// The four revert entries by code: Selected 0, Selected + Talk Back 1,
// Priority 2, Priority + Talk Back 3.
extern const std::span<const ListEntry> kRevertEntries;
// The codes the revert list holds in a priority mode, in list order: None 0
// and 1; Fixed 0 to 3; Selected 2 and 3.
QList<int> RevertCodes(int priorityMode);
QStringList RevertTexts(int priorityMode, bool chinese);
// The item a stored byte selects at load in a priority mode's list (-1 none).
int RevertLoadIndex(uint8_t stored, int priorityMode);
// The code of a revert text of the language (-1 when none matches).
int RevertCodeOfText(const QString &text, bool chinese);

// --- Priority channel ---------------------------------------------------------------

constexpr int kPriorityChannelHelp = 4402;
constexpr int kPriorityChannelLabel = 1144;
// Digits, at most 2.
extern const Typing kPriorityChannelTyping;

// A channel is programmed when the first byte of its record is not 0xFF.
bool IsProgrammedChannel(const RadioImage &image, int channel);

// The priority channel field's acceptance: the channel a text names (0 for
// none) and whether it was refused. 0 is tried as channel 1 and a number above
// 16 as channel 16; a channel that is not programmed is refused and falls back
// to the number of the text accepted before (0 tried as channel 1 stays 0).
struct PriorityChannelCheck {
    int channel = 0;
    bool refused = false;
    bool operator==(const PriorityChannelCheck &) const = default;
};
PriorityChannelCheck CheckPriorityChannel(const QString &text, const QString &lastAccepted, const RadioImage &image);

// The refusal message, its two lines joined by CR LF.
QString PriorityChannelRefusalText(bool chinese);

// The field's text for 0x161 (empty for 0xFF).
QString PriorityChannelLoadText(const RadioImage &image);

}  // namespace scan_settings

}  // namespace vq

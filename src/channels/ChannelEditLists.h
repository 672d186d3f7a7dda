#pragma once
// What the lists of the channel editor hold and which item shows a stored
// value: the signal option lists (SP unmute, busy lockout) that depend on the
// decode tone and the optional signalling, the PTT ID list by PTT ID type,
// and the rules of the channel-number field. The channel list's in-place
// list editor offers the same items for its columns.

#include <cstdint>
#include <QChar>
#include <QString>
#include <QStringList>

namespace vq {

// --- Lists -----------------------------------------------------------------

// None, DTMF, Quorlink.
QStringList OptionalSignallingItems(bool chinese);
// High, Low.
QStringList TxPowerItems(bool chinese);
// Narrow, Wide.
QStringList BandwidthItems(bool chinese);
// Yes, No (the channel list's scan-add column).
QStringList ScanAddItems(bool chinese);
// "1" to "8": the autodial memory entries.
QStringList AutodialItems();

// The PTT ID items of a PTT ID type: DTMF (0) Off, On; Quorlink (1) Off,
// Own, "Fleet List 1" to "Fleet List 8"; any other type none.
constexpr int kPttTypeDtmf = 0;
constexpr int kPttTypeQuorlink = 1;
QStringList PttIdItems(int pttType, bool chinese);

// The two conditions the signal option lists depend on: the decode field
// holds a tone (any text but the none word; an empty text counts as a tone)
// and the optional signalling is set (any text but the none word).
struct SignalConditions {
    bool decodeTone = false;
    bool optionalSignalling = false;
};
SignalConditions SignalConditionsOf(const QString &decodeText, const QString &optSignalText,
                                    const QString &noneWord);
QStringList SpUnmuteItems(SignalConditions conditions, bool chinese);
QStringList BusyLockoutItems(SignalConditions conditions, bool chinese);

// --- Items of stored values -------------------------------------------------

// The SP-unmute item (bits 5-6 of the signalling flags) in a list of
// itemCount items: 00, 01, 10 select items 0, 1, 2, 11 selects none (-1); an
// item the list lacks falls back to item 0.
int SpUnmuteIndex(uint8_t signalFlags, int itemCount);
// The busy-lockout item (bits 3-4): 00, 01, 10 select items 0, 1, 2; 11 item 3
// when the list has more than three items, else item 0; an item the list
// lacks falls back to item 0.
int BusyLockoutIndex(uint8_t signalFlags, int itemCount);
// The flags with bits 5-6 (SP unmute) or 3-4 (busy lockout) set to an index.
uint8_t WithSpUnmuteIndex(uint8_t signalFlags, int index);
uint8_t WithBusyLockoutIndex(uint8_t signalFlags, int index);

// The PTT ID item that a channel list cell shows: DTMF On item 1, anything
// else item 0; Quorlink Off 0, Own 1, "Fleet List k" item k + 1, anything
// else 0; -1 for any other type.
int PttIdIndexOfText(int pttType, const QString &text, bool chinese);
// The PTT ID item that a channel's PTTIDCode decodes to, as the channel list
// shows it; -1 for a type without PTT ID.
int PttIdIndexOfCode(int pttType, uint8_t code);

// The autodial item of an AutodialSlot byte (entry (byte & 7) + 1).
int AutodialIndexOfSlot(uint8_t slot);

// --- Channel number ---------------------------------------------------------

// The channel a channel-number text names: the value of its leading digits
// (none reads as 0), held to 1..16.
int ChannelNumberFromText(const QString &text);
// One channel up (+1) or down (-1), 16 wrapping to 1 and 1 to 16.
int StepChannel(int channel, int direction);

// --- Typed tones ------------------------------------------------------------

// The character a key types into a tone field: digits, the point and D, I, N
// (lower case raised); a null character for anything else.
QChar ToneTypingCharacter(QChar typed);
// A typed tone holds at most this many characters.
constexpr int kToneTypingLimit = 5;

}  // namespace vq

#pragma once
// The channel codec: a channel record of the image becomes the texts of the
// current language (DecodeChannelRecord) and goes back (StoreChannelRow).
//
// Decoding is total: any 16 bytes decode to some texts. Encoding starts from
// the channel's bytes in the image and changes only the bits of the fields
// whose text it recognises; a text that is none of the words of its field
// (or a frequency or tone text that is not well-formed) leaves its bits as
// they were.

#include <cstdint>
#include <QString>

#include "channels/ChannelRecord.h"

namespace vq {

class RadioImage;
struct Program;

// --- Tone codes ------------------------------------------------------------

// Text of a tone code: the none word when the high byte is 0x00 or 0xFF, a DQT
// text "D023N"/"D023I" when bit 5 of the high byte is set, else a QT text
// ("67.0", "250.3").
QString ToneCodeText(uint8_t low, uint8_t high, const QString &noneWord);

// Encodes a tone text into low/high. Returns false (bytes untouched) when the
// text is a DQT text without three octal digits or a number too large for a
// tone code.
bool EncodeToneText(const QString &text, const QString &noneWord, uint8_t &low, uint8_t &high);

// --- Records ---------------------------------------------------------------

// Copies the 16 channel records of the image.
ChannelTable BuildChannelTable(const RadioImage &image);
// ... into the program's table.
void BuildChannelTable(Program &program);

// Channel c (1 to 16) of the table as texts, with its scan-add bit and the
// PTT ID type of the image, in the given language.
ChannelTextRecord DecodeChannelRecord(const ChannelRecordBytes &record, const RadioImage &image,
                                      int channel, bool chinese);
// Channel c of the program's table, in the program's language.
ChannelTextRecord DecodeChannelRecord(const Program &program, int channel);

// Encodes the record of channel n (1 to 16) into the image: its 16 bytes and
// its scan-add bit, nothing else. Sets PTTCodeCheckArmed when it stores a
// DTMF PTT ID "On".
void StoreChannelRow(Program &program, int channel, const ChannelTextRecord &texts);

// The channel list's test of a programmed channel: the receive frequency's
// byte 3 is neither 0x00 nor 0xFF.
bool IsProgrammedRecord(const ChannelRecordBytes &record);

// The compander, beat-shift and autodial fields of channel c's record in the
// image into the text record.
void TakeRecordFlags(const RadioImage &image, int channel, ChannelTextRecord &texts);

// The 16 bytes of channel c become 0xFF.
void EraseChannelRecord(RadioImage &image, int channel);

// A channel being created: its RX text (re-formatted), the default of every
// empty text, and compander, beat shift and autodial cleared in the image and
// in the text record.
void ApplyNewChannelDefaults(Program &program, int channel, const QString &rxText,
                             ChannelTextRecord &texts);

// Scan-add bit of channel c in ScanAddBits.
bool ScanAddBit(const RadioImage &image, int channel);
void SetScanAddBit(RadioImage &image, int channel, bool on);

}  // namespace vq

#pragma once
// The PTT ID settings: the begin- and end-of-transmission codes (0x140-0x14F,
// 0x150-0x15F), the write-check flags they keep, and the PTT ID text of a
// channel under the PTT ID type. The type and mode lists are rows of
// OptionalFeatureFields.h.

#include <QString>

#include "features/FieldTable.h"

namespace vq {

struct Program;
class RadioImage;

namespace ptt_id {

constexpr int BOTCode = 0x140;
constexpr int EOTCode = 0x150;
constexpr int kCodeLength = 16;

// The code boxes: 0-9, A-D, * and # (a-d raised), at most 16 characters.
extern const Typing kCodeTyping;

// The address of code box k (0 begin, 1 end).
constexpr int CodeAddress(int box) { return box == 0 ? BOTCode : EOTCode; }

// The characters of every byte of box k's field that is not 0xFF, in address
// order (a 0xFF between characters is passed over), each shown as its
// single-byte character.
QString LoadCode(const RadioImage &image, int box);
// The text into box k's field: its characters from the first byte on, every
// remaining byte 0xFF; never more than 16 bytes.
void StoreCode(RadioImage &image, int box, const QString &text);
// The code's text up to its first 0xFF byte, as the report reads it.
QString CodeText(const RadioImage &image, int box);

// PTTCodeMissing from a mode code: 1 when the mode (0 BOT or 2 Both) needs the
// begin code and it is missing, plus 2 when the mode (1 EOT or 2 Both) needs the
// end code and it is missing; any other mode gives 0.
int MissingCodes(int mode, bool beginMissing, bool endMissing);

// A code box changed (or was clicked): the flags by both boxes' texts and the
// stored mode (0x132).
void CodeEdited(Program &program, const QString &beginText, const QString &endText);

// Type DTMF chosen with a mode entry selected (-1 none): PTTCodeMissing from
// the first bytes of the two codes the mode needs; left as it was when the
// needed codes are present or no mode is selected.
void MissingAfterDtmfChosen(Program &program, int modeIndex);
// Mode chosen while the type is DTMF: PTTCodeMissing from the first bytes of
// the codes the mode needs (-1: nothing happens).
void MissingAfterModeChosen(Program &program, int modeIndex);

// The PTT ID text that the channel list shows for channel c under the image's
// PTT ID type (the channel codec's own reading).
QString ChannelPttIdText(const RadioImage &image, int channel, bool chinese);

}  // namespace ptt_id

}  // namespace vq

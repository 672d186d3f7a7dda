#pragma once
// The checks the Write command makes before it opens the transfer dialog, on
// the flags that the editors keep.

#include <cstdint>
#include <QString>

namespace vq {

struct Program;

enum class WriteRefusal { None, PriorityChannel, OwnFleetAndID, BeginCode, EndCode, BothCodes };

// A channel has PTT ID on when bit 0 of its PTT ID byte is set and its low
// four bits are not all set (B1, B3, B5 count; B0, B2 and FF do not).
bool HasPttIdOn(uint8_t pttIdCode);

// The three checks in their order: the priority channel, the Quorlink own
// fleet and ID, the PTT ID codes. When the PTT ID check is armed but no
// channel has PTT ID on, the check is disarmed and the write goes on.
WriteRefusal CheckWriteAllowed(Program &program);

// The message of a refusal, its lines joined by CR LF.
QString WriteRefusalText(WriteRefusal refusal, bool chinese);

}  // namespace vq

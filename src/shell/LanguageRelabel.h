#pragma once
// What the language switch does to the texts of a programmed row of the
// channel list: a cell text is recognised in either language and given in
// the new one.

#include <cstdint>
#include <optional>
#include <QString>

namespace vq {

// The new text of the cell in column 3-9 of a row whose RX cell is not empty,
// or nothing when the cell stays as it is. pttType and pttCode are the
// image's PTT ID type (0x133) and the channel's PTT ID byte.
std::optional<QString> RelabelChannelCell(int column, const QString &text, uint8_t pttType,
                                          uint8_t pttCode, bool chinese);

// The channel list's header format text that the switch sets.
QString SwitchedGridFormat(bool chinese);

// The caption for channel 1 that New, Open and the language switch give the
// channel list's Window-menu entry: " Channel Information [ Channel-1 ]".
QString ChannelOneEntryCaption(bool chinese);

}  // namespace vq

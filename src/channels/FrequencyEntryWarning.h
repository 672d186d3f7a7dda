#pragma once
// The frequency entry rule as the entry fields use it: the out-of-range
// warning first (modal, warning icon, OK), then the result.

#include "channels/FrequencyRule.h"

class QWidget;

namespace vq {

struct Program;

struct WarningTitle {
    const char *chinese;
    const char *english;
};
// The channel list and the channel editor.
inline constexpr WarningTitle kCautionTitle{"注意", "Caution"};
// The test-frequency editor.
inline constexpr WarningTitle kWarningTitle{"警告", "Warning"};

// NormalizeFrequencyEntry with the program's limits; shows "Frequency is out
// of range." titled in the caller's words when the value lies outside them.
FrequencyEntry NormalizeFrequencyEntry(QWidget *parent, const Program &program, const QString &typed,
                                       WarningTitle title);

}  // namespace vq

#pragma once
// The one rule for typed frequencies (channel list, channel editor, test
// frequencies): a range check against the program's limits, the hard range
// of 100 to 550 MHz, and the 5 kHz / 6.25 kHz rasters. Computed on whole
// counts, never on floating-point values.

#include <QString>

namespace vq {

struct Program;

constexpr int kHardLowerMHz = 100;
constexpr int kHardUpperMHz = 550;

// 550 and 100 MHz, or 174 and 136 while the image has no model (ModelCode
// 0x00 or 0xFF).
void SetFrequencyLimits(Program &program);

struct FrequencyEntry {
    QString text;               // "000.00000"
    bool withinLimits = false;  // false: the caller shows the out-of-range warning
};

// The typed text (never empty) against the limits in whole MHz.
FrequencyEntry NormalizeFrequencyEntry(const QString &typed, int lowerMHz, int upperMHz);

// "Frequency is out of range." / "频率超出范围。"
QString FrequencyOutOfRangeText(bool chinese);

}  // namespace vq

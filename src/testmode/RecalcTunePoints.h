#pragma once
// The values of a multi-page tuning dialog and how a change on one page
// moves the others: a changed Test value (page 0) shifts every frequency
// point by the same amount, stopping when the highest point reaches 255 or
// the lowest reaches 0; a changed point estimates the Test value anew on the
// straight line through that point and a neighbouring one (the anchor).

#include <cstdint>
#include <vector>

namespace vq {

constexpr int kTuneValueMax = 255;

struct TunePoints {
    std::vector<int> values;        // TuneValues: page 0 the Test value, pages 1..N the points
    std::vector<int> valuesAtOpen;  // TuneValuesAtOpen; every change is measured from them
    bool upperLimitHit = false;     // TuneUpperLimitHit: the highest point went to 255
    bool lowerLimitHit = false;     // TuneLowerLimitHit: the lowest point went to 0

    TunePoints() = default;
    explicit TunePoints(std::vector<int> atOpen) : values(atOpen), valuesAtOpen(std::move(atOpen)) {}
    int lastPage() const { return int(values.size()) - 1; }
};

// Runs after the value of `page` was changed. pointTx[j] is the transmit
// frequency of page j's point (j = 1..N, units of 10 Hz; pointTx[0] is not
// read) and testFrequency the frequency of the Test page, the points being
// compared by their transmit frequencies. The distance from the anchor
// counts in whole megahertz (halves to even); the estimate is rounded half
// to even and kept within 0..255. Two points at one frequency (a band the
// plan lacks) give no line: the Test value stays.
void RecalcTunePoints(TunePoints &points, int page, const std::vector<int64_t> &pointTx, int64_t testFrequency);

// The limit check before a new Test value from the slider: while a limit
// flag is set, a change further in its direction is refused (false); a
// change back clears the flag.
bool AcceptTestPageChange(TunePoints &points, int newValue);

}  // namespace vq

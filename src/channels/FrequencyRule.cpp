#include "channels/FrequencyRule.h"

#include "channels/BcdFrequency.h"
#include "platform/LeadingNumber.h"
#include "shell/Program.h"

namespace vq {

namespace {

// Comparisons use 1e-9 MHz; a typed value of at most five decimals is a
// whole number of 10 Hz units (10 000 of these).
constexpr int kFineDecimals = 9;
constexpr int64_t kFinePerMHz = 1'000'000'000;
constexpr int64_t kFinePerTenHz = 10'000;
constexpr int64_t kRaster5k = 500 * kFinePerTenHz;
constexpr int64_t kRaster6k25 = 625 * kFinePerTenHz;

// The multiple of step nearest to f; exactly halfway goes to the upper one.
int64_t NearestMultiple(int64_t f, int64_t step)
{
    const int64_t below = f / step * step;
    return (f - below) * 2 >= step ? below + step : below;
}

}  // namespace

void SetFrequencyLimits(Program &program)
{
    program.FreqUpperLimitMHz = kHardUpperMHz;
    program.FreqLowerLimitMHz = kHardLowerMHz;
    const uint8_t model = program.image.modelCode();
    if (model == 0x00 || model == 0xFF) {
        program.FreqUpperLimitMHz = 174;
        program.FreqLowerLimitMHz = 136;
    }
}

FrequencyEntry NormalizeFrequencyEntry(const QString &typed, int lowerMHz, int upperMHz)
{
    const LeadingNumber v = ReadLeadingNumber(typed);
    // Values of more than four integer digits lie above every limit.
    const std::optional<int64_t> fine =
        v.integerDigits.size() <= 4 ? v.truncated(kFineDecimals) : std::nullopt;
    const bool huge = !fine.has_value();
    const int64_t f = fine.value_or(0);
    const bool beyond = v.hasDigitsBeyond(kFineDecimals);
    const auto above = [&](int mhz) {
        return huge || f > mhz * kFinePerMHz || (f == mhz * kFinePerMHz && beyond);
    };
    const auto below = [&](int mhz) { return !huge && f < mhz * kFinePerMHz; };
    const auto formatted = [&] { return FormatFrequency(v.roundedHalfUp(5).value_or(0)); };

    if (above(upperMHz))
        return {above(kHardUpperMHz) ? FormatFrequency(kHardUpperMHz * 100000) : formatted(), false};
    if (below(lowerMHz))
        return {below(kHardLowerMHz) ? FormatFrequency(kHardLowerMHz * 100000) : formatted(), false};

    const int64_t s5 = NearestMultiple(f, kRaster5k);
    const int64_t s6 = NearestMultiple(f, kRaster6k25);
    if (!beyond && (f == s5 || f == s6))
        return {formatted(), true};
    const int64_t d5 = f > s5 ? f - s5 : s5 - f;
    const int64_t d6 = f > s6 ? f - s6 : s6 - f;
    const int64_t result = d5 < d6 ? s5 : s6;
    return {FormatFrequency(result / kFinePerTenHz), true};
}

QString FrequencyOutOfRangeText(bool chinese)
{
    return chinese ? QStringLiteral("频率超出范围。") : QStringLiteral("Frequency is out of range.");
}

}  // namespace vq

/*
 * Computes the five tuning points of a band from the edges the model table gives, all in units of
 * 10 Hz, and turns frequencies into text and back in those units. With no table row, both edges
 * stay 0 and the points are still derived from them. Each point pairs a receive frequency with a
 * transmit frequency 50 kHz above it. At High the transmit frequency is 50 kHz below instead.
 */
#include "testmode/TuningFrequencyPlan.h"

#include <cstdlib>

#include "platform/HalfEven.h"
#include "platform/LeadingNumber.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {
// 1 MHz is 100000 units of 10 Hz, so 5000 units is 50 kHz and 10000 is 100 kHz.
constexpr int32_t kTenHzPerMHz = 100000;
constexpr int32_t k50kHz = 5000;
constexpr int32_t k100kHz = 10000;
}  // namespace

TuningFrequencyPlan::TuningFrequencyPlan(uint8_t modelCode, uint8_t bandCode)
{
    if (const auto row = FindModelBand(modelCode, bandCode)) {
        low_ = row->lowMHz * kTenHzPerMHz;
        high_ = row->highMHz * kTenHzPerMHz;
    }
    // The sum is taken in 64 bits before halving. Example: edges 136 and 174 MHz give 13600000 and
    // 17400000, so the centre is 15500000 + 5000 = 15505000 (155.05 MHz). The quarter is 3800000 /
    // 4 = 950000, so Low' receives at 14555000 (145.55 MHz).
    const auto center = int32_t(DivideHalfEven(int64_t(low_) + high_, 2)) + k50kHz;
    const auto quarter = int32_t(DivideHalfEven(int64_t(high_) - low_, 4));
    points_[PointLow] = {low_ + k50kHz, low_ + k100kHz};
    points_[PointLowPrime] = {low_ + quarter + k50kHz, low_ + quarter + k100kHz};
    points_[PointCenter] = {center, center + k50kHz};
    points_[PointHighPrime] = {high_ - quarter + k50kHz, high_ - quarter + k100kHz};
    // At the top of the band the transmit point lies below the receive point.
    points_[PointHigh] = {high_ - k50kHz, high_ - k100kHz};
}

TuningFrequencyPlan::TuningFrequencyPlan(const RadioImage &image)
    : TuningFrequencyPlan(image.modelCode(), image.bandCode())
{
}

// The magnitude is split into whole MHz, padded to three digits, and a five-digit remainder.
// 14512500 gives "145.12500MHz"; -5000 gives 0 and 5000, so "-000.05000MHz".
QString TuningFrequencyText(int64_t tenHz)
{
    const int64_t magnitude = std::llabs(tenHz);
    return QStringLiteral("%1%2.%3MHz")
        .arg(tenHz < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / kTenHzPerMHz, 3, 10, QLatin1Char('0'))
        .arg(magnitude % kTenHzPerMHz, 5, 10, QLatin1Char('0'));
}

// Only five decimals are kept, so "145.1250099" gives 14512500.
int64_t TuningFrequencyValue(const QString &mhzText)
{
    return ReadLeadingNumber(mhzText).truncated(5).value_or(0);
}

}  // namespace vq

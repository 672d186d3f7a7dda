#pragma once
// The five frequency points at which the radio keeps the alignment values of
// the multi-page tuning items: Low, Low', Center, High' and High, from the
// bottom of the band to the top. They come from the band that the document's
// model and band codes name, never from the radio.

#include <array>
#include <cstdint>
#include <QString>

namespace vq {

class RadioImage;

enum TunePointIndex { PointLow = 0, PointLowPrime, PointCenter, PointHighPrime, PointHigh, kTunePointCount };

struct TuningFrequencyPoint {
    int32_t rx = 0;  // units of 10 Hz
    int32_t tx = 0;
};

class TuningFrequencyPlan {
public:
    // Band edges from the model table; both 0 for a pair the table lacks.
    TuningFrequencyPlan(uint8_t modelCode, uint8_t bandCode);
    explicit TuningFrequencyPlan(const RadioImage &image);

    int32_t lowEdge() const { return low_; }
    int32_t highEdge() const { return high_; }
    const TuningFrequencyPoint &point(int index) const { return points_[static_cast<size_t>(index)]; }

private:
    int32_t low_ = 0, high_ = 0;
    std::array<TuningFrequencyPoint, kTunePointCount> points_{};
};

// "000.00000MHz": at least three integer digits, five decimals, a minus sign
// in front of a negative value ("-000.05000MHz").
QString TuningFrequencyText(int64_t tenHz);

// A frequency text in MHz ("145.12500", "0") read as its leading number, in
// units of 10 Hz (further decimals cut off); 0 when it starts with none.
int64_t TuningFrequencyValue(const QString &mhzText);

}  // namespace vq

#pragma once
// Reading the number at the start of a typed text: a decimal number with the
// point as separator, read from the first character up to the first character
// that cannot continue it (a second point or any character other than a
// digit). A text that starts with no digit and no point reads as 0. Whatever
// the system's regional settings, the point is the separator.
//
// The digits are kept as typed, so that callers can compare and round in
// exact integer arithmetic instead of in floating point.

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>

namespace vq {

struct LeadingNumber {
    QString integerDigits;   // without leading zeros; empty for 0
    QString fractionDigits;  // as typed, trailing zeros included

    bool isZero() const;

    // The value in units of 10^-decimals, the further digits cut off.
    // Nothing when it does not fit in 18 decimal digits.
    std::optional<int64_t> truncated(int decimals) const;
    // The same, a half at the first further digit going up.
    std::optional<int64_t> roundedHalfUp(int decimals) const;
    // The same, rounded to the nearest unit, an exact half going to the even
    // neighbour (0.125 at two decimals gives 0.12, 0.135 gives 0.14).
    std::optional<int64_t> roundedHalfEven(int decimals) const;
    // True when a digit beyond the first `decimals` fraction digits is not 0.
    bool hasDigitsBeyond(int decimals) const;
};

LeadingNumber ReadLeadingNumber(QStringView text);

}  // namespace vq

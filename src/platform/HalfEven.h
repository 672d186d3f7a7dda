#pragma once
// Rounding to a whole number with halves going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), the rounding of the tuning
// arithmetic.

#include <cmath>
#include <cstdint>

namespace vq {

inline int64_t RoundHalfEven(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int64_t>(std::nearbyint(value));
}

// numerator / denominator rounded half-even, in exact integer arithmetic
// (denominator > 0).
inline int64_t DivideHalfEven(int64_t numerator, int64_t denominator)
{
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    if (remainder < 0) {  // floor division
        remainder += denominator;
        --quotient;
    }
    const int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

}  // namespace vq

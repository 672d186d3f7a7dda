/*
 * Derives the report's print grid from the page size. The margins and the column and line units
 * are rounded half to even and held within 32-bit int range. columnX and rowY map a grid cell to
 * page coordinates and return nothing when the sum would not fit an int.
 */
#include "print/PageGrid.h"

#include "platform/HalfEven.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vq {

namespace {

std::optional<int> Fit(long long value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int RoundToInt(double value)
{
    // Clamping first keeps huge values within long long range. Results beyond int range then
    // saturate to the nearest int limit.
    const long long rounded = RoundHalfEven(std::clamp(value, -1e18, 1e18));
    return Fit(rounded).value_or(rounded < 0 ? std::numeric_limits<int32_t>::min()
                                             : std::numeric_limits<int32_t>::max());
}

}  // namespace

PageGrid PageGrid::FromPage(float width, float height)
{
    PageGrid g;
    g.W = width;
    g.H = height;
    // Each side gets a 10% margin, so a width of 8500 gives a left margin of 850. The columns span
    // 90% of the width, and 60 lines span 90% of the height below a 5% top margin.
    g.PrintLeftMargin = RoundToInt(g.W * 0.2 / 2);
    g.PrintColUnit = RoundToInt(g.W * 0.9 / kColumns);
    g.PrintTopMargin = RoundToInt(g.H * 0.1 / 2);
    g.PrintLineUnit = RoundToInt(g.H * 0.9 / 60);
    return g;
}

std::optional<int> PageGrid::columnX(int column) const
{
    // The sum is computed in long long, so a large column times the unit cannot overflow before
    // the range check.
    return Fit(static_cast<long long>(PrintLeftMargin) + static_cast<long long>(column) * PrintColUnit);
}

std::optional<int> PageGrid::rowY(int row) const
{
    return Fit(static_cast<long long>(PrintTopMargin) + static_cast<long long>(row) * PrintLineUnit);
}

}  // namespace vq

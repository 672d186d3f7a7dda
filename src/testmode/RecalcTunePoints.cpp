/*
 * Recalculates tuning values after one page changes. RecalcTunePoints checks the sizes first. A
 * Test-page change then goes to shiftTestValue, which moves every point by the same distance. A
 * point change goes to estimateTestValue, which draws a new Test value from a line. Every change
 * is measured from valuesAtOpen, so repeated edits do not add up. The two limit flags are set when
 * a shift reaches 0 or 255. AcceptTestPageChange reads them to refuse further slider movement in
 * that direction.
 */
#include "testmode/RecalcTunePoints.h"

#include <algorithm>
#include <cstdlib>

#include "platform/HalfEven.h"

namespace vq {

namespace {

// Frequencies are in units of 10 Hz, so 100000 of them make one megahertz.
constexpr int64_t kTenHzPerMHz = 100000;

void shiftTestValue(TunePoints &p)
{
    const int n = p.lastPage();
    const int v0 = p.values[0];
    const int q = p.valuesAtOpen[0];
    if (v0 == q)
        return;  // the points keep what the last change gave them
    // While either limit flag is set, the distance counts as 0. In the normal case, for example, a
    // Test value of 100 at open changed to 110 gives d = 10, and points 50 to 200 become 60 to
    // 210.
    const int d = (p.lowerLimitHit || p.upperLimitHit) ? 0 : std::abs(v0 - q);
    const auto [lo, hi] = std::minmax_element(p.valuesAtOpen.begin() + 1, p.valuesAtOpen.end());
    if (v0 > q) {
        p.lowerLimitHit = false;
        if (*hi + d < kTuneValueMax) {
            p.upperLimitHit = false;
            for (int k = 1; k <= n; ++k)
                p.values[k] = p.valuesAtOpen[k] + d;
        } else {
            // The highest point lands on 255; the Test value is pulled back with it.
            p.upperLimitHit = true;
            // For example, a highest point of 250 with d = 10 would pass 255. Instead every value,
            // the Test value included, moves up by 5 from its open value, so the Test value of 100
            // ends at 105.
            const int top = *hi;
            for (int k = 0; k <= n; ++k)
                p.values[k] = p.valuesAtOpen[k] - top + kTuneValueMax;
        }
    } else {
        p.upperLimitHit = false;
        if (*lo > d) {
            p.lowerLimitHit = false;
            for (int k = 1; k <= n; ++k)
                p.values[k] = p.valuesAtOpen[k] - d;
        } else {
            p.lowerLimitHit = true;
            // For example, a lowest point of 5 with d = 10 moves everything down by 5, and that
            // point ends at 0. A lowest point equal to d also takes this branch and sets the flag.
            const int bottom = *lo;
            for (int k = 0; k <= n; ++k)
                p.values[k] = p.valuesAtOpen[k] - bottom;
        }
    }
}

void estimateTestValue(TunePoints &p, int k, const std::vector<int64_t> &f, int64_t t)
{
    const int n = p.lastPage();
    const int v = p.values[k];
    // When the Test frequency is this point's own, the Test value simply copies the point.
    if (f[k] == t) {
        p.values[0] = v;
        return;
    }
    // Choosing the anchor: the first point pairs with point 2 only when the Test frequency is
    // below point 2's. A middle point pairs with the next point when the Test frequency lies
    // between them, otherwise with the previous one when the Test frequency is above the previous
    // point's. The last point pairs with the one before it. Any other case leaves the Test value
    // as it is.
    int a = 0;
    if (k == 1) {
        if (!(t < f[2]))
            return;
        a = 2;
    } else if (k < n) {
        if (f[k] < t && t < f[k + 1])
            a = k + 1;
        else if (t > f[k - 1])
            a = k - 1;
        else
            return;
    } else {
        if (!(t > f[n - 1]))
            return;
        a = n - 1;
    }
    const int anchor = p.valuesAtOpen[a];
    // The changed point is compared with the anchor's value at open. When they are equal the line
    // is flat, and the Test value takes the anchor's value.
    if (v == anchor) {
        p.values[0] = anchor;
        return;
    }
    if (f[k] == f[a])
        return;
    // The distance is rounded to whole MHz, but the slope uses exact MHz. For example, anchor 100,
    // point 120 lying 5 MHz above it, and a Test frequency 2.5 MHz above the anchor give w = 2,
    // slope 4 and estimate 108.
    const int64_t w = DivideHalfEven(t - f[a], kTenHzPerMHz);
    const double slope =
        double(v - anchor) / (double(f[k]) / double(kTenHzPerMHz) - double(f[a]) / double(kTenHzPerMHz));
    const double estimate = double(anchor) + double(w) * slope;
    // Beyond the two points the line can leave the byte range: it stops at its ends.
    p.values[0] = int(RoundHalfEven(std::clamp(estimate, 0.0, double(kTuneValueMax))));
}

}  // namespace

void RecalcTunePoints(TunePoints &points, int page, const std::vector<int64_t> &pointTx, int64_t testFrequency)
{
    // Nothing changes for a page outside 0..N, fewer than two points, open and current values of
    // different sizes, or fewer frequencies than values.
    if (page < 0 || page > points.lastPage() || points.lastPage() < 2 ||
        points.valuesAtOpen.size() != points.values.size() || pointTx.size() < points.values.size())
        return;
    if (page == 0)
        shiftTestValue(points);
    else
        estimateTestValue(points, page, pointTx, testFrequency);
}

bool AcceptTestPageChange(TunePoints &points, int newValue)
{
    // Example: with lowerLimitHit set and a Test value of 40, 40 or below is refused and 41 clears
    // the flag. shiftTestValue clears one flag whenever it sets the other.
    const int v = points.values.at(0);
    if (points.lowerLimitHit) {
        if (newValue <= v)
            return false;
        points.lowerLimitHit = false;
    }
    if (points.upperLimitHit) {
        if (newValue >= v)
            return false;
        points.upperLimitHit = false;
    }
    return true;
}

}  // namespace vq

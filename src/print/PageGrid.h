#pragma once
// The page grid of both printouts: 130 columns over 90 % of the printable
// width from a left margin of 10 %, 60 rows over 90 % of the printable height
// from a top margin of 5 %. Positions are in twips from the top-left corner
// of the printable area.

#include <optional>

namespace vq {

struct PageGrid {
    static constexpr int kColumns = 130;  // column 130 is the printable area's right edge
    double W = 0;  // printable width and height, twips
    double H = 0;
    int PrintLeftMargin = 0;  // x of column 0
    int PrintColUnit = 0;     // width of one column
    int PrintTopMargin = 0;   // y of row 0
    int PrintLineUnit = 0;    // height of one row

    // The grid of a printable area, each value rounded half to even. The
    // sizes are taken as the printer gives them, in single precision.
    static PageGrid FromPage(float width, float height);

    // x of column c and y of row r; nothing when the position does not fit
    // a signed 32-bit number.
    std::optional<int> columnX(int column) const;
    std::optional<int> rowY(int row) const;
};

}  // namespace vq

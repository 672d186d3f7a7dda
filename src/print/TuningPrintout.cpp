/*
 * Builds the one-page tuning printout from a fixed table of 15 rows, each pairing a tuning item
 * with seven cells. A cell reads a Program test-value member, reads an image byte, or stays empty.
 * PrintTuningValues opens a ReportFrame on the sink and prints the header, the heading and the
 * column titles on row 12. It then prints one row per table entry from row 13 and ends with the
 * footer. TuningCellText turns each cell into decimal text or "---"; the titles and the rows share
 * the count kTuningColumnCount.
 */
#include "print/TuningPrintout.h"

#include "shell/Program.h"
#include "testmode/TuningItem.h"

namespace vq {

namespace {

constexpr int kHeadingId = 1248;
constexpr int kColumnTitleRow = 12;
constexpr int kFirstValueRow = 13;
constexpr int kNameColumn = 0;

struct ColumnTitle {
    int column;
    int textId;
};
// Page-grid column and title text id of each column, in the order of the cells in every row. Each
// title is cut at the next entry's column, so the columns must stay ascending.
constexpr ColumnTitle kColumns[kTuningColumnCount] = {
    {25, 1238}, {35, 1091}, {45, 1239}, {55, 1241}, {65, 1240}, {75, 1090}, {95, 1087},
};

// Shorthands that keep the table readable: T reads a Program int member through a member pointer,
// A reads the image byte at an address, and N prints "---".
constexpr TuningCell T(int Program::*value) { return {TuningCell::TestValue, value, 0}; }
constexpr TuningCell A(int address) { return {TuningCell::Address, nullptr, address}; }
constexpr TuningCell N{};

}  // namespace

// Built once on first call and returned by reference. Rows 7 and 11-15 show an image byte in the
// Test column instead of a test value. Items run 1 to 15 in order, so item k prints on page row 12
// + k.
const std::array<TuningPrintoutRow, 15> &TuningPrintoutRows()
{
    using P = Program;
    //                      Test                              Low       Low'      Center    High'     High      Narrow
    static const std::array<TuningPrintoutRow, 15> rows{{
        {1, {T(&P::RfHighPowerTestValue), A(0x185), A(0x184), A(0x183), A(0x182), A(0x181), N}},
        {2, {T(&P::RfLowPowerTestValue), A(0x18A), A(0x189), A(0x188), A(0x187), A(0x186), N}},
        {3, {T(&P::DqtBalanceTestValue), A(0x18E), N, A(0x18D), N, A(0x18C), A(0x18B)}},
        {4, {T(&P::MaxDeviationTestValue), A(0x192), N, A(0x191), N, A(0x190), A(0x18F)}},
        {5, {T(&P::QtFineDeviationTestValue), A(0x196), N, A(0x195), N, A(0x194), A(0x193)}},
        {6, {T(&P::DqtFineDeviationTestValue), A(0x19A), N, A(0x199), N, A(0x198), A(0x197)}},
        {7, {A(0x19C), N, N, N, N, N, A(0x19B)}},
        {8, {T(&P::SensitivityTestValue), A(0x19F), N, A(0x19E), N, A(0x19D), N}},
        {9, {T(&P::SquelchTightTestValue), A(0x1A3), N, A(0x1A2), N, A(0x1A1), A(0x1A0)}},
        {10, {T(&P::SquelchOpenTestValue), A(0x1A7), N, A(0x1A6), N, A(0x1A5), A(0x1A4)}},
        {11, {A(0x1AA), N, N, N, N, N, A(0x1A8)}},
        {12, {A(0x1AC), N, N, N, N, N, N}},
        {13, {A(0x1AE), N, N, N, N, N, N}},
        {14, {A(0x1AF), N, N, N, N, N, N}},
        {15, {A(0x1B2), N, N, N, N, N, N}},
    }};
    return rows;
}

QString TuningCellText(const TuningCell &cell, const Program &program)
{
    switch (cell.kind) {
    // A TestValue cell is read from this program through its member pointer; an Address cell is
    // read from the program's image at that address.
    case TuningCell::TestValue: return QString::number(program.*cell.testValue);
    case TuningCell::Address: return QString::number(program.image.at(cell.address));
    case TuningCell::None: break;
    }
    // None, and any value outside the enum, falls out of the switch to the dash text.
    return QStringLiteral("---");
}

bool PrintTuningValues(ReportSink &sink, const Program &program, ReportFrame::Clock clock)
{
    ReportFrame frame(sink, program.image, program.CurrentFileName, program.UseChinese, std::move(clock));
    // When begin fails nothing is drawn; end() is still called and its result is returned.
    if (!frame.begin())
        return frame.end();
    frame.PrintPageHeader(HeaderRows::Tuning);
    frame.heading(kHeadingId);
    // A column's title ends before the next column.
    for (int k = 0; k < kTuningColumnCount; ++k)
        frame.textAt(kColumns[k].column, kColumnTitleRow, frame.word(kColumns[k].textId),
                     k + 1 < kTuningColumnCount ? kColumns[k + 1].column : PageGrid::kColumns);
    // Page rows 13 to 27 hold the 15 table rows.
    int row = kFirstValueRow;
    for (const TuningPrintoutRow &line : TuningPrintoutRows()) {
        // The caption, in the frame's language, may run only up to the first value column at 25.
        frame.textAt(kNameColumn, row, TuningItemCaption(TuningItemAt(line.item), frame.chinese()),
                     kColumns[0].column);
        for (int k = 0; k < kTuningColumnCount; ++k)
            frame.textAt(kColumns[k].column, row, TuningCellText(line.cells[size_t(k)], program));
        ++row;
    }
    frame.PrintPageFooter();
    return frame.end();
}

}  // namespace vq

#pragma once
// The one-page printout of the radio's tuning values: the nine test values
// from test mode and the alignment bytes of the tuning block, one row per
// tuning item.

#include <array>

#include "print/ReportFrame.h"

namespace vq {

struct Program;

// One cell of the table: a test value of the program, a byte of the image,
// or nothing ("---").
struct TuningCell {
    enum Kind { None, TestValue, Address };
    Kind kind = None;
    int Program::*testValue = nullptr;
    int address = 0;
};

constexpr int kTuningColumnCount = 7;  // Test, Low, Low', Center, High', High, Narrow

struct TuningPrintoutRow {
    int item;  // tuning item 1 to 15, for its name
    std::array<TuningCell, kTuningColumnCount> cells;
};

const std::array<TuningPrintoutRow, 15> &TuningPrintoutRows();

// The text of a cell: the value in decimal, or "---".
QString TuningCellText(const TuningCell &cell, const Program &program);

// Prints the page into the sink in the program's language. True when the
// job went out whole; else it is aborted.
bool PrintTuningValues(ReportSink &sink, const Program &program, ReportFrame::Clock clock = {});

}  // namespace vq

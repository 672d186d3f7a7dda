// Sections not printed yet.
#include "print/ReportSection.h"

namespace vq {
void PrintOptionalFeatures(const RadioImage &, ReportFrame &) {}
void PrintKeyAssignment(const RadioImage &, ReportFrame &) {}
void PrintScanInformation(const RadioImage &, ReportFrame &) {}
}  // namespace vq

// The test-frequency section of the report: the 16 test channels with their
// receive and transmit frequencies.

#include "print/ReportSection.h"
#include "testmode/TestChannelTable.h"

namespace vq {

void PrintTestFrequencies(const RadioImage &image, ReportFrame &frame)
{
    frame.textAt(35, 12, frame.word(1251));
    frame.textAt(65, 12, frame.word(1252));
    const QString empty = QStringLiteral("---------");
    for (int n = 1; n <= kTestChannels; ++n) {
        const int row = 12 + n;
        frame.textAt(4, row, frame.word(1060) + QLatin1Char(' ') + QString::number(n));
        // The test frequency editor's texts: four 0xFF bytes as zero, a digit
        // above 9 as a question mark.
        const bool isEmpty = IsTestChannelEmpty(image, n);
        frame.textAt(35, row, isEmpty ? empty : TestFrequencyText(image, n, false));
        frame.textAt(65, row, isEmpty ? empty : TestFrequencyText(image, n, true));
    }
}

}  // namespace vq

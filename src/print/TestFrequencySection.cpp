// The test-frequency section of the report: the 16 test channels with their
// receive and transmit frequencies.

#include "channels/BcdFrequency.h"
#include "print/ReportSection.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kTestChannelCount = 16;
constexpr int kTestChannelSize = 8;

// A frequency of four bytes as the report shows it: four 0xFF bytes as zero,
// a digit above 9 as the channel list marks it.
QString TestFrequencyText(const RadioImage &image, int address)
{
    const uint8_t b[4] = {image.at(address), image.at(address + 1), image.at(address + 2),
                          image.at(address + 3)};
    if (DecodeBcdFrequency(b).kind == BcdDecode::None)
        return FormatFrequency(0);
    return BcdDigitsText(b);
}

}  // namespace

void PrintTestFrequencies(const RadioImage &image, ReportFrame &frame)
{
    frame.textAt(35, 12, frame.word(1251));
    frame.textAt(65, 12, frame.word(1252));
    const QString empty = QStringLiteral("---------");
    for (int n = 1; n <= kTestChannelCount; ++n) {
        const int address = addr::TestChannelTable + kTestChannelSize * (n - 1);
        const int row = 12 + n;
        frame.textAt(4, row, frame.word(1060) + QLatin1Char(' ') + QString::number(n));
        if (image.at(address) == kErased) {
            frame.textAt(35, row, empty);
            frame.textAt(65, row, empty);
        } else {
            frame.textAt(35, row, TestFrequencyText(image, address));
            frame.textAt(65, row, TestFrequencyText(image, address + 4));
        }
    }
}

}  // namespace vq

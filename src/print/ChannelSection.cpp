/*
 * Prints the report's channel section. PrintChannelInformation collects each channel whose first
 * byte is not erased and pages them four blocks at a time. PrintChannelBlock lays out each block
 * as a heading row plus rows of label and value pairs. The values come from PrintCurChData, which
 * runs the shared channel decoder and then replaces several texts with the report's own wording.
 */
#include "print/ChannelSection.h"

#include <QList>

#include "channels/BcdFrequency.h"
#include "channels/ChannelCodec.h"
#include "channels/ChannelWords.h"
#include "print/ReportSection.h"
#include "resources/StringTable.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kBlocksPerPage = 4;
constexpr int kFirstBlockRow = 13;
constexpr int kBlockRows = 11;

constexpr int kDisabledId = 1249;
constexpr int kEnabledId = 1250;

QString EnabledText(bool on, bool chinese)
{
    return LoadLangString(on ? kEnabledId : kDisabledId, chinese);
}

void PrintChannelBlock(const RadioImage &image, ReportFrame &frame, int channel, int top)
{
    const bool zh = frame.chinese();
    const ChannelTextRecord t = PrintCurChData(image, channel, zh);
    // Priority reads Enabled only when the scan priority channel byte holds this very channel
    // number.
    const bool priority = image.at(addr::ScanPriorityChannel) == channel;

    frame.textAt(0, top, frame.word(1060) + QString::number(channel));
    struct Row {
        int leftId;
        QString left;
        int rightId;
        QString right;
    };
    // The last row has only a left pair, because rightId 0 skips the right columns. With the
    // heading, a block fills nine of the eleven rows it is spaced by.
    const Row rows[] = {
        {1251, t.ChRxFreqText, 1069, t.ChBusyLockoutText},
        {1252, t.ChTxFreqText, 1108, t.ChPTTIDText},
        {1063, t.ChRxToneText, 1070, t.ChAutodialText},
        {1064, t.ChTxToneText, 1071, EnabledText(t.ChBeatShift, zh)},
        {1065, t.ChOptSignalText, 1072, t.ChScanAddText},
        {1066, t.ChSpUnmuteText, 1073, EnabledText(priority, zh)},
        {1067, t.ChTxPowerText, 1074, EnabledText(t.ChCompander, zh)},
        {1068, t.ChBandwidthText, 0, QString()},
    };
    int row = top + 1;
    for (const Row &r : rows) {
        frame.textAt(4, row, frame.word(r.leftId), 35);
        frame.textAt(35, row, r.left);
        if (r.rightId) {
            frame.textAt(70, row, frame.word(r.rightId), 105);
            frame.textAt(105, row, r.right);
        }
        ++row;
    }
}

}  // namespace

ChannelTextRecord PrintCurChData(const RadioImage &image, int channel, bool chinese)
{
    const auto word = [chinese](int id) { return LoadLangString(id, chinese); };
    const ChannelTable table = BuildChannelTable(image);
    // Channels count from 1, so channel 1 is table entry 0.
    const ChannelRecordBytes &b = table[size_t(channel - 1)];
    ChannelTextRecord t = DecodeChannelRecord(b, image, channel, chinese);

    if (t.ChTxFreqText.isEmpty())
        t.ChTxFreqText = FormatFrequency(0);

    const uint8_t signal = b[rec::SignalFlags];
    // An erased byte is None. Otherwise bit 1 is tested before bit 2, so 0x06 prints DTMF and 0x04
    // prints Quorlink. A byte with neither bit prints None.
    if (signal == 0xFF)
        t.ChOptSignalText = word(sid::None);
    else if (signal & 0x02)
        t.ChOptSignalText = word(sid::Dtmf);
    else if (signal & 0x04)
        t.ChOptSignalText = word(sid::Quorlink);
    else
        t.ChOptSignalText = word(sid::None);

    // Bits 3 and 4 hold the busy-lockout code. Only code 2 replaces the decoded text (for example
    // 0x10 >> 3 is 2), and any other code keeps it.
    if (((signal >> 3) & 0x03) == 2)
        t.ChBusyLockoutText = word(sid::QtDqt);

    const uint8_t ptt = b[rec::PTTIDCode];
    // Only B0 and B1 are replaced; any other code keeps the decoder's text.
    if (ptt == 0xB0)
        t.ChPTTIDText = word(sid::Off);
    else if (ptt == 0xB1)
        t.ChPTTIDText = word(sid::On);

    t.ChScanAddText = EnabledText(ScanAddBit(image, channel), chinese);
    return t;
}

void PrintChannelInformation(const RadioImage &image, ReportFrame &frame)
{
    QList<int> channels;
    for (int c = 1; c <= kChannelCount; ++c)
        if (image.at(ChannelAddress(c)) != kErased)
            channels.append(c);
    // Rounds up but never goes below one page, so no channels still gives one page with header and
    // footer, and 9 channels give 3 pages.
    const int pages = qMax(1, int((channels.size() + kBlocksPerPage - 1) / kBlocksPerPage));
    // Printing stops early once frame.ok() turns false.
    for (int p = 0; p < pages && frame.ok(); ++p) {
        frame.PrintPageHeader();
        frame.heading(ReportSectionHeadingId(SectionChannelInformation));
        for (int s = 0; s < kBlocksPerPage; ++s) {
            const int entry = kBlocksPerPage * p + s;
            if (entry >= channels.size())
                break;
            // Block s starts at row 13 + 11·s, which gives rows 13, 24, 35 and 46.
            PrintChannelBlock(image, frame, channels[entry], kFirstBlockRow + kBlockRows * s);
        }
        frame.PrintPageFooter();
        // No page break follows the last page.
        if (p + 1 < pages)
            frame.newPage();
    }
}

}  // namespace vq

/*
 * Maps section numbers to heading string ids and prints the ticked sections in order as one
 * ReportFrame job. Every section except channel information gets its header, heading and footer
 * here; the channel section frames its own pages.
 */
#include "print/ReportSection.h"

namespace vq {

int ReportSectionHeadingId(int section)
{
    static constexpr int ids[kReportSectionCount] = {1041, 1141, 1142, 1123, 1124, 1185, 1047, 1195};
    return ids[section];
}

bool PrintReport(ReportSink &sink, const RadioImage &image, const QString &fileName, bool chinese,
                 const ReportSelection &ticked, ReportFrame::Clock clock)
{
    using Body = void (*)(const RadioImage &, ReportFrame &);
    static constexpr Body bodies[kReportSectionCount] = {
        PrintOptionalFeatures, PrintKeyAssignment, PrintScanInformation, PrintDtmf,
        PrintQuorlink,         PrintTestFrequencies, PrintEmbeddedMessage, nullptr,
    };
    // Finding the last ticked section first lets the loop break pages only between sections; with
    // none ticked, no job starts.
    int last = -1;
    for (int s = 0; s < kReportSectionCount; ++s)
        if (ticked[size_t(s)])
            last = s;
    if (last < 0)
        return true;

    ReportFrame frame(sink, image, fileName, chinese, std::move(clock));
    // After a failed begin, end() aborts nothing and returns false.
    if (!frame.begin())
        return frame.end();
    for (int s = 0; s <= last && frame.ok(); ++s) {
        if (!ticked[size_t(s)])
            continue;
        if (s == SectionChannelInformation) {
            PrintChannelInformation(image, frame);
        } else {
            frame.PrintPageHeader();
            frame.heading(ReportSectionHeadingId(s));
            bodies[s](image, frame);
            frame.PrintPageFooter();
        }
        // A new page only before a later ticked section.
        if (s != last)
            frame.newPage();
    }
    return frame.end();
}

}  // namespace vq

#pragma once
// The printed report of the configuration: up to eight sections, always in
// this order, each starting on a page of its own. A section is a function of
// the image and the printout's language (held by the frame) that writes its
// body below the heading.

#include <array>

#include "print/ReportFrame.h"

namespace vq {

class RadioImage;

enum ReportSection {
    SectionOptionalFeatures = 0,
    SectionKeyAssignment = 1,
    SectionScanInformation = 2,
    SectionDTMF = 3,
    SectionQuorlink = 4,
    SectionTestFrequency = 5,
    SectionEmbeddedMessage = 6,
    SectionChannelInformation = 7,
};
constexpr int kReportSectionCount = 8;

// Which sections to print, by number.
using ReportSelection = std::array<bool, kReportSectionCount>;

// String id of a section's heading.
int ReportSectionHeadingId(int section);

// Prints the ticked sections into the sink. True when the job went out
// whole; on a failure the job is aborted and false returned. Nothing ticked
// prints nothing and starts no job.
bool PrintReport(ReportSink &sink, const RadioImage &image, const QString &fileName, bool chinese,
                 const ReportSelection &ticked, ReportFrame::Clock clock = {});

// Section bodies, between the heading and the footer of the frame's page.
void PrintOptionalFeatures(const RadioImage &image, ReportFrame &frame);
void PrintKeyAssignment(const RadioImage &image, ReportFrame &frame);
void PrintScanInformation(const RadioImage &image, ReportFrame &frame);
void PrintDtmf(const RadioImage &image, ReportFrame &frame);
void PrintQuorlink(const RadioImage &image, ReportFrame &frame);
void PrintTestFrequencies(const RadioImage &image, ReportFrame &frame);
void PrintEmbeddedMessage(const RadioImage &image, ReportFrame &frame);
// The channel section prints the frame of each of its pages itself (one to
// four pages, four channels to a page).
void PrintChannelInformation(const RadioImage &image, ReportFrame &frame);

}  // namespace vq

#pragma once
// Runs printouts into the recording sink and reads what they printed as
// lines of text, so that a test compares a page with a table.

#include <QDateTime>
#include <QStringList>

#include "print/RecordingSink.h"
#include "print/ReportSection.h"
#include "shell/DefaultImage.h"
#include "shell/RadioImage.h"

namespace vqtest {

// A fixed clock for the date line.
inline QDateTime FixedNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

// A new document's image for a VHF 6153.
inline vq::RadioImage NewDocumentImage()
{
    vq::RadioImage image;
    image[vq::addr::ModelCode] = 0xF8;
    image[vq::addr::BandCode] = 0x01;
    vq::InitAllFrameData(image);
    return image;
}

inline vq::ReportSelection Only(std::initializer_list<int> sections)
{
    vq::ReportSelection ticked{};
    for (int s : sections)
        ticked[size_t(s)] = true;
    return ticked;
}

struct Recorded {
    vq::RecordingSink sink;
    bool ok = false;
};

inline void Record(Recorded &out, const vq::RadioImage &image, bool chinese, const vq::ReportSelection &ticked,
                   const QString &fileName = QStringLiteral("VQ-731.dat"))
{
    out.ok = vq::PrintReport(out.sink, image, fileName, chinese, ticked, FixedNow);
}

// The texts placed by the grid from row minRow on, as "page column,row text"
// (page left out when it is 1), in the order printed.
inline QStringList Cells(const vq::RecordingSink &sink, int minRow = 11)
{
    QStringList out;
    for (const vq::RecordedText &t : sink.texts) {
        if (t.column < 0 || t.row < minRow)
            continue;
        const QString where = QStringLiteral("%1,%2 ").arg(t.column).arg(t.row);
        out << (t.page == 1 ? QString() : QStringLiteral("p%1 ").arg(t.page)) + where + t.text;
    }
    return out;
}

}  // namespace vqtest

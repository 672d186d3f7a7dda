#pragma once
// Where a printout goes: a page of text and lines in twips, from the top-left
// corner of the printable area. A printer behind it, a PDF file, or a
// recording for tests. Every call reports whether it worked; the caller stops
// at the first failure and aborts the job.

#include <QSizeF>
#include <QString>

namespace vq {

struct ReportFont {
    bool bold = false;
    double pointSize = 10;
    bool operator==(const ReportFont &) const = default;
};

// Where a text was placed: its top-left corner, and the grid cell it was
// placed by (-1 for a text placed by its own width, such as the title).
struct TextPlace {
    int x = 0;
    int y = 0;
    int column = -1;
    int row = -1;
};

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // Starts the job on page 1 and gives the printable area in twips; false
    // when there is nothing to print on (no printer, a file that cannot be
    // written).
    virtual bool begin(QSizeF &printableTwips) = 0;
    virtual bool setFont(const ReportFont &font) = 0;
    // Width of a text in the current font, in twips.
    virtual double textWidth(const QString &text) = 0;
    // Height of a text's line in the current font, in twips: from the top of
    // the highest face its characters take to the bottom of the lowest.
    virtual double textHeight(const QString &text) = 0;
    virtual bool text(const TextPlace &place, const QString &text) = 0;
    virtual bool line(double x1, double y1, double x2, double y2) = 0;
    // The number of the current page, 1 for the first.
    virtual int pageNumber() const = 0;
    virtual bool newPage() = 0;
    // Ends the job: the pages go out (the file is in place).
    virtual bool end() = 0;
    // Drops a job that failed: nothing of it goes out.
    virtual void abort() = 0;
    // What went wrong, in the system's words; empty when it gave none.
    virtual QString errorString() const { return QString(); }
};

}  // namespace vq

#pragma once
// A sink that keeps what is printed, for tests and the benchmark: every text
// with its page, place, font and grid cell, every line, and how the job
// ended. Text sizes are fixed: each character is a tenth of an inch wide at
// 10 pt, in proportion to the size, and a line is 1.2 times the size high.

#include <QList>

#include "print/ReportSink.h"

namespace vq {

struct RecordedText {
    int page = 0;
    int x = 0;
    int y = 0;
    int column = -1;
    int row = -1;
    ReportFont font;
    QString text;
};

struct RecordedLine {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class RecordingSink : public ReportSink {
public:
    // The printable area it reports, in twips.
    explicit RecordingSink(QSizeF printableTwips = QSizeF(14400, 20000));

    bool begin(QSizeF &printableTwips) override;
    bool setFont(const ReportFont &font) override;
    double textWidth(const QString &text) override;
    double textHeight(const QString &text) override;
    bool text(const TextPlace &place, const QString &text) override;
    bool line(double x1, double y1, double x2, double y2) override;
    int pageNumber() const override { return page_; }
    bool newPage() override;
    bool end() override;
    void abort() override;

    // Fixed width of one character at 1 pt, twips.
    static constexpr double kCharTwipsPerPoint = 14.4;
    // Fixed height of a line at 1 pt, twips.
    static constexpr double kLineTwipsPerPoint = 24;

    QList<RecordedText> texts;
    QList<RecordedLine> lines;
    bool begun = false;
    bool ended = false;
    bool aborted = false;
    int pages() const { return page_; }

    // The texts of one page, or those at a grid cell.
    QList<RecordedText> textsOnPage(int page) const;

private:
    QSizeF printable_;
    ReportFont font_;
    int page_ = 0;
};

}  // namespace vq

#pragma once
// A sink that passes everything on to another sink until the job reaches a
// given page, then fails the chosen operation there, as a printer or a disk
// that gives up in the middle of a job.

#include "print/ReportSink.h"

namespace vqtest {

class FailingSink : public vq::ReportSink {
public:
    enum Op { Begin, Text, NewPage, End };
    FailingSink(vq::ReportSink &inner, Op op, int page = 1) : inner_(inner), op_(op), page_(page) {}

    bool begin(QSizeF &size) override { return !(failed_ = op_ == Begin) && inner_.begin(size); }
    bool setFont(const vq::ReportFont &font) override { return inner_.setFont(font); }
    double textWidth(const QString &text) override { return inner_.textWidth(text); }
    double textHeight(const QString &text) override { return inner_.textHeight(text); }
    bool text(const vq::TextPlace &place, const QString &text) override
    {
        if (op_ == Text && inner_.pageNumber() >= page_)
            return !(failed_ = true);
        return inner_.text(place, text);
    }
    bool line(double x1, double y1, double x2, double y2) override { return inner_.line(x1, y1, x2, y2); }
    int pageNumber() const override { return inner_.pageNumber(); }
    bool newPage() override
    {
        // Fails the step from page - 1 to page.
        if (op_ == NewPage && inner_.pageNumber() + 1 >= page_)
            return !(failed_ = true);
        return inner_.newPage();
    }
    bool end() override { return !(failed_ = op_ == End) && inner_.end(); }
    void abort() override { inner_.abort(); }

    bool failed() const { return failed_; }

private:
    vq::ReportSink &inner_;
    Op op_;
    int page_;
    bool failed_ = false;
};

}  // namespace vqtest

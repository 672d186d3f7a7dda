/*
 * Implements ReportSink in memory: drawing calls append to the public lists, tagged with the
 * current page. Sizes come from fixed per-point factors, and the begun, ended and aborted flags
 * record how the job finished.
 */
#include "print/RecordingSink.h"

namespace vq {

RecordingSink::RecordingSink(QSizeF printableTwips) : printable_(printableTwips) {}

bool RecordingSink::begin(QSizeF &printableTwips)
{
    begun = true;
    page_ = 1;
    printableTwips = printable_;
    return true;
}

bool RecordingSink::setFont(const ReportFont &font)
{
    font_ = font;
    return true;
}

double RecordingSink::textWidth(const QString &text)
{
    // At 10 pt each character is 14.4 * 10 = 144 twips wide, so "ABC" measures 432.
    return text.size() * kCharTwipsPerPoint * font_.pointSize;
}

double RecordingSink::textHeight(const QString &)
{
    return kLineTwipsPerPoint * font_.pointSize;
}

bool RecordingSink::text(const TextPlace &place, const QString &text)
{
    // Each text keeps the font current when it was drawn, including sizes reduced by fitting.
    texts.append({page_, place.x, place.y, place.column, place.row, font_, text});
    return true;
}

bool RecordingSink::line(double x1, double y1, double x2, double y2)
{
    lines.append({page_, x1, y1, x2, y2});
    return true;
}

bool RecordingSink::newPage()
{
    ++page_;
    return true;
}

bool RecordingSink::end()
{
    ended = true;
    return true;
}

void RecordingSink::abort()
{
    aborted = true;
}

QList<RecordedText> RecordingSink::textsOnPage(int page) const
{
    QList<RecordedText> out;
    for (const RecordedText &t : texts)
        if (t.page == page)
            out.append(t);
    return out;
}

}  // namespace vq

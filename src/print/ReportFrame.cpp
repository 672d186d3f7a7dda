/*
 * Lays out the shared page elements on a ReportSink through a PageGrid, which begin() computes
 * from the sink's printable area. Each drawing step first checks ok_. Any sink failure, or any
 * position that does not fit an int, clears ok_, so later calls do nothing and end() aborts the
 * started job. Grid texts go through placeFitted(), which shrinks the current font until the text
 * fits its cell and then restores it.
 */
#include "print/ReportFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QLocale>
#include <QRegularExpression>

#include "platform/HalfEven.h"
#include "resources/StringTable.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kHeadingRow = 10;
constexpr int kLabelColumn = 4;
constexpr int kValueColumn = 30;

constexpr int kModelTypeId = 1094;
constexpr int kRadioTypeId = 1246;
constexpr int kFrequencyId = 1191;
constexpr int kFileNameId = 1247;

}  // namespace

ReportFrame::ReportFrame(ReportSink &sink, const RadioImage &image, const QString &fileName, bool chinese,
                         Clock clock)
    : sink_(sink), image_(image), fileName_(fileName), chinese_(chinese), clock_(std::move(clock))
{
    // An empty std::function would throw when the header calls it, so the system clock takes its
    // place.
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTime(); };
}

bool ReportFrame::begin()
{
    QSizeF printable;
    // begun_ records whether the sink started, so end() aborts only a job that exists, either
    // after an earlier failure or when sink_.end() fails.
    begun_ = sink_.begin(printable);
    ok_ = begun_;
    if (ok_)
        grid_ = PageGrid::FromPage(float(printable.width()), float(printable.height()));
    return ok_;
}

bool ReportFrame::end()
{
    if (ok_)
        ok_ = sink_.end();
    if (!ok_ && begun_)
        sink_.abort();
    begun_ = false;
    return ok_;
}

QString ReportFrame::word(int id) const
{
    return LoadLangString(id, chinese_);
}

QString ReportFrame::pick(const char *chinese, const char *english) const
{
    return QString::fromUtf8(chinese_ ? chinese : english);
}

int ReportFrame::round(double value)
{
    // Clamping keeps the conversion to long long in range for huge values; a result outside int
    // marks the frame failed and gives 0.
    const long long r = RoundHalfEven(std::clamp(value, -1e18, 1e18));
    if (r < INT32_MIN || r > INT32_MAX) {
        ok_ = false;
        return 0;
    }
    return static_cast<int>(r);
}

void ReportFrame::place(const TextPlace &where, const QString &text)
{
    // An empty text leaves nothing on the page.
    if (ok_ && !text.isEmpty() && !sink_.text(where, text))
        ok_ = false;
}

void ReportFrame::font(bool bold, double pointSize)
{
    if (ok_ && !sink_.setFont({bold, pointSize}))
        ok_ = false;
    font_ = {bold, pointSize};
}

void ReportFrame::placeFitted(const TextPlace &where, const QString &text, double width, double height)
{
    if (!ok_ || text.isEmpty())
        return;
    const ReportFont normal = font_;
    // Sizes go down in twentieths of a point; text sizes are close to
    // proportional to the font size, so one step is mostly enough.
    for (int step = 0; step < 4 && ok_; ++step) {
        // The blank added to the text keeps a blank's width free before the end column. Example: a
        // width of 850 against a measured 1000 at 10 pt gives scale 0.85, and the size becomes
        // floor(10 * 0.85 * 20) / 20 = 8.5 pt.
        const double scale = std::min(width / sink_.textWidth(text + QLatin1Char(' ')),
                                      height / sink_.textHeight(text));
        // Stops when the text fits (scale 1 or more), when a zero or NaN scale gives no usable
        // size, or at the smallest size of 0.05 pt.
        if (!(scale < 1) || !(scale > 0) || font_.pointSize <= 0.05)
            break;
        font(font_.bold, std::max(0.05, std::floor(font_.pointSize * scale * 20) / 20));
    }
    place(where, text);
    // The font is set again only when fitting changed it, so later texts print in the caller's
    // font.
    if (!(font_ == normal))
        font(normal.bold, normal.pointSize);
}

void ReportFrame::rule(double y)
{
    const double left = grid_.PrintLeftMargin;
    // The line runs from the left margin to nine times it, which with the 10 % margin is about 90
    // % of the width.
    if (ok_ && !sink_.line(left, y, 9.0 * left, y))
        ok_ = false;
}

void ReportFrame::PrintTextAt(int x, int y, const QString &text)
{
    place({x, y, -1, -1}, text);
}

void ReportFrame::textAt(int column, int row, const QString &text, int endColumn)
{
    if (!ok_)
        return;
    const std::optional<int> x = grid_.columnX(column);
    const std::optional<int> y = grid_.rowY(row);
    // The end column must map as well; its x less the start gives the width the text may take, and
    // the row height limits its height.
    const std::optional<int> end = grid_.columnX(endColumn);
    if (!x || !y || !end) {
        ok_ = false;
        return;
    }
    placeFitted({*x, *y, column, row}, text, double(*end) - *x, grid_.PrintLineUnit);
}

QString ReportFrame::ModelText(const RadioImage &image)
{
    const auto row = FindModelBand(image.modelCode(), image.bandCode());
    if (!row)
        return QString();
    return QString::number(row->model) + QLatin1String(row->vhf ? "(VHF)" : "(UHF)");
}

QString ReportFrame::FrequencyText(const RadioImage &image)
{
    // Built from the limits: the table's range text has a blank before "MHz".
    const auto row = FindModelBand(image.modelCode(), image.bandCode());
    if (!row)
        return QString();
    // Limits of 136 and 174 give "136-174MHz".
    return QStringLiteral("%1-%2MHz").arg(row->lowMHz).arg(row->highMHz);
}

QString ReportFrame::DateLine(const QDateTime &now)
{
    const QLocale locale = QLocale::system();
    // The long time format without its time zone.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removes each whole-word run of t letters (Qt's time-zone field) with the blanks before it:
    // "h:mm:ss AP t" becomes "h:mm:ss AP".
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(now.time(), timeFormat.trimmed());
}

void ReportFrame::PrintPageHeader(HeaderRows rows)
{
    if (!ok_)
        return;
    font(true, 16);
    const QString title = pick("VQ-731 对讲机编程信息", "VQ-731 Radio Programming Information");
    if (!ok_)
        return;
    // Centred by its measured width: on a width of 11520 twips, a title 4000 wide starts at 5760 -
    // 2000 = 3760.
    const int titleX = round(grid_.W / 2 - sink_.textWidth(title) / 2);
    place({titleX, grid_.PrintTopMargin, -1, 0}, title);

    font(true, 11);
    const QString date = DateLine(clock_());
    if (!ok_)
        return;
    const int dateX = round(grid_.W * 0.9 - sink_.textWidth(date));
    if (const std::optional<int> y = grid_.rowY(2))
        place({dateX, *y, -1, 2}, date);
    else
        ok_ = false;

    // The rule lies halfway between rows 3 and 4, below the date and above the first header row.
    rule(grid_.PrintTopMargin + 3.5 * grid_.PrintLineUnit);

    struct Row {
        int labelId;
        QString value;
    };
    QList<Row> lines{{kModelTypeId, ModelText(image_)}};
    if (rows == HeaderRows::Tuning)
        lines.append({kRadioTypeId, QString()});
    lines.append({kFrequencyId, FrequencyText(image_)});
    lines.append({kFileNameId, fileName_});
    int row = 4;
    for (const Row &line : lines) {
        textAt(kLabelColumn, row, word(line.labelId), kValueColumn);
        textAt(kValueColumn, row, line.value);
        ++row;
    }

    if (const std::optional<int> y = grid_.rowY(8))
        rule(*y);
    else
        ok_ = false;
    font(false, 10);
}

void ReportFrame::heading(int textId)
{
    textAt(0, kHeadingRow, word(textId));
}

void ReportFrame::PrintPageFooter()
{
    if (!ok_)
        return;
    const QString footer = QStringLiteral("- %1 -").arg(sink_.pageNumber());
    const int x = round(grid_.W / 2 - sink_.textWidth(footer) / 2);
    const int y = round(grid_.H * 0.95);
    place({x, y, -1, -1}, footer);
}

void ReportFrame::newPage()
{
    if (ok_ && !sink_.newPage())
        ok_ = false;
}

}  // namespace vq

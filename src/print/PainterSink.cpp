/*
 * Draws a printout with a QPainter, either onto the program's QPrinter or, for PDF output, onto a
 * QPdfWriter that writes into a QSaveFile. begin() picks the device and reads its logical
 * resolution, which px(), py(), textWidth() and textHeight() use to convert between twips and
 * device pixels. After each drawing call the printer's state is checked, and fail() stores the
 * error for errorString(). end() commits the save file only after a clean finish, and abort() and
 * the destructor cancel it.
 */
#include "print/PainterSink.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

namespace vq {

namespace {

// The face the page grid was laid out for: a sans-serif face of the narrow
// widths of the common office faces. The glyphs it lacks (Chinese) come from
// the system's fallback faces.
constexpr const char *kReportFace = "Liberation Sans";

// Height of a text's line, over every face its characters take, in device
// pixels.
double LineHeight(const QString &text, const QFont &font, QPaintDevice *device)
{
    // A one-line layout measures the text as it will be shaped, so characters taken from fallback
    // faces count in the ascent and descent, not only the requested font.
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    return line.ascent() + line.descent();
}

}  // namespace

PainterSink::PainterSink(QPrinter &printer) : printer_(printer) {}

PainterSink::~PainterSink()
{
    if (open_)
        abort();
}

bool PainterSink::toFile() const
{
    return printer_.outputFormat() == QPrinter::PdfFormat;
}

bool PainterSink::fail(const QString &error)
{
    // Only the first error is kept, so errorString() reports the failure that stopped the job.
    if (error_.isEmpty())
        error_ = error;
    return false;
}

bool PainterSink::printerFine()
{
    if (!toFile() && printer_.printerState() == QPrinter::Error)
        return fail(QStringLiteral("The printer reported an error."));
    return true;
}

bool PainterSink::begin(QSizeF &printableTwips)
{
    if (toFile()) {
        const QString path = printer_.outputFileName();
        if (path.isEmpty())
            return fail(QStringLiteral("No printer is installed, and no PDF file was chosen in Print setup."));
        file_ = std::make_unique<QSaveFile>(path);
        if (!file_->open(QIODevice::WriteOnly))
            return fail(file_->errorString());
        // The writer borrows file_, so pdf_ is always reset before file_ below.
        pdf_ = std::make_unique<QPdfWriter>(file_.get());
        pdf_->setPageLayout(printer_.pageLayout());
        pdf_->setResolution(printer_.resolution());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(QCoreApplication::applicationName());
        device_ = pdf_.get();
    } else {
        device_ = &printer_;
    }
    if (!painter_.begin(device_)) {
        // Destroying the uncommitted save file discards its temporary file, so any existing file
        // at the path stays as it was.
        file_.reset();
        pdf_.reset();
        return fail(toFile() ? QStringLiteral("The PDF file could not be started.")
                             : QStringLiteral("The printer could not be started."));
    }
    open_ = true;
    if (!printerFine())
        return false;
    dpiX_ = device_->logicalDpiX();
    dpiY_ = device_->logicalDpiY();
    if (dpiX_ <= 0 || dpiY_ <= 0)
        return fail(QStringLiteral("The printer has no resolution."));
    // Pixels to twips: 4800 pixels wide at 600 dpi is 4800 * 1440 / 600 = 11520 twips, eight
    // inches.
    printableTwips = QSizeF(device_->width() * 1440.0 / dpiX_, device_->height() * 1440.0 / dpiY_);
    page_ = 1;
    return true;
}

bool PainterSink::setFont(const ReportFont &font)
{
    font_ = QFont(QString::fromLatin1(kReportFace));
    font_.setStyleHint(QFont::SansSerif);
    font_.setPointSizeF(font.pointSize);
    font_.setBold(font.bold);
    painter_.setFont(font_);
    return true;
}

double PainterSink::textWidth(const QString &text)
{
    return QFontMetricsF(font_, device_).horizontalAdvance(text) * 1440.0 / dpiX_;
}

double PainterSink::textHeight(const QString &text)
{
    return LineHeight(text, font_, device_) * 1440.0 / dpiY_;
}

bool PainterSink::text(const TextPlace &place, const QString &text)
{
    // The place is the text's top-left corner.
    const QFontMetricsF metrics(font_, device_);
    // drawText puts the baseline at the point, so the ascent is added to bring the text's top to
    // place.y.
    painter_.drawText(QPointF(px(place.x), py(place.y) + metrics.ascent()), text);
    return printerFine();
}

bool PainterSink::line(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
    return printerFine();
}

bool PainterSink::newPage()
{
    // When the save file has a write error, its own text is reported instead of the general one.
    if (!device_->newPage())
        return fail(file_ && file_->error() != QFileDevice::NoError ? file_->errorString()
                                                                    : QStringLiteral("A new page could not be started."));
    ++page_;
    return printerFine();
}

bool PainterSink::end()
{
    // Cleared first so the destructor does not abort a job that end() has already handled,
    // whatever the outcome.
    open_ = false;
    const bool ended = painter_.end();
    if (!ended || !printerFine()) {
        if (file_)
            file_->cancelWriting();
        // When the painter ended but the printer reported an error, printerFine() has already
        // stored that error.
        return ended ? false : fail(QStringLiteral("The job could not be ended."));
    }
    if (file_) {
        pdf_.reset();
        if (!file_->commit())
            return fail(file_->errorString());
        file_.reset();
    }
    return true;
}

void PainterSink::abort()
{
    open_ = false;
    if (file_) {
        // Nothing of the job reaches the file.
        if (painter_.isActive())
            painter_.end();
        file_->cancelWriting();
        pdf_.reset();
        file_.reset();
        return;
    }
    // The print run is aborted while the painter is still active, so ending the painter afterwards
    // does not finish the job.
    if (device_ == &printer_)
        printer_.abort();
    if (painter_.isActive())
        painter_.end();
}

}  // namespace vq

#pragma once
// The sink that puts a printout on paper: a QPainter on the program's
// printer. When the printer is set to print to a PDF file, the pages go
// through a PDF writer into a save file that takes the file's place only when
// the job has ended whole, so a failed job leaves an older file as it was.
// Positions in twips become device pixels here; fonts keep their point size.
// Texts print in Liberation Sans, Chinese in the system's fallback face.

#include <memory>
#include <QFont>
#include <QPainter>

#include "print/ReportSink.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace vq {

class PainterSink : public ReportSink {
public:
    explicit PainterSink(QPrinter &printer);
    // A job still open is aborted.
    ~PainterSink() override;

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
    QString errorString() const override { return error_; }

    // Writes to a PDF file rather than to a printer.
    bool toFile() const;

private:
    bool printerFine();
    bool fail(const QString &error);
    double px(double twips) const { return twips * dpiX_ / 1440.0; }
    double py(double twips) const { return twips * dpiY_ / 1440.0; }

    QPrinter &printer_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice *device_ = nullptr;
    QPainter painter_;
    QFont font_;
    double dpiX_ = 1440;
    double dpiY_ = 1440;
    int page_ = 0;
    bool open_ = false;
    QString error_;
};

}  // namespace vq

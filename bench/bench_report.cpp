// The printed report as the user waits for it: the whole report (eight
// sections, 16 channels: 11 pages) rendered to a PDF file through the
// program's printer path, and all sections recorded into the recording sink
// (the work of the sections alone). Runs offscreen; prints the median and the
// 99th percentile of each, in both languages. Run it on 2 cores, e.g.
// taskset -c 0,1 bench/bench_report.

#include <cstdio>
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "print/PainterSink.h"
#include "print/RecordingSink.h"
#include "print/ReportSection.h"
#include "shell/Program.h"
#include "OffscreenBench.h"

using namespace vq;
using vqbench::measure;
using vqbench::Unit;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    vqbench::LoadSixteenChannels(program);
    program.image.setBytes(0x300, QByteArray("WELCOME TO THE SHOP\xFF"));
    ReportSelection all;
    all.fill(true);

    for (const bool chinese : {false, true}) {
        const char *lang = chinese ? "Chinese" : "English";
        char label[64];
        std::snprintf(label, sizeof label, "record all sections (%s)", lang);
        measure(label, 2000, Unit::Milliseconds, [&](int) {
            RecordingSink sink;
            return PrintReport(sink, program.image, program.CurrentFileName, chinese, all);
        });

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        int pages = 0;
        std::snprintf(label, sizeof label, "whole report to PDF, 11 pages (%s)", lang);
        measure(label, 40, Unit::Milliseconds, [&](int) {
            PainterSink sink(printer);
            const bool ok = PrintReport(sink, program.image, program.CurrentFileName, chinese, all);
            pages = sink.pageNumber();
            return ok;
        });
        std::printf("  pages: %d\n", pages);
    }
    return 0;
}

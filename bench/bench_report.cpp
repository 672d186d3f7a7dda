// The printed report as the user waits for it: the whole report (eight
// sections, 16 channels: 11 pages) rendered to a PDF file through the
// program's printer path, and all sections recorded into the recording sink
// (the work of the sections alone). Runs offscreen; prints the median and the
// 99th percentile of each, in both languages. Run it on 2 cores, e.g.
// taskset -c 0,1 bench/bench_report.

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include "channels/ChannelRecord.h"
#include "print/PainterSink.h"
#include "print/RecordingSink.h"
#include "print/ReportSection.h"
#include "shell/DefaultImage.h"
#include "shell/Program.h"

using namespace vq;

namespace {

template <typename Work>
void measure(const char *what, int rounds, Work work)
{
    std::vector<qint64> times;
    times.reserve(size_t(rounds));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!work(round)) {
            std::printf("%s: the print failed\n", what);
            return;
        }
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %9.2f ms, 99th percentile %9.2f ms (%d rounds)\n", what,
                times[times.size() / 2] / 1e6, times[times.size() * 99 / 100] / 1e6, rounds);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    program.image[addr::ModelCode] = 0xF8;
    program.image[addr::BandCode] = 0x01;
    InitAllFrameData(program);
    const uint8_t record[16] = {0x00, 0x25, 0x51, 0x14, 0x25, 0x06, 0x50, 0x14,
                                0x9E, 0x02, 0xEC, 0xA9, 0x2A, 0xFF, 0xB1, 0xFA};
    for (int c = 1; c <= kChannelCount; ++c)
        for (int k = 0; k < kChannelRecordSize; ++k)
            program.image[ChannelAddress(c) + k] = record[k];
    program.image.setBytes(0x300, QByteArray("WELCOME TO THE SHOP\xFF"));
    ReportSelection all;
    all.fill(true);

    for (const bool chinese : {false, true}) {
        const char *lang = chinese ? "Chinese" : "English";
        char label[64];
        std::snprintf(label, sizeof label, "record all sections (%s)", lang);
        measure(label, 2000, [&](int) {
            RecordingSink sink;
            return PrintReport(sink, program.image, program.CurrentFileName, chinese, all);
        });

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        int pages = 0;
        std::snprintf(label, sizeof label, "whole report to PDF, 11 pages (%s)", lang);
        measure(label, 40, [&](int) {
            PainterSink sink(printer);
            const bool ok = PrintReport(sink, program.image, program.CurrentFileName, chinese, all);
            pages = sink.pageNumber();
            return ok;
        });
        std::printf("  pages: %d\n", pages);
    }
    return 0;
}

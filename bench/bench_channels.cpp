// The channel data as the user waits for it: decoding and storing all 16
// channels in the codec (the work of a full grid reload), a reload of the
// channel list window with and without painting the grid, and a store of
// every row through the window. Runs offscreen; prints the median and the
// 99th percentile of each.

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include "channels/ChannelCodec.h"
#include "channels/ChannelForm.h"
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
        work(round);
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-48s median %8.1f us, 99th percentile %8.1f us (%d rounds)\n", what,
                times[times.size() / 2] / 1000.0, times[times.size() * 99 / 100] / 1000.0, rounds);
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
    // Sixteen programmed channels with tones, signalling and PTT ID.
    const uint8_t record[16] = {0x00, 0x25, 0x51, 0x14, 0x25, 0x06, 0x50, 0x14,
                                0x9E, 0x02, 0xEC, 0xA9, 0x2A, 0xFF, 0xB1, 0xFA};
    for (int c = 1; c <= kChannelCount; ++c)
        for (int k = 0; k < kChannelRecordSize; ++k)
            program.image[ChannelAddress(c) + k] = record[k];

    measure("codec: decode + store of 16 channels", 2000, [&](int round) {
        program.UseChinese = round % 2;
        BuildChannelTable(program);
        for (int c = 1; c <= kChannelCount; ++c)
            StoreChannelRow(program, c, DecodeChannelRecord(program, c));
        BuildChannelTable(program);
    });
    program.UseChinese = false;

    ChannelForm form(program);
    form.show();
    QCoreApplication::processEvents();
    measure("window: LoadChannelGrid", 1000, [&](int) {
        form.LoadChannelGrid();
        QCoreApplication::processEvents();
    });
    measure("window: LoadChannelGrid and painting the grid", 200, [&](int) {
        form.LoadChannelGrid();
        const QPixmap shown = form.ChannelGrid->grab();
        Q_UNUSED(shown);
    });
    measure("window: store of all 16 rows", 1000, [&](int) {
        for (int c = 1; c <= kChannelCount; ++c) {
            form.CopyRowToChannelText(c);
            TakeRecordFlags(program.image, c, form.channelText());
            form.StoreChannelRow(c);
            BuildChannelTable(program);
        }
        QCoreApplication::processEvents();
    });
    return 0;
}

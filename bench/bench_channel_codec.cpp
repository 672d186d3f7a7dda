// Decoding and storing all 16 channels: the codec's share of a full reload
// of the channel list. Prints the median time of one round.

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "channels/ChannelCodec.h"
#include "shell/DefaultImage.h"
#include "shell/Program.h"

using namespace vq;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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

    constexpr int kRounds = 2000;
    std::vector<qint64> times;
    times.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        program.UseChinese = round % 2;
        QElapsedTimer timer;
        timer.start();
        BuildChannelTable(program);
        for (int c = 1; c <= kChannelCount; ++c) {
            const ChannelTextRecord texts = DecodeChannelRecord(program, c);
            StoreChannelRow(program, c, texts);
        }
        BuildChannelTable(program);
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("decode + store of 16 channels: median %.1f us, 99th percentile %.1f us (%d rounds)\n",
                times[times.size() / 2] / 1000.0, times[times.size() * 99 / 100] / 1000.0, kRounds);
    return 0;
}

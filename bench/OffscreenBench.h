#pragma once
// What the offscreen benchmarks of the document's windows and report share:
// a document of 16 programmed channels, and the median and 99th percentile
// of a piece of work over many rounds.

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <vector>
#include <QElapsedTimer>

#include "channels/ChannelRecord.h"
#include "shell/DefaultImage.h"
#include "shell/Program.h"

namespace vqbench {

// A new document (band code 01, model code F8) with all 16 channels
// programmed, with tones, signalling and PTT ID.
inline void LoadSixteenChannels(vq::Program &program)
{
    program.image[vq::addr::ModelCode] = 0xF8;
    program.image[vq::addr::BandCode] = 0x01;
    vq::InitAllFrameData(program);
    const uint8_t record[16] = {0x00, 0x25, 0x51, 0x14, 0x25, 0x06, 0x50, 0x14,
                                0x9E, 0x02, 0xEC, 0xA9, 0x2A, 0xFF, 0xB1, 0xFA};
    for (int c = 1; c <= vq::kChannelCount; ++c)
        for (int k = 0; k < vq::kChannelRecordSize; ++k)
            program.image[vq::ChannelAddress(c) + k] = record[k];
}

enum class Unit { Microseconds, Milliseconds };

// Runs work(round) for each round and prints the median and the 99th
// percentile. Work that returns a bool reports a failure with false, which
// ends the measurement with a note.
template <typename Work>
void measure(const char *what, int rounds, Unit unit, Work work)
{
    std::vector<qint64> times;
    times.reserve(size_t(rounds));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if constexpr (std::is_same_v<decltype(work(round)), bool>) {
            if (!work(round)) {
                std::printf("%s: a round failed\n", what);
                return;
            }
        } else {
            work(round);
        }
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    const double scale = unit == Unit::Microseconds ? 1e3 : 1e6;
    const char *name = unit == Unit::Microseconds ? "us" : "ms";
    std::printf("%-48s median %9.2f %s, 99th percentile %9.2f %s (%d rounds)\n", what,
                times[times.size() / 2] / scale, name, times[times.size() * 99 / 100] / scale, name, rounds);
}

}  // namespace vqbench

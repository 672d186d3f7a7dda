// A full read and a full write through the real transfer dialog, session
// driver and QSerialPort against the fake radio on a pseudo-terminal that
// paces every byte at 9600 baud, 8N2 (11 bits a byte). Prints, per run, the
// time from OK to the completion notice, the floor (line time of every byte
// of the frames both ways plus the waits the protocol mandates) and their
// ratio, and the longest stall of the event loop during the transfer.
//
// usage: bench_link_transfer [runs]

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "link/ConnectForm.h"
#include "link/SessionDriver.h"
#include "shell/DefaultImage.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/FakeRadioPty.h"
#include "PtyBench.h"

using namespace vq;

namespace {

constexpr double kByteMs = 11.0 * 1000.0 / 9600.0;

// The answer length the radio owes each host frame; the end frame's answer
// is not waited for.
int answerLength(const QByteArray &frame)
{
    if (frame == "PROGRAM")
        return 1;
    switch (static_cast<uint8_t>(frame.at(0))) {
    case 0x02: return 8;
    case 0x52: return 4 + static_cast<uint8_t>(frame.at(3));
    default: return 1;
    }
}

// OK to the notice: 10 ms before the first frame, the line time of each
// frame and its answer, 1 ms before each further frame, the end frame, then
// 50 + 20 ms before the notice.
double floorMs(const QList<QByteArray> &frames)
{
    double ms = 10 + double(frames.size() - 1) * 1 + 50 + 20;
    for (const QByteArray &f : frames)
        if (f != QByteArray(1, char(0x45)))
            ms += (f.size() + answerLength(f)) * kByteMs;
    return ms;
}

struct Result {
    double ms = 0;
    double floor = 0;
    double stall = 0;
    bool completed = false;
};

Result runOnce(TransferDirection direction)
{
    vqtest::FakeRadioPty radio(true, vqtest::FakeRadioPty::Priority::Normal);
    radio.withRadio([](vqtest::FakeRadio &r) { r.setModel(0x01, 0xF8); });
    vq::OpenSettings().setValue(QStringLiteral("Ports/COM1"), radio.devicePath());

    Program p;
    p.image[addr::BandCode] = 0x01;
    p.image[addr::ModelCode] = 0xF8;
    InitAllFrameData(p);

    Result result;
    QElapsedTimer clock;
    QElapsedTimer tick;
    double longest = 0;
    QTimer monitor;
    monitor.setTimerType(Qt::PreciseTimer);
    monitor.setInterval(1);
    QObject::connect(&monitor, &QTimer::timeout, [&] {
        longest = std::max(longest, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });

    ConnectForm form(p, direction);
    form.driver().prompter = [&](LinkPrompt kind) {
        if (kind == LinkPrompt::ReadCompleted || kind == LinkPrompt::WriteCompleted) {
            result.ms = clock.nsecsElapsed() / 1e6;
            result.completed = true;
        }
        return kind == LinkPrompt::LinkError ? PromptAnswer::Cancel : PromptAnswer::Ok;
    };
    form.show();
    QCoreApplication::processEvents();
    tick.start();
    monitor.start();
    clock.start();
    form.cmdOK->click();
    while (form.isVisible() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    monitor.stop();
    result.stall = longest;
    result.floor = floorMs(radio.withRadio([](vqtest::FakeRadio &r) { return r.frames; }));
    return result;
}

}  // namespace

int main(int argc, char *argv[])
{
    const vqbench::OwnSettingsHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    std::printf("%-6s %4s %10s %10s %7s %14s\n", "", "run", "time ms", "floor ms", "ratio", "max stall ms");
    for (TransferDirection direction : {TransferDirection::Read, TransferDirection::Write}) {
        const char *name = direction == TransferDirection::Read ? "read" : "write";
        for (int i = 1; i <= runs; ++i) {
            const Result r = runOnce(direction);
            if (!r.completed) {
                std::printf("%-6s %4d did not complete\n", name, i);
                return 1;
            }
            std::printf("%-6s %4d %10.1f %10.1f %7.3f %14.2f\n", name, i, r.ms, r.floor, r.ms / r.floor, r.stall);
        }
    }
    return 0;
}

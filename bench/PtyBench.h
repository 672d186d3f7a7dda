#pragma once
// What the benchmarks against the paced fake radio on a pseudo-terminal
// share: settings of their own, the radio's clock, the figures of one
// exchange against its floor, the longest stall of the event loop, and
// running events until a state.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "support/FakeRadioPty.h"

namespace vqbench {

// Never the user's settings: the benchmark maps the radio's port in a
// settings file of its own, under a home that lives as long as this; the
// offscreen platform unless another is asked for. Made before the
// application object.
class OwnSettingsHome {
public:
    OwnSettingsHome()
    {
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
        const QString runtime = home_.path() + QStringLiteral("/runtime");
        QDir(home_.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private:
    QTemporaryDir home_;
};

// Line time of one byte at 9600 baud, 8N2 (11 bits).
constexpr double kByteMs = 11.0 * 1000.0 / 9600.0;

// The clock the pty radio stamps its frames with.
inline qint64 radioNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Figures {
    double ms = 0;
    double floor = 0;
    bool done = false;
};

class Bench {
public:
    explicit Bench(vqtest::FakeRadioPty &radio) : radio_(radio)
    {
        monitor_.setTimerType(Qt::PreciseTimer);
        monitor_.setInterval(1);
        QObject::connect(&monitor_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, tick_.nsecsElapsed() / 1e6);
            tick_.restart();
        });
    }
    // Stalls count from here to stopMonitor(); the longest over all such
    // stretches is kept.
    void startMonitor()
    {
        tick_.start();
        monitor_.start();
    }
    void stopMonitor() { monitor_.stop(); }
    double longestStall() const { return longest_; }

    int heard() { return int(radio_.withRadio([](vqtest::FakeRadio &r) { return r.frames.size(); })); }
    QList<QByteArray> framesSince(int first)
    {
        return radio_.withRadio([first](vqtest::FakeRadio &r) { return r.frames.mid(first); });
    }

    // Runs events until done() holds; the time it took, in ms.
    double until(const std::function<bool()> &done, int limitMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        return clock.nsecsElapsed() / 1e6;
    }

private:
    vqtest::FakeRadioPty &radio_;
    QTimer monitor_;
    QElapsedTimer tick_;
    double longest_ = 0;
};

// Line time of frames and their answers.
inline double lineMs(const QList<QByteArray> &frames, const std::function<int(const QByteArray &)> &answer)
{
    double ms = 0;
    for (const QByteArray &f : frames)
        ms += (f.size() + answer(f)) * kByteMs;
    return ms;
}

inline void print(const char *name, const Figures &f)
{
    if (!f.done) {
        std::printf("%-28s did not complete\n", name);
        return;
    }
    std::printf("%-28s %10.1f %10.1f %7.3f\n", name, f.ms, f.floor, f.ms / f.floor);
}

}  // namespace vqbench

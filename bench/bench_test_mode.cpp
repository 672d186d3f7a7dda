// The test-mode window through its real session driver and QSerialPort
// against the fake radio on a pseudo-terminal that paces every byte at 9600
// baud, 8N2 (11 bits a byte). Times, against its floor (the line time of
// every frame and its answer plus the waits the protocol mandates), the load
// sequence, a Tuning Mode up to the hand-over, and the closing sequence with
// the transmitter on, and prints the longest stall of the event loop
// meanwhile.
//
// usage: bench_test_mode [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include "channels/ChannelForm.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/FakeRadioPty.h"
#include "testmode/TestForm.h"
#include "PtyBench.h"

using namespace vq;

namespace {

using vqbench::Bench;
using vqbench::Figures;
using vqbench::radioNowMs;

// Line time of a number of bytes.
double lineMs(int bytes) { return bytes * vqbench::kByteMs; }

struct Run {
    Figures load, tune, close;
    double stall = 0;
};

Run runOnce()
{
    Run run;
    vqtest::FakeRadioPty radio(true, vqtest::FakeRadioPty::Priority::Normal);
    vq::OpenSettings().setValue(QStringLiteral("Ports/COM1"), radio.devicePath());
    radio.withRadio([](vqtest::FakeRadio &r) { r.receive(QByteArrayLiteral("TUNING "), radioNowMs()); });
    Bench bench(radio);
    const auto heard = [&bench] { return bench.heard(); };
    const auto until = [&bench](const std::function<bool()> &done, int limitMs = 20000) {
        bench.until(done, limitMs);
        return done();
    };

    Program p;
    for (int n = 1; n <= 16; ++n)
        p.TestFrequencyTable[0][size_t(n - 1)] = p.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("0");
    p.TestFrequencyTable[0][0] = QStringLiteral("155.05000");
    p.TestFrequencyTable[1][0] = QStringLiteral("155.10000");
    double handedOverAt = -1;
    QElapsedTimer clock;
    QPointer<TestForm> form;
    p.OpenTuningDialog = [&](TuningDialog) {
        handedOverAt = clock.nsecsElapsed() / 1e6;
        form->setEnabled(true);  // as the dialog does once it has gone
    };

    // Load: (5 ms) 10 01 -> 8, (1 ms) 06 -> 06, (1 ms) 11 01 -> 06.
    const int first = heard();
    bench.startMonitor();
    clock.start();
    const qint64 startedAt = radioNowMs();
    form = new TestForm(p);
    form->startSession();
    const double builtMs = clock.nsecsElapsed() / 1e6;
    form->show();
    const double shownMs = clock.nsecsElapsed() / 1e6;
    const auto quiet = [&] { return !form->session().isAwaitingReply(); };
    run.load.done = until([&] { return heard() == first + 3 && quiet(); });
    run.load.ms = clock.nsecsElapsed() / 1e6;
    run.load.floor = 5 + 1 + 1 + lineMs(2 + 8 + 1 + 1 + 2 + 1);
    if (qEnvironmentVariableIsSet("VQ_BENCH_VERBOSE")) {
        const auto times = radio.withRadio([](vqtest::FakeRadio &r) { return r.frameTimes; });
        std::printf("  built %.1f, shown %.1f, frames heard at", builtMs, shownMs);
        for (qint64 t : times.mid(first))
            std::printf(" %lld", static_cast<long long>(t - startedAt));
        std::printf(" ms\n");
    }

    // Tuning Mode, Squelch(Tight): (1 ms, 30 ms) 05 -> 62, (1 ms) 06 -> 06,
    // (30 ms) 0D 0D -> 06, the port closed, 30 ms, the dialog.
    until([] { return false; }, 20);
    p.SelectedTuneItem = 9;
    clock.restart();
    form->session().tuningMode();
    run.tune.done = until([&] { return handedOverAt >= 0; });
    run.tune.ms = handedOverAt;
    run.tune.floor = 1 + 30 + 1 + 30 + 30 + lineMs(1 + 62 + 1 + 1 + 2 + 1);

    // PTT on, then Close: (1 ms) 08 0E -> 06, (10 ms quiet) 08 0E -> 06,
    // (1 ms) 11 01 -> 06, (1 ms, 80 ms) 45, the port closed; the radio has
    // heard 45.
    form->session().togglePtt();
    until([&] { return radio.withRadio([](vqtest::FakeRadio &r) { return r.testMode.transmitting; }) && quiet(); });
    until([] { return false; }, 20);
    const int beforeClose = heard();
    clock.restart();
    form->close();
    run.close.done = until([&] { return form.isNull() && heard() == beforeClose + 4; });
    run.close.ms = clock.nsecsElapsed() / 1e6;
    run.close.floor = 1 + 10 + 1 + 1 + 80 + lineMs(2 + 1 + 2 + 1 + 2 + 1 + 1);
    run.close.done = run.close.done && !radio.withRadio([](vqtest::FakeRadio &r) { return r.testMode.active; });
    bench.stopMonitor();
    run.stall = bench.longestStall();
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    const vqbench::OwnSettingsHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    {
        // The program's main window is up before test mode: fonts and style
        // are loaded by then.
        QWidget warm;
        warm.setFont(ChannelForm::DesignFont());
        warm.show();
        QCoreApplication::processEvents();
    }
    std::vector<Run> all;
    std::printf("%-28s %10s %10s %7s\n", "exchange (median)", "ms", "floor ms", "ratio");
    for (int i = 0; i < runs; ++i) {
        all.push_back(runOnce());
        if (qEnvironmentVariableIsSet("VQ_BENCH_VERBOSE"))
            std::printf("run %d: load %.1f, tune %.1f, close %.1f ms, stall %.1f ms\n", i + 1, all.back().load.ms,
                        all.back().tune.ms, all.back().close.ms, all.back().stall);
    }
    const auto pick = [&](Figures Run::*f) {
        Figures out = (all.front().*f);
        std::vector<double> ms;
        for (const Run &r : all) {
            ms.push_back((r.*f).ms);
            out.done = out.done && (r.*f).done;
        }
        out.ms = median(ms);
        return out;
    };
    vqbench::print("load sequence", pick(&Run::load));
    vqbench::print("tuning mode to hand-over", pick(&Run::tune));
    vqbench::print("closing with PTT on", pick(&Run::close));
    double worst = 0;
    std::vector<double> stalls;
    for (const Run &r : all) {
        worst = std::max(worst, r.stall);
        stalls.push_back(r.stall);
    }
    std::printf("longest event-loop stall: median %.1f ms, worst %.1f ms over %d runs\n", median(stalls), worst, runs);
    return 0;
}

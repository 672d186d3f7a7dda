// The tuning dialogs through their real windows, session driver and
// QSerialPort against the fake radio on a pseudo-terminal that paces every
// byte at 9600 baud, 8N2 (11 bits a byte). Times, against its floor (the
// line time of every frame and its answer plus the waits the protocol
// mandates), a page select, 50 value changes one after the other, the
// six-page dialog's Cancel chain and 10 measuring cycles, and prints the
// longest stall of the event loop meanwhile.
//
// usage: bench_tuning [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include "link/SessionDriver.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/FakeRadioPty.h"
#include "testmode/TuneDialogBase.h"
#include "testmode/TuningDialogOpener.h"
#include "testmode/TunningForm2.h"
#include "PtyBench.h"

using namespace vq;
using vqbench::Bench;
using vqbench::Figures;
using vqbench::lineMs;
using vqbench::radioNowMs;

namespace {

void prime(vqtest::FakeRadioPty &radio, uint8_t itemCode)
{
    radio.withRadio([itemCode](vqtest::FakeRadio &r) {
        r.receive(QByteArrayLiteral("TUNING "), radioNowMs());
        r.receive(QByteArray().append(char(itemCode)).append(char(0x0D)), radioNowMs());
    });
}

bool runOnce(int run)
{
    vqtest::FakeRadioPty radio(true, vqtest::FakeRadioPty::Priority::Normal);
    vq::OpenSettings().setValue(QStringLiteral("Ports/COM1"), radio.devicePath());
    Program p;
    p.image[addr::BandCode] = 0x01;
    p.image[addr::ModelCode] = 0xF8;
    for (int a = 0x181; a <= 0x1B2; ++a)
        p.image[a] = 100;
    p.RfHighPowerTestValue = 100;
    p.TestFrequencyTable[0][0] = QStringLiteral("150.05000");
    p.TestFrequencyTable[1][0] = QStringLiteral("150.00000");
    QWidget testForm;
    testForm.setEnabled(false);
    p.testForm = &testForm;
    Bench bench(radio);

    // Six-page dialog, RF High Power.
    prime(radio, 0x12);
    p.SelectedTuneItem = 1;
    QPointer<TuneDialogBase> form = ShowTuningDialog(p, TuningDialog::TunningForm1);
    TuneSession &session = form->session();
    bench.until([&] { return form->driver().serialLink().isOpen(); });
    // The window is painted before anything is timed.
    bench.until([] { return false; }, 150);
    const auto oneByte = [](const QByteArray &) { return 1; };

    // Five page selects, one after the other: each 3 ms, c 0D, 3 ms, 07
    // and six bytes, 5 ms, 06.
    Figures page;
    int first = bench.heard();
    bench.startMonitor();
    QElapsedTimer pageClock;
    pageClock.start();
    page.done = true;
    for (int k = 1; k <= 5; ++k) {
        const int before = bench.heard();
        const qint64 startedAt = radioNowMs();
        session.selectPage(k);
        bench.until([&] { return bench.heard() == before + 3 && !form->driver().serialLink().isOpen(); });
        if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
            const auto times = radio.withRadio([before](vqtest::FakeRadio &r) { return r.frameTimes.mid(before); });
            std::printf("  select %d: frames heard at", k);
            for (qint64 t : times)
                std::printf(" +%lld", (long long)(t - startedAt));
            std::printf(", done at +%lld ms\n", (long long)(radioNowMs() - startedAt));
        }
        page.done = page.done && !form->driver().serialLink().isOpen();
    }
    page.ms = pageClock.nsecsElapsed() / 1e6;
    bench.stopMonitor();
    page.floor = 5 * (3 + 3 + 5) +
                 lineMs(bench.framesSince(first), [](const QByteArray &f) { return f.at(0) == 0x07 ? 6 : 1; });

    // 50 value changes, each 1 ms after the one before was answered.
    Figures changes;
    first = bench.heard();
    QElapsedTimer clock;
    bench.startMonitor();
    clock.start();
    for (int i = 0; i < 50; ++i) {
        session.points().values[3] = 100 + (i % 2 ? i : -i / 2);
        session.sendValue(TuneSession::SliderChange);
        const int n = first + i + 1;
        bench.until([&] { return bench.heard() == n && !session.awaitingReply(); });
    }
    changes.ms = clock.nsecsElapsed() / 1e6;
    bench.stopMonitor();
    changes.done = bench.heard() == first + 50;
    changes.floor = 50 * 1 + lineMs(bench.framesSince(first), oneByte);

    // Cancel: 13 frames, each answered, paced 3, 5, 6, 6, 6, 7, 7, 8 ... ms.
    Figures cancel;
    first = bench.heard();
    bench.startMonitor();
    form->cmdCancel_Click();
    cancel.ms = bench.until([&] { return form.isNull(); });
    bench.stopMonitor();
    cancel.done = form.isNull() && bench.heard() == first + 13;
    cancel.floor = 1 + (3 + 5 + 6 + 6 + 6 + 7 + 7 + 8 + 8 + 8 + 8 + 8) + lineMs(bench.framesSince(first), oneByte);
    bench.until([&] { return testForm.isEnabled(); });

    // Measuring, VOX1: 10 cycles of c 0A and its value, 100 ms, 06 and 06,
    // 550 ms quiet and 10 ms.
    prime(radio, 0x21);
    p.SelectedTuneItem = 13;
    QPointer<TuneDialogBase> measure = ShowTuningDialog(p, TuningDialog::TunningForm2);
    bench.until([&] { return measure->driver().serialLink().isOpen(); });
    bench.until([] { return false; }, 150);
    auto *form2 = qobject_cast<TunningForm2 *>(measure.data());
    Figures cycles;
    first = bench.heard();
    bench.startMonitor();
    form2->CmdStart_Click();
    cycles.ms = bench.until([&] { return bench.heard() == first + 20 && !measure->session().awaitingReply(); });
    bench.stopMonitor();
    form2->CmdStart_Click();
    cycles.done = bench.heard() == first + 20;
    cycles.floor = 5 + 10 * 100 + 9 * (550 + 10) + lineMs(bench.framesSince(first), oneByte);
    measure->cmdCancel_Click();
    bench.until([&] { return measure.isNull(); });

    std::printf("run %d\n", run);
    vqbench::print("5 page selects", page);
    vqbench::print("50 value changes", changes);
    vqbench::print("Cancel chain, 6 pages", cancel);
    vqbench::print("10 measuring cycles", cycles);
    std::printf("%-22s %10.2f\n", "longest stall ms", bench.longestStall());
    return page.done && changes.done && cancel.done && cycles.done;
}

}  // namespace

int main(int argc, char *argv[])
{
    const vqbench::OwnSettingsHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::printf("%-22s %10s %10s %7s\n", "", "time ms", "floor ms", "ratio");
    for (int i = 1; i <= runs; ++i)
        if (!runOnce(i))
            return 1;
    return 0;
}

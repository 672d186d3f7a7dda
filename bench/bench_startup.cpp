// Start-up time: from process start to the main window shown (offscreen).
// The parent starts this program again as a child that runs the real
// start-up and reports once the main window is exposed; the parent prints
// the median of several runs.

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace {

int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vq::Program program;
    vq::MDIForm1 form(program);
    form.start();
    // Poll until the window system has exposed the window, then report.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.windowHandle() && form.windowHandle()->isExposed()) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);  // leave without the exit question
        }
    });
    poll.start(0);
    return app.exec();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = 15;
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!child.waitForReadyRead(10000)) {
            std::fprintf(stderr, "child did not report\n");
            return 1;
        }
        ms << t.nsecsElapsed() / 1e6;
        child.waitForFinished(5000);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("start-up to main window shown (offscreen), %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
                runs, ms[runs / 2], ms.first(), ms.last());
    return 0;
}

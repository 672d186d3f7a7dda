// The window tests' guard against dialogs (tests/support/ModalGuard): how
// long a message box stands before the guard answers it for a DialogAnswerer
// that waits for it, and before it closes one that no test asked for (the
// running function fails then, which is expected here). Each box is the link
// error as a session shows it, from the event loop. Prints the median and
// the worst of 20 boxes each.

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/MessageBox.h"
#include "support/DialogAnswerer.h"

namespace {

constexpr int kBoxes = 20;

// From the box shown to its answer, in ms.
double oneBox()
{
    double ms = -1;
    QTimer::singleShot(0, [&ms] {
        QElapsedTimer shown;
        shown.start();
        vq::ShowMessage(nullptr, QStringLiteral("please check all connections and communication port settings."),
                        QStringLiteral("Error"), vq::MsgIcon::Error, QMessageBox::Retry | QMessageBox::Cancel,
                        QMessageBox::Retry);
        ms = double(shown.nsecsElapsed()) / 1e6;
    });
    if (!QTest::qWaitFor([&ms] { return ms >= 0; }, 20000))
        std::printf("a box stood 20 s\n");
    return ms;
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-36s median %5.1f ms, worst %5.1f ms\n", what, ms[ms.size() / 2], ms.back());
}

}  // namespace

class ModalGuardBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expectedBoxAnswered()
    {
        std::vector<double> ms;
        for (int i = 0; i < kBoxes; ++i) {
            vqtest::DialogAnswerer answers;
            answers.message(QMessageBox::Retry);
            ms.push_back(oneBox());
        }
        report("a box a test waits for, answered", ms);
    }
    void unexpectedBoxClosed()
    {
        std::vector<double> ms;
        for (int i = 0; i < kBoxes; ++i) {
            QEXPECT_FAIL("", "the guard fails the test over a box it did not ask for", Continue);
            ms.push_back(oneBox());
        }
        report("a box no test asked for, closed", ms);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ModalGuardBench bench;
    const char *quiet[] = {argv[0], "-silent"};
    return QTest::qExec(&bench, 2, const_cast<char **>(quiet));
}

#include "bench_modal_guard.moc"

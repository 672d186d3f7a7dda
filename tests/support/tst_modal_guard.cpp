// The guard against dialogs a test did not ask for, seen from outside: this
// program runs itself again as a probe (VQ_GUARD_PROBE set), whose test
// functions meet such dialogs. Each one fails its function at once with the
// dialog's title and text, the dialog is closed as Cancel closes it, and the
// probe goes on to its next function and ends: nothing waits for the test
// runner's time limit. How long the guard takes is bench_modal_guard's.

#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QProcess>

#include "platform/MessageBox.h"
#include "support/DialogAnswerer.h"

using vqtest::DialogAnswerer;

namespace {

const char kProbeVariable[] = "VQ_GUARD_PROBE";

// How long the probe waits for the box to be answered: a box nobody closes
// shows as "answered never" once this has passed.
constexpr int kProbeWaitMs = 20000;

// The link error as a session shows it: from the event loop, while the test
// waits for something else. Returns the answer it got.
QMessageBox::StandardButton linkErrorWhileWaiting()
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool answered = false;
    QTimer::singleShot(20, [&] {
        answer = vq::ShowMessage(nullptr, QStringLiteral("please check all connections and communication port settings."),
                                 QStringLiteral("Error"), vq::MsgIcon::Error, QMessageBox::Retry | QMessageBox::Cancel,
                                 QMessageBox::Retry);
        answered = true;
    });
    [[maybe_unused]] const bool over = QTest::qWaitFor([&] { return answered; }, kProbeWaitMs);
    const char *name = QMetaEnum::fromType<QMessageBox::StandardButtons>().valueToKey(answer);
    qInfo("the box was answered %s", answered && name ? name : "never");
    return answer;
}

}  // namespace

// The probe: each function meets a dialog the way a window test can.
class Probe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noAnswererAtAll() { linkErrorWhileWaiting(); }
    void nothingQueued()
    {
        DialogAnswerer answers;
        linkErrorWhileWaiting();
    }
    void answerThatDoesNotFit()
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);  // for a box that has Retry and Cancel
        linkErrorWhileWaiting();
    }
    void answerWhoseCheckFails()
    {
        DialogAnswerer answers;
        answers.act([](QWidget *box) { QVERIFY2(!box, "the answer's own check"); });
        linkErrorWhileWaiting();
    }
    void expectedBoxAnswered()
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Retry);
        QCOMPARE(linkErrorWhileWaiting(), QMessageBox::Retry);
        QCOMPARE(answers.seen.size(), 1);
    }
};

class ModalGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogsNotAskedForFailAtOnce_data();
    void dialogsNotAskedForFailAtOnce();
};

void ModalGuardTest::dialogsNotAskedForFailAtOnce_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("failure");  // empty: the function passes
    const QString unexpected = QStringLiteral("a dialog the test did not expect, closed: \"Error\": "
                                              "please check all connections and communication port settings.");
    QTest::newRow("no answerer at all") << "noAnswererAtAll" << unexpected;
    QTest::newRow("an answerer with nothing queued") << "nothingQueued" << unexpected;
    QTest::newRow("an answer the box has no button for")
        << "answerThatDoesNotFit"
        << "the test's answer Ok does not fit the dialog, closed: \"Error\": please check all connections";
    QTest::newRow("an answer that fails its own check") << "answerWhoseCheckFails" << "'!box' returned FALSE. (the answer's own check)";
    QTest::newRow("the box expected") << "expectedBoxAnswered" << "";
}

void ModalGuardTest::dialogsNotAskedForFailAtOnce()
{
    QFETCH(QString, function);
    QFETCH(QString, failure);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationFilePath(), {function, QStringLiteral("expectedBoxAnswered")});
    QVERIFY(probe.waitForStarted());
    // The probe gives up on its box after its own wait and says so; this
    // bound only keeps a probe stuck elsewhere from holding the test.
    if (!probe.waitForFinished(3 * kProbeWaitMs)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the probe hung: ") + QString::fromLocal8Bit(probe.readAll())));
    }
    const QString out = QString::fromLocal8Bit(probe.readAll());
    const QString fail = QStringLiteral("FAIL!  : Probe::%1()").arg(function);
    if (failure.isEmpty()) {
        QVERIFY2(probe.exitCode() == 0, qPrintable(out));
        QVERIFY2(!out.contains(QLatin1String("FAIL!")), qPrintable(out));
        return;
    }
    QCOMPARE(probe.exitCode(), 1);  // one function failed
    QVERIFY2(out.contains(fail + QLatin1Char(' ') + failure), qPrintable(out));
    // Closed by the guard as Cancel closes it (not left until the probe's
    // own wait gave up: "answered never"), and the next function ran and
    // passed.
    QVERIFY2(out.contains(QLatin1String("the box was answered Cancel")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("PASS   : Probe::expectedBoxAnswered()")), qPrintable(out));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kProbeVariable)) {
        Probe probe;
        return QTest::qExec(&probe, argc, argv);
    }
    ModalGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modal_guard.moc"

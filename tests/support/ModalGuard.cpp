/*
 * A Guard object owned by the application polls every 10 ms for the active modal widget. Each new
 * one is offered to the attached DialogAnswerers in order. A dialog that none answers is passed to
 * `refuse`, which fails the test and closes it later from the event loop. `closeDialog` chooses
 * how to close it: Cancel, then No, then a sole button, else reject or close.
 */
#include "support/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/DialogAnswerer.h"

namespace vqtest::modalguard {

namespace {

class Guard : public QObject {
public:
    explicit Guard(QObject *parent) : QObject(parent)
    {
        // A timer runs in the event loop of a modal dialog as well.
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &Guard::poll);
        timer_.start();
    }

    QList<DialogAnswerer *> answerers;

private:
    void poll();

    QTimer timer_;
    QList<QPointer<QWidget>> shown_;  // dialogs seen and still shown
};

Guard *guard = nullptr;

void installGuard()
{
    // The guard exists only under a QApplication; in a core-only program attach and detach do
    // nothing.
    if (!guard && qobject_cast<QApplication *>(QCoreApplication::instance()))
        guard = new Guard(QCoreApplication::instance());
}

// The answer a user gives who wants out of the dialog: Cancel, No, the
// dialog's only button, or rejecting it.
void closeDialog(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        QAbstractButton *out = box->button(QMessageBox::Cancel);
        if (!out)
            out = box->button(QMessageBox::No);
        if (!out && box->buttons().size() == 1)
            out = box->buttons().first();
        if (out) {
            out->click();
            return;
        }
    }
    if (auto *d = qobject_cast<QDialog *>(dialog))
        d->reject();
    else
        dialog->close();
}

void Guard::poll()
{
    // Closed or destroyed dialogs leave the list, so a dialog shown again later counts as new.
    shown_.removeIf([](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || shown_.contains(modal))
        return;
    shown_.append(modal);
    // Every answerer records it; the first with an answer queued answers.
    bool answered = false;
    // The loop runs over a copy because `offer` may attach or detach answerers; those removed
    // meanwhile are skipped. Only the first to accept sees true.
    for (DialogAnswerer *a : QList<DialogAnswerer *>(answerers))
        if (answerers.contains(a) && a->offer(modal, !answered))
            answered = true;
    if (!answered)
        refuse(modal, QStringLiteral("a dialog the test did not expect"));
}

}  // namespace

// Runs `installGuard` when the application object is constructed, so window tests need no call of
// their own.
Q_COREAPP_STARTUP_FUNCTION(installGuard)

void attach(DialogAnswerer *answerer)
{
    installGuard();
    if (guard)
        guard->answerers.append(answerer);
}

void detach(DialogAnswerer *answerer)
{
    if (guard)
        guard->answerers.removeAll(answerer);
}

QString describe(const QWidget *dialog)
{
    QString text;
    if (auto *box = qobject_cast<const QMessageBox *>(dialog))
        text = box->text();
    else
        text = QString::fromLatin1(dialog->metaObject()->className());
    return QStringLiteral("\"%1\": %2").arg(dialog->windowTitle(), text);
}

void refuse(QWidget *dialog, const QString &why)
{
    if (!dialog)
        return;
    const QString message = QStringLiteral("%1, closed: %2").arg(why, describe(dialog));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    // Closed from the event loop, once the caller has returned.
    QPointer<QWidget> target = dialog;
    // The dialog is the timer's context, so the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [target] {
        if (target && target->isVisible())
            closeDialog(target);
    });
}

void closeIfTestFailed(QWidget *dialog)
{
    if (!dialog || !dialog->isVisible() || !QTest::currentTestFailed())
        return;
    QPointer<QWidget> target = dialog;
    QTimer::singleShot(0, dialog, [target] {
        // The dialog is closed only while it is still the active modal one, so a dialog with
        // another box open above it is left alone.
        if (target && target->isVisible() && target == QApplication::activeModalWidget())
            closeDialog(target);
    });
}

}  // namespace vqtest::modalguard

/*
 * Hands queued answers to modal dialogs one at a time as ModalGuard offers each newly shown modal
 * window. The constructor attaches the answerer to modalguard and the destructor detaches it, so
 * offers arrive only while it lives. Each answer is a closure that checks the widget's type and
 * then either acts on it or calls modalguard::refuse to fail the test. offer records every dialog
 * it is given, then schedules the next answer on the event loop, and waitDone processes events
 * until the queue is empty.
 */
#include "support/DialogAnswerer.h"

#include "support/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vqtest {

DialogAnswerer::DialogAnswerer()
{
    modalguard::attach(this);
}

DialogAnswerer::~DialogAnswerer()
{
    modalguard::detach(this);
}

// The button is looked up when the box appears, not when queued. If the box lacks it, the refusal
// names the enum key, or "?" when valueToKey finds no single key.
DialogAnswerer &DialogAnswerer::message(QMessageBox::StandardButton answer)
{
    queue_.append([answer](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QAbstractButton *b = box ? box->button(answer) : nullptr;
        if (!b) {
            const char *name = QMetaEnum::fromType<QMessageBox::StandardButtons>().valueToKey(answer);
            modalguard::refuse(w, QStringLiteral("the test's answer %1 does not fit the dialog")
                                      .arg(QString::fromLatin1(name ? name : "?")));
            return;
        }
        b->click();
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::file(const QString &path)
{
    queue_.append([path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog) {
            modalguard::refuse(w, QStringLiteral("the test's answer, a file, does not fit the dialog"));
            return;
        }
        dialog->selectFile(path);
        // Accept through the dialog's own line edit, as a user's Enter does.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        // Accept is queued rather than called, so it runs only after this answer has returned to
        // the event loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::reject()
{
    queue_.append([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        else
            modalguard::refuse(w, QStringLiteral("the test's answer, reject, does not fit the dialog"));
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::act(std::function<void(QWidget *)> action)
{
    queue_.append(std::move(action));
    return *this;
}

// The dialog is recorded before the answer is decided, so a dialog met with mayAnswer false or an
// empty queue still shows in seen. Answers are taken in the order they were queued.
bool DialogAnswerer::offer(QWidget *modal, bool mayAnswer)
{
    SeenDialog s;
    s.className = QString::fromLatin1(modal->metaObject()->className());
    s.title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            s.buttons << b->text();
        if (box->defaultButton())
            s.defaultButton = box->defaultButton()->text();
    }
    seen.append(s);
    if (!mayAnswer || queue_.isEmpty())
        return false;
    // The answer runs from the event loop, not from inside this call, so that
    // a dialog it opens in turn is seen and answered as well.
    auto action = queue_.takeFirst();
    // The zero-time timer may fire after the dialog is gone. The answer is then dropped, because
    // it was already taken from the queue.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [action, target] {
        if (!target)
            return;
        // A test that had already failed is left as it was. Only a failure caused by this answer
        // closes the dialog.
        const bool failedBefore = QTest::currentTestFailed();
        action(target);
        // A check in the answer failed and left the dialog open: nothing
        // will answer it any more.
        if (!failedBefore)
            modalguard::closeIfTestFailed(target);
    });
    return true;
}

// The class name must match exactly, so a subclass of QMessageBox, recorded under its own name, is
// not counted.
QList<SeenDialog> DialogAnswerer::messageBoxes() const
{
    QList<SeenDialog> boxes;
    for (const SeenDialog &s : seen)
        if (s.className == QLatin1String("QMessageBox"))
            boxes << s;
    return boxes;
}

// The queue empties when offer takes an answer, not when the answer has run. The 10 ms waits can
// overrun timeoutMs by up to one wait.
bool DialogAnswerer::waitDone(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!queue_.isEmpty() && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return queue_.isEmpty();
}

}  // namespace vqtest

#include "support/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vqtest {

DialogAnswerer::DialogAnswerer()
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::poll);
    timer_.start();
}

DialogAnswerer::~DialogAnswerer() = default;

DialogAnswerer &DialogAnswerer::message(QMessageBox::StandardButton answer)
{
    queue_.append([answer](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return;
        if (QAbstractButton *b = box->button(answer))
            b->click();
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::file(const QString &path)
{
    queue_.append([path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        dialog->selectFile(path);
        // Accept through the dialog's own line edit, as a user's Enter does.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::reject()
{
    queue_.append([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::act(std::function<void(QWidget *)> action)
{
    queue_.append(std::move(action));
    return *this;
}

void DialogAnswerer::poll()
{
    shown_.removeIf([](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || shown_.contains(modal))
        return;
    shown_.append(modal);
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
    if (queue_.isEmpty())
        return;
    // The answer runs from the event loop, not from inside this poll, so that
    // a dialog it opens in turn is seen and answered as well.
    auto action = queue_.takeFirst();
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [action, target] {
        if (target)
            action(target);
    });
}

QList<SeenDialog> DialogAnswerer::messageBoxes() const
{
    QList<SeenDialog> boxes;
    for (const SeenDialog &s : seen)
        if (s.className == QLatin1String("QMessageBox"))
            boxes << s;
    return boxes;
}

bool DialogAnswerer::waitDone(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!queue_.isEmpty() && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return queue_.isEmpty();
}

}  // namespace vqtest

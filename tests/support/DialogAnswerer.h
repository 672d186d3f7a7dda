#pragma once
// Answers the modal dialogs a test provokes: each expected dialog gets the
// next queued answer when it becomes the active modal window. Every dialog
// seen is recorded (class, title, text, icon) for the test to check. A
// dialog counts once for as long as it stays shown: when a box over it
// closes and it is the active modal window again, it is not a new dialog.
//
// A dialog that comes when no answer is queued, or whose answer does not fit
// it (a button the box lacks, a file for a dialog that is no file dialog),
// fails the running test and is closed (see ModalGuard.h). For a dialog that
// may or may not come, the test queues an answer all the same and checks
// `seen`.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;

namespace vqtest {

struct SeenDialog {
    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // the message box's button texts
    QString defaultButton;
};

class DialogAnswerer : public QObject {
    Q_OBJECT
public:
    DialogAnswerer();
    ~DialogAnswerer() override;

    // A message box: press this button.
    DialogAnswerer &message(QMessageBox::StandardButton answer);
    // A file dialog: choose this path and accept.
    DialogAnswerer &file(const QString &path);
    // Any dialog: reject it (Cancel / Escape).
    DialogAnswerer &reject();
    // Any dialog: run an action of the test's own.
    DialogAnswerer &act(std::function<void(QWidget *)> action);

    QList<SeenDialog> seen;
    // The message boxes among the dialogs seen.
    QList<SeenDialog> messageBoxes() const;
    int pending() const { return int(queue_.size()); }
    // Processes events until every queued answer was given or the time is up.
    bool waitDone(int timeoutMs = 5000);

    // A modal dialog just shown (ModalGuard): recorded, and answered with the
    // next queued answer when mayAnswer. True when this answerer answers it.
    bool offer(QWidget *dialog, bool mayAnswer);

private:
    QList<std::function<void(QWidget *)>> queue_;
};

}  // namespace vqtest

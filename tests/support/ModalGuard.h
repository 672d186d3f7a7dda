#pragma once
// Every window test runs under this guard (it starts with the application;
// tests/CMakeLists.txt links it into each window test). It watches for modal
// dialogs, also from inside the event loop of another one. A dialog that no
// DialogAnswerer is waiting for, or whose queued answer does not fit it,
// fails the running test at once, naming its title and text, and is closed as
// its Cancel (or No, or its only button) would close it: a box the test did
// not ask for never holds the test in its event loop until the test runner
// ends it.
//
// The DialogAnswerers alive register here; each new modal dialog is offered
// to them in the order they were made.

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace vqtest {

class DialogAnswerer;

namespace modalguard {

void attach(DialogAnswerer *answerer);
void detach(DialogAnswerer *answerer);

// Fails the running test because of `dialog` (why it does not fit, with the
// dialog's title and text) and closes the dialog.
void refuse(QWidget *dialog, const QString &why);

// Closes a dialog still shown after the running test failed: an answer of the
// test's own that stopped at a failed check leaves nothing waiting on it.
void closeIfTestFailed(QWidget *dialog);

// "title" and text of a dialog, for a failure message.
QString describe(const QWidget *dialog);

}  // namespace modalguard
}  // namespace vqtest

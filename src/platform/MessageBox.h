#pragma once
// The one way the program shows a message: text, title, icon, buttons and
// the default button, modal over the parent (or the application).

#include <QMessageBox>
#include <QString>

namespace vq {

enum class MsgIcon { None, Information, Warning, Error, Question };

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text, const QString &title,
                                        MsgIcon icon,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace vq

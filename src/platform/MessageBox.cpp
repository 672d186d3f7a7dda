/*
 * Shows a modal QMessageBox with the given text, title, icon and buttons, maps the program's icon
 * kinds onto Qt's, and returns the button chosen.
 */
#include "platform/MessageBox.h"

namespace vq {

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text, const QString &title,
                                        MsgIcon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("vqMessageBox"));
    // An empty title is replaced by a single space.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    box.setStandardButtons(buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // A close by the title bar counts as the escape button (Cancel or No).
    const int result = box.exec();
    // No clicked button means the box was closed some other way. Cancel is then preferred to No;
    // with neither offered, the exec result is returned.
    if (box.clickedButton() == nullptr) {
        if (buttons & QMessageBox::Cancel) return QMessageBox::Cancel;
        if (buttons & QMessageBox::No) return QMessageBox::No;
    }
    return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace vq

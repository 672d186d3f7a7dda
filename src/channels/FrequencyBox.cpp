#include "channels/FrequencyBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/ScrollablePanel.h"

namespace vq {

bool IsFrequencyCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

void TakeFrequencyTextOnly(QLineEdit *field)
{
    field->setMaxLength(kFrequencyLength);
    // Whatever reaches the field other than by typing obeys the typing rule.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), field));
}

QLineEdit *NewFrequencyBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrame(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TakeFrequencyTextOnly(box);
    box->setAcceptDrops(false);
    SuppressContextMenu(box);
    box->hide();
    return box;
}

bool FrequencyBoxKeyPress(const QKeyEvent *event, const std::function<void()> &accept,
                          const std::function<void()> &cancel)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return false;  // arrows, Home, End and the like
    // A digit or a point is taken; the box's length limit drops a tenth
    // character unless it replaces a selection. Control characters (Ctrl+V
    // among them) are dropped.
    return !(text.size() == 1 && IsFrequencyCharacter(text.at(0)));
}

}  // namespace vq

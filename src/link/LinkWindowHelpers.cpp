/*
 * Helpers shared by the link windows: a help page in the program's language, an F1 shortcut that
 * finds the help topic of the focused control, and the fixed frame and buttons of their dialogs,
 * measured in twips.
 */
#include "link/LinkWindowHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QShortcut>

#include "platform/Artwork.h"
#include "platform/HelpViewer.h"
#include "platform/Twips.h"
#include "shell/HelpTopics.h"
#include "shell/Program.h"

namespace vq {

void ShowLinkHelp(QWidget *owner, const Program &program, const QString &topic)
{
    HelpViewer::showPage(HelpResourcePath(program.UseChinese, topic), owner);
}

void InstallHelpKey(QWidget *window, const Program &program)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // WindowShortcut makes F1 act only while this window is the active one.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [window, &program] {
        // Walks up from the focused widget and stops before the window's parent. The first widget
        // that carries helpContextId ends the search, so an id whose topic is empty opens nothing
        // and does not fall through to an outer control.
        for (QWidget *w = QApplication::focusWidget(); w && w != window->parentWidget(); w = w->parentWidget()) {
            const QVariant id = w->property("helpContextId");
            if (!id.isValid())
                continue;
            const QString topic = HelpTopicForContext(id.toInt());
            if (!topic.isEmpty())
                ShowLinkHelp(window, program, topic);
            return;
        }
    });
}

void SetUpFixedDialog(QDialog *dialog, const char *name, int widthTwips, int heightTwips)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(twipsSize(widthTwips, heightTwips));
    dialog->setWindowIcon(ProgramIcon());
    // The dialog is centred on its owner's top-level window; a dialog without a parent keeps the
    // place Qt gives it.
    if (QWidget *owner = dialog->parentWidget())
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
}

QPushButton *MakeButton(QWidget *parent, const Program &program, const char *name, int textId, int x, int y,
                        int width, int height)
{
    auto *button = new QPushButton(program.LoadLangString(textId), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsRect(x, y, width, height));
    // Without auto-default, giving this button focus does not make Enter press it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace vq

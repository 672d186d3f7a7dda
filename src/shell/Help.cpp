/*
 * Resolves the topic to the built-in page of the program's current language and hands it to the
 * help viewer with the owner widget.
 */
#include "shell/Help.h"

#include "platform/HelpViewer.h"
#include "shell/HelpTopics.h"
#include "shell/Program.h"

namespace vq {

void ShowHelpTopic(const Program &program, QWidget *owner, const QString &topic)
{
    HelpViewer::showPage(HelpResourcePath(program.UseChinese, topic), owner);
}

}  // namespace vq

#pragma once
class QWidget;
class QString;

namespace vq {
struct Program;

// Opens a topic page of the help file of the current language.
void ShowHelpTopic(const Program &program, QWidget *owner, const QString &topic);

}  // namespace vq

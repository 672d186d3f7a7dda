#pragma once
// The program's pictures: the program icon and the seven toolbar pictures,
// drawn at run time.

#include <QIcon>
#include <QString>

namespace vq {

QIcon ProgramIcon();
// "New", "Open", "Save", "Print", "Read", "Write" or "Help".
QIcon ToolbarPicture(const QString &key);

}  // namespace vq

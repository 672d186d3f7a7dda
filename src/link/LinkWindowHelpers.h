#pragma once
// What the radio link's windows share: help pages and the F1 key inside a
// modal window, the common dialog frame.

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace vq {

struct Program;

// Opens the help page of topic in the current language.
void ShowLinkHelp(QWidget *owner, const Program &program, const QString &topic);

// F1 in window opens the page of the focused control's help context id.
void InstallHelpKey(QWidget *window, const Program &program);

// A fixed-size dialog with the program's icon, its client area
// widthTwips x heightTwips, centred on its owner.
void SetUpFixedDialog(QDialog *dialog, const char *name, int widthTwips, int heightTwips);

// A push button named name at the given place (twips) with the text of
// string id.
QPushButton *MakeButton(QWidget *parent, const Program &program, const char *name, int textId, int x, int y,
                        int width, int height);

}  // namespace vq

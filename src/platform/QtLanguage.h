#pragma once
// Qt's own texts in the program's language: the standard buttons of the
// message boxes, the file and print dialogs, the child windows' system menus
// and the entry fields' edit menu. While the program speaks Chinese, Qt's
// Chinese translation (qtbase_zh_CN from Qt's translations folder) is
// installed; in English Qt's texts are its own. The program's own texts never
// pass through it: they come from the string table and are set as they are.

namespace vq {

// Takes Qt's texts into the language; dialogs made from then on show it.
// False when the Chinese translation is not installed on this machine (Qt's
// texts stay English).
bool UseQtLanguage(bool chinese);

}  // namespace vq

/*
 * Stores the shared Program and the window's index for subclasses; it builds no widgets itself.
 */
#include "shell/EditorWindow.h"

namespace vq {

EditorWindow::EditorWindow(Program &program, int windowIndex, QWidget *parent)
    : QWidget(parent), program_(program), windowIndex_(windowIndex)
{
}

}  // namespace vq

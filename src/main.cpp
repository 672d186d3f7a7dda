/*
 * Starts the application: one Program is shared with the main window, which is started before the
 * event loop runs.
 */
#include <QApplication>

#include "shell/MDIForm1.h"
#include "shell/Program.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vq::Program program;
    vq::MDIForm1 mainForm(program);
    mainForm.start();
    return app.exec();
}

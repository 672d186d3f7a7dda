#pragma once
// A running main window of a fresh program, as after start-up, for window
// tests. It leaves without the exit questions.

#include <memory>

#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vqtest {

struct AppSession {
    vq::Program program;
    std::unique_ptr<vq::MDIForm1> form;
    AppSession()
    {
        form = std::make_unique<vq::MDIForm1>(program);
        form->start();
    }
    ~AppSession() { form->hide(); }
};

}  // namespace vqtest

#pragma once
// The About box: a separate top-level window with the program's icon, a
// text and one button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vq {

struct Program;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(const Program &program, QWidget *parent = nullptr);

    QLabel *LblAbout = nullptr;
    QPushButton *cmdClose = nullptr;
};

}  // namespace vq

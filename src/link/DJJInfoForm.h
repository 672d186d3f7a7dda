#pragma once
// The radio information window: the document's model type and frequency
// range, the radio's serial number and the version. The main window is
// disabled while it is open; closing it enables the main window again.

#include <QWidget>

class QLabel;
class QPushButton;

namespace vq {

struct Program;

class DJJInfoForm : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own, destroyed when it closes.
    explicit DJJInfoForm(Program &program);

    QLabel *lblModelType = nullptr, *lblFrequency = nullptr, *lblSerialNum = nullptr, *lblVersion = nullptr;
    QLabel *LabModel = nullptr, *LabFreq = nullptr, *LabSN = nullptr, *LabVersion = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Program &program_;
};

}  // namespace vq

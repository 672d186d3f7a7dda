#pragma once
// The model and band dialog, and the model change it leads to.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace vq {

struct Program;
class MDIForm1;

class ModelTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit ModelTypeForm(Program &program, QWidget *parent = nullptr);

    QLabel *lblModelType = nullptr;
    QLabel *lblFreq = nullptr;
    QComboBox *cboModelType = nullptr;
    QComboBox *cboFreq = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;
    int InitialSelection[2] = {-1, -1};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cboModelType_Click();
    void cmdOK_Click();

    Program &program_;
};

// Model > Model Information: the dialog, then a new document when the model
// or band changed.
void MnuModelInformation_Click(MDIForm1 &mainForm);

}  // namespace vq

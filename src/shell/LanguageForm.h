#pragma once
// The language dialog and the language switch it leads to.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace vq {

struct Program;
class MDIForm1;

class LanguageForm : public QDialog {
    Q_OBJECT
public:
    explicit LanguageForm(Program &program, QWidget *parent = nullptr);

    QLabel *labLanguage = nullptr;
    QComboBox *ComLanguage = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *CmdHelp = nullptr;
    bool LanguageAtOpen = false;

    void done(int result) override;

private:
    void CmdOK_Click();
    Program &program_;
    bool answered_ = false;
};

// Setup > Language File Setup: the dialog, then the switch when the language
// changed.
void MnuSetupLanguageFileSetup_Click(MDIForm1 &mainForm);

// Gives the main window and the channel list their texts in the current
// language in place (the editor windows are closed first).
void ApplyLanguageSwitch(MDIForm1 &mainForm);

}  // namespace vq

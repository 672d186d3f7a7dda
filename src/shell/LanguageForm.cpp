/*
 * Lets the user pick the interface language, then applies the switch to the open windows.
 * LanguageForm writes program.UseChinese and LanguageChanged directly. CmdOK_Click sets them from
 * the chosen list text, and done restores the language held at opening for any other way of
 * closing. MnuSetupLanguageFileSetup_Click runs the dialog and calls ApplyLanguageSwitch only when
 * the language changed. That switch sets Qt's language, closes all editors and refreshes the
 * caption and menu. It also rewrites the open channel list's headings, buttons and channel cells,
 * and rebuilds both tone lists.
 */
#include "shell/LanguageForm.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "channels/ChannelForm.h"
#include "channels/ToneList.h"
#include "platform/Artwork.h"
#include "platform/QtLanguage.h"
#include "platform/Twips.h"
#include "shell/Help.h"
#include "shell/LanguageRelabel.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

LanguageForm::LanguageForm(Program &program, QWidget *parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(3855, 1500));
    setWindowIcon(ProgramIcon());
    setWindowTitle(program.LoadLangString(1128));

    labLanguage = new QLabel(program.LoadLangString(1129), this);
    labLanguage->setObjectName(QStringLiteral("labLanguage"));
    labLanguage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labLanguage->setGeometry(twipsRect(0, 240, 1560, 315));
    ComLanguage = new QComboBox(this);
    ComLanguage->setObjectName(QStringLiteral("ComLanguage"));
    ComLanguage->setGeometry(twipsRect(1640, 240, 2040, 315));
    CmdOK = new QPushButton(program.LoadLangString(1096), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(twipsRect(240, 840, 1050, 350));
    CmdCancel = new QPushButton(program.LoadLangString(1097), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(twipsRect(1400, 840, 1050, 350));
    CmdHelp = new QPushButton(program.LoadLangString(1076), this);
    CmdHelp->setObjectName(QStringLiteral("CmdHelp"));
    CmdHelp->setGeometry(twipsRect(2560, 840, 1050, 350));
    // The list and all three buttons share help context 7200, the language topic.
    for (QWidget *w : {static_cast<QWidget *>(ComLanguage), static_cast<QWidget *>(CmdOK),
                       static_cast<QWidget *>(CmdCancel), static_cast<QWidget *>(CmdHelp)})
        w->setProperty("helpContextId", 7200);

    // Item 0 is text 1121, which selects English, and item 1 is text 1122, which selects Chinese;
    // the current language picks the starting item.
    ComLanguage->addItem(program.LoadLangString(1121));
    ComLanguage->addItem(program.LoadLangString(1122));
    ComLanguage->setCurrentIndex(program.UseChinese ? 1 : 0);
    // Kept so that done can undo the choice and CmdOK_Click can tell whether it changed.
    LanguageAtOpen = program.UseChinese;

    connect(CmdOK, &QPushButton::clicked, this, &LanguageForm::CmdOK_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(program_, this, QStringLiteral("language")); });

    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LanguageForm::CmdOK_Click()
{
    const QString chosen = ComLanguage->currentText();
    // The list holds the texts of the language that held when it opened.
    if (chosen == program_.LoadLangString(1121))
        program_.UseChinese = false;
    else if (chosen == program_.LoadLangString(1122))
        program_.UseChinese = true;
    // Choosing the language already in use leaves LanguageChanged false, so nothing is re-applied.
    program_.LanguageChanged = program_.UseChinese != LanguageAtOpen;
    // Set before accept, which goes through done, so the choice is not reverted there.
    answered_ = true;
    accept();
}

void LanguageForm::done(int result)
{
    // Cancel, Escape and the title bar's close button all count as Cancel.
    if (!answered_) {
        program_.UseChinese = LanguageAtOpen;
        program_.LanguageChanged = false;
    }
    QDialog::done(result);
}

void MnuSetupLanguageFileSetup_Click(MDIForm1 &mainForm)
{
    Program &p = mainForm.program();
    {
        // The dialog lives in its own block, so it is destroyed before the windows are relabelled.
        LanguageForm dialog(p, &mainForm);
        dialog.exec();
    }
    if (p.LanguageChanged)
        ApplyLanguageSwitch(mainForm);
}


void ApplyLanguageSwitch(MDIForm1 &mainForm)
{
    Program &p = mainForm.program();
    UseQtLanguage(p.UseChinese);
    // Editors are closed rather than relabelled; the caption and menu then show the new language.
    mainForm.CloseAllEditors();
    mainForm.refreshCaption();
    mainForm.ApplyMainMenuLanguage();

    ChannelForm *list = mainForm.channelForm();
    if (list) {
        // An in-place edit still open holds texts of the old language, which
        // would no longer be recognised: it ends without storing.
        list->hideInPlaceEditors();
        FlexGrid *grid = list->ChannelGrid;
        // The grid's new format string is the language's headings followed by the sixteen entries
        // |1 to |16.
        QString format = SwitchedGridFormat(p.UseChinese);
        for (int n = 1; n <= 16; ++n)
            format += QLatin1Char('|') + QString::number(n);
        grid->setFormatString(format);

        const QString caption = ChannelOneEntryCaption(p.UseChinese);
        list->setWindowTitle(caption);
        // Window-menu slot 0 carries the same text as the channel list's title.
        mainForm.windowSlotAction(0)->setText(caption);

        list->cmdClose->setText(p.LoadLangString(1075));
        list->cmdHelp->setText(p.LoadLangString(1076));
        list->cmdChannelEdit->setText(p.LoadLangString(1059));
        list->LabFreeArea->setText(p.LoadLangString(1078));

        // The PTT ID type is read once from the image; each row also passes its own code.
        const uint8_t pttType = p.image[addr::PTTIDType];
        for (int row = 1; row <= 16; ++row) {
            // Rows with an empty column 1 are left as they are.
            if (grid->textMatrix(row, 1).isEmpty())
                continue;
            // Row r's code is byte 14 of the 16-byte block at 16 * r; e.g. row 3 reads address 62.
            const uint8_t pttCode = p.image[16 * row + 14];
            for (int column = 3; column <= 9; ++column) {
                const auto text =
                    RelabelChannelCell(column, grid->textMatrix(row, column), pttType, pttCode, p.UseChinese);
                // Only cells that the relabelling recognises change; a cell with no result keeps
                // its text.
                if (text)
                    grid->setTextMatrix(row, column, *text);
            }
        }
    }
    // The tone lists are rebuilt whether or not the channel list is open.
    BuildToneList(p.DecodeToneList, p.UseChinese);
    BuildToneList(p.EncodeToneList, p.UseChinese);
}

}  // namespace vq

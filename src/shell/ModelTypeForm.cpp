/*
 * A fixed-size dialog for picking a model and a band from ModelChoices, which writes the chosen
 * pair of codes into the program's image. Picking a model refills the band list. OK writes only
 * when the selection differs from the one found at construction and the user confirms the warning.
 * MnuModelInformation_Click runs the dialog modally. When the image's codes changed, it rebuilds
 * the frame data, takes a snapshot, closes the editor windows and adopts the image as a document
 * with no file.
 */
#include "shell/ModelTypeForm.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "channels/ChannelForm.h"
#include "platform/Artwork.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/DefaultImage.h"
#include "shell/Document.h"
#include "shell/Help.h"
#include "shell/MDIForm1.h"
#include "shell/ModelChoices.h"
#include "shell/Program.h"

namespace vq {

ModelTypeForm::ModelTypeForm(Program &program, QWidget *parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("ModelTypeForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(5310, 2820));
    setWindowIcon(ProgramIcon());
    setWindowTitle(program.LoadLangString(1093));

    lblModelType = new QLabel(program.LoadLangString(1094), this);
    lblModelType->setObjectName(QStringLiteral("lblModelType"));
    lblModelType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblModelType->setGeometry(twipsRect(570, 405, 1125, 315));
    cboModelType = new QComboBox(this);
    cboModelType->setObjectName(QStringLiteral("cboModelType"));
    cboModelType->setGeometry(twipsRect(2040, 405, 2310, 315));
    lblFreq = new QLabel(program.LoadLangString(1095), this);
    lblFreq->setObjectName(QStringLiteral("lblFreq"));
    lblFreq->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFreq->setGeometry(twipsRect(570, 900, 1125, 315));
    cboFreq = new QComboBox(this);
    cboFreq->setObjectName(QStringLiteral("cboFreq"));
    cboFreq->setGeometry(twipsRect(2040, 900, 2310, 315));

    cmdOK = new QPushButton(program.LoadLangString(1096), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(1680, 2250, 1100, 350));
    cmdCancel = new QPushButton(program.LoadLangString(1097), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(2820, 2250, 1100, 350));
    cmdHelp = new QPushButton(program.LoadLangString(1076), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twipsRect(3960, 2250, 1100, 350));
    // No button is default, so Enter never presses OK; in the lists, eventFilter turns Enter into
    // a focus move.
    for (QPushButton *b : {cmdOK, cmdCancel, cmdHelp}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setProperty("helpContextId", 3100);
    }

    for (const ModelChoice &m : ModelChoices())
        cboModelType->addItem(QString::fromLatin1(m.text));
    // Clears the selection that the first addItem set. The signal is connected only afterwards, so
    // neither change fills cboFreq.
    cboModelType->setCurrentIndex(-1);
    connect(cboModelType, &QComboBox::currentIndexChanged, this, &ModelTypeForm::cboModelType_Click);
    cboModelType->installEventFilter(this);
    cboFreq->installEventFilter(this);

    const auto found = FindModelChoice(program.image.modelCode(), program.image.bandCode());
    if (found) {
        // This fires cboModelType_Click, which fills cboFreq with that model's bands, so the band
        // index can only be set after it.
        cboModelType->setCurrentIndex(found->first);
        cboFreq->setCurrentIndex(found->second);
    }
    // When the image's pair is not offered, both stay -1. cmdOK_Click compares against these to
    // tell whether the user changed anything.
    InitialSelection[0] = cboModelType->currentIndex();
    InitialSelection[1] = cboFreq->currentIndex();

    connect(cmdOK, &QPushButton::clicked, this, &ModelTypeForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(program_, this, QStringLiteral("modelinfo")); });
}

void ModelTypeForm::cboModelType_Click()
{
    cboFreq->clear();
    const int m = cboModelType->currentIndex();
    // With no model selected, the band list stays empty.
    if (m < 0)
        return;
    for (const BandChoice &b : ModelChoices()[m].bands)
        cboFreq->addItem(QString::fromLatin1(b.text));
    // Every model entry has at least one band, so index 0 exists.
    cboFreq->setCurrentIndex(0);
}

bool ModelTypeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (watched == cboModelType ? cboFreq : cboModelType)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModelTypeForm::cmdOK_Click()
{
    const int m = cboModelType->currentIndex();
    const int b = cboFreq->currentIndex();
    // A changed selection warns that frequency data will be cleared. Whatever the answer, the
    // dialog closes through accept(), and only Ok writes the codes.
    if (m != InitialSelection[0] || b != InitialSelection[1]) {
        const auto answer = ShowMessage(this, program_.pick("频率数据将被清除。", "Frequency will be cleared."),
                                        program_.pick("警告", "Warning"), MsgIcon::Warning,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Ok && m >= 0 && b >= 0) {
            const ModelChoice &choice = ModelChoices()[m];
            // Only the image is written here; the caller sees the change by comparing codes after
            // exec() returns.
            program_.image[addr::BandCode] = choice.bands[b].bandCode;
            program_.image[addr::ModelCode] = choice.modelCode;
        }
    }
    accept();
}

void MnuModelInformation_Click(MDIForm1 &mainForm)
{
    Program &p = mainForm.program();
    const uint8_t band = p.image.bandCode();
    const uint8_t model = p.image.modelCode();
    {
        // The dialog lives only in this block, so it is gone before the editors close and the
        // document is replaced.
        ModelTypeForm dialog(p, &mainForm);
        dialog.exec();
    }
    // Compares with the codes read before the dialog, so picking a different entry with the same
    // codes counts as no change.
    if (p.image.bandCode() != band || p.image.modelCode() != model) {
        InitAllFrameData(p);
        TakeImageSnapshot(p);
        mainForm.CloseAllEditors(/*showClosedChannelList=*/true);
        mainForm.AdoptDocument(QString());
    }
    // This runs whether or not the codes changed.
    mainForm.ShowChannelListEntryForChannel1();
}

}  // namespace vq

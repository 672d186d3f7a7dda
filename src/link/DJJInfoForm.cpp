/*
 * Builds a top-level information window that deletes itself on close: four right-aligned captions
 * on the left, four boxed values beside them, and Close and Help buttons. The model and range come
 * from the image's model and band codes, the serial number from the program's radio information
 * bytes, and the version is fixed text. Closing it by either path enables the main window again.
 */
#include "link/DJJInfoForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "link/LinkWindowHelpers.h"
#include "link/RadioInfoText.h"
#include "platform/Artwork.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kHelpContext = 6100;

// Captions are right-aligned so they end next to their boxes; boxed values are left-aligned inside
// a plain frame with a 3-pixel indent.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h, bool boxed)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(x, y, w, h));
    if (boxed) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(3);
    } else {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

}  // namespace

DJJInfoForm::DJJInfoForm(Program &program) : QWidget(nullptr), program_(program)
{
    setObjectName(QStringLiteral("DJJInfoForm"));
    // The caller creates it with new and keeps no pointer, so deletion on close is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only a title bar and a close box: no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    setWindowTitle(program.LoadLangString(1190));
    resize(twipsSize(4845, 2760));

    lblModelType = makeLabel(this, "lblModelType", program.LoadLangString(1094), 75, 308, 1455, 195, false);
    lblFrequency = makeLabel(this, "lblFrequency", program.LoadLangString(1191), 75, 803, 1455, 195, false);
    lblSerialNum = makeLabel(this, "lblSerialNum", program.LoadLangString(1192), 75, 1298, 1455, 195, false);
    lblVersion = makeLabel(this, "lblVersion", program.LoadLangString(1193), 75, 1793, 1455, 195, false);

    const ModelBandText model = DescribeModelBand(program.image.modelCode(), program.image.bandCode());
    // The 330-high boxes start 68 twips above their 195-high captions (240 against 308), so both
    // are centred on y 405; the box column starts at 1620, 90 twips past the captions' right edge
    // at 1530.
    LabModel = makeLabel(this, "LabModel", model.model, 1620, 240, 2970, 330, true);
    LabFreq = makeLabel(this, "LabFreq", model.range, 1620, 735, 2970, 330, true);
    LabSN = makeLabel(this, "LabSN", SerialNumberText(program.RadioInfoBytes), 1620, 1230, 2970, 330, true);
    LabVersion = makeLabel(this, "LabVersion", QStringLiteral("V1.0"), 1620, 1725, 2970, 330, true);

    cmdClose = MakeButton(this, program, "cmdClose", 1075, 2340, 2196, 1020, 372);
    cmdHelp = MakeButton(this, program, "cmdHelp", 1076, 3636, 2196, 1020, 372);
    for (QPushButton *b : {cmdClose, cmdHelp})
        b->setProperty("helpContextId", kHelpContext);
    InstallHelpKey(this, program);
    // Close goes through close(), so closeEvent runs for it as for the close box.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowLinkHelp(this, program_, QStringLiteral("radioinfo")); });

    // Centred on the primary screen's available area; without a screen it stays where it was
    // placed.
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DJJInfoForm::closeEvent(QCloseEvent *event)
{
    // Re-enables the main window that the caller disabled before showing this one.
    if (program_.mainForm)
        program_.mainForm->setEnabled(true);
    event->accept();
}

}  // namespace vq

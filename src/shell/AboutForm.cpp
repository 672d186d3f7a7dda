/*
 * Builds the fixed-size About dialog in twips: the icon, a wrapped description in the program's
 * language, a sunken rule and a close button. It then centres the dialog on the primary screen.
 * The button's title is Chinese in both languages.
 */
#include "shell/AboutForm.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/Artwork.h"
#include "platform/Twips.h"
#include "shell/Program.h"

namespace vq {

AboutForm::AboutForm(const Program &program, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    // Closing deletes the dialog, so a caller must not use its pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint with only a title hint leaves the title bar without its system buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(5175, 3300));
    setWindowIcon(ProgramIcon());
    setWindowTitle(program.pick("关于 VQ-731", "About VQ-731"));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(ProgramIcon().pixmap(32, 32));
    picture->move(twipsPoint(450, 270));

    LblAbout = new QLabel(this);
    LblAbout->setObjectName(QStringLiteral("LblAbout"));
    LblAbout->setGeometry(twipsRect(1020, 300, 3975, 2025));
    LblAbout->setWordWrap(true);
    LblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblAbout->setText(program.pick(
        "VQ-731 编程软件\n\n适用于 6153、6157、6154 (VHF) 和 7453、7457、7454 (UHF) 对讲机。\n\n"
        "读取、编辑、保存和写入对讲机的配置数据。",
        "VQ-731 Programming Software\n\nFor the 6153, 6157, 6154 (VHF) and 7453, 7457, 7454 (UHF) "
        "hand-held radios.\n\nReads, edits, saves and writes the radio's configuration."));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A 2-pixel line one pixel above 2520 twips, running from 120 to 5070 twips, drawn as a sunken
    // separator.
    line->setGeometry(twips(120), twips(2520) - 1, twips(5070 - 120), 2);

    cmdClose = new QPushButton(QStringLiteral("确定(&O)"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(1950, 2760, 1020, 372));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Centres on the available area of the primary screen; without a primary screen the position
    // is left to the window system.
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vq

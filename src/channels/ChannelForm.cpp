#include "channels/ChannelForm.h"

#include <QVBoxLayout>

#include "shell/Program.h"

namespace vq {

ChannelForm::ChannelForm(Program &program, QWidget *parent) : EditorWindow(program, 0, parent)
{
    setObjectName(QStringLiteral("ChannelForm"));
    auto *layout = new QVBoxLayout(this);
    ChannelGrid = new QTableWidget(17, 10, this);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    layout->addWidget(ChannelGrid);
    cmdClose = new QPushButton(program.LoadLangString(1075), this);
    cmdHelp = new QPushButton(program.LoadLangString(1076), this);
    cmdChannelEdit = new QPushButton(program.LoadLangString(1059), this);
    cmdChannelEdit->setEnabled(false);
    LabFreeArea = new QLabel(program.LoadLangString(1078), this);
    LabBlankChannel = new QLabel(QStringLiteral("256"), this);
    auto *row = new QHBoxLayout;
    row->addWidget(cmdClose);
    row->addWidget(cmdHelp);
    row->addWidget(cmdChannelEdit);
    row->addStretch();
    row->addWidget(LabFreeArea);
    row->addWidget(LabBlankChannel);
    layout->addLayout(row);
}

void ChannelForm::LoadChannelGrid()
{
    program_.SelectedChannel = 1;
}

void ChannelForm::hideInPlaceEditors() {}

void ChannelForm::setCurrentCell(int row, int column)
{
    ChannelGrid->setCurrentCell(row, column);
}

}  // namespace vq

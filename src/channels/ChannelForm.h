#pragma once
// The channel list window: one grid row per channel, created at start-up and
// kept for the whole run (closing it only hides it).

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "shell/EditorWindow.h"

namespace vq {

class ChannelForm : public EditorWindow {
    Q_OBJECT
public:
    explicit ChannelForm(Program &program, QWidget *parent = nullptr);

    // All 16 channels of the image into the grid; selects channel 1.
    void LoadChannelGrid();
    // Hides the two in-place editors.
    void hideInPlaceEditors();
    // Makes (row, column) the grid's current cell.
    void setCurrentCell(int row, int column);

    QString helpTopic() const override { return QStringLiteral("chinfo"); }

    QTableWidget *ChannelGrid = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdChannelEdit = nullptr;
    QLabel *LabFreeArea = nullptr;
    QLabel *LabBlankChannel = nullptr;
};

}  // namespace vq

#pragma once
// The channel list window: one grid row per channel, created at start-up and
// kept for the whole run (closing it only hides it). A click or a key in a
// cell opens one of two in-place editors over the cell; every accepted value
// is stored into the image at once through the channel codec.

#include <functional>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "channels/ChannelRecord.h"
#include "platform/FlexGrid.h"
#include "platform/ScrollablePanel.h"
#include "shell/EditorWindow.h"

namespace vq {

class ChannelEditForm;

class ChannelForm : public EditorWindow {
    Q_OBJECT
public:
    explicit ChannelForm(Program &program, QWidget *parent = nullptr);

    // Design size of the window and of its panel, in twips.
    static constexpr int kDesignWidth = 12000;
    static constexpr int kDesignHeight = 6500;

    // The font of the channel windows.
    static QFont DesignFont();

    // The grid's format text of the window's load in a language.
    static QString GridFormat(bool chinese);

    // All 16 channels of the image into the grid and the free-area label;
    // selects channel 1. An open in-place edit belongs to the replaced
    // document and is closed without storing.
    void LoadChannelGrid();
    // Hides the two in-place editors without storing anything.
    void hideInPlaceEditors();
    // Makes (row, column) the grid's current cell.
    void setCurrentCell(int row, int column);

    // Hides the editors, selects channel 1 and shows 256 free bytes.
    void ResetChannelGrid();
    // Recounts the programmed rows into LabBlankChannel.
    void UpdateFreeArea();
    // The nine texts of a grid row into the channel text record.
    void CopyRowToChannelText(int row);
    // Empties channel c's grid row and erases its record in the image.
    void ClearChannelData(int channel);
    // The channel text record into grid row n and channel n of the image.
    void StoreChannelRow(int channel);
    // Starts the in-place edit of the grid's current cell.
    void BeginCellEdit();

    QString cellText(int row, int column) const { return ChannelGrid->textMatrix(row, column); }
    ChannelTextRecord &channelText() { return channelText_; }

    // The Channel Edit button opens the channel editor on SelectedChannel
    // through this command; the button is enabled once it is set.
    void setChannelEditCommand(std::function<void(int channel)> command);

    QString helpTopic() const override { return QStringLiteral("chinfo"); }
    // An open in-place edit ends as a click on the grid ends it.
    bool acceptPendingEntry() override;
    QSize designSizeTwips() const override { return QSize(kDesignWidth, kDesignHeight); }

    ScrollablePanel *Scroller = nullptr;  // the scroll bars and the panel
    QWidget *Picture1 = nullptr;          // the panel that holds every control
    FlexGrid *ChannelGrid = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdChannelEdit = nullptr;
    QLabel *LabFreeArea = nullptr;
    QLabel *LabBlankChannel = nullptr;
    QLineEdit *txtInputBox = nullptr;
    QComboBox *comInputStep = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Grid events.
    void ChannelGrid_EnterCell(int row, int column);
    void ChannelGrid_Click(int row, int column);
    bool ChannelGrid_KeyDown(QKeyEvent *event);
    void ChannelGrid_Scroll();
    // The click's column correction: an empty row edits its RX cell, a row
    // without TX its TX cell instead of the encode tone.
    void correctEditColumn();

    void cmdClose_Click();
    void cmdHelp_Click();
    void cmdChannelEdit_Click();

    // Frequency editor.
    void txtInputBox_Change(const QString &text);
    bool txtInputBox_KeyPress(QKeyEvent *event);
    void txtInputBox_Validate();
    void endFrequencyEdit(bool refreshFreeArea);
    void finishFrequencyEdit();

    // List editor.
    void fillListEditor(int column);
    bool comInputStep_KeyDown(QKeyEvent *event);
    bool comInputStep_KeyPress(QKeyEvent *event);
    void comInputStep_Click(const QString &value);
    void comInputStep_Validate();
    void stepListEntry(int direction);
    void endListEdit();
    void finishListEdit();

    // The edited row into the image, then the channel table afresh.
    void storeEditedRow();
    // The channel editor while it is open (it follows the grid), else null.
    ChannelEditForm *openEditor() const;
    // A stored or cleared row shows in the open channel editor.
    void showRowInEditor(int channel);
    void placeOverCell(QWidget *editor, bool cellHeight);
    void queueGridKey(int key);
    void setHelpContext(QWidget *widget, int id);
    QString word(int id) const;

    ChannelTextRecord channelText_;
    QString CellTextBeforeEdit;
    QByteArray frequencyBytesBeforeEdit_;  // the edited frequency's bytes when the edit began
    bool rxEmptyAtEditStart_ = false;
    bool frequencyEditOpen_ = false;
    bool listEditOpen_ = false;
    std::function<void(int)> channelEditCommand_;
};

}  // namespace vq

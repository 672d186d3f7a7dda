#pragma once
// The single-channel editor: every setting of one channel at a time, chosen
// by its number (or by the channel list, which it follows while open). It is
// opened only by the channel list's Channel Edit button and lives in slot 8
// of the Window menu; its Close stores the channel and hides the window.
//
// There is no apply step: the frequency fields store the whole channel when
// they are left, the tone fields when they are accepted, and every pick or
// tick by the user is stored at once. Which items the SP-unmute, busy-lockout
// and PTT ID lists offer depends on the decode tone, the optional signalling
// and the PTT ID type (ChannelEditLists.h).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "channels/ChannelRecord.h"
#include "platform/ScrollablePanel.h"
#include "platform/UpDown.h"
#include "shell/EditorWindow.h"

namespace vq {

class ChannelForm;

class ChannelEditForm : public EditorWindow {
    Q_OBJECT
public:
    explicit ChannelEditForm(Program &program, QWidget *parent = nullptr);
    ~ChannelEditForm() override;

    static constexpr int kDesignWidth = 6570;
    static constexpr int kDesignHeight = 5640;

    // The channel list's Channel Edit button: opens the editor (loading it
    // when it is not loaded) on the channel and brings it to the front.
    static void OpenFromChannelList(MDIForm1 &mainForm, int channel);

    // The channel shown (the number in txtChannel).
    int channel() const;
    // Shows a channel as a change of the channel number does (nothing when
    // the number stays).
    void setChannelNumber(int channel);
    // Shows a channel from its row of the channel list and its record.
    void showChannel(int channel);
    // The channel list stored or cleared a row: the editor shows it afresh
    // when it is the editor's channel.
    void channelRowStored(int channel);

    // --- Procedures that the channel list also calls -------------------------
    // The frequency and tone texts of the text record into the four fields.
    void ShowChannelTextInEditor(const ChannelTextRecord &texts);
    // Enables the fields for a channel with an RX frequency (only while the
    // editor is open).
    void EnableChannelEditor();
    // Blanks and disables every field but the RX frequency.
    void ClearChannelEditor();
    // Stores the shown channel as the fields show it.
    void CommitEditedChannel();

    // --- What the scan and optional-features editors call while the editor is
    //     open (ChannelEditFormOpen) -----------------------------------------
    // The scan priority mode changed: the priority box is enabled for a
    // programmed channel while the mode is Fixed (PriorityFixed).
    void priorityModeChanged();
    // The scan editor accepted a priority channel: the box shows whether it
    // is this channel. It only shows; nothing is stored.
    void priorityChannelEntered(int number);
    // The PTT ID type changed: the PTT ID list is refilled for the new type,
    // showing the channel's stored PTT ID.
    void pttIdTypeChanged();

    QString helpTopic() const override { return QStringLiteral("chedit"); }
    // The focused frequency or typed tone, as the close box accepts it.
    bool acceptPendingEntry() override;
    QSize designSizeTwips() const override { return QSize(kDesignWidth, kDesignHeight); }

    ScrollablePanel *Scroller = nullptr;
    QWidget *Picture1 = nullptr;

    QLabel *LabChannel = nullptr, *LabRxFreq = nullptr, *LabTxFreq = nullptr, *LabQTdec = nullptr,
           *LabQTenc = nullptr, *LabOptional = nullptr, *LabSPmute = nullptr, *LabTxPower = nullptr,
           *LabWN = nullptr, *LabBusyLock = nullptr, *LabPTTID = nullptr, *LabAutoDial = nullptr;
    QLineEdit *txtChannel = nullptr;
    UpDown *UpDown1 = nullptr;
    QLineEdit *txtRxFreq = nullptr;
    QLineEdit *txtTxFreq = nullptr;
    QComboBox *ComDecode = nullptr, *ComEncode = nullptr;
    QComboBox *ComSelSignal = nullptr, *ComSPMute = nullptr, *ComTxPower = nullptr, *ComWideNarrow = nullptr,
              *ComBusyLock = nullptr, *ComPTTID = nullptr, *ComAutoDial = nullptr;
    QCheckBox *ChkShift = nullptr, *ChkScanAdd = nullptr, *ChkPriorityChannel = nullptr, *ChkYaKuo = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *cmdHelp = nullptr;

    bool NewChannelEntry = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void ApplyEditorCaptions();
    void FillEditorToneCombo(QComboBox *list);

    // Channel number.
    void txtChannel_Change();
    bool txtChannel_KeyPress(QKeyEvent *event);
    void stepChannel(int direction);

    // Frequencies.
    bool frequency_KeyPress(QLineEdit *field, QKeyEvent *event);
    void txtRxFreq_Change(const QString &text);
    void txtRxFreq_LostFocus();
    void applyNewChannelDefaults();
    void txtTxFreq_Change(const QString &text);
    void txtTxFreq_LostFocus();

    // Tones.
    bool tone_KeyPress(QComboBox *field, QKeyEvent *event);
    void toneField_Validate(QComboBox *field);
    void matchToneItem(QComboBox *tone);

    // Picks: run whenever a list's selection changes; a user's pick also
    // stores the channel.
    void runPickHandler(QComboBox *list);
    void userPick(QComboBox *list);
    // The decode, encode, TX power, bandwidth and PTT ID picks: the text
    // record and the channel's grid cell take the list's text (an empty text
    // changes nothing).
    void showPickInGrid(QComboBox *list, QString ChannelTextRecord::*field, int column);
    void ComSelSignal_Click();
    void ComSPMute_Click();
    void ComBusyLock_Click();
    void storeSignalOption(QComboBox *list, uint8_t (*withIndex)(uint8_t, int), QString ChannelTextRecord::*field);
    void ComAutoDial_Click(bool takeText);
    void ComPTTID_GotFocus();
    void rebuildSignalOptionLists();
    void SelectSignalOptions();
    void fillPttIdList(int pttType);

    // Ticks.
    void ChkShift_Click();
    void ChkYaKuo_Click();
    void ChkScanAdd_Click();
    void ChkPriorityChannel_Click(bool ticked);
    void writeFlagBit(int offset, uint8_t mask, bool on);

    void cmdOK_Click();
    void cmdHelp_Click();

    // Selection and tick by the editor's own code: the handler runs when the
    // selection (or its text) or the tick changes.
    void select(QComboBox *list, int index);
    void setItems(QComboBox *list, const QStringList &items);
    void setTick(QCheckBox *box, bool ticked);
    void setFieldEnabled(QWidget *field, bool enabled);

    // Accepts the field that has the focus, as leaving it would.
    void acceptFocusedField();
    bool focusChangeCounts(QObject *watched, QEvent *event) const;

    ChannelForm *list() const;
    ChannelTextRecord &texts() const;
    QString cell(int column) const;
    void setCell(int column, const QString &text);
    bool rowHasFrequency() const;
    uint8_t recordByte(int offset) const;
    void setRecordByte(int offset, uint8_t value);
    QString word(int id) const;
    QString noneWord() const;
    int pttIdType() const;

    int pttListType_ = -1000;  // the PTT ID type the list was built for
    bool clearing_ = false;
    bool showing_ = false;  // a channel is being shown: nothing is stored
    bool rxAcceptedByKey_ = false;  // the RX field was accepted before its focus moved
    bool closing_ = false;
};

}  // namespace vq

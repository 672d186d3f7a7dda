#pragma once
// The Quorlink window (Window-menu slot 5), two tabs:
// - Quorlink: the own fleet and own ID, which go as a pair (filling an empty
//   one with a key or a button fills both, emptying one empties both), the
//   baud rate, the data TX delay, the message mode timer and the PTT ID side
//   tone (0x170-0x178), each written when it is accepted;
// - Fleet List: the eight entries (0x1C0-0x1CB, 0x1D0-0x1DB) in a grid
//   edited in place, each entry empty or holding both its fleet and its ID,
//   every change normalised and stored at once.
// Fields of the tab not shown never take the focus.

#include <array>
#include <QTabWidget>

#include "features/FeatureEditor.h"
#include "platform/FlexGrid.h"

namespace vq {

class GridCellEditor;

class QuorlinkForm : public FeatureEditor {
    Q_OBJECT
public:
    explicit QuorlinkForm(Program &program, QWidget *parent = nullptr);
    ~QuorlinkForm() override;

    static constexpr int kDesignWidth = 6750;
    static constexpr int kDesignHeight = 5320;

    QString helpTopic() const override { return QStringLiteral("quorlink"); }

    // The fleet list's format text in a language.
    static QString FleetListFormat(bool chinese);

    QTabWidget *SSTab1 = nullptr;
    QWidget *pageQuorlink = nullptr, *pageFleetList = nullptr;

    QLabel *lblFleet = nullptr, *lblID = nullptr, *lblBaudRate = nullptr, *lblDelayTime = nullptr,
           *lblMsgModeTimer = nullptr;
    SteppedEntryField *Fleet = nullptr, *ID = nullptr, *DelayTime = nullptr, *MsgModeTimer = nullptr;
    EntryField *txtFleet = nullptr, *txtID = nullptr, *txtDelayTime = nullptr, *txtMsgModeTimer = nullptr;
    UpDown *updFleet = nullptr, *updID = nullptr, *updDelayTime = nullptr, *updMsgModeTimer = nullptr;
    QComboBox *cboBaudRate = nullptr;
    QCheckBox *chkSideTone = nullptr;

    FlexGrid *msgFleetList = nullptr;
    EntryField *txtFleetList = nullptr;
    GridCellEditor *fleetListEditor = nullptr;

    // The cell's text when the editor opened on it.
    QString OldFleetListCell;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildFleetListTab();
    void ApplyQuorlinkCaptions();
    void loadFields();

    // The own fleet and ID.
    void ownStepping(SteppedEntryField *own, SteppedEntryField *partner);
    void ownAccepted(SteppedEntryField *own, SteppedEntryField *partner);

    // Fleet list.
    QString allText() const;
    void applyFleetListText(const QString &text);
    void restoreFleetListRow();

    // Escape puts back the row as it was when the editor opened.
    std::array<QString, 2> rowBeforeEdit_;
    QByteArray entryBeforeEdit_;
};

}  // namespace vq

#pragma once
// The DTMF window (Window-menu slot 4), three tabs:
// - Encode: speed, first digit time and delay, * and # tone, D code
//   assignment and side tone (0x110-0x115);
// - Decode: ID code, group code, auto reset timer, call alert, transpond,
//   clear to transpond (0x116-0x11A, 0x120-0x129) and the stun code and
//   type (0x1F0-0x1FA). The two codes refuse a too short code with
//   "Invalid Data." and go back to the code last stored;
// - Autodial Memory: the eight memories (0x200-0x27F) in a grid edited in
//   place, every change stored at once.
// Fields write their bytes when they are accepted; fields of a tab not
// shown never take the focus.

#include <QGroupBox>
#include <QTabWidget>

#include "features/FeatureEditor.h"
#include "platform/FlexGrid.h"

namespace vq {

class GridCellEditor;

class DTMFForm : public FeatureEditor {
    Q_OBJECT
public:
    explicit DTMFForm(Program &program, QWidget *parent = nullptr);
    ~DTMFForm() override;

    static constexpr int kDesignWidth = 5070;
    static constexpr int kDesignHeight = 6285;

    QString helpTopic() const override { return QStringLiteral("dtmf"); }

    QTabWidget *SSTab1 = nullptr;
    QWidget *pageEncode = nullptr, *pageDecode = nullptr, *pageAutodial = nullptr;

    // Encode tab.
    QLabel *lblDTMFSpeed = nullptr, *lblFstDigitTime = nullptr, *lblFstDigitDelay = nullptr, *lblTone = nullptr,
           *lblDCodeAssign = nullptr;
    SteppedEntryField *DTMFSpeed = nullptr, *FstDigitTime = nullptr, *FstDigitDelay = nullptr, *Tone = nullptr,
                      *DCodeAssign = nullptr;
    EntryField *txtDTMFSpeed = nullptr, *txtFstDigitTime = nullptr, *txtFstDigitDelay = nullptr, *txtTone = nullptr,
               *txtDCodeAssign = nullptr;
    UpDown *updDTMFSpeed = nullptr, *updFstDigitTime = nullptr, *updFstDigitDelay = nullptr, *updTone = nullptr,
           *updDCodeAssign = nullptr;
    QCheckBox *chkDTMFSideTone = nullptr;

    // Decode tab.
    QLabel *lblIDCode = nullptr, *lblGroupCode = nullptr, *lblAutoResetTimer = nullptr, *lblCallAlert = nullptr,
           *lblTranspond = nullptr, *lblStunCode = nullptr, *lblStunType = nullptr;
    EntryField *txtIDCode = nullptr;
    QComboBox *cboGroupCode = nullptr;
    SteppedEntryField *AutoResetTimer = nullptr;
    EntryField *txtAutoResetTimer = nullptr;
    UpDown *updAutoResetTimer = nullptr;
    QComboBox *cboCallAlert = nullptr, *cboTranspond = nullptr;
    QCheckBox *chkClear = nullptr;
    QGroupBox *fraStun = nullptr;
    EntryField *txtStunCode = nullptr;
    QComboBox *cboStunType = nullptr;

    // Autodial Memory tab.
    FlexGrid *msgAutodial = nullptr;
    EntryField *txtAutodial = nullptr;
    GridCellEditor *autodialEditor = nullptr;

    // The code texts as last loaded or stored.
    QString OldIDCode;
    QString OldStunCode;
    // The cell's text and the entry's bytes when the autodial editor opened.
    QString OldAutodialCell;
    QByteArray OldAutodialEntry;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildEncodeTab();
    void buildDecodeTab();
    void buildAutodialTab();
    void ApplyDTMFCaptions();
    void loadFields();

    // The ID code and the stun code: true when accepted (and stored).
    bool txtIDCode_Accept();
    bool txtStunCode_Accept();
    // A refused code: the message (unless closing quietly), the last code
    // back in the box, stored again.
    void refuseCode(EntryField *box, const QString &oldText, int address);
    void setStunTypeEnabled(bool enabled);
    // The D key in the D code assignment: the text becomes "D".
    bool txtDCodeAssign_KeyPress(QKeyEvent *event);

    // Autodial memory.
    void storeAutodialCell(const QString &text);

    bool quietRefusal_ = false;  // the close box drops a refused code silently
};

}  // namespace vq

#pragma once
// The test-frequency editor: the document's 16 test channels in a grid with
// an in-place frequency editor. Every accepted entry is stored into the image
// at once; Close warns when the table differs from what it was when the
// window opened, since the radio must get the new table by a write before
// test mode can be entered.

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>

#include "platform/FlexGrid.h"
#include "platform/ScrollablePanel.h"
#include "shell/EditorWindow.h"

namespace vq {

class TestChannelForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TestChannelForm(Program &program, QWidget *parent = nullptr);
    ~TestChannelForm() override;

    // Outer size of the window and of its panel, in twips.
    static constexpr int kDesignWidth = 4215;
    static constexpr int kDesignHeight = 5770;
    // The grid's columns.
    static constexpr int kRxColumn = 1;
    static constexpr int kTxColumn = 2;

    QString helpTopic() const override { return QStringLiteral("testfreq"); }
    // An open edit is accepted as the close box accepts it, also one left
    // open when another window took the focus.
    bool acceptPendingEntry() override;
    QSize designSizeTwips() const override { return QSize(kDesignWidth, kDesignHeight); }

    // The grid's format text in a language.
    static QString GridFormat(bool chinese);

    bool isEditing() const { return editOpen_; }

    ScrollablePanel *Scroller = nullptr;
    QWidget *picTestFreq = nullptr;  // the panel that holds every control
    FlexGrid *msgTestFreq = nullptr;
    QLineEdit *txtTestFreq = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void loadGrid();

    bool msgTestFreq_KeyPress(QKeyEvent *event);
    void msgTestFreq_MouseUp(int row, int column);
    void ShowCellEditor(int row, int column);

    void txtTestFreq_Change(const QString &text);
    bool txtTestFreq_KeyPress(QKeyEvent *event);
    // The accept rule: the edited cell's text into its row and the record.
    void txtTestFreq_Validate();
    // Ends an open edit: accepted (the accept rule runs) or dropped (the cell
    // shows its text from before the edit; nothing is stored).
    void endEdit(bool accept);
    void enterPressed();

    void cmdClose_Click();
    void cmdHelp_Click();

    QString cell(int row, int column) const { return msgTestFreq->textMatrix(row, column); }
    void setCell(int row, int column, const QString &text) { msgTestFreq->setTextMatrix(row, column, text); }
    QString word(int id) const;

    QByteArray TestChannelsAtOpen;
    QString TestCellTextBeforeEdit;
    bool DefaultsRefilled = false;
    bool editOpen_ = false;
    bool closing_ = false;
    int editRow_ = 1;
    int editColumn_ = kRxColumn;
};

}  // namespace vq

#pragma once
// The memory map: all 1024 bytes of the document as a grid of two-digit
// hexadecimal values, 16 to a row. Any byte can be overwritten in a small
// editor floated over its cell; OK writes every cell back into the document,
// Cancel and the close box leave the document alone.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vq {

struct Program;

class CPUForm : public QDialog {
    Q_OBJECT
public:
    explicit CPUForm(Program &program, QWidget *parent = nullptr);

    QTableWidget *msgMemory = nullptr;
    QLineEdit *txtMemory = nullptr;
    QLabel *lblAddr = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QString OldCellText;

    // Data row 1 to 64, byte column 1 to 16 (column k shows offset k - 1).
    void BeginMemoryCellEdit(int row, int column);
    QString cellText(int row, int column) const;
    int currentRow() const;
    int currentColumn() const;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gridKey(QKeyEvent *event);
    bool editorKey(QKeyEvent *event);
    void commitEditor();
    void cancelEdit();
    void moveToNextCell();
    void showAddress();
    void sizeColumns();

    Program &program_;
    int editRow_ = 0, editColumn_ = 0;  // the cell the editor was opened on
};

}  // namespace vq

#include "link/CPUForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>

#include "link/LinkWindowHelpers.h"
#include "platform/Twips.h"
#include "shell/Program.h"

namespace vq {

namespace {

constexpr int kRows = 64;
constexpr int kByteColumns = 16;

QString hexByte(uint8_t value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

// The address cell of data row r: the address without its last digit.
QString addressCell(int row)
{
    const int r = row - 1;
    return QStringLiteral("%1%2_").arg(r / 16, 2, 10, QLatin1Char('0')).arg(QString::number(r % 16, 16).toUpper());
}

// Every cell holds exactly two hexadecimal digits: empty is FF, a single
// digit gets a leading 0.
QString normalizedCell(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("FF");
    if (text.size() == 1)
        return QLatin1Char('0') + text;
    return text.left(2);
}

// The digit a key stands for on the grid: 0-9 (also on the keypad) and A-F;
// a null QChar for any other key.
QChar hexKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(u'0' + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_F)
        return QChar(u'A' + (key - Qt::Key_A));
    return QChar();
}

}  // namespace

CPUForm::CPUForm(Program &program, QWidget *parent) : QDialog(parent), program_(program)
{
    SetUpFixedDialog(this, "CPUForm", 8340, 5025);
    setModal(true);
    setWindowTitle(program.LoadLangString(1196));

    msgMemory = new QTableWidget(kRows, kByteColumns + 1, this);
    msgMemory->setObjectName(QStringLiteral("msgMemory"));
    msgMemory->setGeometry(twipsRect(90, 0, 8175, 4170));
    msgMemory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgMemory->setSelectionMode(QAbstractItemView::SingleSelection);
    msgMemory->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgMemory->setTabKeyNavigation(false);
    msgMemory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgMemory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgMemory->verticalHeader()->hide();
    msgMemory->verticalHeader()->setDefaultSectionSize(twips(240));
    msgMemory->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    msgMemory->horizontalHeader()->setSectionsClickable(false);
    msgMemory->horizontalHeader()->setHighlightSections(false);
    QStringList headers{QString()};
    for (int c = 0; c < kByteColumns; ++c)
        headers << QString::number(c, 16).toUpper();
    msgMemory->setHorizontalHeaderLabels(headers);

    const QBrush fixed = palette().brush(QPalette::Button);
    for (int row = 1; row <= kRows; ++row) {
        auto *address = new QTableWidgetItem(addressCell(row));
        address->setFlags(Qt::NoItemFlags);
        address->setTextAlignment(Qt::AlignCenter);
        address->setBackground(fixed);
        address->setForeground(palette().brush(QPalette::ButtonText));
        msgMemory->setItem(row - 1, 0, address);
        for (int c = 1; c <= kByteColumns; ++c) {
            auto *cell = new QTableWidgetItem(hexByte(program.image[16 * (row - 1) + (c - 1)]));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            msgMemory->setItem(row - 1, c, cell);
        }
    }

    txtMemory = new QLineEdit(msgMemory->viewport());
    txtMemory->setObjectName(QStringLiteral("txtMemory"));
    txtMemory->setAlignment(Qt::AlignCenter);
    txtMemory->setMaxLength(2);
    txtMemory->setFrame(false);
    // Exactly hexadecimal digits, also when text is pasted.
    txtMemory->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), txtMemory));
    txtMemory->hide();
    connect(txtMemory, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != text.toUpper()) {
            const int caret = txtMemory->cursorPosition();
            txtMemory->setText(text.toUpper());
            txtMemory->setCursorPosition(caret);
        }
    });

    lblAddr = new QLabel(QStringLiteral("0000"), this);
    lblAddr->setObjectName(QStringLiteral("lblAddr"));
    lblAddr->setGeometry(twipsRect(90, 4470, 1095, 300));
    lblAddr->setFrameShape(QFrame::Box);
    lblAddr->setAlignment(Qt::AlignCenter);

    cmdOK = MakeButton(this, program, "cmdOK", 1096, 5880, 4440, 1100, 350);
    cmdCancel = MakeButton(this, program, "cmdCancel", 1097, 7158, 4440, 1100, 350);
    connect(cmdOK, &QPushButton::clicked, this, &CPUForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &CPUForm::cmdCancel_Click);

    msgMemory->installEventFilter(this);
    msgMemory->viewport()->installEventFilter(this);
    txtMemory->installEventFilter(this);
    connect(msgMemory, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // The address column is never current.
        if (row >= 0 && column == 0) {
            msgMemory->setCurrentCell(row, 1);
            return;
        }
        showAddress();
    });
    connect(msgMemory->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (txtMemory->isVisible())
            cancelEdit();
    });

    sizeColumns();
    msgMemory->setCurrentCell(0, 1);
    msgMemory->setFocus();
    showAddress();
}

void CPUForm::sizeColumns()
{
    // The grid's width in 19 equal parts: two for the address column, one
    // for each byte column, and the last for the scroll bar. The parts are
    // taken of the width inside the frame and the scroll bar, so that the
    // columns fill it exactly.
    const int width = msgMemory->width() - 2 * msgMemory->frameWidth() -
                      msgMemory->verticalScrollBar()->sizeHint().width();
    auto edge = [width](int parts) { return (width * parts + 9) / 18; };
    msgMemory->setColumnWidth(0, edge(2));
    for (int c = 1; c <= kByteColumns; ++c)
        msgMemory->setColumnWidth(c, edge(c + 2) - edge(c + 1));
}

QString CPUForm::cellText(int row, int column) const
{
    return msgMemory->item(row - 1, column)->text();
}

int CPUForm::currentRow() const
{
    return msgMemory->currentRow() + 1;
}

int CPUForm::currentColumn() const
{
    return msgMemory->currentColumn();
}

void CPUForm::showAddress()
{
    const int row = std::max(1, currentRow());
    const int column = std::max(1, currentColumn());
    lblAddr->setText(addressCell(row).left(3) + QString::number(column - 1, 16).toUpper());
}

void CPUForm::BeginMemoryCellEdit(int row, int column)
{
    msgMemory->setCurrentCell(row - 1, column);
    QTableWidgetItem *item = msgMemory->item(row - 1, column);
    editRow_ = row;
    editColumn_ = column;
    msgMemory->scrollToItem(item);
    txtMemory->setGeometry(msgMemory->visualItemRect(item));
    txtMemory->setText(item->text());
    OldCellText = item->text();
    txtMemory->show();
    txtMemory->selectAll();
    txtMemory->setFocus();
}

void CPUForm::commitEditor()
{
    // Into the cell the editor was opened on, wherever the grid stands now.
    if (QTableWidgetItem *item = msgMemory->item(editRow_ - 1, editColumn_))
        item->setText(normalizedCell(txtMemory->text()));
}

void CPUForm::cancelEdit()
{
    // The editor's text becomes the old text, so that hiding it (which
    // commits) puts the old text back.
    txtMemory->setText(OldCellText);
    txtMemory->hide();
    msgMemory->setFocus();
}

void CPUForm::moveToNextCell()
{
    int row = currentRow();
    int column = currentColumn();
    if (column < kByteColumns) {
        ++column;
    } else if (row < kRows) {
        ++row;
        column = 1;
    }
    msgMemory->setCurrentCell(row - 1, column);
    msgMemory->scrollToItem(msgMemory->item(row - 1, column));
}

bool CPUForm::gridKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        BeginMemoryCellEdit(currentRow(), currentColumn());
        return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar digit = hexKey(event);
    if (digit.isNull())
        return false;  // arrow keys and the rest are the grid's
    BeginMemoryCellEdit(currentRow(), currentColumn());
    txtMemory->setText(QString(digit));
    txtMemory->setCursorPosition(1);
    return true;
}

bool CPUForm::editorKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        txtMemory->hide();  // commits on the loss of focus
        msgMemory->setFocus();
        moveToNextCell();
        return true;
    case Qt::Key_Escape:
        cancelEdit();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return false;
    const QString text = event->text();
    // Any other key that is not a character (Up, Down, Page Up, ...) stays
    // here: the editor ignores it, and it must not move the grid under the
    // open editor.
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    const QChar c = text.at(0).toUpper();
    // Only 0-9 and A-F reach the editor; the validator and the length limit
    // drop a third digit while nothing is selected.
    return !((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
}

bool CPUForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMemory) {
        if (event->type() == QEvent::KeyPress)
            return editorKey(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
            // Whatever the editor holds goes into its cell when it is left.
            if (event->type() == QEvent::FocusOut && txtMemory->isVisible()) {
                commitEditor();
                txtMemory->hide();
            } else if (event->type() == QEvent::Hide) {
                commitEditor();
            }
        }
        return false;
    }
    if (watched == msgMemory && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    if (watched == msgMemory->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && currentColumn() >= 1)
            BeginMemoryCellEdit(currentRow(), currentColumn());
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void CPUForm::cmdOK_Click()
{
    if (txtMemory->isVisible())
        txtMemory->hide();  // an open edit is kept
    for (int row = 1; row <= kRows; ++row)
        for (int c = 1; c <= kByteColumns; ++c) {
            bool ok = false;
            const uint value = cellText(row, c).toUInt(&ok, 16);
            if (ok && value <= 0xFF)
                program_.image[16 * (row - 1) + (c - 1)] = uint8_t(value);
        }
    accept();
}

void CPUForm::cmdCancel_Click()
{
    reject();
}

}  // namespace vq

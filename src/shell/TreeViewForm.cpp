/*
 * Shows a tree whose root names the image's model and whose eight nodes stand for editor slots 0
 * to 7. A node click stamps the time; a double click on the viewport opens the current node's
 * editor only when that click came within 500 ms, while Enter opens it at once. OpenSelectedEditor
 * finds the slot by node text, marks it open, shows its Window-menu entry, has the main window
 * load the editor, then gives activation and focus back to the tree.
 */
#include "shell/TreeViewForm.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "channels/ChannelListCaption.h"
#include "platform/Artwork.h"
#include "platform/Twips.h"
#include "shell/Help.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"

namespace vq {

namespace {
// Node texts (string ids) in node order C1..C8; node k opens slot k - 1.
constexpr int kNodeText[8] = {1195, 1041, 1042, 1043, 1044, 1045, 1046, 1047};

// One timer started on the first call; the 32-bit cut wraps about every 49.7 days, which the
// unsigned subtraction in eventFilter absorbs.
quint32 systemTicks()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return quint32(clock.elapsed());
}
}  // namespace

TreeViewForm::TreeViewForm(Program &program, MDIForm1 &mainForm, QWidget *parent)
    : EditorWindow(program, kTreeWindow, parent), tickCount(systemTicks), mainForm_(mainForm)
{
    setObjectName(QStringLiteral("TreeViewForm"));
    setWindowTitle(program.LoadLangString(1194));
    setWindowIcon(ProgramIcon());

    treView = new QTreeWidget(this);
    treView->setObjectName(QStringLiteral("treView"));
    treView->setHeaderHidden(true);
    treView->setGeometry(twipsRect(165, 165, 2950, 3045));
    treView->setExpandsOnDoubleClick(false);
    cmdClose = new QPushButton(program.LoadLangString(1075), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(3370, 2400, 1100, 370));
    cmdHelp = new QPushButton(program.LoadLangString(1076), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twipsRect(3370, 2845, 1100, 370));
    for (QWidget *w : {static_cast<QWidget *>(cmdClose), static_cast<QWidget *>(cmdHelp),
                       static_cast<QWidget *>(treView)})
        w->setProperty("helpContextId", 8100);

    auto *root = new QTreeWidgetItem(treView, {RootText(program.image.modelCode(), program.image.bandCode())});
    root->setData(0, Qt::UserRole, QStringLiteral("R"));
    root->setIcon(0, ProgramIcon());
    const QIcon nodePicture = ToolbarPicture(QStringLiteral("New"));
    for (int k = 0; k < 8; ++k) {
        auto *node = new QTreeWidgetItem(root, {program.LoadLangString(kNodeText[k])});
        node->setData(0, Qt::UserRole, QStringLiteral("C%1").arg(k + 1));
        node->setIcon(0, nodePicture);
        // An editor this program does not have yet is shown but cannot open.
        if (!mainForm.hasEditor(k))
            node->setDisabled(true);
    }
    root->setExpanded(true);
    treView->setCurrentItem(root);
    // Starting with no node click means a double click before any single click opens nothing.
    NodeClicked = false;
    LastNodeClickTime = tickCount();

    // Each item click stamps the time that the double-click rule measures from.
    connect(treView, &QTreeWidget::itemClicked, this, [this] {
        LastNodeClickTime = tickCount();
        NodeClicked = true;
    });
    // Mouse events of a tree arrive at its viewport and key presses at the tree itself, hence two
    // filters.
    treView->viewport()->installEventFilter(this);
    treView->installEventFilter(this);
    connect(cmdClose, &QPushButton::clicked, this, [this] { mainForm_.CloseEditorWindow(kTreeWindow); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(program_, this, QStringLiteral("treeview")); });
}

// Band codes below 2 count as VHF, as in IsVhfBand: model 0xF9 with band 0x20 gives "7457 (UHF)".
QString TreeViewForm::RootText(uint8_t modelCode, uint8_t bandCode)
{
    const bool vhf = bandCode < 2;
    switch (modelCode) {
    case 0xF8: return QLatin1String(vhf ? "6153 (VHF)" : "7453 (UHF)");
    case 0xF9: return QLatin1String(vhf ? "6157 (VHF)" : "7457 (UHF)");
    case 0xFC: return QLatin1String(vhf ? "6154 (VHF)" : "7454 (UHF)");
    default: return QString();
    }
}

bool TreeViewForm::eventFilter(QObject *watched, QEvent *event)
{
    // Every double click on the viewport is consumed, so the tree's own double-click handling
    // never runs; only a timely node click opens the editor.
    if (watched == treView->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Across a wrap, a click stamped at 0xFFFFFF00 and a double click at 0x64 give 356 ms,
        // under the limit.
        const quint32 elapsed = tickCount() - LastNodeClickTime;  // wraps harmlessly
        if (elapsed < 500 && NodeClicked)
            OpenSelectedEditor();
        return true;
    }
    if (watched == treView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedEditor();
            return true;
        }
    }
    return EditorWindow::eventFilter(watched, event);
}

// The slot is the index of the node whose text equals the selected item's; the root or any other
// text matches none, and only the closing steps run.
void TreeViewForm::OpenSelectedEditor()
{
    Program &p = program_;
    const QTreeWidgetItem *selected = treView->currentItem();
    const QString text = selected ? selected->text(0) : QString();
    for (int k = 0; k < 8; ++k) {
        if (text != p.LoadLangString(kNodeText[k]))
            continue;
        if (!mainForm_.hasEditor(k))
            break;
        const int slot = k;
        p.SlotOpen[size_t(slot)] = true;
        QAction *entry = mainForm_.windowSlotAction(slot);
        // An entry already visible keeps its text and check marks; a newly shown one is checked,
        // every other visible entry is unchecked, and slot 0 takes the channel-list caption for
        // CurrentChannel.
        if (!entry->isVisible()) {
            entry->setVisible(true);
            entry->setText(slot == 0 ? ChannelListCaption(p.UseChinese, p.CurrentChannel)
                                     : p.LoadLangString(kNodeText[k]));
            entry->setChecked(true);
            for (int j = 0; j < 9; ++j)
                if (j != slot && mainForm_.windowSlotAction(j)->isVisible())
                    mainForm_.windowSlotAction(j)->setChecked(false);
        }
        if (mainForm_.loadEditor(slot)) {
            // Brought to the front, it becomes the active window (which marks
            // its slot); the focus then goes back to the tree.
            QMdiSubWindow *sub = mainForm_.editorSubWindow(slot);
            sub->show();
            mainForm_.mdiArea()->setActiveSubWindow(sub);
        }
        break;
    }
    // Whatever was opened, the tree is made active and raised again and takes the focus, so Enter
    // keeps working on it.
    mainForm_.setWindowMenuVisible(true);
    if (QMdiSubWindow *own = mainForm_.editorSubWindow(kTreeWindow)) {
        mainForm_.mdiArea()->setActiveSubWindow(own);
        own->raise();
    }
    treView->setFocus();
}

}  // namespace vq

#pragma once
// The navigation tree: the eight editor windows under a root that names the
// radio model; a double click (within 500 ms of the node click) or Enter on
// a node opens its editor.

#include <functional>
#include <QPushButton>
#include <QTreeWidget>

#include "shell/EditorWindow.h"

namespace vq {

class TreeViewForm : public EditorWindow {
    Q_OBJECT
public:
    TreeViewForm(Program &program, MDIForm1 &mainForm, QWidget *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("treeview"); }
    QSize designSizeTwips() const override { return QSize(4755, 3795); }
    bool fixedBorder() const override { return true; }

    // Root text by model: "6153 (VHF)" ... or empty for an unknown model code.
    static QString RootText(uint8_t modelCode, uint8_t bandCode);

    // Opens the editor of the selected node (compared by its text).
    void OpenSelectedEditor();

    QTreeWidget *treView = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The 32-bit millisecond tick count of the double-click rule (replaceable
    // so that a wrap of the counter can be tried).
    std::function<quint32()> tickCount;
    bool NodeClicked = false;
    quint32 LastNodeClickTime = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MDIForm1 &mainForm_;
};

}  // namespace vq

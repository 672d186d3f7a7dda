#pragma once
// Base of the child windows of the main window that the Window menu lists
// (and of the navigation tree, which has no Window-menu entry).

#include <QWidget>

namespace vq {

struct Program;
class MDIForm1;

// Index of the navigation tree among the managed windows (it has no slot).
constexpr int kTreeWindow = 9;
constexpr int kManagedWindowCount = 10;

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    EditorWindow(Program &program, int windowIndex, QWidget *parent = nullptr);

    int windowIndex() const { return windowIndex_; }
    Program &program() const { return program_; }

    // The help topic of the window's Help button.
    virtual QString helpTopic() const { return QString(); }

    // Outer size (width, height) in twips that the window takes when it is
    // loaded; an empty size leaves the size to the window's own layout.
    virtual QSize designSizeTwips() const { return QSize(); }

    // A fixed border without minimise and maximise buttons.
    virtual bool fixedBorder() const { return false; }

    // Accepts the entry being typed in the window as leaving its field
    // would, as the window's close does; false when the field refused it,
    // which it has shown as it does on leaving. A window with nothing typed
    // changes nothing.
    virtual bool acceptPendingEntry() { return true; }

protected:
    Program &program_;

private:
    int windowIndex_;
};

}  // namespace vq

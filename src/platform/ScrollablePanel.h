#pragma once
// The layout of the scrollable editor windows: one panel holds every control
// at its design position; a vertical and a horizontal scroll bar, with a
// corner box between them, appear when the window is smaller than its design
// size. All sizes are handled in twips, as the windows are designed.

#include <functional>
#include <QScrollBar>
#include <QWidget>

namespace vq {

class ScrollablePanel : public QWidget {
    Q_OBJECT
public:
    // designWidth/designHeight: the window's outer size at design time.
    ScrollablePanel(int designWidthTwips, int designHeightTwips, QWidget *parent = nullptr);

    // The panel that holds the controls (place them with the twips helper).
    QWidget *panel() const { return panel_; }
    QScrollBar *VScroll1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QWidget *Picture2 = nullptr;  // the corner box

    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }

    // The outer size of the window in twips, and whether it is maximised or
    // minimised; by default taken from the top window of this panel inside
    // the main window (its sub-window frame).
    std::function<QSize()> outerSizeTwips;
    std::function<Qt::WindowStates()> windowStates;

    // Runs the layout for the current size (called on every resize).
    void relayout();

    // Places the corner box this many twips below the top of the horizontal
    // bar (0: level with it).
    void setCornerBoxDrop(int twipsDown) { cornerBoxDrop_ = twipsDown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scrolled();
    QWidget *frameWindow() const;

    QWidget *panel_ = nullptr;
    int designWidth_;
    int designHeight_;
    int cornerBoxDrop_ = 0;
};

// Keeps the right-click menu off an entry field; all other input is unchanged.
void SuppressContextMenu(QWidget *field);

}  // namespace vq

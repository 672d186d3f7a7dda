/*
 * Keeps a design-sized content panel inside a widget with its own scroll bars, laid out in twips.
 * relayout runs on every resize. It picks the border, shows a bar when the surrounding frame is
 * smaller than the design size, places the bars and the corner box, and sets the ranges. scrolled
 * then moves the panel and grows it by the bar values, so its visible part reaches the inner
 * edges.
 */
#include "platform/ScrollablePanel.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include "platform/Twips.h"

namespace vq {

namespace {
constexpr int kBar = 250;  // bar thickness and corner box, twips

void setupBar(QScrollBar *bar)
{
    bar->setMinimum(0);
    bar->setValue(0);
    bar->setPageStep(100);
    bar->setSingleStep(50);
}

// A maximum outside the 16-bit signed range is not applied to a bar.
bool fits(int twipsValue) { return twipsValue >= -32768 && twipsValue <= 32767; }
}  // namespace

ScrollablePanel::ScrollablePanel(int designWidthTwips, int designHeightTwips, QWidget *parent)
    : QWidget(parent), designWidth_(designWidthTwips), designHeight_(designHeightTwips)
{
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Picture1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setBackgroundRole(QPalette::Button);
    setupBar(VScroll1);
    setupBar(HScroll1);
    VScroll1->resize(twips(kBar), VScroll1->height());
    HScroll1->resize(HScroll1->width(), twips(kBar));
    VScroll1->hide();
    HScroll1->hide();
    Picture2->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, &ScrollablePanel::scrolled);
    connect(HScroll1, &QScrollBar::valueChanged, this, &ScrollablePanel::scrolled);
}

QWidget *ScrollablePanel::frameWindow() const
{
    // The first MDI child or top-level window up the parent chain is measured. A panel with
    // neither measures itself.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow *>(w) || w->isWindow())
            return w;
    return const_cast<ScrollablePanel *>(this);
}

void ScrollablePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ScrollablePanel::relayout()
{
    QWidget *frame = frameWindow();
    // The outerSizeTwips and windowStates hooks, when set, take precedence over the frame's own
    // size and state.
    const QSize outer = outerSizeTwips ? outerSizeTwips() : QSize(toTwips(frame->width()), toTwips(frame->height()));
    const Qt::WindowStates states = windowStates ? windowStates() : frame->windowState();
    const int W = toTwips(width());
    const int H = toTwips(height());
    auto *framePanel = static_cast<QFrame *>(panel_);

    // 1. Border: none while maximised, a single line otherwise.
    if (!(states & Qt::WindowMinimized))
        framePanel->setFrameStyle((states & Qt::WindowMaximized) ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));

    // 2. Which bars show.
    // Compared in whole pixels: a window sized to its design size in pixels
    // (6500 twips are 433 px, which read back as 6495 twips) needs no bar.
    const bool vShown = twips(outer.height()) < twips(designHeight_);
    const bool hShown = twips(outer.width()) < twips(designWidth_);
    VScroll1->setVisible(vShown);
    HScroll1->setVisible(hShown);

    // 3. Corner box, or the panel back at the top left.
    if (vShown && hShown) {
        // Only the size is set here; the box is placed further down, over the square where the two
        // bars meet.
        Picture2->setGeometry(Picture2->x(), Picture2->y(), twips(kBar), twips(kBar));
        Picture2->show();
    } else {
        Picture2->hide();
        panel_->move(0, 0);
    }

    // 4.-7. Bars along the inner edges, shortened by the corner box.
    int hWidth = W;
    int vHeight = H;
    if (vShown && hShown) {
        hWidth -= kBar;
        vHeight -= kBar;
    }
    if (hWidth >= 0)
        HScroll1->setGeometry(0, twips(H - kBar), twips(hWidth), twips(kBar));
    if (vHeight >= 0)
        VScroll1->setGeometry(twips(W - kBar), 0, twips(kBar), twips(vHeight));
    Picture2->move(twips(W - kBar), twips(H - kBar + cornerBoxDrop_));

    // 8. Ranges.
    const int vMax = designHeight_ - H + kBar;
    const int hMax = designWidth_ - W + kBar;
    if (fits(vMax))
        VScroll1->setMaximum(std::max(0, vMax));
    if (fits(hMax))
        HScroll1->setMaximum(std::max(0, hMax));

    // 9. The panel reaches the inner edges.
    const int panelW = W + HScroll1->value();
    const int panelH = H + VScroll1->value();
    if (panelW >= 0 && panelH >= 0)
        panel_->resize(twips(panelW), twips(panelH));

    // Raised last so the bars and the corner box stay above the panel.
    VScroll1->raise();
    HScroll1->raise();
    Picture2->raise();
}

void ScrollablePanel::scrolled()
{
    const int W = toTwips(width());
    const int H = toTwips(height());
    if (sender() == HScroll1) {
        // The panel moves left by the value and grows by the same amount, so its right edge stays
        // at the widget's edge.
        panel_->move(-twips(HScroll1->value()), panel_->y());
        panel_->resize(twips(HScroll1->value() + W), panel_->height());
    } else {
        panel_->move(panel_->x(), -twips(VScroll1->value()));
        panel_->resize(panel_->width(), twips(VScroll1->value() + H));
    }
}

void SuppressContextMenu(QWidget *field)
{
    // With this policy the field shows no right-click menu.
    field->setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace vq

#pragma once
// How a horizontal progress bar is shown: the length of its filled part in
// the pixels its window last put on the screen, not in a fresh rendering
// (QWidget::grab() paints the bar anew, at its value, whatever the screen
// shows).

#include <QImage>
#include <QProgressBar>
#include <QScreen>
#include <QString>

namespace vqtest {

// The pixels of the bar's middle row in the highlight's hue: the filled
// part, which the groove and the frame are not.
inline int filledLength(const QImage &image, const QColor &highlight)
{
    const int y = image.height() / 2;
    int filled = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.hsvSaturation() > 80 && qAbs(c.hsvHue() - highlight.hsvHue()) <= 20)
            ++filled;
    }
    return filled;
}

// What the screen shows of the widget now.
inline QImage shownOnScreen(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

// Empty when the bar is shown filled as far as its value takes it; else
// what is shown against that.
inline QString barShownAtItsValue(QProgressBar *bar)
{
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const int shown = filledLength(shownOnScreen(bar), highlight);
    const int anew = filledLength(bar->grab().toImage(), highlight);
    const double due = double(bar->value() - bar->minimum()) * bar->width() / (bar->maximum() - bar->minimum());
    if (shown == anew && qAbs(anew - due) <= 2)
        return QString();
    return QStringLiteral("value %1: shown filled %2 px, drawn anew %3 px, its value takes %4 px")
        .arg(bar->value())
        .arg(shown)
        .arg(anew)
        .arg(due, 0, 'f', 1);
}

}  // namespace vqtest

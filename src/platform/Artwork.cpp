/*
 * Paints the program icon and the toolbar and indicator pictures with QPainter at run time, so no
 * image files are read. Each picture starts as a transparent pixmap from canvas. ProgramIcon
 * repeats the radio drawing at three sizes, scaling it by a sixteenth of the side, while the
 * toolbar pictures use fixed 16-pixel coordinates and are chosen by their key text.
 */
#include "platform/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vq {
namespace {

QPixmap canvas(int size)
{
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, so the fill makes everything outside the drawing
    // transparent.
    pm.fill(Qt::transparent);
    return pm;
}

void drawRadio(QPainter &p, int s)
{
    // A hand-held radio: body, antenna, display and keypad dots.
    const qreal u = s / 16.0;
    // u is one sixteenth of the side, so the 16-unit layout below scales to each icon size: at 32
    // pixels u is 2 and the body is 16 by 22 pixels.
    p.setPen(QPen(Qt::black, u * 0.8));
    p.setBrush(QColor(40, 70, 120));
    p.drawRoundedRect(QRectF(4 * u, 4 * u, 8 * u, 11 * u), u, u);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(9 * u, 0.5 * u, 1.5 * u, 3.5 * u));
    p.setBrush(QColor(170, 220, 170));
    p.drawRect(QRectF(5.2 * u, 5.5 * u, 5.6 * u, 3 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Draws two rows of three dots, 2 units apart, starting at (5.4, 10) units.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawEllipse(QRectF((5.4 + c * 2) * u, (10 + r * 2) * u, 1.2 * u, 1.2 * u));
}

void drawArrow(QPainter &p, bool down, QColor colour)
{
    // The coordinates assume a 16-pixel canvas. With down the tip is at y 14; otherwise it is at y
    // 1.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath path;
    if (down) {
        path.moveTo(6, 1); path.lineTo(10, 1); path.lineTo(10, 8); path.lineTo(13, 8);
        path.lineTo(8, 14); path.lineTo(3, 8); path.lineTo(6, 8);
    } else {
        path.moveTo(6, 14); path.lineTo(10, 14); path.lineTo(10, 7); path.lineTo(13, 7);
        path.lineTo(8, 1); path.lineTo(3, 7); path.lineTo(6, 7);
    }
    p.drawPath(path);
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    // The three sizes let QIcon pick the nearest pixmap wherever the icon is shown.
    for (int size : {16, 32, 48}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        drawRadio(p, size);
        // The painter is ended before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon ToolbarPicture(const QString &key)
{
    QPixmap pm = canvas(16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    if (key == QLatin1String("New")) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 15), QPoint(3, 15)}));
        p.drawLine(10, 1, 10, 4);
        p.drawLine(10, 4, 13, 4);
    } else if (key == QLatin1String("Open")) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
    } else if (key == QLatin1String("Save")) {
        p.setBrush(QColor(60, 80, 160));
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 8, 5);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(4, 10, 8, 5);
    } else if (key == QLatin1String("Print")) {
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
    } else if (key == QLatin1String("Read")) {
        drawArrow(p, true, QColor(30, 140, 40));
    } else if (key == QLatin1String("Write")) {
        drawArrow(p, false, QColor(190, 40, 30));
    } else {
        // Any other key, "Help" among them, gets a yellow circle with a question mark.
        p.setBrush(QColor(250, 230, 80));
        p.drawEllipse(1, 1, 14, 14);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
    p.end();
    return QIcon(pm);
}

QPixmap IndicatorPicture(int bitmap)
{
    // Grey remains for any bitmap number that is not one of the four indicators.
    QColor colour(160, 160, 160);
    switch (bitmap) {
    case IndicatorGreen: colour = QColor(0, 255, 0); break;
    case IndicatorRed: colour = QColor(255, 0, 0); break;
    case IndicatorBlue: colour = QColor(0, 0, 255); break;
    case IndicatorYellow: colour = QColor(255, 255, 0); break;
    default: break;
    }
    QPixmap pm(16, 16);
    pm.fill(colour);
    return pm;
}

}  // namespace vq

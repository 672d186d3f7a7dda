#include "features/KeyPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vq {

QPixmap KeyPicture(int key)
{
    QPixmap picture(111, 256);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Antenna and the knobs on top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(34, 6, 14, 62), 6, 6);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRoundedRect(QRectF(64, 40, 18, 24), 3, 3);

    // The body, lit from the left.
    QLinearGradient body(22, 0, 96, 0);
    body.setColorAt(0, QColor(0x6A, 0x6A, 0x6A));
    body.setColorAt(0.4, QColor(0x48, 0x48, 0x48));
    body.setColorAt(1, QColor(0x26, 0x26, 0x26));
    p.setBrush(body);
    p.setPen(QPen(QColor(0x18, 0x18, 0x18), 1));
    p.drawRoundedRect(QRectF(22, 60, 74, 188), 10, 10);

    // Battery seam and belt clip.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.drawLine(QPointF(24, 178), QPointF(94, 178));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRoundedRect(QRectF(88, 110, 12, 100), 4, 4);

    // Push-to-talk button and the two side keys on the left edge.
    const QRectF ptt(14, 88, 10, 40);
    const QRectF keys[2] = {QRectF(15, 136, 9, 18), QRectF(15, 160, 9, 18)};
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawRoundedRect(ptt, 3, 3);
    for (const QRectF &k : keys)
        p.drawRoundedRect(k, 2, 2);

    // The marked key.
    const QRectF &marked = keys[key == 0 ? 0 : 1];
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(marked.center(), 6, 6);
    return picture;
}

}  // namespace vq

/*
 * Draws the program icon from one 32-by-32 design and adds it to a QIcon at five pixel sizes, from
 * 16 to 64.
 */
#include "shell/ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    // The transparent fill lets the corners outside the rounded page show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing is done in 32-unit coordinates, so at size 16 one unit is half a pixel and at 64 it
    // is two.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0, 32, 96), 1.5));
    p.setBrush(QColor(0, 80, 160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    // The three subjects' colours, as on the splash picture.
    const QColor bars[3] = { QColor(230, 170, 40), QColor(70, 190, 110), QColor(220, 80, 80) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // The bars are 6, 9 and 12 units high at x 17, 21.5 and 26, and all end at y 27, so they
        // rise left to right.
        const double h = 6 + 3 * i;
        p.setBrush(bars[i]);
        p.drawRect(QRectF(17 + 4.5 * i, 27 - h, 3.5, h));
    }
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 2, 16, 26), Qt::AlignCenter, QStringLiteral("B"));
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn separately rather than scaled from one pixmap, so every size is drawn at
    // its own resolution.
    for (int size : { 16, 24, 32, 48, 64 })
        icon.addPixmap(drawIcon(size));
    return icon;
}

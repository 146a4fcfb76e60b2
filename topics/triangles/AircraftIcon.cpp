/*
 * Paints an aircraft seen from above onto a square white RGB32 image of the requested size and
 * returns it. The aircraft is one antialiased polygon, filled blue with a navy edge of width 1.
 */
#include "topics/triangles/AircraftIcon.h"

#include <QPainter>
#include <QPolygonF>

QImage aircraftIcon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline's points lie on a 32-unit grid, so scaling by pixels / 32 fills any size. For
    // example, 64 pixels gives a scale of 2, which puts the nose point (30, 16) at (60, 32).
    painter.scale(pixels / 32.0, pixels / 32.0);
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(QColor(64, 96, 192));
    // Fuselage, wings and tail on a 32 by 32 grid, nose pointing right.
    const QPointF outline[] = { { 30, 16 }, { 27, 14.5 }, { 19, 14.5 }, { 12, 3 }, { 9, 3 }, { 13, 14.5 }, { 6, 14.5 },
        { 3, 9 }, { 1.5, 9 }, { 3, 16 }, { 1.5, 23 }, { 3, 23 }, { 6, 17.5 }, { 13, 17.5 }, { 9, 29 }, { 12, 29 },
        { 19, 17.5 }, { 27, 17.5 } };
    painter.drawPolygon(QPolygonF(QList<QPointF>(std::begin(outline), std::end(outline))));
    return image;
}

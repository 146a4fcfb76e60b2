/*
 * Paints the toolbar button pictures at run time onto a transparent 16 by 16 pixmap. toolbarIcon
 * picks one drawing helper by index and first sets a black pen, which each helper keeps unless it
 * swaps brush or pen for its own shapes. An index outside 1 to 7 returns before any pixmap is
 * made.
 */
#include "shell/ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

void drawPrinter(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
}

void drawClipboard(QPainter& p)
{
    p.setBrush(QColor(160, 110, 60));
    p.drawRect(2, 2, 12, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 4, 8, 9);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(5, 1, 6, 3);
}

void drawNotes(QPainter& p)
{
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(2, 1, 11, 14);
    p.setPen(Qt::white);
    // Three white rules at y 4, 7 and 10 stand for the lines of text.
    for (int y = 4; y <= 10; y += 3)
        p.drawLine(5, y, 11, y);
}

void drawCalculator(QPainter& p)
{
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(2, 1, 12, 14);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(4, 3, 8, 3);
    p.setBrush(Qt::black);
    // Draws a 3 by 2 grid of keys: rows at y 8 and 11, columns at x 4, 7 and 10.
    for (int y = 8; y <= 12; y += 3)
        for (int x = 4; x <= 10; x += 3)
            p.drawRect(x, y, 1, 1);
}

void drawGraph(QPainter& p)
{
    p.drawLine(2, 1, 2, 14);
    p.drawLine(2, 14, 15, 14);
    // The axes above use the black pen from toolbarIcon; only the data line switches to a 2-pixel
    // red pen.
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(3, 12, 7, 6);
    p.drawLine(7, 6, 10, 9);
    p.drawLine(10, 9, 14, 3);
}

void drawMagnifier(QPainter& p, bool plus)
{
    p.setBrush(Qt::white);
    p.drawEllipse(1, 1, 10, 10);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, 10, 14, 14);
    p.setPen(Qt::black);
    p.drawLine(4, 6, 8, 6);
    // The vertical stroke turns the minus into a plus, so index 7 reads as scale up and 6 as scale
    // down.
    if (plus)
        p.drawLine(6, 4, 6, 8);
}

} // namespace

QIcon toolbarIcon(int index)
{
    if (index < 1 || index > 7)
        return {};
    QPixmap pixmap(16, 16);
    // The pixmap starts transparent so only the drawn shapes show on the button.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    switch (index) {
    case 1:
        drawPrinter(p);
        break;
    case 2:
        drawClipboard(p);
        break;
    case 3:
        drawNotes(p);
        break;
    case 4:
        drawCalculator(p);
        break;
    case 5:
        drawGraph(p);
        break;
    case 6:
        drawMagnifier(p, false);
        break;
    case 7:
        drawMagnifier(p, true);
        break;
    }
    return QIcon(pixmap);
}

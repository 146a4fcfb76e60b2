/*
 * Paints each of the nine toolbar images onto a 16 by 16 transparent pixmap.
 * programmingToolbarIcon sets a black pen and a small bold font, then picks one painter helper per
 * button number. Every helper draws through the same painter, so each sets the brush or pen it
 * needs. drawPage puts the pen back to black when it is done, which lets callers stack pages, as
 * button 6 does. Numbers outside 1 to 9 return an empty icon before any pixmap is made.
 */
#include "editors/ProgrammingIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor Grey(128, 128, 128);
const QColor Blue(0, 0, 160);

// Fills a white rectangle, then draws grey rules on every second row, starting 3 below the top and
// stopping short of the bottom edge. For the clipboard's page (y 4, h 9) the rules fall at 7, 9
// and 11.
void drawPage(QPainter& p, int x, int y, int w, int h)
{
    p.setBrush(Qt::white);
    p.drawRect(x, y, w, h);
    p.setPen(Grey);
    for (int line = y + 3; line < y + h - 1; line += 2)
        p.drawLine(x + 2, line, x + w - 2, line);
    p.setPen(Qt::black);
}

void drawFolder(QPainter& p)
{
    p.setBrush(QColor(230, 190, 60));
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
}

void drawDisk(QPainter& p)
{
    p.setBrush(Blue);
    p.drawRect(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(Grey);
    p.drawRect(4, 9, 8, 6);
}

void drawPrinter(QPainter& p, bool output)
{
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(Grey);
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    // The run pane's printout carries a green arrow, the program's text lines.
    if (output) {
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(6, 3, 10, 3);
    } else {
        p.drawLine(5, 12, 11, 12);
    }
}

void drawScissors(QPainter& p)
{
    // The pen and brush left by earlier calls are replaced here, so the blades are thin black
    // lines and the handles are unfilled red rings.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(4, 1, 10, 10);
    p.drawLine(12, 1, 6, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawEllipse(2, 10, 4, 4);
    p.drawEllipse(10, 10, 4, 4);
}

void drawClipboard(QPainter& p)
{
    p.setBrush(QColor(160, 110, 60));
    p.drawRect(2, 2, 12, 13);
    drawPage(p, 4, 4, 8, 9);
    p.setBrush(Grey);
    p.drawRect(5, 1, 6, 3);
}

void drawCode(QPainter& p)
{
    drawPage(p, 2, 1, 12, 14);
    p.setPen(QPen(Blue, 1));
    // The letter is drawn in the 10-pixel bold font set in programmingToolbarIcon, centred a
    // little below the page's top.
    p.drawText(QRect(2, 3, 12, 10), Qt::AlignCenter, QStringLiteral("B"));
}

void drawNotes(QPainter& p)
{
    p.setBrush(Blue);
    p.drawRect(2, 1, 11, 14);
    p.setPen(Qt::white);
    for (int y = 4; y <= 10; y += 3)
        p.drawLine(5, y, 11, y);
}

} // namespace

QIcon programmingToolbarIcon(int button)
{
    if (button < 1 || button > 9)
        return {};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    QFont small = p.font();
    small.setPixelSize(10);
    small.setBold(true);
    p.setFont(small);
    switch (button) {
    case 1:
        drawFolder(p);
        break;
    case 2:
        drawDisk(p);
        break;
    case 3:
        drawPrinter(p, false);
        break;
    case 4:
        drawPrinter(p, true);
        break;
    case 5:
        drawScissors(p);
        break;
    case 6:
        // The second page is drawn after the first and offset by 5 and 3, so it covers the first
        // page's lower right part.
        drawPage(p, 1, 1, 9, 11);
        drawPage(p, 6, 4, 9, 11);
        break;
    case 7:
        drawClipboard(p);
        break;
    case 8:
        drawCode(p);
        break;
    case 9:
        drawNotes(p);
        break;
    }
    return QIcon(pixmap);
}

/*
 * Makes the controls that the business chart windows build alike: toolbar icons drawn by hand on
 * 16 by 16 pixmaps, Toolbar1 with one action for each button, and the Picture2 and Label12 pair.
 * Places come in twips and are turned into pixels with vb::twipsToPixels before any geometry is
 * set. Every control is made with the form as its parent, or the picture in the case of Label12.
 */
#include "topics/business/ChartWindowViews.h"

#include "platform/Window.h"
#include "platform/vbrt.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

const QColor ChartIconGrey(128, 128, 128);

void drawNotesImage(QPainter& p)
{
    p.setBrush(QColor(255, 255, 210));
    p.drawRect(2, 1, 11, 14);
    // Four ruled lines, at y 4, 7, 10 and 13, since the loop stops before 14.
    p.setPen(QColor(0, 0, 160));
    for (int y = 4; y < 14; y += 3)
        p.drawLine(4, y, 11, y);
}

void drawEditChartImage(QPainter& p)
{
    p.setPen(Qt::black);
    p.drawLine(1, 1, 1, 14);
    p.drawLine(1, 14, 15, 14);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(2, 9, 14, 9);
    p.setPen(QPen(QColor(38, 53, 242), 2));
    p.drawLine(2, 13, 14, 2);
}

void drawCalculationsImage(QPainter& p)
{
    p.setBrush(ChartIconGrey);
    p.drawRect(2, 1, 12, 14);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(4, 3, 8, 3);
    p.setBrush(Qt::white);
    // Two rows of three white keys, at x 4, 7 and 10 and at y 8 and 11.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(4 + 3 * column, 8 + 3 * row, 2, 2);
}

void drawCopyImage(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    p.drawRect(6, 5, 8, 10);
    p.setPen(ChartIconGrey);
    for (int y = 8; y < 14; y += 2)
        p.drawLine(8, y, 12, y);
}

} // namespace

QRect chartPixels(const QRect& twips)
{
    return { vb::twipsToPixels(twips.x()), vb::twipsToPixels(twips.y()), vb::twipsToPixels(twips.width()),
        vb::twipsToPixels(twips.height()) };
}

QIcon chartToolbarIcon(ChartToolbarImage image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    switch (image) {
    case ChartToolbarImage::Notes:
        drawNotesImage(p);
        break;
    case ChartToolbarImage::EditChart:
        drawEditChartImage(p);
        break;
    case ChartToolbarImage::Calculations:
        drawCalculationsImage(p);
        break;
    case ChartToolbarImage::Copy:
        drawCopyImage(p);
        break;
    }
    // The painter is ended before the pixmap is copied into the icon, so every stroke is in it.
    p.end();
    return QIcon(pixmap);
}

QToolBar* createChartToolbar(
    QWidget* form, int widthTwips, std::initializer_list<ChartToolbarButton> buttons, std::function<void(int)> click)
{
    auto* toolbar = new QToolBar(form);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setGeometry(0, 0, vb::twipsToPixels(widthTwips), vb::twipsToPixels(420));
    // Buttons are numbered 1, 2, 3 and so on in the order given. Each action captures its own
    // number by value, and with the toolbar as the connection's context, the connection ends when
    // the toolbar does.
    int number = 1;
    for (const ChartToolbarButton& button : buttons) {
        QAction* action = toolbar->addAction(chartToolbarIcon(button.image), QString::fromUtf8(button.tip));
        action->setToolTip(QString::fromUtf8(button.tip));
        QObject::connect(action, &QAction::triggered, toolbar,
            [click, number] { vb::guardEvent([&click, number] { click(number); }); });
        ++number;
    }
    return toolbar;
}

ChartNotesView createChartNotesView(QWidget* form, const QRect& placeTwips, int pointSize)
{
    ChartNotesView view;
    view.picture = new vb::PictureBox(form);
    view.picture->setObjectName(QStringLiteral("Picture2"));
    view.picture->setBackColor(Qt::white);
    view.picture->setGeometry(chartPixels(placeTwips));
    view.picture->hide();
    // Label12 is a child of the picture, so its 120-twip offsets are measured from the picture's
    // top left and it is hidden along with the picture.
    view.notes = new vb::Label(view.picture);
    view.notes->setObjectName(QStringLiteral("Label12"));
    view.notes->setFont(QFont(QStringLiteral("Verdana"), pointSize));
    view.notes->setWordWrap(true);
    view.notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.notes->setAutoFillBackground(true);
    // Kept inside its picture where the picture is smaller than the label.
    const int width = std::min(11415, placeTwips.width() - 120);
    const int height = std::min(9735, placeTwips.height() - 120);
    view.notes->setGeometry(
        vb::twipsToPixels(120), vb::twipsToPixels(120), vb::twipsToPixels(width), vb::twipsToPixels(height));
    view.notes->hide();
    return view;
}

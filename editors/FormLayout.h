#pragma once
// The editor forms are laid out in twips, as their designs give them, and
// their labels and boxes fill their own backgrounds.

#include "platform/Window.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace formlayout {

inline int px(int twips)
{
    return vb::twipsToPixels(twips);
}

inline void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

inline void setBackground(QWidget& w, const QColor& colour)
{
    w.setAutoFillBackground(true);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    w.setPalette(palette);
}

// An entry as the keypads and edit lines read it: blanks in front dropped.
inline QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

} // namespace formlayout

/*
 * Fits a title panel's caption by shrinking its wrapped label's font a point at a time from 9 to
 * 6, and reports whether any size fit.
 */
#include "frame/TitlePanel.h"

#include "platform/Controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

namespace {
constexpr int LargestPoints = 9;
constexpr int SmallestPoints = 6;
} // namespace

bool fitTitleCaption(vb::Panel3D& panel)
{
    QLabel* label = panel.captionLabel();
    label->setWordWrap(true);
    // The room the panel's layout gives the label, known before the layout
    // has run.
    QRect room = panel.contentsRect();
    if (const QLayout* layout = panel.layout())
        room = room.marginsRemoved(layout->contentsMargins());
    QFont font = label->font();
    bool fits = false;
    // The loop ends on the first size that fits; when none does, the label keeps 6 points and the
    // result is false.
    for (int points = LargestPoints; points >= SmallestPoints && !fits; --points) {
        font.setPointSize(points);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, label->text());
        fits = needed.width() <= room.width() && needed.height() <= room.height();
    }
    label->setFont(font);
    return fits;
}

/*
 * Shrinks a label's font from the full size in half-point steps until the caption fits or the
 * floor is reached; showCaptionsWhole repeats this on each Change.
 */
#include "platform/CaptionFit.h"

#include "platform/Controls.h"

void fitCaptionInside(vb::Label& label, const QFont& full)
{
    constexpr qreal step = 0.5;
    QFont f = full;
    label.setFont(f);
    while (label.sizeHint().width() > label.width() && f.pointSizeF() - step >= CaptionSmallestPointSize) {
        f.setPointSizeF(f.pointSizeF() - step);
        label.setFont(f);
    }
}

void showCaptionsWhole(vb::Label& label, const QFont& full)
{
    // The lambda keeps its own copy of the full font, so it does not depend on the caller's font.
    label.Change = [&label, full] { fitCaptionInside(label, full); };
    fitCaptionInside(label, full);
}

#include "editors/ResultLabelFit.h"

#include "platform/Controls.h"

namespace {

// Steps down from the full font until the label, laying its text out as it
// does (frame, indent and margins included), has room for all of it.
void fitCaption(vb::Label& label, const QFont& full)
{
    constexpr qreal step = 0.5;
    QFont f = full;
    label.setFont(f);
    while (label.sizeHint().width() > label.width() && f.pointSizeF() - step >= ResultSmallestPointSize) {
        f.setPointSizeF(f.pointSizeF() - step);
        label.setFont(f);
    }
}

} // namespace

void showCaptionsWhole(vb::Label& label, const QFont& full)
{
    label.Change = [&label, full] { fitCaption(label, full); };
    fitCaption(label, full);
}

#include "common/DrawnTextClearance.h"

std::optional<QPoint> FirstClearPlace(int X, int Y, QPoint Step, const QString& Text, int Size, bool Bold, int Gap)
{
    // Inks sharing any pixel count as over: a text that moves stands wholly clear.
    constexpr double Touch = 0;
    for (QPoint at(X, Y); InkInsidePicture(at.x(), at.y(), Text, Size, Bold); at += Step) {
        const QPoint back = at - Step * Gap;
        if (!LiesOverDrawnText(at.x(), at.y(), Text, Size, Bold, Touch)
            && !LiesOverDrawnText(back.x(), back.y(), Text, Size, Bold, Touch))
            return at;
        if (Step.isNull())
            break;
    }
    return std::nullopt;
}

#include "windows/HotspotText.h"

#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "windows/SubText.h"

// Only the right edge carries DrawOffsetX: the computing windows draw their
// figures at offset 0 while the offset may be left over from another window,
// and a rectangle that only grows to the right still covers the figure.
void ShowHotspotText(vb::Integer Left, vb::ByRef<int16_t> Top, vb::ByRef<int16_t> Width, vb::ByRef<int16_t> Height,
    const QString& Title, const QString& Para1, const QString& Para2, float MouseX, float MouseY)
{
    const int16_t left = vb::CInt(Left);
    const int16_t top = vb::CInt(double(float(Top.get()) * Shared.DrawScale));
    const int16_t height = vb::CInt(double(float(Height.get()) * Shared.DrawScale));
    const int16_t right = coord(coord(Left, Width.get()), Shared.DrawOffsetX);
    const int16_t bottom = coord(top, height);
    Top = top;
    Width = right;
    Height = bottom;
    if (!(left < MouseX && MouseX < right && top < MouseY && MouseY < bottom))
        return;
    Shared.ParaBreak = QStringLiteral("\n\n");
    const QString caption = Shared.CurrentForm ? Shared.CurrentForm->Caption() : QString();
    SubText::instance().showExplanation(caption, Title, Para1, Para2);
}

#include "topics/statistics/SigmaTick.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/MarksAndMeasures.h"
#include "common/Signs.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

void DrawSigmaTick(vb::Integer X, vb::Integer Y, vb::Integer HalfLength, int32_t Colour, const QString& Count)
{
    const int16_t x = X;
    const int16_t y = Y;
    vb::skip(DrawBox, 0, x, float(y - 15), 0, 0, 20, 0, QString());
    vb::skip(
        DrawHorizontalMeasure, x, y, HalfLength, Colour, Symbol::PlusMinus + Count + QChar(0x03C3), vb::True, vb::True);
    vb::skip([&] {
        const float end = drawingPicture().CurrentX();
        DrawBox(0, end, float(y - 15), 0, 0, 20, 0, QString());
    });
}

/*
 * Small drawing helpers shared by the data-structure drawings: shadowed panels and boxes, size-8
 * text, the list's number format, and the calls that make the window's picture or calculations
 * panel the current drawing target.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"

void DrawShadowedPanel(float x, float y, float width, float height, int32_t colour)
{
    // The black copy is drawn first, so the coloured panel covers it except for a two-unit edge at
    // the right and bottom.
    DrawBox(0, x + 2, y + 2, BoxRelative, width, height, 0, QStringLiteral("BF"));
    DrawBox(0, x, y, BoxRelative, width, height, colour, QStringLiteral("BF"));
}

void PrintRightAt(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    PrintTextRight(x, y, text, colour, 8, int16_t(0));
}

void PrintDataText(int16_t x, int16_t y, const QString& text, int32_t colour, bool bold, int16_t style)
{
    // bold becomes the 1 or 0 that PrintText takes in that position.
    PrintText(x, y, text, colour, 8, int16_t(bold ? 1 : 0), style);
}

void DrawOutlinedShadowBox(float x, float y, float width, float height, int32_t fill, int32_t outline)
{
    vb::skip(DrawBox, 0, x, y, BoxRelative, width, height, fill, QStringLiteral("BFS"));
    vb::skip(DrawBox, 0, x, y, BoxRelative, width, height, outline, QStringLiteral("B"));
}

QString listValueText(float value)
{
    // For example, 3.5 gives "3.50" and 0.25 gives "0.25".
    return vb::Format(value, QStringLiteral("#0.00"));
}

void useDataPicture(DataStructures& window)
{
    usePicture(window.Picture1(), window.spec().scale, DataStructures::DrawOffset);
}

void useDataCalcbox(DataStructures& window)
{
    usePicture(window.Calcbox(), 1.0f, 0);
    // The flag lets only the first call after it is cleared reach SizeCalcbox.
    if (!window.CalcboxSized) {
        vb::skip(SizeCalcbox);
        window.CalcboxSized = true;
    }
}

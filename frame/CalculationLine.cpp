#include "frame/CalculationLine.h"

#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/vbrt.h"

void printCalculationLine(TopicTemplate& window, const QString& line)
{
    vb::skip([&] { Shared.CurrentPicture = window.Calcbox(); });
    Shared.DrawOffsetX = 0;
    vb::skip(SizeCalcbox);
    Shared.DrawScale = 1.0f;
    vb::skip([&] {
        int16_t bold = vb::False;
        PrintText(10, 25, line, 9, 8, bold, TextStylePlain);
    });
}

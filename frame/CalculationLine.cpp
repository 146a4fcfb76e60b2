#include "frame/CalculationLine.h"

#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/vbrt.h"

void printCalculationLine(TopicTemplate& window, const QString& line)
{
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
    vb::skip(PrintText, 10, 25, line, 9, 8, vb::False, TextStylePlain);
}

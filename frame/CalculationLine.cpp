#include "frame/CalculationLine.h"

#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/vbrt.h"

void useValueVersion(TopicWindow& window)
{
    // SizeCalcbox reads neither the scale nor the offset: setting them
    // together first draws the same.
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
}

void printCalculationLine(TopicTemplate& window, const QString& line)
{
    useValueVersion(window);
    vb::skip(PrintText, 10, 25, line, 9, 8, vb::False, TextStylePlain);
}

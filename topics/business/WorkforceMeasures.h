#pragma once
// The five measures of the workforce window, one row each, drawn by one
// routine: the caption, two wide rules, the two given values as input lines,
// the formula in words with its result, then the same formula with the
// numbers on the calculations panel.

#include <cstdint>

class WorkforcePerformance;

struct WorkforceMeasure {
    const char* formulaName; // in the picture
    const char* panelName; // on the calculations panel
    const char* numeratorName;
    float WorkforcePerformance::*numerator;
    const char* denominatorName;
    float WorkforcePerformance::*denominator;
    int16_t formulaX;
    int16_t formulaY;
    int32_t formulaColour;
    int16_t ruleRows[2];
    const char* firstLine; // the numerator's input line, before its value
    int16_t firstLineY;
    int32_t firstLineColour;
    const char* secondLine;
    int16_t secondLineY;
    int32_t secondLineColour;
    int16_t gap; // before the result text
    const char* unit; // after the result
    bool percentage; // "× 100" after the fraction, and the quotient × 100
    int16_t panelX;
    int16_t panelY;
    // The panel prints "× 100 = result%" as one text after its fraction.
    bool panelResultInOneText;
};

// Sub-topics 0 to 4: labour productivity, absenteeism, labour turnover,
// wastage of materials, capacity utilisation.
const WorkforceMeasure& workforceMeasure(int subTopic);

void DrawWorkforceMeasure(WorkforcePerformance& window, const WorkforceMeasure& measure);

#pragma once
// The "CIRCLE ANGLES" window: radius, diameter, area and chord from the
// student's values; tangent, arcs, segments and sectors invented afresh on
// every redraw; and the angle theorems of the circle. No contents node opens
// it; the tools and the tests open it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

class CircleAngles : public TopicWindowOf<CircleAngles, "CircleAngles", 64> {
public:
    CircleAngles();

    // Every set-up resets all ten (resetValues). Lengths in centimetres,
    // angles in degrees; some drawings store their own values in them.
    float AngleA = 0;
    float StartAngle = 0;
    float EndAngle = 0;
    float PositionA = 0;
    float PositionB = 0;
    float PositionC = 0;
    float PositionD = 0;
    float CircleRadius = 0;
    float ChordRadius = 0;
    float ChordAngle = 0;

    // Value label `index` shows the angle the field holds (after an exchange).
    void showHeldAngle(int index, float value);

protected:
    void resetValues() override;
};

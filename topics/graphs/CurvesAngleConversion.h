#pragma once
// The "Curves and Angle Conversion" chapter: one cycle of a sine, cosine or
// tangent curve with the value at the student's phase angle worked out, two
// sine curves combined into their resultant, and angles turned from degrees
// to radians and back on a hatched circle.

#include "frame/TopicWindowOf.h"

class CurvesAngleConversion : public TopicWindowOf<CurvesAngleConversion, "CurvesAngleConversion", 76> {
public:
    CurvesAngleConversion();

    // Every set-up of any sub-topic starts from these.
    float PeakAmplitude = 75; // centimetres
    float PhaseAngle = 45; // degrees
    float AmplitudeA = 5; // centimetres
    float AmplitudeB = 10; // centimetres
    float AngleAB = 45; // degrees
    float AngleDegrees = 45;
    float AngleRadians = 2.3f;

protected:
    void resetValues() override;
};

#pragma once
// The "Triangle Ratios" chapter: the theorem of Pythagoras, sine, cosine and
// tangent of the angle ø on a right-angled triangle, a side found from one
// side and an angle, and two tangents drawn to a circle from one point.
// Eight sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class TriangleRatios : public TopicWindowOf<TriangleRatios, "TriangleRatios", 55> {
public:
    TriangleRatios();

    // Lengths in centimetres, the angle ø in degrees. Every set-up gives all
    // five their start values again (resetValues); the drawings write back
    // what they compute. In "Tangent Properties" Hypotenuse is the distance d
    // and Angle the angle at the circle's centre.
    float Opposite = 0;
    float Adjacent = 0;
    float Hypotenuse = 0;
    float Angle = 0;
    float Radius = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
};

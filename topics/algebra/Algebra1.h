#pragma once
// The "Algebra 1." chapter: the area formula of a rectangle transposed for c
// and for b, and like terms collected in four expressions in a and b. Each
// drawing shows the steps in letters on the picture and the same steps with
// the student's a and b in the calculations panel.

#include "frame/TopicWindowOf.h"

class Algebra1 : public TopicWindowOf<Algebra1, "Algebra1", 67> {
public:
    Algebra1();

    // Side a and side b (centimetres) of the rectangle, a and b of the
    // expressions; every set-up starts again from 9 and 6.
    static constexpr float StartA = 9;
    static constexpr float StartB = 6;
    float Algebra1A = StartA;
    float Algebra1B = StartB;

protected:
    void resetValues() override;
};

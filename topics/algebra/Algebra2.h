#pragma once
// The "Algebra 2." chapter: terms and algebraic fractions multiplied, divided
// and cancelled. Each drawing shows the worked example in letters on the
// picture and the same steps with the student's a, b and c in the
// calculations panel.

#include "frame/TopicWindowOf.h"

class Algebra2 : public TopicWindowOf<Algebra2, "Algebra2", 68> {
public:
    Algebra2();

    // a, b and c of every sub-topic; every set-up starts again from 2, 4 and 6.
    static constexpr float StartA = 2;
    static constexpr float StartB = 4;
    static constexpr float StartC = 6;
    float Algebra2A = StartA;
    float Algebra2B = StartB;
    float Algebra2C = StartC;

protected:
    void resetValues() override;
};

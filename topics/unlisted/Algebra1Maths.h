#pragma once
// The extended "ALGEBRA 1" window: like and unlike terms combined, the signs
// changed when brackets are removed, the area formula of a rectangle
// transposed, and four sums in a and b expanded with brackets and
// multiplication signs. No contents node opens it; the tools and the tests
// open it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

class Algebra1Maths : public TopicWindowOf<Algebra1Maths, "Algebra1Maths", 133> {
public:
    Algebra1Maths();

    // a, b, c and d; every set-up starts again from the start values.
    static constexpr float StartA = 9;
    static constexpr float StartB = 6;
    static constexpr float StartC = 2;
    static constexpr float StartD = 3;
    float ValueA = StartA;
    float ValueB = StartB;
    float ValueC = StartC;
    float ValueD = StartD;

protected:
    void resetValues() override;
};

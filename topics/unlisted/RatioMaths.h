#pragma once
// The second "RATIO" window: a ratio a : b : c drawn as a bar of coloured
// parts, and a quantity shared in proportion to it. No contents node opens
// it; the tools and the tests open it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

class RatioMaths : public TopicWindowOf<RatioMaths, "RatioMaths", 134> {
public:
    RatioMaths();

    // The ratio a : b : c and the quantity d; entries are taken as their
    // magnitude, and every set-up starts again from the start values.
    static constexpr float StartA = 25;
    static constexpr float StartB = 12;
    static constexpr float StartC = 5;
    static constexpr float StartD = 500;
    float ValueA = StartA;
    float ValueB = StartB;
    float ValueC = StartC;
    float ValueD = StartD;

protected:
    void resetValues() override;
};

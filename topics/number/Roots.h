#pragma once
// The "Roots" chapter: the square root of a number, the square root of a
// product as the product of square roots, and the cube root of a cube number
// as the side of a drawn cube. Three sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class Roots : public TopicWindowOf<Roots, "Roots", 54> {
public:
    Roots();

    // The window's values; every set-up gives them their start values again.
    // The number is shared by the square and cube roots.
    float NumberN = 0;
    float FactorA = 0;
    float FactorB = 0;
    float FactorC = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
};

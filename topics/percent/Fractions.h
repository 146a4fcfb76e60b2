#pragma once
// The "Fractions" chapter: a decimal as a proper, improper or mixed fraction,
// the four operations on two fractions step by step with pie charts, and a
// fraction as a decimal and as a percentage. Eight sub-topics on the
// topic-window template.

#include "frame/TopicWindowOf.h"

class Fractions : public TopicWindowOf<Fractions, "Fractions", 62> {
public:
    Fractions();

    // The window's values; every set-up gives all five their start values
    // (resetValues), whatever the sub-topic, so typed values never carry over.
    float DecimalValue = 0; // sub-topics 0 and 1
    int16_t Numerator1 = 0; // n1, or n in sub-topics 6 and 7
    int16_t Denominator1 = 0; // d1, or d
    int16_t Numerator2 = 0;
    int16_t Denominator2 = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
};

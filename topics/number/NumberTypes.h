#pragma once
// The "Number Types" chapter: a fraction simplified and written as a decimal,
// the factors of a number, the prime test by counting factors, prime factors,
// and the lowest common multiple and highest common factor of two numbers.
// Six sub-topics on the topic-window template, without extra buttons.

#include "frame/TopicWindowOf.h"

class NumberTypes : public TopicWindowOf<NumberTypes, "NumberTypes", 53> {
public:
    NumberTypes();

    // The window's values; every set-up gives them their start values again
    // (the highest common factor then starts from 16 and 24).
    int16_t Numerator = 0;
    int16_t Denominator = 0;
    int16_t ValueN = 0;
    float ValueN1 = 0;
    float ValueN2 = 0;

protected:
    void resetValues() override;
    // The window draws before its first set-up: from the same start values.
    void loadStartValues() override { resetValues(); }
    // The input kind goes to the value entry only; InputType keeps its value.
    bool storesInputType() const override { return false; }

private:
    std::vector<SubTopicSpec> rows();
};

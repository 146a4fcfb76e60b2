#pragma once
// The "Ratios" chapter: a ratio a : b : c drawn as a bar of parts whose
// fractions add up to one, and a quantity divided in that ratio. Two
// sub-topics on the topic-window template, without extra buttons.

#include "frame/TopicWindowOf.h"

class Ratio : public TopicWindowOf<Ratio, "Ratio", 61> {
public:
    Ratio();

    // The window's values; every set-up gives them their start values again.
    float ValueA = 0;
    float ValueB = 0;
    float ValueC = 0;
    float Quantity = 0;

protected:
    void resetValues() override;
    // The input kind goes to the value entry only; InputType keeps its value.
    bool storesInputType() const override { return false; }

private:
    std::vector<SubTopicSpec> rows();
};

#pragma once
// The "Number Conversion" chapter: rounding to decimal places and to
// significant figures, a number in exponent form written out, a number in
// standard form written out in ordinary form, and an ordinary number brought
// into standard form. Five sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class NumberConversion : public TopicWindowOf<NumberConversion, "NumberConversion", 52> {
public:
    NumberConversion();

    // The window's values; every set-up gives them their start values again.
    float DecimalNumber = 0;
    int16_t SecondValue = 0; // decimal places, significant figures or the index
    QString ExponentText; // the number in exponent form, as it was typed
    double BaseValue = 0;
    float OrdinaryValue = 0;

protected:
    void resetValues() override;
    // The window draws before its first set-up: from the same start values.
    void loadStartValues() override { resetValues(); }
    // The exponent form is kept as text and refused when it is no exponent form.
    bool takeInput(int index) override;
    bool titleBarBeforeDrawing() const override { return true; }

private:
    std::vector<SubTopicSpec> rows();
    // The exponent text typed into sub-topic 2: limited, then kept or refused.
    bool takeExponentText();
};

#pragma once
// The "Binary Arithmetic" chapter: signed binary numbers (sign and magnitude,
// ones and twos complement), BCD, binary addition and subtraction, and a
// 16-bit floating-point register, each worked digit by digit from one or two
// values. Seven sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class BinaryArithmetic : public TopicWindowOf<BinaryArithmetic, "BinaryArithmetic", 90> {
public:
    BinaryArithmetic();

    // The window's values; every set-up gives all seven their start values.
    float SignedDecimal = 0;
    float SignedInteger = 0;
    float BcdNumber = 0;
    float NumberA = 0;
    float NumberB = 0;
    double Mantissa = 0; // Double, so the drawing works with every typed digit
    float Exponent = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
    PromptSpec mantissaPrompt();
};

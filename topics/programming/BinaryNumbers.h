#pragma once
// The "Binary Numbers" chapter: a number converted between decimal, binary,
// octal and hexadecimal, fractions included, with every step drawn. Eight
// sub-topics on the topic-window template, one value each.

#include "frame/TopicWindowOf.h"

#include <QString>

class BinaryNumbers : public TopicWindowOf<BinaryNumbers, "BinaryNumbers", 89> {
public:
    BinaryNumbers();

    // The window's values; every set-up gives them their start values again.
    float SimpleDecimalValue = 0;
    QString BinaryValue; // binary digits, typed as a whole number
    float DecimalValue = 0;
    // Doubles, so that every digit of a typed pattern is kept.
    double MixedBinaryValue = 0;
    double OctalValue = 0;
    QString HexValue; // hexadecimal digits with at most one point

protected:
    void resetValues() override;
    // The two values held as texts are taken here; the others by their rows.
    bool takeInput(int index) override;

private:
    std::vector<SubTopicSpec> rows();
    void takeBinaryText();
    void takeHexText();
};

#pragma once
// The values the extended algebra 1 window's terms examples compute from a,
// b, c and d, in single precision. No widgets.

#include <optional>

enum class TermsValue {
    TenA, // 30a + (-20a), the like terms' result
    ThirtyA, // the positive group
    MinusTwentyA, // the negative group
    TwoA, // (-3a) + 7a + (-2a)
    MinusTwelveB, // (-5b) + (-7b)
    FifteenC, // 9c + 4c + (-5c) + 2c + 5c
    TwelveD, // 4d + 8d
    PlusBeforeBracket, // a + (b - c + d)
    PlusBracketRemoved, // a + b - c + d
    MinusBeforeBracket, // a - (b + c - d)
    MinusBracketRemoved, // a - b - c + d
};

struct TermsValues {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
};

// The value as a Single; none where it is beyond the Single range (the
// statement computing it fails).
std::optional<float> termsValue(TermsValue value, const TermsValues& values);

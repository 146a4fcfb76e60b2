#pragma once
// The ratio window's arithmetic, in single precision: a ratio a : b : c as a
// bar of parts 620 units long centred in 700, and a quantity shared in that
// ratio with bars 200 units high together. No widgets.
//
// Every part depends on the total a + b + c: when it is 0 (or a value is
// beyond the Single range) there is no bar and no share, and the drawings
// leave out what would show them rather than print a bogus number.

#include <cstdint>
#include <optional>

// The total a + b + c; none beyond the Single range.
std::optional<float> ratioTotal(float a, float b, float c);

struct RatioBar {
    float widthA = 0;
    float widthB = 0;
    float widthC = 0;
    int16_t left = 0; // the bar's left edge, to the nearest unit (halves to even)
};
std::optional<RatioBar> ratioBar(float a, float b, float c);

struct RatioShares {
    float shareA = 0; // d / (a + b + c) × a
    float shareB = 0;
    float shareC = 0;
};
std::optional<RatioShares> ratioShares(float d, float a, float b, float c);

// Units of bar height per unit of share, so the three bars stand 200 high
// together; none when every share is 0.
std::optional<float> shareBarScale(const RatioShares& shares);

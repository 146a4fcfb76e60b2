#pragma once
// Bars of signed values drawn to one scale (signedwork::barScale), filled in
// their colours: upright from a baseline, a positive value upwards, or across
// from zero, a positive value to the right and 10 units thick.

#include <cstdint>
#include <initializer_list>

struct SignedBar {
    float at; // left edge of an upright bar, top of a bar across
    float length; // signed, already scaled
    int32_t colour;
};

void drawUprightBars(float baseline, float width, std::initializer_list<SignedBar> bars);
void drawBarsFromZero(float zeroX, std::initializer_list<SignedBar> bars);

#pragma once
// The pie chart's arithmetic, without drawing: the slice factor of ten values
// and each slice's share of the circle, its start and its end in degrees.

#include <array>
#include <cstdint>

constexpr int PieSliceCount = 10;

struct PieSlice {
    int16_t value = 0;
    float angle = 0; // value x slice factor, held as a Single
    float start = 0; // degrees: 0.001 for the first slice, else the end before it
    int16_t end = 0; // whole degrees
    float middle = 0; // where the slice's label points: the end before it + half the angle
};

struct PieSlices {
    int16_t total = 0;
    float factor = 0; // 360 / total, worked in double, held as a Single
    std::array<PieSlice, PieSliceCount> slices {};
};

// The running end starts at 1 degree, so the first slice is about a degree
// wider than its share; an end beyond 360 (or the tenth short of it) is 360.
// The values are 1 to 100, so the total is never 0.
PieSlices pieSlices(const std::array<int16_t, PieSliceCount>& values);

// A slice's angle as the key and the calculations write it: rounded down.
int16_t pieWholeDegrees(float angle);

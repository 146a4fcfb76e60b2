/*
 * Sums the ten values and takes the slice factor from the total. It then sets each slice's angle,
 * end, start and label direction in one pass, carrying each end forward as the next slice's start.
 */
#include "topics/statistics/PieSlices.h"

#include "platform/vbrt.h"

PieSlices pieSlices(const std::array<int16_t, PieSliceCount>& values)
{
    PieSlices pie;
    for (int16_t v : values)
        pie.total = int16_t(pie.total + v);
    pie.factor = float(360.0 / double(pie.total));
    int16_t runningEnd = 1;
    for (int i = 0; i < PieSliceCount; ++i) {
        PieSlice& slice = pie.slices[size_t(i)];
        slice.value = values[size_t(i)];
        slice.angle = float(double(slice.value) * double(pie.factor));
        // A total of 500 gives a factor of 0.72; a first value of 50 then has angle 36 and end
        // CInt(1 + 36) = 37.
        slice.end = vb::CInt(double(runningEnd) + double(slice.angle));
        if (slice.end > 360 || (i == PieSliceCount - 1 && slice.end < 360))
            slice.end = 360;
        slice.start = i == 0 ? 0.001f : float(runningEnd);
        slice.middle = float(double(runningEnd) + double(slice.angle) / 2);
        runningEnd = slice.end;
    }
    return pie;
}

int16_t pieWholeDegrees(float angle)
{
    return int16_t(vb::Int(double(angle)));
}

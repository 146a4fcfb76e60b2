#pragma once
// The arithmetic of the slope drawings, free of widgets: the gradient triangle
// of a distance and a height, and the slope of the line through two points.

#include <QString>

namespace slope {

struct GradientTriangle {
    float gradient = 0; // n = height / distance
    float angle = 0; // tan⁻¹ n in degrees
    float run = 0; // drawn length of the distance
    float rise = 0; // drawn length of the height
};

// The two legs together always measure 400 units, so only the proportion
// shows. A zero distance leaves the gradient and the angle at 0.
GradientTriangle gradientTriangle(float distance, float height);

struct LineSlope {
    float rise = 0; // |y2 - y1|
    float run = 0; // |x2 - x1|
    float divisor = 0; // run, or 1 for a vertical line
    float magnitude = 0; // rise / divisor
    QString sign; // "+" when the line rises to the right (or is flat going right)
};

LineSlope lineSlope(float x1, float y1, float x2, float y2);

} // namespace slope

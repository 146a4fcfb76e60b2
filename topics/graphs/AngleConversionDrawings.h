#pragma once
// Degrees turned to radians and back, the angle shown as a slice of a hatched
// circle. Each drawing stores the converted angle into the other value.

class CurvesAngleConversion;

void DrawDegreesToRadians(CurvesAngleConversion& window);
void DrawRadiansToDegrees(CurvesAngleConversion& window);

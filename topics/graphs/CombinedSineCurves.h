#pragma once
// Two sine curves, curve A turned through the angle between them, and the
// resultant with its amplitude and angle worked out.

class CurvesAngleConversion;

void DrawCombinedSineCurves(CurvesAngleConversion& window);

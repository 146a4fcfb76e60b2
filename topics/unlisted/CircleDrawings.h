#pragma once
// The thirteen drawings of the circle window, one per sub-topic. Each draws
// on Picture1, then its working on Calcbox; a statement that fails is skipped.

class CircleAngles;

void DrawCircleRadius(CircleAngles& window);
void DrawCircleArea(CircleAngles& window);
void DrawChord(CircleAngles& window);
void DrawCircleTangent(CircleAngles& window);
void DrawArc(CircleAngles& window);
void DrawArcLength(CircleAngles& window);
void DrawSegment(CircleAngles& window);
void DrawSegmentArea(CircleAngles& window);
void DrawSectorArea(CircleAngles& window);
void DrawCircleTheorem(CircleAngles& window);
void DrawCircumferenceAngle(CircleAngles& window);
void DrawSubtendedAngle(CircleAngles& window);
void DrawCyclicQuadrilateral(CircleAngles& window);

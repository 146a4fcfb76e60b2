#pragma once
// The nine construction drawings of the geometry window, one per sub-topic.

class Geometry;

void DrawBisectLine(Geometry& window);
void DrawPerpendicular(Geometry& window);
void DrawDivideLongDistances(Geometry& window);
void DrawBisectAngle(Geometry& window);
void DrawRhombusCentre(Geometry& window);
void DrawCircleCentre(Geometry& window);
void DrawRepeatAngle(Geometry& window);
void DrawFixedAngles30(Geometry& window);
void DrawFixedAngles90(Geometry& window);

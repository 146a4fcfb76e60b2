#pragma once
// The drawings of the "Angles and Parallels" window, one per sub-topic. Each
// reads the slider once, writes the instruction under it, draws on Picture1
// and ends on the (empty) calculations panel.

class AnglesParallel;

void DrawAngleNames(AnglesParallel& window);
void DrawVerticallyOppositeAngles(AnglesParallel& window);
void DrawAlternateAngles(AnglesParallel& window);
void DrawCorrespondingAngles(AnglesParallel& window);
void DrawSupplementaryAngles(AnglesParallel& window);

// The ending every drawing of the window shares: the panel 100 high, made current.
void endAnglesParallelDrawing(AnglesParallel& window);

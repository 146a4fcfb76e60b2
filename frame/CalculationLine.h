#pragma once
// The one-line working a drawing shows in the calculations panel.

#include <QString>

class TopicTemplate;
class TopicWindow;

// The switch to the value version of a drawing, a step of its own: the
// window's Calcbox becomes the current picture at offset 0, SizeCalcbox sizes
// it, and the scale becomes 1. The drawing goes on on Calcbox.
void useValueVersion(TopicWindow& window);

// Switches to the value version (useValueVersion) and prints Line
// at (10, 25) in colour 9, size 8, not bold. The drawing goes on on Calcbox.
void printCalculationLine(TopicTemplate& window, const QString& line);

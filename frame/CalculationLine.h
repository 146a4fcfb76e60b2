#pragma once
// The one-line working a drawing shows in the calculations panel.

#include <QString>

class TopicTemplate;

// Switches to the window's Calcbox (offset 0, sized, scale 1) and prints Line
// at (10, 25) in colour 9, size 8, not bold. The drawing goes on on Calcbox.
void printCalculationLine(TopicTemplate& window, const QString& line);

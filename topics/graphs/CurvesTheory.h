#pragma once
// The topic notes of the Curves and Angle Conversion window, four paragraphs
// per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> curvesTheory(int subTopic);

#pragma once
// The topic notes of the "Triangle Ratios" chapter: four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> triangleRatiosTheory(int subTopic);

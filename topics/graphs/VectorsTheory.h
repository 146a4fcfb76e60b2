#pragma once
// The topic notes of the Vectors window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> vectorsTheory(int subTopic);

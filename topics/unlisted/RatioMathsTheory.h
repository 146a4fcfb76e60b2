#pragma once
// The topic notes of the ratio window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> ratioMathsTheory(int subTopic);

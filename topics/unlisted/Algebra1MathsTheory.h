#pragma once
// The topic notes of the extended algebra 1 window, four paragraphs per
// sub-topic (the formula's and the sums' are the shared algebra notes).

#include <QString>
#include <array>

std::array<QString, 4> algebra1MathsTheory(int subTopic);

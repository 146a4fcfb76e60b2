#pragma once
// The four topic-note paragraphs of each sub-topic of the ALGEBRA 0 window.

#include <QString>
#include <array>

std::array<QString, 4> algebra0Theory(int subTopic);

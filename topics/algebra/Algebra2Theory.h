#pragma once
// The topic notes of the Algebra 2 window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> algebra2Theory(int subTopic);

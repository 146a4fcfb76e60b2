#pragma once
// The four theory paragraphs of each "Triangle Angles" sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> triangleAnglesTheory(int subTopic);

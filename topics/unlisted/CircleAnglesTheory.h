#pragma once

#include <QString>
#include <array>

// The four note paragraphs of sub-topic `subTopic` of the circle window.
std::array<QString, 4> circleAnglesTheory(int subTopic);

#pragma once
// The four paragraphs of topic notes of each hardware sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> computerHardwareTheory(int subTopic);

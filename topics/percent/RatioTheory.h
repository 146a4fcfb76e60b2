#pragma once
// The notes of the Ratio window: four paragraphs per sub-topic (some empty).

#include <QString>
#include <array>

std::array<QString, 4> ratioTheory(int subTopic);

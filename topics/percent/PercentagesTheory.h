#pragma once
// The notes of the Percentages window: four paragraphs per sub-topic (some empty).

#include <QString>
#include <array>

std::array<QString, 4> percentagesTheory(int subTopic);

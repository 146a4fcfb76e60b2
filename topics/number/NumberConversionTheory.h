#pragma once
// The notes of the Number Conversion window: four paragraphs per sub-topic (some empty).

#include <QString>
#include <array>

std::array<QString, 4> numberConversionTheory(int subTopic);

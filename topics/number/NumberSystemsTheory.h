#pragma once
// The topic notes of the "Number Systems" chapter: four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> numberSystemsTheory(int subTopic);

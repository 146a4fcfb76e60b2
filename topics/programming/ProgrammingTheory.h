#pragma once
// The topic notes of the programming window: four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> programmingTheory(int subTopic);

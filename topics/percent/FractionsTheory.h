#pragma once
// The topic notes of the "Fractions" chapter: up to four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> fractionsTheory(int subTopic);

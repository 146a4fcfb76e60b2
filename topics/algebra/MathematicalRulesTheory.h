#pragma once
// The topic notes of the Mathematical Rules window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> mathematicalRulesTheory(int subTopic);

#pragma once
// The topic notes of the Graphing window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> graphingTheory(int subTopic);

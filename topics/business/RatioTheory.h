#pragma once
// The topic notes of the "Ratio Analysis" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> ratioAnalysisTheory(int subTopic);

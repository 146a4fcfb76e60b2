#pragma once
// The topic notes of the Data Analysis window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> dataAnalysisTheory(int subTopic);

#pragma once
// The topic notes of the Laws window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> lawsTheory(int subTopic);

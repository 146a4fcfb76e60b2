#pragma once
// The topic notes of the binary numbers window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> binaryNumbersTheory(int subTopic);

#pragma once
// The topic notes of the complex numbers window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> complexNumbersTheory(int subTopic);

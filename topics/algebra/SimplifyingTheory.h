#pragma once
// The topic notes of the Simplifying window, four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> simplifyingTheory(int subTopic);

#pragma once
// The topic notes of the "Roots" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> rootsTheory(int subTopic);

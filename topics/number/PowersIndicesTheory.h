#pragma once
// The topic notes of the "Powers and Indices" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> powersIndicesTheory(int subTopic);

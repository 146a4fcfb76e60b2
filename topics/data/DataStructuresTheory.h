#pragma once
// The four paragraphs of topic notes of each data-structure sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> dataStructuresTheory(int subTopic);

#pragma once
// The four paragraphs of topic notes of each Computer Systems sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> computerSystemsTheory(int subTopic);

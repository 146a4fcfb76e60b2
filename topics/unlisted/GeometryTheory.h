#pragma once
// The topic notes of the geometry window, up to four paragraphs per sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> geometryTheory(int subTopic);

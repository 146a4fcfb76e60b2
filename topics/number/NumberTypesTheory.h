#pragma once
// The notes of the Number Types window: four paragraphs per sub-topic (some empty).

#include <QString>
#include <array>

std::array<QString, 4> numberTypesTheory(int subTopic);

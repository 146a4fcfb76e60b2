#pragma once
// The topic notes of the compound measures window: one set of four paragraphs
// for the mass family (sub-topics 0 to 2), one for the travel family (3 to 5).

#include <QString>
#include <array>

std::array<QString, 4> compoundMeasuresTheory(int subTopic);

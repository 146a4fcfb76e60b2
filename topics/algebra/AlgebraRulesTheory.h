#pragma once
// The topic notes of the Algebra Rules window: four paragraphs.

#include <QString>
#include <array>

std::array<QString, 4> algebraRulesTheory();

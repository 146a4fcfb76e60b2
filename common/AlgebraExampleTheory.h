#pragma once
// The topic notes of the worked examples the two algebra 1 windows share,
// four paragraphs each (the formula's last two are empty).

#include <QString>
#include <array>

std::array<QString, 4> areaFormulaTheory();
// One text serves the four like-term sums.
std::array<QString, 4> likeTermsTheory();

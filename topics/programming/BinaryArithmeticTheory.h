#pragma once
// The notes of each binary-arithmetic sub-topic, four paragraphs (empty
// where a sub-topic has fewer).

#include <QString>
#include <array>

std::array<QString, 4> binaryArithmeticTheory(int subTopic);

#pragma once
// The topic notes of the Linear Equations window: one set for the simple
// equations, one for those solved on random numbers.

#include <QString>
#include <array>

std::array<QString, 4> linearEquationsTheory(int subTopic);

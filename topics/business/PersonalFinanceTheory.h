#pragma once
// The topic notes of the "Personal Finance" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> personalFinanceTheory(int subTopic);

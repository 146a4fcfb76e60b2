#pragma once
// The topic notes of the "Financial Accounts" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> accountsTheory(int subTopic);

#pragma once
// The topic notes of the "Workforce Performance and Production" chapter, by sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> workforceTheory(int subTopic);

#pragma once
// The four paragraphs of notes of each Data Handling sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> dataHandlingTheory(int subTopic);

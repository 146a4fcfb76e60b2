#pragma once
// The four paragraphs of topic notes of each data-files sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> dataFilesTheory(int subTopic);

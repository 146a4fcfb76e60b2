#pragma once
// The four theory paragraphs of each instructions-and-control sub-topic.

#include <QString>
#include <array>

// Empty paragraphs for any other sub-topic.
std::array<QString, 4> controlTheory(int subTopic);

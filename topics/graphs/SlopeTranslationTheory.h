#pragma once
// The four theory paragraphs of each "Slope and Translation" sub-topic.

#include <QString>
#include <array>

std::array<QString, 4> slopeTranslationTheory(int subTopic);

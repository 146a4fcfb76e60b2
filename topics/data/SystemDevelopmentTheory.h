#pragma once
// The four paragraphs of topic notes of each System Development sub-topic;
// they do not depend on the page.

#include <QString>
#include <array>

std::array<QString, 4> systemDevelopmentTheory(int subTopic);

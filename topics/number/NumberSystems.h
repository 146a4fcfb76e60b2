#pragma once
// The "Number Systems" chapter: column addition and subtraction, long
// multiplication and division, place value and counting, signed and decimal
// arithmetic, directed numbers, sequences, a temperature flowchart and
// matrices. Fourteen sub-topics on the topic-window template.

#include "frame/TopicWindowOf.h"

class NumberSystems : public TopicWindowOf<NumberSystems, "NumberSystems", 51> {
public:
    NumberSystems();

    // The window's values; they survive closing the window. Each start value
    // is set in one place: every set-up (resetValues), the set-up of the
    // sub-topic that uses it (its row), or here where it is set only once.
    float ValueX = 0;
    float ValueY = 0;
    float ValueA = 0;
    float ValueB = 0;
    float ValueC = 0;
    int16_t ScreenIndex = 0;
    float CountValue = 0;
    int16_t AddMode = vb::False;
    float Temperature = 0;
    int16_t CelsiusInput = vb::False;
    float FirstTerm = 0;
    float CommonDifference = 0;
    int16_t TermCount = 0;

protected:
    void resetValues() override;

private:
    std::vector<SubTopicSpec> rows();
};

#pragma once
// The "Number Systems" chapter: column addition and subtraction, long
// multiplication and division, place value and counting, signed and decimal
// arithmetic, directed numbers, sequences, a temperature flowchart and
// matrices. Fourteen sub-topics on the topic-window template.

#include "frame/TopicTemplate.h"

class NumberSystems : public TopicTemplate {
public:
    NumberSystems();
    static NumberSystems& instance() { return vb::Windows::get<NumberSystems>(); }

    static constexpr int16_t Slot = 51;

    // The window's values; they survive closing the window.
    float ValueX = 23.6f;
    float ValueY = 13.5f;
    float ValueA = 63.2f;
    float ValueB = 51.723f;
    float ValueC = 100;
    int16_t ScreenIndex = 0;
    float CountValue = 0;
    int16_t AddMode = vb::False;
    float Temperature = 53;
    int16_t CelsiusInput = vb::False;
    float FirstTerm = -7;
    float CommonDifference = 3;
    int16_t TermCount = 5;

protected:
    void resetValues() override;
};

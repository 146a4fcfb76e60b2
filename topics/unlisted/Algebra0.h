#pragma once
// The "ALGEBRA 0" window: a first look at algebra in eight sub-topics: a
// rectangle's perimeter and area, two expressions on a beam balance, twelve
// rules of shorthand stepped one more per press, an expression reduced in the
// order of operations, three kinds of equations solved line by line, and like
// terms combined. No contents node or menu opens it; the tools and the tests
// open it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

#include <cstdint>

class Algebra0 : public TopicWindowOf<Algebra0, "Algebra0", 137> {
public:
    Algebra0();

    // The student's values; every set-up gives the sub-topic's prompts their defaults.
    float SideA = 0;
    float SideB = 0;
    float N1 = 0, N2 = 0, N3 = 0, N4 = 0, N5 = 0, N6 = 0, N7 = 0, N8 = 0;
    float ValueA = 0;
    float ValueB = 0;
    // The order-of-operations example writes its random values here as well.
    float ValueC = 0;
    float ValueD = 0;
    int16_t ValueE = 0;
    // Rules shown after the first (0 to 11): only "Next Example" changes it,
    // so it outlasts sub-topic changes and closing the window.
    int16_t RuleStep = 0;

    static constexpr int RulesSubTopic = 2;

    // "Show calculations." redraws with the answers of the rules; they stay
    // shown until "Next Example" or the next set-up.
    AnswerDisplay answerDisplay() const override { return AnswerDisplay::PictureAfterRedraw; }
    void Proc_1() override;
    void Trigger_Click(int index) override;

protected:
    void loadStartValues() override;
    bool drawingEndsReveal() const override { return false; }

private:
    void nextExample();
};

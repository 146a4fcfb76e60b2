#pragma once
// The "Mathematical Rules" chapter: the sign rules of multiplication and
// division, the identities and inverses of addition and multiplication, and
// inequalities with a number line. Six sub-topics on the topic-window
// template; the answers show only in the drawing after the show-calculations
// command.

#include "frame/TopicWindowOf.h"

class MathematicalRules : public TopicWindowOf<MathematicalRules, "MathematicalRules", 69> {
public:
    MathematicalRules();

    // Set when the window is loaded; sub-topics share them (a of the sign
    // rules is v1 of the inequalities, x and n serve two sub-topics each).
    float FirstNumber = 0;
    float SecondNumber = 0;
    float IdentityX = 0;
    float ValueN = 0;

    AnswerDisplay answerDisplay() const override { return AnswerDisplay::PictureAfterSetUp; }

protected:
    void loadStartValues() override;
    void beforeDrawing() override;
};

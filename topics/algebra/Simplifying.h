#pragma once
// The "Simplifying" chapter: removing brackets and factorising, six fixed
// expressions in a, b and c worked step by step in letters down the left and,
// after the show-calculations command, with the student's values on the
// right. The value of the expression always closes the left column.

#include "frame/TopicWindowOf.h"

class Simplifying : public TopicWindowOf<Simplifying, "Simplifying", 71> {
public:
    Simplifying();

    // a, b and c: set when the window is loaded; every sub-topic that uses a
    // letter shares its value.
    float SimplifyingA = 0;
    float SimplifyingB = 0;
    float SimplifyingC = 0;

    AnswerDisplay answerDisplay() const override { return AnswerDisplay::PictureAfterSetUp; }

protected:
    void loadStartValues() override;
};

#pragma once
// The "Laws" chapter: the associative, commutative and distributive laws, and
// subtraction and division that obey neither, worked on three whole numbers
// a, b and c. Five sub-topics on the topic-window template; the answers show
// only in the drawing after the show-calculations command.

#include "frame/TopicWindowOf.h"

class Laws : public TopicWindowOf<Laws, "Laws", 65> {
public:
    Laws();

    // a, b and c: set when the window is loaded, kept across sub-topics.
    float LawsA = 0;
    float LawsB = 0;
    float LawsC = 0;

    AnswerDisplay answerDisplay() const override { return AnswerDisplay::PictureAfterSetUp; }

protected:
    void loadStartValues() override;
};

#pragma once
// The "Algebra Rules" chapter: twelve rules of algebraic shorthand, shown one
// more at each "Next Example", worked with the student's a and b after the
// show-calculations command. Its SubTopic entry is no choice of drawing but
// the index of the last rule shown (0 to 11).

#include "common/AlgebraRulesDrawing.h"
#include "frame/TopicWindowOf.h"

class AlgebraRules : public TopicWindowOf<AlgebraRules, "AlgebraRules", 66> {
public:
    AlgebraRules();

    // a and b: set when the window is loaded; entries are stored as their magnitudes.
    float AlgebraRulesA = 0;
    float AlgebraRulesB = 0;

    // Rules shown at most.
    static constexpr int RuleCount = AlgebraRuleCount;

    AnswerDisplay answerDisplay() const override { return AnswerDisplay::PictureAfterSetUp; }
    // One sub-topic, whatever the rule counter says.
    const SubTopicSpec* currentSubTopic() const override;
    // The set-up ends the reveal after its drawing (see drawingEndsReveal).
    void Proc_1() override;
    // Its extra buttons act on this window: it becomes CurrentForm first.
    void Trigger_Click(int index) override;

protected:
    void loadStartValues() override;
    bool takeInput(int index) override;
    bool drawingEndsReveal() const override { return false; }

private:
    void nextExample();
    void drawRules();
};

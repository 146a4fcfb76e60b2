#pragma once
// The "GEOMETRY" window: nine constructions with compasses and a straight
// edge, each drawn whole after its set-up and then, from the first click of
// the step button, one step more per click. Three of them start from an angle
// the student types. No contents node opens it; the tools and the tests open
// it by name on a sub-topic.

#include "frame/TopicWindowOf.h"

#include <cstdint>

class Geometry : public TopicWindowOf<Geometry, "Geometry", 128> {
public:
    Geometry();

    // The last step on show, counted from 0 (0 is step 1); the drawings wrap
    // it at their step count.
    int16_t ConstructionStep = 0;
    // False: the whole construction is drawn; true: steps 1 to ConstructionStep + 1.
    bool StepsStarted = false;
    // Whole degrees, 10 to 90 either sign; the fixed 90 and 45 construction
    // keeps its working angles here as well.
    int16_t ConstructionAngle = 50;

    // The step button: the first click after a set-up starts at step 1.
    void nextStep();

    // The sub-topics with the angle prompt.
    static constexpr int BisectAngleSubTopic = 3;
    static constexpr int RhombusSubTopic = 4;
    static constexpr int RepeatAngleSubTopic = 6;

protected:
    void resetValues() override;
};

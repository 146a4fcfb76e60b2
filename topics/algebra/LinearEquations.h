#pragma once
// The "Equations" chapter: four simple linear equations solved for x step by
// step on the student's n1 and Result, each step with a note beside it, and
// three equations solved on whole numbers from 1 to 9 drawn afresh at every
// redraw ("New Values" draws another example). The solution always shows: no
// show-calculations command, nothing drawn into Calcbox.

#include "frame/TopicWindowOf.h"

#include <cstdint>

class LinearEquations : public TopicWindowOf<LinearEquations, "LinearEquations", 72> {
public:
    LinearEquations();

    // n1 and Result of the simple equations; every set-up starts them again.
    static constexpr int16_t StartN1 = 5;
    static constexpr int16_t StartResult = 2;
    int16_t NumberN1 = StartN1;
    int16_t EquationResult = StartResult;

    // Its extra buttons act by index on this window, whichever window was current.
    void Trigger_Click(int index) override;

protected:
    void resetValues() override;
};

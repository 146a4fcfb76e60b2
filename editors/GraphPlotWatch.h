#pragma once
// Watches one plot of the graph editor: the plot stops when Esc is pressed or
// when its work passes a time budget; between samples the window repaints,
// as EvaluationWatch lets it.

#include "editors/EvaluationWatch.h"

class GraphPlotWatch : public EvaluationWatch {
public:
    // Long enough for the widest range of any sensible equation.
    static constexpr int defaultBudgetMs = 1500;

    // Asked before each sample: false once the plot is to stop.
    bool carryOn();
    bool overBudget() const { return overBudget_; }

    static void setBudgetMs(int budget); // tests; defaultBudgetMs unless set

private:
    bool overBudget_ = false;
};

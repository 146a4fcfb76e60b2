/*
 * Answers before each plot sample whether to go on: Esc, or elapsed time reaching the budget,
 * stops the plot, and otherwise answerEventsAt decides.
 */
#include "editors/GraphPlotWatch.h"

#include "platform/ResetHooks.h"

namespace {

int g_plotBudgetMs = GraphPlotWatch::defaultBudgetMs;

const vb::ResetRegistration kPlotWatchReset(
    "graph plot watch", [] { g_plotBudgetMs = GraphPlotWatch::defaultBudgetMs; });

} // namespace

void GraphPlotWatch::setBudgetMs(int budget)
{
    g_plotBudgetMs = budget;
}

bool GraphPlotWatch::carryOn()
{
    if (escaped() || overBudget_)
        return false;
    const qint64 now = elapsedMs();
    if (now >= g_plotBudgetMs) {
        // Latched, so every later call returns false at once.
        overBudget_ = true;
        return false;
    }
    return answerEventsAt(now);
}

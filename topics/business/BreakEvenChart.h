#pragma once
// The break-even window's whole drawing: the chart with its vertical title and
// summary rows on Picture1, and the two calculations worked step by step on
// Picture2, with the summary rows again. Every text prints at zoom step 1.

class BreakEven;

void ShowBreakEvenChart(BreakEven& window);

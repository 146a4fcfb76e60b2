#pragma once
// The five supply-and-demand diagrams, each on the price and quantity axes,
// with its values, its calculation where it has one, and its notes written
// into the window's notes label. Every text prints at zoom step 1.

class SupplyDemand;

// Diagram `number` (0 to 4, in the order of the window's list) on the window's
// cleared picture.
void drawSupplyDemandDiagram(SupplyDemand& window, int number);

// The price and quantity scales, the two axes and their titles.
void DrawPriceQuantityAxes();

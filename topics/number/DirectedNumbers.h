#pragma once
// Directed numbers (Number Systems): x + y or x - y, switched by the window's
// second button, with bars and a number line from -100 to 100.

class NumberSystems;

void DrawDirectedNumbers(NumberSystems& window);

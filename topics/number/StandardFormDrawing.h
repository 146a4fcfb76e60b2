#pragma once
// The drawing of four powers with different bases: why their indices cannot
// be combined, shown by evaluating each power and then the whole expression.

class PowersIndices;

void DrawStandardFormProduct(PowersIndices& window);

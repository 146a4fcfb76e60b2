#pragma once
// Adding and subtracting signed values with bar charts drawn to scale (Number
// Systems, "Further Addition" and "Further Subtraction").

class NumberSystems;

void DrawFurtherAddition(NumberSystems& window);
void DrawFurtherSubtraction(NumberSystems& window);

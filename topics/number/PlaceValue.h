#pragma once
// Place value and counting (Number Systems, "Types of Numbers"): four screens
// stepped by the window's Count button.

class NumberSystems;

void DrawPlaceValue(NumberSystems& window);

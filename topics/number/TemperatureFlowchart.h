#pragma once
// The temperature-conversion flowchart (Number Systems): input, the decision
// on the unit, the three processes of each branch with the branch taken
// coloured, the result in the display, a thermometer with both scales and the
// formula worked out.

class NumberSystems;

void DrawTemperatureFlowchart(NumberSystems& window);

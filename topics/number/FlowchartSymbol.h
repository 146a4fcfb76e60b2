#pragma once
// The flowchart symbols of the temperature example: input/output, process,
// decision and display, each with two lines of text and a small caption. Its
// own geometry, not the diagram symbols of the common library.

#include <QString>
#include <cstdint>

// The symbols' fill, the pale yellow of the flowchart's panel.
constexpr int32_t FlowchartFillColour = 254 + 243 * 256 + 171 * 65536;

// Kind is "InputOutput", "ComputerProcess", "Decision" or "visual display";
// any other draws nothing. (X, Y) is the top centre of the symbol, the middle
// of the display; Text2 is not shown on the display. The pen is black
// afterwards. A failing statement is skipped.
void DrawFlowchartSymbol(
    int16_t X, int16_t Y, const QString& Kind, const QString& Text1, const QString& Text2, int32_t Colour);

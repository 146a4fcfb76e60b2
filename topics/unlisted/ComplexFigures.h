#pragma once
// The drawing procedures every complex-number drawing shares: the polar form
// with its angle sign, the r and j axes of the left-hand phasor diagram (origin
// (200, 140)), the right-hand frame of the circuit drawings (origin (430,
// 220)), the dotted rule between groups of values, a phasor from an origin
// scaled to a given length, and the left-hand diagram moved beside a long
// column.

#include "common/PlacedTexts.h"
#include "topics/unlisted/PhasorLabelPlaces.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class ComplexNumbers;

// "Polar form = " & AmplitudeText in Colour (Bold: the flag in, the printed
// width out), then the angle sign from just after it and the angle written
// over the sign's base stroke in the weight given.
void PrintPolarForm(int16_t X, int16_t Y, const QString& AmplitudeText, float Angle, int32_t Colour, int16_t& Bold);
void printPolarForm(int16_t x, int16_t y, const QString& amplitudeText, float angle, int32_t colour, bool bold);

// A polar form of a column, as printPolarForm prints it.
struct PolarFormAt {
    int16_t x;
    QString amplitudeText;
    float angle;
    bool bold;
};

// The right-hand column of values beside a phasor diagram keeps its place
// unless long values would carry one of its rows or polar forms past the
// picture's edge; then all of it moves left by the one shift that ends the
// widest there (never left of 0). The shift, 0 where it fits.
int16_t rightColumnShift(std::initializer_list<std::span<const PlacedText>> rowGroups, const ValueTexts& values,
    std::initializer_list<PolarFormAt> polarForms);
std::vector<PlacedText> movedLeft(std::span<const PlacedText> rows, int16_t shift);

void DrawComplexAxes();
void DrawPhasorFrame();
// A dotted grey rule 175 long from (x, y).
void DrawDottedRule(int16_t x, int16_t y);

// A phasor by its magnitude and its angle in degrees.
struct PhasorSize {
    float magnitude;
    float angle;
};
// The scale of the phasor diagram at the axes' origin, made smaller where a
// phasor's tip and its label would lie past the picture's top, bottom or
// left edge, so that every phasor keeps its direction and stays in sight;
// also, where given, no tip more than roomRight right of the origin.
float phasorScaleInside(
    float scale, std::initializer_list<PhasorSize> phasors, int16_t originX = 200, double roomRight = 0);

// Origins of the two phasor diagrams.
inline constexpr int16_t AxesOriginX = 200;
inline constexpr int16_t AxesOriginY = 140;
inline constexpr int16_t FrameOriginX = 430;
inline constexpr int16_t FrameOriginY = 220;
// How far the left-hand diagram's r axis reaches right of its origin.
inline constexpr double AxesRightArm = 115;

// The left-hand phasor diagram: its origin's x, its width against the one
// it has beside the column in its place (its phasors' scale follows), and
// whether it stands moved beside a long column (its phasors then also kept
// inside its narrower axes).
struct PhasorDiagram {
    int16_t originX = AxesOriginX;
    float widthFactor = 1;
    bool besideLongColumn = false;
};

// The diagram in its place while the column stands in its own (shift 0);
// else moved left, and made narrower where it must, so that its axes' labels
// end before columnX, and its "-j" before bottomRowX.
PhasorDiagram diagramLeftOf(int16_t shift, double columnX, double bottomRowX = 1e9);
void DrawComplexAxes(const PhasorDiagram& diagram);

// The diagram's axes labels, and the right-hand frame's axes and note, taken
// in a drawing's places.
void takeAxes(TakenPlaces& places, const PhasorDiagram& diagram);
void takeFrame(TakenPlaces& places);

// A phasor of the diagram from its origin with the scale given (times the
// diagram's width), its labels at their own places where no other text lies
// there, else at the nearest free place (see drawPhasorClearOf).
void drawDiagramPhasor(const PhasorDiagram& diagram, TakenPlaces& places, float scale, float magnitude, float angle,
    const QString& realLabel, const QString& imagLabel, int32_t colour);

// The same with the scale `length` / |scaleBy| (the whole statement fails,
// nothing drawn, where that scale cannot be worked out).
void drawDiagramPhasorOfLength(const PhasorDiagram& diagram, TakenPlaces& places, float length, float scaleBy,
    float magnitude, float angle, const QString& realLabel, const QString& imagLabel, int32_t colour);

// The start of every drawing: the calculations panel's height.
void setUpComplexDrawing(ComplexNumbers& window, int calcboxHeight);
// The switch to the calculations panel (offset 0, scale 1).
void useComplexCalcbox(ComplexNumbers& window);

// Where the result of a line of working stands: after its formula (a root
// or a fraction), or, where it would pass the panel's edge there, on the line
// below from x 30, broken before a " = " where it is still too long. The
// lines after it move down as far (drop).
struct WorkingResult {
    bool below = false;
    int lines = 1;
    int drop() const;
};
// Where the stacked fraction of Row ends (its x where it cannot be measured).
double fractionEnd(const PlacedText& row, const ValueTexts& values);
// The place of Row's text (after the current x, Row.x on) after a formula
// ending at FormulaEnd.
WorkingResult workingResult(double formulaEnd, const PlacedText& row, const ValueTexts& values);
// Prints Row (after the formula just printed, at y Row.y) at its place.
void printWorkingResult(const WorkingResult& place, const PlacedText& row, const ValueTexts& values);
// The panel made Drop taller than Height, where Drop is more than 0.
void growComplexCalcbox(ComplexNumbers& window, int height, int drop);

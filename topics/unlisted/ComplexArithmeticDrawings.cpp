/*
 * Draws the four worked examples that combine two complex numbers: sums and differences of
 * rectangular numbers, products and quotients of polar ones. Each public entry hands a constant
 * operation record to one of two shared drawers, which differ only through that record's colours,
 * formulas and sign. A drawer works the numbers once and keeps them as texts held by key. It
 * measures how far the right-hand column of rows must move left and lays the phasor diagram out
 * left of it. It takes every text's place before drawing the phasors among them, and ends with the
 * working on the calculations panel.
 */
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexArithmetic.h"
#include "topics/unlisted/ComplexDrawings.h"
#include "topics/unlisted/ComplexFigures.h"
#include "topics/unlisted/ComplexNumbers.h"

#include <span>
#include <utility>
#include <vector>

namespace {

// What tells subtraction from addition: the operation, the colours and the
// formulas in words.
struct RectangularOperation {
    bool subtract;
    int32_t first; // the first number's rows and phasor
    int32_t second; // the second number's rows and phasor
    // The result's colours: its phasor, its rectangular row, its polar form and the two formula
    // lines; the difference draws all four in 2, the sum draws all in 6 but the polar form in 12.
    int32_t resultPhasor, result, resultPolar, formulas;
    const char* realFormula;
    const char* imaginaryFormula;
    const char* sign; // between the two numbers in the working
};

constexpr RectangularOperation SumOperation { false, 2, 1, 6, 6, 12, 6,
    "Resultant real value = 1st real No. + 2nd real No.",
    "Resultant imaginary value = 1st imaginary No. + 2nd imaginary No.", " + " };
constexpr RectangularOperation DifferenceOperation { true, 4, 12, 2, 2, 2, 2,
    "Resultant real value = 1st real No - 2nd real No.",
    "Resultant imaginary value = 1st imaginary No - 2nd imaginary No.", " - " };

void drawRectangularOperation(ComplexNumbers& window, const RectangularOperation& op)
{
    setUpComplexDrawing(window, 148);
    const float r1 = window.FirstReal, j1 = window.FirstImaginary;
    const float r2 = window.SecondReal, j2 = window.SecondImaginary;
    // One call works the sum or difference together with every amplitude, every angle and the
    // combined scale; nothing below recomputes them.
    const RectangularSum s = combineRectangular(r1, j1, r2, j2, op.subtract);
    const QString rst = realText(s.r), jst = jText(s.j), ast = realText(s.amplitude);
    const ValueTexts t { { "R1", realText(r1) }, { "J1", jText(j1) }, { "R2", realText(r2) }, { "J2", jText(j2) },
        { "RS", rst }, { "JS", jst }, { "sign", QString::fromUtf8(op.sign) } };

    const PlacedText firstRows[] = {
        { 400, 40, "1st Real No. = {R1}", op.first, 8, true },
        { 400, 60, "1st Imaginary No. = {J1}", op.first, 8, true },
        { 400, 80, "1st Rectangular No. = {R1} {J1}", op.first, 8, true },
    };
    const PlacedText secondRows[] = {
        { 400, 100, "2nd Real No. = {R2}", op.second, 8, true },
        { 400, 120, "2nd Imaginary No. = {J2}", op.second, 8, true },
        { 400, 140, "2nd Rectangular No. = {R2} {J2}", op.second, 8, true },
    };
    const PlacedText resultRows[] = { { 400, 160, "Result = {RS} {JS}", op.result, 8, true } };
    // rightColumnShift measures the three blocks of rows and the result's polar form, all at x
    // 400, and returns how far left the column must start; a shift of 30 puts it at x 370, and the
    // diagram is laid out left of that.
    const int16_t shift = rightColumnShift({ firstRows, secondRows, resultRows }, t, { { 400, ast, s.angle, true } });
    const auto columnX = int16_t(400 - shift);
    const PhasorDiagram diagram = diagramLeftOf(shift, columnX);
    const PlacedText formulas[] = { { -20, 280, op.realFormula, op.formulas, 8, true },
        { -20, 300, op.imaginaryFormula, op.formulas, 8, true } };
    // The axes, every row, the polar form at y 180 and both formula lines are taken before any
    // phasor is drawn, so each drawDiagramPhasor call receives a record that already holds them.
    TakenPlaces places;
    takeAxes(places, diagram);
    for (std::span<const PlacedText> rows : { std::span<const PlacedText>(firstRows),
             std::span<const PlacedText>(secondRows), std::span<const PlacedText>(resultRows) })
        places.take(movedLeft(rows, shift), t);
    places.takePolarForm(columnX, 180, ast, s.angle, true);
    places.take(formulas, t);
    DrawComplexAxes(diagram);
    printPlacedTexts(movedLeft(firstRows, shift), t);
    // The dotted rules at y 96 and 156 part the first block (rows 40 to 80) from the second (100
    // to 140), and the second from the result at 160.
    DrawDottedRule(columnX, 96);
    printPlacedTexts(movedLeft(secondRows, shift), t);
    DrawDottedRule(columnX, 156);
    // Moved beside a long column, every phasor stays inside the diagram.
    const float scale = diagram.besideLongColumn ? phasorScaleInside(s.scale,
                            { { s.amplitude1, s.angle1 }, { s.amplitude2, s.angle2 }, { s.amplitude, s.angle } },
                            diagram.originX, AxesRightArm)
                                                 : s.scale;
    // The two given numbers are labelled with their own parts and the result with the sum texts;
    // all three calls get the same places record.
    drawDiagramPhasor(diagram, places, scale, s.amplitude1, s.angle1, realText(r1), jText(j1), op.first);
    drawDiagramPhasor(diagram, places, scale, s.amplitude2, s.angle2, realText(r2), jText(j2), op.second);
    drawDiagramPhasor(diagram, places, scale, s.amplitude, s.angle, rst, jst, op.resultPhasor);
    printPlacedTexts(movedLeft(resultRows, shift), t);
    printPolarForm(columnX, 180, ast, s.angle, op.resultPolar, true);
    printPlacedTexts(formulas);

    // On the calculations panel the working fills {sign} from op.sign, so one pair of rows reads
    // as a sum or as a difference.
    useComplexCalcbox(window);
    printPlacedTexts(
        {
            { .x = 10, .y = 25, .text = "Resultant real value = {R1}{sign}{R2} = {RS}", .colour = 9, .brokenStep = 12 },
            { .x = 10,
                .y = 50,
                .text = "Resultant imaginary value = {J1}{sign}{J2} = {JS}",
                .colour = 9,
                .brokenStep = 12 },
            { 10, 75, "Rectangular Result = {RS} {JS}", 9 },
        },
        t);
    printPolarForm(10, 100, ast, s.angle, 9, false);
}

// What tells division from multiplication: the operation, the colours, the
// formulas in words and the working of the amplitude.
struct PolarOperation {
    bool divide;
    // Colours: a number's amplitude, rectangular form and phasor; its angle.
    int32_t first, firstAngle;
    int32_t second, secondAngle;
    int32_t result, resultAngle;
    // Whether the dotted rule under the first number's rows is drawn before or after that number's
    // phasor; only the order of the two steps changes.
    bool ruleBeforeFirstPhasor;
    std::span<const PlacedText> formulas; // the amplitude and phase in words
    std::span<const PlacedText> amplitudeWorking; // on the calculations panel
    const char* sign;
};

constexpr PlacedText ProductFormulas[] = {
    { -20, 280, "Resultant Amplitude = Polar Amplitude A × Polar Amplitude B", 12, 8, true },
    { -20, 300, "Resultant Phase = Phase Angle A + Phase Angle B", 5, 8, true },
};
constexpr PlacedText ProductWorking[] = {
    { .x = 10, .y = 25, .text = "Resultant Amplitude = {At} × {Bt} = {ARt}", .colour = 9, .brokenStep = 12 },
};
// The amplitude line is a fraction, A over B, followed by an equals sign, where the product writes
// its formula on one line.
constexpr PlacedText QuotientFormulas[] = {
    { .x = -20,
        .y = 280,
        .text = "Resultant Amplitude",
        .colour = 5,
        .bold = true,
        .numerator = "Polar Amplitude A",
        .denominator = "Polar Amplitude B",
        .addEquals = true },
    { -20, 300, "Resultant Phase = Phase Angle A - Phase Angle B", 12, 8, true },
};
// The second row goes on along the same line after the fraction, ending the amplitude with its
// value.
constexpr PlacedText QuotientWorking[] = {
    { .x = 10,
        .y = 25,
        .text = "Resultant Amplitude",
        .colour = 9,
        .numerator = "{At}",
        .denominator = "{Bt}",
        .addEquals = true },
    { .x = 10, .y = 25, .text = " = {ARt}", .colour = 9, .afterPrevious = true },
};

// The result's "Rectangular form" row on one line, and with its j part on
// the line below, indented.
constexpr PlacedText resultFormOnOneLine(int16_t y, int32_t colour)
{
    return { 400, y, "Rectangular form {rR}{jR}", colour, 8, true };
}
std::vector<PlacedText> resultFormOnTwoLines(int16_t y, int32_t colour)
{
    // The j part goes 20 lower, at x 420, 20 right of the row's start.
    return { { 400, y, "Rectangular form {rR}", colour, 8, true }, { 420, int16_t(y + 20), "{jR}", colour, 8, true } };
}

// The product and the quotient use the same six colours in swapped pairs: each number's amplitude
// colour trades places with its angle colour (1 and 9, 4 and 2, 12 and 5).
constexpr PolarOperation ProductOperation { false, 1, 9, 4, 2, 12, 5, false, ProductFormulas, ProductWorking, " + " };
constexpr PolarOperation QuotientOperation { true, 9, 1, 2, 4, 5, 12, true, QuotientFormulas, QuotientWorking, " - " };

void drawPolarOperation(ComplexNumbers& window, const PolarOperation& op)
{
    setUpComplexDrawing(window, 148);
    const float a = window.PolarAmpA, thetaA = window.PhaseAngleA;
    const float b = window.PolarAmpB, thetaB = window.PhaseAngleB;
    // The two given numbers in rectangular form, shown in their "Rectangular form" rows and as the
    // labels of their phasors.
    const RectangularNumber na = rectangularOf(a, thetaA), nb = rectangularOf(b, thetaB);
    const PolarResult p = combinePolar(a, thetaA, b, thetaB, op.divide);
    const QString at = realText(a), bt = realText(b), art = realText(p.amplitude);
    const QString ra = realText(na.r), ja = jText(na.j), rb = realText(nb.r), jb = jText(nb.j);
    const QString rr = realText(p.rectangular.r), jr = jText(p.rectangular.j);
    const ValueTexts t { { "At", at }, { "Bt", bt }, { "ARt", art }, { "thA", angleText(thetaA) },
        { "thB", angleText(thetaB) }, { "thR", angleText(p.angle) }, { "ra", ra }, { "ja", ja }, { "rb", rb },
        { "jb", jb }, { "rR", rr }, { "jR", jr }, { "thAr", realText(thetaA) }, { "thBr", realText(thetaB) },
        { "sign", QString::fromUtf8(op.sign) } };

    const PlacedText firstRows[] = { { 400, 20, "Polar Amplitude A = {At}", op.first, 8, true },
        { 400, 40, "Phase Angle A = {thA}", op.firstAngle, 8, true } };
    const PlacedText firstForm[] = { { 400, 80, "Rectangular form {ra}{ja}", op.first, 8, true } };
    const PlacedText secondRows[] = { { 400, 100, "Polar Amplitude B = {Bt}", op.second, 8, true },
        { 400, 120, "Phase Angle B = {thB}", op.secondAngle, 8, true } };
    const PlacedText secondForm[] = { { 400, 160, "Rectangular form {rb}{jb}", op.second, 8, true } };
    const PlacedText resultRows[] = { { 400, 180, "Resultant Amplitude = {ARt}", op.result, 8, true },
        { 400, 200, "Resultant Phase = {thR}", op.resultAngle, 8, true } };
    // Measures the whole column with a given result form, together with the three polar forms at x
    // 400; the result form is the only part that changes between calls.
    const auto shiftWith = [&](std::span<const PlacedText> resultForm) {
        return rightColumnShift({ firstRows, firstForm, secondRows, secondForm, resultRows, resultForm }, t,
            { { 400, at, thetaA, true }, { 400, bt, thetaB, true }, { 400, art, p.angle, true } });
    };
    // A result too wide to stand on one line without crowding the diagram
    // (or, at the picture's left edge, without passing its right one) goes
    // on over two lines where that leaves the column further right.
    std::vector<PlacedText> resultForm { resultFormOnOneLine(240, op.result) };
    int16_t shift = shiftWith(resultForm);
    // The two-line form is kept only when it gives a strictly smaller shift: a one-line shift of
    // 60 against 40 over two lines puts the column at x 360 rather than 340; an equal shift keeps
    // one line.
    if (diagramLeftOf(shift, 400 - shift).widthFactor < 1) {
        std::vector<PlacedText> twoLines = resultFormOnTwoLines(240, op.result);
        if (const int16_t twoLinesShift = shiftWith(twoLines); twoLinesShift < shift) {
            resultForm = std::move(twoLines);
            shift = twoLinesShift;
        }
    }
    const auto columnX = int16_t(400 - shift);
    const PhasorDiagram diagram = diagramLeftOf(shift, columnX);
    // Unlike the sums, the scale is always fitted inside the diagram here; the right arm of the
    // axes counts only beside a long column, and 0 is passed otherwise.
    const float scale = phasorScaleInside(p.scale, { { a, thetaA }, { b, thetaB }, { p.amplitude, p.angle } },
        diagram.originX, diagram.besideLongColumn ? AxesRightArm : 0);
    TakenPlaces places;
    takeAxes(places, diagram);
    for (std::span<const PlacedText> rows :
        { std::span<const PlacedText>(firstRows), std::span<const PlacedText>(firstForm),
            std::span<const PlacedText>(secondRows), std::span<const PlacedText>(secondForm),
            std::span<const PlacedText>(resultRows), std::span<const PlacedText>(resultForm) })
        places.take(movedLeft(rows, shift), t);
    // The polar forms stand at y 60, 140 and 220, each between a number's angle row and its
    // rectangular form, and are taken before any phasor is drawn.
    places.takePolarForm(columnX, 60, at, thetaA, true);
    places.takePolarForm(columnX, 140, bt, thetaB, true);
    places.takePolarForm(columnX, 220, art, p.angle, true);
    places.take(op.formulas, t);
    DrawComplexAxes(diagram);
    printPlacedTexts(movedLeft(firstRows, shift), t);
    printPolarForm(columnX, 60, at, thetaA, 6, true);
    printPlacedTexts(movedLeft(firstForm, shift), t);
    if (op.ruleBeforeFirstPhasor)
        DrawDottedRule(columnX, 96);
    drawDiagramPhasor(diagram, places, scale, a, thetaA, ra, ja, op.first);
    if (!op.ruleBeforeFirstPhasor)
        DrawDottedRule(columnX, 96);
    printPlacedTexts(movedLeft(secondRows, shift), t);
    printPolarForm(columnX, 140, bt, thetaB, 6, true);
    printPlacedTexts(movedLeft(secondForm, shift), t);
    DrawDottedRule(columnX, 176);
    drawDiagramPhasor(diagram, places, scale, b, thetaB, rb, jb, op.second);
    printPlacedTexts(movedLeft(resultRows, shift), t);
    printPolarForm(columnX, 220, art, p.angle, 6, true);
    printPlacedTexts(movedLeft(resultForm, shift), t);
    drawDiagramPhasor(diagram, places, scale, p.amplitude, p.angle, rr, jr, op.result);
    // The formulas keep their own fixed places; unlike the rows, they are not moved left with the
    // column.
    printPlacedTexts(op.formulas, t);

    useComplexCalcbox(window);
    printPlacedTexts(op.amplitudeWorking, t);
    // The phase working shows the given angles as plain numbers (realText); only the result keeps
    // its degree text.
    printPlacedTexts({ { 10, 50, "Resultant Phase = {thAr}{sign}{thBr} = {thR}", 9 } }, t);
    printPolarForm(10, 75, art, p.angle, 9, false);
}

} // namespace

void DrawRectangularAddition(ComplexNumbers& window)
{
    drawRectangularOperation(window, SumOperation);
}

void DrawRectangularSubtraction(ComplexNumbers& window)
{
    drawRectangularOperation(window, DifferenceOperation);
}

void DrawComplexMultiplication(ComplexNumbers& window)
{
    drawPolarOperation(window, ProductOperation);
}

void DrawComplexDivision(ComplexNumbers& window)
{
    drawPolarOperation(window, QuotientOperation);
}

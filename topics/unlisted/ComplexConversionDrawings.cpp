/*
 * Draws the two conversion sub-topics of the complex numbers window: polar to rectangular, and
 * rectangular to polar. Each reads the window's entered values and fills a ValueTexts table whose
 * named texts replace the {placeholders} of placed rows. It then works out how far the right-hand
 * column must move left, and places the phasor diagram beside it. Every text is taken in a
 * TakenPlaces before anything is drawn, so the phasor's labels can avoid them. After
 * useComplexCalcbox, the working with the student's numbers is printed on the calculations panel.
 */
#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexArithmetic.h"
#include "topics/unlisted/ComplexDrawings.h"
#include "topics/unlisted/ComplexFigures.h"
#include "topics/unlisted/ComplexNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

// Phasor diagram, values column and conversion formulas on the picture, then the r and j working
// on the panel.
void DrawPolarToRectangular(ComplexNumbers& window)
{
    // The panel starts 148 high; DrawRectangularToPolar grows its panel from the same 148.
    setUpComplexDrawing(window, 148);
    const float a = window.PolarAmplitude;
    const float theta = window.PhaseAngle;
    const CosineAndSine turn = cosineAndSineOfDegrees(theta);
    // The r and j parts that the column, the phasor's labels and the working all show.
    const RectangularNumber n = rectangularOf(a, theta);
    const QString at = realText(a);
    const QString rt = realText(n.r);
    const QString jt = jText(n.j);
    ValueTexts t { { "At", at }, { "theta", angleText(theta) }, { "rt", rt }, { "jt", jt },
        { "An", checked::numberText(a) } };
    // Cosine and sine go in as number texts, so the working shows the factors it multiplies by.
    t.set("cos", checked::numberText(float(turn.cosine)));
    t.set("sin", checked::numberText(float(turn.sine)));

    const PlacedText column[]
        = { { 400, 60, "Polar Amplitude = {At}", 1, 8, true }, { 400, 80, "Phase Angle = {theta}", 9, 8, true } };
    // The polar form at x 400 counts too, because it is printed at the same 400 - shift as the
    // column.
    const int16_t shift = rightColumnShift({ column }, t, { { 400, at, theta, true } });
    const PlacedText bottomRow[] = { { 280, 240, "Rectangular form = {rt} {jt}", 12, 8, true } };
    // The bottom row moves left only by its own overrun, rounded up and never past 0. An overrun
    // of 12.3 gives 280 - 13 = 267; a row that fits (overrun 0 or less) stays at 280.
    const auto bottomX = int16_t(std::max(0.0, 280 - std::ceil(std::max(0.0, columnOverrun(bottomRow, t)))));
    // The diagram has to end before both the shifted column and the bottom row's new x.
    const PhasorDiagram diagram = diagramLeftOf(shift, 400 - shift, bottomX);
    const PlacedText formulas[] = {
        { -20, 270, "r = Polar Amplitude × Cos ø", 2, 8, true },
        { -20, 290, "j = Polar Amplitude × Sin ø", 5, 8, true },
    };
    // Every text is taken before the phasor is drawn, so that its labels look for room among all
    // of them.
    TakenPlaces places;
    takeAxes(places, diagram);
    places.take(movedLeft(column, shift), t);
    places.takePolarForm(int16_t(400 - shift), 100, at, theta, true);
    // Moving the row left by 280 - bottomX puts its x exactly at bottomX.
    places.take(movedLeft(bottomRow, int16_t(280 - bottomX)), t);
    places.take(formulas, t);
    DrawComplexAxes(diagram);
    printPlacedTexts(movedLeft(column, shift), t);
    printPolarForm(int16_t(400 - shift), 100, at, theta, 6, true);
    // A scale of 100 / |a| always draws the phasor 100 long (times the diagram's width), whatever
    // the amplitude.
    drawDiagramPhasorOfLength(diagram, places, 100, a, a, theta, rt, jt, 1);
    printColumnInside(bottomRow, t);
    printPlacedTexts(formulas, t);

    // From here the coordinates are the panel's.
    useComplexCalcbox(window);
    printPlacedTexts(
        {
            { 10, 15, "r = V * Cos ø = {An} × {cos} = {rt}", 9 },
            { 10, 45, "j = V × Sin ø = {An} × {sin} = {jt}", 9 },
            { 10, 70, "= {rt} {jt}", 9 },
        },
        t);
}

// Amplitude and angle from r and j, with the quadrant step shown in the working.
void DrawRectangularToPolar(ComplexNumbers& window)
{
    setUpComplexDrawing(window, 148);
    const float r = window.RealPart;
    const float j = window.ImaginaryPart;
    ValueTexts t { { "rt", realText(r) }, { "jt", jText(j) } };

    const PlacedText numberRows[] = {
        { 400, 60, "Real No. = {rt}", 9, 8, true },
        { 400, 80, "Imaginary No. = {jt}", 12, 8, true },
        { 400, 100, "Rectangular form. = {rt} {jt}", 8, 8, true },
    };
    // A real part of 0 has no tangent to take: the phasor points along j
    // (j over 0 is taken as its limit), and the student's 0 stays.
    float uncorrected = 0;
    float angle = 0;
    vb::skip([&] { uncorrected = r == 0 ? phasorAngle(r, j) : tangentAngle(r, j); });
    // This quadrant-corrected angle is the one the column, the polar form and the phasor show;
    // uncorrected only feeds {P0} in the working.
    vb::skip([&] { angle = phasorAngle(r, j); });
    float amplitude = 0;
    // A failing statement leaves the amplitude at 0.
    vb::skip([&] { amplitude = amplitudeOf(r, j); });
    const QString rt = realText(r);
    const QString jt = jText(j);
    const QString at = realText(amplitude);
    t.set("rt", rt).set("At", at).set("P", angleText(angle)).set("P0", angleText(uncorrected));
    t.set("rn", checked::numberText(r)).set("jn", checked::numberText(j));
    // The note after the fraction, and the working's step back into the quadrant.
    QString note, step;
    // Both parts negative: the note and the step are "- 180°" with no result after. Only r
    // negative: "+ 180° = " and the corrected angle (the start values -2.6 and 5.4 take this
    // case). With r at 0 or more, both stay empty and nothing is printed.
    if (r < 0 && j < 0) {
        note = QStringLiteral("- 180°");
        step = QStringLiteral(" - 180°");
    } else if (r < 0) {
        note = QStringLiteral("+ 180°");
        step = QStringLiteral(" + 180° = ") + angleText(angle);
    }
    t.set("note", note).set("step", step);

    const PlacedText polarRows[]
        = { { 400, 120, "Amplitude = {At}", 1, 8, true }, { 400, 140, "Phase Angle = {P}", 6, 8, true } };
    // Both row groups and the polar form at y 160 share the one shift.
    const int16_t shift = rightColumnShift({ numberRows, polarRows }, t, { { 400, at, angle, true } });
    // With no bottom row, the default bottomRowX sets no limit.
    const PhasorDiagram diagram = diagramLeftOf(shift, 400 - shift);
    // All five notes are taken, but only the first three are printed as text; the last two only
    // hold room for the square root and the fraction drawn below.
    const PlacedText notes[] = {
        { 300, 285, "Note. Angles are calculated from +r as 0°", 0, 8, true },
        { -20, 200, "±r = Real Number.", 9, 8, true },
        { -20, 225, "±j = Imaginary Number.", 12, 8, true },
        // The square root and the fraction below them.
        { -20, 260, "Amplitude  = r² + j²", 0, 8, true },
        { -20, 285, "ø = tan-1  j", 0, 8, true },
    };
    TakenPlaces places;
    takeAxes(places, diagram);
    places.take(movedLeft(numberRows, shift), t);
    places.take(movedLeft(polarRows, shift), t);
    places.takePolarForm(int16_t(400 - shift), 160, at, angle, true);
    places.take(notes, t);
    DrawComplexAxes(diagram);
    printPlacedTexts(movedLeft(numberRows, shift), t);
    // The rule parts the number rows from the amplitude and angle rows.
    DrawDottedRule(int16_t(400 - shift), 116);
    printPlacedTexts(movedLeft(polarRows, shift), t);
    printPolarForm(int16_t(400 - shift), 160, at, angle, 4, true);
    drawDiagramPhasorOfLength(diagram, places, 100, amplitude, amplitude, angle, rt, jt, 1);
    printPlacedTexts(std::span<const PlacedText>(notes).first(3), t);
    vb::skip(
        PrintSquareRoot, -20, 260, 8, QStringLiteral("Amplitude "), 1, vb::True, QStringLiteral("r² + j²"), vb::True);
    printPlacedTexts({ { .x = -20,
        .y = 290,
        .text = "ø = tansup(-1)",
        .colour = 6,
        .bold = true,
        .numerator = "j",
        .denominator = "r" } });
    // The "± 180°" note follows the fraction only in the two negative-r cases.
    if (!note.isEmpty())
        vb::skip([&] { PrintText(nextX(10), 290, note, 6, 8, vb::True, TextStylePlain); });

    useComplexCalcbox(window);
    // Long values carry a result below its formula, and the lines after it
    // down with it.
    std::optional<QString> radicand;
    // If the texts can't be made, radicand stays empty: no root is printed, and the result starts
    // from x 10.
    vb::skip([&] {
        radicand = checked::numberText(r) + QStringLiteral("² + ") + checked::numberText(j) + QStringLiteral("²");
    });
    const QString rootLabel = QStringLiteral("Amplitude ");
    double rootEnd = 10;
    if (radicand)
        vb::skip([&] { rootEnd = 10 + squareRootWidth(8, rootLabel, vb::True, *radicand, false); });
    const PlacedText amplitudeRow { .x = 10, .y = 25, .text = "= {At}", .colour = 9, .afterPrevious = true };
    const WorkingResult amplitudeResult = workingResult(rootEnd, amplitudeRow, t);
    // The angle line moves down by however far the amplitude result dropped; one line below gives
    // 55 + 24 = 79.
    const auto angleY = int16_t(55 + amplitudeResult.drop());
    const PlacedText angleFraction {
        .x = 10, .y = angleY, .text = "ø = tansup(-1)", .colour = 9, .numerator = "{jn}", .denominator = "{rn}"
    };
    const PlacedText angleRow { .x = 10, .y = angleY, .text = " = {P0}{step}", .colour = 9, .afterPrevious = true };
    const WorkingResult angleResult = workingResult(fractionEnd(angleFraction, t), angleRow, t);
    // The panel grows by both drops before anything is printed, and the polar form at y 90 moves
    // down as far.
    const int drop = amplitudeResult.drop() + angleResult.drop();
    growComplexCalcbox(window, 148, drop);
    if (radicand)
        vb::skip(PrintSquareRoot, 10, 25, 8, rootLabel, 9, vb::True, *radicand, vb::False);
    printWorkingResult(amplitudeResult, amplitudeRow, t);
    printPlacedTexts({ angleFraction }, t);
    printWorkingResult(angleResult, angleRow, t);
    printPolarForm(10, int16_t(90 + drop), at, angle, 9, false);
}

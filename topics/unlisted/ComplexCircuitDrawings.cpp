/*
 * Draws the two circuit examples: an RC series circuit on a given supply, and a resistor with a
 * capacitor or an inductor read from an impedance Zr + jZj. Each example works its values through
 * the shared arithmetic and turns them into unit texts that may be missing. It then draws the
 * circuit, its measures, a phasor figure and the formulas, and ends with the numeric working on
 * the calculations panel. Drawing steps go through vb::skip, and any step that needs a missing
 * text is left out. On the panel, workingResult reports how far a long result drops below its
 * formula; each drop moves the following lines down and enlarges the panel by the same amount.
 */
#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/ElectricalFigures.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "common/UnitTexts.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexArithmetic.h"
#include "topics/unlisted/ComplexDrawings.h"
#include "topics/unlisted/ComplexFigures.h"
#include "topics/unlisted/ComplexNumbers.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

// A unit text (FormatVoltage, FormatResistance ...), none where it fails.
std::optional<QString> unitText(void (*format)(float, QString&), float value)
{
    return checked::textOf([&] {
        QString out;
        format(value, out);
        return out;
    });
}

std::optional<QString> frequencyText(float hertz)
{
    return checked::textOf([&] {
        QString out;
        FormatFrequency(hertz, out);
        return out;
    });
}

// The panel's plain number for a value, through checked::resultText, with no text where that
// fails.
std::optional<QString> resultOf(float value)
{
    return checked::textOf([&] { return checked::resultText(value); });
}

// Draws what needs a text that could be missing, skipped without it.
template <class Draw> void withText(const std::optional<QString>& text, Draw draw)
{
    // Nothing is drawn without the text; with it, the drawing still goes through vb::skip.
    if (text)
        vb::skip([&] { draw(*text); });
}

// Every voltage measure in the RC drawing stands on this x; drawVoltageMeasure tests its label
// against it.
constexpr int16_t VoltageMeasureX = 271;

// A voltage measure beside a component, its label centred on its line unless
// it would run into the component's value left of it: then it starts at the
// line, or, still too long, just after the value.
void drawVoltageMeasure(float y, float halfLength, int32_t colour, const QString& label, double valueEnd)
{
    constexpr double Gap = 4;
    const double width = PrintedLineWidth(label, 8, false);
    // Centred, the label starts half its width left of x 271: a label 40 wide starts at 251, so it
    // stays centred only when the value ends at 247 or before.
    if (VoltageMeasureX - width / 2 >= valueEnd + Gap) {
        DrawVerticalMeasure(VoltageMeasureX, y, halfLength, colour, vb::True, label, vb::False, vb::True);
        return;
    }
    // Otherwise the label starts at the line, when the value ends at 267 or before (for any
    // width).
    if (VoltageMeasureX >= valueEnd + Gap) {
        DrawVerticalMeasure(VoltageMeasureX, y, halfLength, colour, vb::False, label, vb::False, vb::True);
        return;
    }
    // Otherwise the measure is drawn bare and the label is printed 4 past the value's end, 13
    // above the measure's upper end: a value ending at 270 puts it at x 274.
    DrawVerticalMeasure(VoltageMeasureX, y, halfLength, colour, vb::False, QString(), vb::False, vb::True);
    PrintMarkupText(vb::CInt(valueEnd + Gap), vb::CInt(double(y - halfLength - 13)), label, colour, 8, vb::False);
}

// How far below "Vr" "V" stands at the least.
constexpr double FlatTriangleStep = 12;

} // namespace

// Draws the circuit, its current and voltage measures, the phasor triangle, the value rows, the
// phasor frame and the formulas, then the working, whose panel height depends on how the long
// results break.
void DrawRCSeries(ComplexNumbers& window)
{
    setUpComplexDrawing(window, 234);
    const float v = window.VoltageV, r = window.ResistorR, c = window.CapacitorC, f = window.FrequencyF;
    const RCSeriesWork w = workRCSeries(v, r, c, f, Shared.DrawScale);
    // Kept as optional texts: each is needed by a measure or label below, which is left out when
    // its text failed.
    const std::optional<QString> vText = unitText(FormatVoltage, v), vrText = unitText(FormatVoltage, w.vr),
                                 vcText = unitText(FormatVoltage, w.vc), iText = unitText(FormatCurrent, w.current);
    ValueTexts t;
    t.set("F", frequencyText(f))
        .set("Xc", unitText(FormatResistance, w.xc))
        .set("Z", unitText(FormatResistance, w.z))
        .set("phase", angleText(w.phase))
        .set("I", iText)
        .set("Vr", vrText)
        .set("Vc", vcText);

    // The supply's wiring and its two terminal dots at y 30 and 132.
    vb::skip(DrawCommands, 80, 30, QStringLiteral("c0 r100 bd102 l100"));
    vb::skip(DrawDot, 80, 30, 3);
    vb::skip(DrawDot, 80, 132, 3);
    withText(vText, [](const QString& text) {
        DrawVerticalMeasure(80, 130, 41, 3, vb::True, QStringLiteral("V = ") + text, vb::False, vb::True);
    });
    vb::skip(DrawCommands, 182, 30, QStringLiteral("C6 R85 BD50 L85 C12 BD5 R85 BD47 L85"));
    vb::skip(DrawResistorAlt, 180, 30, QString(), 6, r);
    vb::skip(DrawCapacitorAlt, 180, 76, QString(), 12, c);
    const PlacedText valueRows[] = {
        { 400, 30, "Frequency = {F}", 2, 8, true },
        { 400, 45, "Xc = {Xc}", 12, 8, true },
        { 400, 60, "Impedance Z = {Z}", 5, 8, true },
        { 400, 75, "Phase Angle {phase}", 1, 8, true },
    };
    // Only the first three rows print here; the phase row, the last, follows the voltage measures.
    printPlacedTexts(std::span<const PlacedText>(valueRows).first(3), t);
    withText(iText, [](const QString& text) { DrawHorizontalMeasure(70, 20, 50, 8, text, vb::False, vb::True); });
    // The resistor's and the capacitor's values stand left of the measures.
    const double resistorValueEnd
        = 191 + PrintedLineWidth(r != 0 ? unitText(FormatResistance, r).value_or(QString()) : QString(), 7, false);
    const double capacitorValueEnd
        = 195 + PrintedLineWidth(c != 0 ? unitText(FormatCapacitance, c).value_or(QString()) : QString(), 7, false);
    // The Vr measure is centred on y 80 with half-length 18, the Vc measure on y 132 with
    // half-length 16.
    withText(vrText, [&](const QString& text) { drawVoltageMeasure(80, 18, 6, text, resistorValueEnd); });
    withText(vcText, [&](const QString& text) { drawVoltageMeasure(132, 16, 12, text, capacitorValueEnd); });
    printPlacedTexts(std::span<const PlacedText>(valueRows).last(1), t);

    // The phasor triangle: Vr along, -jVc down, V from the origin (160, 150).
    const float xr = w.xr, yc = w.yc;
    // The -jVc side joins the triangle's tip (160 + xr, 150 + yc) to the end of Vr on y 150; its
    // label sits 5 to the right, about halfway along.
    vb::skip(DrawBox, 0, 160 + xr, 150 + yc, BoxRelative, 0, -yc, 12, QString());
    vb::skip([&] {
        PrintText(
            vb::CInt(160 + double(xr) + 5), vb::CInt(double(yc) / 2 + 145), QStringLiteral("-jVc"), 12, 8, vb::True, 0);
    });
    vb::skip(DrawBox, 0, 160, 150, BoxRelative, xr, 0, 6, QString());
    vb::skip([&] { PrintText(vb::CInt(double(xr) / 2 + 160), 150, QStringLiteral("Vr"), 6, 8, vb::True, 0); });
    vb::skip(DrawBox, 0, 160, 150, BoxRelative, xr, yc, 3, QString());
    vb::skip([&] {
        // Along a flat triangle "V" goes a line below "Vr"; along a narrow
        // tall one it ends before "-jVc" rather than over it.
        const double jvcX = 160 + double(xr) + 5;
        // Example, if V is 8 wide: xr 20 gives 170 against 185 - 2 - 8 = 175, so 170; xr 4 gives
        // 162 against 169 - 2 - 8 = 159, so 159, which keeps V clear of -jVc.
        const double vX = std::min(double(xr) / 2 + 160, jvcX - 2 - PrintedLineWidth(QStringLiteral("V"), 8, true));
        // Halfway down V plus 3, but never higher than y 162: yc 10 gives 158, which is moved down
        // to 162.
        PrintText(vb::CInt(vX), vb::CInt(std::max(double(yc) / 2 + 150 + 3, 150.0 + FlatTriangleStep)),
            QStringLiteral("V"), 3, 8, vb::True, 0);
    });
    printPlacedTexts({ { 150, 150, "ø", 1, 8, true } });
    withText(vText, [&](const QString& text) { printPolarForm(200, 270, text, w.phase, 3, true); });

    DrawPhasorFrame();
    TakenPlaces places;
    // The frame, the value rows and the polar form are taken first, so the phasor drawn next is
    // placed clear of them; it needs both voltage texts as labels.
    takeFrame(places);
    places.take(valueRows, t);
    if (vText)
        places.takePolarForm(200, 270, *vText, w.phase, true);
    if (vrText && vcText)
        drawPhasorClearOfLength(places, FrameOriginX, FrameOriginY, 100, w.z, w.z, w.phase, *vrText, *vcText, 3);
    printPlacedTexts({
        { .x = -20,
            .y = 180,
            .text = "Xc",
            .colour = 12,
            .bold = true,
            .numerator = "1",
            .denominator = "2 × pi × F × C",
            .addEquals = true },
    });
    vb::skip(PrintSquareRoot, -20, 210, 8, QStringLiteral("Z"), 5, vb::True, QStringLiteral("Xc ² + R ²"), vb::True);
    printPlacedTexts({
        { .x = -20,
            .y = 240,
            .text = "ø = tansup(-1)",
            .colour = 1,
            .bold = true,
            .numerator = "Xc",
            .denominator = "R" },
        { .x = -20,
            .y = 270,
            .text = "I",
            .colour = 8,
            .bold = true,
            .numerator = "V",
            .denominator = "Z",
            .addEquals = true },
        { -20, 295, "Vr = I × R", 6, 8, true },
        { .x = 20, .y = 295, .text = "Vc = I × Xc", .colour = 12, .bold = true, .afterPrevious = true },
    });

    useComplexCalcbox(window);
    // The panel shows plain numbers (resultOf) beside the unit texts already in t, under their own
    // keys.
    t.set("pi", resultOf(ExamplePi))
        .set("Fr", resultOf(f))
        .set("Cr", resultOf(c))
        .set("Xcr", resultOf(w.xc))
        .set("Rr", resultOf(r))
        .set("Zr", resultOf(w.z))
        .set("Vv", resultOf(v))
        .set("Ir", resultOf(w.current))
        .set("VRr", resultOf(w.vr))
        .set("VCr", resultOf(w.vc));
    // Long values carry a result below its formula, and the lines after it
    // down with it; the panel grows as far.
    const PlacedText reactanceFraction { .x = 10,
        .y = 25,
        .text = "Xc",
        .colour = 9,
        .numerator = "1",
        .denominator = "2 × {pi} × {Fr} × {Cr}",
        .addEquals = true };
    const PlacedText reactanceRow {
        .x = 10, .y = 25, .text = " = {Xcr} = {Xc}", .colour = 9, .afterPrevious = true, .brokenStep = 12
    };
    // fractionEnd gives the x where the Xc fraction ends; the result row is laid after it, and
    // drop() is how far the row had to go down.
    const WorkingResult reactance = workingResult(fractionEnd(reactanceFraction, t), reactanceRow, t);
    int drop = reactance.drop();
    const QString rootLabel = QStringLiteral("Z = ");
    std::optional<QString> radicand;
    // Filling may fail; then neither the root nor its width is used, and the impedance result
    // starts from x 10.
    vb::skip([&] { radicand = t.fill("{Xcr}² + {Rr}²"); });
    double rootEnd = 10;
    if (radicand)
        vb::skip([&] { rootEnd = 10 + squareRootWidth(8, rootLabel, vb::False, *radicand, false); });
    const PlacedText impedanceRow {
        .x = 10, .y = int16_t(55 + drop), .text = " = {Zr} = {Z}", .colour = 9, .afterPrevious = true
    };
    const WorkingResult impedance = workingResult(rootEnd, impedanceRow, t);
    const int impedanceY = 55 + drop;
    // drop now holds the reactance's and the impedance's drops together; the angle row and the
    // current fraction move down by both.
    drop += impedance.drop();
    const PlacedText currentFraction { .x = 10,
        .y = int16_t(115 + drop),
        .text = "I",
        .colour = 9,
        .numerator = "{Vv}",
        .denominator = "{Zr}",
        .addEquals = true };
    const PlacedText currentRow {
        .x = 10, .y = int16_t(115 + drop), .text = " = {Ir} = {I}", .colour = 9, .afterPrevious = true
    };
    const WorkingResult current = workingResult(fractionEnd(currentFraction, t), currentRow, t);
    // The voltage across R keeps two lines before the one across C.
    int voltageLines = 1;
    vb::skip([&] { voltageLines = ResultLineCount(10, t.fill("Vr = {Ir} × {Rr} = {VRr} = {Vr}"), 8); });
    // Vr's line may break; past two lines, each further one costs 15, so four lines add 30 to the
    // current's drop. The panel grows from 234 by everything the working drops.
    const int voltageDrop = current.drop() + std::max(0, voltageLines - 2) * 15;
    growComplexCalcbox(window, 234, drop + voltageDrop);

    printPlacedTexts({ reactanceFraction }, t);
    printWorkingResult(reactance, reactanceRow, t);
    if (radicand)
        vb::skip([&] { PrintSquareRoot(10, impedanceY, 8, rootLabel, 9, vb::False, *radicand, vb::False); });
    printWorkingResult(impedance, impedanceRow, t);
    // At 85 + drop, between the impedance (55 + drop) and the current (115 + drop).
    const auto angleY = int16_t(85 + drop);
    printPlacedTexts(
        {
            { 10, angleY, "ø = ", 9 },
            { .x = 10,
                .y = angleY,
                .text = "-(tansup(-1)",
                .colour = 9,
                .numerator = "{Xcr}",
                .denominator = "{Rr}",
                .afterPrevious = true },
            { .x = 10, .y = angleY, .text = " ) = {phase}", .colour = 9, .afterPrevious = true },
            currentFraction,
        },
        t);
    printWorkingResult(current, currentRow, t);
    // Only now is the current's drop added, which moves the two voltage rows.
    drop += current.drop();
    printPlacedTexts(
        {
            { .x = 10,
                .y = int16_t(145 + drop),
                .text = "Vr = {Ir} × {Rr} = {VRr} = {Vr}",
                .colour = 9,
                .brokenStep = 15 },
            { .x = 10,
                .y = int16_t(180 + drop + std::max(0, voltageLines - 2) * 15),
                .text = "Vc = {Ir} × {Xcr} = {VCr} = {Vc}",
                .colour = 9,
                .brokenStep = 15 },
        },
        t);
}

namespace {

// Where the supply's measure under the circuit begins.
constexpr int16_t MeasureStartX = 184;

} // namespace

// Reads the circuit from Zr + jZj: a negative Zj draws a capacitor and any other draws an
// inductor, and the rows, formulas and working follow the same choice.
void DrawCircuitValues(ComplexNumbers& window)
{
    setUpComplexDrawing(window, 148);
    const float v = window.VoltageV, f = window.FrequencyF, zr = window.RealPart, zj = window.ImaginaryPart;
    const CircuitWork w = workCircuitValues(v, f, zr, zj);
    // Zr and jZj always have texts; the worked unit texts may be missing.
    ValueTexts t { { "Zr", realText(zr) }, { "Zj", jText(zj) } };
    t.set("C", unitText(FormatCapacitance, w.c))
        .set("L", unitText(FormatInductance, w.l))
        .set("Z", unitText(FormatResistance, w.z))
        .set("I", unitText(FormatCurrent, w.current));
    const std::optional<QString> vText = unitText(FormatVoltage, v), fText = frequencyText(f);

    // Long values would carry the impedance into the supply's measure: it goes
    // a line lower.
    PlacedText impedanceRow { -20, 100, "Rectangular form {Zr}{Zj}", 8, 8, true };
    // Example: a row 210 wide ends at -20 + 210 = 190, past 184, so it moves down from y 100 to
    // 112.
    if (impedanceRow.x + PrintedLineWidth(t.fill(impedanceRow.text), 8, true) > MeasureStartX)
        impedanceRow.y = 112;
    printPlacedTexts({ impedanceRow }, t);
    vb::skip(DrawResistor, 200, 50, QString(), 9, zr);
    if (w.capacitive) {
        vb::skip(DrawCapacitor, 297, 50, QString(), 5, w.c, vb::True);
    } else {
        QString suffix = NumText(0);
        vb::skip([&] { DrawInductor(285, 50, suffix, 5, w.l); });
    }
    vb::skip(DrawCommands, 180, 100, QStringLiteral("c0 u50 r30 br48 r40 br50 r40 d50"));
    vb::skip(DrawDot, 180, 100, 4);
    vb::skip(DrawDot, 388, 100, 4);
    // The supply's measure, labelled "V @ F", needs both texts and is left out when either is
    // missing.
    if (vText && fText)
        vb::skip([&] {
            DrawHorizontalMeasure(
                MeasureStartX, 100, 99, 4, *vText + QStringLiteral(" @ ") + *fText, vb::True, vb::True);
        });
    DrawPhasorFrame();
    // The impedance's polar form prints vb::Str of the number, so it does not depend on the
    // optional Z text.
    printPolarForm(-20, 130, vb::Str(w.z), w.phase, 3, true);
    TakenPlaces places;
    takeFrame(places);
    // The impedance phasor is labelled with Zr and jZj, placed clear of the frame taken just
    // before.
    drawPhasorClearOfLength(places, FrameOriginX, FrameOriginY, 100, w.z, w.z, w.phase, realText(zr), jText(zj), 8);
    // The root leaves the offset in the current x; the impedance after it alone
    // takes it back off (the texts after fractions take the current x as it is).
    const auto offsetBack = int16_t(10 - Shared.DrawOffsetX);
    if (w.capacitive) {
        printPlacedTexts(
            {
                { -20, 160, "Resistance R = {Zr}", 9, 8, true },
                { -20, 180, "Reactance Xc = {Zj}", 5, 8, true },
                { .x = -20,
                    .y = 210,
                    .text = "C",
                    .colour = 5,
                    .bold = true,
                    .numerator = "1",
                    .denominator = "2 × pi × f × Xc",
                    .addEquals = true },
                { .x = 10, .y = 210, .text = " = {C}", .colour = 5, .bold = true, .afterPrevious = true },
            },
            t);
        // The root is printed outside printPlacedTexts; the " = {Z}" row below continues from
        // where it leaves off.
        vb::skip(PrintSquareRoot, -20, 250, 8, QStringLiteral("Z"), 12, vb::True, QStringLiteral("R² + Xc²"), vb::True);
    } else {
        printPlacedTexts(
            {
                { -20, 160, "Resistance R = {Zr}", 9, 8, true },
                { -20, 180, "Reactance XL = {Zj}", 5, 8, true },
                { .x = -20,
                    .y = 210,
                    .text = "L",
                    .colour = 5,
                    .bold = true,
                    .numerator = "XL",
                    .denominator = "2 × pi × f ",
                    .addEquals = true },
                { .x = 10, .y = 210, .text = " = {L}", .colour = 5, .bold = true, .afterPrevious = true },
            },
            t);
        vb::skip(PrintSquareRoot, -20, 250, 8, QStringLiteral("Z"), 12, vb::True, QStringLiteral("R² + XL²"), vb::True);
    }
    printPlacedTexts(
        {
            { .x = offsetBack, .y = 250, .text = " = {Z}", .colour = 12, .bold = true, .afterPrevious = true },
            { .x = -20,
                .y = 280,
                .text = "I",
                .colour = 1,
                .bold = true,
                .numerator = "V",
                .denominator = "Z",
                .addEquals = true },
            { .x = 10, .y = 280, .text = " = {I}", .colour = 1, .bold = true, .afterPrevious = true },
        },
        t);

    useComplexCalcbox(window);
    // Plain numbers for the working, kept under keys apart from the unit texts set before.
    t.set("pi", resultOf(ExamplePi))
        .set("Fr", resultOf(f))
        .set("Xr", resultOf(w.x))
        .set("Cr", resultOf(w.c))
        .set("Lr", resultOf(w.l))
        .set("ZRr", resultOf(zr))
        .set("Zres", resultOf(w.z))
        .set("Vv", resultOf(v))
        .set("Ir", resultOf(w.current));
    // Long values carry a result below its formula, and the lines after it
    // down with it; the panel grows as far.
    const PlacedText partFraction = w.capacitive ? PlacedText { .x = 10,
        .y = 25,
        .text = "C",
        .colour = 9,
        .numerator = "1",
        .denominator = "2 × {pi} × {Fr} × {Xr}",
        .addEquals = true }
                                                 : PlacedText { .x = 10,
                                                       .y = 25,
                                                       .text = "L",
                                                       .colour = 9,
                                                       .numerator = "{Xr}",
                                                       .denominator = "2 × {pi} × {Fr}",
                                                       .addEquals = true };
    const PlacedText partRow {
        .x = 10, .y = 25, .text = w.capacitive ? " = {Cr} = {C}" : " = {Lr} = {L}", .colour = 9, .afterPrevious = true
    };
    // The same chain as in the RC working: the part first, then the impedance after the root at 55
    // plus the part's drop, then the current 30 below that plus the impedance's own drop.
    const WorkingResult part = workingResult(fractionEnd(partFraction, t), partRow, t);
    const QString rootLabel = QStringLiteral("Z");
    std::optional<QString> radicand;
    vb::skip([&] { radicand = t.fill("{ZRr}² + {Xr}²"); });
    double rootEnd = 10;
    if (radicand)
        vb::skip([&] { rootEnd = 10 + squareRootWidth(8, rootLabel, vb::True, *radicand, false); });
    const auto impedanceY = int16_t(55 + part.drop());
    const PlacedText impedanceResultRow {
        .x = 10, .y = impedanceY, .text = " = {Zres} = {Z}", .colour = 9, .afterPrevious = true
    };
    const WorkingResult impedance = workingResult(rootEnd, impedanceResultRow, t);
    const PlacedText currentFraction { .x = 10,
        .y = int16_t(impedanceY + 30 + impedance.drop()),
        .text = "I",
        .colour = 9,
        .numerator = "{Vv}",
        .denominator = "{Zres}",
        .addEquals = true };
    const PlacedText currentRow {
        .x = 10, .y = currentFraction.y, .text = " = {Ir} = {I}", .colour = 9, .afterPrevious = true
    };
    const WorkingResult current = workingResult(fractionEnd(currentFraction, t), currentRow, t);
    // The panel grows from 148 by the three drops together.
    growComplexCalcbox(window, 148, part.drop() + impedance.drop() + current.drop());
    printPlacedTexts({ partFraction }, t);
    printWorkingResult(part, partRow, t);
    if (radicand)
        vb::skip([&] { PrintSquareRoot(10, impedanceY, 8, rootLabel, 9, vb::True, *radicand, vb::False); });
    printWorkingResult(impedance, impedanceResultRow, t);
    printPlacedTexts({ currentFraction }, t);
    printWorkingResult(current, currentRow, t);
}

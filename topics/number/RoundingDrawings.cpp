/*
 * Draws the two rounding sub-topics of the Number Conversion window. The conversion functions do
 * the rounding and correcting; these functions print the texts those functions return and show the
 * drawn number in value label 0. Rounding stops with a message box when the number is whole or too
 * large, or when too many places are asked for.
 */
#include "topics/number/RoundingDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextSteps.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/number/ConversionArithmetic.h"
#include "topics/number/NumberConversion.h"

using textsteps::print;
using vb::skip;

namespace {

// The caption of both rounding message boxes.
const QString RoundingError = QStringLiteral("Rounding error.");
// The line step that PrintResultLine uses when it carries a long result to a second line.
constexpr int CorrectedLineStep = 20;

} // namespace

void DrawRounding(NumberConversion& window)
{
    // A zero number is replaced by an example number, which the label then shows.
    if (window.DecimalNumber == 0)
        window.DecimalNumber = 1.123456f;
    // SecondValue holds the number of decimal places asked for.
    const conversion::RoundedToPlaces r = conversion::roundToPlaces(window.DecimalNumber, window.SecondValue);
    skip(print, 100, 100, QStringLiteral("Number to be Rounded....") + r.number, 4, 10, true);
    // The label is set after the zero check, so it shows the example number when that replaced a
    // zero.
    window.showDrawnValue(0, vb::CStr(window.DecimalNumber));
    // The whole-number check comes after the number is printed but before the places line. The
    // drawing then ends, without the notes.
    if (r.whole) {
        vb::MsgBox(
            QStringLiteral("Error. You have either input an integer or whole number,\nor your number is too large."),
            vb::vbOKOnly | vb::vbInformation, RoundingError);
        return;
    }
    skip(print, 100, 130, QStringLiteral("No decimal places selected  ") + FormatResult(window.SecondValue), 2, 10,
        true);
    // Too many places also ends the drawing, after the places line has been printed.
    if (r.tooManyPlaces) {
        vb::MsgBox(QStringLiteral("Error. You have selected too many decimal places."),
            vb::vbOKOnly | vb::vbInformation, RoundingError);
        return;
    }
    // The places used come from the result, resultPlaces, and not from SecondValue.
    skip(print, 100, 160,
        QStringLiteral("Rounded to ") + vb::Str(r.resultPlaces) + QStringLiteral(" Decimal Places = ") + r.result, 9, 8,
        true);
    printPlacedTexts({
        { 20, 280, "Fractional part of decimal number rounded to n decimal places.", 12, 8, true },
        { 20, 295, "If discarded figure > 5 previous figure increased by one.", 12, 8, true },
        { 25, 210, "Example.", 8, 8, false, true },
        { 25, 230, "Decimal Number = 1.99567", 8, 8 },
        { 25, 245, "to 3 decimal places.", 8, 8 },
    });
}

// Unlike rounding, a zero number is drawn as it is.
void DrawSignificantFigures(NumberConversion& window)
{
    // The figure count is formatted once; that same text goes to correctToFigures and into the
    // printed lines.
    const QString figures = FormatResult(window.SecondValue);
    const conversion::CorrectedFigures c = conversion::correctToFigures(window.DecimalNumber, figures);
    window.showDrawnValue(0, vb::CStr(window.DecimalNumber));
    skip(print, 100, 70, QStringLiteral("Decimal Number....") + c.number, 9, 10, true);
    skip(print, 100, 120, QStringLiteral("No significant figures selected  ") + figures, 12, 10, true);
    // The range line sits at y 90, between the number at y 70 and the figure count at y 120, at
    // size 8 and not bold.
    skip(print, 100, 90, QStringLiteral("Possible range of values ") + c.lowest + QStringLiteral(" to ") + c.highest, 9,
        8, false);
    // Many figures and a long result carry the line on below, broken before its " = ".
    PrintResultLine(100, 150,
        QStringLiteral("Number corrected to ") + figures + QStringLiteral(" significant figures = ") + c.result, 1, 10,
        CorrectedLineStep, 20, true);
    printPlacedTexts({
        { 20, 260, "The first significant figure is the", 5, 8, true },
        { 20, 275, "first non zero number reading from the left.", 5, 8, true },
        { 20, 290, "The number is also rounded as necessary.", 5, 8, true },
        { 25, 190, "Example.", 8, 8, false, true },
        { 25, 210, "Decimal Number = 6842.561", 8, 8 },
        { 25, 225, "to 5 significant figures.", 8, 8 },
    });
}

// The formula of a rectangle's area, c = a × b, transposed for c and for b.
#include "topics/algebra/Algebra1Drawings.h"

#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra1.h"
#include "topics/algebra/Algebra1Arithmetic.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <optional>

namespace {

// Letter version of example 1 on the picture. Its {a}, {b} and {area} come from the lengths map,
// and entries marked afterPrevious follow the previous entry on the same row.
const PlacedText FirstExample[] = {
    { .x = 270, .y = 25, .text = "Area of rectangle c = length side a × length side b", .bold = true },
    { .x = 20, .y = 5, .text = "Example 1. Transpose the formula to make c the subject.", .colour = 1, .bold = true },
    { .x = 100,
        .y = 30,
        .text = "a",
        .colour = 12,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .addEquals = true },
    { .x = 100, .y = 60, .text = "a × b = ", .colour = 9, .size = 10, .bold = true },
    { .x = 0,
        .y = 60,
        .colour = 9,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .afterPrevious = true },
    { .x = 10, .y = 60, .text = "× b", .colour = 9, .size = 10, .bold = true, .afterPrevious = true },
    { .x = 275, .y = 60, .text = "Multiply L.H.S and R.H.S by b." },
    // Line 3 repeats line 2; only its note speaks of the cancelling.
    { .x = 100, .y = 90, .text = "a × b = ", .colour = 2, .size = 10, .bold = true },
    { .x = 0,
        .y = 90,
        .colour = 2,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .afterPrevious = true },
    { .x = 10, .y = 90, .text = "× b", .colour = 2, .size = 10, .bold = true, .afterPrevious = true },
    { .x = 275, .y = 90, .text = "Cancel variables b on R.H.S." },
    { .x = 100, .y = 120, .text = "a × b = c", .colour = 5, .size = 10, .bold = true },
    { .x = 275, .y = 120, .text = "Rewrite with the subject on the L.H.S." },
    { .x = 100, .y = 150, .text = "c = a × b", .colour = 1, .size = 10, .bold = true },
    { .x = 275, .y = 150, .text = "Area c = {area}²", .colour = 1 },
    { .x = 20, .y = 150, .text = "Side a = {a}", .colour = 8, .afterPrevious = true },
    { .x = 20, .y = 150, .text = "Side b = {b}", .colour = 8, .afterPrevious = true },
};

// Example 2 sits below the rule at 170. Its rows at 210, 240 and 270 line up with the three line
// numbers printed from 212.
const PlacedText SecondExample[] = {
    { .x = 20, .y = 175, .text = "Example 2. Now to make b the subject.", .colour = 4, .bold = true },
    { .x = 100, .y = 210, .text = "a × b = c", .colour = 5, .size = 10, .bold = true },
    { .x = 275, .y = 210, .text = "From line 4. above." },
    { .x = 92, .y = 240, .colour = 3, .size = 10, .bold = true, .numerator = "a × b", .denominator = "a" },
    { .x = 10,
        .y = 240,
        .colour = 3,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "a",
        .addEquals = true,
        .afterPrevious = true },
    { .x = 275, .y = 240, .text = "Divide L.H.S and R.H.S by a and cancel." },
    { .x = 100,
        .y = 270,
        .text = "b",
        .colour = 4,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "a",
        .addEquals = true },
    { .x = 275, .y = 270, .text = "Side b = {b}", .colour = 4 },
    { .x = 20, .y = 270, .text = "Area c = {area}²", .colour = 8, .afterPrevious = true },
    { .x = 20, .y = 270, .text = "Side a = {a}", .colour = 8, .afterPrevious = true },
};

// The same steps with the numbers, without units.
const PlacedText ValueVersion[] = {
    { .x = 10, .y = 30, .text = "1).  {A}", .colour = 9, .numerator = "{C}", .denominator = "{B}", .addEquals = true },
    { .x = 10, .y = 60, .text = "2).  {A} × {B} = ", .colour = 9 },
    { .x = 0, .y = 60, .colour = 9, .numerator = "{C}", .denominator = "{B}", .afterPrevious = true },
    { .x = 10, .y = 60, .text = "× {B}", .colour = 9, .afterPrevious = true },
    { .x = 10, .y = 90, .text = "3).  {A} × {B} = ", .colour = 9 },
    { .x = 0, .y = 90, .colour = 9, .numerator = "{C}", .denominator = "{B}", .afterPrevious = true },
    { .x = 10, .y = 90, .text = "× {B}", .colour = 9, .afterPrevious = true },
    { .x = 10, .y = 120, .text = "4).  {A} × {B} = {C}", .colour = 9 },
    { .x = 10, .y = 150, .text = "5).  {C} = {A} × {B}", .colour = 9 },
};

// Value steps of example 2, with rows at 190, 220 and 250, below the box that separates them from
// the first value version.
const PlacedText SecondValueVersion[] = {
    { .x = 10, .y = 190, .text = "1).  {A} × {B} = {C}", .colour = 9 },
    { .x = 10, .y = 220, .text = "2).  ", .colour = 9, .numerator = "{A} × {B}", .denominator = "{A}" },
    { .x = 10,
        .y = 220,
        .colour = 9,
        .numerator = "{C}",
        .denominator = "{A}",
        .addEquals = true,
        .afterPrevious = true },
    { .x = 10,
        .y = 250,
        .text = "3).   {B}",
        .colour = 9,
        .numerator = "{C}",
        .denominator = "{A}",
        .addEquals = true },
};

// Wraps the out-parameter form of FormatLength so that it can be passed as the formatter to
// checked::textOf.
QString lengthText(float value)
{
    QString out;
    FormatLength(value, out);
    return out;
}

// Prints the labels "1)." up to "count)." at x 50, 30 apart starting at firstY. With 5 and 32 they
// fall at 32, 62, 92, 122 and 152, two below the rows of example 1.
void printLineNumbers(int count, int16_t firstY)
{
    for (int k = 0; k < count; ++k)
        vb::skip(PrintText, 50, firstY + 30 * k, FormatResult(float(k + 1)) + QStringLiteral(")."), 8, 8, vb::False,
            TextStylePlain);
}

} // namespace

// Captions both forms and sizes the panel, then prints both examples in letters with their
// lengths. Next it switches to the value version and prints the same steps with bare numbers.
void DrawFormulaTransformation(Algebra1& window)
{
    // Setting a caption loads a window that is not loaded, without showing it.
    vb::skip([&] { CalcForm::instance().setCaption(window.Caption()); });
    vb::skip([&] { Theory::instance().setCaption(window.Caption()); });
    vb::skip([&] { window.setCalcboxHeight(300); });

    // Both examples read the same a and b, so what the picture shows and what the panel shows
    // always agree.
    const float a = window.Algebra1A;
    const float b = window.Algebra1B;
    // The area is empty when a × b leaves the Single range; that empty optional is then passed on
    // for both {area} and {C}.
    const std::optional<float> area = algebra1Value(Algebra1Value::Area, a, b);

    ValueTexts lengths;
    lengths.set("a", checked::textOf(a, lengthText));
    lengths.set("b", checked::textOf(b, lengthText));
    lengths.set("area", checked::textOf(area, lengthText));
    // Only the heading goes before the line numbers; subspan(1) prints the remaining entries of
    // example 1 after them.
    printPlacedTexts(std::span(FirstExample, 1), lengths);
    printLineNumbers(5, 32);
    printPlacedTexts(std::span(FirstExample).subspan(1), lengths);
    // The rule at 170 separates example 1, whose rows end at 150, from example 2, which starts at
    // 175.
    vb::skip(DrawRule, 170, 2);
    printLineNumbers(3, 212);
    printPlacedTexts(SecondExample, lengths);

    // Everything printed after this call belongs to the value version.
    useValueVersion(window);
    ValueTexts numbers;
    // Value texts use checked::resultText, without the units of the lengths. With a = 9 and b = 6,
    // {A} and {B} come from 9 and 6, and {C} from 54.
    numbers.set("A", checked::textOf(a, checked::resultText));
    numbers.set("B", checked::textOf(b, checked::resultText));
    numbers.set("C", checked::textOf(area, checked::resultText));
    printPlacedTexts(ValueVersion, numbers);
    // The box goes between the two value versions, whose rows end at 150 and resume at 190.
    vb::skip(DrawBox, 0, 10, 180, BoxRelative, 390, 0, 12, QString());
    printPlacedTexts(SecondValueVersion, numbers);
}

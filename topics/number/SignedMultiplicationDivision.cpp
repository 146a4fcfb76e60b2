#include "topics/number/SignedMultiplicationDivision.h"

#include "common/Arithmetic.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "common/TextSteps.h"
#include "platform/PictureBox.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/SignedNumberArithmetic.h"

#include <array>

using signedwork::eightDecimalsText;

namespace {

// One of the four sign combinations: its line, colour, the two values and
// what they make.
struct SignRow {
    int16_t y;
    int32_t colour;
    float first;
    float second;
    float result;
};

// a and b, -a and -b, a and -b, -a and b, at y 20, 60, 100 and 140.
std::array<SignRow, 4> signRows(float a, float b, const std::array<int32_t, 4>& colours)
{
    return { SignRow { 20, colours[0], a, b, 0 }, SignRow { 60, colours[1], -a, -b, 0 },
        SignRow { 100, colours[2], a, -b, 0 }, SignRow { 140, colours[3], -a, b, 0 } };
}

// The digits multiplied as whole numbers, then the point put back: shown only
// when both values are written with decimal places.
void drawDecimalPlacesMethod(float a, float b)
{
    const auto aDigits = signedwork::decimalDigits(a);
    const auto bDigits = signedwork::decimalDigits(b);
    if (!aDigits || !bDigits)
        return;
    vb::skip(PrintText, 430, 220, QStringLiteral("Check."), 0, 8, vb::False, TextStyleUnderline);
    const auto placesLine = [](const char* name, const signedwork::DecimalDigits& d) {
        return QString::fromLatin1(name) + d.digits + QStringLiteral("    (") + vb::Str(d.places)
            + QStringLiteral(", decimal places) ");
    };
    vb::skip(PrintText, 430, 235, placesLine("a = ", *aDigits), 0, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 430, 250, placesLine("b = ", *bDigits), 0, 8, vb::False, TextStylePlain);
    vb::skip([&] {
        PrintText(430, 265,
            QStringLiteral("Multiply ") + aDigits->digits + Symbol::TimesBetween + vb::Trim(bDigits->digits)
                + QStringLiteral(" = ") + FormatResult(signedwork::digitProduct(*aDigits, *bDigits)),
            0, 8, vb::False, TextStylePlain);
    });
    vb::skip(PrintText, 430, 280, QStringLiteral("Insert decimal point = ") + eightDecimalsText(a * b), 0, 8, vb::False,
        TextStylePlain);
}

// Dividend and divisor scaled so that the divisor is whole: shown only when b
// is written with decimal places.
void drawSimplifiedMethod(float a, float b)
{
    const auto bDigits = signedwork::decimalDigits(b);
    if (!bDigits)
        return;
    const signedwork::ScaledDivision scaled = signedwork::scaleToWholeDivisor(a, b, bDigits->places);
    vb::skip(PrintText, 420, 220, QStringLiteral("Simplified method."), 0, 8, vb::False, TextStyleUnderline);
    vb::skip(PrintStackedFraction, 420, 245, 8, QStringLiteral("Ans c"), 0, vb::True, vb::Str(scaled.dividend),
        vb::Str(scaled.divisor), vb::False);
    vb::skip([&] {
        PrintText(textsteps::currentX() + 10, 245,
            QStringLiteral(" = ") + eightDecimalsText(signedwork::toSingle(divide(scaled.dividend, scaled.divisor))), 0,
            8, vb::False, TextStylePlain);
    });
    vb::skip(PrintMarkupText, 420, 265, QStringLiteral("Numerator and denominator multiplied"), 0, 8, vb::False);
    vb::skip(PrintMarkupText, 420, 280,
        QStringLiteral("by 10sup(") + vb::Trim(vb::Str(bDigits->places)) + QStringLiteral(") or ")
            + vb::Str(scaled.power),
        0, 8, vb::False);
    vb::skip(PrintMarkupText, 420, 295, QStringLiteral("to make numerator a whole number."), 0, 8, vb::False);
}

} // namespace

// The four products of a and b with their signs, the sign rules and, for two
// decimals, the decimal-places method.
void DrawFurtherMultiplication(NumberSystems& window)
{
    const float a = window.ValueA;
    const float b = window.ValueB;
    drawDecimalPlacesMethod(a, b);
    vb::skip(PrintText, 20, 50, QStringLiteral("Value a. = ") + eightDecimalsText(a), 12, 10, vb::True, TextStylePlain);
    vb::skip(PrintText, 20, 75, QStringLiteral("Value b. = ") + eightDecimalsText(b), 1, 10, vb::True, TextStylePlain);

    for (SignRow row : signRows(a, b, { 9, 2, 5, 3 })) {
        row.result = row.first * row.second;
        vb::skip(PrintText, 200, row.y,
            eightDecimalsText(row.first) + Symbol::TimesBetween + eightDecimalsText(row.second) + QStringLiteral(" = ")
                + eightDecimalsText(row.result),
            row.colour, 10, vb::True, TextStylePlain);
    }

    printPlacedTexts({ { 20, 220, "Rules for Multiplication.", 4, 8, true, true },
        { 20, 235, "+a × +b  =  +c", 4, 8, true }, { 20, 250, " (-a) ×  (-b)  =  +c", 4, 8, true },
        { 20, 265, "+a ×  (-b)  =  (-c)", 4, 8, true }, { 20, 280, " (-a) × +b  =  (-c)", 4, 8, true },
        { 20, 295, "Like signs answer (+). Unlike signs answer (-).", 4, 8, true },
        { 25, 170, "Example.", 8, 8, false, true }, { 25, 190, "75.375 × 8.75189", 8, 8 } });
}

// The four quotients, each also as a fraction, the answer with its check and
// in whole times and a remainder, the sign rules and, for a decimal divisor,
// the divisor made whole. A divisor of 0 leaves only the values and a message.
void DrawFurtherDivision(NumberSystems& window)
{
    const float a = window.ValueA;
    const float b = window.ValueB;
    drawSimplifiedMethod(a, b);
    vb::skip(PrintText, 20, 40, QStringLiteral("Value a = ") + eightDecimalsText(a), 5, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 20, 80, QStringLiteral("Value b = ") + eightDecimalsText(b), 12, 8, vb::True, TextStylePlain);
    if (b == 0) {
        vb::skip(PrintText, 140, 150, QStringLiteral("Dividing by zero has resulted in an error."), 0, 10, vb::True,
            TextStylePlain);
        return;
    }

    bool firstRow = true;
    for (SignRow row : signRows(a, b, { 1, 2, 3, 4 })) {
        vb::skip([&] { row.result = signedwork::toSingle(divide(row.first, row.second)); });
        const QString p = eightDecimalsText(row.first);
        const QString r = eightDecimalsText(row.second);
        const QString q = eightDecimalsText(row.result);
        vb::skip(PrintText, 140, row.y, p + QLatin1Char(' ') + Symbol::Divide, row.colour, 8, vb::True, TextStylePlain);
        vb::skip([&] {
            PrintText(textsteps::currentX() + 5, row.y, r + QStringLiteral(" = ") + q, row.colour, 8, vb::True,
                TextStylePlain);
        });
        vb::skip([&] {
            PrintStackedFraction(textsteps::currentX() + 10, row.y, 8, QStringLiteral("....or...."), row.colour,
                vb::False, p, r, vb::True);
        });
        vb::skip([&] {
            PrintText(
                textsteps::currentX() + 10, row.y, QStringLiteral("= ") + q, row.colour, 8, vb::True, TextStylePlain);
        });

        // The first row's answer, its check and the same in whole times and a remainder.
        if (firstRow) {
            vb::skip(PrintText, 20, 120, QStringLiteral("Answer c = ") + q, 2, 8, vb::True, TextStylePlain);
            vb::skip(PrintText, 450, 120,
                QStringLiteral("Check   ") + q + Symbol::TimesBetween + r + QStringLiteral(" = ") + p, 0, 8, vb::False,
                TextStylePlain);
            vb::skip([&] { PrintText(55, 170, signedwork::quotientSentence(a, b), 0, 8, vb::False, TextStylePlain); });
            firstRow = false;
        }
    }

    printPlacedTexts({ { 20, 220, "Rules for Division.", 8, 8, true, true }, { 20, 235, "+a ÷ +b  =  +c", 8, 8, true },
        { 20, 250, "(-a) ÷ (-b)  =  +c", 8, 8, true }, { 20, 265, "+a ÷ (-b)  =  (-c)", 8, 8, true },
        { 20, 280, "(-a) ÷ +b  =  (-c)", 8, 8, true },
        { 20, 295, "Like signs answer (+). Unlike signs answer (-).", 8, 8, true } });
}

#include "topics/number/LongMultiplicationDivision.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/ResultText.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "common/TextSteps.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "topics/number/ColumnWorking.h"
#include "topics/number/NumberSystems.h"

#include <algorithm>

namespace {

// The Str text (leading blank when not negative) of a whole number that must fit a Long.
QString str(int64_t value)
{
    return vb::Str(int(vb::CLng(double(value))));
}
QString trimmed(int64_t value)
{
    return vb::Trim(str(value));
}

} // namespace

// The multiplicand over the multiplier, one partial product per multiplier
// digit with a note naming its place-value factor, then their sum.
void DrawLongMultiplication(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    int32_t a = 0, b = 0;
    vb::skip([&] { a = vb::CLng(window.ValueA); });
    vb::skip([&] { b = vb::CLng(window.ValueB); });
    const QString aText = FormatResult(float(a));
    const QString bText = FormatResult(float(b));
    const int digits = int(bText.size());
    int16_t ruleLength = 0;
    vb::skip([&] { ruleLength = vb::CInt(15.0 * str(int64_t(a) * b).size()); });

    vb::skip([&] { PrintDigitsRightToLeft(280, 70, aText, 9, 18, vb::True); });
    vb::skip([&] { PrintDigitsRightToLeft(280, 90, bText, 12, 18, vb::True); });
    vb::skip(PrintText, 280 - ruleLength - 15, 90, Symbol::Times, 0, 18, vb::True, TextStylePlain);
    vb::skip(DrawBox, 0, 280, 117, BoxAbsolute, 280 - ruleLength, 117, 0, QString());

    int64_t total = 0;
    int r = 0;
    for (const columns::MultiplicationRow& row : columns::longMultiplicationRows(a, bText)) {
        ++r;
        total += row.row;
        // The texts of a row's numbers are taken inside the guard: one beyond a Long skips the statement.
        vb::skip([&] { PrintDigitsRightToLeft(280, 95 + 20 * r, str(row.row), r, 18, vb::True); });
        vb::skip([&] {
            PrintText(370, 103 + 20 * r,
                QStringLiteral("[") + str(row.row) + QStringLiteral(" = ") + aText + QStringLiteral(" ") + Symbol::Times
                    + str(row.factor) + QStringLiteral(" ] No. zeros r.h.s ") + str(row.zeros),
                8, 8, vb::False, TextStylePlain);
        });
    }

    const int below = 20 * (digits + 1);
    vb::skip(DrawBox, 0, 280, 98 + below, BoxAbsolute, 280 - ruleLength, 98 + below, 0, QString());
    QString totalText;
    vb::skip([&] { totalText = str(total); });
    vb::skip([&] { PrintDigitsRightToLeft(280, 95 + below, totalText, 9, 18, vb::True); });
    vb::skip(DrawBox, 0, 280, 118 + below, BoxAbsolute, 280 - ruleLength, 118 + below, 0, QString());
    vb::skip([&] {
        PrintText(370, 103 + below, QStringLiteral("[Sum of") + str(digits) + QStringLiteral(" rows above.]"), 8, 8,
            vb::False, TextStylePlain);
    });

    printPlacedTexts({ { 525, 10, "Examples.", 8, 8, false, true }, { 525, 30, "a = 5160 : b = 12", 8, 8 },
        { 525, 45, "a = 115 : b = 9999", 8, 8 }, { 525, 65, "Equation Editor.", 8, 8, false, true } });
    vb::skip(PrintText, 525, 80, QStringLiteral("a ") + Symbol::Times + QStringLiteral(" b"), 8, 8, vb::False,
        TextStylePlain);

    printCalculationLine(window,
        aText + QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ") + bText + QStringLiteral(" = ") + totalText);
}

// The dividend's digits brought down one at a time: each quotient digit above
// its group, the remainder in small red figures after it, and a dotted guide
// to a note stating the step. A compact division stands at the top right.
// A divisor of 0 divides nothing: the values are shown without steps or result.
void DrawLongDivision(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    printPlacedTexts({ { 40, 220, "Typical applications.", 8, 8, false, true },
        { 40, 240, "8235426 divided by 12", 8, 8 }, { 40, 280, "How many times will 11 go into 8546279?", 8, 8 } });
    vb::skip(PrintText, 40, 260, QStringLiteral("440 ") + Symbol::Divide + QStringLiteral(" 88"), 8, 8, vb::False,
        TextStylePlain);

    int32_t divisor = 0, dividend = 0;
    vb::skip([&] { divisor = vb::CLng(window.ValueA); });
    vb::skip([&] { dividend = vb::CLng(window.ValueB); });
    const QString divisorText = trimmed(divisor);
    const QString dividendText = trimmed(dividend);

    // Compact division at the top right.
    vb::skip(PrintText, 480, 23, dividendText, 2, 10, vb::True, TextStylePlain);
    // The quotient and its remainder are one step: a divisor of 0 skips both.
    vb::skip([&] {
        const double quotient = vb::Int(divide(dividend, divisor));
        PrintText(480 + 5 * divisorText.size(), 2, trimmed(int64_t(quotient)), 1, 10, vb::True, TextStylePlain);
        const double remainder = (divide(dividend, divisor) - quotient) * divisor;
        PrintText(textsteps::currentX() + 5, 4, QStringLiteral("remainder ") + FormatResult(float(remainder)), 1, 8,
            vb::True, TextStylePlain);
    });
    vb::skip(DrawBox, 0, 475, 23, BoxRelative, 10 * (dividendText.size() + 1), 0, 0, QString());
    vb::skip(DrawBox, 0, 475, 23, BoxRelative, 0, 25, 0, QString());
    vb::skip(PrintTextRight, 470, 23, divisorText, 9, 10, vb::True);

    // The working.
    float x = 120;
    vb::skip(DrawBox, 0, 115, 55, BoxRelative, 0, 35, 0, QString());
    vb::skip(PrintTextRight, 110, 60, divisorText, 9, 18, vb::True);
    const auto steps = columns::longDivisionSteps(divisor, dividendText);
    float guide = 0;
    int taken = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const columns::DivisionStep& step = steps[i];
        // The first step writes its whole group; each later one brings down one digit.
        const QString written = i == 0 ? str(step.partial) : dividendText.mid(taken, 1);
        taken += step.digitsTaken;
        // x follows the text just printed, and only when it was printed.
        if (vb::skip(PrintText, x, 60, written, 6, 18, vb::True, TextStylePlain))
            x = textsteps::currentX();
        guide = i == 0 ? float(20 + step.digitsTaken) : guide + 20;
        vb::skip([&] { PrintTextRight(x, 30, trimmed(step.quotientDigit), 1, 18, vb::True); });
        vb::skip([&] {
            PrintText(x, 55, trimmed(step.remainder), 12, 8, vb::True, TextStylePlain);
            x = textsteps::currentX();
        });
        vb::skip(DrawBox, 2, x - 3, 70, BoxRelative, 0, guide, 7, QString());
        vb::skip(DrawBox, 2, x - 3, 70 + guide, BoxRelative, guide, 0, 7, QString());
        vb::skip([&] {
            const QString working = str(step.partial) + QStringLiteral(" ") + Symbol::Divide + QStringLiteral(" ")
                + divisorText + QStringLiteral(" = ") + trimmed(step.quotientDigit) + QStringLiteral(" remainder ")
                + trimmed(step.remainder);
            // Close beside its guide, and moved left where a long dividend's
            // last steps would run past the picture's right edge (one Scale
            // Up larger the text grows more than the picture).
            const vb::PictureBox& picture = *Shared.CurrentPicture;
            const float rightEdge = picture.ScaleLeft() + picture.ScaleWidth() - float(Shared.DrawOffsetX);
            const float atX = std::min(x - 3 + guide + 2, rightEdge - printedTextWidth(working, 8, false) - 4);
            PrintText(atX, 70 + guide - 8 / Shared.DrawScale, working, 0, 8, vb::False, TextStylePlain);
        });
    }
    vb::skip(DrawBox, 0, x, 55, BoxAbsolute, 115, 55, 0, QString());

    // The Equation Editor notes stand clear of the examples where a larger
    // font carries the examples into them.
    const PlacedText examples[] = { { 325, 265, "Examples.", 8, 8, false, true },
        { 325, 280, "a = 16 : b = 128536", 8, 8 }, { 325, 295, "a = 2 : b = 88888", 8, 8 },
        { 450, 265, "Equation Editor.", 8, 8, false, true }, { 450, 280, "b / a", 8, 8 } };
    printColumnsSideBySide(examples, {}, 0);

    vb::skip([&] {
        // Worked in double, as the working is: a Single would round a
        // nine-digit quotient away from the working's.
        const QString result = resultTextOfDouble(divide(dividend, divisor));
        printCalculationLine(window,
            dividendText + QStringLiteral(" ") + Symbol::Divide + QStringLiteral(" ") + divisorText
                + QStringLiteral(" = ") + result);
    });
}

/*
 * Draws column addition and subtraction from the window's values, read as whole numbers. Each
 * drawing prints the numbers right-aligned by digit and reads back the printed width to size the
 * rules. It then computes the result, places carries or borrows from the columns helpers and ends
 * with the calculation line. Every statement runs under vb::skip, so a failing one is passed over
 * and the rest still draws.
 */
#include "topics/number/ColumnArithmetic.h"

#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "topics/number/ColumnWorking.h"
#include "topics/number/NumberSystems.h"

#include <algorithm>

namespace {

// A number's printed text and its colour in the columns, labels and table.
struct Row {
    QString text;
    int32_t colour;
};

} // namespace

// Three numbers right-aligned in digit columns of 10, the sum between two
// rules with the carries under the columns they go into, and below them the
// same numbers in a place-value table.
void DrawColumnAddition(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    int32_t a = 0, b = 0, c = 0;
    // A value that fails to convert leaves its number at 0.
    vb::skip([&] { a = vb::CLng(window.ValueA); });
    vb::skip([&] { b = vb::CLng(window.ValueB); });
    vb::skip([&] { c = vb::CLng(window.ValueC); });
    const Row rows[3]
        = { { FormatResult(float(a)), 2 }, { FormatResult(float(b)), 9 }, { FormatResult(float(c)), 12 } };

    int16_t widest = 0;
    const int16_t rowY[3] = { 62, 74, 86 };
    // The width printed is read back: the widest number sets the rules' length.
    for (int i = 0; i < 3; ++i) {
        vb::skip([&] {
            int16_t width = vb::True;
            // width goes in as vb::True and comes back as the width printed; a failed print leaves
            // widest unchanged.
            PrintDigitsRightToLeft(250, rowY[i], rows[i].text, rows[i].colour, 10, width);
            widest = std::max(widest, width);
        });
    }
    vb::skip(PrintText, 240 - widest, 86, QStringLiteral(" +"), 0, 10, vb::True, TextStylePlain);
    const char* names[3] = { "Value a = ", "Value b = ", "Value c = " };
    for (int i = 0; i < 3; ++i)
        vb::skip(PrintText, 450, 20 + 20 * i, QString::fromLatin1(names[i]) + rows[i].text, rows[i].colour, 10,
            vb::True, TextStylePlain);

    // The rules run leftwards from x 250 by the widest width, one above the sum at y 102 and one
    // below it at y 120.
    vb::skip(DrawBox, 0, 250, 102, BoxAbsolute, 250 - widest, 102, 0, QString());
    QString sumText;
    // The sum is formed in 64 bits before vb::CLng; if this fails, sumText stays empty, so no sum
    // digits print and the calculation line ends at "=".
    vb::skip([&] { sumText = vb::Str(int(vb::CLng(double(int64_t(a) + b + c)))); });
    vb::skip([&] { PrintDigitsRightToLeft(250, 102, sumText, 1, 10, vb::True); });
    vb::skip(DrawBox, 0, 250, 120, BoxAbsolute, 250 - widest, 120, 0, QString());

    // Each carry sits under the column it is carried into; "0" is no carry.
    const QString carries = columns::additionCarryText({ rows[0].text, rows[1].text, rows[2].text });
    for (int j = 0; j < carries.size(); ++j) {
        // Characters are read from the right, so j is the column index counted from the units. For
        // a 56, b 125, c 1000 the carry text is "00010": j 1 gives the "1" from 6+5=11, printed at
        // x 230 under the tens.
        const QString carry = carries.mid(carries.size() - 1 - j, 1);
        if (carry == QLatin1String("0"))
            continue;
        vb::skip(PrintText, 240 - 10 * j, 119, carry, 0, 10, vb::True, TextStylePlain);
    }

    printPlacedTexts({ { 40, 192, "Place Value.", 6, 9, true, true } });
    struct Heading {
        int16_t x, y;
        const char* text;
    };
    const Heading headings[] = { { 620, 212, "Units" }, { 530, 212, "Tens" }, { 440, 212, "Hundreds" },
        { 350, 212, "Thousands" }, { 260, 212, "Ten" }, { 170, 212, "Hundred" }, { 80, 212, "Millions" },
        { 260, 222, "Thousands" }, { 170, 222, "Thousands" } };
    for (const Heading& h : headings)
        vb::skip(PrintTextCentred, h.x, h.y, QString::fromLatin1(h.text), 6, 7, vb::True, TextStylePlain);
    for (int n = 0; n <= 7; ++n)
        vb::skip(DrawBox, 0, 35 + 90 * n, 210, BoxRelative, 0, 90, 0, QString());
    for (int y : { 210, 240, 260, 280, 300 })
        vb::skip(DrawBox, 0, 35, y, BoxRelative, 630, 0, 0, QString());
    for (int i = 0; i < 3; ++i) {
        const QString& text = rows[i].text;
        // Digit k from the right goes to x 710 - 90k, so units land at 620 and tens at 530 under
        // their headings, one row per number at y 242, 262 and 282.
        for (int k = 1; k <= text.size(); ++k)
            vb::skip(PrintTextCentred, 710 - 90 * k, 222 + 20 * (i + 1), text.mid(text.size() - k, 1), rows[i].colour,
                10, vb::True, TextStylePlain);
    }

    printPlacedTexts({ { 505, 110, "Examples.", 8, 8, false, true }, { 505, 130, "a = 56 : b = 125 : c = 1000", 8, 8 },
        { 505, 145, "a = 1 : b = 263 : c = 9999999", 8, 8 }, { 505, 165, "Equation Editor.", 8, 8, false, true },
        { 505, 180, "a + b + c", 8, 8 } });

    // The line reads "a + b + c = sum" with the texts exactly as printed in the columns.
    printCalculationLine(window,
        rows[0].text + QStringLiteral(" + ") + rows[1].text + QStringLiteral(" + ") + rows[2].text
            + QStringLiteral(" = ") + sumText);
}

// Two numbers in digit columns of 18, the difference between two rules, and
// every digit of a that borrowing changed struck through in red with its
// effective value above it.
void DrawColumnSubtraction(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    int32_t a = 0, b = 0;
    vb::skip([&] { a = vb::CLng(window.ValueA); });
    vb::skip([&] { b = vb::CLng(window.ValueB); });
    const QString aText = FormatResult(float(a));
    const QString bText = FormatResult(float(b));

    // The width printed is read back: the wider number sets the rules' length.
    int16_t widest = 0;
    vb::skip([&] {
        int16_t width = vb::True;
        PrintDigitsRightToLeft(380, 69, aText, 5, 18, width);
        widest = std::max(widest, width);
    });
    vb::skip([&] {
        int16_t width = vb::True;
        PrintDigitsRightToLeft(380, 93, bText, 6, 18, width);
        widest = std::max(widest, width);
    });
    // Five units of margin widen the rules past the wider number; the minus sign sits 15 further
    // left.
    widest = int16_t(widest + 5);
    vb::skip(PrintText, 380 - widest - 15, 93, QStringLiteral("-"), 0, 18, vb::True, TextStylePlain);
    vb::skip(DrawBox, 0, 380, 117, BoxAbsolute, 380 - widest, 117, 0, QString());
    QString differenceText;
    vb::skip([&] { differenceText = vb::Str(int(vb::CLng(double(int64_t(a) - b)))); });
    vb::skip([&] { PrintDigitsRightToLeft(380, 115, differenceText, 9, 18, vb::True); });
    vb::skip(DrawBox, 0, 380, 138, BoxAbsolute, 380 - widest, 138, 0, QString());

    // For a 2256 and b 39 the difference is 2217. The tens give 1+3=4, not 5, and the units give
    // 7+9=16, not 6, so 4 and 16 are printed above those columns at x 352 and 370.
    for (const columns::Borrow& borrow : columns::subtractionBorrows(aText, bText, differenceText)) {
        vb::skip(
            PrintTextCentred, 370 - 18 * borrow.n, 60, QString::number(borrow.value), 12, 7, vb::True, TextStylePlain);
        vb::skip(DrawLineRel, 362 - 18 * borrow.n, 85, 15, 10, 12);
    }

    printPlacedTexts({ { 20, 220, "Typical applications.", 8, 8, false, true },
        { 20, 240, "From 1235426 subtract 251835", 8, 8 }, { 20, 260, "Subtract 1215 from 5427", 8, 8 },
        { 20, 280, "What is the difference between 1254 and 279?", 8, 8 }, { 525, 10, "Examples.", 8, 8, false, true },
        { 525, 30, "a = 2256 : b = 39", 8, 8 }, { 525, 45, "a = 9999999 : b = 1", 8, 8 },
        { 525, 65, "Equation Editor.", 8, 8, false, true }, { 525, 80, "a - b", 8, 8 } });

    printCalculationLine(window, aText + QStringLiteral(" - ") + bText + QStringLiteral(" = ") + differenceText);
}

/*
 * Draws the binary window's two whole-number conversions. Decimal to binary formats the window's
 * decimal value and counts the halvings that bring it below one. It then prints one row per
 * halving: the value over 2, the quotient and the remainder, with an arrow down to the next row.
 * The remainders are collected most significant first and padded to eight bits. Binary to decimal
 * pads the window's binary text to eight digits and lists each digit with its place value and
 * term, least significant first, then writes the terms as a sum with its total.
 */
#include "topics/programming/SimpleBinaryDrawings.h"

#include "common/BaseTexts.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The halving steps of repeated division, bounded (the value is at most 255).
constexpr int MostHalvings = 64;

// Where the place values (with their "=") and the terms of the binary rows
// end: a blank's width clear of the "×" before them and of the "=" between,
// at the widest place value and term, 128.
constexpr int PlaceColumnRight = 198;
constexpr int TermColumnRight = 236;

// The width of a number's signed text, its leading blank included.
int signedTextWidth(const QString& text, int size, bool bold)
{
    // The picture's width of the text, rounded to whole units; it stays 0 unless the measuring
    // step sets it.
    int width = 0;
    vb::skip([&] {
        printedTextWidth(text, int16_t(size), bold);
        width = int(std::lround(drawingPicture().TextWidth(text)));
    });
    return width;
}

} // namespace

void DrawSimpleDecimalToBinary(BinaryNumbers& window)
{
    using namespace binarytext;
    QString t;
    vb::skip([&] { FormatNumber(window.SimpleDecimalValue, t, vb::True); });
    at(320, 35, QStringLiteral("Decimal Number = ") + t, 1, 10, true);
    // Divides the value as it was printed, so the rows and the heading show the same number.
    double v = vb::Val(t);
    int steps = 0;
    // Counts the rows before any are drawn. For 13 the halvings give 6, 3, 1, 0, so there are 4
    // rows. For 0 the first halving is already below one, so there is a single row.
    for (double c = v; steps < MostHalvings;) {
        c = std::floor(c / 2);
        ++steps;
        if (c < 1)
            break;
    }
    QString bits;
    // Starts one step above, so the first row lands at 20 and each row is 35 below the last.
    int y = -15;
    for (int step = 1; step <= steps; ++step) {
        y += 35;
        const double r = std::fmod(v, 2.0);
        const double q = std::floor(v / 2);
        const QString numerator = trimmedText(float(v));
        vb::skip([&] {
            const int width = stackedFractionWidth(10, QString(), 0, numerator, QStringLiteral("2"), true);
            int16_t bold = vb::True;
            PrintStackedFraction(70 - width, y, 10, QString(), 12, 0, numerator, QStringLiteral("2"), bold);
        });
        at(90, y, QStringLiteral(" = "), 12, 10, true);
        // Each quotient starts 145 less the width of its signed text, so quotients of different
        // lengths line up on the right.
        at(145 - signedTextWidth(signedText(float(q)), 10, true), y, trimmedText(float(q)), 4, 10, true);
        at(160, y, QStringLiteral(" Remainder ") + signedText(float(r)), 2, 10, true);
        // Prepending makes the last remainder the leading bit: 13 leaves 1, 0, 1, 1, which reads
        // "1101".
        bits.prepend(trimmedText(float(r)));
        v = q;
        // No arrow after the last row, since nothing follows it.
        if (step < steps) {
            vb::skip([&] { DrawBox(0, 120, float(y + 20), BoxAbsolute, 80, float(y + 35), 4, QString()); });
            vb::skip([&] { DrawArrowheadAt(80, y + 35, 1, 4, 8); });
        }
    }
    at(300, 65, QStringLiteral("Divide decimal No. by 2 and note remainder."), 8, 8, false);
    at(300, 80, QStringLiteral("Read binary equivalent from bottom to top."), 8, 8, false);
    // Pads "1101" to "00001101". A value needing more than eight digits is not cut.
    while (bits.size() < 8)
        bits.prepend(QLatin1Char('0'));
    at(250, 295, QStringLiteral("Binary Equivalent = ") + bits, 9, 10, true);
}

void DrawSimpleBinaryToDecimal(BinaryNumbers& window)
{
    using namespace binarytext;
    QString b;
    // The integer part is clamped to 0..2147483647 before CLng, so the conversion gets an in-range
    // whole number.
    vb::skip([&] { PadBinary8(vb::CLng(std::clamp(vb::Int(vb::Val(window.BinaryValue)), 0.0, 2147483647.0)), b); });
    at(250, 50, QStringLiteral("Binary Number = ") + b, 4, 10, true);
    int x = 150;
    int y = -20;
    int32_t total = 0;
    // k is the place: the digit read from the string's end is the least significant one, and the
    // rows run down from LSB to MSB.
    for (int k = 0; k < b.size(); ++k) {
        const QChar d = b.at(b.size() - 1 - k);
        const float place = std::pow(2.0f, float(k));
        // A non-digit adds nothing. For "00001101" the terms are 1, 0, 4, 8, 0, 0, 0, 0, and the
        // total is 13.
        const int32_t term = int32_t(place) * (d.isDigit() ? d.digitValue() : 0);
        at(50, y + 30, QString(d), 9, 10, true);
        at(100, y + 30, QString(d) + QLatin1Char(' ') + Symbol::Times, 0, 10, true);
        right(PlaceColumnRight, y + 30, signedText(place) + QStringLiteral("   = "), 0, 10, true);
        right(TermColumnRight, y + 30, signedText(float(term)), 12, 10, true);
        // The terms are joined by pluses; the last one is followed by the total.
        const bool last = k + 1 == b.size();
        at(x, 280, signedText(float(term)) + (last ? QString() : QStringLiteral(" + ")), 12, 10, true);
        // The next term starts 5 past where this one ended, so the sum runs along y = 280.
        x = after(5);
        total += term;
        y += 32;
    }
    at(10, 15, QStringLiteral("LSB"), 1, 8, true);
    // y is one step past the last row here, so MSB sits beside the last digit.
    at(10, y, QStringLiteral("MSB"), 1, 8, true);
    at(x, 280, QStringLiteral("= ") + signedText(float(total)), 12, 10, true);
    at(200, 300, QStringLiteral("Decimal Equivalent = ") + signedText(float(total)), 1, 10, true);
}

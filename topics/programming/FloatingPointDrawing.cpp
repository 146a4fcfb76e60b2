/*
 * Lays out how a BinaryArithmetic window's Mantissa and Exponent become a 16-bit floating-point
 * register. A table of fractional place values is drawn first, then the number in standard,
 * ordinary and scaled form with a check line. After that comes a register of ten mantissa cells
 * and six exponent cells holding the converted bits, with labels and arrows, and a second register
 * holding the normalised bits. floatingPointWork computes every number and bit string; the
 * functions here only place them. The small helpers fix the boldness and size of each kind of
 * text.
 */
#include "topics/programming/FloatingPointDrawing.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "topics/programming/BinaryArithmetic.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryRegisterArithmetic.h"

#include <array>

namespace {

// The place values of fractional binary, beside the working.
struct PlaceValueRow {
    int y;
    const char* decimal;
    const char* binary;
};
// The place values 2^-1 to 2^-5, one row every 12 units from y 20.
const std::array<PlaceValueRow, 5> FractionPlaceValues { { { 20, "0.5", "= .1" }, { 32, "0.25", "= .01" },
    { 44, "0.125", "= .001" }, { 56, "0.0625", "= .0001" }, { 68, "0.03125", "= .00001" } } };

// The labels under the first register: texts, and lines ending in arrowheads.
struct RegisterLabel {
    int x;
    int y;
    const char* text;
    int colour;
};
const std::array<RegisterLabel, 7> RegisterLabels { { { 190, 225, "Mantissa 10-bits", 4 },
    { 160, 238, "(Fractional 2's complement)", 4 }, { 110, 253, "Binary point", 0 }, { 65, 237, "Sign bit", 0 },
    { 310, 253, "Sign bit", 0 }, { 350, 225, "Exponent 6-bits", 1 }, { 360, 238, "(Integer 2's complement)", 1 } } };

// The ten mantissa cells span x 121 to 321 and the six exponent cells 320 to 440. The outline
// drawn in drawRegisterFrame spans 121 to 441.
constexpr int MantissaCellX = 121;
constexpr int ExponentCellX = 320;
constexpr int CellSize = 20;
constexpr int MantissaCells = 10;
constexpr int ExponentCells = 6;

// A multiplication sign and 10. The exponent is appended after it in the markup's sup(...) form.
const QString TimesTen = QStringLiteral(" ") + QChar(0x00D7) + QStringLiteral(" 10");

void plainAt(int x, int y, const QString& text, int colour, int16_t style)
{
    int16_t bold = vb::False;
    vb::skip([&] { PrintText(x, y, text, colour, 8, bold, style); });
}

void markupAt(int x, int y, const QString& text, int colour)
{
    int16_t bold = vb::True;
    vb::skip([&] { PrintMarkupText(x, y, text, colour, 8, bold); });
}

void filledCell(int x, int y, int colour)
{
    // The filled box is followed by a zero-width box in colour 0 at the cell's left edge, which
    // draws the line between cells.
    vb::skip(DrawBox, 0, x, y, BoxRelative, CellSize, CellSize, colour, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, x, y, BoxRelative, 0, CellSize, 0, QStringLiteral("BF"));
}

// The sixteen cells at y: the mantissa's sign and nine bits, the exponent's
// sign and five bits, the binary point after the mantissa's sign.
void drawRegisterFrame(int y)
{
    for (int j = 0; j < MantissaCells; ++j)
        filledCell(MantissaCellX + CellSize * j, y, j == 0 ? 11 : 10);
    for (int j = 0; j < ExponentCells; ++j)
        filledCell(ExponentCellX + CellSize * j, y, j == 0 ? 14 : 13);
    // The dot sits at x 140, the right edge of the mantissa sign cell, to mark the binary point.
    vb::skip(DrawSmallDot, 140, y + 10, 0);
    // One outline around all sixteen cells, drawn after the fills so the fills do not cover it.
    vb::skip(DrawBox, 0, MantissaCellX, y, BoxRelative, 320, CellSize, 0, QStringLiteral("B"));
}

void drawRegisterLabels()
{
    vb::skip(DrawCommands, 146, 214, QStringLiteral("c0 f5 r75 f5 e5 r75 e5"));
    for (const auto& label : RegisterLabels)
        plainAt(label.x, label.y, QString::fromLatin1(label.text), label.colour, TextStylePlain);
    vb::skip(DrawBox, 0, 140, 215, BoxRelative, 0, 35, 0, QString());
    vb::skip(DrawArrowheadUp, 140, 215, 0, 6);
    vb::skip(DrawBox, 0, 115, 212, BoxRelative, -20, 20, 0, QString());
    vb::skip(DrawArrowheadAt, 115, 212, 213.0f, 0, 8);
    vb::skip(DrawBox, 0, 330, 215, BoxRelative, 0, 35, 0, QString());
    vb::skip(DrawArrowheadUp, 330, 215, 0, 6);
    vb::skip(DrawCommands, 346, 214, QStringLiteral("c0 f5 r35 f5 e5 r35 e5"));
}

void drawRegisterContents(int y, const RegisterBits& bits)
{
    using binarytext::at;
    // Text is drawn 3 units below the frame's top. Mantissa bit i goes at x 128 + 20i, inside cell
    // i. For example, bit 1 is at 148, in the cell from 141 to 161.
    at(126, y, bits.mantissaSign, 0, 8, true);
    for (int i = 1; i <= int(bits.mantissa.size()); ++i)
        at(128 + CellSize * i, y, bits.mantissa.mid(i - 1, 1), 0, 8, true);
    at(326, y, bits.exponentSign, 0, 8, true);
    for (int i = 1; i <= int(bits.exponent.size()); ++i)
        at(328 + CellSize * i, y, bits.exponent.mid(i - 1, 1), 0, 8, true);
}

} // namespace

void DrawFloatingPointBinary(BinaryArithmetic& window)
{
    using namespace binarytext;
    plainAt(400, 4, QStringLiteral("Decimal to Fractional Binary."), 0, TextStyleUnderline);
    for (const auto& row : FractionPlaceValues) {
        plainAt(430, row.y, QString::fromLatin1(row.decimal), 0, TextStylePlain);
        plainAt(490, row.y, QString::fromLatin1(row.binary), 0, TextStylePlain);
    }
    // The work is computed once, and every line and both registers read from it.
    const FloatingPointWork work = floatingPointWork(window.Mantissa, window.Exponent);
    at(30, 10, QStringLiteral("Mantissa = ") + work.sign + work.mantissaText, 4, 8, true);
    at(30, 30, QStringLiteral("Exponent = ") + work.exponentText, 1, 8, true);
    markupAt(30, 50,
        QStringLiteral("Standard form = ") + work.sign + work.mantissaText + TimesTen + QStringLiteral("sup(")
            + work.exponentText + QLatin1Char(')'),
        6);
    at(30, 70, QStringLiteral("Ordinary form = ") + work.sign + work.ordinaryText, 9, 8, true);
    at(30, 90, QStringLiteral("Decimal floating point mantissa = ") + work.sign + work.scaledMantissaText, 4, 8, true);
    // after(2) continues the same line just after the mantissa text, whatever that text's width.
    at(after(2), 90, QStringLiteral(", exponent = ") + work.scaledExponentText, 1, 8, true);
    plainAt(30, 112, QStringLiteral("Check"), 8, TextStyleUnderline);
    markupAt(30, 130,
        work.sign + work.scaledMantissaText + TimesTen + QStringLiteral("sup(") + work.scaledExponentText
            + QLatin1Char(')'),
        8);
    at(after(10), 130, QStringLiteral(" = ") + work.sign + work.ordinaryText, 8, 8, true);
    plainAt(120, 170, QStringLiteral("Convert mantissa and exponent to binary and add sign bits."), 0, TextStylePlain);
    // Only the first register gets the field labels. The normalised register 100 units lower
    // reuses the same cell layout.
    drawRegisterFrame(190);
    drawRegisterLabels();
    drawRegisterContents(193, work.converted);
    plainAt(120, 275, QStringLiteral("Normalised."), 0, TextStylePlain);
    drawRegisterFrame(290);
    drawRegisterContents(293, work.normalised);
}

/*
 * Draws the three Number Conversion pictures, each printing the value, its conversion and fixed
 * notes through printPlacedTexts. The standard-to-ordinary and ordinary-to-standard pictures write
 * the power of ten as a row of "× 10" or "÷ 10" groups, one per unit of the index, through
 * printFactorGroups. The position of that row comes from afterCurrentX after the preceding print,
 * so each picture prints its "= base" text just before the groups.
 */
#include "topics/number/StandardFormDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/DrawingTarget.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextSteps.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/number/ConversionArithmetic.h"
#include "topics/number/NumberConversion.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

using textsteps::print;
using vb::skip;

namespace {

// Starts with a blank so it can follow a number directly, while the division group stands alone.
const QString TimesTen = QStringLiteral(" \u00D7 10");
const QString DividedByTen = QStringLiteral("\u00F7 10");

QString withoutLeadingBlank(const QString& text)
{
    // Str gives a positive number a leading blank for its sign, and this drops it.
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// One factor group per unit of the index on line y, each `gap` after the last;
// a group that would pass the picture's right edge starts the next line, at
// wrapX, so a long index never runs out of sight.
void printFactorGroups(int index, int gap, int y, int32_t colour, int wrapX)
{
    const QString group = index < 0 ? DividedByTen : TimesTen;
    int x = 0;
    // Starts the groups `gap` after the last text. If the call fails, x stays 0.
    skip([&] { x = vb::CInt(afterCurrentX(gap)); });
    // QStringList(count, value) holds |index| copies of the group, so an index of 0 prints no
    // groups.
    PrintResultPieces(x, y, QStringList(std::abs(index), group), gap, colour, 10, 15, wrapX - x, true, {});
}

} // namespace

void DrawExponentToOrdinary(NumberConversion& window)
{
    skip(print, 100, 70, QStringLiteral("Number in Exponent Form. ") + window.ExponentText, 2, 10, true);
    // Val reads the exponent-form text, so "55E-4" gives 0.0055.
    const double value = vb::Val(window.ExponentText);
    skip(print, 100, 90, QStringLiteral("Ordinary = ") + vb::Str(value), 12, 10, true);
    printPlacedTexts({
        { 20, 260, "Conversion of number from Exponent to Ordinary form.", 9, 8, true },
        { 20, 275, "A negative exponent (E) value moves the decimal point", 9, 8, true },
        { 20, 290, "n places to the left. Positive exponent n places to the right.", 9, 8, true },
        { 390, 160, "Format of Exponent Values.", 0, 8, true, true },
        { 440, 175, "12.3E+6", 0, 8, true },
        { 440, 190, "55E4.", 0, 8, true },
        { 440, 205, "55E-4.", 0, 8, true },
        { 440, 220, "-6.5E5.", 0, 8, true },
        { 440, 235, "6.5E-5.", 0, 8, true },
    });
}

void DrawStandardToOrdinary(NumberConversion& window)
{
    const int n = window.SecondValue;
    // A zero base is replaced in the window itself by the example 1.23456.
    if (window.BaseValue == 0)
        window.BaseValue = 1.23456;
    QString base = vb::Trim(vb::Str(window.BaseValue));
    // A base without a point (6, 6.0, or one in exponent form) is not in standard form.
    if (!base.contains(QLatin1Char('.'))) {
        vb::MsgBox(QStringLiteral("Error. Number you have input is. ") + base
                + QStringLiteral("  which is not in standard form.\nThere should one digit before a decimal point, "
                                 "i.e. 6.4 or 1.234\nSee topic Notes."),
            vb::vbOKOnly | vb::vbInformation, QStringLiteral("Format error."));
        // After the message the base is stored as 0, so the ordinary form below is also 0.
        window.BaseValue = 0;
        base = vb::Str(0.0);
    }
    window.showDrawnValue(0, vb::CStr(window.BaseValue));
    QString index;
    FormatNumber(float(n), index, vb::True);
    skip(print, 100, 50, QStringLiteral("Number in Standard Form = ") + base + TimesTen, 2, 10, true);
    // The index is raised 5 units and printed in size 8 right after " × 10".
    skip(print, afterCurrentX(1), 45, index, 12, 8, true);
    skip(print, 150, 75, QStringLiteral("Index = ") + index, 12, 8, true);
    // Centres the row at 20 units for each group: an index of 3 gives (440 - 60) / 2 = 190, so "=
    // base" prints at 160 and later groups wrap to 180.
    const double start = (440 - 20 * std::abs(n)) / 2.0;
    skip(print, start - 30, 95, QStringLiteral("=  ") + withoutLeadingBlank(base), 9, 10, true);
    printFactorGroups(n, 5, 95, 9, vb::CInt(start - 10));
    // Worked from the stored base rather than its text, so a rejected base gives 0 here.
    const double ordinary = window.BaseValue * std::pow(10.0, n);
    skip(print, 100, 125, QStringLiteral("Ordinary form = ") + withoutLeadingBlank(vb::Str(ordinary)), 5, 10, true);
    printPlacedTexts({
        { 20, 260, "Conversion of number from Standard to Ordinary form.", 1, 8, true },
        { 20, 275, "Positive Power moves decimal point n places to the right.", 1, 8, true },
        { 20, 290, "Negative Power moves decimal point n places to the left.", 1, 8, true },
        { 525, 190, "Example.", 8, 8, false, true },
        { 525, 210, "Decimal Number = 4.3", 8, 8 },
        { 525, 225, "index 4.", 8, 8 },
        { 525, 240, "Equation Editor.", 8, 8, false, true },
        { 525, 260, "4.3 \u00D7 10^4", 8, 8 },
    });
}

void DrawOrdinaryToStandard(NumberConversion& window)
{
    // A zero is drawn as an example number; the value itself stays 0.
    QString plain = vb::CStr(window.OrdinaryValue);
    if (vb::Val(plain) == 0)
        plain = vb::CStr(1.23456f);
    skip(print, 100, 50, QStringLiteral("Number in Ordinary Form. ") + vb::Str(vb::Val(plain)), 12, 10, true);
    window.showDrawnValue(0, plain);
    const conversion::StandardForm form = conversion::toStandardForm(plain);
    // Val then Str turns the mantissa text into Str's usual form of the number.
    const QString mantissa = vb::Str(vb::Val(form.mantissa));
    skip(print, 100, 110, QStringLiteral("Standard Form.") + mantissa + TimesTen, 1, 10, true);
    skip(print, afterCurrentX(1), 105, vb::Str(form.index), 1, 8, true);
    printPlacedTexts({
        { 20, 275, "Multiplying by a negative index is the", 5, 8, true },
        { 20, 290, "same as dividing by positive index.", 5, 8, true },
    });
    // An index of 0 draws no line of groups.
    if (form.index != 0) {
        // Colour 4 marks divisions by ten and colour 1 marks multiplications.
        const int32_t colour = form.index < 0 ? 4 : 1;
        skip(print, 100, 80, QStringLiteral("= ") + mantissa, colour, 10, true);
        printFactorGroups(form.index, 10, 80, colour, 120);
    }
    // The raised 0 and 1 read as powers of ten.
    printPlacedTexts({
        { 450, 290, "Note: 10", 0, 8, true },
        { 0, 287, "0", 0, 7, true, false, nullptr, nullptr, false, true },
        { 5, 290, "= 1 and 10", 0, 8, true, false, nullptr, nullptr, false, true },
        { 0, 287, "1", 0, 7, true, false, nullptr, nullptr, false, true },
        { 5, 290, "= 10", 0, 8, true, false, nullptr, nullptr, false, true },
        { 25, 190, "Example.", 8, 8, false, true },
        { 25, 210, "Decimal Numbers = 46256.25  :  0.2356", 8, 8 },
    });
}

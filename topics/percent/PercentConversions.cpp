/*
 * Draws the decimal-to-percentage and percentage-to-decimal sheets from the window's
 * ConversionValue, which both sub-topics share. Each sheet prints its working as text and shows
 * the value as a filled bar over a grey shadow, with a marker and a label at the bar's end. The
 * decimal sheet adds a second bar divided into the whole units.
 */
#include "topics/percent/PercentConversions.h"
#include "common/Arithmetic.h"

#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"
#include "topics/percent/PercentPrinting.h"
#include "topics/percent/Percentages.h"

using vb::skip;

void DrawDecimalToPercentage(const Percentages& window)
{
    using namespace percent;
    const float d = window.ConversionValue;
    // The whole part is a 16-bit Integer; beyond it the statement fails and w stays 0.
    int16_t w = 0;
    // For the default 14.0625, w is 14.
    skip([&] { w = vb::CInt(vb::Int(d)); });
    skip([&] {
        print(
            200, 10, numberText(d, false) + QStringLiteral(" ") + Symbol::Times + QStringLiteral(" 100"), 5, 10, true);
    });
    printPlacedTexts({ { 22, 135, "0", 12, 8 }, { 420, 135, "100%", 12, 8 } });
    // The grey box is drawn first, 2 units lower and to the right, so the bar drawn next covers
    // all of it but its shadow edge.
    boxAt(22, 152, 420, 20, 8, "BF");
    boxAt(20, 150, 420, 20, 12, "BF");

    QString fractionText;
    QString wholeText;
    // For 14.0625 this is (14.0625 − 14) × 100, which is 6.25, with Str's leading blank.
    skip([&] { fractionText = strText(single((double(d) - w) * 100)) + QLatin1Char('%'); });
    // w x 100 is a 16-bit product too: beyond it W stays empty.
    skip([&] { wholeText = vb::Str(int(vb::toInteger(int64_t(w) * 100))) + QLatin1Char('%'); });
    if (w != 0)
        print(150, 50, QStringLiteral("Made up from ") + wholeText + QStringLiteral(" + ") + fractionText, 6, 8, true);
    skip([&] {
        print(200, 30, QStringLiteral("= ") + strText(single(double(d) * 100)) + QLatin1Char('%'), 1, 10, true);
    });
    print(20, 188, QStringLiteral("Fractional part."), 9, 8);

    // 400 units per whole on a bar 420 long, as the working has always drawn it.
    float fraction = 0;
    // Uses Int(d) again rather than w, so the bar still draws when w's statement failed; for
    // 14.0625 it is 0.0625 × 400 = 25 units.
    skip([&] { fraction = single((double(d) - vb::Int(d)) * 400); });
    print(25 + double(fraction), 175, fractionText, 9, 8);
    // The bar starts at x = 20, so its end is at 20 plus its length; the label sits 5 beyond that.
    lineBy(20 + double(fraction), 175, 0, 10, 9, 2);
    boxAt(20, 150, fraction, 20, 9, "BF");
    // For a d under 1, or when w's statement failed, nothing below is drawn.
    if (w == 0)
        return;

    boxAt(22, 92, 420, 20, 8, "BF");
    boxAt(20, 90, 420, 20, 14, "BF");
    print(20, 75, QStringLiteral("Whole number part. = ") + wholeText, 4, 8);
    float step = 0;
    // For w = 14 each unit is 420 / 14 = 30 long. The loop draws w ticks starting at the bar's
    // left edge, and the outline closes the right end.
    skip([&] { step = single(divide(420, w)); });
    float x = 20;
    for (int i = 1; i <= w; ++i) {
        lineBy(x, 90, 0, 20, 4);
        x = float(double(x) + step);
    }
    boxAt(20, 90, 420, 20, 4, "B");
    printPlacedTexts({ { 20, 260, "To convert multiply decimal No. by 100.", 5, 8, true },
        { 455, 230, "Example.", 8, 8, false, true }, { 455, 250, "Decimal (a) = 1.475", 8, 8 },
        { 455, 275, "Equation Editor.", 8, 8, false, true }, { 455, 295, "% = a × 100", 8, 8 } });
}

void DrawPercentageToDecimal(const Percentages& window)
{
    using namespace percent;
    const float p = window.ConversionValue;
    printPlacedTexts({ { 25, 135, "0", 2, 8 }, { 425, 135, "1.0", 2, 8 } });
    boxAt(22, 152, 420, 20, 8, "BF");
    boxAt(20, 150, 420, 20, 2, "BF");
    skip([&] { print(200, 20, QStringLiteral("Percentage = ") + strText(p) + QLatin1Char('%'), 9, 10, true); });
    skip([&] {
        print(200, 40,
            QStringLiteral("= ") + strText(p) + QStringLiteral(" ") + Symbol::Divide + QStringLiteral(" 100"), 6, 10,
            true);
    });
    QString decimalText;
    skip([&] { decimalText = strText(single(double(p) / 100)); });
    print(200, 60, QStringLiteral("= ") + decimalText, 12, 10, true);

    // 4.2 units per per cent: 100% fills the bar.
    float length = 0;
    // For 25 per cent the bar is 105 units long and labelled 0.25.
    skip([&] { length = single(double(p) * 4.2); });
    print(25 + double(length), 175, decimalText, 12, 8);
    lineBy(20 + double(length), 170, 0, 15, 12, 2);
    boxAt(20, 150, length, 20, 12, "BF");
    printPlacedTexts({ { 20, 260, "To convert, divide percentage figure by 100.", 6, 8, true },
        { 455, 230, "Example.", 8, 8, false, true }, { 455, 250, "Percentage (y) = 25", 8, 8 },
        { 455, 275, "Equation Editor.", 8, 8, false, true }, { 455, 295, "% = y / 100", 8, 8 } });
}

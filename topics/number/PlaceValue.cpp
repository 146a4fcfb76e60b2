/*
 * Draws the place-value chapter's four screens: two tables, one of whole place values and one of
 * decimal parts, and two counting rows, one counting up and one counting down. Each screen is a
 * constant description handed to one of two drawers, drawTable or drawCounting. That drawer also
 * sets the caption of the button that leads to the next screen. DrawPlaceValue picks the screen
 * from the window's ScreenIndex.
 */
#include "topics/number/PlaceValue.h"

#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/Runtime.h"
#include "topics/number/NumberSystems.h"

#include <array>

namespace {

// One column of a table screen: a heading, the values for n = 1 to 10 and a
// footer saying how they are made.
struct PlaceColumn {
    const char* heading;
    int16_t headingX;
    int16_t valuesX; // right edge of whole values, left edge of decimal parts
    int multiplier; // whole values: n x multiplier
    // Only read when the screen's decimalParts is set, so the zero that the whole-value columns
    // hold is never divided by.
    int divisor; // decimal parts: n / divisor, and the footer's denominator
    const char* footer; // whole values only
    int16_t footerX;
    int32_t colour;
};

// A whole table screen: a box, the range line, then one column per entry; decimalParts decides
// whether a column reads divisor or multiplier and footer.
struct TableScreen {
    const char* caption;
    float boxX;
    float boxWidth;
    int32_t boxColour;
    int32_t rangeColour; // "n = 1 to 10"
    bool decimalParts;
    std::vector<PlaceColumn> columns;
    const char* nextButton;
};

// The counting screens differ only in these settings.
struct CountingScreen {
    const char* caption;
    float sign;
    QString (*stepLabel)(int step);
    int32_t labelColour;
    QString (*countText)(float count);
    int32_t rowColour;
    const char* nextButton;
};

// Whole columns right-align n × multiplier at valuesX: n = 7 in Hundreds prints 700 ending at x
// 280.
const TableScreen placeValues { "Units, Tens, Hundreds etc.", 30, 460, 7, 1, false,
    { { "Units.", 70, 90, 1, 0, "n", 80, 1 }, { "Tens.", 160, 185, 10, 0, "n × 10", 165, 2 },
        { "Hundreds.", 250, 280, 100, 0, "n × 100", 255, 3 }, { "Thousands.", 350, 390, 1000, 0, "n × 1000", 355, 4 } },
    "Decimal Parts" };

// Worked: n = 3 in the hundredths column prints 3 / 100 = 0.03 starting at x 225, and its footer
// is n over 100 as a stacked fraction.
const TableScreen decimalParts { "Decimal Parts.", -20, 590, 11, 4, true,
    { { "Decimal Parts (tenths)", 10, 50, 0, 10, nullptr, 50, 12 },
        { "Decimal Parts (hundredths)", 170, 225, 0, 100, nullptr, 225, 9 },
        { "Decimal Parts (thousandths)", 355, 400, 0, 1000, nullptr, 400, 2 } },
    "Positive Integer" };

const CountingScreen countingUp { "Counting in Positive Integers.", 1,
    [](int step) { return QStringLiteral("Integer count value = ") + vb::Str(step); }, 2,
    [](float count) { return vb::Trim(vb::Str(count)); }, 9, "Neg. Integer" };

// Its button caption leads back to the place-value table, closing the cycle of the four nextButton
// captions.
const CountingScreen countingDown { "Counting in Negative Integers.", -1,
    [](int step) { return QStringLiteral("Integer Count value = (-") + vb::Trim(vb::Str(step)) + QStringLiteral(")"); },
    5,
    [](float count) {
        QString text;
        FormatNumber(count, text, vb::True);
        return text;
    },
    12, "Units, Tens etc" };

void setNextButton(NumberSystems& window, const char* caption)
{
    vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromUtf8(caption)); });
}

void drawTable(NumberSystems& window, const TableScreen& screen)
{
    window.setHeading(QString::fromUtf8(screen.caption));
    vb::skip(DrawBox, 0, screen.boxX, 5, BoxRelative, screen.boxWidth, 200, screen.boxColour, QStringLiteral("BFS"));
    vb::skip(PrintText, 200, 10, QStringLiteral("n = 1 to 10"), screen.rangeColour, 10, vb::True, TextStylePlain);
    for (const PlaceColumn& column : screen.columns) {
        vb::skip(PrintText, column.headingX, 30, QString::fromUtf8(column.heading), column.colour, 8, vb::True,
            TextStylePlain);
        for (int n = 1; n <= 10; ++n) {
            // Rows run from y 50 for n = 1 to y 140 for n = 10, leaving the footer at y 160 clear
            // below them.
            const int16_t y = int16_t(40 + 10 * n);
            if (screen.decimalParts)
                vb::skip(PrintText, column.valuesX, y, vb::Str(double(n) / column.divisor), column.colour, 8, vb::True,
                    TextStylePlain);
            else
                vb::skip(PrintTextRight, column.valuesX, y, vb::Str(n * column.multiplier), column.colour, 8, vb::True);
        }
        if (screen.decimalParts)
            vb::skip(PrintStackedFraction, column.footerX, 160, 8, QString(), column.colour, vb::True,
                QStringLiteral("n"), QString::number(column.divisor), vb::True);
        else
            vb::skip(PrintText, column.footerX, 160, QString::fromUtf8(column.footer), column.colour, 8, vb::True,
                TextStylePlain);
    }
    setNextButton(window, screen.nextButton);
}

// Counts eight steps from 0 in a step of 1 to 9, drawn afresh each time.
void drawCounting(NumberSystems& window, const CountingScreen& screen)
{
    window.setHeading(QString::fromUtf8(screen.caption));
    int step = 1;
    vb::skip([&] {
        vb::Randomize();
        // Rnd lies in [0, 1), so Int(9 × Rnd) is 0 to 8 and step is 1 to 9; a draw of 0.5 gives
        // Int(4.5) = 4 and a step of 5.
        step = int(vb::Int(9 * vb::Rnd())) + 1;
    });
    vb::skip(PrintText, 140, 50, screen.stepLabel(step), screen.labelColour, 10, vb::True, TextStylePlain);
    vb::skip(PrintText, 20, 90, QStringLiteral("0"), screen.rowColour, 10, vb::True, TextStylePlain);
    // CountValue is reset on every draw, so the eight steps always start from 0: a step of 3 gives
    // 3, 6, … 24 counting up and −3 … −24 counting down.
    window.CountValue = 0;
    int16_t x = 30;
    for (int i = 0; i < 8; ++i) {
        window.CountValue += screen.sign * float(step);
        vb::skip([&] {
            int16_t width = vb::True;
            PrintText(x, 90, QStringLiteral(", ") + screen.countText(window.CountValue), screen.rowColour, 10, width,
                TextStylePlain);
            // width holds what PrintText leaves in it, and x moves on by that amount so each ",
            // value" follows the last on the same row.
            x = vb::toInteger(int64_t(x) + width);
        });
    }
    setNextButton(window, screen.nextButton);
}

} // namespace

// The screen ScreenIndex selects, then the same four-line summary of the kinds
// of number under every screen.
void DrawPlaceValue(NumberSystems& window)
{
    // The place-value caption is set first; the table and counting drawers then replace it with
    // their own.
    window.setHeading(QString::fromUtf8(placeValues.caption));
    switch (window.ScreenIndex) {
    case 0:
        drawTable(window, placeValues);
        break;
    case 1:
        drawTable(window, decimalParts);
        break;
    case 2:
        drawCounting(window, countingUp);
        break;
    case 3:
        drawCounting(window, countingDown);
        break;
    // Any other ScreenIndex leaves just this caption and the summary lines.
    default:
        break;
    }
    printPlacedTexts({ { 20, 245, "Units,    Tens,    Hundreds, .....Millions", 1, 8, true },
        { 20, 260, "Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n", 4, 8, true },
        { 20, 275, "Positive Integers 1,  2,  3,  4,  ......n", 9, 8, true },
        { 20, 290, "Negative Integers -1,  -2,  -3,  -4,  ......-n", 12, 8, true } });
}

/*
 * Draws the flowchart for the window's Temperature and CelsiusInput. It converts once, formats the
 * result, colours the branch taken and greys the other, raises the thermometer to the Celsius
 * value and prints the formula worked out. The result and its text must exist before the display
 * symbol and the formula use them. The formula's trailing text reads textsteps::currentX after
 * PrintStackedFraction, so those two calls must stay paired.
 */
#include "topics/number/TemperatureFlowchart.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "common/TextSteps.h"
#include "common/UnitTexts.h"
#include "frame/TopicFrame.h"
#include "frame/TopicRows.h"
#include "platform/PictureBox.h"
#include "topics/number/FlowchartSymbol.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/TemperatureConversion.h"

namespace {

// The colour of the branch taken; the other branch is grey.
constexpr int32_t TakenColour = 9;
constexpr int32_t OtherColour = 8;

// x and y are where the process symbol is drawn and where its down arrowhead is placed.
struct ProcessBox {
    int16_t x, y;
    QString text1, text2;
    bool left; // the Fahrenheit-to-Celsius branch, below "NO"
};

// The left column works °F to °C top to bottom as subtract 32, × 5, ÷ 9. The right column works °C
// to °F as × 9, ÷ 5, + 32.
const ProcessBox processes[] = {
    { 90, 110, QStringLiteral("Subtract"), QStringLiteral("- 32"), true },
    { 90, 160, QStringLiteral("Multiply"), Symbol::Times + QStringLiteral(" 5"), true },
    { 90, 210, QStringLiteral("Divide"), Symbol::Divide + QStringLiteral(" 9"), true },
    { 390, 110, QStringLiteral("Multiply"), Symbol::Times + QStringLiteral(" 9"), false },
    { 390, 160, QStringLiteral("Divide"), Symbol::Divide + QStringLiteral(" 5"), false },
    { 390, 210, QStringLiteral("Add"), QStringLiteral("+ 32"), false },
};

// Celsius 0 to 100 from y 275 up to y 25, 2.5 units a degree, with the
// Fahrenheit marks beside it; the mercury rises to `celsius`.
void drawThermometer(float celsius)
{
    vb::skip(DrawBox, 0, 582, 25, BoxRelative, 0, 260, 0, QString());
    float fahrenheit = 212;
    // Eleven marks, one per 10 °C. The mark for i sits at y 25 + 2.5i and is labelled 100 - i, so
    // i = 0 is 100 °C at the top.
    for (int i = 0; i <= 100; i += 10) {
        vb::skip(DrawBox, 0, 570, 25 + 2.5f * i, BoxRelative, 25, 0, 0, QString());
        vb::skip(
            PrintTextRight, 563, 2.5f * i + 20, vb::Str(100 - i) + Symbol::Degree + QLatin1Char('C'), 5, 8, vb::False);
        vb::skip(PrintTextRight, 635, 2.5f * i + 20, FormatResult(fahrenheit) + Symbol::Degree + QLatin1Char('F'), 6, 8,
            vb::False);
        // 10 °C is 18 °F, so the labels fall from 212 at the top to 212 - 180 = 32 at 0 °C.
        fahrenheit -= 18;
    }
    // The mercury's top is 25 + 2.5 × (100 - celsius): 40 °C gives 175, filled down to 275.
    vb::skip(DrawBox, 15, 582, 25 + 2.5f * (100 - celsius), BoxAbsolute, 582, 275, 12, QString());
}

} // namespace

void DrawTemperatureFlowchart(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(134); });
    const float temperature = window.Temperature;
    // Any value other than vb::False counts as a Celsius input.
    const bool celsius = window.CelsiusInput != vb::False;

    // The button names the unit a click switches the input to.
    float result = 0;
    // If the conversion fails, the result stays 0 and the rest still draws.
    vb::skip([&] { result = celsius ? celsiusToFahrenheit(temperature) : fahrenheitToCelsius(temperature); });
    QString resultText;
    // The flag is vb::False when the result is in Fahrenheit, that is, for a Celsius input.
    vb::skip(FormatTemperature, result, resultText, celsius ? vb::False : vb::True);
    vb::skip([&] {
        (*window.Trigger())(1).setCaption(
            QStringLiteral("Temp. ") + Symbol::Degree + (celsius ? QLatin1Char('F') : QLatin1Char('C')));
    });
    // The left branch converts Fahrenheit to Celsius, so it is the one taken when the input is not
    // Celsius.
    const int32_t left = celsius ? OtherColour : TakenColour;
    const int32_t right = celsius ? TakenColour : OtherColour;
    // The thermometer always reads Celsius: the input itself, or the converted result.
    const float level = celsius ? temperature : result;

    vb::skip(DrawBox, 0, 10, 15, BoxRelative, 470, 295, FlowchartFillColour, QStringLiteral("BF"));
    // The same rectangle is filled first and then outlined.
    vb::skip(DrawBox, 0, 10, 15, BoxRelative, 470, 295, 0, QStringLiteral("B"));
    // Down to the decision's side points, out to both branches, down and into the join.
    vb::skip(DrawCommands, 240, 30, QStringLiteral("c8 d47 l150 d153 r150 nd45 r150 u153 l150"));

    DrawFlowchartSymbol(240, 20, QStringLiteral("InputOutput"), QStringLiteral("Input"), QStringLiteral("Temp."), 2);
    DrawFlowchartSymbol(
        240, 55, QStringLiteral("Decision"), QStringLiteral("Input "), Symbol::Degree + QLatin1Char('C'), 12);
    vb::skip(PrintText, 180, 65, QStringLiteral("NO"), 12, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 280, 65, QStringLiteral("YES"), 12, 8, vb::False, TextStylePlain);
    vb::skip(DrawArrowheadLeft, 160, 77, left, 8);
    vb::skip(DrawArrowheadRight, 320, 77, right, 8);
    for (const ProcessBox& box : processes)
        DrawFlowchartSymbol(box.x, box.y, QStringLiteral("ComputerProcess"), box.text1, box.text2, 4);
    vb::skip(DrawArrowheadRight, 200, 230, left, 8);
    vb::skip(DrawArrowheadLeft, 280, 230, right, 8);
    // The arrow below the join is always the taken colour, whichever branch is used.
    vb::skip(DrawArrowheadDown, 240, 245, TakenColour, 8);
    DrawFlowchartSymbol(240, 270, QStringLiteral("visual display"), resultText, QString(), 1);
    for (const ProcessBox& box : processes)
        vb::skip(DrawArrowheadDown, box.x, box.y, box.left ? left : right, 8);

    drawThermometer(level);

    // The formula worked, continued after the fraction's right end.
    if (celsius) {
        vb::skip([&] {
            PrintStackedFraction(280, 265, 7,
                Symbol::Degree + QStringLiteral("F = ") + Symbol::Degree + QStringLiteral("C ") + Symbol::Times, 6,
                vb::False, QStringLiteral("9"), QStringLiteral("5"), vb::True);
        });
        vb::skip(PrintText, textsteps::currentX() + 10, 265, QStringLiteral("+ 32 = ") + resultText, 6, 7, vb::True,
            TextStylePlain);
    } else {
        vb::skip([&] {
            PrintStackedFraction(25, 265, 7,
                Symbol::Degree + QStringLiteral("C = ") + Symbol::Degree + QStringLiteral("F - 32 ") + Symbol::Times, 5,
                vb::False, QStringLiteral("5"), QStringLiteral("9"), vb::True);
        });
        vb::skip(PrintText, textsteps::currentX() + 10, 265, QStringLiteral(" = ") + resultText, 5, 7, vb::True,
            TextStylePlain);
    }

    // The panel is sized for the zoom but left empty.
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
}

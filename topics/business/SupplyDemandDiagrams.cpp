#include "topics/business/SupplyDemandDiagrams.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/business/SupplyDemand.h"
#include "topics/business/SupplyDemandArithmetic.h"
#include "topics/business/SupplyDemandNotes.h"

#include <QFont>
#include <cmath>
#include <vector>

namespace supplyDemandDiagrams {

// Line styles of DrawBox.
constexpr int16_t SolidThin = 0;
constexpr int16_t Dashed = 1;
constexpr int16_t Dotted = 2;
constexpr int16_t SolidWide = 12;

// "Price" one character under the other from (X, Y + 100), 17 units apart.
void PrintVertical(int16_t& X, int16_t& Y, const QString& Text)
{
    for (const QChar c : Text) {
        int16_t bold = vb::True;
        PrintText(X, vb::toInteger(int(Y) + 100), QString(c), 0, 8, bold, TextStylePlain);
        Y = vb::toInteger(int(Y) + 17);
    }
}

// A scale value as the scales write it, a blank in the sign's place.
QString scaleText(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}

// A label of a line or a point: size 10, bold.
void label(float x, float y, const QString& text, int32_t colour)
{
    vb::skip([&] {
        int16_t bold = vb::True;
        PrintText(vb::CInt(double(x)), vb::CInt(double(y)), text, colour, 10, bold, TextStylePlain);
    });
}

// A value or a note line: size 8 (or as given), not bold.
void value(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size = 8)
{
    vb::skip([&] {
        int16_t bold = vb::False;
        PrintText(x, y, text, colour, size, bold, TextStylePlain);
    });
}

// A straight demand or supply line with its label at both ends, moved right
// by `shift` picture units (a shifted twin).
struct MarketLine {
    int16_t style;
    float x1, y1, x2, y2;
    int32_t colour;
    const char* name;
    float label1x, label1y, label2x, label2y;
};

void drawMarketLine(const MarketLine& l, float shift = 0)
{
    lineBetween(l.x1 + shift, l.y1, l.x2 + shift, l.y2, l.colour, l.style);
    label(l.label1x + shift, l.label1y, QString::fromLatin1(l.name), l.colour);
    label(l.label2x + shift, l.label2y, QString::fromLatin1(l.name), l.colour);
}

const MarketLine DemandLine { SolidWide, 92, 80, 692, 560, 12, "D", 80, 80, 692, 560 };
const MarketLine ShiftedDemandLine { Dashed, 92, 80, 692, 560, 2, "D1", 95, 95, 645, 540 };
const MarketLine RisingSupplyLine { SolidWide, 92, 564, 694, 86, 9, "S", 692, 80, 85, 560 };
const MarketLine SupplyLine { SolidWide, 92, 562, 694, 87, 9, "S", 705, 80, 85, 560 };
const MarketLine ShiftedSupplyLine { Dashed, 92, 562, 694, 87, 5, "S1", 692, 80, 85, 560 };
const MarketLine EquilibriumSupplyLine { SolidWide, 92, 562, 694, 87, 4, "S", 697, 80, 85, 560 };

// Which parts of the point marker a diagram draws.
struct MarkerParts {
    bool toQuantityAxis = true;
    bool smallDot = false;
    bool quantityLabel = true;
    int16_t priceLabelX = 60;
};

// The quantity labels stand on one row above the quantity axis; a label
// row is this high.
constexpr int16_t QuantityLabelY = 575;
constexpr int16_t LabelRow = 15;

double pointLabelWidth(const char* text)
{
    return PrintedLineWidth(QString::fromLatin1(text), 10, true);
}

// Where a point's quantity label starts: it ends 5 short of the point's x.
double quantityLabelLeft(DiagramPoint p, const char* quantityLabel)
{
    return vb::CInt(double(p.x)) - 5 - pointLabelWidth(quantityLabel);
}

// The row of a point's price label: level with the point, or, where that
// would lay it over the point's own quantity label (a point near the
// origin), the row above the quantity labels.
int16_t priceLabelY(
    int16_t y, DiagramPoint p, const char* priceLabel, const char* quantityLabel, const MarkerParts& parts)
{
    const bool meetsQuantityRow = y > QuantityLabelY - LabelRow && y < QuantityLabelY + LabelRow;
    const bool besideQuantityLabel
        = parts.priceLabelX + pointLabelWidth(priceLabel) > quantityLabelLeft(p, quantityLabel)
        && parts.priceLabelX < vb::CInt(double(p.x)) - 5;
    if (parts.quantityLabel && meetsQuantityRow && besideQuantityLabel)
        return QuantityLabelY - LabelRow;
    return y;
}

// The point of a price and a quantity: dotted lines across to the price axis
// and down to the quantity axis, a dot, and the two labels.
void drawPointMarker(
    DiagramPoint p, int32_t colour, const char* priceLabel, const char* quantityLabel, MarkerParts parts = {})
{
    const int16_t x = vb::CInt(double(p.x));
    const int16_t y = vb::CInt(double(p.y));
    lineBetween(p.x, p.y, 50, p.y, colour, Dotted);
    if (parts.toQuantityAxis)
        lineBetween(p.x, p.y, p.x, 600, colour, Dotted);
    if (parts.smallDot)
        vb::skip(DrawSmallDot, x, y, colour);
    else
        vb::skip(DrawDot, x, y, colour);
    label(parts.priceLabelX, priceLabelY(y, p, priceLabel, quantityLabel, parts), QString::fromLatin1(priceLabel),
        colour);
    if (parts.quantityLabel)
        vb::skip([&] {
            int16_t bold = vb::True;
            PrintTextRight(
                vb::toInteger(int(x) - 5), QuantityLabelY, QString::fromLatin1(quantityLabel), colour, 10, bold);
        });
}

// The line through both points, 200 units on from each: from `second` on in
// the direction from the first, and from `first` back.
void drawLineThrough(DiagramPoint first, DiagramPoint second, int32_t colour, const char* name)
{
    const float angle = lineThroughAngle(first, second);
    const auto piece = [&](DiagramPoint from, float degrees, float labelDrop) {
        vb::skip(DrawPolarLine, SolidThin, vb::CInt(double(from.x)), vb::CInt(double(from.y)), 200, degrees, colour, 0);
        vb::PictureBox* picture = Shared.CurrentPicture;
        if (picture)
            label(picture->CurrentX(), picture->CurrentY() + labelDrop, QString::fromLatin1(name), colour);
    };
    piece(second, angle, -20);
    piece(first, angle + 180, 10);
}

QString money(float amount)
{
    QString out;
    FormatCurrency(amount, out);
    return out;
}

QString number(float amount, bool rounded)
{
    QString out;
    FormatNumber(amount, out, rounded ? vb::True : vb::False);
    return out;
}

// The advice over the shift diagrams; the fifth line names what to test.
void printAdvice(const char* testLine)
{
    printPlacedTexts({
        { .x = 550, .y = 25, .text = "Note extreme values can result" },
        { .x = 550, .y = 37, .text = "in some unfamiliar slopes." },
        { .x = 150, .y = 25, .text = "Adjust default values by small amounts" },
        { .x = 150, .y = 40, .text = "to properly explore their effect." },
        { .x = 150, .y = 55, .text = testLine },
        { .x = 150, .y = 70, .text = "to reproduce the diagrams in your text book." },
    });
}

void showPriceElasticity(SupplyDemand& w)
{
    vb::skip([&] { w.Label12()->setFont(QFont(QStringLiteral("Verdana"), 10)); });
    for (int degrees = 180; degrees < 265; ++degrees) {
        const DiagramPoint from = demandCurvePoint(float(degrees));
        const DiagramPoint to = demandCurvePoint(float(degrees + 1));
        lineBetween(from.x, from.y, to.x, to.y, 12, SolidWide);
    }
    label(100, 40, QStringLiteral("D"), 12);
    label(713, 540, QStringLiteral("D"), 12);
    vb::skip(DrawPriceQuantityAxes);

    const ElasticityFigures f = priceElasticity(w.QuantityQ1, w.QuantityQ2);
    w.PriceP1 = f.priceP1;
    w.PriceP2 = f.priceP2;
    const MarkerParts small { .smallDot = true };
    drawPointMarker(f.point1, 12, "P1", "Q1", small);
    drawPointMarker(f.point2, 12, "P2", "Q2", small);
    value(550, 635, QStringLiteral("Make Q2 the larger quantity."), 8);

    value(300, 20, QStringLiteral("Price P1 = ") + money(w.PriceP1), 9);
    value(300, 40, QStringLiteral("Price P2 = ") + money(w.PriceP2), 9);
    value(300, 80, QStringLiteral("Demand Q1 = ") + number(w.QuantityQ1, false), 9);
    value(300, 100, QStringLiteral("Demand Q2 = ") + number(w.QuantityQ2, false), 9);

    ValueTexts texts;
    if (f.quantityChange)
        texts.set("pq", FormatResult(*f.quantityChange));
    if (f.priceChange)
        texts.set("pp", FormatResult(*f.priceChange));
    if (f.elasticity)
        texts.set("ped", FormatResult(*f.elasticity));
    const auto fraction = [](int16_t y, const char* text, const char* over, const char* under) {
        return PlacedText {
            .x = 300, .y = y, .text = text, .colour = 9, .numerator = over, .denominator = under, .addEquals = true
        };
    };
    const auto after = [](int16_t y, const char* text) {
        return PlacedText { .x = 10, .y = y, .text = text, .colour = 9, .afterPrevious = true };
    };
    PlacedText figures = after(220, "");
    figures.numerator = "{pq}";
    figures.denominator = "{pp}";
    figures.addEquals = true;
    printPlacedTexts(
        {
            fraction(140, "Percentage Change in Quantity demanded", "Q2 - Q1", "Q1"),
            after(140, "\xC3\x97 100 = {pq}%"),
            fraction(180, "Percentage Change in Price", "P1 - P2", "P2"),
            after(180, "\xC3\x97 100 = {pp}%"),
            fraction(220, "PED", "Percentage Change in Quantity Demanded", "Percentage Change in Price"),
            figures,
            after(220, " = {ped}"),
        },
        texts);
}

// The two points of a shift diagram, the shifted line, the line joining the
// points and the line through both.
struct ShiftDiagram {
    const MarketLine& line;
    const MarketLine& shifted;
    DiagramPoint (*pointOf)(float price, float shift);
    int32_t pointColour;
    int32_t joinColour;
    int32_t throughColour;
    const char* throughName;
    int16_t secondPriceLabelX;
    const char* testLine;
};

// The two points a shift diagram marks.
struct ShiftPoints {
    DiagramPoint first;
    DiagramPoint second;
};

ShiftPoints showShift(SupplyDemand& w, const ShiftDiagram& d, float shift)
{
    vb::skip(DrawPriceQuantityAxes);
    drawMarketLine(d.line);
    w.QuantityQ1 = quantityForPrice(w.PriceP1);
    w.QuantityQ2 = quantityForPrice(w.PriceP2);
    const DiagramPoint first = d.pointOf(w.PriceP1, 0);
    const DiagramPoint second = d.pointOf(w.PriceP2, shift);
    drawPointMarker(first, d.pointColour, "P1", "Q1");
    drawPointMarker(second, d.pointColour, "P2", "Q2", { .priceLabelX = d.secondPriceLabelX });
    if (shift != 0) {
        drawMarketLine(d.shifted, 2 * shift);
        lineBetween(first.x, first.y, second.x, second.y, d.joinColour, SolidThin);
        drawLineThrough(first, second, d.throughColour, d.throughName);
    }
    printAdvice(d.testLine);
    return { first, second };
}

// The lines' key stands at the foot of the price axis; where a quantity label
// would lie under its last line, the key stands a line higher.
void showDemandShift(SupplyDemand& w)
{
    const ShiftPoints points = showShift(w,
        { DemandLine, ShiftedDemandLine, demandLinePoint, 12, 2, 9, "S", 85,
            "Test the values of P1, P2 and demand shift" },
        w.DemandShift);
    constexpr int16_t KeyX = 80;
    constexpr int16_t KeyStep = 25;
    const QString shifted = QStringLiteral("Line 'D1-D1' Shifted Demand ") + number(w.DemandShift, true);
    const double keyRight = KeyX + PrintedLineWidth(shifted, 8, false);
    const auto underKey = [&](DiagramPoint p, const char* quantityLabel) {
        return quantityLabelLeft(p, quantityLabel) < keyRight && vb::CInt(double(p.x)) - 5 > KeyX;
    };
    const int16_t lastY = underKey(points.first, "Q1") || underKey(points.second, "Q2") ? 570 - KeyStep : 570;
    value(KeyX, int16_t(lastY - 2 * KeyStep), QStringLiteral("Line 'S-S' Supply "), 9);
    value(KeyX, int16_t(lastY - KeyStep), QStringLiteral("Line 'D-D' Demand "), 12);
    value(KeyX, lastY, shifted, 2);
}

void showSupplyShift(SupplyDemand& w)
{
    showShift(w,
        { SupplyLine, ShiftedSupplyLine, supplyLinePoint, 9, 12, 12, "D", 60,
            "Test the values of P1, P2 and the supply shift" },
        w.SupplyShift);
    value(80, 170, QStringLiteral("Line 'D-D' Demand "), 12);
    value(80, 195, QStringLiteral("Line 'S-S' Supply "), 9);
    value(80, 220, QStringLiteral("Line 'D1-D1' Shifted Supply ") + number(w.SupplyShift, true), 5);
}

void showPriceSupplyEffect(SupplyDemand& w)
{
    vb::skip(DrawPriceQuantityAxes);
    drawMarketLine(RisingSupplyLine);
    w.QuantityQ1 = quantityForPrice(w.PriceP1);
    drawPointMarker(supplyLinePoint(w.PriceP1), 9, "P1", "Q1");
    w.QuantityQ2 = quantityForPrice(w.PriceP2);
    drawPointMarker(supplyLinePoint(w.PriceP2), 9, "P2", "Q2");
    // The ranges are pound amounts built by hand, not currency texts.
    value(200, 20, QStringLiteral("Price P1 = ") + money(w.PriceP1), 9);
    value(200, 40, QStringLiteral("Price P2 = ") + money(w.PriceP2), 9);
    value(350, 30, QStringLiteral("Price range = \u00A3") + FormatResult(std::fabs(w.PriceP2 - w.PriceP1)), 9);
    value(200, 80, QStringLiteral("Demand Q1 = ") + number(w.QuantityQ1, false), 9);
    value(200, 100, QStringLiteral("Demand Q2 = ") + number(w.QuantityQ2, false), 9);
    value(350, 90, QStringLiteral("Demand range = ") + FormatResult(std::fabs(w.QuantityQ2 - w.QuantityQ1)), 9);
}

// An excess and its arrow pointing at the price level `y`: the heading beside
// the axis, the arrow from 40 units off, and two centred lines of advice.
void drawExcess(float y, int32_t colour, bool above, const char* heading, const char* advice1, const char* advice2)
{
    const float side = above ? -1.0f : 1.0f;
    vb::skip([&] {
        int16_t bold = vb::True;
        PrintText(100, vb::CInt(double(above ? y - 25 : y + 5)), QString::fromLatin1(heading), colour, 10, bold,
            TextStylePlain);
    });
    lineBetween(350, y, 350, y + side * 40, colour, SolidThin);
    const int16_t tipY = vb::CInt(double(y));
    if (above)
        vb::skip(DrawArrowheadDown, 350, tipY, colour, 9);
    else
        vb::skip(DrawArrowheadUp, 350, tipY, colour, 9);
    const float first = above ? y - 85 : y + 55;
    vb::skip(PrintTextCentred, 350, vb::CInt(double(first)), QString::fromLatin1(advice1), colour, 10, vb::True,
        TextStylePlain);
    vb::skip(PrintTextCentred, 350, vb::CInt(double(first + 20)), QString::fromLatin1(advice2), colour, 10, vb::True,
        TextStylePlain);
}

void showMarketEquilibrium(SupplyDemand& w)
{
    vb::skip(DrawPriceQuantityAxes);
    vb::skip([&] { w.PriceP1 = float(w.Slider1()->Value()); });
    vb::skip([&] { w.PriceP2 = float(w.Slider2()->Value()); });
    value(480, 25, QStringLiteral("Excess supply price = \u00A3") + FormatResult(w.PriceP2), 2, 10);
    value(480, 50, QStringLiteral("Excess demand price = \u00A3") + FormatResult(w.PriceP1), 9, 10);

    const MarkerParts acrossOnly { .toQuantityAxis = false, .quantityLabel = false };
    drawMarketLine(DemandLine);
    w.QuantityQ1 = quantityForPrice(w.PriceP1);
    const DiagramPoint demand = demandLinePoint(w.PriceP1);
    drawPointMarker(demand, 9, "P1", "", acrossOnly);
    drawMarketLine(EquilibriumSupplyLine);
    w.QuantityQ2 = quantityForPrice(w.PriceP2);
    const DiagramPoint supply = supplyLinePoint(w.PriceP2);
    drawPointMarker(supply, 2, "P2", "", acrossOnly);

    drawExcess(supply.y, 2, true, "Excess supply", "Over supply, pressure", "to force prices down.");
    drawExcess(demand.y, 9, false, "Excess demand", "Over demand, pressure", "to force prices up.");

    // The market price stands where the two lines cross at their defaults.
    lineBetween(50, 322, 395, 322, 5, Dotted);
    lineBetween(395, 322, 395, 600, 5, Dotted);
    vb::skip(DrawDot, 395, 322, 5);
    label(60, 322, QStringLiteral("P"), 5);
}

} // namespace supplyDemandDiagrams

void DrawPriceQuantityAxes()
{
    using namespace supplyDemandDiagrams;
    const auto zoom = zoomStepForScope(1);
    int16_t x = 10;
    int16_t y = 110;
    PrintVertical(x, y, QStringLiteral("Price"));
    for (int price = 0; price <= 280; price += 20) {
        int16_t bold = vb::False;
        PrintTextRight(45, int16_t(590 - 2 * price), scaleText(price), 0, 8, bold);
    }
    for (int quantity = 0; quantity <= 340; quantity += 20)
        PrintTextCentred(int16_t(52 + 2 * quantity), 610, scaleText(quantity), 0, 8, vb::False, TextStylePlain);
    DrawBox(SolidThin, 50, 20, BoxAbsolute, 50, 600, 0, QString());
    DrawBox(SolidThin, 50, 600, BoxAbsolute, 760, 600, 1, QString());
    DrawArrowheadRight(760, 600, 0, 9);
    DrawArrowheadUp(50, 20, 4, 9);
    int16_t bold = vb::True;
    PrintTextRight(460, 630, QStringLiteral("Quantity"), 0, 8, bold);
    bold = vb::False;
    PrintText(50, 635, QStringLiteral("Scales are for illustration only"), 8, 8, bold, TextStylePlain);
}

void drawSupplyDemandDiagram(SupplyDemand& w, int number)
{
    using namespace supplyDemandDiagrams;
    {
        w.SavedZoom = vb::CInt(double(Shared.DisplayZoom));
        const auto zoom = zoomStepForScope(1);
        switch (number) {
        case 0:
            showPriceElasticity(w);
            break;
        case 1:
            showDemandShift(w);
            break;
        case 2:
            showPriceSupplyEffect(w);
            break;
        case 3:
            showSupplyShift(w);
            break;
        case 4:
            showMarketEquilibrium(w);
            break;
        default:
            return;
        }
    }
    vb::skip([&] { w.Label12()->setCaption(supplyDemandNotes(number).join(w.NoteBreak)); });
}

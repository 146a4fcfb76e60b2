/*
 * Shared drawing helpers of the complex number sub-topics. They print the polar form with its
 * angle sign, and measure how far a right-hand column must move left to stay in the picture. They
 * then place a narrower phasor diagram beside that column, draw its axes and the circuit frame,
 * and shrink phasor scales to keep the tips in sight. On the panel they place a working result
 * after its root or fraction, or on the line below. A drawing calls rightColumnShift, then
 * diagramLeftOf, then the take functions, and only then draws. workingResult is measured before
 * growComplexCalcbox, and printWorkingResult prints from that same result, so the panel's growth
 * matches the printed lines.
 */
#include "topics/unlisted/ComplexFigures.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexArithmetic.h"
#include "topics/unlisted/ComplexNumbers.h"

#include <algorithm>
#include <cmath>

void PrintPolarForm(int16_t X, int16_t Y, const QString& AmplitudeText, float Angle, int32_t Colour, int16_t& Bold)
{
    // Bold is in/out, so the flag as given is kept for the angle: the first PrintText may write
    // back into it.
    const int16_t keptBold = Bold;
    vb::skip(
        [&] { PrintText(X, Y, QStringLiteral("Polar form = ") + AmplitudeText, Colour, 8, Bold, TextStylePlain); });
    vb::skip([&] {
        // The sign starts 6 past where the amplitude text left the current x, in the same colour.
        const float x = Shared.CurrentPicture->CurrentX();
        DrawCommands(x + 6, Y, QStringLiteral("c") + NumText(Colour) + QStringLiteral(" m-5,15 r20"));
    });
    vb::skip([&] {
        QString angle;
        FormatAngle(Angle, angle);
        const float x2 = Shared.CurrentPicture->CurrentX();
        // The angle goes back 13 from the current x after the sign. The drawing offset is taken
        // off to give PrintText's coordinate.
        PrintText(vb::CInt(double(x2) - 13 - Shared.DrawOffsetX), Y, angle, Colour, 8, keptBold, TextStylePlain);
    });
}

void printPolarForm(int16_t x, int16_t y, const QString& amplitudeText, float angle, int32_t colour, bool bold)
{
    // The flag written back into weight is not used.
    int16_t weight = bold ? vb::True : vb::False;
    PrintPolarForm(x, y, amplitudeText, angle, colour, weight);
}

int16_t rightColumnShift(std::initializer_list<std::span<const PlacedText>> rowGroups, const ValueTexts& values,
    std::initializer_list<PolarFormAt> polarForms)
{
    // overrun: how far the widest row or polar form ends past the picture's text room. leftmost:
    // the smallest x, which bounds the shift so no text goes left of 0.
    double overrun = 0;
    int leftmost = 0x7fff;
    for (std::span<const PlacedText> rows : rowGroups) {
        overrun = std::max(overrun, columnOverrun(rows, values));
        for (const PlacedText& row : rows)
            leftmost = std::min<int>(leftmost, row.x);
    }
    for (const PolarFormAt& form : polarForms) {
        // The angle stands 8 past the amplitude, over the sign's base stroke.
        const double end = form.x + PrintedLineWidth(QStringLiteral("Polar form = ") + form.amplitudeText, 8, form.bold)
            + 8 + PrintedLineWidth(angleText(form.angle), 8, form.bold);
        if (PassesPictureRoom(end))
            overrun = std::max(overrun, end - PictureTextRoom());
        leftmost = std::min<int>(leftmost, form.x);
    }
    // The room keeps a margin of 2, and a measured width takes in the last
    // glyph's side bearing: a column measured to end up to a unit past the
    // edge still shows its ink whole, and stays where it was.
    constexpr double StillInSight = 3;
    if (overrun <= StillInSight)
        return 0;
    // Overrun 17.2 with leftmost 400 gives 18; overrun 500 gives 400. A negative leftmost gives 0.
    return int16_t(std::clamp(std::ceil(overrun), 0.0, double(std::max(leftmost, 0))));
}

// The moved rows are a copy and the given rows are left as they were; a negative shift moves them
// right.
std::vector<PlacedText> movedLeft(std::span<const PlacedText> rows, int16_t shift)
{
    std::vector<PlacedText> moved(rows.begin(), rows.end());
    for (PlacedText& row : moved)
        row.x = int16_t(row.x - shift);
    return moved;
}

float phasorScaleInside(float scale, std::initializer_list<PhasorSize> phasors, int16_t originX, double roomRight)
{
    // Room for a label below the tip of a phasor pointing down.
    constexpr double LabelHeight = 18;
    double height = 0;
    vb::skip([&] {
        const vb::PictureBox& picture = figurePicture();
        height = picture.height() / picture.pixelsPerUnitY();
    });
    // If the picture's height can't be measured (it stays 0) or the scale isn't positive, the
    // scale is returned unchanged.
    if (height <= 0 || Shared.DrawScale <= 0)
        return scale;
    // The origin's depth in the picture's units, which bounds an upward tip.
    const double originY = double(AxesOriginY) * double(Shared.DrawScale);
    const double roomLeft = double(originX) + 2 + Shared.DrawOffsetX;
    double fitted = scale;
    for (const PhasorSize& phasor : phasors) {
        const double radians = double(phasor.angle) * double(DegreesToRadians);
        // A negative magnitude points the other way, as DrawPhasor draws it.
        const double up = double(phasor.magnitude) * std::sin(radians);
        const double along = double(phasor.magnitude) * std::cos(radians);
        // An upward tip stays below the top: a magnitude of 10 at 90° with originY 140 limits the
        // scale to 14. A downward tip leaves 18 for its label above the bottom.
        if (up > 0)
            fitted = std::min(fitted, originY / up);
        else if (up < 0)
            fitted = std::min(fitted, (height - LabelHeight - originY) / -up);
        // A tip on the left stays 2 inside the left edge; one on the right is bounded only where
        // roomRight is positive.
        if (along < 0)
            fitted = std::min(fitted, roomLeft / -along);
        else if (along > 0 && roomRight > 0)
            fitted = std::min(fitted, roomRight / along);
    }
    // The scale never comes out negative.
    return float(std::max(fitted, 0.0));
}

void DrawComplexAxes()
{
    DrawComplexAxes(PhasorDiagram {});
}

namespace {

// The right-hand frame's axes and its note.
constexpr PlacedText FrameLabels[] = {
    { 430, 125, "+j", 0, 8, true },
    { 430, 300, "-j", 0, 8, true },
    { 315, 210, "-r", 0, 8, true },
    { 535, 210, "+r", 0, 8, true },
    { 490, 130, "Rectangular", 0, 8, false },
    { 490, 140, "form.", 0, 8, false },
};

// The axes' texts around an origin, the horizontal offsets times the width.
std::vector<PlacedText> axesLabels(const PhasorDiagram& diagram)
{
    // Horizontal offsets scale with widthFactor: at 0.5, "-r" stands 70 left of the origin and
    // "+r" 60 right. The vertical places stay fixed.
    const auto across
        = [&](int offset) { return int16_t(diagram.originX + std::lround(offset * diagram.widthFactor)); };
    return {
        { diagram.originX, 25, "+j", 0, 8, true },
        { diagram.originX, 240, "-j", 0, 8, true },
        { across(-140), 135, "-r", 0, 8, true },
        { across(120), 135, "+r", 0, 8, true },
    };
}

} // namespace

PhasorDiagram diagramLeftOf(int16_t shift, double columnX, double bottomRowX)
{
    // With no shift, the diagram keeps its own place and width.
    if (shift == 0)
        return {};
    constexpr double Gap = 6;
    const double plusR = PrintedLineWidth(QStringLiteral("+r"), 8, true);
    const double minusJ = PrintedLineWidth(QStringLiteral("-j"), 8, true);
    const double left = 2 - Shared.DrawOffsetX;
    // The limit for the "+r" label's x (origin + 120). It comes from the column, less a gap of 6
    // and the width of "+r", and from the bottom row, which bounds the "-j" label at the origin,
    // so 120 is added to compare alike.
    const double right = std::min(columnX - Gap - plusR, bottomRowX - Gap - minusJ + 120);
    PhasorDiagram diagram { AxesOriginX, 1, true };
    // Full width fits if the "-r" label at origin - 140 still starts at the left edge. The origin
    // then goes as far right as right - 120, but never past 200.
    if (right - 120 >= left + 140) {
        diagram.originX = int16_t(std::min<double>(AxesOriginX, std::floor(right - 120)));
        return diagram;
    }
    // Else the 260 from "-r" to "+r" shrinks to fit, to at least 0.1. With left 2 and right 200:
    // 198 / 260 ≈ 0.76, so the origin is ceil(2 + 106.6) = 109.
    diagram.widthFactor = float(std::max(0.1, (right - left) / 260));
    diagram.originX = int16_t(std::ceil(left + 140 * double(diagram.widthFactor)));
    return diagram;
}

void DrawComplexAxes(const PhasorDiagram& diagram)
{
    const double w = diagram.widthFactor;
    // The r axis at y 140 starts 125 × width left of the origin and runs 240 × width; the j axis
    // runs 200 down from y 40.
    vb::skip(DrawBox, 0, float(diagram.originX - 125 * w), 140, BoxRelative, float(240 * w), 0, 0, QString());
    vb::skip(DrawBox, 0, diagram.originX, 40, BoxRelative, 0, 200, 0, QString());
    printPlacedTexts(axesLabels(diagram));
}

// The frame's labels have no placeholders, so no values are needed.
void takeFrame(TakenPlaces& places)
{
    places.take(FrameLabels, {});
}

void takeAxes(TakenPlaces& places, const PhasorDiagram& diagram)
{
    // The same labels DrawComplexAxes prints, so the phasor's labels keep clear of them.
    const std::vector<PlacedText> labels = axesLabels(diagram);
    places.take(labels, {});
}

void drawDiagramPhasor(const PhasorDiagram& diagram, TakenPlaces& places, float scale, float magnitude, float angle,
    const QString& realLabel, const QString& imagLabel, int32_t colour)
{
    // The scale is multiplied by widthFactor, so a narrowed diagram's phasors shrink with its
    // axes.
    drawPhasorClearOf(places, diagram.originX, AxesOriginY, scale * diagram.widthFactor, magnitude, angle, realLabel,
        imagLabel, colour);
}

void drawDiagramPhasorOfLength(const PhasorDiagram& diagram, TakenPlaces& places, float length, float scaleBy,
    float magnitude, float angle, const QString& realLabel, const QString& imagLabel, int32_t colour)
{
    drawPhasorClearOfLength(places, diagram.originX, AxesOriginY, length * diagram.widthFactor, scaleBy, magnitude,
        angle, realLabel, imagLabel, colour);
}

void DrawPhasorFrame()
{
    // Frame axes around (430, 220): r from 325 to 535, j from 140 to 300.
    vb::skip(DrawBox, 0, 325, 220, BoxRelative, 210, 0, 0, QString());
    vb::skip(DrawBox, 0, 430, 140, BoxRelative, 0, 160, 0, QString());
    printPlacedTexts(FrameLabels);
}

void DrawDottedRule(int16_t x, int16_t y)
{
    vb::skip(DrawBox, 2, x, y, BoxRelative, 175, 0, 8, QString());
}

void setUpComplexDrawing(ComplexNumbers& window, int calcboxHeight)
{
    // The height is set before any drawing; a failure leaves the panel as it was.
    vb::skip([&] { window.setCalcboxHeight(calcboxHeight); });
}

void useComplexCalcbox(ComplexNumbers& window)
{
    useValueVersion(window);
}

namespace {

// A result below its formula clears the denominator's or the root's ink, and
// its further lines stand this far apart.
constexpr int ResultDrop = 24;
constexpr int ResultStep = 12;
constexpr int ResultX = 30;

} // namespace

// Below with 2 lines: 24 + 12 = 36. Not below: 0, so nothing moves.
int WorkingResult::drop() const
{
    return below ? ResultDrop + (lines - 1) * ResultStep : 0;
}

double fractionEnd(const PlacedText& row, const ValueTexts& values)
{
    // If the fraction can't be measured, the end stays at row.x.
    double end = row.x;
    vb::skip([&] {
        end = row.x
            + stackedFractionWidth(row.size, values.fill(row.text), row.addEquals ? vb::True : vb::False,
                values.fill(row.numerator), values.fill(row.denominator ? row.denominator : ""), row.bold);
    });
    return end;
}

WorkingResult workingResult(double formulaEnd, const PlacedText& row, const ValueTexts& values)
{
    WorkingResult place;
    vb::skip([&] {
        const QString text = values.fill(row.text);
        // The end is the formula's end, plus row.x as the gap, plus the text's width. Only where
        // that passes the picture's room does the result go below. If measuring fails, it stays
        // after the formula.
        if (!PassesPictureRoom(formulaEnd + row.x + PrintedLineWidth(text, row.size, row.bold)))
            return;
        place.below = true;
        place.lines = ResultLineCount(ResultX, text.trimmed(), row.size, 20, row.bold);
    });
    return place;
}

void printWorkingResult(const WorkingResult& place, const PlacedText& row, const ValueTexts& values)
{
    // Not below: the row prints as it stands, placed after the formula.
    if (!place.below) {
        printPlacedTexts({ row }, values);
        return;
    }
    vb::skip([&] {
        PrintResultLine(ResultX, row.y + ResultDrop, values.fill(row.text).trimmed(), row.colour, row.size, ResultStep,
            20, row.bold);
    });
}

void growComplexCalcbox(ComplexNumbers& window, int height, int drop)
{
    // Zero or a negative drop leaves the panel as it is.
    if (drop <= 0)
        return;
    vb::skip([&] { window.setCalcboxHeight(height + drop); });
    // The panel is sized again only after its new height is set.
    vb::skip(SizeCalcbox);
}

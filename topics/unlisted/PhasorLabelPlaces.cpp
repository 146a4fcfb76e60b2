#include "topics/unlisted/PhasorLabelPlaces.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ComplexArithmetic.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// A size 8 text's height in drawing units, with a little room below it.
constexpr double TextHeight = 10;
// Steps of a label moved off its place.
constexpr double LabelStep = 12;

} // namespace

void TakenPlaces::take(double x, double y, const QString& text, bool bold)
{
    taken.push_back({ x, y, x + PrintedLineWidth(text, 8, bold), y + TextHeight });
}

void TakenPlaces::take(std::span<const PlacedText> rows, const ValueTexts& values)
{
    for (const PlacedText& row : rows) {
        take(row.x, row.y, values.fill(row.text), row.bold);
        if (!row.numerator)
            continue;
        // A stacked fraction after its label reaches a line above and below it.
        Box& label = taken.back();
        const double parts = std::max(PrintedLineWidth(values.fill(row.numerator), 8, row.bold),
            PrintedLineWidth(values.fill(row.denominator ? row.denominator : ""), 8, row.bold));
        label.right += PrintedLineWidth(QStringLiteral(" = "), 8, row.bold) + parts;
        label.top -= LabelStep;
        label.bottom += LabelStep;
    }
}

void TakenPlaces::takePolarForm(int16_t x, int16_t y, const QString& amplitudeText, float angle, bool bold)
{
    const double end = x + PrintedLineWidth(QStringLiteral("Polar form = ") + amplitudeText, 8, bold) + 8
        + PrintedLineWidth(angleText(angle), 8, bold);
    // The angle sign reaches 15 below the row.
    taken.push_back({ double(x), double(y), end, y + 15.0 });
}

bool TakenPlaces::isFree(double x, double y, const QString& text) const
{
    const double right = x + PrintedLineWidth(text, 8, false);
    if (x < 1 - Shared.DrawOffsetX || y < 0 || PassesPictureRoom(right) || y + TextHeight > PictureTextDepth())
        return false;
    return std::none_of(taken.begin(), taken.end(), [&](const Box& box) {
        return x < box.right && box.left < right && y < box.bottom && box.top < y + TextHeight;
    });
}

namespace {

// The first free place for a label: its own, the other side of `mirrorX`
// (ending 2 before it), a line further or nearer each (`away` is 1 where
// further is lower, -1 where higher); failing those, the same lines from the
// picture's left edge.
void placeLabel(const TakenPlaces& places, const QString& text, double& x, double& y, double mirrorX, double away)
{
    const double otherX = mirrorX - 2 - PrintedLineWidth(text, 8, false);
    const double edgeX = 1 - Shared.DrawOffsetX;
    for (const std::initializer_list<double> xs : { std::initializer_list<double> { x, otherX }, { edgeX } })
        for (int step = 0; step < 60; ++step) {
            const double dy = (step % 2 == 0 ? away : -away) * LabelStep * ((step + 1) / 2);
            for (double tryX : xs)
                if (places.isFree(tryX, y + dy, text)) {
                    x = tryX;
                    y += dy;
                    return;
                }
        }
}

} // namespace

void drawPhasorClearOf(TakenPlaces& places, int16_t x, int16_t y, float scale, float magnitude, float angle,
    const QString& realLabel, const QString& imagLabel, int32_t colour)
{
    vb::skip([&] {
        PhasorLabelPlaces labels = phasorLabelPlaces(x, y, scale, magnitude, angle, realLabel, imagLabel);
        // The real label moves away from the phasor, the imaginary one away
        // from the r axis.
        const double tipUp = labels.imagY < y ? 1 : -1;
        placeLabel(places, labels.real, labels.realX, labels.realY, labels.tipX, tipUp);
        places.take(labels.realX, labels.realY, labels.real, false);
        placeLabel(places, labels.imag, labels.imagX, labels.imagY, x, -tipUp);
        places.take(labels.imagX, labels.imagY, labels.imag, false);
        DrawPhasorLabelledAt(x, y, scale, magnitude, angle, labels, colour);
    });
}

void drawPhasorClearOfLength(TakenPlaces& places, int16_t x, int16_t y, float length, float scaleBy, float magnitude,
    float angle, const QString& realLabel, const QString& imagLabel, int32_t colour)
{
    vb::skip([&] {
        const float scale = toSingle(divide(length, std::fabs(scaleBy)));
        drawPhasorClearOf(places, x, y, scale, magnitude, angle, realLabel, imagLabel, colour);
    });
}

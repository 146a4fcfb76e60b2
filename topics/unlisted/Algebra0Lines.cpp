#include "topics/unlisted/Algebra0Lines.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

namespace {

// Kept clear of the picture's left edge, as PictureTextRoom keeps at the right.
constexpr double LeftMargin = 2;
constexpr int16_t NoteGap = 20;
// A note with no room beside its line goes under the line's right-hand side,
// in the gap before the next line.
constexpr int16_t NoteBelowLine = 13;
constexpr double NoteClearance = 10;

double filledWidth(const char* pattern, const ValueTexts& values, int size, bool bold)
{
    double width = 0;
    vb::skip([&] { width = PrintedLineWidth(values.fill(pattern), size, bold); });
    return width;
}

// Where one line's pieces go: its equals column moved right just so a long
// left-hand side starts inside the picture, or left just so a long right-hand
// side ends inside it; a note that would pass the edge ends at it, or goes
// under the line where it would touch the right-hand side.
struct FittedLine {
    int16_t leftEnd;
    int16_t rightStart;
    std::optional<int16_t> noteX; // none: 20 after the right-hand side, as drawn
    int16_t noteY;
};

FittedLine fittedLine(const EquationLine& line, const EquationColumn& column, const ValueTexts& values)
{
    FittedLine out { column.leftEnd, column.rightStart, std::nullopt, line.noteY };
    const double room = PictureTextRoom();
    if (room <= 0)
        return out;
    const double leftStart = LeftMargin - Shared.DrawOffsetX;
    const double leftWidth = filledWidth(line.left, values, 10, true);
    const double rightWidth = filledWidth(line.right, values, 10, true);
    double shift = std::max(0.0, leftStart - (column.leftEnd - leftWidth));
    const double rightOverrun = column.rightStart + rightWidth - room;
    if (shift == 0 && rightOverrun > 0)
        shift = -std::min(rightOverrun, column.leftEnd - leftWidth - leftStart);
    const int16_t moved = int16_t(std::ceil(shift));
    out.leftEnd = int16_t(column.leftEnd + moved);
    out.rightStart = int16_t(column.rightStart + moved);
    if (!line.note)
        return out;
    const double rightEnd = out.rightStart + rightWidth;
    const double noteWidth = filledWidth(line.note, values, 8, false);
    if (rightEnd + NoteGap + noteWidth <= room)
        return out;
    const double atEdge = room - noteWidth;
    if (atEdge >= rightEnd + NoteClearance) {
        out.noteX = int16_t(std::floor(atEdge));
        return out;
    }
    out.noteX = int16_t(std::max(leftStart, std::min(double(out.rightStart), std::floor(atEdge))));
    out.noteY = int16_t(line.y + NoteBelowLine);
    return out;
}

} // namespace

void printEquationLines(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values)
{
    for (const EquationLine& line : lines) {
        const FittedLine place = fittedLine(line, column, values);
        vb::skip([&] { PrintTextRight(place.leftEnd, line.y, values.fill(line.left), column.colour, 10, vb::True); });
        vb::skip([&] {
            PrintText(place.rightStart, line.y, values.fill(line.right), column.colour, 10, vb::True, TextStylePlain);
        });
        if (line.note)
            vb::skip([&] {
                PrintText(place.noteX ? *place.noteX : nextX(NoteGap), place.noteY, values.fill(line.note),
                    column.noteColour, 8, vb::False, TextStylePlain);
            });
    }
}

std::optional<QString> algebra0Result(std::optional<float> value)
{
    return checked::textOf(value, checked::resultText);
}

int16_t measuredFractionWidth(int16_t y, const QString& numerator, const QString& denominator, int32_t colour)
{
    int16_t end = vb::True;
    PrintStackedFraction(1000, y, 10, QString(), colour, vb::False, numerator, denominator, end);
    return int16_t(end - 1000);
}

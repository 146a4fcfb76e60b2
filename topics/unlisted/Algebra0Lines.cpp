#include "topics/unlisted/Algebra0Lines.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/FormulaText.h"
#include "common/LargestFittingSize.h"
#include "common/NextPosition.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Kept clear of the picture's left edge, as PictureTextRoom keeps at the right.
constexpr double LeftMargin = 2;
constexpr int16_t NoteGap = 20;
// A note with no room beside its line goes under the line's right-hand side,
// in the gap before the next line.
constexpr int16_t NoteBelowLine = 13;
constexpr double NoteClearance = 10;
// The height a line of bold size 10 takes below its y.
constexpr int RowHeight = 11;

double leftEdge()
{
    return LeftMargin - Shared.DrawOffsetX;
}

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
    const double leftStart = leftEdge();
    const double leftWidth = filledWidth(line.left, values, 10, true);
    const double rightWidth = filledWidth(line.right, values, 10, true);
    double shift = std::max(0.0, leftStart - (column.leftEnd - leftWidth));
    const double rightEnd = column.rightStart + rightWidth;
    if (shift == 0 && PassesPictureRoom(rightEnd))
        shift = -std::min(rightEnd - room, column.leftEnd - leftWidth - leftStart);
    const int16_t moved = int16_t(std::ceil(shift));
    out.leftEnd = int16_t(column.leftEnd + moved);
    out.rightStart = int16_t(column.rightStart + moved);
    if (!line.note)
        return out;
    const double movedRightEnd = out.rightStart + rightWidth;
    const double noteWidth = filledWidth(line.note, values, 8, false);
    if (!PassesPictureRoom(movedRightEnd + NoteGap + noteWidth))
        return out;
    const double atEdge = room - noteWidth;
    if (atEdge >= movedRightEnd + NoteClearance) {
        out.noteX = int16_t(std::floor(atEdge));
        return out;
    }
    out.noteX = int16_t(std::max(leftStart, std::min(double(out.rightStart), std::floor(atEdge))));
    out.noteY = int16_t(line.y + NoteBelowLine);
    return out;
}

std::optional<QString> filledText(const char* pattern, const ValueTexts& values)
{
    std::optional<QString> text;
    vb::skip([&] { text = values.fill(pattern); });
    return text;
}

// The second row of a line broken in two: this much lower and further in.
constexpr int16_t BrokenRowStep = 12;
constexpr int16_t BrokenRowIndent = 20;

struct BrokenLine {
    int16_t x;
    QString first;
    QString second;
    int16_t size = 10;
};

// A line too long for one row of the picture goes from its left edge over two
// rows, broken before its " = ", or where a side alone is too long, before the
// last " + " or " - " that lets the first row fit, at the size. None where
// the line fits one row at size 10 or no break fits it in two.
std::optional<BrokenLine> brokenLine(
    const EquationLine& line, const EquationColumn& column, const ValueTexts& values, int16_t size = 10)
{
    const double room = PictureTextRoom();
    const std::optional<QString> left = filledText(line.left, values);
    const std::optional<QString> right = filledText(line.right, values);
    if (room <= 0 || !left || !right)
        return std::nullopt;
    const auto width = [&](const QString& text) { return PrintedLineWidth(text, size, true); };
    const int16_t x = int16_t(std::ceil(leftEdge()));
    const auto drawnWidth = [](const QString& text) { return PrintedLineWidth(text, 10, true); };
    if (!PassesPictureRoom(x + drawnWidth(*left) + (column.rightStart - column.leftEnd) + drawnWidth(*right)))
        return std::nullopt;
    const QString whole = *left + *right;
    std::vector<qsizetype> cuts;
    for (qsizetype i = 1; i + 2 < whole.size(); ++i)
        if (whole[i] == QLatin1Char(' ') && whole[i + 2] == QLatin1Char(' ')
            && QStringLiteral("+-=").contains(whole[i + 1]))
            cuts.push_back(i);
    // The equals sign first, then the longest first row.
    const auto equals = [&](qsizetype cut) { return whole[cut + 1] == QLatin1Char('='); };
    const auto others = std::stable_partition(cuts.begin(), cuts.end(), equals);
    std::reverse(others, cuts.end());
    for (const qsizetype cut : cuts) {
        const QString first = whole.left(cut);
        const QString second = whole.mid(cut).trimmed();
        if (!PassesPictureRoom(x + width(first)) && !PassesPictureRoom(x + BrokenRowIndent + width(second)))
            return BrokenLine { x, first, second, size };
    }
    return std::nullopt;
}

// Where a broken line's note goes: beside the second row, or the first, where
// it has room (fits); else ending at the edge on the second row.
struct BrokenLineNote {
    double x;
    int y;
    bool fits;
};

// A note is no larger than its line.
int16_t brokenLineNoteSize(const BrokenLine& broken)
{
    return std::min<int16_t>(8, broken.size);
}

BrokenLineNote brokenLineNote(const BrokenLine& broken, const EquationLine& line, const QString& note)
{
    const double noteWidth = PrintedLineWidth(note, brokenLineNoteSize(broken), false);
    const double firstEnd = broken.x + PrintedLineWidth(broken.first, broken.size, true);
    const double secondEnd = broken.x + BrokenRowIndent + PrintedLineWidth(broken.second, broken.size, true);
    if (!PassesPictureRoom(secondEnd + NoteGap + noteWidth))
        return { secondEnd + NoteGap, line.noteY + BrokenRowStep, true };
    if (!PassesPictureRoom(firstEnd + NoteGap + noteWidth))
        return { firstEnd + NoteGap, line.noteY, true };
    return { PictureTextRoom() - noteWidth, line.noteY + BrokenRowStep, false };
}

// The two rows and the note.
void printBrokenLine(const BrokenLine& broken, const EquationLine& line, const EquationColumn& column,
    const std::optional<QString>& note)
{
    const int16_t secondY = int16_t(line.y + BrokenRowStep);
    const int16_t secondX = int16_t(broken.x + BrokenRowIndent);
    vb::skip(PrintText, broken.x, line.y, broken.first, column.colour, broken.size, vb::True, TextStylePlain);
    vb::skip(PrintText, secondX, secondY, broken.second, column.colour, broken.size, vb::True, TextStylePlain);
    if (!note)
        return;
    const BrokenLineNote place = brokenLineNote(broken, line, *note);
    vb::skip(PrintText, int(std::ceil(place.x)), place.y, *note, column.noteColour, brokenLineNoteSize(broken),
        vb::False, TextStylePlain);
}

// A line broken in two whose note finds no room beside either row is set,
// with its note, at the largest smaller size at which it does (as drawn where none does).
std::optional<BrokenLine> brokenLineWithRoomForNote(const EquationLine& line, const EquationColumn& column,
    const ValueTexts& values, const std::optional<QString>& note)
{
    const std::optional<BrokenLine> broken = brokenLine(line, column, values);
    if (!broken || !note || brokenLineNote(*broken, line, *note).fits)
        return broken;
    const int size = LargestFittingSize(10, 6, [&](int size) {
        const std::optional<BrokenLine> smaller = brokenLine(line, column, values, int16_t(size));
        return smaller && brokenLineNote(*smaller, line, *note).fits;
    });
    const std::optional<BrokenLine> smaller = brokenLine(line, column, values, int16_t(size));
    return smaller && brokenLineNote(*smaller, line, *note).fits ? smaller : broken;
}

} // namespace

void printEquationLines(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values)
{
    for (const EquationLine& line : lines) {
        const std::optional<QString> note = line.note ? filledText(line.note, values) : std::nullopt;
        if (const std::optional<BrokenLine> broken = brokenLineWithRoomForNote(line, column, values, note)) {
            printBrokenLine(*broken, line, column, note);
            continue;
        }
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

double equationLinesStart(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values,
    int16_t top, int16_t bottom)
{
    double start = column.leftEnd;
    for (const EquationLine& line : lines) {
        const std::optional<BrokenLine> broken = brokenLine(line, column, values);
        const int lineBottom = line.y + RowHeight + (broken ? BrokenRowStep : 0);
        if (lineBottom <= top || line.y >= bottom)
            continue;
        if (broken) {
            start = std::min(start, double(broken->x));
            continue;
        }
        const FittedLine place = fittedLine(line, column, values);
        start = std::min(start, place.leftEnd - filledWidth(line.left, values, 10, true));
    }
    return start;
}

std::optional<QString> algebra0Result(std::optional<float> value)
{
    return checked::textOf(value, checked::resultText);
}

int16_t measuredFractionWidth(const QString& numerator, const QString& denominator, int16_t size)
{
    return stackedFractionWidth(size, QString(), vb::False, numerator, denominator, true);
}

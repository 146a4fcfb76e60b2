#include "topics/algebra/Algebra2FractionChain.h"

#include "common/BrokenResultLine.h"
#include "common/FormulaText.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

void printFractionChain(const FractionChain& line, int16_t size, bool bold, const ValueTexts& values)
{
    std::vector<PlacedText> rows;
    rows.reserve(line.pieces.size());
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        const ChainPiece& piece = line.pieces[i];
        const bool first = i == 0;
        rows.push_back({ .x = first ? line.x : piece.gap,
            .y = line.y,
            .text = piece.label,
            .colour = piece.colour.value_or(line.colour),
            .size = size,
            .bold = bold,
            .numerator = piece.numerator,
            .denominator = piece.denominator,
            .addEquals = piece.addEquals,
            .afterPrevious = !first });
    }
    printPlacedTexts(rows, values);
}

namespace {

// The width a piece takes from where it starts; none where it fails, as
// printing it would.
std::optional<double> chainPieceWidth(const ChainPiece& piece, int16_t size, bool bold, const ValueTexts& values)
{
    std::optional<double> width;
    vb::skip([&] {
        const QString label = values.fill(piece.label);
        if (piece.numerator)
            width = stackedFractionWidth(size, label, piece.addEquals ? vb::True : vb::False,
                values.fill(piece.numerator), values.fill(piece.denominator ? piece.denominator : ""), bold);
        else
            width = PrintedLineWidth(label, size, bold);
    });
    return width;
}

} // namespace

std::vector<FractionChain> chainsInside(
    std::span<const FractionChain> lines, int16_t size, bool bold, const ValueTexts& values, int16_t step)
{
    constexpr int16_t Indent = 20;
    const double room = PictureTextRoom();
    std::vector<FractionChain> fitted;
    int16_t lower = 0;
    for (const FractionChain& line : lines) {
        FractionChain current { line.x, int16_t(line.y + lower), line.colour, {} };
        double x = line.x;
        bool started = false; // a piece printed on the current line
        for (size_t first = 0; first < line.pieces.size();) {
            size_t end = first;
            while (end + 1 < line.pieces.size() && line.pieces[end].keptWithNext)
                ++end;
            // The group's end where it follows on this line.
            auto groupEnd = [&](double from, bool lineStarted) {
                for (size_t i = first; i <= end; ++i)
                    if (const auto width = chainPieceWidth(line.pieces[i], size, bold, values)) {
                        from += (lineStarted ? line.pieces[i].gap : 0) + *width;
                        lineStarted = true;
                    }
                return from;
            };
            double after = groupEnd(x, started);
            if (started && PassesPictureRoom(after)) {
                fitted.push_back(std::move(current));
                lower = int16_t(lower + step);
                current = { int16_t(line.x + Indent), int16_t(line.y + lower), line.colour, {} };
                x = current.x;
                started = false;
                after = groupEnd(x, started);
                // A group too wide even there gives up as much of the indent as it needs.
                if (PassesPictureRoom(after)) {
                    const int16_t back = int16_t(std::min<double>(Indent, std::ceil(after - room)));
                    current.x = int16_t(current.x - back);
                    x = current.x;
                    after -= back;
                }
            }
            for (size_t i = first; i <= end; ++i) {
                current.pieces.push_back(line.pieces[i]);
                started = started || chainPieceWidth(line.pieces[i], size, bold, values).has_value();
            }
            x = after;
            first = end + 1;
        }
        fitted.push_back(std::move(current));
    }
    return fitted;
}

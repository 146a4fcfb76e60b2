/*
 * Lays out and prints chains of stacked fractions and texts. chainsInside walks each chain in
 * groups of pieces bound by keptWithNext, measuring them with chainPieceWidth. A group that would
 * pass the picture's right edge starts an indented continuation line, and a group still too wide
 * there has its numerators split into rows by breakNumerators. Each extra line or row adds to a
 * running offset that moves every later chain down. printPanelChains runs this at panel size,
 * grows the calculations panel by however far the last line moved, and prints the fitted chains.
 */
#include "topics/algebra/Algebra2FractionChain.h"

#include "common/BrokenResultLine.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra2.h"

#include <algorithm>
#include <cmath>

// After the first piece, each piece's x is relative to where the previous printing ended:
// nextX(gap) for broken numerators, or gap with afterPrevious for placed texts. A skipped piece
// therefore leaves no hole.
void printFractionChain(const FractionChain& line, int16_t size, bool bold, const ValueTexts& values)
{
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        const ChainPiece& piece = line.pieces[i];
        const bool first = i == 0;
        // A piece without its own colour takes the line's colour.
        const int32_t colour = piece.colour.value_or(line.colour);
        // Only chainsInside fills numeratorRows, and its rows are already filled texts, so only
        // the label and denominator are filled here.
        if (!piece.numeratorRows.isEmpty()) {
            vb::skip([&] {
                int16_t flag = bold ? vb::True : vb::False;
                PrintStackedFractionRows(first ? line.x : nextX(piece.gap), line.y, size, values.fill(piece.label),
                    colour, piece.addEquals ? vb::True : vb::False, piece.numeratorRows,
                    values.fill(piece.denominator ? piece.denominator : ""), flag, piece.numeratorRowStep);
            });
            // Skips the plain placement below, so a broken fraction is printed once.
            continue;
        }
        printPlacedTexts({ { .x = first ? line.x : piece.gap,
                             .y = line.y,
                             .text = piece.label,
                             .colour = colour,
                             .size = size,
                             .bold = bold,
                             .numerator = piece.numerator,
                             .denominator = piece.denominator,
                             .addEquals = piece.addEquals,
                             .afterPrevious = !first } },
            values);
    }
}

namespace {

// The numerator as printed: its widest row where it is broken.
QString widestNumerator(const ChainPiece& piece, int16_t size, bool bold, const ValueTexts& values)
{
    if (piece.numeratorRows.isEmpty())
        return values.fill(piece.numerator);
    // The widest row is compared by printed width, not by character count. Starting from an empty
    // text means the earlier row is kept on a tie.
    QString widest;
    for (const QString& row : piece.numeratorRows)
        if (PrintedLineWidth(row, size, bold) > PrintedLineWidth(widest, size, bold))
            widest = row;
    return widest;
}

// The width a piece takes from where it starts; none where it fails, as
// printing it would.
std::optional<double> chainPieceWidth(const ChainPiece& piece, int16_t size, bool bold, const ValueTexts& values)
{
    // Stays empty when the skipped block fails, e.g. when a value text used by the piece is unset.
    std::optional<double> width;
    vb::skip([&] {
        const QString label = values.fill(piece.label);
        // A fraction is measured with its widest numerator row, so a broken numerator counts only
        // as wide as its longest row.
        if (piece.numerator)
            width = stackedFractionWidth(size, label, piece.addEquals ? vb::True : vb::False,
                widestNumerator(piece, size, bold, values), values.fill(piece.denominator ? piece.denominator : ""),
                bold);
        else
            width = PrintedLineWidth(label, size, bold);
    });
    return width;
}

// The numerator of each fraction of the pieces from X on broken over as many
// rows as let it end inside the picture. Returns the most rows added.
int breakNumerators(std::span<ChainPiece> pieces, double x, bool started, int16_t size, bool bold,
    const ValueTexts& values, int16_t rowStep)
{
    // Rows added by different pieces of one group do not sum; the line moves down by the largest
    // count only.
    int added = 0;
    for (ChainPiece& piece : pieces) {
        // As in printing, the gap counts only once something has been placed on the line.
        if (started)
            x += piece.gap;
        if (piece.numerator)
            vb::skip([&] {
                const QString numerator = values.fill(piece.numerator);
                // Where the numerator starts: after the label and the space before the bar.
                const double start = x
                    + stackedFractionWidth(size, values.fill(piece.label), piece.addEquals ? vb::True : vb::False,
                        QString(), QString(), bold);
                // The start is rounded up to a whole unit so the row breaking never assumes more
                // room than there is. A break falls only before a "×".
                const QStringList rows
                    = ResultLineRows(int(std::ceil(start)), numerator, size, 0, bold, { .signs = QStringLiteral("×") });
                // A numerator that fits on one row is left unbroken. One split into 3 rows adds 2.
                if (rows.size() > 1) {
                    piece.numeratorRows = rows;
                    piece.numeratorRowStep = rowStep;
                    added = std::max(added, int(rows.size()) - 1);
                }
            });
        // The width is taken after any breaking, so x moves on by the widest row. A piece that
        // cannot be measured moves neither x nor started.
        if (const auto width = chainPieceWidth(piece, size, bold, values)) {
            x += *width;
            started = true;
        }
    }
    return added;
}

} // namespace

std::vector<FractionChain> chainsInside(std::span<const FractionChain> lines, int16_t size, bool bold,
    const ValueTexts& values, int16_t step, int16_t rowStep)
{
    // Continuation lines start 20 to the right of the chain's own x.
    constexpr int16_t Indent = 20;
    const double room = PictureTextRoom();
    std::vector<FractionChain> fitted;
    // Cumulative downward shift applied to this chain and every chain after it.
    int16_t lower = 0;
    for (const FractionChain& line : lines) {
        // The chain's first output line, at its own x and shifted y, with the pieces still to be
        // added.
        FractionChain current { line.x, int16_t(line.y + lower), line.colour, {} };
        double x = line.x;
        bool started = false; // a piece printed on the current line
        for (size_t first = 0; first < line.pieces.size();) {
            size_t end = first;
            // Groups a kept piece with the one after it. For quotient's [fraction, ÷, fraction]
            // this gives the groups {0} and {1, 2}, so a ÷ never ends a line alone.
            while (end + 1 < line.pieces.size() && line.pieces[end].keptWithNext)
                ++end;
            std::vector<ChainPiece> group(
                line.pieces.begin() + ptrdiff_t(first), line.pieces.begin() + ptrdiff_t(end) + 1);
            // The group's end where it follows on this line.
            auto groupEnd = [&](double from, bool lineStarted) {
                for (const ChainPiece& piece : group)
                    if (const auto width = chainPieceWidth(piece, size, bold, values)) {
                        from += (lineStarted ? piece.gap : 0) + *width;
                        lineStarted = true;
                    }
                return from;
            };
            double after = groupEnd(x, started);
            // Wraps only when the line already holds a piece; a group that starts a line is never
            // moved on, which keeps the loop moving forward.
            if (started && PassesPictureRoom(after)) {
                fitted.push_back(std::move(current));
                lower = int16_t(lower + step);
                current = { int16_t(line.x + Indent), int16_t(line.y + lower), line.colour, {} };
                x = current.x;
                started = false;
                after = groupEnd(x, started);
                // A group too wide even there gives up as much of the indent as it needs.
                if (PassesPictureRoom(after)) {
                    // The overshoot past the room, rounded up and capped at the indent. An
                    // overshoot of 7.3 gives back = 8, so the line starts at x + 12 and the
                    // group's end drops by 8.
                    const int16_t back = int16_t(std::min<double>(Indent, std::ceil(after - room)));
                    current.x = int16_t(current.x - back);
                    x = current.x;
                    after -= back;
                }
            }
            // A fraction too wide for a line of its own: its numerator over
            // further rows, the line lower by as many.
            if (!started && PassesPictureRoom(after)) {
                const int added = breakNumerators(group, x, started, size, bold, values, rowStep);
                // Both the running shift and this line's y move down, so the extra numerator rows
                // above the bar do not overlap the line before.
                lower = int16_t(lower + added * rowStep);
                current.y = int16_t(current.y + added * rowStep);
                after = groupEnd(x, started);
            }
            for (const ChainPiece& piece : group) {
                current.pieces.push_back(piece);
                // started turns true only through a piece that can be measured, matching where
                // printing would place the next piece.
                started = started || chainPieceWidth(piece, size, bold, values).has_value();
            }
            x = after;
            first = end + 1;
        }
        // Each chain's last line is pushed here, so fitted holds at least one line per chain, in
        // order.
        fitted.push_back(std::move(current));
    }
    return fitted;
}

void printPanelChains(
    Algebra2& window, int calcboxHeight, std::span<const FractionChain> lines, const ValueTexts& values)
{
    constexpr int16_t PanelSize = 8;
    constexpr int16_t LineStep = 35;
    constexpr int16_t NumeratorRowStep = 12;
    // The panel lines are 35 apart where a line goes on, and broken numerator rows are 12 apart.
    const std::vector<FractionChain> fitted = chainsInside(lines, PanelSize, false, values, LineStep, NumeratorRowStep);
    // fitted.back() is the last line of the last chain, so the difference is the total shift. For
    // example, one wrap (35) and one extra numerator row (12) give 47. Empty input is checked
    // first so back() is never taken on an empty vector.
    const int grown = lines.empty() ? 0 : fitted.back().y - lines.back().y;
    if (grown > 0) {
        // The growth is added to the drawing's base height rather than to the current height, so
        // redrawing never grows the panel twice.
        vb::skip([&] { window.setCalcboxHeight(calcboxHeight + grown); });
        useValueVersion(window);
    }
    for (const FractionChain& line : fitted)
        printFractionChain(line, PanelSize, false, values);
}

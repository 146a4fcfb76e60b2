/*
 * Fills the value texts named in braces in each row and prints, measures or re-places rows of
 * fixed text on the current picture. ValueTexts keeps name/text pairs that fill() substitutes.
 * printPlacedTexts walks the rows in order, tracking the x where the current line began and how
 * far that line has dropped, and hands each row to printRow. The place* functions return moved
 * copies of the rows without printing, measuring each with PrintedLineWidth against
 * PictureTextRoom, so callers can adjust them and then print with printPlacedTexts. Fills and
 * measures that can throw run under vb::skip, so a failure affects only that row, which is skipped
 * or keeps its default value.
 */
#include "common/PlacedTexts.h"

#include "common/BrokenResultLine.h"
#include "common/DrawnTextClearance.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Each pair goes through set(), so a later duplicate name replaces the earlier text while keeping
// the first one's position.
ValueTexts::ValueTexts(std::initializer_list<std::pair<const char*, QString>> values)
{
    for (const auto& [name, text] : values)
        set(name, text);
}

ValueTexts& ValueTexts::set(const char* name, QString text)
{
    // Names are compared as QStrings, so each name is stored at most once: an existing entry is
    // overwritten in place, and a new name is appended.
    const QString key = QString::fromUtf8(name);
    for (auto& value : values_) {
        if (value.first == key) {
            value.second = std::move(text);
            return *this;
        }
    }
    values_.emplace_back(key, std::move(text));
    return *this;
}

ValueTexts& ValueTexts::set(const char* name, std::optional<QString> text)
{
    // An empty optional removes the name, so a later fill() naming it throws and the row is
    // skipped rather than showing an older text.
    if (text)
        return set(name, std::move(*text));
    const QString key = QString::fromUtf8(name);
    std::erase_if(values_, [&](const auto& value) { return value.first == key; });
    return *this;
}

QString ValueTexts::fill(const char* pattern) const
{
    const QString text = QString::fromUtf8(pattern);
    QString out;
    qsizetype from = 0;
    for (;;) {
        // Scans left to right: each '{' pairs with the next '}', the name between them is looked
        // up, and the literal text before the brace is copied. For example, with a=3 and b=4, "{a}
        // + {b} =" gives "3 + 4 =". A '}' with no '{' before it is copied as is.
        const qsizetype open = text.indexOf(QLatin1Char('{'), from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        // A brace left open throws rather than printing the raw pattern.
        if (close < 0)
            throw vb::VbError(vb::InvalidCall);
        const QString name = text.mid(open + 1, close - open - 1);
        const auto found
            = std::find_if(values_.begin(), values_.end(), [&](const auto& value) { return value.first == name; });
        // An unset name throws InvalidCall; callers run fill under vb::skip, so the whole row is
        // dropped.
        if (found == values_.end())
            throw vb::VbError(vb::InvalidCall);
        out += text.mid(from, open - from);
        out += found->second;
        from = close + 1;
    }
    // Copies the tail after the last closing brace, or the whole pattern when it has no braces.
    out += text.mid(from);
    return out;
}

namespace {

bool showsNow(ShownWhen shown)
{
    // Always, and any value not listed, reaches the final return and shows.
    switch (shown) {
    case ShownWhen::Revealed:
        return Shared.RevealAnswers;
    case ShownWhen::Hidden:
        return !Shared.RevealAnswers;
    case ShownWhen::Always:
        break;
    }
    return true;
}

void printRow(const PlacedText& row, const ValueTexts& values)
{
    // An afterPrevious row treats its x as a gap from nextX, the position where the last print
    // ended.
    const int16_t x = row.afterPrevious ? nextX(row.x) : row.x;
    // Kept as a mutable int16_t because PrintText takes it by reference and writes the printed
    // width back; that width is discarded here.
    int16_t bold = row.bold ? vb::True : vb::False;
    const QString text = values.fill(row.text);
    // A numerator selects the stacked fraction, which takes priority over brokenStep; a missing
    // denominator is filled as an empty pattern.
    if (row.numerator) {
        PrintStackedFraction(x, row.y, row.size, text, row.colour, row.addEquals ? vb::True : vb::False,
            values.fill(row.numerator), values.fill(row.denominator ? row.denominator : ""), bold);
    } else if (row.brokenStep > 0) {
        PrintResultLineBrokenAt(
            x, row.y, text, row.colour, row.size, row.brokenStep, 20, row.bold, { .right = double(row.brokenRight) });
    } else {
        PrintText(x, row.y, text, row.colour, row.size, bold, row.underline ? TextStyleUnderline : TextStylePlain);
    }
}

} // namespace

namespace {

// The width a row takes on the current picture from its x.
double rowWidth(const PlacedText& row, const ValueTexts& values)
{
    // Chooses the same measure as printRow but ignores brokenStep, so a broken working line is
    // measured as a single line.
    const QString text = values.fill(row.text);
    if (!row.numerator)
        return PrintedLineWidth(text, row.size, row.bold);
    return stackedFractionWidth(row.size, text, row.addEquals ? vb::True : vb::False, values.fill(row.numerator),
        values.fill(row.denominator ? row.denominator : ""), row.bold);
}

} // namespace

void printPlacedTexts(std::span<const PlacedText> rows, const ValueTexts& values)
{
    // lineX and drop carry over between rows. A row without afterPrevious starts a new line and
    // resets both. Each following row on that line is printed drop lower. Hidden rows are skipped
    // before this, so they neither start nor continue a line.
    int16_t lineX = 0;
    int16_t drop = 0; // how far the rest of the current line has gone on lower
    for (const PlacedText& row : rows) {
        if (!showsNow(row.shown))
            continue;
        // Changes are made to a copy, so the caller's rows stay as given.
        PlacedText placed = row;
        if (!row.afterPrevious) {
            lineX = row.x;
            drop = 0;
        }
        placed.y = int16_t(row.y + drop);
        if (row.afterPrevious && row.wrapStep > 0)
            vb::skip([&] {
                // Wraps only when the row, started at nextX after what has been printed, would
                // pass the picture's room. The row then moves to lineX, wrapStep further down, and
                // stops being afterPrevious; later rows on the line inherit the larger drop.
                if (!PassesPictureRoom(nextX(row.x) + rowWidth(row, values)))
                    return;
                drop = int16_t(drop + row.wrapStep);
                placed.x = lineX;
                placed.y = int16_t(row.y + drop);
                placed.afterPrevious = false;
            });
        // A row that throws, such as one with an unset value, is skipped without stopping the
        // loop.
        vb::skip(printRow, placed, values);
    }
}

void printPlacedTexts(std::initializer_list<PlacedText> rows, const ValueTexts& values)
{
    printPlacedTexts(std::span<const PlacedText>(rows.begin(), rows.size()), values);
}

double columnOverrun(std::span<const PlacedText> rows, const ValueTexts& values)
{
    // Only each row's plain line width from its x is measured; fractions are not. With room 300
    // and rows ending at 280 and 312, the overrun is 12. Rows all inside give 0, as does a room of
    // 0 or less.
    const double room = PictureTextRoom();
    double overrun = 0;
    for (const PlacedText& row : rows)
        vb::skip([&] {
            const double end = row.x + PrintedLineWidth(values.fill(row.text), row.size, row.bold);
            overrun = std::max(overrun, end - room);
        });
    return room > 0 ? overrun : 0;
}

void printColumnInside(std::span<const PlacedText> rows, const ValueTexts& values)
{
    printPlacedTexts(placeColumnInside(rows, values), values);
}

std::vector<PlacedText> placeColumnInside(std::span<const PlacedText> rows, const ValueTexts& values)
{
    const double overrun = columnOverrun(rows, values);
    std::vector<PlacedText> moved(rows.begin(), rows.end());
    // The shift is rounded up to a whole unit and applied to every row, so the column keeps its
    // shape; a row that would pass left of 0 stops at 0.
    if (overrun > 0)
        for (PlacedText& row : moved)
            row.x = int16_t(std::max(0.0, row.x - std::ceil(overrun)));
    return moved;
}

namespace {

// A column of rows standing at one x, its widest text and where it goes.
struct SideBySideColumn {
    // The original x that every row of the column shares; placed starts here and only the packing
    // passes change it.
    int16_t x;
    double width;
    double placed;
};

// The columns of the rows (those of one line, where given), left to right,
// each placed Gap clear of the one before and, where the last would pass Room,
// moved left just so it ends there. Returns whether they stand clear inside.
bool packColumns(std::span<const PlacedText> rows, std::span<const double> widths, std::optional<int16_t> line,
    double gap, double room, std::vector<SideBySideColumn>& columns)
{
    // Groups the rows by x, optionally only those on one line, and keeps the widest row width for
    // each column.
    columns.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (line && rows[i].y != *line)
            continue;
        const auto same
            = std::find_if(columns.begin(), columns.end(), [&](const SideBySideColumn& c) { return c.x == rows[i].x; });
        if (same == columns.end())
            columns.push_back({ rows[i].x, widths[i], double(rows[i].x) });
        else
            same->width = std::max(same->width, widths[i]);
    }
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // The forward pass pushes each column right to stand gap clear of the one before, never moving
    // it left of its own x. For example, columns at 10 (width 50) and 40 with gap 6 place the
    // second at ceil(10+50+6)=66.
    for (size_t i = 1; i < columns.size(); ++i)
        columns[i].placed = std::max(columns[i].placed, std::ceil(columns[i - 1].placed + columns[i - 1].width + gap));
    // With no room, the forward placing stands and counts as clear.
    if (room <= 0)
        return true;
    double limit = room;
    // The backward pass from the right edge pulls each column left only as far as needed to end by
    // limit, rounded down to a whole unit. The limit for the column before is this column's left
    // edge minus gap. Clamping at 0 can leave columns closer than gap, which the check below
    // reports.
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
        column->placed = std::max(0.0, std::min(column->placed, std::floor(limit - column->width)));
        limit = column->placed - gap;
    }
    bool clear = columns.empty() || columns.back().placed + columns.back().width <= room;
    for (size_t i = 1; i < columns.size(); ++i)
        clear = clear && columns[i].placed >= columns[i - 1].placed + columns[i - 1].width + gap;
    return clear;
}

// An x not among the columns, such as a row of another line, keeps its own value.
double placedX(const std::vector<SideBySideColumn>& columns, int16_t x)
{
    for (const SideBySideColumn& column : columns)
        if (column.x == x)
            return column.placed;
    return x;
}

} // namespace

namespace {

// The texts of one line that no placing keeps clear side by side: in order
// of x, as many to a row as stand clear there, Step apart from the line's y.
// Returns how far below the line its last row stands.
int16_t breakLine(std::span<const PlacedText> rows, std::span<const double> widths, int16_t line, double gap,
    double room, int16_t step, std::vector<PlacedText>& moved)
{
    // Indices of the line's rows, stable-sorted by x, so rows with equal x keep their given order.
    std::vector<size_t> order;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].y == line)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rows[a].x < rows[b].x; });
    std::vector<SideBySideColumn> columns;
    // Packs the slice [from, to) of the ordered rows as a line on its own, leaving the result in
    // columns.
    const auto pack = [&](size_t from, size_t to) {
        std::vector<PlacedText> row;
        std::vector<double> rowWidths;
        for (size_t k = from; k < to; ++k) {
            row.push_back(rows[order[k]]);
            rowWidths.push_back(widths[order[k]]);
        }
        return packColumns(row, rowWidths, std::nullopt, gap, room, columns);
    };
    int16_t below = 0;
    // Greedy: each row of the line starts with one text and takes the next while the larger slice
    // still packs clear. A single text is always taken even when it does not fit, so from always
    // advances. below grows by step for each row.
    for (size_t from = 0; from < order.size(); below = int16_t(below + step)) {
        size_t to = from + 1;
        while (to < order.size() && pack(from, to + 1))
            ++to;
        // Packs the accepted slice again, because the last failed trial overwrote columns.
        pack(from, to);
        for (size_t k = from; k < to; ++k) {
            moved[order[k]].x = int16_t(placedX(columns, rows[order[k]].x));
            moved[order[k]].y = int16_t(line + below);
        }
        from = to;
    }
    // below has been stepped once past the last row, so the last row's offset is below - step;
    // three rows at step 12 give 24.
    return int16_t(below - step);
}

} // namespace

void printColumnsSideBySide(std::span<const PlacedText> rows, const ValueTexts& values, double gap)
{
    printPlacedTexts(placeColumnsSideBySide(rows, values, gap), values);
}

std::vector<PlacedText> placeColumnsSideBySide(
    std::span<const PlacedText> rows, const ValueTexts& values, double gap, int16_t lineStep)
{
    // Rows hidden in the current reveal state, or whose fill fails, keep width 0: they still form
    // columns but push nothing aside.
    std::vector<double> widths(rows.size(), 0.0);
    for (size_t i = 0; i < rows.size(); ++i)
        if (showsNow(rows[i].shown))
            vb::skip([&] { widths[i] = PrintedLineWidth(values.fill(rows[i].text), rows[i].size, rows[i].bold); });
    const double room = PictureTextRoom();
    std::vector<PlacedText> moved(rows.begin(), rows.end());
    std::vector<SideBySideColumn> columns;
    // The first attempt places all rows together as aligned columns; if that succeeds, one placing
    // applies to every line.
    if (packColumns(rows, widths, std::nullopt, gap, room, columns)) {
        for (PlacedText& row : moved)
            row.x = int16_t(placedX(columns, row.x));
        return moved;
    }
    // Too wide as aligned columns: each line keeps its own texts clear, over
    // further rows where it must.
    std::vector<int16_t> lines;
    // The distinct ys, top value first, one entry per line.
    for (const PlacedText& row : rows)
        lines.push_back(row.y);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    int16_t drop = 0;
    // Each line is packed on its own, so columns align only within that line. drop accumulates the
    // extra rows that earlier broken lines took and moves every later line down by that amount.
    for (const int16_t line : lines) {
        const bool clear = packColumns(rows, widths, line, gap, room, columns);
        // A line that is not clear is broken only when lineStep is nonzero; otherwise it keeps the
        // packing computed for it.
        if (!clear && lineStep != 0) {
            const int16_t below = breakLine(rows, widths, line, gap, room, lineStep, moved);
            // breakLine set each y relative to the line; the drop from earlier lines is added
            // afterwards.
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].y == line)
                    moved[i].y = int16_t(moved[i].y + drop);
            // A negative step puts the extra rows above the line, so the lines below do not move.
            if (lineStep > 0)
                drop = int16_t(drop + below);
            continue;
        }
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].y == line) {
                moved[i].x = int16_t(placedX(columns, rows[i].x));
                moved[i].y = int16_t(rows[i].y + drop);
            }
    }
    return moved;
}

std::vector<PlacedText> placeStaggered(std::span<const PlacedText> rows, const ValueTexts& values, double gap,
    int16_t step, std::span<const PlacedText> standing)
{
    struct Span {
        double left, right;
        int16_t y;
    };
    // A failed fill measures as width 0, so such a row occupies only its x.
    const auto spanOf = [&](const PlacedText& row) {
        double width = 0;
        vb::skip([&] { width = PrintedLineWidth(values.fill(row.text), row.size, row.bold); });
        return Span { double(row.x), row.x + width, row.y };
    };
    std::vector<Span> taken;
    // Standing texts enter taken first and are never moved.
    for (const PlacedText& row : standing)
        taken.push_back(spanOf(row));
    std::vector<PlacedText> placed(rows.begin(), rows.end());
    for (PlacedText& row : placed) {
        Span span = spanOf(row);
        const auto clear = [&] {
            return std::none_of(taken.begin(), taken.end(), [&](const Span& other) {
                // Two spans clash when their ys are less than |step| apart (at least 1) and their
                // extents, widened by gap, overlap. With step 10, ys of 100 and 105 fall on the
                // same band.
                return std::abs(other.y - span.y) < std::max(1, std::abs(int(step))) && span.left < other.right + gap
                    && other.left < span.right + gap;
            });
        };
        // Moves the row step at a time until it is clear; with step 0 it stays put. Each placed
        // row joins taken, so later rows avoid earlier ones at their final places.
        while (step != 0 && !clear())
            span.y = int16_t(span.y + step);
        row.y = span.y;
        taken.push_back(span);
    }
    return placed;
}

bool rowsLieOverDrawnText(std::span<const PlacedText> rows, const ValueTexts& values, int drop)
{
    // any_of stops at the first row found over drawn text; a row whose check throws counts as not
    // over.
    return std::any_of(rows.begin(), rows.end(), [&](const PlacedText& row) {
        bool over = false;
        vb::skip([&] { over = LiesOverDrawnText(row.x, row.y + drop, values.fill(row.text), row.size, row.bold); });
        return over;
    });
}

std::vector<PlacedText> placeBlockClearOfDrawn(
    std::span<const PlacedText> rows, const ValueTexts& values, int16_t step, int16_t lowest)
{
    std::vector<PlacedText> placed(rows.begin(), rows.end());
    // With no rows, or a step that is not positive, the rows come back unmoved.
    if (rows.empty() || step <= 0)
        return placed;
    // The largest y, which is the block's lowest row, is the one checked against lowest.
    int16_t last = rows.front().y;
    for (const PlacedText& row : rows)
        last = std::max(last, row.y);
    // Tries drops of 0, step, 2·step and so on while the lowest row stays at or above lowest. For
    // last 200, step 15 and lowest 240, it tries 0, 15 and 30. The first clear drop shifts every
    // row.
    for (int drop = 0; last + drop <= lowest; drop += step) {
        if (rowsLieOverDrawnText(rows, values, drop))
            continue;
        for (PlacedText& row : placed)
            row.y = int16_t(row.y + drop);
        return placed;
    }
    // No clear place was found, so the rows keep their own places.
    return placed;
}

PlacedText noteBesideLine(PlacedText note, const ValueTexts& values, double lineEnd, double gap, int16_t below)
{
    // A note already gap clear to the right of the line's end is returned unchanged.
    if (note.x >= lineEnd + gap)
        return note;
    double width = 0;
    vb::skip([&] { width = PrintedLineWidth(values.fill(note.text), note.size, note.bold); });
    // Rounded up to a whole unit: lineEnd 120.4 with gap 5 gives 126.
    const double after = std::ceil(lineEnd + gap);
    // Moves beside the line only when it would then stay inside the room; otherwise it keeps its x
    // and goes below lower.
    if (!PassesPictureRoom(after + width)) {
        note.x = int16_t(after);
        return note;
    }
    note.y = int16_t(note.y + below);
    return note;
}

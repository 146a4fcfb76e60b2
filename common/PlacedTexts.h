#pragma once
// Fixed texts of a worked example (examples, notes, legends, step labels,
// worked lines) as rows of data printed by one loop. A row is one line of
// text, or a stacked fraction with the row's text as its label. Its x is a
// fixed position, or a gap after the picture's current x, where the row before
// it ended (nextX). A row's texts may name value texts in braces, "{a} + {b} =",
// filled from the drawing's ValueTexts; and a row may show only while the
// answers are revealed, or only while they are hidden.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

enum class ShownWhen {
    Always,
    Revealed, // only while Shared.RevealAnswers is set
    Hidden, // only while it is not (what stands in for an answer)
};

struct PlacedText {
    int16_t x = 0; // or the gap after the current x (afterPrevious)
    int16_t y = 0;
    const char* text = ""; // UTF-8; the label of a stacked fraction
    int32_t colour = 0;
    int16_t size = 8;
    bool bold = false;
    bool underline = false;
    // A stacked fraction: numerator over denominator, after the label.
    const char* numerator = nullptr;
    const char* denominator = nullptr;
    bool addEquals = false; // " = " between the label and the fraction
    bool afterPrevious = false;
    ShownWhen shown = ShownWhen::Always;
    // A line of working that long values could carry past the picture's
    // edge: it goes on this much lower, broken before a " + " or " = ".
    int16_t brokenStep = 0;
    // Where the rows of such a line end at the latest (0: the picture's edge),
    // for a line with other texts beside it.
    int16_t brokenRight = 0;
    // A row placed after the previous one that long values could carry past
    // the picture's edge: it starts a new line this much lower, at the x of
    // the row that began its line, and the rows after it on its line go with it.
    int16_t wrapStep = 0;
};

// The styles the drawings repeat. A bold line (steps, worked lines, values),
// size 10 unless given.
constexpr PlacedText boldText(int16_t x, int16_t y, const char* text, int32_t colour, int16_t size = 10)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .size = size, .bold = true };
}
// A plain note, size 8.
constexpr PlacedText noteText(int16_t x, int16_t y, const char* text, int32_t colour = 0)
{
    return { .x = x, .y = y, .text = text, .colour = colour };
}
// An underlined heading, size 8, grey unless given.
constexpr PlacedText headingText(int16_t x, int16_t y, const char* text, int32_t colour = 8)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .underline = true };
}
// The row placed after the previous one, its x taken as the gap.
constexpr PlacedText afterPrevious(PlacedText row)
{
    row.afterPrevious = true;
    return row;
}

// The value texts of one drawing by name ("a", "S", "V1"). A value that could
// not be computed is left unset: a row naming it fails and is skipped, as the
// statement printing it failed.
class ValueTexts {
public:
    ValueTexts() = default;
    ValueTexts(std::initializer_list<std::pair<const char*, QString>> values);

    ValueTexts& set(const char* name, QString text);
    // Sets the text when there is one; otherwise leaves the name unset.
    ValueTexts& set(const char* name, std::optional<QString> text);

    // The pattern with each "{name}" replaced by its text; a name that is not
    // set (or a brace left open) is the invalid-call error.
    QString fill(const char* pattern) const;

private:
    std::vector<std::pair<QString, QString>> values_;
};

// Prints each row that shows in the current reveal state (PrintText, or
// PrintStackedFraction for a fraction); a row that fails is skipped. A row
// with a wrapStep that goes on a new line takes the rows after it on its
// line along; the rows of the lines below stay where they are.
void printPlacedTexts(std::span<const PlacedText> rows, const ValueTexts& values = {});
void printPlacedTexts(std::initializer_list<PlacedText> rows, const ValueTexts& values = {});

// Prints a column of rows at fixed x; where long values would carry its widest
// row past the picture's edge, the whole column moves left just so it ends
// there (never left of 0).
void printColumnInside(std::span<const PlacedText> rows, const ValueTexts& values);
// Those rows placed so, not printed.
std::vector<PlacedText> placeColumnInside(std::span<const PlacedText> rows, const ValueTexts& values);
// How far the widest of those rows would end past the picture's edge (0
// where every row fits, or there is no picture to ask): the shift a column
// drawn with other figures beside its rows starts from.
double columnOverrun(std::span<const PlacedText> rows, const ValueTexts& values);

// Prints rows standing side by side in columns (the rows of one x form a
// column, left to right by x). Where long values would carry a column into the
// next, that one moves right to stand Gap clear of it; where the last would
// then pass the picture's edge, the columns move left just so it ends there
// (never left of 0). Where the columns are too wide together to stand so,
// each line (the rows of one y) is placed on its own that way. Columns that
// fit stand at their own x.
void printColumnsSideBySide(std::span<const PlacedText> rows, const ValueTexts& values, double gap);
// The rows placed as printColumnsSideBySide places them, not printed. Given a
// LineStep, a line whose texts cannot stand clear even on its own goes on over
// further rows, LineStep apart: its texts in order, as many to a row as stand
// clear there, each row placed on its own that way; the lines below move down
// with it. A negative LineStep sets the further rows above the line instead,
// where the caller keeps room for them, and moves no other line.
std::vector<PlacedText> placeColumnsSideBySide(
    std::span<const PlacedText> rows, const ValueTexts& values, double gap, int16_t lineStep = 0);

// Texts that each stand at their own x (labels of bars or marks side by side):
// one that would lie less than Gap clear of one placed before it on its line,
// or of one of the Standing texts (which keep their places) less than a Step
// above or below, goes Step further (a negative Step: higher), on the first
// such line where it stands clear. Texts that stand clear keep their places.
std::vector<PlacedText> placeStaggered(std::span<const PlacedText> rows, const ValueTexts& values, double gap,
    int16_t step, std::span<const PlacedText> standing = {});

// Whether any of the rows, Drop lower than their own place, would lie over a
// text already drawn on the current picture (LiesOverDrawnText, each by its
// text at its size and weight).
bool rowsLieOverDrawnText(std::span<const PlacedText> rows, const ValueTexts& values, int drop = 0);

// Rows that move as one block (an example beside the working): at their own
// place where none of them would lie over a text already drawn on the current
// picture; else Step lower each time, to the first place where all stand
// clear, as long as the last row stays no lower than Lowest. Where no such
// place is, they keep their own.
std::vector<PlacedText> placeBlockClearOfDrawn(
    std::span<const PlacedText> rows, const ValueTexts& values, int16_t step, int16_t lowest);

// A note that stands beside a line ending at LineEnd: at its own place where
// it stands Gap clear of the line; else Gap after the line where it ends
// inside the picture; else at its own x, Below lower.
PlacedText noteBesideLine(PlacedText note, const ValueTexts& values, double lineEnd, double gap, int16_t below);

#pragma once
// What the four financial statements share: the heading with today's date,
// the "£" marks over the amount columns, rows of a label with an inner and an
// outer amount (or a rule), and the switch to the calculations panel at the
// end, where nothing is drawn.

#include "topics/business/AccountsArithmetic.h"

#include <cstdint>
#include <span>

class TopicTemplate;

// One line of a statement, or a rule at y when it has no label.
struct StatementRow {
    int16_t y = 0;
    const char* label = nullptr; // UTF-8; nullptr: a rule from (95, y), 500 long, in colour 1
    int32_t colour = 0;
    Figure inner {}; // the inner column's amount; none: no amount
    Figure outer {}; // the outer column's
};

// Where the amount columns end: at x 405 and 555, each moved right just so
// it stands clear of the labels (and the inner amounts) of its rows, where a
// long amount or a larger zoom would run one into the other.
struct StatementColumns {
    int16_t innerRight = 405;
    int16_t outerRight = 555;
};
StatementColumns statementColumns(std::span<const StatementRow> rows);

// The Calcbox height, then the heading centred on x 350 at y 10 (size 10,
// bold, in Colour): HeadingStart, today's date "mmm d yyyy" and ".". Then the
// "£" marks at y 50 over the columns (30 short of their right ends), the inner
// one only where the statement has that column.
void beginStatement(
    TopicTemplate& window, const char* headingStart, int32_t colour, bool innerColumn, const StatementColumns& columns);
// Each row in order: the label at x 110 and the amounts right-aligned at the
// columns' ends, size 8, bold, in the row's colour; each amount as
// FormatNumber rounds it.
void printStatementRows(std::span<const StatementRow> rows, const StatementColumns& columns = {});
// The amount text of a figure; the overflow error for none.
QString statementAmount(const Figure& figure);
// The calculations panel current, sized; nothing is drawn there.
void endStatement(TopicTemplate& window);

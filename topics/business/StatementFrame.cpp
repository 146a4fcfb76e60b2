/*
 * Lays out and draws the four financial statements that share one frame. statementColumns first
 * measures the rows to decide where the two amount columns end. beginStatement then sizes the
 * panel and prints the dated heading and the "£" marks, and printStatementRows prints each row
 * against those columns. endStatement finishes by switching to the calculations panel. The same
 * columns value must reach beginStatement and printStatementRows, or the marks no longer sit over
 * the amounts.
 */
#include "topics/business/StatementFrame.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/DateTexts.h"
#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicTemplate.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

namespace {

// A few units left of the first placing: the longest labels end clear of the
// first amount column.
constexpr int16_t StatementLabelX = 110;
// This is integer division: 146, with the fraction dropped.
constexpr int StatementCalcboxHeight = 2200 / 15;
// The least room between a label and the amount after it.
constexpr double StatementClear = 4;

// A row with no figure in a column prints nothing in that column.
void printStatementAmount(int16_t right, int16_t y, const Figure& figure, int32_t colour)
{
    if (figure)
        vb::skip([&] { PrintTextRight(right, y, statementAmount(figure), colour, 8, vb::True); });
}

double statementTextWidth(const QString& text)
{
    return PrintedLineWidth(text, 8, true);
}

// Returns zero for no figure, so a missing amount never pushes a column right.
double amountWidth(const Figure& figure)
{
    double width = 0;
    if (figure)
        vb::skip([&] { width = statementTextWidth(statementAmount(figure)); });
    return width;
}

} // namespace

// Throws the overflow error rather than returning an empty text, so a missing figure cannot print
// as blank.
QString statementAmount(const Figure& figure)
{
    if (!figure)
        throw vb::VbError(vb::Overflow);
    return checked::numberText(*figure);
}

// Works in two passes over the labelled rows; rules are skipped. The first pass moves the inner
// end right until each inner amount clears its label by 4. For example, a label ending at 110 +
// 300 = 410 with an amount 40 wide gives max(405, 454) = 454. The outer pass runs second because
// it must clear the final inner end, or the label when a row has no inner amount.
StatementColumns statementColumns(std::span<const StatementRow> rows)
{
    StatementColumns columns;
    double inner = columns.innerRight;
    double outer = columns.outerRight;
    for (const StatementRow& row : rows) {
        if (!row.label)
            continue;
        const double labelEnd = StatementLabelX + statementTextWidth(QString::fromUtf8(row.label));
        if (row.inner)
            inner = std::max(inner, labelEnd + StatementClear + amountWidth(row.inner));
    }
    for (const StatementRow& row : rows) {
        if (!row.label || !row.outer)
            continue;
        const double before = row.inner ? inner : StatementLabelX + statementTextWidth(QString::fromUtf8(row.label));
        outer = std::max(outer, before + StatementClear + amountWidth(row.outer));
    }
    // Rounded up so the clearance of 4 is never lost to truncation.
    columns.innerRight = int16_t(std::ceil(inner));
    columns.outerRight = int16_t(std::ceil(outer));
    return columns;
}

void beginStatement(
    TopicTemplate& window, const char* headingStart, int32_t colour, bool innerColumn, const StatementColumns& columns)
{
    vb::skip([&] { window.setCalcboxHeight(StatementCalcboxHeight); });
    vb::skip([&] {
        const QString heading
            = QString::fromUtf8(headingStart) + monthDayYearText(vb::Now().date()) + QStringLiteral(".");
        PrintTextCentred(350, 10, heading, colour, 10, vb::True, TextStylePlain);
    });
    constexpr int16_t MarkBeforeEnd = 30;
    if (innerColumn)
        vb::skip(
            PrintText, columns.innerRight - MarkBeforeEnd, 50, QStringLiteral("£"), 0, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, columns.outerRight - MarkBeforeEnd, 50, QStringLiteral("£"), 0, 8, vb::True, TextStylePlain);
}

void printStatementRows(std::span<const StatementRow> rows, const StatementColumns& columns)
{
    for (const StatementRow& row : rows) {
        if (!row.label) {
            // A row without a label becomes a rule, and any amounts it carries are ignored.
            vb::skip(DrawBox, 0, 95, row.y, BoxRelative, 500, 0, 1, QString());
            continue;
        }
        vb::skip(
            PrintText, StatementLabelX, row.y, QString::fromUtf8(row.label), row.colour, 8, vb::True, TextStylePlain);
        printStatementAmount(columns.innerRight, row.y, row.inner, row.colour);
        printStatementAmount(columns.outerRight, row.y, row.outer, row.colour);
    }
}

void endStatement(TopicTemplate& window)
{
    useValueVersion(window);
}

/*
 * Gives the break-even window's notes as one text made of fixed paragraphs, each read as UTF-8 and
 * separated from the next by a blank line.
 */
#include "topics/business/BreakEvenNotes.h"

#include <QStringList>

QString breakEvenNotes()
{
    // The table is static, so it is set up only once. The loop below reads every entry, so a
    // paragraph added here is shown with no other change.
    static const char* const paragraphs[] = {
        "A break-even chart shows the units of output along the horizontal scale (these may be in thousands) and "
        "the sales revenue and costs up the vertical scale. The break-even point is the number of units of output "
        "at which the sales revenue just covers the costs. Every unit sold beyond the break-even point makes a "
        "profit.",
        "SALES REVENUE: the sales revenue grows with every unit of output sold. The chart assumes that every unit "
        "sells at the same price, with no discounts for large quantities.",
        "FIXED COSTS: the fixed costs stay the same whatever the output, so they are drawn as a line parallel with "
        "the x axis. Buildings, plant and machinery are fixed costs, and they have to be paid even when nothing is "
        "made.",
        "VARIABLE COSTS: the variable costs grow as the sales grow. Materials, packaging, blank CDs and the cost of "
        "distribution are variable costs.",
        "A business can draw a break-even chart before any sales are made, to see how many units it must sell to "
        "cover its costs. The chart assumes that the selling price stays fixed, that the fixed costs stay fixed and "
        "that the variable cost of each unit stays the same.",
        "TOTAL COSTS: the total costs are the fixed costs plus the variable costs. When the fixed costs are low, the "
        "total costs line lies close to the sales revenue line.",
        "MARGIN OF SAFETY: the margin of safety is the difference, in units of output, between the ideal and the "
        "actual level of output.",
        "Start from the examples in your textbook, then change each value up and down by a small percentage and "
        "watch how the break-even point moves.",
    };
    QStringList out;
    for (const char* paragraph : paragraphs)
        out << QString::fromUtf8(paragraph);
    // The separator goes only between paragraphs, so the text neither starts nor ends with blank
    // lines; eight paragraphs give seven separators.
    return out.join(QStringLiteral("\n\n"));
}

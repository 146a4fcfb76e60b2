/*
 * Draws the linked-list picture for the DataStructures window. It shows the position, data and
 * pointer table for rows 1 to 12, a connector from each row to the row it points to, Finish and
 * Start arrows, and the list walked from the start row. Row r sits at y 24r + 3, and every
 * connector, arrow and cover is placed by that rule. The walk comes from traverseList on the
 * window's rows, so it stops where the edits' walk stops.
 */
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/LinkedListEdits.h"

namespace {

constexpr int16_t StartRecord = 1000; // the value the start row holds

constexpr PlacedText ListHeadings[] = {
    { .x = 230, .y = 7, .text = "Position.", .colour = 2 },
    { .x = 290, .y = 7, .text = "Data.", .colour = 2 },
    { .x = 340, .y = 7, .text = "Pointer.", .colour = 5 },
};
constexpr PlacedText TraversalHeading[] = {
    { .x = 60, .y = 45, .text = "Traversed by Pointer.", .colour = 5, .underline = true },
};

// The two columns with a line under each row.
void drawListTable()
{
    printPlacedTexts(ListHeadings);
    DrawOutlinedShadowBox(270, 21, 65, 288, 2, 14);
    DrawOutlinedShadowBox(342, 21, 30, 288, 5, 11);
    // Dividers at y 21, 45 and so on up to 285, one just above each row's text.
    for (int y = 21; y <= 288; y += 24) {
        lineBy(270, float(y), 65, 0, 14);
        lineBy(342, float(y), 30, 0, 11);
    }
}

// Row i with its position, data and pointer; a free row is covered and
// marked.
void drawListRow(const DataStructures& window, int row)
{
    const int16_t y = int16_t(24 * row + 3);
    vb::skip([&] { PrintDataText(250, y, checked::signedText(float(row)), 2); });
    vb::skip([&] { PrintDataText(290, y, QString::number(window.ListData[size_t(row)]), 15); });
    // A free row's pointer (the free mark's number) is wider than the cell
    // that covers it: the row shows "F.P." in its place instead.
    if (!isFreeRecord(window.ListData[size_t(row)])) {
        vb::skip([&] { PrintDataText(350, y, QString::number(window.ListPointer[size_t(row)]), 15); });
        return;
    }
    vb::skip(DrawBox, 0, 286, y, BoxRelative, 40, 15, 2, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 345, y, BoxRelative, 25, 15, 5, QStringLiteral("BF"));
    vb::skip([&] { PrintDataText(287, y, QStringLiteral("FREE"), 15); });
    vb::skip([&] { PrintDataText(345, y, QStringLiteral("F.P."), 15); });
}

void drawListEnd(int row)
{
    // The Finish line runs at 24 × row, 3 units above the row's text, 120 units right of the
    // pointer column, with its arrowhead at x 500.
    const float y = float(24 * row);
    lineBy(380, y, 120, 0, 12);
    vb::skip(DrawArrowheadRight, 500, y, 12, 6);
    vb::skip([&] { PrintDataText(505, int16_t(y - 5), QStringLiteral("Finish"), 12); });
}

void drawStartPointer(int16_t start)
{
    // The Start arrow points left into the pointer column at the start row's y, with its label 4
    // units higher.
    const float y = float(24 * start + 3);
    lineBy(380, y, 100, 0, 9);
    vb::skip(DrawArrowheadLeft, 380, y, 9, 7);
    vb::skip([&] { PrintDataText(485, int16_t(24 * start - 1), QStringLiteral("Start"), 9); });
}

void drawTraversal(DataStructures& window)
{
    printPlacedTexts(TraversalHeading);
    int t = 0;
    for (const ListStep& step : traverseList(window.listRows())) {
        // Each step takes a 12-unit line from y 62. A start record value of 1000 prints as
        // "Start." and a pointer of 0 prints as "End Pointer.".
        const int16_t y = int16_t(62 + 12 * t);
        vb::skip([&] {
            PrintDataText(
                90, y, step.data == StartRecord ? QStringLiteral("Start.") : checked::signedText(float(step.data)), 5);
        });
        vb::skip([&] {
            PrintDataText(140, y,
                step.pointer == 0 ? QStringLiteral("End Pointer.") : checked::signedText(float(step.pointer)), 5);
        });
        ++t;
    }
}

} // namespace

void DrawLinkedList(DataStructures& window)
{
    drawListTable();
    for (int row = 1; row <= ListRowCount; ++row)
        drawListRow(window, row);
    // Covers row 3's data cell (y 75 = 24 × 3 + 3) with the "Start." label; drawn after the rows
    // so it hides the value there.
    vb::skip(DrawBox, 0, 286, 75, BoxRelative, 40, 15, 2, QStringLiteral("BF"));
    vb::skip([] { PrintDataText(287, 75, QStringLiteral("Start."), 15); });

    for (int row = 1; row <= ListRowCount; ++row) {
        const int16_t next = window.ListPointer[size_t(row)];
        // Any nonzero pointer other than the free row's pointer gets a connector, and a pointer of
        // 0 on a row holding data gets the Finish arrow. A row with pointer 0 and data 0 gets
        // neither.
        if (next != 0 && next != FreeRowPointer)
            vb::skip(DrawLinkPointers, int16_t(row), next);
        else if (next == 0 && window.ListData[size_t(row)] != 0)
            drawListEnd(row);
    }
    drawStartPointer(window.StartPointer);
    drawTraversal(window);
    vb::skip(DrawBox, 0, 260, 310, BoxRelative, 150, 20, 15, QStringLiteral("BF"));
}

void DrawLinkPointers(int16_t FromRow, int16_t ToRow)
{
    // Each row has its own colour and width, so the connectors nest.
    int32_t colour = FromRow + 1;
    // Rows 1 to 13 take colours 2 to 14, anything above 14 wraps to 1, and colour 9 (row 8) is
    // drawn as 0.
    if (colour > 14)
        colour = 1;
    if (colour == 9)
        colour = 0;
    const float fromY = float(24 * FromRow + 7);
    const float toY = float(24 * ToRow + 3);
    // Each row's vertical runs 5 units further right, from x 415 for row 1 to 470 for row 12. Row
    // 2 to row 5, for example, is colour 3, leaves at y 55 and arrives at y 123 at an arrowhead on
    // x 380.
    const float right = float(380 + 30 + 5 * FromRow);
    DrawBox(0, 380, fromY, BoxAbsolute, right, fromY, colour, QString());
    DrawBox(0, right, fromY, BoxAbsolute, right, toY, colour, QString());
    DrawBox(0, right, toY, BoxAbsolute, 380, toY, colour, QString());
    DrawArrowheadLeft(380, vb::Integer(toY), colour, 7);
}

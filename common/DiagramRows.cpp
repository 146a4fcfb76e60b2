/*
 * Draws diagram pieces from tables of rows, handing each row to one drawing call: label boxes,
 * lines, arrowheads and columns of text. Every call runs under vb::skip, so a row that fails is
 * left out and the rows after it still draw.
 */
#include "common/DiagramRows.h"

#include "common/Drawing.h"
#include "common/FlowchartSymbols.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <QString>

void drawLabelBoxes(std::span<const LabelBoxRow> rows, LabelBoxPlacement placement)
{
    // One placement holds for every box in the table.
    const int16_t centred = placement == LabelBoxPlacement::Centred ? vb::True : vb::False;
    for (const LabelBoxRow& row : rows) {
        int16_t x = row.x;
        vb::skip(DrawShadowedLabelBox, x, row.y, row.fill, row.textColour, centred, QString::fromUtf8(row.line1),
            QString::fromUtf8(row.line2), QString::fromUtf8(row.line3));
    }
}

void drawLines(std::span<const LineRow> rows)
{
    for (const LineRow& row : rows) {
        // LineEnd::To passes (x2, y2) to DrawBox with BoxAbsolute; every other end passes
        // BoxRelative instead.
        const int16_t mode = row.end == LineEnd::To ? BoxAbsolute : BoxRelative;
        vb::skip(DrawBox, row.style, row.x, row.y, mode, row.x2, row.y2, row.colour, QString());
    }
}

void drawArrowheads(std::span<const ArrowheadRow> rows)
{
    for (const ArrowheadRow& row : rows) {
        // A kind outside the four cases draws nothing for that row.
        switch (row.kind) {
        case ArrowheadKind::Up:
            vb::skip(DrawArrowheadUp, row.x, row.y, row.colour, row.size);
            break;
        case ArrowheadKind::Down:
            vb::skip(DrawArrowheadDown, row.x, row.y, row.colour, row.size);
            break;
        case ArrowheadKind::Left:
            vb::skip(DrawArrowheadLeft, row.x, row.y, row.colour, row.size);
            break;
        case ArrowheadKind::Right:
            vb::skip(DrawArrowheadRight, row.x, row.y, row.colour, row.size);
            break;
        }
    }
}

void printTextColumn(const TextColumn& column, std::span<const char* const> lines)
{
    // Lines go column.step apart from column.y, plain and not bold; a line that fails still moves
    // y, so the lines after it keep their places.
    int y = column.y;
    for (const char* line : lines) {
        vb::skip(
            PrintText, column.x, y, QString::fromUtf8(line), column.colour, column.size, vb::False, TextStylePlain);
        y += column.step;
    }
}

void printTextColumn(const TextColumn& column, std::initializer_list<const char*> lines)
{
    // Views the braced list as a span, so a list of literals can be passed directly.
    printTextColumn(column, std::span<const char* const>(lines.begin(), lines.size()));
}

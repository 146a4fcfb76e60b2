/*
 * Draws the four-row table of operation codes 00 to 11 and their operations, in rows 15 units
 * apart starting at y 235. When a row is given, it first draws a highlight bar behind that row and
 * prints that row's text in colour 1.
 */
#include "simulator/ControlDrawings.h"

#include "platform/vbrt.h"

namespace {

constexpr const char* TableCodes[] = { "00", "01", "10", "11" };
constexpr const char* TableOperations[] = { "AND", "OR", "XOR", "NOT" };
constexpr int32_t HighlightBarColour = 11;
constexpr int32_t HighlightTextColour = 1;

} // namespace

void drawCodeTable(const CodeTableLayout& layout, std::optional<int> row)
{
    std::array<int32_t, 4> colours {};
    colours.fill(layout.colour);
    // row must be 0 to 3; row k's bar top is barTop + 15k, e.g. row 2 at barTop + 30. The bar is
    // drawn before the text so the text stays on top.
    if (row) {
        boxAt(layout.barX, layout.barTop + 15 * float(*row), layout.barWidth, layout.barHeight, HighlightBarColour,
            QStringLiteral("BF"));
        colours[size_t(*row)] = HighlightTextColour;
    }
    for (int k = 0; k < 4; ++k) {
        const float y = 235 + 15 * float(k);
        vb::skip([&] { printStyled(layout.codeX, y, QString::fromLatin1(TableCodes[k]), colours[size_t(k)]); });
        printTextAt(layout.nameX, y, QString::fromLatin1(TableOperations[k]), colours[size_t(k)], 8);
    }
}

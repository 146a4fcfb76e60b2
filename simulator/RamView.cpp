/*
 * Paints the memory panel. It draws a shadowed, outlined frame, a vertical divider between the
 * address and content columns, one rule per row and four headings. Then it prints the rows
 * memoryView gives for the simulated machine, with the current row in its own colour. Each drawing
 * call goes through vb::skip, so a failing call does not stop the rest.
 */
#include "simulator/RamView.h"

#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "simulator/core/Machine.h"
#include "simulator/core/MemoryView.h"

namespace {

constexpr int32_t Frame = 1;
constexpr int32_t Heading = 15;
constexpr int32_t CurrentRow = 11;
constexpr int32_t OtherRow = 14;
constexpr int16_t RamTextSize = 8;
constexpr int16_t FirstRowY = 50;
constexpr int16_t RowStep = 11;

struct HeadingText {
    const char* text;
    int16_t x, y;
};
constexpr HeadingText Headings[] = {
    { "Random Access", 515, 12 },
    { "Memory.", 533, 22 },
    { "Address.", 510, 36 },
    { "Content.", 565, 36 },
};

} // namespace

void DrawRamView()
{
    vb::skip(DrawBox, 0, 505, 10, BoxRelative, 110, 283, 9, QStringLiteral("BFS"));
    vb::skip(DrawBox, 0, 505, 10, BoxRelative, 110, 283, Frame, QStringLiteral("B"));
    // An absolute line from (565, 50) to (565, 290). It puts the divider just left of the content
    // texts, which are printed at x 570.
    vb::skip(DrawBox, 0, 565, 50, BoxAbsolute, 565, 290, Frame, QString());
    for (int k = 0; k < MemoryViewRowCount; ++k)
        vb::skip(DrawBox, 0, 505, FirstRowY + RowStep * k, BoxRelative, 105, 0, Frame, QString());
    for (const HeadingText& heading : Headings)
        vb::skip(PrintText, heading.x, heading.y, QString::fromLatin1(heading.text), Heading, RamTextSize, vb::False,
            TextStylePlain);

    const MemoryViewRows rows = memoryView(simMachine());
    for (int k = 0; k < MemoryViewRowCount; ++k) {
        const MemoryRow& row = rows[size_t(k)];
        // Rows start at 50 and are 11 units apart, so row 3 lands at y 83.
        const int16_t y = int16_t(FirstRowY + RowStep * k);
        const int32_t colour = row.current ? CurrentRow : OtherRow;
        vb::skip(PrintText, 520, y, row.address, colour, RamTextSize, vb::False, TextStylePlain);
        // A row with no content prints its address alone.
        if (!row.content.isEmpty())
            vb::skip(PrintText, 570, y, row.content, colour, RamTextSize, vb::False, TextStylePlain);
    }
}

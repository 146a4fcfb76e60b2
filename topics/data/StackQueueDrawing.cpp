/*
 * Draws the stack and queue pictures from the window's arrays. Each picture has a column of 22
 * element rows, with the held part filled to 11 units per item and a cover over rows at or past
 * the capacity. Buffer boxes and arrows show the last value moved in and out. Both drawings read
 * window.ActionFlag through arrowColours, which also zeroes window.OutValue after an item goes in.
 * The queue drawing first trims QueueCount to QueueSize with dropItemsBeyond, so it can change the
 * stored queue.
 */
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/StackAndQueue.h"

#include <algorithm>

namespace {

constexpr int ElementsDrawn = 22; // elements 0 to 21; the cover hides those from the capacity on

// A buffer: its label, its box and the value in it.
struct BufferBox {
    int16_t labelX, labelY;
    const char* label;
    int16_t boxX, boxY;
    int32_t fill, ink;
    int16_t valueX, valueY;
};

// The in-buffer sits above the out-buffer in the stack picture; the queue's in-buffer is built per
// draw, because it follows the rear.
constexpr BufferBox StackInBuffer { 442, 10, "Data in Buffer", 440, 25, 14, 4, 465, 35 };
constexpr BufferBox StackOutBuffer { 442, 90, "Data out Buffer", 440, 105, 11, 1, 465, 115 };
constexpr BufferBox QueueOutBuffer { 442, 30, "Data out Buffer", 440, 45, 11, 1, 465, 55 };

constexpr PlacedText StackTexts[] = {
    { .x = 260, .y = 35, .text = "Data Stack." },
};
constexpr PlacedText FrontPointerTexts[] = {
    { .x = 150, .y = 22, .text = "Front", .colour = 9 },
    { .x = 150, .y = 34, .text = "Pointer", .colour = 9 },
};

struct ArrowColours {
    int32_t in;
    int32_t out;
};

void drawBufferBox(const BufferBox& box, float value)
{
    vb::skip([&] { PrintDataText(box.labelX, box.labelY, QString::fromLatin1(box.label), box.ink); });
    DrawOutlinedShadowBox(box.boxX, box.boxY, 80, 30, box.fill, box.ink);
    vb::skip([&] { PrintDataText(box.valueX, box.valueY, listValueText(value), box.ink); });
}

// The element indexes and their values, down the column.
void drawElements(const std::array<float, DataStructures::ListLength>& items)
{
    for (int i = 0; i < ElementsDrawn; ++i) {
        // Rows 11 units apart from y = 50, so element 21 sits at 281, just above the size lines at
        // 265 and 280.
        const int16_t y = int16_t(50 + 11 * i);
        vb::skip([&] { PrintRightAt(245, y, checked::signedText(float(i)), 8); });
        vb::skip([&] { PrintDataText(277, y, listValueText(items[size_t(i)]), 15); });
    }
}

// "<label>" and the count beside it, in bold, under the column.
void drawSizeAndCount(const char* sizeLabel, float capacity, const char* countLabel, int count)
{
    vb::skip([&] { PrintDataText(20, 265, QString::fromLatin1(sizeLabel) + checked::signedText(capacity), 2, true); });
    vb::skip(
        [&] { PrintDataText(20, 280, QString::fromLatin1(countLabel) + checked::signedText(float(count)), 12, true); });
}

// After an item went in the in-arrow is red and the out buffer empty;
// after one came out the out-arrow is blue.
ArrowColours arrowColours(DataStructures& window)
{
    // ActionFlag set means the last action put an item in, so the out buffer is cleared in the
    // window itself, not just in the picture.
    if (window.ActionFlag) {
        window.OutValue = 0;
        return { 4, 8 };
    }
    return { 8, 1 };
}

// The column's outline and element lines, then the cover over the elements
// from the capacity on and the bar that closes the column.
void closeColumn(float capacity, float coverX, float coverWidth)
{
    vb::skip(DrawBox, 0, 250, 50, BoxRelative, 85, 273, 11, QStringLiteral("B"));
    // Draws 22 lines, at 50, 61 and so on to 281, one on top of each element row.
    for (int y = 50; y <= 290; y += 11)
        lineBy(250, float(y), 85, 0, 11);
    // The capacity is rounded and clamped to 0 to 25, so the cover starts at the top of row
    // capacity. A capacity of 5 gives 51 + 55 = 106. A capacity of 25 puts the cover and the bar
    // below the drawn rows.
    const float end = 51 + 11 * float(wholeCapacity(capacity));
    vb::skip(DrawBox, 0, coverX, end, BoxRelative, coverWidth, 300, 15, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 253, end, BoxRelative, 84, 1, 0, QStringLiteral("BF"));
}

} // namespace

void DrawDataStack(DataStructures& window)
{
    vb::skip(DrawBox, 0, 250, 51, BoxRelative, 85, 273, 2, QStringLiteral("BFS"));
    // The filled part is 11 units per held item, from the column's top.
    vb::skip(DrawBox, 0, 250, 51, BoxRelative, 85, 11 * float(window.StackCount), 12, QStringLiteral("BF"));
    printPlacedTexts(StackTexts);
    drawElements(window.StackData);
    drawSizeAndCount("Stack size = ", window.StackSize, "Stacked data items = ", window.StackCount);
    const ArrowColours arrows = arrowColours(window);

    if (window.StackCount > 0) {
        // Points into the row of element count - 1, the last item held. A count of 3 gives y = 77,
        // inside element 2's row, which starts at 72.
        const float y = 44 + 11 * float(window.StackCount);
        lineBetween(185, y, 220, y, 0);
        vb::skip([&] { PrintDataText(100, int16_t(y - 6), QStringLiteral("Stack Pointer"), 9); });
        vb::skip(DrawArrowheadRight, 227, y, 9, 6);
    }

    drawBufferBox(StackInBuffer, window.BufferValue);
    // The arrow colours come from arrowColours, computed before the buffers are drawn so the out
    // buffer already shows the cleared value.
    lineBy(350, 53, 90, -20, arrows.in);
    vb::skip(DrawArrowheadAt, 350, 53, 1.0f, arrows.in, 7);
    drawBufferBox(StackOutBuffer, window.OutValue);
    lineBy(350, 57, 90, 55, arrows.out);
    vb::skip(DrawArrowheadAt, 420, 100, 116.0f, arrows.out, 8);

    closeColumn(window.StackSize, 220, 120);
}

void DrawDataQueue(DataStructures& window)
{
    vb::skip(DrawBox, 0, 250, 51, BoxRelative, 85, 273, 13, QStringLiteral("BFS"));
    vb::skip(DrawBox, 0, 250, 51, BoxRelative, 85, 11 * float(window.QueueCount), 9, QStringLiteral("BF"));
    // A capacity lowered below the items held drops those beyond it.
    dropItemsBeyond({ window.QueueData, window.QueueCount }, window.QueueSize);
    // Called after the trim, so the column and the count show the queue as limited by the current
    // size.
    drawElements(window.QueueData);
    drawSizeAndCount("Queue size = ", window.QueueSize, "Queued data items = ", window.QueueCount);
    const ArrowColours arrows = arrowColours(window);

    lineBy(185, 30, 50, 25, 9);
    printPlacedTexts(FrontPointerTexts);
    vb::skip(DrawArrowheadAt, 235, 55, 125.0f, 9, 7);

    if (window.QueueCount > 0) {
        // The in-buffer moves with the rear. A count of 2 puts its arrow at y = 66, inside element
        // 1's row.
        const int y = 11 * window.QueueCount;
        const BufferBox inBuffer { 42, int16_t(y + 20), "Data in Buffer", 40, int16_t(y + 34), 14, 4, 65,
            int16_t(y + 42) };
        vb::skip([&] { PrintDataText(135, int16_t(y + 30), QStringLiteral("Rear Pointer"), 2); });
        drawBufferBox(inBuffer, window.BufferValue);
        lineBetween(120, float(y + 44), 230, float(y + 44), arrows.in);
        vb::skip(DrawArrowheadRight, 230, float(y + 44), arrows.in, 6);
    }

    drawBufferBox(QueueOutBuffer, window.OutValue);
    lineBetween(335, 57, 435, 57, arrows.out);
    vb::skip(DrawArrowheadRight, 440, 57, arrows.out, 6);

    closeColumn(window.QueueSize, 230, 110);
    // Leaves the calculations box current when the drawing ends.
    usePicture(window.Calcbox(), 1.0f, 0);
}

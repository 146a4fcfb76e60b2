/*
 * Draws the array sub-topic of the data structures window. The four fields are rounded to whole
 * numbers. It draws 22 locations with their contents, highlights the range being added and the
 * result location, and lists the settings. arraySum then does the addition, and
 * drawArraySumWorking prints the working on the calculations panel. The order matters: the main
 * picture is drawn first, then usePicture switches to the panel, and useDataPicture switches back
 * for the overlay. The overlay holds the rules, the total in its location and the cover over
 * locations beyond the array size.
 */
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "platform/vbrt.h"
#include "topics/data/ArraySum.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"

#include <algorithm>
#include <span>

namespace {

constexpr int ArrayLocationsDrawn = 22; // locations 0 to 21; the cover hides those from the size on

constexpr PlacedText ArrayInstructions[] = {
    { .x = 320, .y = 117, .text = "Example.", .underline = true },
    { .x = 320, .y = 132, .text = "Add a group of numbers from" },
    { .x = 320, .y = 145, .text = "the array and store result in location 'n'" },
    { .x = 320, .y = 165, .text = "1. Select size of array." },
    { .x = 320, .y = 178, .text = "2. First location (index)." },
    { .x = 320, .y = 190, .text = "3. Add selected range (counter)." },
    { .x = 320, .y = 202, .text = "4. Location of result (index)." },
    { .x = 178, .y = 36, .text = "Index.", .colour = 1 },
    { .x = 221, .y = 36, .text = "Content.", .colour = 1 },
};

// A field as a whole number; any value a field may hold stays a valid int.
int wholeValue(float value)
{
    // The value is rounded half to even, then clamped to the 16-bit range. For example, 2.5 gives
    // 2, 3.5 gives 4, and 1e6 gives 32767.
    return int(std::clamp(vb::roundHalfEven(double(value)), -32768.0, 32767.0));
}

float locationY(int index)
{
    // Rows are 11 units apart from y 50, so location 3 sits at y 83.
    return float(50 + 11 * index);
}

// The working in the calculations panel: the lines added, a brace where
// there is more than one, and the total with its location.
void drawArraySumWorking(const ArraySumRun& run, int counter, int resultIndex)
{
    const auto valueText = [](const ArraySumLine& line) { return line.value ? listValueText(*line.value) : QString(); };
    int resultY = 26;
    // A single line needs no brace, so the index and its value share one line at y 26.
    if (counter == 1) {
        const ArraySumLine& line = run.lines.front();
        const QString value = valueText(line);
        vb::skip([&] {
            PrintDataText(20, 26,
                QStringLiteral("Index ") + checked::signedText(float(line.index))
                    + (value.isEmpty() ? QString() : QStringLiteral("   ") + value),
                9);
        });
    } else {
        float y = 0;
        for (const ArraySumLine& line : run.lines) {
            // The lines start at y 25, 12 units apart. Each location beyond the list prints its
            // index with no value.
            const int16_t lineY = int16_t(y + 25);
            vb::skip([&] {
                PrintDataText(20, lineY, QStringLiteral("Index ") + checked::signedText(float(line.index)), 9);
            });
            if (line.value)
                vb::skip([&] { PrintDataText(95, lineY, valueText(line), 9); });
            y += 12;
        }
        // A brace to the right of the lines, its point at x 150.
        lineBy(140, 25, 5, 5, 9);
        // The brace's vertical travel is 5 + half + 5 + 5 + half + 5, which equals y. With three
        // lines, y is 36 and half is 8.
        const float half = y / 2 - 10;
        const float steps[][2] = { { 0, half }, { 5, 5 }, { -5, 5 }, { 0, half }, { -5, 5 } };
        for (const auto& step : steps)
            vb::skip(DrawBox, BoxLineBy, 0, 0, BoxRelative, step[0], step[1], 9, QString());
        // The total prints halfway down the lines. With three lines, y is 36 and the total line
        // goes at y 33.
        resultY = int(vb::roundHalfEven(double(y / 2 + 15)));
    }
    vb::skip([&] {
        PrintDataText(160, int16_t(resultY),
            QStringLiteral(" = ") + listValueText(run.total) + QStringLiteral("   Stored in location ")
                + checked::signedText(float(resultIndex)),
            9);
    });
}

} // namespace

void DrawDataArray(DataStructures& window)
{
    const int size = wholeValue(window.ArraySize);
    const int start = wholeValue(window.StartIndex);
    const int counter = wholeValue(window.CounterValue);
    const int result = wholeValue(window.ResultIndex);

    vb::skip(DrawBox, 0, 175, 20, BoxRelative, 110, 273, 11, QStringLiteral("BFS"));
    vb::skip(DrawBox, 0, 175, locationY(start), BoxRelative, 110, float(11 * counter), 13, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 175, locationY(result), BoxRelative, 110, 11, 10, QStringLiteral("BF"));
    printPlacedTexts(ArrayInstructions);
    vb::skip([&] {
        PrintDataText(195, 22, QStringLiteral("Sales (") + checked::signedText(float(size)) + QStringLiteral(" )"), 1);
    });
    // Ten or more added lines need the taller panel.
    window.setCalcboxHeight(counter < 10 ? 148 : 267);

    // All 22 locations are printed whatever the size; the cover drawn at the end hides those from
    // the size on. DataList must therefore hold at least 22 values.
    for (int i = 0; i < ArrayLocationsDrawn; ++i) {
        const int16_t y = int16_t(locationY(i));
        vb::skip([&] { PrintRightAt(195, y, checked::signedText(float(i)), 1); });
        vb::skip([&] { PrintDataText(227, y, listValueText(window.DataList[size_t(i)]), 1); });
    }

    const struct {
        int16_t y;
        const char* label;
        int value;
        int32_t colour;
    } settings[] = {
        { 30, "Array size.", size, 1 },
        { 50, "Start Index.", start, 9 },
        { 70, "Counter.", counter, 5 },
        { 90, "Result location", result, 2 },
    };
    for (const auto& setting : settings)
        vb::skip([&] {
            PrintDataText(350, setting.y,
                QString::fromLatin1(setting.label) + checked::signedText(float(setting.value)), setting.colour, true);
        });

    // The pointer runs 5 units below a row's top, about the middle of its 11-unit height.
    const float pointerY = float(55 + 11 * start);
    lineBetween(130, pointerY, 165, pointerY, 0);
    vb::skip([&] { PrintDataText(60, int16_t(49 + 11 * start), QStringLiteral("Start Index"), 9); });
    vb::skip(DrawArrowheadRight, 170, pointerY, 9, 6);

    const ArraySumRun run
        = arraySum(start, counter, std::span<const float>(window.DataList.data(), window.DataList.size()));
    // The working goes to the calculations panel. SizeCalcbox runs after the panel is selected and
    // before anything is printed on it.
    vb::skip([&] {
        usePicture(window.Calcbox(), 1.0f, 0);
        vb::skip(SizeCalcbox);
        drawArraySumWorking(run, counter, result);
    });

    useDataPicture(window);
    // The result location is filled again so the total printed in it below stands out over the
    // contents drawn earlier. The data list itself is not changed.
    vb::skip(DrawBox, 0, 195, locationY(result), BoxRelative, 90, 11, 10, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 175, 20, BoxRelative, 110, 273, 1, QStringLiteral("B"));
    // These are row rules from y 50 to y 287, one per location.
    for (int y = 50; y <= 290; y += 11)
        lineBy(175, float(y), 110, 0, 3);
    lineBetween(200, 50, 200, 292, 1);
    vb::skip([&] { PrintRightAt(258, int16_t(locationY(result)), listValueText(run.total), 1); });
    // The cover starts at the row of location `size`. With size 10 it starts at y 161 and hides
    // locations 10 to 21. The thin bar drawn next marks the array's end.
    vb::skip(DrawBox, 0, 169, float(51 + 11 * size), BoxRelative, 120, 300, 15, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 178, float(51 + 11 * size), BoxRelative, 109, 2, 0, QStringLiteral("BF"));
}

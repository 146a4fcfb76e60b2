/*
 * Draws the merge picture: two randomly filled descending files on the left and the merged file on
 * the right. A line joins each record to its place in the merged file, and a log of comparisons
 * goes in the calc box. NewMergeFiles fills the window's DataList and MergeFile2 arrays and then
 * redraws. DrawDataMerging reads those same arrays and writes EndRecord after each file's records.
 * It then replays mergeDescending's decisions. A single row step, from mergeRowStep, places
 * records, lines and merged values, so they stay level with each other.
 */
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/ExchangeSort.h"
#include "topics/data/MergeAndSearch.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Counts are clamped to 0..12, and the entry after the last record is written, so each window
// array is indexed up to 12.
constexpr int MostMergeRecords = 12;
constexpr double MergeRowSpacing = 12;
// Below the lower file's records: its top gap, its end line and its panel's
// foot; and above them file #1's panel less its records, and the gap between.
constexpr double MergePanelsBesideRecords = 5 + 40 + 5 + 40;

// One input file: its panel, title, numbered records and end line.
struct MergeFileLook {
    int32_t panelColour;
    int32_t recordColour;
    const char* title;
};
constexpr MergeFileLook MergeFileLooks[2] = {
    { 11, 4, "Sorted data file #1." },
    { 13, 1, "Sorted data file #2." },
};

int mergeRecordCount(float size)
{
    // The size is rounded with vb::roundHalfEven and then clamped, so 20 gives 12 and a negative
    // size gives 0.
    return int(std::clamp(vb::roundHalfEven(double(size)), 0.0, double(MostMergeRecords)));
}

// Fresh values from 10 to 99 in entries 0 to count, sorted into descending order.
void fillMergeFile(std::span<float> file)
{
    vb::Randomize();
    for (float& value : file)
        value = float(89 * vb::Rnd() + 10);
    exchangeSort(file, SortOrder::Descending);
}

void printMergeText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t style = TextStylePlain)
{
    PrintText(x, y, text, colour, 8, int16_t(0), style);
}

// Records stand 12 units apart. Where both files, one under the other, would
// run past the picture's foot, every row closes up alike just so the lower
// file's panel ends at the foot.
double mergeRowStep(int f1, int f2)
{
    const double depth = PictureTextDepth();
    const int records = f1 + f2;
    if (depth <= 0 || records == 0)
        return MergeRowSpacing;
    // With a depth of 330 and 20 records, (330 - 90) / 20 = 12 keeps the full spacing; with 24
    // records the step closes to 240 / 24 = 10.
    return std::min(MergeRowSpacing, (depth - MergePanelsBesideRecords) / records);
}

// The y of a row Rows steps below Top.
int16_t mergeRowY(double top, double rows, double step)
{
    return int16_t(std::lround(top + step * rows));
}

void drawMergeFile(const MergeFileLook& look, int16_t top, std::span<const float> records, double step)
{
    const int count = int(records.size());
    // The panel grows with its rows: one step per record plus 40 units for the title and the end
    // line.
    DrawShadowedPanel(60, top, 135, float(step * count + 40), look.panelColour);
    printMergeText(70, int16_t(top + 5), QString::fromLatin1(look.title), 0, TextStyleUnderline);
    for (int p = 0; p < count; ++p) {
        const int16_t y = mergeRowY(top + 25, p, step);
        PrintRightAt(80, y, vb::Str(p), 0);
        PrintRightAt(140, y, listValueText(records[size_t(p)]), look.recordColour);
    }
    const int16_t endY = mergeRowY(top + 25, count, step);
    PrintRightAt(80, endY, vb::Str(count), 0);
    printMergeText(115, endY, QStringLiteral("EOF"), look.recordColour);
}

QString mergeRecordText(float record)
{
    return record == EndRecord ? QStringLiteral("EOF") : listValueText(record);
}

} // namespace

void NewMergeFiles(DataStructures& window)
{
    window.setCalcboxHeight(334);
    const int f1 = mergeRecordCount(window.FileSize1);
    const int f2 = mergeRecordCount(window.FileSize2);
    // Each file gets count + 1 values, sorted together. The smallest lands in the extra entry,
    // which DrawDataMerging overwrites with EndRecord, so the shown records are the count largest.
    vb::skip([&] { fillMergeFile(std::span<float>(window.DataList.data(), size_t(f1 + 1))); });
    vb::skip([&] { fillMergeFile(std::span<float>(window.MergeFile2.data(), size_t(f2 + 1))); });
    vb::skip([&] { DrawDataMerging(window); });
    usePicture(window.Calcbox(), 1.0f, 0);
}

void DrawDataMerging(DataStructures& window)
{
    usePicture(window.Calcbox(), 1.0f, 0);
    window.Calcbox()->Cls();
    useDataPicture(window);
    window.Picture1()->Cls();
    const int f1 = mergeRecordCount(window.FileSize1);
    const int f2 = mergeRecordCount(window.FileSize2);
    const double step = mergeRowStep(f1, f2);
    // File #2 starts below file #1's rows. With 5 records at step 12, the top is 45 + 60 = 105,
    // and its panel is drawn at 110.
    const int16_t file2Top = mergeRowY(45, f1, step);

    drawMergeFile(MergeFileLooks[0], 5, std::span<const float>(window.DataList.data(), size_t(f1)), step);
    // EndRecord must be in place before the merge, which reads f1 + 1 entries; otherwise the
    // leftover sorted value would be merged as a record.
    window.DataList[size_t(f1)] = EndRecord;
    drawMergeFile(
        MergeFileLooks[1], int16_t(file2Top + 5), std::span<const float>(window.MergeFile2.data(), size_t(f2)), step);
    window.MergeFile2[size_t(f2)] = EndRecord;
    DrawShadowedPanel(390, 10, 135, float(step * (f1 + f2) + 60), 14);
    printMergeText(400, 15, QStringLiteral("Merged data file #3."), 0, TextStyleUnderline);

    const MergeRun run = mergeDescending(std::span<const float>(window.DataList.data(), size_t(f1 + 1)),
        std::span<const float>(window.MergeFile2.data(), size_t(f2 + 1)));
    int16_t lineY = 0;
    for (const MergeDecision& decision : run.decisions) {
        const bool fromFile1 = decision.chosen == MergeSource::File1;
        // Lines leave each panel's records at the right of the value column (file #1 rows from y
        // 37, file #2 rows from file2Top + 34) and end at the merged row from y 55.
        const float fromY = fromFile1 ? float(mergeRowY(37, decision.from, step))
                                      : float(mergeRowY(file2Top + 34, decision.from, step));
        DrawBox(0, 145, fromY, BoxAbsolute, 435, float(mergeRowY(55, decision.to, step)), 6, QString());

        // Each log line switches to the calc box and back to the picture, so the next decision's
        // line is drawn in the picture again.
        useDataCalcbox(window);
        // Log lines go 12 apart, the first at y 12.
        lineY = int16_t(lineY + 12);
        const QString a = mergeRecordText(decision.a);
        const QString b = mergeRecordText(decision.b);
        const int32_t colour = fromFile1 ? 1 : 4;
        printMergeText(10, lineY, a, colour);
        // File #1 is chosen only when a beats b, so any other choice, a tie included, is logged as
        // "is <=".
        printMergeText(60, lineY, fromFile1 ? QStringLiteral("is >") : QStringLiteral("is <= "), colour);
        printMergeText(100, lineY, b, colour);
        printMergeText(150, lineY, QStringLiteral("merge "), colour);
        printMergeText(205, lineY, fromFile1 ? a : b, colour);
        printMergeText(255, lineY, QStringLiteral("to file #3"), colour);
        useDataPicture(window);
    }

    const int total = f1 + f2;
    // merged holds the total records followed by EndRecord; only the records are printed as
    // numbers, and the EOF text takes the end record's row.
    for (int i = 0; i < total && i < int(run.merged.size()); ++i)
        PrintRightAt(470, mergeRowY(50, i, step), listValueText(run.merged[size_t(i)]), 2);
    printMergeText(445, mergeRowY(50, total, step), QStringLiteral("EOF"), 2);
}

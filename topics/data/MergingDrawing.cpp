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
#include <span>

namespace {

constexpr int MostMergeRecords = 12;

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

void drawMergeFile(const MergeFileLook& look, int16_t top, std::span<const float> records)
{
    const int count = int(records.size());
    DrawShadowedPanel(60, top, 135, float(12 * count + 40), look.panelColour);
    printMergeText(70, int16_t(top + 5), QString::fromLatin1(look.title), 0, TextStyleUnderline);
    for (int p = 0; p < count; ++p) {
        const int16_t y = int16_t(top + 25 + 12 * p);
        PrintRightAt(80, y, vb::Str(p), 0);
        PrintRightAt(140, y, listValueText(records[size_t(p)]), look.recordColour);
    }
    const int16_t endY = int16_t(top + 25 + 12 * count);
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
    const int16_t file2Top = int16_t(45 + 12 * f1);

    drawMergeFile(MergeFileLooks[0], 5, std::span<const float>(window.DataList.data(), size_t(f1)));
    window.DataList[size_t(f1)] = EndRecord;
    drawMergeFile(
        MergeFileLooks[1], int16_t(file2Top + 5), std::span<const float>(window.MergeFile2.data(), size_t(f2)));
    window.MergeFile2[size_t(f2)] = EndRecord;
    DrawShadowedPanel(390, 10, 135, float(12 * (f1 + f2) + 60), 14);
    printMergeText(400, 15, QStringLiteral("Merged data file #3."), 0, TextStyleUnderline);

    const MergeRun run = mergeDescending(std::span<const float>(window.DataList.data(), size_t(f1 + 1)),
        std::span<const float>(window.MergeFile2.data(), size_t(f2 + 1)));
    int16_t lineY = 0;
    for (const MergeDecision& step : run.decisions) {
        const bool fromFile1 = step.chosen == MergeSource::File1;
        const float fromY = fromFile1 ? float(37 + 12 * step.from) : float(file2Top + 34 + 12 * step.from);
        DrawBox(0, 145, fromY, BoxAbsolute, 435, float(55 + 12 * step.to), 6, QString());

        useDataCalcbox(window);
        lineY = int16_t(lineY + 12);
        const QString a = mergeRecordText(step.a);
        const QString b = mergeRecordText(step.b);
        const int32_t colour = fromFile1 ? 1 : 4;
        printMergeText(10, lineY, a, colour);
        printMergeText(60, lineY, fromFile1 ? QStringLiteral("is >") : QStringLiteral("is <= "), colour);
        printMergeText(100, lineY, b, colour);
        printMergeText(150, lineY, QStringLiteral("merge "), colour);
        printMergeText(205, lineY, fromFile1 ? a : b, colour);
        printMergeText(255, lineY, QStringLiteral("to file #3"), colour);
        useDataPicture(window);
    }

    const int total = f1 + f2;
    for (int i = 0; i < total && i < int(run.merged.size()); ++i)
        PrintRightAt(470, int16_t(50 + 12 * i), listValueText(run.merged[size_t(i)]), 2);
    printMergeText(445, int16_t(50 + 12 * total), QStringLiteral("EOF"), 2);
}

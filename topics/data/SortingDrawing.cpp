#include "common/DrawCommands.h"
#include "common/DrawingTarget.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/ExchangeSort.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr const char* SortArrow = "c0 r20 u5 f10 g10 u5 l20 u10"; // a block arrow 30 wide
constexpr int16_t SortArrowXs[] = { 100, 205, 320, 430 };
constexpr int16_t SnapshotXs[] = { 185, 295, 410 };
constexpr int16_t SortedColumnX = 520;
constexpr int SortListedInterchanges = 16;

// The texts and the brace under the list, placed from the bottom line yb.
struct SortBottomText {
    int16_t x;
    int16_t dy;
    const char* text;
};
constexpr SortBottomText SortBottomTexts[] = {
    { 10, -15, "Array" },
    { 10, 0, "position." },
    { 220, 0, "Partially sorted data." },
    { 480, -15, "Sorted data." },
};
constexpr const char* SortBrace = "c0 f5 r135 f5 e5 r135 e5"; // under the three snapshots
constexpr int16_t SortBraceX = 136;
constexpr int16_t SortBraceDy = -15;
constexpr int SortCountLineHeight = 12;
// Rows stand 12 units apart, and the labels' bottom line 55 below the last
// row. A list too long for that to end by the lowest bottom line that keeps
// the labels in sight closes rows and labels up alike, so all stay in sight.
constexpr double SortRowSpacing = 12;
constexpr double SortFirstRowY = 30;
constexpr double SortLabelRows = 55 / SortRowSpacing;
constexpr double SortLowestBottomLine = 300;

double sortRowStep(size_t count)
{
    const double rows = double(std::max<size_t>(count, 1) - 1) + SortLabelRows;
    return std::min(SortRowSpacing, (SortLowestBottomLine - SortFirstRowY) / rows);
}

int16_t sortRowY(double row, size_t count)
{
    return int16_t(SortFirstRowY + std::lround(sortRowStep(count) * row));
}

// The labels' bottom line, placed as the rows are, a few rows below the last.
int16_t sortBottomLineY(size_t count)
{
    return sortRowY(double(std::max<size_t>(count, 1) - 1) + SortLabelRows, count);
}

// The number of values shown, n, within the list.
int sortedCount(const DataStructures& window)
{
    const double n = vb::roundHalfEven(double(window.DataItemCount));
    return int(std::clamp(n, 0.0, double(DataStructures::FilledLength)));
}

QString plusSignedText(float value)
{
    const QString text = listValueText(value);
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+") + text;
}

// One column of the list, right-aligned at x, a row a step apart.
void PrintDataColumn(std::span<const float> values, int16_t x, int32_t colour)
{
    Shared.DrawOffsetX = DataStructures::DrawOffset;
    for (size_t k = 0; k < values.size(); ++k)
        PrintRightAt(x, sortRowY(double(k), values.size()), plusSignedText(values[k]), colour);
}

void printPlain(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    PrintText(x, y, text, colour, 8, int16_t(0), TextStylePlain);
}

void printInterchangeLines(DataStructures& window, const SortRun& run, bool descending)
{
    const int listed = std::min(int(run.interchanges.size()), SortListedInterchanges);
    if (listed == 0)
        return;
    useDataCalcbox(window);
    printPlain(10, 15, QStringLiteral("Data values and position in array."), 9);
    for (int c = 1; c <= listed; ++c) {
        const Interchange& step = run.interchanges[size_t(c - 1)];
        const int16_t y = int16_t(20 + 14 * c);
        printPlain(10, y, listValueText(step.first), 9);
        if (descending)
            printPlain(55, y, QStringLiteral("is <= "), 9);
        else
            printPlain(60, y, QStringLiteral("is > "), 9);
        printPlain(90, y, listValueText(step.second), 9);
        printPlain(140, y, QStringLiteral("swap ") + vb::Str(step.i) + QStringLiteral(" and ") + vb::Str(step.j), 9);
    }
    useDataPicture(window);
}

} // namespace

void NewSortData(DataStructures& window)
{
    window.setCalcboxHeight(267);
    vb::Randomize();
    for (int k = 0; k < DataStructures::FilledLength; ++k)
        window.DataList[size_t(k)] = (window.MaxRange - window.MinRange) * float(vb::Rnd()) + window.MinRange;
    vb::skip([&] { DrawDataSorting(window); });
    useDataPicture(window);
}

void DrawDataSorting(DataStructures& window)
{
    usePicture(window.Calcbox(), 1.0f, 0);
    window.Calcbox()->Cls();
    useDataPicture(window);
    window.Picture1()->Cls();
    const int n = sortedCount(window);
    const bool descending = window.ActionFlag;
    const std::span<float> list(window.DataList.data(), size_t(n));

    printPlain(20, 10, QStringLiteral("Data values."), 0);
    for (int k = 0; k < n; ++k) {
        const int16_t y = sortRowY(double(k), size_t(n));
        PrintRightAt(30, y, vb::Str(k), 0);
        PrintRightAt(90, y, plusSignedText(list[size_t(k)]), 4);
    }
    const float arrowY = float(30 + sortRowStep(size_t(n)) * n) / 2 + 10;
    for (int16_t x : SortArrowXs)
        DrawCommands(x, arrowY, QString::fromLatin1(SortArrow));

    const SortRun run = exchangeSort(list, descending ? SortOrder::Descending : SortOrder::Ascending);
    if (run.compared) {
        (*window.Trigger())(0).setCaption(
            descending ? QStringLiteral("Sort Ascending") : QStringLiteral("Sort Descending"));
        printPlain(450, 10, descending ? QStringLiteral("Descending order") : QStringLiteral("Ascending order"), 0);
    }
    printInterchangeLines(window, run, descending);
    for (size_t s = 0; s < run.snapshots.size(); ++s)
        if (run.snapshots[s])
            PrintDataColumn(*run.snapshots[s], SnapshotXs[s], 2);
    PrintDataColumn(list, SortedColumnX, 1);

    const int16_t yb = sortBottomLineY(size_t(n));
    for (const SortBottomText& row : SortBottomTexts)
        printPlain(row.x, int16_t(yb + row.dy), QString::fromLatin1(row.text), 0);
    DrawCommands(SortBraceX, float(yb + SortBraceDy), QString::fromLatin1(SortBrace));
    // The count is the result: where a long list pushes it below the picture,
    // it goes on the top line beside the list's heading.
    const vb::PictureBox& picture = *window.Picture1();
    const double bottom = picture.fromPixels(QPointF(0, picture.height())).y() / double(Shared.DrawScale);
    const int16_t countY = double(yb) + 30 + SortCountLineHeight <= bottom ? int16_t(yb + 30) : int16_t(10);
    printPlain(120, countY,
        QStringLiteral("No. interchanges required to complete sort is ") + vb::Str(int(run.interchanges.size())), 5);
}

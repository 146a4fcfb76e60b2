/*
 * Shows a binary search over window.DataList. It prints elements 0 to n, calls binarySearch, and
 * draws each probe as a coloured arrow at the probed row. Every probe except a successful last one
 * also prints its comparison in the calculations box, which takes the switches to that box and
 * back. A closing panel reports the location found or says the value is missing. The picture also
 * shows an estimate of the comparisons needed for window.MainFileSize.
 */
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/MergeAndSearch.h"

#include <algorithm>
#include <span>

namespace {

// n is clamped to 0 to 24, so at most 25 values are shown.
constexpr int LargestSearchIndex = 24;
// The colour of each probe by step; the fifth and any later share the last.
constexpr int32_t ProbeColours[] = { 12, 9, 4, 1, 2 };

constexpr PlacedText EstimateHeading[] = {
    { 300, 50, "Approximate number of comparisons to", 0, 8 },
};

int32_t probeColour(int step)
{
    // Steps count from 1. For example, step 1 gives 12, and step 7 gives index min(7, 5) - 1 = 4,
    // which is 2.
    return ProbeColours[size_t(std::min(step, int(std::size(ProbeColours))) - 1)];
}

void printSearchText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size = 8, bool bold = false)
{
    PrintText(x, y, text, colour, size, int16_t(bold ? 1 : 0), TextStylePlain);
}

// A line of the calculations panel; the picture is current again afterwards.
void printSearchStep(DataStructures& window, int16_t x, int16_t y, const QString& text)
{
    useDataCalcbox(window);
    printSearchText(x, y, text, 9);
    useDataPicture(window);
}

void drawEstimate(float fileSize)
{
    printPlacedTexts(EstimateHeading);
    printSearchText(300, 70,
        QStringLiteral("search a file containing ") + checked::signedText(fileSize) + QStringLiteral(" records."), 0);
    const QString logText = QStringLiteral("= Logsub(2)");
    // Places the following text where the markup text ended, less the shared drawing offset, so
    // the two read as one line.
    const auto afterMarkup = [] { return int16_t(afterCurrentX(3) - Shared.DrawOffsetX); };
    PrintMarkupText(300, 90, logText, 0, 8, int16_t(0));
    printSearchText(afterMarkup(), 90, QStringLiteral(" (No records)"), 0);
    PrintMarkupText(300, 110, logText, 0, 8, int16_t(0));
    printSearchText(afterMarkup(), 110,
        QStringLiteral("(") + checked::unspacedText(fileSize) + QStringLiteral(") = ")
            + checked::numberText(float(comparisonEstimate(double(fileSize)))),
        0);
}

void drawProbe(int step, int16_t y, int16_t previousY)
{
    const int32_t colour = probeColour(step);
    if (step == 1) {
        DrawBox(0, 60, y, BoxAbsolute, 160, y, colour, QString());
    } else {
        // Each later step's bracket sits 10 units further left: step 2 at x = 135, step 3 at 125.
        // This keeps successive brackets from overlapping.
        const int16_t x = int16_t(155 - 10 * step);
        DrawBox(0, x, float(previousY + 2), BoxAbsolute, x, y, colour, QString());
        DrawBox(0, x, float(previousY + 2), BoxAbsolute, 150, float(previousY + 2), colour, QString());
        DrawBox(0, x, y, BoxAbsolute, 155, y, colour, QString());
    }
    DrawArrowheadRight(160, y, colour, 6);
    printSearchText(50, int16_t(y - 5), vb::Str(step), colour);
}

} // namespace

void DrawDataSearching(DataStructures& window)
{
    window.setCalcboxHeight(167);
    // The panel is sized with its first line, so its lines stand 14 units apart
    // whatever height the panel had before.
    window.CalcboxSized = false;
    // The size is rounded half to even and clamped, and it is the last index, so the list has n +
    // 1 elements.
    const int n = int(std::clamp(vb::roundHalfEven(double(window.SearchArraySize)), 0.0, double(LargestSearchIndex)));
    const float wanted = window.SearchValue;
    const std::span<const float> list(window.DataList.data(), size_t(n + 1));

    vb::skip([&] { DrawShadowedPanel(40, 3, 235, float(12 * n + 20), 14); });
    vb::skip([&] { drawEstimate(window.MainFileSize); });
    for (int i = 0; i <= n; ++i) {
        const int16_t y = int16_t(5 + 12 * i);
        vb::skip([&] { PrintRightAt(180, y, vb::Str(i), 0); });
        vb::skip([&] { PrintRightAt(240, y, listValueText(list[size_t(i)]), 4); });
    }

    const SearchRun run = binarySearch(list, wanted);
    const QString wantedText = checked::signedText(wanted);
    int16_t previousY = 0;
    int step = 0;
    for (const SearchProbe& probe : run.probes) {
        ++step;
        // Rows start at y = 5 and stand 12 apart; the extra 5 puts the arrow level with the middle
        // of the probed row.
        const int16_t y = int16_t(10 + 12 * probe.mid);
        vb::skip([&] { drawProbe(step, y, previousY); });
        previousY = y;
        // A successful last probe prints no comparison; the found line later takes that step's
        // place.
        if (run.found && step == int(run.probes.size()))
            break;
        // A wanted value below the probed one means the search moves back.
        const bool back = wanted < probe.probed;
        vb::skip([&] {
            printSearchStep(window, 10, int16_t(14 * step + 10),
                vb::Str(step) + QStringLiteral("   ") + wantedText
                    + (back ? QStringLiteral(" < ") : QStringLiteral(" > ")) + checked::signedText(probe.probed)
                    + (back ? QStringLiteral(" move back, divide search area by 2")
                            : QStringLiteral(" move forward, divide search area by 2")));
        });
    }

    if (run.found) {
        // The last probe's middle index is where the value was found.
        const QString location = vb::Str(run.probes.back().mid);
        vb::skip([&] { DrawShadowedPanel(290, 190, 265, 23, 12); });
        vb::skip([&] {
            printSearchText(295, 192, wantedText + QStringLiteral(" found at location ") + location, 15, 10, true);
        });
        vb::skip([&] {
            printSearchStep(window, 10, int16_t(14 * step + 10),
                vb::Str(step) + QStringLiteral("   ") + wantedText + QStringLiteral(" found at location ") + location);
        });
        return;
    }
    vb::skip([&] { DrawShadowedPanel(300, 190, 240, 23, 11); });
    vb::skip([&] { printSearchText(305, 192, wantedText + QStringLiteral(" is not in the array"), 9, 10, true); });
    vb::skip([&] {
        // The not-found line is printed 25 units below the step lines, at 14 × step + 35.
        usePicture(window.Calcbox(), 1.0f, 0);
        vb::skip(SizeCalcbox);
        printSearchText(150, int16_t(14 * step + 35), wantedText + QStringLiteral(" not found."), 9);
    });
    // Leaves the picture current for whatever is drawn next.
    useDataPicture(window);
}

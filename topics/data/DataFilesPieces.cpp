/*
 * Two drawing helpers for the data-files pages: one makes the calculations panel current and
 * sized, the other draws a six-platter disk pack with its labels.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "platform/vbrt.h"
#include "topics/data/DataFiles.h"
#include "topics/data/DataFilesDrawings.h"

void useFilesCalcbox(DataFiles& window)
{
    // The panel is made current at the shared scale for sizing; the draw scale then drops to 1, so
    // the calculations draw unscaled.
    usePicture(window.Calcbox(), Shared.DrawScale, 0);
    vb::skip(SizeCalcbox);
    useDrawScale(1.0f);
}

void DrawDiskPack(int centreX, int topY, std::span<const PlacedText> labels)
{
    // The lowest platter first, so each one above covers it.
    for (int p = 60; p >= 10; p -= 10) {
        const float y = float(topY + p);
        vb::skip([&] { DrawCircle(CircleDiscOutlined, float(centreX), y, 100, 11, 0, 0, 0.28f); });
        for (int r : { 50, 70, 90 })
            vb::skip([&] { DrawCircle(4, float(centreX), y, float(r), 1, 0, 0, 0.28f); });
        // Ten spokes per platter, at 1, 38, 75 … 334 degrees, each a 5-degree pie slice.
        for (int a = 1; a <= 360; a += 37)
            vb::skip([&] {
                DrawCircle(CirclePie, float(centreX), y, 100, 3, float(a) * DegreesToRadians,
                    float(a + 5) * DegreesToRadians, 0.28f);
            });
    }
    printPlacedTexts(labels);
}

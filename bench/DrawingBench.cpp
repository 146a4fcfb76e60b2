// Time of one full redraw of a typical worked example: about 300 texts, 200
// boxes, 50 circles and 20 command strings into a 701 by 405 topic picture.
// Prints the median and the worst of many redraws.

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeFolder.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Each call clears the picture and redraws the whole scene into it: 300 texts, 200 boxes, 50
// circles and 20 command strings, always with the same positions and styles.
void redraw(vb::PictureBox& pic)
{
    // Cleared before drawing, so every timed redraw starts from an empty picture and does the same
    // work.
    pic.Cls();
    usePicture(&pic, 1.28f, 20);
    static const QString words[] = {
        QStringLiteral("Cost price"),
        QStringLiteral("= 125.50"),
        QStringLiteral("Profit"),
        QStringLiteral("(-4E-05)"),
        QStringLiteral("Step 3:"),
        QStringLiteral("x = 12"),
        QStringLiteral("Total"),
        QStringLiteral("£1,250.00"),
        QStringLiteral("Ratio 3 : 4"),
        QStringLiteral("0.095"),
    };
    for (int i = 0; i < 300; ++i) {
        // Every seventh text is bold (i = 0, 7, 14, …).
        const int16_t bold = int16_t(i % 7 == 0);
        // Six columns 105 apart and rows 6 apart; the last text, i = 299, lands at x = 535, y =
        // 299.
        const int x = 10 + (i % 6) * 105, y = 5 + (i / 6) * 6;
        // Texts 9, 19, 29, … are right-aligned with their right edge at x + 90; texts 3, 28, 53, …
        // get the bar style.
        if (i % 10 == 9)
            PrintTextRight(x + 90, y, words[i % 10], 1, 8, bold);
        else if (i % 25 == 3)
            PrintText(x, y, words[i % 10], 4, 8, bold, TextStyleBar);
        else
            PrintText(x, y, words[i % 10], i % 3, 8, bold, 0);
    }
    static const QString flags[]
        = { QString(), QStringLiteral("B"), QStringLiteral("BF"), QStringLiteral("BS"), QStringLiteral("BFS") };
    // The boxes form ten rows of twenty, 33 apart across and 30 down; every third box also passes
    // 12 as its first argument.
    for (int i = 0; i < 200; ++i)
        DrawBox(i % 3 == 0 ? 12 : 0, float(10 + (i % 20) * 33), float(10 + (i / 20) * 30), BoxRelative, 28, 20, i % 15,
            flags[i % 5]);
    for (int i = 0; i < 50; ++i) {
        // In each group of five circles, the first is a pie from 4.36 to 5.06, the second is a
        // disc and the rest are plain.
        const float style = i % 5 == 0 ? float(CirclePie) : i % 5 == 1 ? float(CircleDisc) : 0.0f;
        DrawCircle(style, float(30 + (i % 10) * 65), float(40 + (i / 10) * 60), 12, i % 15, i % 5 == 0 ? 4.36f : 0.0f,
            i % 5 == 0 ? 5.06f : 0.0f, 0.0f);
    }
    for (int i = 0; i < 20; ++i)
        DrawCommands(float(20 + i * 30), 200, QStringLiteral("c0 r20 bd10 l20 m-1,-2 l7 f5 g5 r7"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::provideRuntimeFolder();
    QApplication app(argc, argv);
    vb::PictureBox pic;
    pic.resize(701, 405);
    pic.setScale(0, 0, 701, 405);
    usePicture(&pic, 1.0f, 0);

    for (int i = 0; i < 20; ++i) // warm the font and glyph caches
        redraw(pic);
    std::vector<double> ms;
    for (int i = 0; i < 300; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        redraw(pic);
        (void)pic.image(); // what a repaint or copy would read
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // After sorting, ms[150] of the 300 samples is the median and the last sample is the worst.
    std::sort(ms.begin(), ms.end());
    std::printf("DrawingBench: %zu operations per redraw; median %.3f ms, worst %.3f ms per redraw\n", pic.log().size(),
        ms[ms.size() / 2], ms.back());
    // An optional first argument names a file that receives the last redraw's picture.
    if (argc > 1)
        pic.saveImage(QString::fromLocal8Bit(argv[1]));
    return 0;
}

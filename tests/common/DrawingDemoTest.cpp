// Draws a small worked example with every kind of primitive and saves it as
// drawing-demo.png in the test output folder, for a person to look at.

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "tests/common/DrawingFixture.h"

#include <QFileInfo>

namespace TEST_FILE {

using DrawingDemo = DrawingFixture;

// Only the saved file, a lower limit on its size and the picture's size are checked; the drawing
// itself is left for a person to inspect.
TEST_F(DrawingDemo, SavesAPictureOfEveryPrimitive)
{
    pic.Cls();
    // A non-unit scale and an offset are set, so the picture shows the primitives under placement
    // rather than at one unit to a pixel.
    Shared.DrawOffsetX = 20;
    Shared.DrawScale = 1.28f;
    int16_t bold = 1;
    PrintText(10, 5, QStringLiteral("Drawing primitives"), 1, 12, bold, TextStyleUnderline);
    bold = 0;
    PrintText(10, 30, QStringLiteral("Plain text, then"), 0, 8, bold, 0);
    // The bold words start 5 units right of the current x that the plain text left behind.
    const int16_t next = int16_t(pic.CurrentX() + 5);
    bold = 1;
    PrintText(next, 30, QStringLiteral("bold after it"), 4, 8, bold, 0);
    bold = 0;
    PrintText(10, 45, QStringLiteral("A bar over the text"), 0, 8, bold, TextStyleBar);
    bold = 0;
    PrintText(10, 60, QStringLiteral("Two bars"), 0, 8, bold, TextStyleDoubleBar);
    bold = 0;
    PrintTextRight(300, 75, QStringLiteral("Right-aligned at 300"), 2, 8, bold);
    PrintTextCentred(200, 90, QStringLiteral("Centred on 200"), 5, 8, 0, 0);
    PrintTextArial(300, 105, QStringLiteral("Arial, right-aligned"), 0, 8, bold);
    int16_t width = 0;
    PrintSmallText(10, 120, QStringLiteral("Small text at 7 points"), 8, width);
    int16_t y = 140;
    PrintTextDownwards(0, y, QStringLiteral("DOWN"), 12, 1);
    int16_t digits = -1;
    PrintDigitsRightToLeft(150, 140, QStringLiteral("10110"), 1, 12, digits, 0);

    DrawBox(0, 330, 10, BoxRelative, 80, 30, 14, QStringLiteral("BFS"));
    DrawBox(0, 430, 10, BoxRelative, 80, 30, 9, QStringLiteral("BS"));
    DrawBox(12, 530, 10, BoxRelative, 80, 30, 4, QStringLiteral("B"));
    // Five plain lines, one for each line style 0 to 4, each 280 long with zero height, spaced 8
    // apart from y 60.
    for (int16_t style = 0; style <= 4; ++style)
        DrawBox(style, 330, float(60 + style * 8), BoxRelative, 280, 0, 0, QString());
    // The first circle writes the zero aspect back as 1, so the later calls that pass this
    // variable draw round figures.
    float aspect = 0;
    DrawCircle(0, 360, 150, 25, 1, 0, 0, aspect);
    DrawCircle(12, 420, 150, 25, 4, 0.5f, 2.5f, aspect);
    DrawCircle(CircleDiscOutlined, 480, 150, 20, 10, 0, 0, aspect);
    DrawCircle(CirclePieOutlined, 540, 150, 25, 14, 0.3f, 1.8f, aspect);
    // An aspect of 0.5 squashes this circle for comparison with the round ones.
    DrawCircle(0, 610, 150, 25, 2, 0, 0, 0.5f);
    DrawDot(360, 200, 12);
    DrawSmallDot(380, 200, 2);
    DrawArrowheadUp(420, 200, 4, 12);
    DrawArrowheadDown(450, 200, 4, 12);
    DrawArrowheadLeft(480, 200, 4, 12);
    DrawArrowheadRight(520, 200, 4, 12);
    DrawArrowheadAt(560, 200, 30, 1, 14);
    DrawLineRel(580, 200, 60, 20, 5);
    // The command strings draw through the command language, using the same placement as the
    // direct calls.
    DrawCommands(60, 230, QStringLiteral("w2 c4 r200 bd40 l200 y2 c0 u40"));
    DrawCommands(320, 230, QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
    DrawCommands(400, 250, QStringLiteral("c0 nd50 nu40 nm-15,-40 nm15,-40"));
    DrawCommands(20, 300, QStringLiteral("w3 c6 r640"));

    const QString file = testOutputDir() + QStringLiteral("/drawing-demo.png");
    ASSERT_TRUE(pic.saveImage(file));
    // More than 2000 bytes is taken as a floor that a picture holding all these figures should
    // pass.
    EXPECT_GT(QFileInfo(file).size(), 2000);
    // The drawing must not change the fixture's picture size of 701 by 405.
    EXPECT_EQ(pic.image().size(), QSize(701, 405));
}

} // namespace TEST_FILE

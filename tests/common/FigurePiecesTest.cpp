// Figures as rows of pieces: what each kind of row draws, and what a failing
// row does to the rest of its figure.
#include "common/FigurePieces.h"
#include "FigureFixture.h"
#include "common/Colours.h"

#include <functional>

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

// Adds nothing to the figure fixture; the tests rely on its fixed text measure and its text
// look-ups.
class FigurePiecesTest : public FigureFixture { };

TEST_F(FigurePiecesTest, TextRowsPrintAtTheirPlaceSizeAndWeight)
{
    // Each row gives kind, x, y, w, h, colour and text, then optional size, bold and underline;
    // drawPieces adds its first two arguments to every row's place.
    constexpr FigurePiece texts[] = {
        { PieceKind::Text, 20, 30, 0, 0, 4, "Plain" },
        { PieceKind::Text, 20, 50, 0, 0, 1, "Heading", 10, true, true },
        { PieceKind::StyledText, 20, 70, 0, 0, 0, "00001010" },
    };
    drawPieces(100, 10, texts);
    // With offset (100, 10), the row at (20, 30) lands at (120, 40). A row given no size prints at
    // 9, and the row given size 10 prints at 11.
    const struct {
        const char* text;
        QPointF at;
        float size; // the row's size + 1 at zoom step 0
        bool bold, underline;
        int colour;
    } cases[] = {
        { "Plain", { 120, 40 }, 9, false, false, 4 },
        { "Heading", { 120, 60 }, 11, true, true, 1 },
        { "00001010", { 120, 80 }, 9, false, false, 0 },
    };
    for (const auto& c : cases) {
        const vb::PictureOp op = textOp(QString::fromLatin1(c.text));
        EXPECT_TRUE(near(op.p1, c.at)) << c.text;
        EXPECT_FLOAT_EQ(op.font.size, c.size) << c.text;
        EXPECT_EQ(op.font.bold, c.bold) << c.text;
        EXPECT_EQ(op.font.underline, c.underline) << c.text;
        EXPECT_EQ(op.colour, paletteColour(c.colour)) << c.text;
    }
}

TEST_F(FigurePiecesTest, ShadowBoxArcCircleAndCommandRows)
{
    // The arc row uses w as its radius, h as its start angle in degrees and endAngle as its end;
    // the circle row's w is its radius.
    constexpr FigurePiece shapes[] = {
        { PieceKind::ShadowBox, 10, 20, 100, 50, 12, "", 8, false, false, 4 },
        { PieceKind::ShadowBox, 200, 20, 60, 30, 11 }, // no outline
        { .kind = PieceKind::Arc, .x = 300, .y = 200, .w = 15, .h = 270, .colour = 2, .endAngle = 90 },
        { PieceKind::Circle, 400, 200, 3, 0, 2 },
        { PieceKind::Commands, 500, 100, 0, 0, 0, "c4 r20" },
    };
    // Drawn at offset (0, 0), so every expected point equals the row's own place.
    drawPieces(0, 0, shapes);

    std::vector<vb::PictureOp> outlines;
    for (const auto& op : ops(Kind::Box))
        if (!op.filled)
            outlines.push_back(op);
    ASSERT_EQ(outlines.size(), 1u); // only the first box is outlined
    EXPECT_TRUE(near(outlines[0].p1, { 10, 20 }));
    EXPECT_TRUE(near(outlines[0].p2, { 110, 70 }));
    EXPECT_EQ(outlines[0].colour, paletteColour(4));

    const auto arcs = ops(Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(near(arcs[0].p1, { 300, 200 }));
    EXPECT_FLOAT_EQ(arcs[0].radius, 15);
    // Degrees to radians by 0.01745329, as these figures were always drawn.
    EXPECT_EQ(arcs[0].start, 270 * 0.01745329f);
    EXPECT_EQ(arcs[0].end, 90 * 0.01745329f);

    const auto circles = ops(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_TRUE(near(circles[0].p1, { 400, 200 }));
    EXPECT_FLOAT_EQ(circles[0].radius, 3);

    // The commands row is drawn last, so its line is the last Line logged: it runs from the row's
    // place 20 units to the right, in paletteColour(4).
    const auto lines = ops(Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(near(lines.back().p1, { 500, 100 }));
    EXPECT_TRUE(near(lines.back().p2, { 520, 100 }));
    EXPECT_EQ(lines.back().colour, paletteColour(4));
}

TEST_F(FigurePiecesTest, AFailingRowEndsTheFigureOrIsSkippedAlone)
{
    // A size whose points overflow a 16-bit Integer fails before it prints.
    constexpr FigurePiece figure[] = {
        { PieceKind::Text, 10, 10, 0, 0, 0, "before" },
        { PieceKind::Text, 10, 30, 0, 0, 0, "too big", 32767 },
        { PieceKind::Text, 10, 50, 0, 0, 0, "after" },
    };
    // drawPieces stops at the failing row, so it is wrapped in vb::skip and only "before" prints;
    // drawEachPiece carries on past the failing row, so "after" prints as well.
    const struct {
        const char* name;
        std::function<void()> draw;
        std::vector<QString> printed;
    } cases[] = {
        { "drawPieces", [&] { vb::skip([&] { drawPieces(0, 0, figure); }); }, { QStringLiteral("before") } },
        { "drawEachPiece", [&] { drawEachPiece(0, 0, figure); },
            { QStringLiteral("before"), QStringLiteral("after") } },
    };
    // The log is cleared for each case, so each one compares only its own printed texts, in order.
    for (const auto& c : cases) {
        pic.clearLog();
        c.draw();
        std::vector<QString> printed;
        for (const auto& op : texts())
            printed.push_back(op.text);
        EXPECT_EQ(printed, c.printed) << c.name;
    }
}

} // namespace TEST_FILE

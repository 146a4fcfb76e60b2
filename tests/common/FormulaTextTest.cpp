#include "common/FormulaText.h"
#include "FigureFixture.h"
#include "tests/support/TextInk.h"

namespace TEST_FILE {

using Kind = vb::PictureOp::Kind;

class FormulaTextTest : public FigureFixture { };

TEST_F(FormulaTextTest, SubscriptPrintsSmallerAndLowerAndCountsItsNormalWidth)
{
    Shared.DrawScale = 1.28f;
    int16_t bold = 0;
    PrintMarkupText(40, 10, QStringLiteral("= Logsub(2)"), 0, 8, bold);
    ASSERT_EQ(texts().size(), 2u);
    const auto main = textOp(QStringLiteral("= Log"));
    const auto sub = textOp(QStringLiteral("2"));
    EXPECT_TRUE(near(main.p1, { 40, 13 })); // 10 x 1.28 = 12.8
    EXPECT_EQ(main.font.size, 9.0f);
    EXPECT_EQ(sub.font.size, 8.0f);
    EXPECT_TRUE(near(sub.p1, { 70, 13 + 8 * 0.25 * 1.28 }));
    EXPECT_EQ(bold, 36);
    EXPECT_EQ(pic.CurrentX(), 76.0f);
}

TEST_F(FormulaTextTest, MarkupSplitRules)
{
    const struct {
        const char* text;
        std::vector<const char*> printed;
    } cases[] = {
        { "Angle of slope (elevation) = tansup(-1)(Gradient) = ",
            { "Angle of slope (elevation) = tan", "-1", "(Gradient) =" } },
        { "asup(x)bsub(y)c", { "asup(x)b", "y", "c" } }, // the subscript wins
        { "xSub(2)", { "xSub(2)" } }, // capitals are no marker
        { "sub(a(b)c", { "a(b", "c" } }, // ends at the first ")"
    };
    for (const auto& c : cases) {
        pic.clearLog();
        int16_t bold = 0;
        PrintMarkupText(0, 0, QString::fromLatin1(c.text), 0, 8, bold);
        std::vector<std::string> got;
        for (const auto& op : texts())
            got.push_back(op.text.toStdString());
        EXPECT_EQ(got, std::vector<std::string>(c.printed.begin(), c.printed.end())) << c.text;
    }
}

TEST_F(FormulaTextTest, UnclosedMarkerIsInvalidAndPrintsNothing)
{
    int16_t bold = -1;
    try {
        PrintMarkupText(0, 0, QStringLiteral("x sub(2"), 0, 8, bold);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::InvalidCall);
    }
    EXPECT_EQ(bold, -1);
    EXPECT_TRUE(texts().empty());
}

TEST_F(FormulaTextTest, StackedFractionIndentsTheNarrowerTextAndReturnsItsRightEnd)
{
    int16_t bold = 0;
    PrintStackedFraction(100, 50, 10, QString(), 0, 0, QStringLiteral("3ab"), QStringLiteral("4c"), bold);
    // h = 10; bar from 110, 18 long (the width of "3ab"); "4c" indented by 3.
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(near(lines[0].p1, { 110, 59 }));
    EXPECT_TRUE(near(lines[0].p2, { 128, 59 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("3ab")).p1, { 110, 38 })); // 50 + 10 - 2 - 20
    EXPECT_TRUE(near(textOp(QStringLiteral("4c")).p1, { 113, 60 }));
    EXPECT_EQ(bold, 128);
    EXPECT_EQ(pic.CurrentX(), 128.0f);
}

TEST_F(FormulaTextTest, StackedFractionOfEqualWidthsHasNoIndentAndPrintsItsLabel)
{
    int16_t bold = 0;
    PrintStackedFraction(100, 50, 10, QStringLiteral("x"), 0, -1, QStringLiteral("12"), QStringLiteral("34"), bold);
    // "x =" is 18 wide, so the bar starts at 100 + 18 + 10.
    EXPECT_TRUE(near(textOp(QStringLiteral("x =")).p1, { 100, 50 }));
    EXPECT_EQ(textOp(QStringLiteral("12")).p1.x(), 128);
    EXPECT_EQ(textOp(QStringLiteral("34")).p1.x(), 128);
    EXPECT_EQ(bold, 140);
}

TEST_F(FormulaTextTest, AFractionOverRowsStacksItsNumeratorUpwardOverTheWidestRow)
{
    int16_t bold = 0;
    PrintStackedFractionRows(100, 50, 10, QString(), 0, 0, { QStringLiteral("3 × ab"), QStringLiteral("× c") },
        QStringLiteral("4c"), bold, 12);
    // h = 10; bar from 110, 36 long (the width of "3 × ab"); the last row where
    // a one-row numerator stands, indented by 9, the first 12 higher.
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(near(lines[0].p1, { 110, 59 }));
    EXPECT_TRUE(near(lines[0].p2, { 146, 59 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("3 × ab")).p1, { 110, 26 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("× c")).p1, { 119, 38 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("4c")).p1, { 122, 60 }));
    EXPECT_EQ(bold, 146);
}

TEST_F(FormulaTextTest, SquareRootDrawsTheRootSignCommand)
{
    charWidth = 10; // a 40-unit radicand
    int16_t bold = -1;
    PrintSquareRoot(100, 50, 10, QString(), 0, 0, QStringLiteral("abcd"), bold);
    EXPECT_EQ(bold, -1);
    // "c0f5 m+5,-25r50" from (100 + 0 + 2.5, 55 + 10).
    const auto lines = ops(Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(near(lines[0].p1, { 102.5, 65 }));
    EXPECT_TRUE(near(lines[0].p2, { 107.5, 70 }));
    EXPECT_TRUE(near(lines[1].p2, { 112.5, 45 }));
    EXPECT_TRUE(near(lines[2].p2, { 162.5, 45 }));
    EXPECT_TRUE(near(textOp(QStringLiteral("abcd")).p1, { 120, 50 }));
}

TEST_F(FormulaTextTest, SquareRootWidthEndsWhereTheDrawnBarEnds)
{
    charWidth = 10;
    const struct {
        const char* label;
        int16_t addEquals;
        const char* radicand;
        int16_t size;
        double width; // label, a quarter size, two 5-unit strokes, the radicand and a size
    } cases[] = {
        { "", 0, "abcd", 10, 2.5 + 10 + 50 },
        { "r", -1, "abcd", 10, 30 + 2.5 + 10 + 50 }, // the label is printed trimmed: "r ="
        { "Resultant", -1, "1.5² + 2²", 8, 110 + 2 + 10 + 98 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        pic.clearLog();
        const QString label = QString::fromUtf8(c.label);
        const QString radicand = QString::fromUtf8(c.radicand);
        EXPECT_DOUBLE_EQ(squareRootWidth(c.size, label, c.addEquals, radicand, false), c.width);
        PrintSquareRoot(100, 50, c.size, label, 0, c.addEquals, radicand, 0);
        const auto lines = ops(Kind::Line);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NEAR(lines[2].p2.x(), 100 + c.width, 1e-3);
    }
}

TEST_F(FormulaTextTest, RootOfFractionReturnsTheLabelWidth)
{
    for (bool alt : { false, true }) {
        pic.clearLog();
        int16_t bold = 0;
        if (alt)
            PrintRootOfFractionAlt(
                10, 20, 8, QStringLiteral("r"), 0, -1, QStringLiteral("1"), QStringLiteral("22"), bold);
        else
            PrintRootOfFraction(10, 20, 8, QStringLiteral("r"), 0, -1, QStringLiteral("1"), QStringLiteral("22"), bold);
        EXPECT_EQ(bold, 18) << alt; // "r =" at 6 a character
        // hL = 12, yM = 26: the fraction bar runs from 10 + 18 + 12, 12 long.
        bool bar = false;
        for (const auto& op : ops(Kind::Line))
            bar = bar || (near(op.p1, { 40, 26 }) && near(op.p2, { 52, 26 }));
        EXPECT_TRUE(bar) << alt;
        EXPECT_EQ(textOp(QStringLiteral("1")).p1.x(), 43) << alt;
    }
}

// In the picture's own fonts: a raised or lowered part starts where the text
// before it ends; where that text's ink would reach more than a pixel into the
// part's (the cosine's "s" before its "-1" in a calculations panel one Scale
// Up larger), the part starts where that ink ends, and what follows with it.
class MarkupInkTest : public DrawingFixture { };

TEST_F(MarkupInkTest, APartStandsClearOfTheInkBeforeIt)
{
    const char* texts[] = { "angle ø = Cossup(-1)(0.80)", "angle ø = Sinsup(-1)(0.60)", "= Logsub(2)(8)" };
    for (const bool scaledUp : { false, true }) {
        // The calculations panel at either size: after a Scale Up 417 units
        // across 641 pixels, its texts two points larger.
        pic.resize(scaledUp ? 641 : 449, scaledUp ? 296 : 148);
        pic.setScale(0, 0, scaledUp ? 417 : 449, 148);
        Shared.DisplayZoom = scaledUp ? 2 : 0;
        for (const char* text : texts) {
            SCOPED_TRACE(testing::Message() << text << (scaledUp ? " scaled up" : ""));
            pic.Cls();
            int16_t plain = 0;
            PrintMarkupText(10, 75, QString::fromUtf8(text), 9, 8, plain);
            const auto printed = pic.ops(Kind::Text);
            ASSERT_EQ(printed.size(), 3u);
            const QRectF before = textInk(pic, printed[0]);
            const QRectF part = textInk(pic, printed[1]);
            const QRectF after = textInk(pic, printed[2]);
            EXPECT_LE(before.right() - part.left(), 1.0)
                << inkPlace(before).toStdString() << " " << inkPlace(part).toStdString();
            EXPECT_LE(part.right() - after.left(), 1.0);
            // The width given back reaches the end of what was printed.
            EXPECT_NEAR(10 + plain, pic.fromPixels(QPointF(after.right(), 0)).x(), 2);
        }
    }
}

} // namespace TEST_FILE

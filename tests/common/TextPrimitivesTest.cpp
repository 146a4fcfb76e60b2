/*
 * Tests the text-printing calls by drawing onto the DrawingFixture picture and reading back its op
 * log, each Text or FilledBox op with its point, font and colour. Expected places follow from
 * character counts under the fixed-width measure. Cases set the Shared offset, scale and zoom to
 * show how a drawing position becomes a picture position. They clear the log between calls so each
 * check sees only its own ops. The width argument is both in and out: a non-zero value asks for
 * bold and the measured width comes back in it.
 */
#include "common/TextPrimitives.h"

#include "common/Colours.h"
#include "tests/common/DrawingFixture.h"

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

// Fixed-width text: 6 units a character, 7 bold.
class TextTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText();
    }
    std::vector<vb::PictureOp> texts() { return pic.ops(K::Text); }
    std::vector<vb::PictureOp> bars() { return pic.ops(K::FilledBox); }
};

} // namespace

// x gets the offset unscaled and y only the scale: 100 + 60 = 160, while 10 x 1.25 = 12.5 goes to
// 12 and 30 x 1.25 = 37.5 to 38, the even neighbour.
TEST_F(TextTest, PrintTextPlacesByOffsetAndRoundsYHalfToEven)
{
    Shared.DrawOffsetX = 60;
    Shared.DrawScale = 1.25f;
    const struct {
        int16_t y;
        double pictureY;
    } cases[] = { { 10, 12 }, { 30, 38 }, { 11, 14 } }; // 12.5 -> 12, 37.5 -> 38, 13.75 -> 14
    for (const auto& c : cases) {
        pic.clearLog();
        int16_t bold = 0;
        PrintText(100, c.y, QStringLiteral("abc"), 0, 8, bold, 0);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0].p1, QPointF(160, c.pictureY)) << c.y;
        EXPECT_EQ(bold, 18);
        EXPECT_FLOAT_EQ(pic.CurrentX(), 118); // X + width, without the offset
    }
}

// Font size follows the zoom: normal text is 9 by default and 11 at zoom 2, small text 9 at zoom 2
// and 7 at zoom 0.
TEST_F(TextTest, PrintTextFontAndSizeFollowTheZoom)
{
    int16_t bold = 0;
    PrintText(0, 0, QStringLiteral("x"), 0, 8, bold, 0);
    EXPECT_EQ(texts().back().font.size, 9.0f);
    EXPECT_EQ(texts().back().font.name, QStringLiteral("Verdana"));
    EXPECT_FALSE(texts().back().font.italic);
    Shared.DisplayZoom = 2;
    bold = 0;
    PrintText(0, 0, QStringLiteral("x"), 0, 8, bold, 0);
    EXPECT_EQ(texts().back().font.size, 11.0f);
    PrintSmallText(0, 0, QStringLiteral("x"), 0, bold);
    EXPECT_EQ(texts().back().font.size, 9.0f);
    Shared.DisplayZoom = 0;
    PrintSmallText(0, 0, QStringLiteral("x"), 0, bold);
    EXPECT_EQ(texts().back().font.size, 7.0f);
}

TEST_F(TextTest, BoldFlagInWidthOut)
{
    // 57 is non-zero, so the text prints bold and 4 x 7 = 28 replaces it.
    int16_t bold = 57;
    PrintText(0, 0, QStringLiteral("abcd"), 0, 8, bold, 0);
    EXPECT_TRUE(texts().back().font.bold);
    EXPECT_EQ(bold, 28);
    // The same variable again prints bold even for text that was not.
    int16_t w = 0;
    PrintText(0, 0, QStringLiteral("ab"), 0, 8, w, 0);
    EXPECT_FALSE(texts().back().font.bold);
    EXPECT_EQ(w, 12);
    PrintText(0, 0, QStringLiteral("ab"), 0, 8, w, 0);
    EXPECT_TRUE(texts().back().font.bold);
    // Literals and variables of other types work; an int variable gets the width back.
    PrintText(0, 0, QStringLiteral("ab"), 0, 8, 0, 0);
    int asInt = 1;
    PrintText(0, 0, QStringLiteral("abc"), 0, 8, asInt, 0);
    // 1 asks for bold, so 3 x 7 = 21 comes back.
    EXPECT_EQ(asInt, 21);
}

TEST_F(TextTest, TextIsTrimmedBeforeMeasuringAndPrinting)
{
    int16_t bold = 0;
    // Only the two digits are measured, so the width is 12, not 5 x 6 = 30.
    PrintText(10, 10, QStringLiteral("  12 "), 0, 8, bold, 0);
    EXPECT_EQ(texts().back().text, QStringLiteral("12"));
    EXPECT_EQ(bold, 12);
    bold = 0;
    pic.clearLog();
    // An empty text draws nothing, sets the width to 0 and leaves the current x at its own x.
    PrintText(10, 10, QString(), 0, 8, bold, 0);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(bold, 0);
    EXPECT_FLOAT_EQ(pic.CurrentX(), 10);
}

TEST_F(TextTest, ColourByThePenRuleAndBlackAfterwards)
{
    int16_t bold = 0;
    // Colour 7 takes the button face here, while the bar and small-text cases below give palette
    // grey for the same 7; 0x00FF00 draws as pure green.
    PrintText(0, 0, QStringLiteral("a"), 7, 8, bold, 0);
    EXPECT_EQ(texts().back().colour, buttonFaceColour());
    PrintText(0, 0, QStringLiteral("a"), 0x00FF00, 8, bold, 0);
    EXPECT_EQ(texts().back().colour, QColor(0, 255, 0));
    EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
}

TEST_F(TextTest, StylesDrawUnderlineAndBarsBeforeTheText)
{
    Shared.DrawOffsetX = 10;
    int16_t w = 0;
    // Underline is set on the text's font only; the picture's own underline is off afterwards, so
    // later texts are not underlined.
    PrintText(20, 30, QStringLiteral("abcd"), 7, 8, w, TextStyleUnderline);
    EXPECT_TRUE(texts().back().font.underline);
    EXPECT_FALSE(pic.FontUnderline());

    pic.clearLog();
    w = 0;
    // With DrawOffsetX 10, x 20 starts at 30; the bar runs to 30 + 4 x 6 - 2 = 52 and covers y 30
    // to 31.
    PrintText(20, 30, QStringLiteral("abcd"), 7, 8, w, TextStyleBar);
    ASSERT_EQ(pic.log().size(), 2u);
    EXPECT_EQ(pic.log()[0].kind, K::FilledBox); // the bar lies under the text
    EXPECT_EQ(pic.log()[0].p1, QPointF(30, 30));
    EXPECT_EQ(pic.log()[0].p2, QPointF(52, 31)); // x + W - 2, y + 1
    EXPECT_EQ(pic.log()[0].colour, QColor(192, 192, 192)); // palette grey, not the button face
    EXPECT_EQ(pic.log()[1].colour, buttonFaceColour());

    pic.clearLog();
    w = 0;
    PrintText(20, 30, QStringLiteral("abcd"), 1, 8, w, TextStyleDoubleBar);
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[0].p1, QPointF(30, 28));
    EXPECT_EQ(bars()[0].p2, QPointF(52, 29));
    EXPECT_EQ(bars()[1].p1, QPointF(30, 31));
    EXPECT_EQ(bars()[1].p2, QPointF(52, 32));

    pic.clearLog();
    w = 0;
    // PrintTextStyled draws its bar one unit wider on each side and one unit higher, 29 to 53, and
    // draws nothing for the double bar.
    PrintTextStyled(20, 30, QStringLiteral("abcd"), 1, 8, w, TextStyleBar);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0].p1, QPointF(29, 29));
    EXPECT_EQ(bars()[0].p2, QPointF(53, 30));
    pic.clearLog();
    PrintTextStyled(20, 30, QStringLiteral("abcd"), 1, 8, w, TextStyleDoubleBar);
    EXPECT_TRUE(bars().empty());
}

TEST_F(TextTest, BarWithAColourBeyondThePaletteFailsAfterStoringTheWidth)
{
    int16_t w = 0;
    // 16 is past the palette: the width 4 x 6 = 24 is stored before the failure, and nothing is
    // drawn.
    EXPECT_THROW(PrintText(20, 30, QStringLiteral("abcd"), 16, 8, w, TextStyleBar), vb::VbError);
    EXPECT_EQ(w, 24);
    EXPECT_TRUE(pic.log().empty());
}

TEST_F(TextTest, OverflowPrintsNothing)
{
    Shared.DrawOffsetX = 1;
    int16_t w = 5;
    try {
        // 32767 plus the offset 1 passes the 16-bit range, so the call fails with Overflow before
        // storing the width, which keeps 5.
        PrintText(32767, 10, QStringLiteral("abc"), 0, 8, w, 0);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::Overflow);
    }
    EXPECT_TRUE(pic.log().empty());
    EXPECT_EQ(w, 5);
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = 2;
    // Each of these fails before drawing: y 20000 x 2 = 40000, the size argument 32767, and x
    // 40000 with no offset.
    EXPECT_THROW(PrintText(20000, 20000, QStringLiteral("abc"), 0, 8, w, 0), vb::VbError);
    EXPECT_THROW(PrintText(0, 0, QStringLiteral("abc"), 0, 32767, w, 0), vb::VbError);
    EXPECT_THROW(PrintText(40000, 0, QStringLiteral("abc"), 0, 8, w, 0), vb::VbError);
    EXPECT_TRUE(pic.log().empty());
}

TEST_F(TextTest, RightAlignedEndsAtXAndLeavesCurrentXThere)
{
    Shared.DrawOffsetX = 60;
    for (const char* face : { "Verdana", "Arial" }) {
        pic.clearLog();
        int16_t w = 1;
        if (QLatin1String(face) == QLatin1String("Arial"))
            PrintTextArial(100, 10, QStringLiteral("abc"), 4, 8, w);
        else
            PrintTextRight(100, 10, QStringLiteral("abc"), 4, 8, w);
        ASSERT_EQ(texts().size(), 1u);
        // The text ends at x plus the offset: 160 - 21 = 139, the bold width since 1 asked for
        // bold; current x is that right end with the offset, unlike PrintText's.
        EXPECT_EQ(texts()[0].p1, QPointF(160 - 21, 10)) << face;
        EXPECT_EQ(texts()[0].font.name, QLatin1String(face));
        EXPECT_EQ(w, 21);
        EXPECT_FLOAT_EQ(pic.CurrentX(), 160);
        EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
    }
}

TEST_F(TextTest, CentredStartsHalfAWidthLeftUnrounded)
{
    Shared.DrawOffsetX = 60;
    PrintTextCentred(100, 10, QStringLiteral("abc"), 0, 8, 0, TextStyleBar);
    ASSERT_EQ(texts().size(), 1u);
    // Half of 18 is 9, so the plain text and its bar both start at 151.
    EXPECT_EQ(texts()[0].p1, QPointF(160 - 9, 10));
    EXPECT_EQ(bars()[0].p1, QPointF(151, 10));
    PrintTextCentred(100, 10, QStringLiteral("abc"), 0, 8, 1, TextStyleUnderline); // 21 wide bold
    // The bold width 21 halves to 10.5, kept unrounded: 160 - 10.5 = 149.5.
    EXPECT_EQ(texts().back().p1, QPointF(149.5, 10));
    EXPECT_TRUE(texts().back().font.underline);
    EXPECT_FALSE(pic.FontUnderline());
    EXPECT_FLOAT_EQ(pic.CurrentX(), 160);
    // A plain right-aligned text after it is not underlined.
    PrintTextRight(100, 10, QStringLiteral("x"), 0, 8, 0);
    EXPECT_FALSE(texts().back().font.underline);
}

TEST_F(TextTest, SmallTextUsesThePaletteAndReportsItsWidth)
{
    Shared.DrawOffsetX = 5;
    int16_t w = 99; // out only: no bold
    PrintSmallText(10, 20, QStringLiteral(" ab "), 7, w);
    EXPECT_EQ(w, 12);
    EXPECT_FALSE(texts().back().font.bold);
    // Colour 7 reads the palette grey here, not the button face PrintText gives it, and the
    // current x below includes the offset: 5 + 10 + 12 = 27.
    EXPECT_EQ(texts().back().colour, QColor(192, 192, 192));
    EXPECT_EQ(texts().back().p1, QPointF(15, 20));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 27);
    EXPECT_THROW(PrintSmallText(10, 20, QStringLiteral("ab"), 16, w), vb::VbError);
}

TEST_F(TextTest, DownwardsOneCharacterUnderTheOther)
{
    Shared.DrawScale = 1.2f;
    int16_t y = 40;
    int16_t bold = 1;
    PrintTextDownwards(10, y, QStringLiteral("A C"), 0, bold);
    // Each of the three characters advances y by 9, 40 to 67, and the bold flag is kept rather
    // than replaced with a width.
    EXPECT_EQ(y, 67);
    EXPECT_EQ(bold, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u); // the blank prints nothing but still advances
    EXPECT_EQ(t[0].p1, QPointF(10, 48));
    EXPECT_EQ(t[1].p1, QPointF(10, 70)); // 58 x 1.2 = 69.6
    EXPECT_TRUE(t[0].font.bold);
    EXPECT_EQ(t[0].font.size, 9.0f);
}

TEST_F(TextTest, DigitsRightToLeftFillColumnsEndingAtX)
{
    for (int16_t flag : { int16_t(0), int16_t(-1) }) {
        pic.clearLog();
        int16_t width = flag;
        // Each character takes a 10-wide column ending at x 250, the last character at 240 and
        // each earlier one 10 further left.
        PrintDigitsRightToLeft(250, 10, QStringLiteral("1011"), 0, 10, width, 0);
        const auto t = texts();
        ASSERT_EQ(t.size(), 4u);
        const double xs[] = { 240, 230, 220, 210 }; // last character first
        const char* chars = "1101";
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(t[size_t(i)].p1.x(), xs[i]);
            EXPECT_EQ(t[size_t(i)].text, QString(QLatin1Char(chars[i])));
            EXPECT_EQ(t[size_t(i)].font.bold, flag != 0);
        }
        // The width returned is the characters' measured width plus 8: 4 x 6 + 8 = 32 plain, 4 x 7
        // + 8 = 36 bold.
        EXPECT_EQ(width, 4 * (flag ? 7 : 6) + 8);
    }
    int16_t width = 3;
    PrintDigitsRightToLeft(250, 10, QString(), 0, 10, width, 0);
    EXPECT_EQ(width, 0);
}

TEST_F(TextTest, RealFontWidthsComeFromThePicture)
{
    // Without the fixed-width measure the widths come from the picture's font, so only their order
    // and their match to TextWidth are checked, not exact numbers.
    pic.setTextMeasure(nullptr);
    int16_t plain = 0, bold = 1;
    PrintText(0, 0, QStringLiteral("Brelmark"), 0, 8, plain, 0);
    PrintText(0, 0, QStringLiteral("Brelmark"), 0, 8, bold, 0);
    EXPECT_GT(plain, 30);
    EXPECT_GT(bold, plain);
    pic.setFontSpec({ QStringLiteral("Verdana"), 9, false, false, false });
    // The plain width equals the picture's TextWidth in 9-point plain Verdana, converted by CInt.
    EXPECT_EQ(plain, vb::CInt(double(pic.TextWidth(QStringLiteral("Brelmark")))));
}

} // namespace TEST_FILE

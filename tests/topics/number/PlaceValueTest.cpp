// Place value and counting: the four screens, the Count button that steps
// through them, and the counting rows under a fixed random source.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/Runtime.h"
#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

// Checks sub-topic 4 of the Number Systems window. Its single Trigger button steps through four
// screens: place values, decimal parts, positive counting and negative counting. openAt opens the
// sub-topic and installs a fixed text measure so that widths are predictable. It then draws with
// results and clicks the button once per screen to reach. The counting tests replace the random
// source with vb::setRandomSource to fix the step, then read CountValue, ScreenIndex and the texts
// on Picture1.
const QString Times = QString(QChar(0x00D7));

class PlaceValueTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }
    // Every screen is read at an x offset of 70 and a scale of 1.28.
    static PictureReading picture() { return PictureReading(w().Picture1(), 70, 1.28f); }
    // The button's caption names the screen that the next click shows.
    static QString button() { return (*w().Trigger())(0).Caption(); }
    static void click() { (*w().Trigger())(0).Value(); }

    // Sub-topic 4 at a screen; texts 6 units a character, 7 when bold.
    void openAt(int screen)
    {
        openSubTopic(w(), 4);
        w().Picture1()->setTextMeasure(
            [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
        // The first screen is drawn before any click. Each click advances one screen, and four
        // clicks come back to screen 0.
        w().results();
        for (int i = 0; i < screen; ++i)
            click();
    }
    // A bold text's width in drawing units under the fixed measure.
    static double width(const QString& text) { return 7 * text.size() / w().Picture1()->pixelsPerUnitX(); }
    // Used to check right alignment: "1", "500" and "10000" all end at their column's edge (90,
    // 280 and 390).
    static double rightEdge(const QString& text) { return picture().at(text)->x() + width(text); }
};

TEST_F(PlaceValueTest, PlaceValueScreen)
{
    openAt(0);
    const PictureReading p = picture();
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Units, Tens, Hundreds etc."));
    EXPECT_EQ(button(), QStringLiteral("Decimal Parts"));

    // The shadow first, 2 units right and down, then the box.
    const auto shadow = p.filledBoxes(0);
    const auto box = p.filledBoxes(7);
    ASSERT_EQ(box.size(), 1u);
    ASSERT_FALSE(shadow.empty());
    EXPECT_NEAR(box[0].from.x(), 30, 0.01);
    EXPECT_NEAR(box[0].from.y(), 5, 0.01);
    EXPECT_NEAR(box[0].width(), 460, 0.01);
    EXPECT_NEAR(box[0].height(), 200, 0.01);
    EXPECT_NEAR(shadow[0].from.x(), 32, 0.01);

    EXPECT_TRUE(p.placedAt(QStringLiteral("n = 1 to 10"), 200, 10));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("n = 1 to 10"), 1));
    EXPECT_EQ(p.line(30), QStringLiteral("Units.Tens.Hundreds.Thousands."));
    // Rows y 50 to 140 hold n in column 1 and 1000 × n in column 4.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(p.line(40 + 10 * n, 1), QString::number(n)) << n;
        EXPECT_EQ(p.line(40 + 10 * n, 4), QString::number(1000 * n)) << n;
    }
    EXPECT_NEAR(rightEdge(QStringLiteral("1")), 90, 0.5);
    EXPECT_NEAR(rightEdge(QStringLiteral("10000")), 390, 0.5);
    EXPECT_NEAR(rightEdge(QStringLiteral("500")), 280, 0.5);
    EXPECT_EQ(p.line(160),
        QStringLiteral("n") + QStringLiteral("n ") + Times + QStringLiteral(" 10") + QStringLiteral("n ") + Times
            + QStringLiteral(" 100") + QStringLiteral("n ") + Times + QStringLiteral(" 1000"));

    EXPECT_EQ(p.at(QStringLiteral("Units,    Tens,    Hundreds, .....Millions"))->x(), 20);
    EXPECT_EQ(p.line(245, 1), QStringLiteral("Units,    Tens,    Hundreds, .....Millions"));
    EXPECT_EQ(p.line(260, 4), QStringLiteral("Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n"));
    EXPECT_EQ(p.line(275, 9), QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n"));
    EXPECT_EQ(p.line(290, 12), QStringLiteral("Negative Integers -1,  -2,  -3,  -4,  ......-n"));
}

TEST_F(PlaceValueTest, DecimalPartsScreen)
{
    openAt(1);
    const PictureReading p = picture();
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Decimal Parts."));
    EXPECT_EQ(button(), QStringLiteral("Positive Integer"));
    const auto box = p.filledBoxes(11);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NEAR(box[0].from.x(), -20, 0.01);
    EXPECT_NEAR(box[0].width(), 590, 0.01);
    EXPECT_TRUE(p.drawnIn(QStringLiteral("n = 1 to 10"), 4));

    // The tenths column stands at x 50 and runs .1 to .9, then 1 for n = 10.
    const char* tenths[] = { ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1" };
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(p.line(40 + 10 * n, 12), QString::fromLatin1(tenths[n - 1])) << n;
        EXPECT_DOUBLE_EQ(p.at(QString::fromLatin1(tenths[n - 1]))->x(), 50) << n;
    }
    EXPECT_EQ(p.line(50, 2), QStringLiteral(".001"));
    EXPECT_EQ(p.line(140, 9), QStringLiteral(".1"));
    // Each footer: " = " and n over the column's power of ten.
    for (const char* d : { "10", "100", "1000" })
        EXPECT_TRUE(p.has(QString::fromLatin1(d))) << d;
    // Each of the three column footers adds exactly one "=" and one "n".
    EXPECT_EQ(p.allTexts().count(QStringLiteral("=")), 3);
    EXPECT_EQ(p.allTexts().count(QStringLiteral("n")), 3);
}

// r is the value the random source returns. labelColour and rowColour are the colours expected for
// the label and for the counting texts.
struct CountingCase {
    double r;
    int screen;
    QString label;
    int labelColour;
    int rowColour;
    QStringList row; // after the "0"
    QString nextButton;
};

class Counting : public PlaceValueTest, public ::testing::WithParamInterface<CountingCase> { };

TEST_P(Counting, CountsEightStepsFromZeroEachAfterTheLast)
{
    const CountingCase& c = GetParam();
    // The random values 0.05, 0.5 and 0.95 give counting steps of 1, 5 and 9.
    vb::setRandomSource([r = c.r] { return r; });
    openAt(c.screen);
    const PictureReading p = picture();
    EXPECT_TRUE(p.placedAt(c.label, 140, 50));
    EXPECT_TRUE(p.drawnIn(c.label, c.labelColour));
    EXPECT_TRUE(p.placedAt(QStringLiteral("0"), 20, 90));

    // Each text starts where the one before it ended (widths are whole units).
    double x = 30;
    for (const QString& value : c.row) {
        const QString text = QStringLiteral(", ") + value;
        ASSERT_TRUE(p.at(text)) << text.toStdString();
        EXPECT_NEAR(p.at(text)->x(), x, 0.5) << text.toStdString();
        EXPECT_TRUE(p.drawnIn(text, c.rowColour));
        x = p.at(text)->x() + width(text);
    }
    // Line y 90 holds "0", eight ", " separators and the values. For a step of 1, that is 1 + 16 +
    // 8 = 25 characters.
    EXPECT_EQ(p.line(90).size(), 1 + 2 * 8 + c.row.join(QString()).size());
    EXPECT_EQ(button(), c.nextButton);
}

INSTANTIATE_TEST_SUITE_P(Steps, Counting,
    ::testing::Values(CountingCase { 0.95, 2, "Integer count value =  9", 2, 9,
                          { "9", "18", "27", "36", "45", "54", "63", "72" }, "Neg. Integer" },
        CountingCase {
            0.05, 2, "Integer count value =  1", 2, 9, { "1", "2", "3", "4", "5", "6", "7", "8" }, "Neg. Integer" },
        CountingCase { 0.95, 3, "Integer Count value = (-9)", 5, 12,
            { "(-9)", "(-18)", "(-27)", "(-36)", "(-45)", "(-54)", "(-63)", "(-72)" }, "Units, Tens etc" },
        CountingCase { 0.05, 3, "Integer Count value = (-1)", 5, 12,
            { "(-1)", "(-2)", "(-3)", "(-4)", "(-5)", "(-6)", "(-7)", "(-8)" }, "Units, Tens etc" }));

TEST_F(PlaceValueTest, EveryDrawingCountsAfreshFromZero)
{
    vb::setRandomSource([] { return 0.95; });
    openAt(2);
    // Eight steps of 9 give 72. Calling results again recounts from zero, so CountValue stays 72
    // rather than growing to 144.
    EXPECT_FLOAT_EQ(w().CountValue, 72);
    w().results();
    EXPECT_FLOAT_EQ(w().CountValue, 72);
    EXPECT_TRUE(picture().has(QStringLiteral(", 9")));
    click();
    // The negative screen counts downward with the same step, ending at -72 and drawing "(-9)"
    // first.
    EXPECT_FLOAT_EQ(w().CountValue, -72);
    EXPECT_EQ(picture().containing(QStringLiteral(", (")).first(), QStringLiteral(", (-9)"));
}

// The step is drawn again on every redraw (zoom and print included).
TEST_F(PlaceValueTest, StepIsDrawnAgainOnEveryRedraw)
{
    double next = 0.05;
    vb::setRandomSource([&] { return next; });
    openAt(2);
    EXPECT_TRUE(picture().has(QStringLiteral("Integer count value =  1")));
    // The random source is asked again on each redraw: 0.5 gives a step of 5, and 8 × 5 = 40.
    next = 0.5;
    w().results();
    EXPECT_TRUE(picture().has(QStringLiteral("Integer count value =  5")));
    EXPECT_FLOAT_EQ(w().CountValue, 40);
}

TEST_F(PlaceValueTest, FourClicksReturnToThePlaceValues)
{
    openAt(4);
    // Four clicks from screen 0 wrap ScreenIndex back to 0, and the theory text for that screen is
    // still available.
    EXPECT_EQ(w().ScreenIndex, 0);
    EXPECT_EQ(button(), QStringLiteral("Decimal Parts"));
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Units, Tens, Hundreds etc."));
    w().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText1.isEmpty());
}

TEST_F(PlaceValueTest, AnotherScreenNumberDrawsOnlyCaptionAndSummary)
{
    openAt(0);
    // ScreenIndex 7 matches no screen. The caption stays that of screen 0, and only four texts are
    // drawn.
    w().ScreenIndex = 7;
    w().results();
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Units, Tens, Hundreds etc."));
    EXPECT_EQ(picture().allTexts().size(), 4);
}

} // namespace

} // namespace TEST_FILE

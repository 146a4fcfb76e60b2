// The Ratio window: its set-up and value handling, and both drawings.
#include "tests/support/RatioLongEntries.h"
#include "tests/topics/percent/PercentTestSupport.h"

#include "common/NumberTexts.h"
#include "topics/percent/Ratio.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <limits>

namespace TEST_FILE {

namespace {

const QString Times = QStringLiteral("\u00D7");

// draw opens the sub-topic, which restores the defaults, and then overwrites ValueA, ValueB and
// ValueC; Quantity keeps its default of 500.
class RatioTest : public PercentDrawingTest {
protected:
    static Ratio& w() { return Ratio::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    void draw(int subTopic, float a, float b, float c)
    {
        openSubTopic(w(), subTopic);
        w().ValueA = a;
        w().ValueB = b;
        w().ValueC = c;
        w().results();
    }
    // Shadowed parts of the bar in a colour: the box drawn in that colour, in drawing units.
    static QRectF part(int colour)
    {
        // Only the first matching box is returned, and FilledBox ops come before filled Box ops.
        // With no match the result is an empty QRectF, whose left and width are 0.
        for (const auto& op : filledBoxes(pic(), colour))
            return QRectF(QPointF(op.p1.x(), op.p1.y() / 1.28), QPointF(op.p2.x(), op.p2.y() / 1.28)).normalized();
        return {};
    }
};

TEST_F(RatioTest, SetUpOfBothSubTopics)
{
    // InputType is set beforehand so the check after the click can show that Ratio does not
    // overwrite it.
    Shared.InputType = QStringLiteral("Decimal No.");
    openSubTopic(w(), 0);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Value a"));
    EXPECT_EQ(prompt(w(), 2), QStringLiteral("Value c"));
    // Sub-topic 0 has three inputs, so the fourth select button is hidden; sub-topic 1 puts
    // Quantity first and Value c fourth.
    EXPECT_TRUE((*w().SelectButton())(3).isHidden());
    EXPECT_EQ(label(w(), 0), QStringLiteral("25"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("12"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("5"));
    EXPECT_EQ(Shared.ToolbarMask(61), 15);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden());
    // The kind goes to the value entry; InputType keeps its value.
    w().SelectButton_Click(1);
    EXPECT_EQ(InputForm::instance().Heading().Caption(), QStringLiteral("Positive Integer No."));
    EXPECT_EQ(Shared.InputType, QStringLiteral("Decimal No."));

    openSubTopic(w(), 1);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Quantity"));
    EXPECT_EQ(prompt(w(), 3), QStringLiteral("Value c"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("500"));
    EXPECT_EQ(label(w(), 3), QStringLiteral("5"));
    EXPECT_EQ(Shared.ToolbarMask(61), 15);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden());
}

TEST_F(RatioTest, ValuesAreStoredAsTheirMagnitudeUnroundedWithoutLimit)
{
    openSubTopic(w(), 1);
    // In sub-topic 1, row 0 is Quantity, row 1 is ValueA and row 3 is ValueC. The minus is
    // dropped, 2.5 is kept without rounding, and 99999 passes with no range message.
    typeValue(w(), 0, QStringLiteral("-3"));
    EXPECT_FLOAT_EQ(w().Quantity, 3);
    typeValue(w(), 3, QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(w().ValueC, 2.5f);
    typeValue(w(), 1, QStringLiteral("99999"));
    EXPECT_FLOAT_EQ(w().ValueA, 99999);
    EXPECT_TRUE(messages.messages().empty());
    // A new set-up starts from the defaults again.
    openSubTopic(w(), 0);
    EXPECT_FLOAT_EQ(w().ValueA, 25);
    EXPECT_FLOAT_EQ(w().Quantity, 500);
}

TEST_F(RatioTest, RatioPartsDefaults)
{
    // The bar runs from 40 to 660, 620 units in all. For 25 : 12 : 5, with 42 parts in total, a =
    // 25 ÷ 42 × 620 = 369.05, b = 177.14 and c = 73.81, laid end to end.
    draw(0, 25, 12, 5);
    EXPECT_EQ(w().Caption(), QStringLiteral("RATIO:   Ratio."));
    expectTextAt(pic(), "a + b + c = 42 parts", 250, 15, 0, 1.28, 8);
    expectTextAt(pic(), "Ratio  25 : 12 : 5", 200, 180, 0, 1.28, 1);
    expectTextAt(pic(), "Part b. = 12", 40, 200, 0, 1.28, 13);
    const QRectF a = part(12), b = part(13), c = part(2);
    EXPECT_NEAR(a.left(), 40, 0.01);
    EXPECT_NEAR(a.top(), 100, 0.01);
    EXPECT_NEAR(a.width(), 369.0, 0.1);
    EXPECT_NEAR(b.left(), a.right(), 0.01);
    EXPECT_NEAR(b.width(), 177.1, 0.1);
    EXPECT_NEAR(c.width(), 73.8, 0.1);
    EXPECT_NEAR(c.right(), 660, 0.01);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("42 parts")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("25 parts")));
    // 25/42 + 12/42 + 5/42 = 1
    for (const char* numerator : { "25", "12", "5" })
        EXPECT_TRUE(drawn::hasText(calc(), QString::fromLatin1(numerator)));
    int denominators = 0;
    // Each of the three fractions has its own "42" text, so exactly three are expected.
    for (const auto& op : drawn::texts(calc()))
        denominators += op.text == QLatin1String("42");
    EXPECT_EQ(denominators, 3);
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 1")));
    // The calculation panel's scale height for this sub-topic is 148, against 167 for the quantity
    // division.
    EXPECT_EQ(calc()->ScaleHeight(), 148);
}

struct PartsCase {
    float a, b, c;
    double widthA, widthB, widthC;
    double left;
};

class RatioPartsCases : public RatioTest, public ::testing::WithParamInterface<PartsCase> { };

// The ratio text is built with FormatResult, so the expected value is formatted exactly the way
// the drawing formats it.
TEST_P(RatioPartsCases, BarOfParts)
{
    const PartsCase& k = GetParam();
    draw(0, k.a, k.b, k.c);
    EXPECT_NEAR(part(12).width(), k.widthA, 0.1);
    EXPECT_NEAR(part(13).width(), k.widthB, 0.1);
    EXPECT_NEAR(part(2).width(), k.widthC, 0.1);
    EXPECT_NEAR(part(12).left(), k.left, 0.01);
    EXPECT_TRUE(drawn::hasText(
        pic(), QStringLiteral("Ratio  ") + FormatResult(k.a) + " : " + FormatResult(k.b) + " : " + FormatResult(k.c)));
    EXPECT_TRUE(noBrokenNumbers(pic()));
    EXPECT_TRUE(noBrokenNumbers(calc()));
}

// With no parts at all the bar collapses to the middle of the picture.
INSTANTIATE_TEST_SUITE_P(Cases, RatioPartsCases,
    ::testing::Values(PartsCase { 1, 1, 1, 206.7, 206.7, 206.7, 40 }, PartsCase { 3, 1, 0, 465, 155, 0, 40 },
        PartsCase { 0, 0, 0, 0, 0, 0, 350 }));

TEST_F(RatioTest, PartOfNoWidthStillHasItsMeasure)
{
    draw(0, 3, 1, 0);
    // The zero-width part c still gets its "0 parts" label, and the total reads 4.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("0 parts")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("4 parts")));
}

TEST_F(RatioTest, NoPartsStillDrawsWhatNeedsNoTotal)
{
    draw(0, 0, 0, 0);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("a + b + c = 0 parts")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Ratio  0 : 0 : 0")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("To find ratio between individual parts. a : b : c")));
    // Quantity is not set by draw, so it stays 500 while the three shares are all zero.
    draw(1, 0, 0, 0);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Quantity. = 500")));
    for (int colour : { 12, 2, 5 }) {
        const auto bars = filledBoxes(pic(), colour);
        ASSERT_FALSE(bars.empty());
        // Each bar of a share is flat, with p1.y equal to p2.y, rather than missing or of infinite
        // height.
        EXPECT_NEAR(bars[0].p1.y(), bars[0].p2.y(), 0.01);
    }
    // The total line still names the Quantity 500, even though the shares shown sum to 0.
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("Total Quantity = 0 + 0 + 0 = 500")));
    EXPECT_TRUE(noBrokenNumbers(pic()));
    EXPECT_TRUE(noBrokenNumbers(calc()));
}

TEST_F(RatioTest, QuantityDivisionDefaults)
{
    // 500 split in 42 parts gives 500 ÷ 42 × 25 = 297.62, × 12 = 142.86 and × 5 = 59.52.
    draw(1, 25, 12, 5);
    EXPECT_EQ(w().Caption(), QStringLiteral("RATIO:   Proportional Parts Quantity Division."));
    expectTextAt(pic(), "Quantity. = 500", 30, 25, 0, 1.28, 9);
    expectTextAt(pic(), "b. = 12 parts", 30, 65, 0, 1.28, 2);
    expectTextAt(pic(), "25 parts", 250, 175, 0, 1.28, 11);
    // The bars are 50 wide and all stand on y 190. Their heights follow 200 units per whole: 25 ÷
    // 42 × 200 = 119.05, 12 ÷ 42 × 200 = 57.14 and 5 ÷ 42 × 200 = 23.81.
    const double heights[] = { 119.0, 57.1, 23.8 };
    const int colours[] = { 12, 2, 5 };
    const double xs[] = { 245, 300, 355 };
    for (int i = 0; i < 3; ++i) {
        const QRectF bar = part(colours[i]);
        EXPECT_NEAR(bar.left(), xs[i], 0.01);
        EXPECT_NEAR(bar.width(), 50, 0.01);
        EXPECT_NEAR(bar.bottom(), 190, 0.01);
        EXPECT_NEAR(bar.height(), heights[i], 0.1);
    }
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("a.)")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("500")));
    EXPECT_TRUE(drawn::hasText(calc(), Times + " 25 = 297.62"));
    EXPECT_TRUE(drawn::hasText(calc(), Times + " 12 = 142.86"));
    EXPECT_TRUE(drawn::hasText(calc(), Times + " 5 = 59.52"));
    expectTextAt(calc(), "Total Quantity = 297.62 + 142.86 + 59.52 = 500", 10, 110, 0, 1.0, 9);
    EXPECT_EQ(calc()->ScaleHeight(), 167);
}

TEST_F(RatioTest, NotesAndCaption)
{
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("RATIO:   Proportional Parts Quantity Division."));
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    // Only paragraphs that hold text are counted across both rows.
    int paragraphs = 0;
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            paragraphs += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(paragraphs, 7);
}

TEST_F(RatioTest, ValuesThatAreNoFiniteNumberDrawNoBrokenText)
{
    // 3e38f is finite, but near the float maximum, so 3e38 + 3e38 already overflows to infinity in
    // a sum of parts.
    for (float value : { std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 3e38f }) {
        for (int subTopic = 0; subTopic < 2; ++subTopic) {
            openSubTopic(w(), subTopic);
            w().ValueA = value;
            w().ValueB = value;
            // ValueC keeps its default of 5, so sums mix the non-finite values with an ordinary
            // one.
            w().Quantity = value;
            w().results();
            EXPECT_TRUE(noBrokenNumbers(pic())) << subTopic << " " << value;
            EXPECT_TRUE(noBrokenNumbers(calc())) << subTopic << " " << value;
        }
    }
}

// Long parts and shares stand clear of the texts beside them at both sizes:
// one long entry at a time, and every prompt of the parts and of the shares
// at once.
TEST_F(RatioTest, LongPartsStandClearOfTheirNeighbours)
{
    for (const RatioLongEntries& c : ratioLongEntries()) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.entries.size() << " entries");
        // Comparing against an empty QStringList makes a failure print every text that lies
        // outside the picture or over another text.
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, c.entries), QStringList());
    }
}

// The example beside the bars stands at its own place at the first size, and
// comes in from the edge only as far as the larger zoom needs.
TEST_F(RatioTest, TheQuantityExampleStandsAtItsPlaceWhereItFits)
{
    openSubTopic(w(), 1);
    // At the first size the example texts stand at x 512; the second check covers both sizes with
    // no long entries.
    EXPECT_EQ(drawn::textOf(pic(), 512, 110), QStringLiteral("Example."));
    EXPECT_EQ(drawn::textOf(pic(), 512, 210), QStringLiteral("total = y × a + y × b + y × c"));
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 1, {}), QStringList());
}

} // namespace

} // namespace TEST_FILE

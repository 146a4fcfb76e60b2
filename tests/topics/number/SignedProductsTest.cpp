// Further Multiplication and Further Division: the four sign combinations, the
// decimal-places method, the divisor made whole, the check and the sentence.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

// The multiplication sign with a space each side, as it is joined into the expected lines.
const QString Times = QStringLiteral(" × ");

// draw writes ValueA and ValueB after opening the sub-topic, because opening draws the defaults,
// and then redraws. drawDefaults only opens. Both read the picture with offset 0 and scale 1.28.
class SignedProductsTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }
    static PictureReading draw(int subTopic, float a, float b)
    {
        openSubTopic(w(), subTopic);
        w().ValueA = a;
        w().ValueB = b;
        w().results();
        return PictureReading(w().Picture1(), 0, 1.28f);
    }
    static PictureReading drawDefaults(int subTopic)
    {
        openSubTopic(w(), subTopic);
        return PictureReading(w().Picture1(), 0, 1.28f);
    }
};

TEST_F(SignedProductsTest, MultiplicationDefaults)
{
    const PictureReading p = drawDefaults(7);
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Further Multiplication."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Value a. = 63.2"), 20, 50));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Value a. = 63.2"), 12));
    // The method block: 632 × 51723 = 32688936, and 1 + 3 places puts the point four digits in,
    // giving 3268.8936. Only the start "3268.89" is pinned.
    EXPECT_EQ(p.line(235, 0), QStringLiteral("a =  632    ( 1, decimal places)"));
    EXPECT_EQ(p.line(250, 0), QStringLiteral("b =  51723    ( 3, decimal places)"));
    EXPECT_EQ(p.line(265, 0), QStringLiteral("Multiply  632") + Times + QStringLiteral("51723 = 32688936"));
    EXPECT_TRUE(p.line(280, 0).startsWith(QStringLiteral("Insert decimal point = 3268.89")));
    EXPECT_EQ(p.at(QStringLiteral("Check."))->x(), 430);
    // Like signs positive, unlike signs negative.
    const QString rows[] = { p.line(20, 9), p.line(60, 2), p.line(100, 5), p.line(140, 3) };
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("63.2") + Times + QStringLiteral("51.723 = 3268.89")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("(-63.2)") + Times + QStringLiteral("(-51.723) = 3268.89")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("63.2") + Times + QStringLiteral("(-51.723) = (-3268.89")));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("(-63.2)") + Times + QStringLiteral("51.723 = (-3268.89")));
    EXPECT_EQ(p.at(rows[0])->x(), 200);
}

struct MultiplicationCase {
    float a, b;
    QStringList method; // the lines at y 235 to 280; empty: no method block
    QStringList rows; // the four sign combinations
};

class MultiplicationTable : public SignedProductsTest, public ::testing::WithParamInterface<MultiplicationCase> { };

TEST_P(MultiplicationTable, RowsAndDecimalPlacesMethod)
{
    const MultiplicationCase& c = GetParam();
    const PictureReading p = draw(7, c.a, c.b);
    // "Check." is drawn only together with the decimal-places block.
    EXPECT_EQ(p.has(QStringLiteral("Check.")), !c.method.isEmpty());
    QStringList method;
    for (int y : { 235, 250, 265, 280 })
        if (!p.line(y, 0).isEmpty())
            method << p.line(y, 0);
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(p.line(20, 9), c.rows[0]);
    EXPECT_EQ(p.line(60, 2), c.rows[1]);
    EXPECT_EQ(p.line(100, 5), c.rows[2]);
    EXPECT_EQ(p.line(140, 3), c.rows[3]);
}

// 25 × 125 = 3125 with 1 + 2 places gives 3.125. 12 has no decimal places, so there is no block.
// -125 × 4 = -500 with 3 places gives -0.5. When a is negative, the rows flip the signs of the
// given values, so the first row keeps them as entered.
INSTANTIATE_TEST_SUITE_P(Cases, MultiplicationTable,
    ::testing::Values(MultiplicationCase { 2.5f, 1.25f,
                          { "a =  25    ( 1, decimal places)", "b =  125    ( 2, decimal places)",
                              "Multiply  25" + Times + "125 = 3125", "Insert decimal point = 3.125" },
                          { "2.5" + Times + "1.25 = 3.125", "(-2.5)" + Times + "(-1.25) = 3.125",
                              "2.5" + Times + "(-1.25) = (-3.125)", "(-2.5)" + Times + "1.25 = (-3.125)" } },
        MultiplicationCase { 12, 0.5f, {},
            { "12" + Times + "0.5 = 6", "(-12)" + Times + "(-0.5) = 6", "12" + Times + "(-0.5) = (-6)",
                "(-12)" + Times + "0.5 = (-6)" } },
        MultiplicationCase { -1.25f, 0.4f,
            { "a = -125    ( 2, decimal places)", "b =  4    ( 1, decimal places)",
                "Multiply -125" + Times + "4 = (-500)", "Insert decimal point = (-0.5)" },
            { "(-1.25)" + Times + "0.4 = (-0.5)", "1.25" + Times + "(-0.4) = (-0.5)",
                "(-1.25)" + Times + "(-0.4) = 0.5", "1.25" + Times + "0.4 = 0.5" } },
        // Exponent form ("1.5E-05") has no decimal places to count: no method block.
        MultiplicationCase { 0.000015f, 1.25f, {},
            { "0.000015" + Times + "1.25 = 0.00001875", "(-0.000015)" + Times + "(-1.25) = 0.00001875",
                "0.000015" + Times + "(-1.25) = (-0.00001875)", "(-0.000015)" + Times + "1.25 = (-0.00001875)" } }));

TEST_F(SignedProductsTest, DivisionByZeroDrawsOnlyTheValuesAndTheMessage)
{
    // With b = 0 only the two values and the message are drawn, and not a single line appears in
    // the picture.
    const PictureReading p = draw(8, 63.2f, 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Further Division."));
    EXPECT_EQ(
        p.allTexts(), QStringList({ "Value a = 63.2", "Value b = 0", "Dividing by zero has resulted in an error." }));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Dividing by zero has resulted in an error."), 140, 150));
    EXPECT_EQ(w().Picture1()->ops(vb::PictureOp::Kind::Line).size(), 0u);
}

TEST_F(SignedProductsTest, WholeDivisionWithCheckAndSentence)
{
    const PictureReading p = draw(8, 7, 2);
    // Each row is the dividend with " ÷", the divisor and its result, then "....or...." and the
    // fraction's result, read together along y 20.
    EXPECT_EQ(p.line(20, 1), QStringLiteral("7 ÷2 = 3.5....or....= 3.5"));
    EXPECT_EQ(p.at(QStringLiteral("7 ÷"))->x(), 140);
    EXPECT_TRUE(p.placedAt(QStringLiteral("Answer c = 3.5"), 20, 120));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Check   3.5") + Times + QStringLiteral("2 = 7"), 450, 120));
    EXPECT_TRUE(p.placedAt(
        QStringLiteral("Put another way, 2 can be divided into 7   ' 3'   times leaving a remainder of   '1'."), 55,
        170));
    EXPECT_FALSE(p.has(QStringLiteral("Simplified method.")));
    EXPECT_EQ(p.line(60, 2), QStringLiteral("(-7) ÷(-2) = 3.5....or....= 3.5"));
    EXPECT_EQ(p.line(100, 3), QStringLiteral("7 ÷(-2) = (-3.5)....or....= (-3.5)"));
    EXPECT_EQ(p.line(140, 4), QStringLiteral("(-7) ÷2 = (-3.5)....or....= (-3.5)"));
    // Each row's fraction: the dividend over the divisor, beside its line.
    const auto numerator = p.at(QStringLiteral("(-7)"));
    // The assertion stops the test before a null position could be dereferenced below.
    ASSERT_TRUE(numerator);
    EXPECT_TRUE(p.has(QStringLiteral("(-2)")));
    EXPECT_TRUE(p.has(QStringLiteral("Rules for Division.")));
}

// The pieces of a row follow each other: the divisor 5 after the dividend, the
// fraction 10 after that, the answer 10 after the fraction.
TEST_F(SignedProductsTest, RowPiecesFollowOneAnother)
{
    openSubTopic(w(), 8);
    // A fixed measure (6 per character, 7 when bold, 12 high) makes each piece's width
    // predictable, and pixelsPerUnitX turns those widths into picture units.
    w().Picture1()->setTextMeasure(
        [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
    w().ValueA = 7;
    w().ValueB = 2;
    w().results();
    const PictureReading p(w().Picture1(), 0, 1.28f);
    const double unit = w().Picture1()->pixelsPerUnitX();
    // The bold "7 ÷" is 3 × 7 = 21 wide. Rounded into units and followed by a gap of 5, that gives
    // where "2 = 3.5" starts. That piece's 7 characters take 49 more, plus a gap of 10.
    const double afterDividend = 140 + std::round(7 * 3 / unit) + 5;
    EXPECT_NEAR(p.at(QStringLiteral("2 = 3.5"))->x(), afterDividend, 0.5);
    const double afterDivisor = afterDividend + std::round(7 * 7 / unit) + 10;
    EXPECT_NEAR(p.at(QStringLiteral("....or...."))->x(), afterDivisor, 0.5);
    // The fraction's numerator and denominator, "7" over "2", follow the label.
    const double label = std::round(7 * 10 / unit);
    EXPECT_GT(p.at(QStringLiteral("7"))->x(), afterDivisor + label);
    EXPECT_GT(p.at(QStringLiteral("= 3.5"))->x(), p.at(QStringLiteral("7"))->x());
}

TEST_F(SignedProductsTest, DefaultsSimplifyByAPowerOfTen)
{
    const PictureReading p = drawDefaults(8);
    // Defaults 63.2 and 51.723 have 3 decimal places in the divisor. The method shows "by 10" with
    // a raised 3, "or  1000", and the whole numbers 63200 over 51723.
    EXPECT_TRUE(p.placedAt(QStringLiteral("Simplified method."), 420, 220));
    EXPECT_TRUE(p.has(QStringLiteral("Ans c =")));
    EXPECT_TRUE(p.has(QStringLiteral("63200")));
    EXPECT_TRUE(p.has(QStringLiteral("51723")));
    EXPECT_TRUE(p.has(QStringLiteral("by 10")));
    EXPECT_TRUE(p.has(QStringLiteral("3")));
    EXPECT_EQ(p.containing(QStringLiteral("or  1000")).size(), 1);
    EXPECT_TRUE(p.has(QStringLiteral("Numerator and denominator multiplied")));
    EXPECT_TRUE(p.has(QStringLiteral("to make numerator a whole number.")));
    // The raised 3 stands above the line of "by 10".
    EXPECT_LT(p.at(QStringLiteral("3"))->y(), p.at(QStringLiteral("by 10"))->y());
}

struct DivisionCase {
    float a, b;
    QString numerator, denominator; // of the simplified method; empty: none
    QString sentence;
};

class DivisionTable : public SignedProductsTest, public ::testing::WithParamInterface<DivisionCase> { };

TEST_P(DivisionTable, SimplifiedMethodAndSentence)
{
    const DivisionCase& c = GetParam();
    const PictureReading p = draw(8, c.a, c.b);
    // The simplified method appears only where the case names a numerator.
    EXPECT_EQ(p.has(QStringLiteral("Simplified method.")), !c.numerator.isEmpty());
    if (!c.numerator.isEmpty()) {
        EXPECT_TRUE(p.has(c.numerator));
        EXPECT_TRUE(p.has(c.denominator));
    }
    EXPECT_EQ(p.line(170, 0), QStringLiteral("Put another way, ") + c.sentence);
    // The four rows are drawn whatever the method.
    for (int y : { 20, 60, 100, 140 })
        EXPECT_TRUE(p.line(y).contains(QStringLiteral("....or...."))) << y;
}

// -6.3 / 0.7 with 1 place becomes -63 / 7 = -9 with remainder 0, and 0 / 2.5 becomes 0 / 25. Whole
// divisors such as 2 and -2 need no method. 3 / 0.000015 = 200000, with the divisor in exponent
// form and so no method.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionTable,
    ::testing::Values(DivisionCase { -6.3f, 0.7f, "-63", "7",
                          "0.7 can be divided into (-6.3)   '(-9)'   times leaving a remainder of   '0'." },
        DivisionCase { 0, 2.5f, "0", "25", "2.5 can be divided into 0   ' 0'   times leaving a remainder of   '0'." },
        // A negative quotient: the whole part and the remainder make up a.
        DivisionCase {
            -6.5f, 2, "", "", "2 can be divided into (-6.5)   '(-3)'   times leaving a remainder of   '(-0.50)'." },
        DivisionCase {
            -7, -2, "", "", "(-2) can be divided into (-7)   ' 3'   times leaving a remainder of   '(-1)'." },
        // Exponent form ("1.5E-05"): no simplified method.
        DivisionCase { 3, 0.000015f, "", "",
            "0.000015 can be divided into 3   ' 200000'   times leaving a remainder of   '0'." }));

TEST_F(SignedProductsTest, ZeroDividendGivesZeroEverywhere)
{
    const PictureReading p = draw(8, 0, 2.5f);
    // A zero dividend gives 0 in every row: unbracketed and unsigned, whatever the divisor's sign.
    EXPECT_EQ(p.line(20, 1), QStringLiteral("0 ÷2.5 = 0....or....= 0"));
    EXPECT_EQ(p.line(100, 3), QStringLiteral("0 ÷(-2.5) = 0....or....= 0"));
    EXPECT_TRUE(p.has(QStringLiteral("Answer c = 0")));
}

} // namespace

} // namespace TEST_FILE

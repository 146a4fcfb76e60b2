// The conversion, change, error and reliability drawings of Percentages, read
// off the recording pictures.
#include "tests/topics/percent/PercentTestSupport.h"

#include "topics/percent/Percentages.h"

#include <limits>

namespace TEST_FILE {

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString DividedBy = QStringLiteral("\u00F7");

// Adds readers that turn the recorded picture operations back into the sub-topic's drawing units:
// x has the sub-topic's offset taken off and y is divided by the vertical scale 1.28, the same
// scale the expectTextAt calls pass.
class PercentDrawings : public PercentagesDrawingTest {
protected:
    // Boxes drawn on the picture, in drawing units of the sub-topic's offset and scale.
    static std::vector<QRectF> boxes(int colour, double offset)
    {
        // Each rectangle is normalized, so left() and width() are the same whichever corner was
        // drawn first; for example, an op from (80, 128) to (105, 0) with offset 60 becomes left
        // 20, top 0, width 25, height 100.
        std::vector<QRectF> out;
        // filledBoxes keeps both FilledBox ops and filled Box ops whose outline or fill is in the
        // colour, so a shadow drawn in the same colour is returned as a box of its own.
        for (const auto& op : filledBoxes(pic(), colour))
            out.push_back(
                QRectF(QPointF(op.p1.x() - offset, op.p1.y() / 1.28), QPointF(op.p2.x() - offset, op.p2.y() / 1.28))
                    .normalized());
        return out;
    }
    // Only upright lines count, those with p1.x equal to p2.x, and they are returned in the order
    // they were drawn; level lines of the same colour are skipped.
    static std::vector<double> linesX(int colour, double offset)
    {
        std::vector<double> out;
        for (const auto& op : pic()->ops(Kind::Line))
            if (op.colour == paletteColour(colour) && op.p1.x() == op.p2.x())
                out.push_back(op.p1.x() - offset);
        return out;
    }
};

// The default decimal is 14.0625. Times 100 it gives 1406.25%, which is split into the whole part
// 14 × 100 = 1400% and the fraction 0.0625 × 100 = 6.25%.
TEST_F(PercentDrawings, DecimalToPercentageDefaults)
{
    draw(0);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Decimal to Percentage."));
    expectTextAt(pic(), "14.0625 " + Times + " 100", 200, 10, 60, 1.28, 5);
    expectTextAt(pic(), "=  1406.25%", 200, 30, 60, 1.28, 1);
    expectTextAt(pic(), "Made up from  1400% +  6.25%", 150, 50, 60, 1.28, 6);
    expectTextAt(pic(), "6.25%", 50, 175, 60, 1.28, 9);
    expectTextAt(pic(), "Whole number part. =  1400%", 20, 75, 60, 1.28, 4);
    expectTextAt(pic(), "% = a " + Times + " 100", 455, 295, 60, 1.28, 8);
    // 14 marks 30 apart divide the units bar.
    const std::vector<double> marks = linesX(4, 60);
    // Exactly 14 upright lines in palette colour 4 are expected for the whole part 14; the loop
    // puts mark i at 20 + 30 × i, so the marks run from 20 to 410.
    ASSERT_EQ(marks.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(marks[size_t(i)], 20 + 30 * i, 0.01);
    // The fraction bar: 400 units per whole.
    const auto fraction = boxes(9, 60);
    ASSERT_EQ(fraction.size(), 1u);
    EXPECT_NEAR(fraction[0].left(), 20, 0.01);
    EXPECT_NEAR(fraction[0].width(), 25, 0.01);
}

TEST_F(PercentDrawings, DecimalBelowOneShowsOnlyTheFraction)
{
    // With 0.36 the whole part is 0, so the whole-number texts and every box in palette colour 14
    // are left out.
    draw(0, { { &Percentages::ConversionValue, 0.36f } });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Made up from")).isEmpty());
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Whole number part")).isEmpty());
    // hasText matches a whole text while textsContaining matches part of one, so these two lines
    // check that the rule and the example texts are absent altogether.
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("To convert multiply decimal No. by 100.")));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("Example.")));
    EXPECT_TRUE(boxes(14, 60).empty());
    const auto fraction = boxes(9, 60);
    ASSERT_EQ(fraction.size(), 1u);
    // The fraction bar ends at 20 + 0.36 × 400 = 164, and its label "36%" stands 5 units to the
    // right of it, at 169.
    EXPECT_NEAR(fraction[0].right(), 20 + 144, 0.01);
    expectTextAt(pic(), "36%", 169, 175, 60, 1.28);
}

TEST_F(PercentDrawings, WholeDecimalDividesTheUnitsBar)
{
    // With 3 the first three marks stand 140 apart (20, 160, 300) rather than 30 apart as for 14,
    // and the fraction label "0%" stands at 25.
    draw(0, { { &Percentages::ConversionValue, 3 } });
    expectTextAt(pic(), "0%", 25, 175, 60, 1.28, 9);
    const std::vector<double> marks = linesX(4, 60);
    ASSERT_GE(marks.size(), 3u);
    EXPECT_NEAR(marks[0], 20, 0.01);
    EXPECT_NEAR(marks[1], 160, 0.01);
    EXPECT_NEAR(marks[2], 300, 0.01);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Made up from  300% +  0%")));
}

// A decimal beyond the 16-bit whole part or product (only possible past the
// range check) fails those statements: no wrapped number and no broken text.
TEST_F(PercentDrawings, WholePartBeyondSixteenBitsFailsItsStatements)
{
    // 400 × 100 = 40000 is shown as the product, but the whole percentage is left empty in both
    // the "Made up from" and the "Whole number part." texts.
    draw(0, { { &Percentages::ConversionValue, 400 } });
    // 400 x 100 wraps to -25536 in 16 bits: the whole percentage stays empty instead.
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("25536")).isEmpty());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Made up from  +  0%")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Whole number part. =")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("=  40000%")));
    // Each draw reopens the sub-topic, and EveryRedrawClearsBothPictures shows that opening clears
    // the calculation picture, so these checks read only the 1e30 drawing: the split sentence and
    // the whole-part boxes are gone.
    draw(0, { { &Percentages::ConversionValue, 1e30f } });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Made up from")).isEmpty());
    EXPECT_TRUE(boxes(14, 60).empty());
    EXPECT_TRUE(noBrokenNumbers(pic()));
}

TEST_F(PercentDrawings, PercentageToDecimal)
{
    // The default 14.0625 ÷ 100 is shown as .140625, with no leading zero.
    draw(1);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Percentage To Decimal."));
    expectTextAt(pic(), "Percentage =  14.0625%", 200, 20, 60, 1.28, 9);
    expectTextAt(pic(), "=  14.0625 " + DividedBy + " 100", 200, 40, 60, 1.28, 6);
    expectTextAt(pic(), "=  .140625", 200, 60, 60, 1.28, 12);
    // With 100 the decimal is 1, so the bar in palette colour 12 spans its full 420 units and the
    // "1" label stands at its end.
    draw(1, { { &Percentages::ConversionValue, 100 } });
    expectTextAt(pic(), "1", 445, 175, 60, 1.28, 12);
    const auto bar = boxes(12, 60);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].width(), 420, 0.01);
    // The raw x of the "1" is 505, which is the drawing-unit x 445 plus the offset 60 that
    // expectTextAt applied above.
    EXPECT_NEAR(drawn::firstText(pic(), QStringLiteral("1"))->p1.x(), 505, 0.01);
}

TEST_F(PercentDrawings, MeasurementAsPercentageWithIncrease)
{
    // This sub-topic draws with offset 0. The default percentage is 12.56 ÷ 13 × 100 = 96.615…,
    // which is shown as 96.62%.
    draw(2);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Measurement 1 as a Percentage of Measurement 2"));
    expectTextAt(pic(), "Measurement 1. = 12.56cm", 150, 10, 0, 1.28, 1);
    expectTextAt(pic(), "Measurement 2. = 13cm", 150, 30, 0, 1.28, 9);
    expectTextAt(pic(), "=  ( 12.56 " + DividedBy + "  13) " + Times + " 100", 150, 110, 0, 1.28, 12);
    expectTextAt(pic(), "96.62%", 150, 150, 0, 1.28, 2);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Means measure 1. is 96.62% of measure 2.")));
    expectTextAt(pic(), "To find % increase, subtract the first", 20, 188, 0, 1.28, 5);
    // The change divides the difference by the first measurement: 13 - 12.56 = 0.44, and 0.44 ÷
    // 12.56 × 100 = 3.503…, which is shown as 3.50%.
    expectTextAt(pic(), "Difference = 13 - 12.56 = 0.44", 300, 188, 0, 1.28, 5);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Percentage increase =")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("0.44")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("12.56")));
    EXPECT_TRUE(drawn::hasText(pic(), Times + " 100 = 3.50%"));
}

// Every text in shown must be drawn exactly as written; every entry of absent must occur in no
// drawn text, even as part of one.
struct MeasurementCase {
    float m1, m2;
    std::vector<QString> shown;
    std::vector<QString> absent;
};

class MeasurementCases : public PercentDrawings, public ::testing::WithParamInterface<MeasurementCase> { };

TEST_P(MeasurementCases, DrawsWhatCanBeFormed)
{
    const MeasurementCase& c = GetParam();
    // Only the two measurements are set; every other value keeps the default that opening the
    // sub-topic restores.
    draw(2, { { &Percentages::Measurement1, c.m1 }, { &Percentages::Measurement2, c.m2 } });
    for (const QString& text : c.shown)
        EXPECT_TRUE(drawn::hasText(pic(), text)) << text.toStdString();
    for (const QString& part : c.absent)
        EXPECT_TRUE(drawn::textsContaining(pic(), part).isEmpty()) << part.toStdString();
    // Each case also checks that no drawn text contains "inf" or "nan", which covers the zero
    // divisors.
    EXPECT_TRUE(noBrokenNumbers(pic()));
}

// The change always divides by the first measurement. 20 and 16 give 20 ÷ 16 = 125% and a decrease
// of 4 ÷ 20 = 20%. 12.56 and 0 give 12.56 ÷ 12.56 = 100% but no ratio to 0. 0 and 13 give 0% and
// leave out 13 ÷ 0.
INSTANTIATE_TEST_SUITE_P(Cases, MeasurementCases,
    ::testing::Values(
        // Equal measurements: an increase of 0.
        MeasurementCase { 5, 5,
            { "To find % increase, subtract the first", "Difference = 5 - 5 = 0", "100%", Times + " 100 = 0%" }, {} },
        MeasurementCase { 20, 16,
            { "To find % decrease, subtract the second", "Difference = 20 - 16 = 4", "125%", Times + " 100 = 20%" },
            { "% increase" } },
        // Measurement 2 of 0: no percentage and no sentence about it; the rest is drawn.
        MeasurementCase { 12.56f, 0,
            { "Measurement 2. = 0cm", "Difference = 12.56 - 0 = 12.56", Times + " 100 = 100%" },
            { "Means measure 1.", "inf" } },
        // Measurement 1 of 0: the last text of the change is left out.
        MeasurementCase { 0, 13, { "0%", "Difference = 13 - 0 = 13" }, { Times + " 100 = " } },
        // Lengths of a metre or more are shown in metres, the working in centimetres.
        MeasurementCase {
            250, 500, { "Measurement 1. = 2.50m", "=  ( 250 " + DividedBy + "  500) " + Times + " 100" }, {} }));

// One value for the change percentage, and the three texts it must produce at their fixed places
// on the picture.
struct ChangeCase {
    float change;
    QString changeLine;
    QString working;
    QString result;
};

class ChangeCases : public PercentDrawings, public ::testing::WithParamInterface<ChangeCase> { };

TEST_P(ChangeCases, ChangeIsAddedWithItsSign)
{
    const ChangeCase& c = GetParam();
    // The Amount keeps its default of 24.69, so only the percentage changes from case to case.
    draw(3, { { &Percentages::ChangePercent, c.change } });
    expectTextAt(pic(), c.changeLine, 150, 35, 0, 1.28, 5);
    expectTextAt(pic(), c.working, 150, 120, 0, 1.28, 1);
    expectTextAt(pic(), c.result, 150, 160, 0, 1.28, 12);
}

// 10% of 24.69 is 2.469, giving 27.159. A negative change and its share are written in
// parentheses: -10% gives (-2.469) and 22.221. A change of 0 leaves 24.69 unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeCases,
    ::testing::Values(ChangeCase { 10, "Percentage Change. = 10%",
                          "=  (10 " + DividedBy + " 100) " + Times + "  24.69 = 2.469", "=  24.69 + 2.469 =  27.159" },
        ChangeCase { -10, "Percentage Change. = (-10)%",
            "=  ((-10) " + DividedBy + " 100) " + Times + "  24.69 = (-2.469)", "=  24.69 + (-2.469) =  22.221" },
        ChangeCase { 0, "Percentage Change. = 0%", "=  (0 " + DividedBy + " 100) " + Times + "  24.69 = 0",
            "=  24.69 + 0 =  24.69" }));

TEST_F(PercentDrawings, PercentageChangeDefaults)
{
    draw(3);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Percentage Change."));
    expectTextAt(pic(), "Amount. = 24.69", 150, 15, 0, 1.28, 2);
    expectTextAt(pic(), "Percentage Change. = 16.5%", 150, 35, 0, 1.28, 5);
    // hasText needs a whole-text match, so "× 24.69" is drawn as a separate text piece of the
    // working.
    EXPECT_TRUE(drawn::hasText(pic(), Times + "  24.69"));
    expectTextAt(pic(), "a + (x / 100) " + Times + " a", 505, 299, 0, 1.28, 8);
}

// The two measurements for a case, and the error text expected for them.
struct ErrorCase {
    float actual, correct;
    QString errorLine; // empty: no error line
};

class ErrorCases : public PercentDrawings, public ::testing::WithParamInterface<ErrorCase> { };

TEST_P(ErrorCases, ErrorAgainstTheCorrectMeasurement)
{
    const ErrorCase& c = GetParam();
    draw(4, { { &Percentages::ActualMeasurement, c.actual }, { &Percentages::CorrectMeasurement, c.correct } });
    // When no error line is expected, the surrounding texts must still be drawn, so an omitted
    // line is told apart from an empty picture.
    if (c.errorLine.isEmpty()) {
        EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Error. =")).isEmpty());
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Correct Measurement. = 0cm")));
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Margin of error allowed usually \u00B1 percentage.")));
    } else {
        expectTextAt(pic(), c.errorLine, 150, 130, 0, 1.28, 12);
    }
    EXPECT_TRUE(noBrokenNumbers(pic()));
}

// A correct measurement of 0 leaves the error line out.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorCases,
    ::testing::Values(ErrorCase { 12, 10, "Error. = 20%" }, ErrorCase { 9, 10, "Error. = (-10)%" },
        ErrorCase { 10, 10, "Error. = 0%" }, ErrorCase { 5, 0, "" }, ErrorCase { 0, 0, "" }));

TEST_F(PercentDrawings, PercentageErrorDefaults)
{
    draw(4);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Percentage Error."));
    expectTextAt(pic(), "Actual Measurement. = 13.59cm", 150, 15, 0, 1.28, 1);
    expectTextAt(pic(), "Correct Measurement. = 13.50cm", 150, 35, 0, 1.28, 5);
    // size() must be exactly 1: the error line is drawn once and no other text contains "Error. =
    // ".
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("Error. = ")).size(), 1);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("13.59cm - 13.50cm")));
}

// Four unit factors, with the expected product and percentage as shown on the picture and as shown
// on the calculation panel.
struct ProductCase {
    std::array<float, 4> factors;
    QString factorLine;
    QString operationalLine;
    QString panelFactors;
    QString panelOperational;
};

class ProductCases : public PercentDrawings, public ::testing::WithParamInterface<ProductCase> { };

TEST_P(ProductCases, ReliabilityIsTheProductOfTheUnits)
{
    const ProductCase& c = GetParam();
    // Member pointers are listed in the order Monitor, Base unit, Keyboard, Printer, which matches
    // the order of the factors array.
    draw(8,
        { { &Percentages::MonitorFactor, c.factors[0] }, { &Percentages::BaseUnitFactor, c.factors[1] },
            { &Percentages::KeyboardFactor, c.factors[2] }, { &Percentages::PrinterFactor, c.factors[3] } });
    const QString x = " " + Times + " ";
    expectTextAt(pic(),
        "Reliability factor f =  Monitor" + x + "Base unit" + x + "Keyboard" + x + "Printer = " + c.factorLine, 20, 140,
        0, 1.28, 5);
    // The percentage is taken from the unrounded product: 0.8 × 0.95 × 0.75 × 0.89 = 0.5073 is
    // shown as 0.51, but the percentage reads 50.73%.
    expectTextAt(pic(), "% of time operational = f" + x + "100 = " + c.operationalLine, 20, 170, 0, 1.28, 4);
    // The calculation panel is checked at scale 1.0, so its texts are compared in its own units
    // rather than scaled by 1.28.
    expectTextAt(calc(), "Reliability factor f = " + c.panelFactors, 10, 25, 0, 1.0, 9);
    expectTextAt(calc(), "% of time operational = " + c.panelOperational, 10, 50, 0, 1.0, 9);
}

// 0.95 × 0.97 × 0.99 × 0.93 = 0.848425…, so 0.85 and 84.84%. Factors of 1 print with no decimals,
// and any factor of 0 makes the product 0.
INSTANTIATE_TEST_SUITE_P(Cases, ProductCases,
    ::testing::Values(ProductCase { { 0.8f, 0.95f, 0.75f, 0.89f }, "0.51", "50.73%", "0.80 × 0.95 × 0.75 × 0.89 = 0.51",
                          "0.51 × 100 = 50.73%" },
        ProductCase { { 0.95f, 0.97f, 0.99f, 0.93f }, "0.85", "84.84%", "0.95 × 0.97 × 0.99 × 0.93 = 0.85",
            "0.85 × 100 = 84.84%" },
        ProductCase { { 1, 1, 1, 1 }, "1", "100%", "1 × 1 × 1 × 1 = 1", "1 × 100 = 100%" },
        ProductCase { { 0.8f, 0, 0.75f, 0.89f }, "0", "0%", "0.80 × 0 × 0.75 × 0.89 = 0", "0 × 100 = 0%" }));

TEST_F(PercentDrawings, ProductOfPercentagesUnits)
{
    draw(8);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Product of Percentages."));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("availability 80%")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("availability 95%")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Monitor = 0.80")));
    EXPECT_TRUE(drawn::hasText(pic(), Times + " 100"));
    // The key grid: 14 upright and 4 level lines in colour 1, besides the keyboard's outline.
    int upright = 0, level = 0;
    // Lines are sorted by whether their ends share an x; every line in palette colour 1 counts, so
    // any other line drawn in that colour would change the counts.
    for (const auto& op : pic()->ops(Kind::Line))
        if (op.colour == paletteColour(1))
            (op.p1.x() == op.p2.x() ? upright : level) += 1;
    EXPECT_EQ(upright, 14);
    EXPECT_EQ(level, 4);
    // The calculation panel's scale height for this sub-topic is 148.
    EXPECT_EQ(w().Calcbox()->ScaleHeight(), 148);
}

// A value that is no finite number (only possible past the value entry) fails
// every statement that would show it: no drawing writes "inf" or "nan".
TEST_F(PercentDrawings, ValuesThatAreNoFiniteNumberDrawNoBrokenText)
{
    // These are all the float fields that a sub-topic shows. Each one is set to the same
    // non-finite value after the sub-topic is opened, so the defaults restored by opening cannot
    // mask it.
    float Percentages::*const fields[]
        = { &Percentages::ConversionValue, &Percentages::Measurement1, &Percentages::Measurement2, &Percentages::Amount,
              &Percentages::ChangePercent, &Percentages::ActualMeasurement, &Percentages::CorrectMeasurement,
              &Percentages::Principal, &Percentages::RatePercent, &Percentages::Years, &Percentages::MonitorFactor,
              &Percentages::BaseUnitFactor, &Percentages::KeyboardFactor, &Percentages::PrinterFactor };
    for (float value : { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
             std::numeric_limits<float>::quiet_NaN() }) {
        // Sub-topics 0 to 8, the nine rows whose set-up PercentagesSetUp checks.
        for (int subTopic = 0; subTopic < 9; ++subTopic) {
            openSubTopic(w(), subTopic);
            for (auto field : fields)
                w().*field = value;
            // results() is called directly rather than through draw(), because draw would only set
            // the listed fields.
            w().results();
            EXPECT_TRUE(noBrokenNumbers(pic())) << subTopic << " " << value;
            EXPECT_TRUE(noBrokenNumbers(calc())) << subTopic << " " << value;
            // Some text must remain on the picture, so an empty picture cannot pass the inf/nan
            // check on its own.
            EXPECT_FALSE(drawn::texts(pic()).empty()) << subTopic;
        }
    }
}

} // namespace

} // namespace TEST_FILE

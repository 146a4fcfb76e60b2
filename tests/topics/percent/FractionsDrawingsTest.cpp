// The eight drawings of the Fractions window, read from the recording picture:
// texts by place and colour, the pies' discs and part lines, the bar.
#include "tests/topics/percent/FractionsTestSupport.h"

#include "tests/support/RoadTextsClear.h"

namespace TEST_FILE {

namespace {

// The multiplication and division signs used in the expected texts.
const QString Times = QString(QChar(0x00D7));
const QString DividedBy = QString(QChar(0x00F7));

// Where the result's working goes: (200, 115) the result line, (200, 145) a
// whole quotient, (200, 155) the cancelled mixed form.
constexpr int ResultY = 115;

TEST_F(FractionsTest, AdditionDefaultsConvertAddAndLeaveNothingToCancel)
{
    // With no values given, the default fractions 2/5 and 1/8 are drawn.
    draw(2, {});
    EXPECT_EQ(drawn::textOf(pic(), 20, 88), QStringLiteral("Find LCM of 5 and 8."));
    EXPECT_EQ(colourAt(20, 88), paletteColour(1));
    // Each numerator is multiplied by the other fraction's denominator: 2 × 8 = 16 and 1 × 5 = 5,
    // both over 40.
    EXPECT_EQ(drawn::textOf(pic(), 20, 70),
        QStringLiteral("n1 = n1 ") + Times + QStringLiteral(" 8 : n2 = n2 ") + Times + " 5");
    EXPECT_EQ(textsOf(5, 10, 50), (QStringList { "2", "5", "+", "1", "8" }));
    EXPECT_EQ(textsOf(9, 50, 90), (QStringList { "16", "40", "+", "5", "40" }));
    EXPECT_EQ(drawn::textOf(pic(), 200, ResultY), QStringLiteral("="));
    // 16 + 5 = 21 over 40; 21 and 40 share no factor, so nothing cancels.
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "21", "40" }));
    // Nothing cancels: the small working is covered and no mixed form follows.
    const auto covers = filledBoxes(15);
    // One box filled in colour 15 covers the cancelling working: left 345, 300 wide, with its top
    // and height in y multiplied by drawn::TopicScale while x is compared as recorded.
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_NEAR(covers[0].p1.x(), 345, 1e-3);
    EXPECT_NEAR(covers[0].p1.y(), 105 * drawn::TopicScale, 1e-3);
    EXPECT_NEAR(covers[0].p2.x() - covers[0].p1.x(), 300, 1e-3);
    EXPECT_NEAR(covers[0].p2.y() - covers[0].p1.y(), 70 * drawn::TopicScale, 1e-3);
    EXPECT_EQ(drawn::textOf(pic(), 200, 155), drawn::noText());
    // Three pies; the result's 40 parts have lines 9 degrees apart, 0 and 360 both drawn.
    const auto centres = pieCentres();
    ASSERT_EQ(centres.size(), 3u);
    // 360 / 40 = 9°, and lines at 0, 9, …, 360 give 41.
    const auto angles = partLineAngles(centres[2]);
    ASSERT_EQ(angles.size(), 41u);
    // std::remainder keeps each step at 9 even if an angle wraps past 360.
    for (size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::remainder(angles[i] - angles[i - 1], 360), 9, 1e-3) << i;
    EXPECT_EQ(partLineAngles(centres[0]).size(), 6u); // 72 degrees apart
    // 1/8 has 8 parts of 45°, so 9 lines.
    EXPECT_EQ(partLineAngles(centres[1]).size(), 9u);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n1 = 2")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Note. To add fractions denominators must be the same.")));
}

TEST_F(FractionsTest, AdditionOfThreeQuartersTwiceSimplifiesToOneAndAHalf)
{
    // 3/4 + 3/4 share a denominator: 6/4, cancelled by 2 to 3/2, that is 1 1/2.
    draw(2, { 3, 4, 3, 4 });
    EXPECT_EQ(drawn::textOf(pic(), 20, 88), drawn::noText()); // equal denominators: no LCM line
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "6", "4" }));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("divided by 2")));
    EXPECT_TRUE(filledBoxes(15).empty());
    EXPECT_EQ(drawn::textOf(pic(), 200, 155), QStringLiteral("= 1"));
    EXPECT_EQ(textsOf(2, 145, 175), (QStringList { "= 1", "1", "2" }));
    // The result pie writes the whole part left of a pie of 2/4.
    const auto centres = pieCentres();
    ASSERT_EQ(centres.size(), 3u);
    QStringList inResultPie;
    // Texts between y 200 and 260 (scaled) and within 40 of the third pie's centre x are the
    // result pie's labels: the whole 1, then 2 and 4.
    for (const auto& op : pic()->ops(Kind::Text))
        if (op.p1.y() > 200 * drawn::TopicScale && op.p1.y() < 260 * drawn::TopicScale
            && std::fabs(op.p1.x() - centres[2].x()) < 40)
            inResultPie << op.text;
    EXPECT_EQ(inResultPie, (QStringList { "1", "2", "4" }));
    // 2/4 splits the pie into 4 parts, so 5 lines.
    EXPECT_EQ(partLineAngles(centres[2]).size(), 5u);
}

TEST_F(FractionsTest, SubtractionDefaultsUseTheirOwnTexts)
{
    draw(3, {});
    // The lower-case "find" is the subtraction drawing's own text.
    EXPECT_EQ(drawn::textOf(pic(), 20, 88), QStringLiteral("find LCM of 5 and 8."));
    EXPECT_EQ(textsOf(9, 50, 90), (QStringList { "16", "40", "-", "5", "40" }));
    // 16 − 5 = 11 over 40.
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "11", "40" }));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Note. To subtract fractions denominators must be the same.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(3 / 5) - (1 / 8)")));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FractionsTest, RefusedSubtractionDrawsNoResult)
{
    // 1/8 − 2/5 = 5/40 − 16/40 would be below zero, so the calculation is refused.
    draw(3, { 1, 8, 2, 5 });
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages().back().title, QStringLiteral("Input error."));
    EXPECT_EQ(messages.messages().back().text,
        QStringLiteral("The values input have produced an error and cannot be calculated."));
    const auto refusal = drawn::textAt(pic(), 200, 70);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("Calculation error."));
    EXPECT_EQ(refusal->colour, paletteColour(6));
    EXPECT_TRUE(refusal->font.bold);
    EXPECT_FLOAT_EQ(refusal->font.size, 11); // size 10, plus 1 at no zoom
    // No result line, simplification or result pie; the rest is drawn.
    EXPECT_EQ(drawn::textOf(pic(), 200, ResultY), drawn::noText());
    EXPECT_TRUE(textsOf(12, 100, 140).isEmpty());
    // Nothing in colour 2 below the result and nothing in colour 6 in the result area.
    EXPECT_TRUE(textsOf(2, 140, 180).isEmpty());
    EXPECT_TRUE(textsOf(6, 100, 180).isEmpty());
    // Only the two input pies are drawn.
    EXPECT_EQ(pieCentres().size(), 2u);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n = numerator : d = denominator.")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("d2 = 5")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(3 / 5) - (1 / 8)")));
}

TEST_F(FractionsTest, EqualFractionsAreNotRefused)
{
    // 1/8 − 1/8 = 0 is not below zero, so it is drawn: the whole-quotient row reads "= 0" and the
    // result pie still appears.
    draw(3, { 1, 8, 1, 8 });
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(drawn::textOf(pic(), 200, 145), QStringLiteral("= 0"));
    EXPECT_EQ(pieCentres().size(), 3u);
}

TEST_F(FractionsTest, MultiplicationDefaultsAndItsBar)
{
    draw(4, {});
    EXPECT_EQ(textsOf(9, 50, 90),
        (QStringList { "=", QStringLiteral("2 ") + Times + " 1", QStringLiteral("5 ") + Times + " 8" }));
    // 2 × 1 over 5 × 8 is 2/40, cancelled by 2 to 1/20; with no whole part, row 155 holds only
    // "=".
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "2", "40" }));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("divided by 2")));
    EXPECT_EQ(textsOf(2, 145, 175), (QStringList { "=", "1", "20" }));
    EXPECT_EQ(drawn::textOf(pic(), 200, 155), QStringLiteral("="));
    EXPECT_EQ(drawn::textOf(pic(), 120, 30), QStringLiteral("Step 1."));
    EXPECT_EQ(drawn::textOf(pic(), 120, 70), QStringLiteral("Step 2."));

    // Five parts 50 wide from (30, 190): two in colour 13, three in 14, outlined in 11.
    std::vector<vb::PictureOp> parts;
    // Bar parts are the filled boxes whose top is y 190 scaled: five for d1 = 5, the first n1 = 2
    // in colour 13.
    for (const auto& op : pic()->ops(Kind::FilledBox))
        if (std::fabs(op.p1.y() - 190 * drawn::TopicScale) < 1e-3)
            parts.push_back(op);
    ASSERT_EQ(parts.size(), 5u);
    for (size_t k = 0; k < parts.size(); ++k) {
        // Part k starts at 30 + 50k.
        EXPECT_NEAR(parts[k].p1.x(), 30 + 50 * double(k), 1e-3);
        EXPECT_NEAR(parts[k].p2.x() - parts[k].p1.x(), 50, 1e-3);
        EXPECT_EQ(parts[k].colour, paletteColour(k < 2 ? 13 : 14)) << k;
    }
    int outlines = 0;
    for (const auto& op : pic()->ops(Kind::Box))
        outlines += op.colour == paletteColour(11) ? 1 : 0;
    // Each of the five parts has its own outline.
    EXPECT_EQ(outlines, 5);
    // The green box: n2/d2 of one part, whatever n1 is.
    const auto green = filledBoxes(2);
    ASSERT_FALSE(green.empty());
    // The green box is inset by 1 from the first part at (31, 191) and is 50 × 1/8 = 6.25 wide, 13
    // tall.
    EXPECT_NEAR(green[0].p1.x(), 31, 1e-3);
    EXPECT_NEAR(green[0].p1.y(), 191 * drawn::TopicScale, 1e-3);
    EXPECT_NEAR(green[0].p2.x() - green[0].p1.x(), 6.25, 1e-3);
    EXPECT_NEAR(green[0].p2.y() - green[0].p1.y(), 13 * drawn::TopicScale, 1e-3);
}

// A result below 0.0001, whose quotient a number text writes in exponent
// form, is a proper fraction: no whole part in front of it.
TEST_F(FractionsTest, TinyResultsHaveNoWholePart)
{
    // Each case lists the expected result row, the mixed form and whether the cover box is drawn.
    const struct {
        int subTopic;
        FractionValues values;
        QStringList result; // colour 12, the result line
        QStringList simplified; // colour 2, the mixed form
        bool covered; // nothing to cancel: the small working is covered
    } cases[] = {
        // 1/300 × 1/100 showed "= 1/30000 = 3 89999/30000".
        { 4, { 1, 300, 1, 100 }, { "=", "1", "30000" }, {}, true },
        // 1/30000 + 1/30000 showed "= 6 89999/15000".
        { 2, { 1, 30000, 1, 30000 }, { "=", "2", "30000" }, { "=", "1", "15000" }, false },
    };
    // SCOPED_TRACE labels every failure with its sub-topic.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        draw(c.subTopic, c.values);
        EXPECT_EQ(textsOf(12, 100, 140), c.result);
        EXPECT_EQ(textsOf(2, 145, 175), c.simplified);
        EXPECT_EQ(filledBoxes(15).size(), c.covered ? 1u : 0u);
        // No text may hold the numerator 89999.
        for (const auto& op : pic()->ops(Kind::Text))
            EXPECT_FALSE(op.text.contains(QStringLiteral("89999"))) << op.text.toStdString();
    }
}

TEST_F(FractionsTest, DivisionDefaultsAndTheQuestionItAnswers)
{
    draw(5, {});
    // Division inverts the second fraction: 2 × 8 over 5 × 1 = 16/5.
    EXPECT_EQ(textsOf(9, 50, 90),
        (QStringList { "=", QStringLiteral("2 ") + Times + " 8", QStringLiteral("5 ") + Times + " 1" }));
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "16", "5" }));
    // 16/5 is 3 with 1 left over, so the mixed form is 3 1/5.
    EXPECT_EQ(drawn::textOf(pic(), 200, 155), QStringLiteral("= 3"));
    EXPECT_EQ(textsOf(2, 145, 175), (QStringList { "= 3", "1", "5" }));
    // The answer 3.20 is 16/5 to two decimals.
    EXPECT_EQ(textsOf(0, 180, 220),
        (QStringList { "Explanation of fractions division.", "How many", "1", "8", "parts are there in", "2", "5",
            "of a whole?", "Ans. 3.20" }));
    EXPECT_EQ(textsOf(5, 10, 50), (QStringList { "2", "5", DividedBy, "1", "8" }));
}

TEST_F(FractionsTest, ZeroDenominatorsLeaveOutWhatCannotBeFormed)
{
    // Addition with d1 = 0: the conversion fails before it prints; the result
    // line shows the unconverted sum over d1's text, nothing simplifies, and
    // only the pie of n2/d2 is drawn.
    draw(2, { 2, 0, 1, 8 });
    // No converted row is drawn because the conversion needs d1.
    EXPECT_TRUE(textsOf(9, 50, 90).isEmpty());
    // Numerators are summed unconverted, 2 + 1 = 3, over d1's 0.
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "3", "0" }));
    EXPECT_EQ(pieCentres().size(), 1u);
    // Multiplication: d1 = 0 draws no parts, d2 = 0 no green box.
    draw(4, { 2, 0, 1, 8 });
    // Only the colour keys remain in colours 13 and 14, since d1 = 0 gives no parts.
    EXPECT_TRUE(filledBoxes(13).size() == 1 && filledBoxes(14).size() == 1); // the colour keys only
    draw(4, { 2, 5, 1, 0 });
    EXPECT_EQ(filledBoxes(2).size(), 1u); // the colour key only
    // Division by 0/8: no answer.
    draw(5, { 2, 5, 0, 8 });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Ans.")).isEmpty());
}

// One decimal row: sub-topic, the decimal, texts expected at given drawing points, and the
// fraction texts in order.
struct DecimalCase {
    int subTopic;
    float decimal;
    std::vector<std::pair<QPoint, QString>> texts; // drawing units
    QStringList fractions; // colour-1 and colour-12 (or 9) fraction texts, in order
};

class DecimalDrawings : public FractionsTest, public ::testing::WithParamInterface<DecimalCase> { };

TEST_P(DecimalDrawings, DecimalWrittenAsAFraction)
{
    const DecimalCase& c = GetParam();
    // drawDecimal draws the given decimal in the given sub-topic.
    drawDecimal(c.subTopic, c.decimal);
    for (const auto& [at, text] : c.texts)
        EXPECT_EQ(drawn::textOf(pic(), at.x(), at.y()), text) << "at " << at.x() << ", " << at.y();
    // Colour-1 texts between y 40 and 80 come first, then sub-topic 0's colour-12 or sub-topic 1's
    // colour-9 texts between 100 and 140.
    QStringList fractions = textsOf(1, 40, 80) + textsOf(c.subTopic == 0 ? 12 : 9, 100, 140);
    EXPECT_EQ(fractions, c.fractions);
}

// The prefix of each check row.
const QString Check = QStringLiteral("Check. ");

// Worked rows: 1.25 = 125/100 ÷ 25 = 5/4; 0.25 = 25/100 → 1/4; 4.625 = 4625/1000 ÷ 125 = 37/8;
// 0.001 = 1/1000 has nothing to cancel; 0.03125 = 3125/100000 ÷ 625 = 5/160; 3 is whole; sub-topic
// 1 writes 1.25 as 1 25/100 → 1 1/4 and refuses 0.75.
INSTANTIATE_TEST_SUITE_P(Table, DecimalDrawings,
    ::testing::Values(
        DecimalCase { 0, 1.25f,
            { { { 80, 30 }, "Decimal Number = 1.25" },
                { { 80, 90 }, "To simplify fraction Numerator and Denominator divided by 25" },
                { { 150, 180 }, Check + "5 " + DividedBy + " 4 = 1.25" } },
            { "Expressed as an Improper Fraction", "125", "100", "As a simplified Improper Fraction", "5", "4" } },
        DecimalCase { 0, 0.25f,
            { { { 80, 90 }, "To simplify fraction Numerator and Denominator are divided by 25" },
                { { 150, 180 }, Check + "1 " + DividedBy + " 4 = 0.25" } },
            { "Expressed as a Proper Fraction =", "25", "100", "As a simplified Proper Fraction =", "1", "4" } },
        DecimalCase { 0, 4.625f, { { { 80, 90 }, "To simplify fraction Numerator and Denominator divided by 125" } },
            { "Expressed as an Improper Fraction", "4625", "1000", "As a simplified Improper Fraction", "37", "8" } },
        // Nothing cancels: no simplifying line, the check still drawn.
        DecimalCase { 0, 0.001f,
            { { { 80, 90 }, drawn::noText() }, { { 150, 180 }, Check + "1 " + DividedBy + " 1000 = 0.001" } },
            { "Expressed as a Proper Fraction =", "1", "1000" } },
        // The highest common factor 3125 is above 1000: cancelled by 625 only.
        DecimalCase { 0, 0.03125f, { { { 150, 180 }, Check + "5 " + DividedBy + " 160 = 0.03125" } },
            { "Expressed as a Proper Fraction =", "3125", "100000", "As a simplified Proper Fraction =", "5", "160" } },
        DecimalCase { 0, 3, { { { 80, 150 }, "3 is a Whole Number" }, { { 150, 180 }, drawn::noText() } }, {} },
        DecimalCase { 1, 1.25f,
            { { { 80, 60 }, "Expressed as a Mixed Number   1" }, { { 80, 130 }, "As a simplified Mixed Number   1" },
                { { 100, 100 }, "To simplify fraction Numerator and Denominator are divided by 25" } },
            { "Expressed as a Mixed Number   1", "25", "100", "As a simplified Mixed Number   1", "1", "4" } },
        DecimalCase { 1, 0.75f,
            { { { 120, 120 }, "0.75 will not produce a Mixed Number." },
                { { 20, 255 }, "Numbers with whole and fractional parts." } },
            {} },
        DecimalCase { 1, 3, { { { 80, 100 }, "3 is a Whole Number" }, { { 20, 255 }, drawn::noText() } }, {} }));

TEST_F(FractionsTest, FractionToDecimalAndToPercentage)
{
    // The default 2/5 = 0.4 is written "=  .4", with no leading zero.
    draw(6, {});
    EXPECT_EQ(drawn::textOf(pic(), 200, 90), QStringLiteral("= 2 ") + DividedBy + QStringLiteral(" 5"));
    EXPECT_EQ(drawn::textOf(pic(), 200, 120), QStringLiteral("=  .4"));
    EXPECT_EQ(pieCentres().size(), 1u);
    // 11/4 = 2.75.
    draw(6, { 11, 4 });
    EXPECT_EQ(drawn::textOf(pic(), 200, 120), QStringLiteral("=  2.75"));
    // After the whole 2, the pie shows 3/4: 4 parts, so 5 lines.
    EXPECT_EQ(partLineAngles(pieCentres().at(0)).size(), 5u); // 3/4 after the whole part 2
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("2")));

    draw(7, {});
    EXPECT_EQ(drawn::textOf(pic(), 200, 100),
        QStringLiteral("=  (2 ") + DividedBy + QStringLiteral(" 5) ") + Times + QStringLiteral(" 100"));
    // 2/5 × 100 = 40%.
    EXPECT_EQ(drawn::textOf(pic(), 200, 140), QStringLiteral("= 40%"));
    EXPECT_EQ(textsOf(2, 40, 70), (QStringList { "2", "5", Times + " 100" }));
}

// The second example fraction stands at its place, and just after the first
// where one Scale Up widens the first up to it.
TEST_F(FractionsTest, TheExampleFractionsStandApartAtBothSizes)
{
    // An empty list means no text falls outside the picture or over another one, at either size.
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 6, {}), QStringList());
    draw(6, {});
    const auto comma = drawn::firstText(pic(), QStringLiteral(","));
    ASSERT_TRUE(comma);
    // The comma stands at x 505, with y 240 scaled and rounded.
    EXPECT_EQ(comma->p1, QPointF(505, std::round(240 * drawn::TopicScale)));
}

TEST_F(FractionsTest, ZeroDenominatorShowsOnlyTheFixedParts)
{
    // A zero denominator draws no pie and leaves the result row as "=".
    draw(6, { 2, 0 });
    EXPECT_TRUE(pieCentres().empty());
    EXPECT_EQ(drawn::textOf(pic(), 200, 120), QStringLiteral("="));
    draw(7, { 2, 0 });
    EXPECT_TRUE(pieCentres().empty());
    EXPECT_EQ(drawn::textOf(pic(), 200, 140), QStringLiteral("= %"));
    // The fixed example text is still drawn.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("1 / 4 or 5 / 64")));
}

// Large and negative denominators: every drawing ends; a step below one
// degree draws no part lines.
TEST_F(FractionsTest, PiesOfLargeOrNegativeDenominatorsEnd)
{
    // 1/29 + 1/30: LCM 870, and 30 + 29 = 59; the step 360/870 ≈ 0.41° draws no lines.
    draw(2, { 1, 29, 1, 30 });
    ASSERT_EQ(pieCentres().size(), 3u);
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "59", "870" }));
    EXPECT_TRUE(partLineAngles(pieCentres()[2]).empty());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)")));

    // None of these draws part lines: 360/1000 = 0.36 and 360/721 ≈ 0.499 fall below one degree,
    // and −3 and −32768 are negative.
    for (int16_t d : { int16_t(1000), int16_t(721), int16_t(-3), int16_t(-32768) }) {
        draw(6, { 2, d });
        ASSERT_EQ(pieCentres().size(), 1u) << d;
        EXPECT_TRUE(partLineAngles(pieCentres()[0]).empty()) << d;
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("1 / 12 or 24 / 6"))) << d;
    }
    draw(6, { 2, 720 }); // the step 0.5 rounds to 0
    EXPECT_TRUE(partLineAngles(pieCentres().at(0)).empty());
    draw(6, { 2, 719 }); // the step 0.5007 rounds to 1
    // Steps of 1° from 0 to 360 give 361 lines.
    EXPECT_EQ(partLineAngles(pieCentres().at(0)).size(), 361u);
}

TEST_F(FractionsTest, NegativeDenominatorFromTheValueHandlerStillDraws)
{
    // The denominator is set through the input path: prompt 1 selected, −3 entered and written to
    // the target's caption.
    openSubTopic(w(), 6);
    w().SelectButton_Click(1);
    InputForm::instance().InputValue().setText(QStringLiteral("-3"));
    Shared.InputTarget->setCaption(QStringLiteral("-3"));
    // The value handler stores −3 as it is.
    EXPECT_EQ(w().Denominator1, -3);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("1 / 12 or 24 / 6")));
    EXPECT_EQ(pieCentres().size(), 1u);
}

TEST_F(FractionsTest, CommonDenominatorNeedsNoCapOnTheMultipliers)
{
    // 101 and 103 share no factor: LCM 10403, with multipliers 103 and 101.
    draw(2, { 1, 101, 1, 103 });
    EXPECT_EQ(drawn::textOf(pic(), 20, 70),
        QStringLiteral("n1 = n1 ") + Times + QStringLiteral(" 103 : n2 = n2 ") + Times + " 101");
    EXPECT_EQ(textsOf(9, 50, 90), (QStringList { "103", "10403", "+", "101", "10403" }));
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "204", "10403" }));
    ASSERT_EQ(pieCentres().size(), 3u);
    // 360/10403 is far below 1°, so no lines.
    EXPECT_TRUE(partLineAngles(pieCentres()[2]).empty());

    // Beyond a Single's 24 bits the working stays exact.
    draw(2, { 1, 4099, 1, 4111 });
    // 4099 × 4111 = 16850989 exceeds 2^24 = 16777216, beyond which a float cannot hold every
    // integer.
    EXPECT_EQ(textsOf(9, 50, 90), (QStringList { "4111", "16850989", "+", "4099", "16850989" }));
    EXPECT_EQ(textsOf(12, 100, 140), (QStringList { "=", "8210", "16850989" }));
}

} // namespace

} // namespace TEST_FILE

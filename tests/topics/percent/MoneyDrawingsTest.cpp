// Compound interest, appreciation and depreciation as drawn: heading, year
// rows, total, explanation and the worked formula in the calculations panel.
#include "tests/topics/percent/PercentTestSupport.h"

#include "topics/percent/Percentages.h"

namespace TEST_FILE {

namespace {

const QString Pound = QStringLiteral("\u00A3");
const QString Times = QStringLiteral("\u00D7");

class MoneyDrawings : public PercentagesDrawingTest {
protected:
    // The panel's texts left to right, joined with single blanks.
    static QString panel()
    {
        QStringList parts;
        for (const auto& op : drawn::texts(calc()))
            parts << op.text;
        return parts.join(QLatin1Char(' '));
    }
};

TEST_F(MoneyDrawings, CompoundInterestDefaults)
{
    draw(5);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Compound Interest."));
    expectTextAt(pic(), "Principal. = " + Pound + "1000", 20, 30, 20, 1.28, 5);
    const auto principal = drawn::firstText(pic(), "Principal. = " + Pound + "1000");
    const auto interest = drawn::firstText(pic(), QStringLiteral("Interest. = 5.50%"));
    const auto period = drawn::firstText(pic(), QStringLiteral("Period = 5 years"));
    ASSERT_TRUE(interest && period);
    EXPECT_EQ(interest->p1.y(), principal->p1.y());
    EXPECT_EQ(period->p1.y(), principal->p1.y());
    EXPECT_LT(principal->p1.x(), interest->p1.x());
    EXPECT_LT(interest->p1.x(), period->p1.x());

    const char* starts[] = { "1000", "1055", "1113.03", "1174.24", "1238.82" };
    const char* amounts[] = { "55", "58.03", "61.22", "64.58", "68.14" };
    for (int k = 1; k <= 5; ++k) {
        const double y = 60 + 20 * (k - 1);
        expectTextAt(pic(), QStringLiteral("Principal year. %1.  ").arg(k) + Pound + starts[k - 1], 30, y, 20, 1.28, 9);
        expectTextAt(
            pic(), QStringLiteral("interest year. %1.  =  ").arg(k) + Pound + amounts[k - 1], 250, y, 20, 1.28, 4);
    }
    expectTextAt(pic(), "Principal plus interest end year  5.     " + Pound + "1306.96", 80, 165, 20, 1.28, 1);
    EXPECT_TRUE(drawn::hasText(pic(), "Principal after n years = Principal " + Times));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n years")));
    expectTextAt(pic(), "Principle (a) " + Pound + "125", 550, 140, 20, 1.28, 8);
    expectTextAt(pic(), "a " + Times + " (1 + (b/100)) ^c", 120, 260, 20, 1.28, 8);
    EXPECT_TRUE(panel().startsWith("Principal after n years  =    1000 " + Times + " [  1 + "))
        << panel().toStdString();
    EXPECT_TRUE(panel().endsWith("= " + Pound + "1306.96")) << panel().toStdString();
    EXPECT_EQ(calc()->ScaleHeight(), 148);
}

TEST_F(MoneyDrawings, AppreciationDefaults)
{
    draw(6);
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Appreciation."));
    expectTextAt(pic(), "Initial cost. = " + Pound + "1000", 20, 30, 20, 1.28, 1);
    expectTextAt(pic(), "Value year. 1.          " + Pound + "1000", 30, 60, 20, 1.28, 12);
    expectTextAt(pic(), "Appreciation year. 1.  =  " + Pound + "55", 270, 60, 20, 1.28, 5);
    expectTextAt(pic(),
        "Total Appreciation = Value end of year  5.  " + Pound + "1306.96 - Initial cost of " + Pound
            + "1000 = " + Pound + "306.96",
        30, 165, 20, 1.28, 9);
    expectTextAt(pic(), QStringLiteral("Value year 4 = Value year 3 + % Appreciation"), 220, 290, 20, 1.28, 0);
    EXPECT_TRUE(panel().startsWith("Value after n years  =    1000 " + Times)) << panel().toStdString();
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("100 + 5.50")));
    EXPECT_TRUE(panel().endsWith("= " + Pound + "1306.96")) << panel().toStdString();
    // The brackets are two arcs.
    EXPECT_EQ(calc()->ops(Kind::Arc).size(), 2u);
}

TEST_F(MoneyDrawings, NoYearsGiveNoRowsAndNoGain)
{
    draw(6, { { &Percentages::Years, 0 } });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Value year.")).isEmpty());
    expectTextAt(pic(),
        "Total Appreciation = Value end of year  0.  " + Pound + "1000 - Initial cost of " + Pound + "1000 = " + Pound
            + "0",
        30, 65, 20, 1.28, 9);
}

TEST_F(MoneyDrawings, DepreciationAtNoRateKeepsTheValue)
{
    draw(7, { { &Percentages::RatePercent, 0 } });
    EXPECT_EQ(w().Caption(), QStringLiteral("PERCENTAGES:   Depreciation."));
    for (int k = 1; k <= 5; ++k) {
        const double y = 60 + 20 * (k - 1);
        expectTextAt(pic(), QStringLiteral("Value year. %1.          ").arg(k) + Pound + "1000", 30, y, 20, 1.28, 9);
        expectTextAt(pic(), QStringLiteral("Depreciation year. %1.  =  ").arg(k) + Pound + "0", 270, y, 20, 1.28, 12);
    }
    expectTextAt(pic(),
        "Total Depreciation = Initial cost of " + Pound + "1000 - Value end of year  5.  " + Pound + "1000 = " + Pound
            + "0",
        30, 165, 20, 1.28, 2);
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("100 - 0")));
}

TEST_F(MoneyDrawings, DepreciationBeyondTheWholeValueShowsNegativeMoney)
{
    draw(7, { { &Percentages::RatePercent, 150 }, { &Percentages::Years, 1 } });
    EXPECT_TRUE(drawn::hasText(pic(), "Depreciation year. 1.  =  " + Pound + "1500"));
    EXPECT_TRUE(
        drawn::textsContaining(pic(), "Value end of year  1.  " + Pound + "(-500) = " + Pound + "1500").size() == 1);
}

TEST_F(MoneyDrawings, EightYearsStayAboveTheRule)
{
    draw(5, { { &Percentages::Years, 8 } });
    EXPECT_FALSE(drawn::textAt(pic(), 30 + 20, 200, 1.28).value_or(vb::PictureOp {}).text.isEmpty());
    EXPECT_EQ(drawn::textOf(pic(), 30 + 20, 220, 1.28), drawn::noText());
    EXPECT_TRUE(
        drawn::textOf(pic(), 80 + 20, 225, 1.28).startsWith(QStringLiteral("Principal plus interest end year  8.")));
}

// A principal beyond the currency type reaches the drawing from the value
// handler: its rounding fails, the rows keep 0, and nothing reads inf or nan.
TEST_F(MoneyDrawings, PrincipalBeyondTheCurrencyTypeFailsItsRounding)
{
    openSubTopic(w(), 5);
    typeValue(w(), 0, QStringLiteral("1e30"));
    EXPECT_FLOAT_EQ(w().Principal, 1e30f);
    EXPECT_TRUE(drawn::hasText(pic(), "Principal year. 1.  " + Pound + "0"));
    EXPECT_TRUE(noBrokenNumbers(pic()));
    EXPECT_TRUE(noBrokenNumbers(calc()));
    openSubTopic(w(), 6);
    typeValue(w(), 0, QStringLiteral("1e30"));
    EXPECT_TRUE(noBrokenNumbers(pic()));
    openSubTopic(w(), 7);
    typeValue(w(), 0, QStringLiteral("1e30"));
    EXPECT_TRUE(noBrokenNumbers(pic()));
    EXPECT_TRUE(noBrokenNumbers(calc()));
}

} // namespace

} // namespace TEST_FILE

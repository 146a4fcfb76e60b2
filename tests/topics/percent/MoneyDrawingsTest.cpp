// Compound interest, appreciation and depreciation as drawn: heading, year
// rows, total, explanation and the worked formula in the calculations panel.
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TextInk.h"
#include "tests/topics/percent/PercentTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "topics/percent/Percentages.h"

namespace TEST_FILE {

namespace {

// The pound sign and the multiplication sign, used to build the drawn texts.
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
        // Because single blanks join the texts, the startsWith and endsWith checks must include
        // the blanks between texts, as in "1000 × [  1 + ".
        return parts.join(QLatin1Char(' '));
    }
};

// Sub-topic 5 with its defaults: principal 1000, rate 5.50% and 5 years. The three values share
// one row, in that order from left to right.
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

    // These are the plan's values shown to two decimals. For example, 1000 × 5.5% = 55 makes year
    // 2 start at 1055, and 1055 × 5.5% = 58.025, shown as 58.03.
    const char* starts[] = { "1000", "1055", "1113.03", "1174.24", "1238.82" };
    const char* amounts[] = { "55", "58.03", "61.22", "64.58", "68.14" };
    for (int k = 1; k <= 5; ++k) {
        // The year rows are 20 apart: year 1 is at 60 and year 5 at 140.
        const double y = 60 + 20 * (k - 1);
        expectTextAt(pic(), QStringLiteral("Principal year. %1.  ").arg(k) + Pound + starts[k - 1], 30, y, 20, 1.28, 9);
        expectTextAt(
            pic(), QStringLiteral("interest year. %1.  =  ").arg(k) + Pound + amounts[k - 1], 250, y, 20, 1.28, 4);
    }
    // The total row sits 25 below the last year row, at 140 + 25 = 165. Its value is 1238.8247 +
    // 68.1354 = 1306.9601, shown as 1306.96.
    expectTextAt(pic(), "Principal plus interest end year  5.     " + Pound + "1306.96", 80, 165, 20, 1.28, 1);
    EXPECT_TRUE(drawn::hasText(pic(), "Principal after n years = Principal " + Times));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n years")));
    expectTextAt(pic(), "Principle (a) " + Pound + "125", 550, 140, 20, 1.28, 8);
    expectTextAt(pic(), "a " + Times + " (1 + (b/100)) ^c", 120, 260, 20, 1.28, 8);
    // The worked formula in the panel starts from the principal and ends on the same total as the
    // picture.
    EXPECT_TRUE(panel().startsWith("Principal after n years  =    1000 " + Times + " [  1 + "))
        << panel().toStdString();
    EXPECT_TRUE(panel().endsWith("= " + Pound + "1306.96")) << panel().toStdString();
    EXPECT_EQ(calc()->ScaleHeight(), 148);
}

// Sub-topic 6 uses the same defaults. Its total subtracts the initial cost from the end value:
// 1306.96 − 1000 = 306.96.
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
    // Appreciation adds the rate to 100 in the panel, while depreciation subtracts it ("100 - 0"
    // below).
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("100 + 5.50")));
    EXPECT_TRUE(panel().endsWith("= " + Pound + "1306.96")) << panel().toStdString();
    // The brackets are two arcs.
    EXPECT_EQ(calc()->ops(Kind::Arc).size(), 2u);
}

// With no years no row is drawn. The total row moves up by the five missing rows of 20, from 165
// to 65, and shows a gain of £0.
TEST_F(MoneyDrawings, NoYearsGiveNoRowsAndNoGain)
{
    draw(6, { { &Percentages::Years, 0 } });
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("Value year.")).isEmpty());
    expectTextAt(pic(),
        "Total Appreciation = Value end of year  0.  " + Pound + "1000 - Initial cost of " + Pound + "1000 = " + Pound
            + "0",
        30, 65, 20, 1.28, 9);
}

// At rate 0 every year keeps £1000 with a depreciation of £0, and the total is 1000 − 1000 = 0.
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

// At 150% for one year the depreciation is £1500 and the end value is −500, written as £(-500).
// The total 1000 − (−500) gives £1500.
TEST_F(MoneyDrawings, DepreciationBeyondTheWholeValueShowsNegativeMoney)
{
    draw(7, { { &Percentages::RatePercent, 150 }, { &Percentages::Years, 1 } });
    EXPECT_TRUE(drawn::hasText(pic(), "Depreciation year. 1.  =  " + Pound + "1500"));
    EXPECT_TRUE(
        drawn::textsContaining(pic(), "Value end of year  1.  " + Pound + "(-500) = " + Pound + "1500").size() == 1);
}

// With eight years the last row sits at 60 + 20 × 7 = 200, nothing is at 220, and the total
// follows 25 lower at 225.
TEST_F(MoneyDrawings, EightYearsStayAboveTheRule)
{
    draw(5, { { &Percentages::Years, 8 } });
    EXPECT_FALSE(drawn::textAt(pic(), 30 + 20, 200, 1.28).value_or(vb::PictureOp {}).text.isEmpty());
    EXPECT_EQ(drawn::textOf(pic(), 30 + 20, 220, 1.28), drawn::noText());
    EXPECT_TRUE(
        drawn::textOf(pic(), 80 + 20, 225, 1.28).startsWith(QStringLiteral("Principal plus interest end year  8.")));
}

// Past the currency type (about 9.22E+14) the amounts, which a Single holds,
// are shown as any amount below that size: every year's row, the total and the
// end value in the worked formula. Typed through the value entry.
TEST_F(MoneyDrawings, AmountsPastTheCurrencyTypeAreShown)
{
    const struct {
        int subTopic;
        const char* typed;
        QStringList shown;
        QStringList starts; // a text starts so
        QString endValue; // after " = £" in the worked formula
    } cases[] = {
        // A Single holds fifteen nines as 999999986991104.
        { 5, "999999999999999",
            { "Principal year. 1.  " + Pound + "999999986991104", "interest year. 1.  =  " + Pound + "55000000626688",
                "Principal year. 2.  " + Pound + "1.0549999960064E+15",
                "interest year. 2.  =  " + Pound + "58024999780352" },
            { "Principal year. 5.", "interest year. 5.", "Principal plus interest end year  5." },
            "1.30696002456781E+15" },
        // A Single holds 8E14 as 800000003014656; the fourth year starts past the type.
        { 5, "800000000000000", { "Principal year. 1.  " + Pound + "800000003014656" },
            { "Principal year. 4.", "interest year. 4.", "Principal year. 5.", "interest year. 5.",
                "Principal plus interest end year  5." },
            "1.04556804649779E+15" },
        { 6, "999999999999999",
            { "Value year. 1.          " + Pound + "999999986991104",
                "Appreciation year. 1.  =  " + Pound + "55000000626688" },
            { "Value year. 5.", "Appreciation year. 5.", "Total Appreciation = Value end of year  5." },
            "1.30696002456781E+15" },
        { 7, "999999999999999",
            { "Value year. 1.          " + Pound + "999999986991104",
                "Depreciation year. 1.  =  " + Pound + "55000000626688" },
            { "Value year. 5.", "Depreciation year. 5.", "Total Depreciation = Initial cost of" }, "" },
    };
    for (const auto& c : cases) {
        // The trace names the sub-topic and the typed amount, so a failure shows which case it
        // came from.
        SCOPED_TRACE(std::to_string(c.subTopic) + " " + c.typed);
        openSubTopic(w(), c.subTopic);
        // The amount is typed into prompt 0 and goes through the value entry rather than being set
        // directly.
        enterValue(w(), 0, QString::fromLatin1(c.typed));
        for (const QString& text : c.shown)
            EXPECT_TRUE(drawn::hasText(pic(), text)) << text.toStdString();
        for (const QString& start : c.starts) {
            bool found = false;
            for (const auto& op : drawn::texts(pic()))
                found = found || op.text.startsWith(start);
            EXPECT_TRUE(found) << start.toStdString();
        }
        // Depreciation's case gives no end value, so only the "= £" before it is required.
        if (!c.endValue.isEmpty()) {
            EXPECT_TRUE(panel().contains("= " + Pound + c.endValue)) << panel().toStdString();
        } else {
            EXPECT_TRUE(panel().contains("= " + Pound)) << panel().toStdString();
        }
        // The numbers are checked in both the picture and the calculations panel.
        EXPECT_TRUE(noBrokenNumbers(pic()));
        EXPECT_TRUE(noBrokenNumbers(calc()));
    }
}

// At thirteen to fifteen digits each year's second column stands clear of the
// first, inside the picture and clear of the example beside them.
TEST_F(MoneyDrawings, TheYearColumnsStayApartForTheLongestValues)
{
    const struct {
        int subTopic;
        float principal, rate;
        const char* leftStart;
        const char* rightStart;
    } cases[] = {
        { 5, 9e14f, 0, "Principal year.", "interest year." },
        { 5, 1234567890123.0f, 5.5f, "Principal year.", "interest year." },
        { 6, 9e14f, 0, "Value year.", "Appreciation year." },
        { 7, 999999999999999.0f, 5.5f, "Value year.", "Depreciation year." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.subTopic) + " " + std::to_string(c.principal));
        // The principal and rate are set directly here, with the years left at their default of
        // five.
        draw(c.subTopic, { { &Percentages::Principal, c.principal }, { &Percentages::RatePercent, c.rate } });
        std::vector<vb::PictureOp> lefts;
        for (const auto& op : drawn::texts(pic()))
            if (op.text.startsWith(QString::fromLatin1(c.leftStart)))
                lefts.push_back(op);
        ASSERT_EQ(lefts.size(), 5u); // one a year
        for (const auto& left : lefts) {
            // The second column is matched by the same height and its prefix. If several match,
            // the last one found is kept.
            std::optional<vb::PictureOp> right;
            for (const auto& op : drawn::texts(pic()))
                if (op.p1.y() == left.p1.y() && op.text.startsWith(QString::fromLatin1(c.rightStart)))
                    right = op;
            ASSERT_TRUE(right) << left.text.toStdString();
            const QRectF leftInk = textInk(*pic(), left);
            const QRectF rightInk = textInk(*pic(), *right);
            // The inked extents, not the text positions, must leave a gap of at least 8 between
            // the two columns of a row.
            EXPECT_GE(rightInk.left() - leftInk.right(), 8) << left.text.toStdString();
            // Compound interest's example stands to the right of the rows from x 570.
            const double end = c.subTopic == 5 ? 560 : pic()->width() - 2;
            EXPECT_LE(rightInk.right(), end) << right->text.toStdString();
        }
    }
}

// The example beside the years' rows stands at its place where nothing
// reaches it, and goes below the amounts that would run into it.
TEST_F(MoneyDrawings, TheExampleGoesBelowLongAmounts)
{
    // Two separate entries are tried: fifteen nines in the first prompt, and a fifteen-digit
    // decimal in the second.
    for (const std::vector<TypedEntry>& entries : { std::vector<TypedEntry> { { 0, "999999999999999" } },
             std::vector<TypedEntry> { { 1, "9999999.9999999" } } }) {
        SCOPED_TRACE(entries.front().text);
        // No text may go outside the picture or overlap another, at either size.
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 5, entries), QStringList());
    }
    // With the defaults nothing reaches the example, so it stays at its own place.
    draw(5);
    expectTextAt(pic(), QStringLiteral("Example."), 550, 120, 20, 1.28, 8);
    expectTextAt(pic(), QStringLiteral("No Years (c) 7"), 550, 170, 20, 1.28, 8);
}

// Every prompt at its longest at once, at the first size and one Scale Up
// larger: the heading's period goes to a row of its own and the panel's
// bracket and power to the row below, so no text is cut or over another.
TEST_F(MoneyDrawings, EveryPromptAtItsLongestStaysInsideAndClear)
{
    // The main form is loaded before the Scale Up and Scale Down toolbar actions are used.
    MDIForm1::instance().Load();
    const QString nines = QStringLiteral("999999999999999");
    for (bool larger : { false, true }) {
        for (int subTopic : { 5, 6, 7 }) {
            SCOPED_TRACE(testing::Message() << (larger ? "larger" : "first size") << " sub-topic " << subTopic);
            openSubTopic(w(), subTopic);
            // Scale Up is pressed only while Shared.DisplayZoom is below 1. This keeps the later
            // sub-topics of the larger pass from stepping up again.
            if (larger && Shared.DisplayZoom < 1)
                ToolbarButtonAction(toolbar::ScaleUp);
            // All three prompts take fifteen nines at once, so every drawn amount is at its
            // longest.
            for (int prompt = 0; prompt < 3; ++prompt)
                enterValue(w(), prompt, nines);
            EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
            EXPECT_EQ(textsOutsideOrOver(*calc(), 1), QStringList {});
        }
    }
    // One Scale Down is pressed at the end to step back from the larger size.
    ToolbarButtonAction(toolbar::ScaleDown);
}

} // namespace

} // namespace TEST_FILE

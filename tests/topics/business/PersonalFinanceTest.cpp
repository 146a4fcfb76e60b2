// The personal finance window: six sub-topics, each setting up its own values
// to their defaults, drawing its worked calculation on the picture and, with
// the numbers, on the calculations panel. (The text primitives print texts
// without their outer blanks.)
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/business/PersonalFinance.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// Tests the personal finance window through its single shared instance. Each case opens one of the
// six sub-topics, or draws one after changing a field, and then reads back the recorded operations
// on Picture1 and Calcbox. It checks text, colour, position and line width against worked figures
// from the default values. A value typed in one sub-topic stays on the instance until a set-up
// that owns it, or Unload, restores it, so the order of opens matters. measureEvenly swaps in a
// fixed text measure and redraws, so that right-aligned ends can be checked with plain arithmetic.
class PersonalFinanceTest : public TopicsTest {
protected:
    // Every test and helper works on this one object, so fields changed by one case are still
    // there in the next unless a set-up or Unload resets them.
    static PersonalFinance& w() { return PersonalFinance::instance(); }
    // Wraps drawn::firstText; callers treat an empty optional as the text not being on the picture
    // at all.
    static std::optional<vb::PictureOp> text(vb::PictureBox* picture, const QString& wanted)
    {
        return drawn::firstText(picture, wanted);
    }
    // Every text measured as 7 units a character, so right-aligned ends can be checked.
    static void measureEvenly()
    {
        // Sets the scale width to the pixel width so that scale units and measured widths use the
        // same numbers as the 575 and 580 positions checked later.
        w().Picture1()->setScaleWidth(float(w().Picture1()->width()));
        // Every character measures 7 across and every text 12 high, whatever the font; "£342.20"
        // has 7 characters, so it measures 49.
        w().Picture1()->setTextMeasure([](const vb::FontSpec&, const QString& t) { return QSizeF(t.size() * 7, 12); });
        // The sub-topic was already drawn when it opened, with the old measure; this redraw lays
        // the texts out again with the even measure.
        w().results();
    }
};

// Buttons and labels must agree in x and width, so each label sits exactly under its button.
TEST_F(PersonalFinanceTest, EachSubTopicSetsUpItsPromptsLabelsKindsAndCaption)
{
    // Short aliases keep the kinds column readable; textList turns these kind names into the texts
    // that expectPromptRow compares.
    const char* M = InputKinds::Money;
    const char* PD = InputKinds::PositiveDecimal;
    const char* I = InputKinds::Integer;
    // One row per sub-topic: prompts and default labels in button order, the input kind of each
    // prompt, and the heading that follows the fixed caption prefix.
    const struct {
        int subTopic;
        QStringList prompts;
        QStringList labels;
        std::vector<const char*> kinds;
        const char* heading;
    } cases[] = {
        { 0,
            textList({ "Salary", "Deductions", "Basic hrs.", "Hourly rate", "Std OT hrs.", "Std OT rate",
                "High OT hrs.", "High OT rate" }),
            textList({ "£17500.00", "£230.67", "37.50", "£5.90", "7", "1.50", "5", "2" }),
            { M, PD, PD, M, PD, PD, PD, PD }, "Wages and Salaries." },
        { 1, textList({ "Product Cost", "VAT Rate %" }), textList({ "£125.30", "17.50" }), { M, PD },
            "VAT (Value Added Tax)." },
        { 2, textList({ "Cash Price", "Deposit %", "Repayment", "Months" }),
            textList({ "£1475.00", "12.50", "£86.33", "24" }), { M, PD, M, I }, "Hire Purchase and Credit." },
        { 3, textList({ "Principal", "Rate %", "Years" }), textList({ "£15000.00", "4.50", "8" }), { M, PD, I },
            "Simple Interest." },
        { 4, textList({ "£ Sterling", "Exch. Rate" }), textList({ "£250.00", "1.60" }), { M, PD },
            "Foreign Currency Conversion." },
        { 5, textList({ "Income ", "Allowances", "Low tax %", "Low tax band", "High tax %" }),
            textList({ "£1200.00", "£4768.00", "23", "£9200.00", "40" }), { M, M, PD, M, PD }, "Income Tax." },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        // The caption is the fixed prefix, including its three blanks, followed by the heading
        // from the table.
        EXPECT_EQ(w().Caption(), QStringLiteral("PERSONAL FINANCE:   ") + QString::fromUtf8(c.heading));
        // The toolbar mask, draw scale of 1 and offset of 0 are expected to be the same for all
        // six sub-topics.
        EXPECT_EQ(Shared.ToolbarMask(116), 15);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
        EXPECT_EQ(Shared.DrawOffsetX, 0);
        // The trace starts here, so only failures from this point on report the sub-topic number.
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), c.prompts, c.labels, textList(c.kinds));
        // The loop runs over the prompt count, so it checks 8 pairs for the wages and 2 for VAT.
        for (int i = 0; i < int(c.prompts.size()); ++i) {
            EXPECT_EQ((*w().SelectButton())(i).width(), (*w().InputLabel())(i).width());
            EXPECT_EQ((*w().SelectButton())(i).x(), (*w().InputLabel())(i).x());
        }
    }
    // The eight pairs stand in one row, 1310 twips apart, the last ending at 10530.
    openSubTopic(w(), 0);
    // Index 7 is the eighth and last pair, which only the wages sub-topic has.
    const QWidget& last = (*w().SelectButton())(7);
    // 10530 / 15 is exactly 702 pixels; the tolerance of 1 allows for the twip-to-pixel rounding
    // of each widget.
    EXPECT_NEAR(last.x() + last.width(), 10530 / 15, 1);
    // 1310 / 15 truncates to 87 while the true value is 87.33, so either 87 or 88 passes.
    EXPECT_NEAR((*w().SelectButton())(1).x() - (*w().SelectButton())(0).x(), 1310 / 15, 1);
}

// At the defaults: net monthly 17500 / 12 = 1458.33, minus 230.67 = 1227.66; VAT 125.30 × 17.50 /
// 100 = 21.9275, shown as 21.93; interest 15000 × 4.50 × 8 / 100 = 5400; dollars 250 × 1.60 = 400;
// taxable 14400 − 4768 = 9632.
TEST_F(PersonalFinanceTest, EverySubTopicAtTheDefaults)
{
    const struct {
        int subTopic;
        // These are the start of each text, not its centre or end.
        int x, y; // where the text starts on the picture
        const char* text;
        int colour;
    } picture[] = {
        { 0, 50, 20, "Annual Salary = £17500.00", 9 },
        { 0, 50, 80, "Net monthly income = Gross monthly Income - deductions = £1227.66", 9 },
        { 0, 50, 190, "Standard overtime rate = ×1.50", 2 },
        { 0, 50, 380, "Excluding deductions made for National Insurance, Income Tax etc, by the employer.", 0 },
        { 1, 50, 75, "VAT is charged at 17.50%", 12 },
        { 1, 212, 220, "VAT = £21.93", 9 },
        { 1, 50, 260, "Total cost = Cost of product or service + VAT = £147.23", 2 },
        { 2, 50, 240, "Total of repayments = No. months × repayment = £2071.92", 2 },
        { 2, 50, 280, "Credit price = deposit + total of repayments = £2256.29", 12 },
        { 2, 50, 320, "Saving for cash payment = credit price - cash price = £781.29", 1 },
        { 3, 100, 240, "End of year 8. = principal + simple interest = £20400.00", 5 },
        { 4, 50, 75, "US dollar exchange rate 1.60", 9 },
        { 4, 100, 150, "US Dollars = Sterling × exchange rate = $400", 4 },
        { 5, 70, 190, "Annual income = monthly income × 12 = £14400.00", 5 },
        { 5, 70, 220, "Taxable income = annual income - personal allowance = £9632.00", 1 },
        { 5, 70, 320, "Tax payable per annum = tax @ 23% + tax @ 40% = £2288.80", 0 },
    };
    // The sub-topic is reopened for every row, so each row sees freshly set-up defaults.
    for (const auto& c : picture) {
        openSubTopic(w(), c.subTopic);
        const auto op = drawn::textAt(w().Picture1(), c.x, c.y, 1.0);
        // ASSERT stops this row before op is dereferenced; the message names the text that was
        // missing.
        ASSERT_TRUE(op) << c.text;
        EXPECT_EQ(op->text, QString::fromUtf8(c.text));
        // Colours are given as palette indices and compared after paletteColour maps them.
        EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
    }

    // Fractions: the label and the text after it on the row, the numerator
    // above the denominator.
    const struct {
        int subTopic;
        // True selects Calcbox, false selects Picture1, so one table covers the worded fraction on
        // the picture and its numbers on the panel.
        bool panel;
        // This is the row of the label and the trailing text; the numerator and denominator lie
        // off this row, above and below it.
        int y;
        const char* label;
        const char* numerator;
        const char* denominator;
        const char* after;
    } fractions[] = {
        { 0, false, 50, "Gross monthy income =", "Annual Salary", "12", "= £1458.33" },
        { 0, true, 25, "Gross monthy income =", "17500", "12", "= £1458.33" },
        { 1, false, 180, "Amount of VAT to be added =", "Cost of product or service", "100", "× VAT rate" },
        { 1, true, 25, "Amount of VAT to be added =", "125.30", "100", "× 17.50 = £21.93" },
        { 2, false, 200, "Deposit =", "cash price of product", "100", "× percentage deposit = £184.38" },
        { 2, true, 25, "Deposit =", "1475", "100", "× 12.50 = £184.38" },
        { 3, false, 180, "Simple Interest =", "Principal × Rate × Years", "100", "= £5400.00" },
        { 3, true, 25, "Simple Interest =", "15000 × 4.50 × 8", "100", "= £5400.00" },
        { 4, false, 300, "Check from US dollars back to sterling =", "$400", "1.60", "= £250.00" },
        { 5, false, 250, "Tax @ 23% =", "taxable income up to lower tax band", "100", "× lower tax rate = £2116.00" },
        { 5, false, 290, "Tax @ 40% =", "taxable income - lower tax band", "100", "× Higher tax rate = £172.80" },
        { 5, true, 85, "Tax @ 23% =", "9200", "100", "× 23 = £2116.00" },
        { 5, true, 120, "Tax @ 40% =", "9632 - 9200", "100", "× 40 = £172.80" },
    };
    // Hire purchase check: 184.38 + 2071.92 would give 2256.30, yet 2256.29 is expected. The
    // credit price must therefore come from the unrounded deposit, 1475 × 12.50 / 100 = 184.375,
    // with only the sum rounded.
    for (const auto& c : fractions) {
        openSubTopic(w(), c.subTopic);
        vb::PictureBox* picture = c.panel ? w().Calcbox() : w().Picture1();
        // Exactly two texts are expected on the row, so a numerator or denominator drawn on the
        // same y would make this fail.
        EXPECT_EQ(drawn::rowTexts(picture, c.y, 1.0), textList({ c.label, c.after })) << c.subTopic << " y " << c.y;
        const auto numerator = text(picture, QString::fromUtf8(c.numerator));
        ASSERT_TRUE(numerator) << c.subTopic << " y " << c.y;
        bool denominatorBelow = false;
        // A denominator counts only if it matches the expected text and starts strictly below the
        // numerator, less than 30 units lower.
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            denominatorBelow |= op.text == QString::fromUtf8(c.denominator) && op.p1.y() > numerator->p1.y()
                && op.p1.y() < numerator->p1.y() + 30;
        EXPECT_TRUE(denominatorBelow) << c.subTopic << " y " << c.y;
    }

    // The default wages panel: 37.50 × 5.90 = 221.25; 1.50 × 7 × 5.90 = 61.95; 2 × 5 × 5.90 = 59;
    // the total is 342.20. For tax: 9200 × 23 / 100 = 2116 and (9632 − 9200) × 40 / 100 = 172.80.
    const struct {
        int subTopic;
        QStringList lines;
    } panels[] = {
        { 0,
            textList(
                { "Nett monthly income = 1458.33 - 230.67 = £1227.66", "Normal weekly wage = 37.50 × £5.90 = £221.25",
                    "Overtime pay at standard rate = 1.50 × 7 × £5.90 = £61.95",
                    "Overtime pay at higher rate = 2 × 5 × £5.90 = £59.00",
                    "Total wage for week = 221.25 + 61.95 + 59 = £342.20" }) },
        { 1, textList({ "Total cost = 125.30 + 21.93 = £147.23" }) },
        { 2,
            textList({ "Total of repayments = 24 × 86.33 = £2071.92", "Credit price = 184.38 + 2071.92 = £2256.29",
                "Saving for cash payment = 2256.29 - 1475 = £781.29" }) },
        { 3, textList({ "End of year 8. = 15000 + 5400 = £20400.00" }) },
        { 4, textList({ "US Dollars = 250 × 1.60 = $400" }) },
        { 5,
            textList({ "Annual income = 1200 × 12 = £14400.00", "Taxable income = 14400 -  4768 = £9632.00",
                "Tax payable per annum = 2116 + 172.80 = £2288.80" }) },
    };
    for (const auto& c : panels) {
        openSubTopic(w(), c.subTopic);
        // contains is used, so the panel may hold other texts, such as fraction parts, besides
        // these lines.
        const QStringList panel = drawn::allTexts(w().Calcbox());
        for (const QString& t : c.lines)
            EXPECT_TRUE(panel.contains(t)) << c.subTopic << " panel lacks " << t.toStdString();
        // Every text op on the panel, fractions included, must be colour 9 and not bold.
        for (const auto& op : w().Calcbox()->ops(vb::PictureOp::Kind::Text)) {
            EXPECT_EQ(op.colour, paletteColour(9)) << op.text.toStdString();
            EXPECT_FALSE(op.font.bold) << op.text.toStdString();
        }
    }
}

// Only lines of width 3 are collected, in the order they were drawn. The comparison is exact, so
// both the number of rules and their order are checked; the wages sub-topic has just one.
TEST_F(PersonalFinanceTest, RulesAtEachDrawingsRows)
{
    const struct {
        int subTopic;
        std::vector<double> rows;
    } cases[] = {
        { 0, { 110 } },
        { 1, { 25, 115, 330 } },
        { 2, { 25, 160, 360 } },
        { 3, { 25, 125, 295 } },
        { 4, { 25, 115, 250 } },
        { 5, { 10, 165, 360 } },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        std::vector<double> rows;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
            if (op.width == 3)
                rows.push_back(op.p1.y());
        EXPECT_EQ(rows, c.rows) << c.subTopic;
    }
}

// With each character 7 wide, the total is right-aligned to end at 580 and its label to end at
// 575, leaving a 5-unit gap. A width-2 line of the total's width is drawn at y 330, 5 above the
// row at 335.
TEST_F(PersonalFinanceTest, WeeklyTotalEndsAtTheRightWithItsLineAbove)
{
    const struct {
        const char* what;
        std::function<void()> values;
        const char* total; // empty: M of 0 prints nothing
        const char* standard; // the standard overtime's end of row 290
    } cases[] = {
        { "defaults", [] {}, "£342.20", "£61.95" },
        { "no standard overtime", [] { w().StdOvertimeHours = 0; }, "£280.25", "0.00" },
        { "hourly rate 0", [] { w().HourlyRate = 0; }, "", "0.00" },
    };
    // Each case's lambda changes one input of the wages sub-topic before the checks run.
    for (const auto& c : cases) {
        drawWith(w(), 0, c.values);
        measureEvenly();
        const QString total = QString::fromUtf8(c.total);
        // For example, "£342.20" gives 7 × 7 = 49, and the empty total for an hourly rate of 0
        // gives 0.
        const int width = int(total.size()) * 7;
        const auto label = text(w().Picture1(), QStringLiteral("Total wage for week ="));
        ASSERT_TRUE(label) << c.what;
        // Worked: 575 − 49 = 526 for the defaults; with no total printed, the label ends at 575
        // itself.
        EXPECT_DOUBLE_EQ(label->p1.x() + 7 * label->text.size(), 575 - width) << c.what;
        EXPECT_DOUBLE_EQ(label->p1.y(), 335) << c.what;
        if (!total.isEmpty()) {
            const auto op = text(w().Picture1(), total);
            ASSERT_TRUE(op) << c.what;
            // The total starts at 580 − width, 531 for the defaults, so its end lands exactly on
            // 580.
            EXPECT_DOUBLE_EQ(op->p1.x() + width, 580) << c.what;
            EXPECT_EQ(op->colour, paletteColour(1)) << c.what;
        }
        std::optional<vb::PictureOp> line;
        // If more than one width-2 line were drawn, the last one would be kept.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
            if (op.width == 2)
                line = op;
        ASSERT_TRUE(line) << c.what;
        EXPECT_DOUBLE_EQ(line->p1.x(), 580) << c.what;
        EXPECT_DOUBLE_EQ(line->p1.y(), 330) << c.what;
        // The line runs right to left, from 580 back to the total's start; with width 0 it shrinks
        // to a point at 580.
        EXPECT_DOUBLE_EQ(line->p2.x(), 580 - width) << c.what;
        EXPECT_DOUBLE_EQ(line->p2.y(), 330) << c.what;
        EXPECT_EQ(line->colour, paletteColour(1)) << c.what;
        const QStringList standardRow = drawn::rowTexts(w().Picture1(), 290, 1.0);
        ASSERT_FALSE(standardRow.isEmpty()) << c.what;
        // Without standard overtime the row ends in "0.00", with no pound sign, unlike the other
        // amounts.
        EXPECT_TRUE(standardRow.last().endsWith(QString::fromUtf8(c.standard))) << c.what;
        // Closing the window between cases ensures the next drawWith starts from a fresh open
        // rather than from this case's changed field.
        w().Unload();
    }
    // On the panel the zero hours still appear in the product, and the total becomes 221.25 + 0 +
    // 59 = 280.25.
    drawWith(w(), 0, [] { w().StdOvertimeHours = 0; });
    EXPECT_TRUE(drawn::allTexts(w().Calcbox())
                    .contains(QStringLiteral("Overtime pay at standard rate = 1.50 × 0 × £5.90 = 0.00")));
    EXPECT_TRUE(
        drawn::allTexts(w().Calcbox()).contains(QStringLiteral("Total wage for week = 221.25 + 0 + 59 = £280.25")));
}

// Entry goes through enterValue. Only VAT, deposit, interest and the two tax rates are clamped to
// 100. Exactly 100 is accepted without a message, while exchange rate, overtime rate and salary
// keep 150 or 150000 as typed.
TEST_F(PersonalFinanceTest, OnlyThePercentagesAreLimitedTo100)
{
    const struct {
        int subTopic;
        int button;
        const char* typed;
        // A pointer to member, so one loop can read whichever float field each case targets.
        float PersonalFinance::*field;
        float held;
        const char* label; // rewritten by the range check; none: as the value entry wrote it
        bool message;
    } cases[] = {
        { 1, 1, "150", &PersonalFinance::VatRate, 100, "100", true },
        { 2, 1, "150", &PersonalFinance::DepositPercent, 100, "100", true },
        { 3, 1, "150", &PersonalFinance::InterestRate, 100, "100", true },
        { 5, 2, "150", &PersonalFinance::LowTaxRate, 100, "100", true },
        { 5, 4, "150", &PersonalFinance::HighTaxRate, 100, "100", true },
        { 5, 4, "100", &PersonalFinance::HighTaxRate, 100, "100", false },
        { 4, 1, "150", &PersonalFinance::ExchangeRate, 150, nullptr, false },
        { 0, 5, "150", &PersonalFinance::StdOvertimeRate, 150, nullptr, false },
        { 0, 0, "150000", &PersonalFinance::Salary, 150000, nullptr, false },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        // Messages are cleared first, so the count below refers only to this entry.
        messages.clear();
        enterValue(w(), c.button, QString::fromLatin1(c.typed));
        // Reads the field through the member pointer on the shared instance.
        EXPECT_FLOAT_EQ(w().*c.field, c.held) << c.subTopic << " " << c.button;
        if (c.label) {
            EXPECT_EQ(label(w(), c.button), QString::fromUtf8(c.label)) << c.subTopic << " " << c.button;
        }
        // ASSERT guards the index into messages when a message is expected.
        ASSERT_EQ(messages.messages().size(), c.message ? 1u : 0u) << c.subTopic << " " << c.button;
        if (c.message) {
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages.messages()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to 100"));
        }
    }
    // VAT clamped to 100: 125.30 × 100 / 100 = 125.30, and the total becomes 125.30 + 125.30 =
    // 250.60, both on the picture and in the fields.
    openSubTopic(w(), 1);
    enterValue(w(), 1, QStringLiteral("150"));
    // Same position as the VAT row at the defaults, so the clamped value replaces the drawn result
    // in place.
    EXPECT_EQ(drawn::textAt(w().Picture1(), 212, 220, 1.0)->text, QStringLiteral("VAT = £125.30"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Total cost = Cost of product or service + VAT = £250.60")));
    EXPECT_FLOAT_EQ(w().VatAmount, 125.3f);
    EXPECT_FLOAT_EQ(w().TotalCost, 250.6f);
}

TEST_F(PersonalFinanceTest, AMoneyValueOf0IsLabelledInPounds)
{
    // The value entry writes a money value of 0 as the empty currency text.
    openSubTopic(w(), 2);
    // typeValue with an empty text gives a cash price of 0, while the button label is rewritten as
    // "£0.00".
    typeValue(w(), 0, QString());
    EXPECT_FLOAT_EQ(w().CashPrice, 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("£0.00"));
    // With an empty amount, the picture line shows only its words.
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Cash Price of product =")));
    typeValue(w(), 0, QStringLiteral("1200"));
    EXPECT_FLOAT_EQ(w().CashPrice, 1200);
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Cash Price of product = £1200.00")));
}

// Order matters here. VAT is set to 5 first. The salary of 20000 must survive a redraw and opening
// the income tax sub-topic. Only reopening the wages sub-topic brings back 17500, and VatRate
// stays 5 throughout.
TEST_F(PersonalFinanceTest, EverySetUpRestoresTheDefaultsOfItsOwnSubTopicOnly)
{
    openSubTopic(w(), 1);
    enterValue(w(), 1, QStringLiteral("5"));
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("20000"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Annual Salary = £20000.00")));
    // A redraw (resize, zoom, print) keeps what was typed.
    w().results();
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Annual Salary = £20000.00")));

    // Opening the income tax sub-topic leaves the salary untouched; it is not one of that
    // sub-topic's fields.
    openSubTopic(w(), 5);
    EXPECT_FLOAT_EQ(w().Salary, 20000);
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("£17500.00"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Annual Salary = £17500.00")));
    // The VAT rate typed earlier is not the wages' to restore.
    EXPECT_FLOAT_EQ(w().VatRate, 5);

    // Reopening the same sub-topic also restores its defaults, not only switching from another
    // one.
    enterValue(w(), 0, QStringLiteral("20000"));
    openSubTopic(w(), 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("£17500.00"));
    EXPECT_FLOAT_EQ(w().Salary, 17500);
}

// At 1000 a month, 12000 − 4768 = 7232 falls below the 9200 band, so 7232 × 23 / 100 = 1663.36 and
// the higher rate adds nothing. At 300 a month, 3600 − 4768 is negative and the amounts are left
// blank.
TEST_F(PersonalFinanceTest, IncomeTaxBelowTheBandHasNoHigherRateAmount)
{
    const struct {
        const char* what;
        float monthly;
        QStringList picture;
        QStringList panel;
    } cases[] = {
        { "monthly 1000", 1000,
            textList({ "Taxable income = annual income - personal allowance = £7232.00", "× lower tax rate = £1663.36",
                "× Higher tax rate =", "Tax payable per annum = tax @ 23% + tax @ 40% = £1663.36" }),
            textList({ "7232", "0", "× 40 =", "Tax payable per annum = 1663.36 + 0 = £1663.36" }) },
        { "below the allowances", 300,
            textList({ "Taxable income = annual income - personal allowance =", "× lower tax rate =",
                "Tax payable per annum = tax @ 23% + tax @ 40% =" }),
            textList({ "Taxable income = 3600 -  4768 =", "Tax payable per annum = 0 + 0 =" }) },
    };
    for (const auto& c : cases) {
        drawWith(w(), 5, [&] { w().MonthlyIncome = c.monthly; });
        const QStringList picture = drawn::allTexts(w().Picture1());
        for (const QString& t : c.picture)
            EXPECT_TRUE(picture.contains(t)) << c.what << " picture lacks " << t.toStdString();
        const QStringList panel = drawn::allTexts(w().Calcbox());
        for (const QString& t : c.panel)
            EXPECT_TRUE(panel.contains(t)) << c.what << " panel lacks " << t.toStdString();
        // Bracketed negatives, the "(-" form, must appear nowhere on the picture or the panel,
        // even when the taxable income falls below zero.
        for (const QString& t : picture + panel)
            EXPECT_FALSE(t.contains(QStringLiteral("(-"))) << c.what << " " << t.toStdString();
        // The annual income is stored as the monthly figure times 12, whether or not tax amounts
        // are printed.
        EXPECT_FLOAT_EQ(w().AnnualIncome, c.monthly * 12) << c.what;
    }
}

// One month's repayment gives 184.375 + 86.33 = 270.705, shown as 270.71. The saving is 270.705 −
// 1475 = −1204.295, printed as £-1204.29 with the sign after the pound sign. 3e38 is near the
// largest float, so 250 × 3e38 overflows.
TEST_F(PersonalFinanceTest, ZeroAndNegativeAmounts)
{
    const struct {
        const char* what;
        int subTopic;
        std::function<void()> values;
        QStringList present;
        QStringList absent; // texts that must not be drawn
    } cases[] = {
        { "cash price 0", 2, [] { w().CashPrice = 0; }, textList({ "Cash Price of product =" }), {} },
        { "credit below cash", 2, [] { w().Months = 1; },
            textList({ "Saving for cash payment = credit price - cash price = £-1204.29",
                "Saving for cash payment = 270.71 - 1475 = £-1204.29" }),
            {} },
        { "deductions 0", 0, [] { w().Deductions = 0; },
            textList({ "Net monthly income = Gross monthly Income - deductions = £1458.33",
                "Nett monthly income = 1458.33 - 0 = £1458.33" }),
            {} },
        { "rate beyond a Single", 4, [] { w().ExchangeRate = 3e38f; }, textList({ "Currency in Sterling = £250.00" }),
            textList({ "US Dollars = Sterling × exchange rate = $", "Check from US dollars back to sterling =" }) },
    };
    for (const auto& c : cases) {
        drawWith(w(), c.subTopic, c.values);
        // Picture and panel texts are pooled, so "present" may be found on either one.
        const QStringList drawnTexts = drawn::allTexts(w().Picture1()) + drawn::allTexts(w().Calcbox());
        for (const QString& t : c.present)
            EXPECT_TRUE(drawnTexts.contains(t)) << c.what << " lacks " << t.toStdString();
        for (const QString& t : drawnTexts) {
            // No case may print an overflowed value, whatever case-insensitive spelling of "inf"
            // it would take.
            EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
            for (const QString& gone : c.absent)
                EXPECT_FALSE(t.startsWith(gone)) << c.what << " drew " << t.toStdString();
        }
        // None of these values may raise a message box.
        EXPECT_TRUE(messages.messages().empty()) << c.what;
    }
}

// The income tax lines with the longest amounts: a tax line too long for
// the picture goes on below its fraction, and the lines under it move down,
// at the window's size and one Scale Up larger.
TEST_F(PersonalFinanceTest, LongTaxAmountsStandClearInsideThePicture)
{
    // Fifteen nines, typed into one prompt at a time.
    const char* Nines = "999999999999999";
    // Each of the five income tax prompts is tested alone, both unscaled and after a Scale Up; an
    // empty list means no text was reported.
    for (int prompt = 0; prompt < 5; ++prompt)
        for (const bool scaledUp : { false, true }) {
            SCOPED_TRACE(testing::Message()
                << "prompt " << prompt << (scaledUp ? " after a Scale Up" : " at the window's size"));
            EXPECT_EQ(textsOutsideOrOverOnRoad(w(), 5, scaledUp, { { prompt, Nines } }), QStringList {});
        }
}

// Every prompt at its longest at once: the credit purchase's lines and the
// dollar amount on the panel go on below where they would pass the edge, at
// the window's size and one Scale Up larger.
TEST_F(PersonalFinanceTest, LongCreditAndDollarLinesBreakInsideTheirPanels)
{
    // Here all prompts of a sub-topic take the long figure together, unlike the one-at-a-time loop
    // in the tax test.
    const char* Nines = "999999999999999";
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
    } cases[] = {
        { 2, { { 0, Nines }, { 1, Nines }, { 2, Nines }, { 3, Nines } } },
        { 4, { { 0, Nines }, { 1, Nines } } },
    };
    for (const auto& c : cases)
        for (const bool scaledUp : { false, true }) {
            SCOPED_TRACE(testing::Message()
                << "sub-topic " << c.subTopic << (scaledUp ? " after a Scale Up" : " at the window's size"));
            EXPECT_EQ(textsOutsideOrOverOnRoad(w(), c.subTopic, scaledUp, c.entries), QStringList {});
        }
}

TEST_F(PersonalFinanceTest, TheoryParagraphsPerSubTopic)
{
    // Paragraph counts indexed by sub-topic number; the interest sub-topic has 3 and currency
    // conversion only 2.
    const int paragraphs[] = { 4, 4, 4, 3, 2, 4 };
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        const QString texts[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[subTopic]) << subTopic << " " << i;
        // The theory window takes its caption from the personal finance window.
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    }
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText3,
        QStringLiteral("Determining the additional VAT that is to be added is a simple percentage calculation."));
}

} // namespace

} // namespace TEST_FILE

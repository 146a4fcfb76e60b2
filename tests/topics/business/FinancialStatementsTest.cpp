// The four statements drawn from the amounts, read from the recorded picture:
// texts, colours, sizes and fixed positions exactly (a text measure of 7 units
// a bold character, 6 a plain one), today's date fixed.
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/business/Accounts.h"

#include <QDateTime>

namespace TEST_FILE {

namespace {

class FinancialStatementsTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        // The clock is fixed so that every heading ends in "Nov 17 2025"; without it the expected
        // heading texts would change with the day the tests run.
        vb::setDateTimeClock([] { return QDateTime(QDate(2025, 11, 17), QTime(10, 30)); });
    }
    // Each test reads back the single Accounts window, so every figure a test sets stays in its
    // fields until another test sets it or unloads the window.
    static Accounts& w() { return Accounts::instance(); }

    // Opens the statement with a measured text width (a unit a pixel across),
    // and draws it again.
    void draw(
        int subTopic, const std::function<void()>& values = [] {})
    {
        // values() runs after the statement is opened and measured but before results(), so any
        // field it assigns is in place when the statement is drawn again.
        openSubTopic(w(), subTopic);
        vb::PictureBox* picture = w().Picture1();
        // With the scale width equal to the pixel width, one scale unit is one pixel, so the
        // positions tested below are pixel positions.
        picture->setScaleWidth(float(picture->width()));
        // Every text measures 7 units a character when bold and 6 when plain, 12 high, so widths
        // and centred positions can be worked out exactly.
        picture->setTextMeasure(
            [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
        values();
        // Messages are cleared just before drawing, so only messages raised by this drawing remain
        // for the check in the balance sheet test.
        messages.clear();
        w().results();
    }
    static std::vector<vb::PictureOp> textOps(const QString& text)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.text == text)
                out.push_back(op);
        return out;
    }
    // The one text with its right end at `right` on row y.
    static std::optional<vb::PictureOp> endingAt(const QString& text, int right, int y)
    {
        // The right end is the start plus 7 per character, the bold width, within 0.6 for
        // rounding; for example "22500" ending at 555 starts at 520.
        for (const auto& op : textOps(text))
            if (std::abs(op.p1.y() - y) < 0.6 && std::abs(op.p1.x() + 7 * text.size() - right) < 0.6)
                return op;
        return std::nullopt;
    }
    // As the expected strings show, the texts on row y in that colour come back joined with
    // nothing between, such as "Gross Profit4700".
    static QString row(int y, int colour) { return drawn::line(w().Picture1(), y, colour, 1.0); }
    static bool anyNonNumber()
    {
        // "inf" is matched in any case and "nan" only in lower case, catching an overflowed figure
        // printed as text.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) || op.text.contains(QStringLiteral("nan")))
                return true;
        return false;
    }
};

TEST_F(FinancialStatementsTest, HeadingsCarryTheStatementAndTodaysDate)
{
    const struct {
        int subTopic;
        const char* heading;
        int colour;
        bool innerPound;
    } cases[] = {
        { 0, "Trading account of 'My Business' for the period ending Nov 17 2025.", 2, true },
        { 1, "Profit and Loss account of 'My Business' for the period ending Nov 17 2025.", 9, true },
        { 2, "Appropriation account of 'My Business' for the period ending Nov 17 2025.", 3, false },
        { 3, "Balance Sheet of 'My Business' for the period ending Nov 17 2025.", 2, true },
    };
    for (const auto& c : cases) {
        draw(c.subTopic);
        const auto ops = textOps(QString::fromLatin1(c.heading));
        ASSERT_EQ(ops.size(), 1u) << c.heading;
        // Headings are centred on x 350: the 65-character balance sheet heading is 455 units wide
        // in bold, so it starts at 350 - 227.5 = 122.5.
        EXPECT_DOUBLE_EQ(ops[0].p1.x(), 350 - 7 * qstrlen(c.heading) / 2.0) << c.heading;
        EXPECT_DOUBLE_EQ(ops[0].p1.y(), 10) << c.heading;
        EXPECT_EQ(ops[0].colour, paletteColour(c.colour)) << c.heading;
        EXPECT_TRUE(ops[0].font.bold) << c.heading;
        EXPECT_FLOAT_EQ(ops[0].font.size, 11) << c.heading;
        // Every statement has a "£" over the outer column at x 525; only the appropriation account
        // has none over the inner column at x 375.
        EXPECT_EQ(drawn::textAt(w().Picture1(), 375, 50, 1.0).has_value(), c.innerPound) << c.subTopic;
        const auto pound = drawn::textAt(w().Picture1(), 525, 50, 1.0);
        ASSERT_TRUE(pound) << c.subTopic;
        EXPECT_EQ(pound->text, QStringLiteral("£"));
        EXPECT_EQ(pound->colour, paletteColour(0));
        // The calculations panel is current at the end, and empty.
        EXPECT_TRUE(w().Calcbox()->ops(vb::PictureOp::Kind::Text).empty()) << c.subTopic;
    }
}

TEST_F(FinancialStatementsTest, TradingAccountAtTheDefaults)
{
    draw(0);
    // Inner amounts end at x 405 and outer ones at x 555: cost of sales is 6400 + 17000 - 5600 =
    // 17800, and gross profit is 22500 - 17800 = 4700.
    EXPECT_TRUE(endingAt(QStringLiteral("22500"), 555, 80));
    EXPECT_TRUE(endingAt(QStringLiteral("6400"), 405, 145));
    EXPECT_TRUE(endingAt(QStringLiteral("17000"), 405, 165));
    EXPECT_TRUE(endingAt(QStringLiteral("5600"), 405, 185));
    EXPECT_TRUE(endingAt(QStringLiteral("17800"), 555, 185));
    EXPECT_EQ(row(235, 0), QStringLiteral("Gross Profit4700"));
    EXPECT_TRUE(endingAt(QStringLiteral("4700"), 555, 235));
    EXPECT_EQ(row(80, 12), QStringLiteral("Sales turnover22500"));
    EXPECT_EQ(row(125, 9), QStringLiteral("Less cost of goods sold (cost of sales)"));
    const auto working = drawn::textAt(w().Picture1(), 125, 340, 1.0);
    ASSERT_TRUE(working);
    EXPECT_EQ(working->text, QStringLiteral("Cost of sales (cost of goods sold) = 6400 + 17000 - 5600 = 17800"));
    EXPECT_EQ(working->colour, paletteColour(9));
    EXPECT_TRUE(working->font.bold);
    const auto carried = drawn::textAt(w().Picture1(), 350, 265, 1.0);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->text, QStringLiteral("Gross Profit carried forward to the Profit and Loss account."));
    EXPECT_FLOAT_EQ(carried->font.size, 8);
    EXPECT_FALSE(carried->font.bold);
    const auto note = drawn::textAt(w().Picture1(), 50, 375, 1.0);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->colour, paletteColour(6));
    EXPECT_FLOAT_EQ(w().GrossProfit, 4700);
}

// Every rule runs from x 95 to x 595, level, in palette colour 1; the y values must also come in
// drawing order.
TEST_F(FinancialStatementsTest, TheRulesOfEachStatement)
{
    const struct {
        int subTopic;
        std::vector<int> rows;
    } cases[] = { { 0, { 110, 215 } }, { 1, { 110, 255 } }, { 2, { 110, 155, 200, 245 } },
        { 3, { 90, 120, 150, 180, 210, 240, 270, 300, 330, 360 } } };
    for (const auto& c : cases) {
        draw(c.subTopic);
        std::vector<int> rules;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line)) {
            EXPECT_EQ(op.p1.x(), 95) << c.subTopic;
            EXPECT_EQ(op.p2.x(), 595) << c.subTopic;
            EXPECT_EQ(op.p1.y(), op.p2.y()) << c.subTopic;
            EXPECT_EQ(op.colour, paletteColour(1)) << c.subTopic;
            rules.push_back(int(op.p1.y()));
        }
        EXPECT_EQ(rules, c.rows) << c.subTopic;
    }
}

// Each case unloads first, so only the visits listed feed forward. Drawn alone, the Profit and
// Loss account starts from 23100 and gives 23100 - 16200 = 6900; after the trading account it
// starts from 4700 and gives -11500, shown as "(-11500)". In every appropriation case here, tax is
// 2015 and the part not retained 4500: 9100 gives 7085 and 2585, 6900 gives 4885 and 385, -11500
// gives -18015.
TEST_F(FinancialStatementsTest, EachAccountCarriesItsBottomLineIntoTheNext)
{
    const struct {
        std::vector<int> visits; // sub-topics drawn in order (a fresh load each case)
        int y;
        int colour;
        const char* row;
    } cases[] = {
        { { 1 }, 80, 0, "Gross Profit (from trading account)23100" },
        { { 1 }, 225, 12, "Depreciation130016200" },
        { { 1 }, 270, 0, "Profit before tax (net profit)6900" },
        { { 0, 1 }, 80, 0, "Gross Profit (from trading account)4700" },
        { { 0, 1 }, 270, 0, "Profit before tax (net profit)(-11500)" },
        { { 2 }, 80, 0, "Profit before Tax (from Profit and Loss account)9100" },
        { { 2 }, 170, 1, "Profit after Tax7085" },
        { { 2 }, 260, 12, "Retained Profit2585" },
        { { 1, 2 }, 80, 0, "Profit before Tax (from Profit and Loss account)6900" },
        { { 1, 2 }, 170, 1, "Profit after Tax4885" },
        { { 1, 2 }, 260, 12, "Retained Profit385" },
        { { 0, 1, 2 }, 260, 12, "Retained Profit(-18015)" },
    };
    for (const auto& c : cases) {
        w().Unload();
        for (int subTopic : c.visits)
            draw(subTopic);
        EXPECT_EQ(row(c.y, c.colour), QString::fromLatin1(c.row)) << c.row;
    }
    // This is read after the last case, which drew the appropriation account, and is checked at
    // the end: that account has no working line.
    const auto working = drawn::textAt(w().Picture1(), 125, 340, 1.0);
    w().Unload();
    draw(1);
    const auto expenses = drawn::textAt(w().Picture1(), 125, 340, 1.0);
    ASSERT_TRUE(expenses);
    // The five expenses add up to 16200, the figure subtracted from the gross profit above.
    EXPECT_EQ(expenses->text, QStringLiteral("Total expenses = 7100 + 1950 + 3750 + 2100 + 1300 = 16200"));
    EXPECT_EQ(expenses->colour, paletteColour(12));
    EXPECT_FLOAT_EQ(w().ProfitBeforeTax, 6900);
    EXPECT_FALSE(working) << "the appropriation account has no working line";
}

// A profit typed into the appropriation account holds only until the Profit and Loss account is
// drawn again, after which both the row and the first value label show 6900.
TEST_F(FinancialStatementsTest, AProfitTypedIsReplacedWhenTheAccountBeforeItIsDrawn)
{
    draw(2);
    enterValue(w(), 0, QStringLiteral("5000"));
    EXPECT_EQ(row(80, 0), QStringLiteral("Profit before Tax (from Profit and Loss account)5000"));
    draw(1);
    draw(2);
    EXPECT_EQ(row(80, 0), QStringLiteral("Profit before Tax (from Profit and Loss account)6900"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("6900"));
}

// The longest label ends clear of the first amount column, and each side
// heading's second line clear of the first's underline: at least a few
// pixels apart in the fonts drawn, not touching.
TEST_F(FinancialStatementsTest, BalanceSheetTextsStandApart)
{
    // At least 3 pixels of space between the inks; Machinery is set to a seven-digit figure so its
    // amount comes wider than the default 125000.
    constexpr double Clear = 3;
    draw(3, [] { w().Machinery = 1250000; });
    const vb::PictureBox& picture = *w().Picture1();
    const struct {
        const char* first;
        const char* second;
        bool across; // side by side, else one above the other
    } cases[] = { { "Machinery, Vehicles and Equipment", "1250000", true }, { "Fixed Assets", "Long-term", false },
        { "Current Assets", "Short-term", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const auto first = textInk(picture, QString::fromLatin1(c.first));
        const auto second = textInk(picture, QString::fromLatin1(c.second));
        ASSERT_TRUE(first && second);
        if (c.across) {
            EXPECT_GE(second->left() - first->right(), Clear);
        } else {
            EXPECT_GE(second->top() - first->bottom(), Clear);
        }
    }
}

// Property 197000 and machinery 125000 make 322000 of fixed assets; adding 109000 of working
// capital gives 431000 employed. Reserves plus 55000 give the reserves row (175000 or 155000), and
// adding 256000 gives the total (431000 or 411000), while assets employed stay at 431000.
TEST_F(FinancialStatementsTest, BalanceSheetAtTheDefaultsAndWithReservesChanged)
{
    const struct {
        float reserves;
        const char* reservesRow;
        const char* total;
    } cases[] = { { 120000, "Reserves120000175000", "431000" }, { 100000, "Reserves100000155000", "411000" } };
    for (const auto& c : cases) {
        draw(3, [&] { w().Reserves = c.reserves; });
        EXPECT_EQ(row(70, 12), QStringLiteral("Fixed AssetsProperty (Land and Buildings)197000"));
        EXPECT_EQ(row(100, 12), QStringLiteral("Machinery, Vehicles and Equipment125000322000"));
        EXPECT_EQ(row(190, 12), QStringLiteral("Current Liabilities(-43000)"));
        EXPECT_EQ(row(220, 12), QStringLiteral("Net Current Asetts   (Working Capital)109000"));
        EXPECT_EQ(row(250, 12), QStringLiteral("Assets Employed431000"));
        EXPECT_TRUE(endingAt(QStringLiteral("256000"), 405, 280));
        EXPECT_TRUE(endingAt(QStringLiteral("256000"), 555, 280));
        EXPECT_EQ(row(340, 9), QString::fromLatin1(c.reservesRow));
        EXPECT_EQ(row(370, 9), QStringLiteral("Total Capital Employed") + QString::fromLatin1(c.total));
        EXPECT_TRUE(endingAt(QString::fromLatin1(c.total), 555, 370));
        EXPECT_TRUE(messages.messages().empty());
    }
    const struct {
        int y;
        const char* text;
        int colour;
    } headings[] = { { 70, "Fixed Assets", 12 }, { 83, "Long-term", 12 }, { 130, "Current Assets", 12 },
        { 143, "Short-term", 12 }, { 280, "Sources of", 9 }, { 295, "Finance", 9 } };
    for (const auto& h : headings) {
        // All six side headings start at x 10, in bold, underlined, size 8.
        const auto op = drawn::textAt(w().Picture1(), 10, h.y, 1.0);
        ASSERT_TRUE(op) << h.text;
        EXPECT_EQ(op->text, QString::fromLatin1(h.text));
        EXPECT_EQ(op->colour, paletteColour(h.colour)) << h.text;
        EXPECT_FLOAT_EQ(op->font.size, 8) << h.text;
        EXPECT_TRUE(op->font.bold) << h.text;
        EXPECT_TRUE(op->font.underline) << h.text;
    }
}

TEST_F(FinancialStatementsTest, PositiveLiabilitiesRaiseTheNetCurrentAssets)
{
    // With liabilities at +43000 the working capital is 152000 + 43000 = 195000 rather than 152000
    // - 43000 = 109000, so the liabilities are added as entered; 322000 + 195000 = 517000.
    draw(3, [] { w().Liabilities = 43000; });
    EXPECT_EQ(row(220, 12), QStringLiteral("Net Current Asetts   (Working Capital)195000"));
    EXPECT_EQ(row(250, 12), QStringLiteral("Assets Employed517000"));
}

TEST_F(FinancialStatementsTest, ANegativeCostOfSalesAndAFigureBeyondTheSingleRange)
{
    // A closing stock of 30000 makes cost of sales 6400 + 17000 - 30000 = -6600, shown in
    // brackets, and gross profit 22500 + 6600 = 29100.
    draw(0, [] { w().ClosingStock = 30000; });
    EXPECT_TRUE(endingAt(QStringLiteral("(-6600)"), 555, 185));
    EXPECT_EQ(row(235, 0), QStringLiteral("Gross Profit29100"));

    // Two amounts whose sum no Single holds: the figures built on it are left
    // out (and GrossProfit keeps its value); the rest of the statement stands.
    w().Unload();
    // 3e38 + 3e38 is beyond the largest float, so cost of sales has no value: the gross profit row
    // keeps only its label and the working line is not drawn.
    draw(0, [] {
        w().OpeningStock = 3e38f;
        w().Purchases = 3e38f;
    });
    EXPECT_FALSE(anyNonNumber());
    EXPECT_EQ(row(235, 0), QStringLiteral("Gross Profit"));
    EXPECT_TRUE(endingAt(QStringLiteral("22500"), 555, 80));
    EXPECT_FALSE(drawn::textAt(w().Picture1(), 125, 340, 1.0));
    EXPECT_FLOAT_EQ(w().GrossProfit, 4700); // from the drawing at the defaults before
}

} // namespace

} // namespace TEST_FILE

// The ratio window: mark-up and margin, then twelve accounting ratios, each
// with its figures as input lines, the formula in words with its result, and
// the working with the numbers on the calculations panel. (The text
// primitives print texts without their outer blanks.)
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/business/RatioAnalysis.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// Tests the ratio window, sub-topics 0 to 12, through its shared instance: set-up of prompts,
// labels, kinds and captions, then results at the defaults checked by the tail of each drawn row
// and by panel texts. It also covers right-aligned input lines, results left out when a divisor is
// 0, and negative figures shown in brackets. The Sales figure is held across sub-topics until
// Unload, so tests that change it close the window afterwards. Times is the multiplication sign
// that ends many formula rows, built from its code point so the comparisons match what is drawn.
const QString Times = QString(QChar(0x00D7));

class RatioAnalysisTest : public TopicsTest {
protected:
    // Every test works on this one instance, so a figure typed in one test case stays until
    // Unload.
    static RatioAnalysis& w() { return RatioAnalysis::instance(); }
    static std::optional<vb::PictureOp> text(vb::PictureBox* picture, const QString& wanted)
    {
        return drawn::firstText(picture, wanted);
    }
};

// Buttons start at (120 + 2040 × i) / 15 and are 2050 / 15 wide. In integer pixels that is x = 8,
// 144, 280 with width 136, exactly the step, so neighbouring buttons touch.
TEST_F(RatioAnalysisTest, EachSubTopicSetsUpItsPromptsLabelsKindsAndCaption)
{
    // Every ratio takes Decimal, which admits negatives, except the shareholder earnings and
    // price-earnings figures.
    const char* D = InputKinds::Decimal;
    const char* PD = InputKinds::PositiveDecimal;
    const char* PI = InputKinds::PositiveInteger;
    const struct {
        int subTopic;
        QStringList prompts;
        QStringList labels;
        std::vector<const char*> kinds;
        const char* heading;
    } cases[] = {
        { 0, textList({ "Cost Price", "Profit" }), textList({ "47.50", "10" }), { D, D }, "Mark-up and Margin." },
        { 1, textList({ "Gross Profit", "Sales" }), textList({ "5725", "23250" }), { D, D },
            "Profitability Ratio - Gross Profit Margin" },
        { 2, textList({ "Net Profit", "Sales Turnover" }), textList({ "8750", "23250" }), { D, D },
            "Profitability Ratio - Net Profit Margin" },
        { 3, textList({ "Operating. Profit", "Capital Employed" }), textList({ "4250", "16000" }), { D, D },
            "Profitability Ratio - ROCE Return on Capital Employed" },
        { 4, textList({ "Cost of Goods Sold", "Opening Stock", "Closing Stock" }),
            textList({ "25000", "5000", "9500" }), { D, D, D }, "Activity Ratio - Rate of Stock Turnover" },
        { 5, textList({ "Debtors", "Sales Turnover" }), textList({ "4485", "23250" }), { D, D },
            "Activity Ratio - Debtors Collection Period (turnover)" },
        { 6, textList({ "Sales Turnover", "Assets Employed" }), textList({ "23250", "147600" }), { D, D },
            "Activity Ratio - Asset Turnover" },
        { 7, textList({ "Current Assets", "Current Liabilities" }), textList({ "30000", "10000" }), { D, D },
            "Liquidity Ratio - Current Ratio" },
        { 8, textList({ "Current Assets", "Closing Stock", "Current Liabilities" }),
            textList({ "30000", "9500", "10000" }), { D, D, D }, "Liquidity Ratio - The Acid Test" },
        { 9, textList({ "Bank Loans", "Debentures", "Loans", "Share Capital", "Reserves" }),
            textList({ "5265", "1500", "1000", "2500", "3250" }), { D, D, D, D, D }, "Gearing" },
        { 10, textList({ "Net Profit After Tax", "No. Ordinary Shares" }), textList({ "2250", "250" }), { PD, PI },
            "Shareholder Ratio - Earnings per Share EPS" },
        { 11, textList({ "Net Profit After Tax", "No. Ordinary Shares", "Market Price (pence)" }),
            textList({ "2250", "250", "480" }), { PD, PI, PD }, "Shareholder Ratio - Price Earnings Ratio PE" },
        { 12, textList({ "Share Dividend(pence)", "Market Price(pence)" }), textList({ "50", "480" }), { D, D },
            "Shareholder Ratio - Dividend Yield" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("RATIO ANALYSIS:   ") + QString::fromUtf8(c.heading));
        for (int i = 0; i < int(c.prompts.size()); ++i) {
            EXPECT_EQ((*w().SelectButton())(i).x(), (120 + 2040 * i) / 15);
            EXPECT_EQ((*w().SelectButton())(i).width(), 2050 / 15);
        }
        // Mask, and the draw scale of 1.28, are the same for all thirteen sub-topics.
        EXPECT_EQ(Shared.ToolbarMask(131), 15);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), c.prompts, c.labels, textList(c.kinds));
    }
}

// Default worked figures: 10 / 47.5 × 100 = 21.05%; 10 / 57.5 × 100 = 17.39%; (5000 + 9500) / 2 =
// 7250; 25000 / 7250 = 3.45 times; 365 / 3.448 = 105.85 days; 20500 / 10000 = 2.05; 6765 / 6750 ×
// 100 = 100.22%.
TEST_F(RatioAnalysisTest, EveryRatioAtTheDefaults)
{
    const struct {
        int subTopic;
        int y; // of the formula and its result in the picture
        // Only the last entries of the row are compared, since label, numerator and denominator
        // may also sit at that y.
        QStringList pictureRow; // after the label, numerator and denominator
        QStringList panel; // texts the panel shows
    } cases[] = {
        { 0, 125, { Times + " 100", "= 21.05%" }, { "Selling Price = 47.5 +10 = 57.5", "47.50", "= 21.05%" } },
        { 0, 195, { Times + " 100", "= 17.39%" }, { "57.50", "= 17.39%" } },
        { 1, 145, { Times + " 100", "= 24.62%" }, { "5725", "23250", "= 24.62%" } },
        { 2, 145, { Times + " 100", "= 37.63%" }, { "8750", "= 37.63%" } },
        { 3, 145, { Times + " 100", "= 26.56%" }, { "4250", "16000", "= 26.56%" } },
        { 4, 70, { "= £7250.00" }, { "5000 + 9500", "= £7250.00" } },
        { 4, 160, { "= 3.45" }, { "25000", "7250", "= 3.45" } },
        { 4, 250, { "= 105.85 days" }, { "3.45", "= 105.85 days" } },
        { 5, 145, { Times + " 365", "= 70.41 days" }, { "4485", "= 70.41 days" } },
        { 6, 145, { "= 0.16 per year" }, { "147600", "= 0.16 per year" } },
        { 7, 225, { "Current or Working Capital Ratio = 3 : 1" }, { "30000", "10000", "= 3", "= 3 : 1" } },
        { 8, 145, { "= 2.05" }, { "30000 -  9500", "= 2.05" } },
        { 9, 105, { "Long-term Loans = Bank Loans + Debentures = 6765" },
            { "Long-term Loans = 5265 + 1500 = 6765", "Capital Employed = 1000 + 2500 + 3250 = 6750", "= 100.22%" } },
        { 9, 145, { "Capital Employed = Loans + Share Capital + Reserves = 6750" }, {} },
        { 9, 205, { Times + " 100", "= 100.22%" }, { "6765", "6750" } },
        { 10, 145, { "= 900 pence" }, { "225000", "250", "= 900 pence" } },
        { 11, 125, { "= 900 pence" }, { "225000", "250", "= 900 pence" } },
        { 11, 195, { "= 0.53" }, { "480", "900", "= 0.53" } },
        { 12, 145, { Times + " 100 = 10.42%" }, { "50", "480", Times + " 100 = 10.42%" } },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        const QStringList picture = drawn::rowTexts(w().Picture1(), c.y, 1.0);
        // ASSERT guards mid() from being given a negative start when the row is shorter than
        // expected.
        ASSERT_GE(picture.size(), c.pictureRow.size()) << c.subTopic << " " << c.y;
        EXPECT_EQ(picture.mid(picture.size() - c.pictureRow.size()), c.pictureRow) << c.subTopic << " " << c.y;
        const QStringList panel = drawn::allTexts(w().Calcbox());
        for (const QString& t : c.panel)
            EXPECT_TRUE(panel.contains(t)) << c.subTopic << " panel lacks " << t.toStdString();
        // Every panel text in every ratio must be colour 9 and not bold.
        for (const auto& op : w().Calcbox()->ops(vb::PictureOp::Kind::Text)) {
            EXPECT_EQ(op.colour, paletteColour(9)) << op.text.toStdString();
            EXPECT_FALSE(op.font.bold) << op.text.toStdString();
        }
    }
}

TEST_F(RatioAnalysisTest, MarkupAndMarginFrame)
{
    openSubTopic(w(), 0);
    // Selling price 47.50 + 10 = 57.50, drawn bold in colour 9 from x 200 on row 50.
    const auto selling = drawn::textAt(w().Picture1(), 200, 50, 1.0);
    ASSERT_TRUE(selling);
    EXPECT_EQ(selling->text, QStringLiteral("Cost Price + Profit = Selling Price = £57.50"));
    EXPECT_EQ(selling->colour, paletteColour(9));
    EXPECT_TRUE(selling->font.bold);
    const auto markup = text(w().Picture1(), QStringLiteral("= 21.05%"));
    ASSERT_TRUE(markup);
    // Mark-up and margin results are told apart by colour, 2 and 12.
    EXPECT_EQ(markup->colour, paletteColour(2));
    const auto margin = text(w().Picture1(), QStringLiteral("= 17.39%"));
    ASSERT_TRUE(margin);
    EXPECT_EQ(margin->colour, paletteColour(12));
    const auto panelLine = drawn::textAt(w().Calcbox(), 10, 15, 1.0);
    ASSERT_TRUE(panelLine);
    EXPECT_EQ(panelLine->text, QStringLiteral("Selling Price = 47.5 +10 = 57.5"));
    // The two wide rules in colour 7.
    std::vector<vb::PictureOp> rules;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
        if (op.width == 3)
            rules.push_back(op);
    // Exactly two lines of width 3 are expected, at 95 and 265; their colour is compared only with
    // each other.
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_DOUBLE_EQ(rules[0].p1.y(), 95);
    EXPECT_DOUBLE_EQ(rules[1].p1.y(), 265);
    EXPECT_EQ(rules[0].colour, rules[1].colour);
}

// Bold text measures 7 per character and regular text 6. The end at 680 is worked out with 7, so
// these input lines must be drawn bold. Some carry a pound sign and two decimals, others the bare
// figure.
TEST_F(RatioAnalysisTest, InputLinesEndAtTheRightWithOrWithoutThePoundSign)
{
    const struct {
        int subTopic;
        const char* text;
        int y;
        int colour;
    } lines[] = {
        { 0, "Cost Price = £47.50", 280, 6 },
        { 0, "Profit = £10.00", 310, 4 },
        { 3, "Operating Profit = £4250.00", 300, 12 },
        { 7, "Current Assets = 30000", 300, 2 },
        { 7, "Current Liabilities = 10000", 340, 5 },
        { 8, "Current Assets = £30000.00", 330, 9 },
        { 9, "Share Capitial = £2500.00", 360, 6 },
        { 10, "No Ordinary Shares = 250", 340, 1 },
        { 12, "Ordinary Share Dividend (pence) = 50", 300, 2 },
        { 11, "Market price (pence) = 480", 360, 5 },
    };
    for (const auto& l : lines) {
        openSubTopic(w(), l.subTopic);
        // Makes one scale unit one pixel, then redraws below so the lines are placed with this
        // measure.
        w().Picture1()->setScaleWidth(float(w().Picture1()->width()));
        w().Picture1()->setTextMeasure(
            [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
        w().results();
        const QString wanted = QString::fromUtf8(l.text);
        const auto op = text(w().Picture1(), wanted);
        ASSERT_TRUE(op) << l.text;
        EXPECT_DOUBLE_EQ(op->p1.x() + 7 * wanted.size(), 680) << l.text;
        EXPECT_DOUBLE_EQ(op->p1.y(), l.y) << l.text;
        EXPECT_EQ(op->colour, paletteColour(l.colour)) << l.text;
    }
}

TEST_F(RatioAnalysisTest, ZeroDivisorsLeaveOutOnlyTheResultsTheySpoil)
{
    struct Row {
        bool panel;
        int y;
        // Compared against the tail of the row, so earlier texts on the row are not checked.
        QStringList end; // how the row ends, left to right; empty: nothing on the row
    };
    // Shared lambdas, since the same zero is tried in several sub-topics.
    const auto sales0 = [] { w().Sales = 0; };
    const auto liabilities0 = [] { w().CurrentLiabilities = 0; };
    const auto shares0 = [] { w().OrdinaryShares = 0; };
    const struct {
        const char* what;
        std::function<void()> values;
        int subTopic;
        std::vector<Row> rows;
        QStringList remaining; // texts still drawn, picture or panel
    } cases[] = {
        { "cost price 0", [] { w().CostPrice = 0; }, 0,
            { { false, 125, { "Mark-up =", Times + " 100" } }, { true, 50, { "Mark-up =", Times + " 100" } },
                { false, 195, { Times + " 100", "= 100%" } } },
            { "Cost Price =", "Selling Price = 0 +10 = 10", "Cost Price + Profit = Selling Price = £10.00" } },
        { "sales 0", sales0, 1,
            { { false, 145, { "Gross Profit Margin =", Times + " 100" } },
                { true, 20, { "Gross Profit Margin =", Times + " 100" } } },
            { "Sales (turnover) =", "Gross Profit = £5725.00", "0" } },
        { "sales 0", sales0, 2,
            { { false, 145, { "Net Profit Margin =", Times + " 100" } },
                { true, 20, { "Net Profit Margin =", Times + " 100" } } },
            { "Sales (turnover) =", "0" } },
        { "sales 0", sales0, 5,
            { { false, 145, { "Debtors Collection Period =", Times + " 365" } },
                { true, 20, { "Debtors Collection Period =", Times + " 365" } } },
            { "Net Sales (turnover) =", "0" } },
        { "sales 0", sales0, 6,
            { { false, 145, { "Asset Turnover =", "= 0 per year" } }, { true, 20, { "= 0 per year" } } }, {} },
        { "both stocks 0", [] { w().OpeningStock = w().ClosingStock = 0; }, 4,
            { { false, 70, { "Average Stock level =", "=" } },
                { false, 160, { "Rate of Stock Turnover (No of Times) =" } }, { false, 250, { "Stock Turnover =" } },
                { true, 120, {} } },
            { "0 + 0" } },
        { "cost of goods 0", [] { w().CostOfGoodsSold = 0; }, 4,
            { { false, 160, { "= 0" } }, { false, 250, { "Stock Turnover =" } } }, {} },
        { "current liabilities 0", liabilities0, 7,
            { { false, 115, { "Current Ratio =", "=" } }, { false, 185, { ":", "1" } }, { false, 225, {} },
                { true, 20, { "Current Ratio =" } } },
            { "Current Assets = 30000", "Current Liabilities = 0", "Current Ratio =", "30000" } },
        { "current liabilities 0", liabilities0, 8,
            { { false, 145, { "Current Ratio (acid test) =" } }, { false, 205, { ":", "1" } },
                { false, 255, { ": 1" } }, { true, 20, { "Current Ratio (acid test) =" } } },
            { "30000 -  9500", "Current Liabilities =" } },
        { "capital employed 0",
            [] {
                w().Loans = 0;
                w().ShareCapital = 0;
                w().Reserves = 0;
            },
            9, { { false, 205, { "Gearing =", Times + " 100" } }, { true, 80, { "Gearing =", Times + " 100" } } },
            { "Capital Employed = Loans + Share Capital + Reserves = 0", "Capital Employed = 0 + 0 + 0 = 0" } },
        { "no shares", shares0, 10,
            { { false, 145, { "Earnings per Share EPS =" } }, { true, 20, { "Earnings per Share EPS =" } } },
            { "No Ordinary Shares = 0" } },
        { "no shares", shares0, 11,
            { { false, 125, { "Earnings per Share EPS =" } }, { false, 195, { "PE Ratio =" } },
                { true, 20, { "Earnings per Share EPS =" } }, { true, 60, {} } },
            { "No Ordinary Shares = 0" } },
        { "market price 0", [] { w().MarketPrice = 0; }, 12,
            { { false, 145, { "Dividend Yield =" } }, { true, 20, { "Dividend Yield =" } } },
            { "Market price (pence) = 0" } },
    };
    for (const auto& c : cases) {
        drawWith(w(), c.subTopic, c.values);
        for (const Row& r : c.rows) {
            const QStringList drawnRow = drawn::rowTexts(r.panel ? w().Calcbox() : w().Picture1(), r.y, 1.0);
            if (r.end.isEmpty()) {
                EXPECT_TRUE(drawnRow.isEmpty()) << c.what << " " << c.subTopic << " y " << r.y;
                continue;
            }
            ASSERT_GE(drawnRow.size(), r.end.size()) << c.what << " " << c.subTopic << " y " << r.y;
            EXPECT_EQ(drawnRow.mid(drawnRow.size() - r.end.size()), r.end)
                << c.what << " " << c.subTopic << " y " << r.y;
        }
        const QStringList drawnTexts = drawn::allTexts(w().Picture1()) + drawn::allTexts(w().Calcbox());
        for (const QString& t : c.remaining)
            EXPECT_TRUE(drawnTexts.contains(t)) << c.what << " " << c.subTopic << " lacks " << t.toStdString();
        for (const QString& t : drawnTexts)
            EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
        // Sales is shared across sub-topics until the window closes, so without Unload one case's
        // 0 would carry into the next.
        w().Unload();
    }
}

TEST_F(RatioAnalysisTest, StockTurnoverWithEqualStocksTakesThemAsTheAverage)
{
    // Equal stocks make the average 6000 itself: 25000 / 6000 = 4.17, then 365 / 4.1667 = 87.60
    // days.
    drawWith(w(), 4, [] { w().OpeningStock = w().ClosingStock = 6000; });
    EXPECT_EQ(drawn::rowTexts(w().Picture1(), 70, 1.0).last(), QStringLiteral("= £6000.00"));
    EXPECT_EQ(drawn::rowTexts(w().Picture1(), 160, 1.0).last(), QStringLiteral("= 4.17"));
    EXPECT_EQ(drawn::rowTexts(w().Picture1(), 250, 1.0).last(), QStringLiteral("= 87.60 days"));
}

TEST_F(RatioAnalysisTest, OperatingProfitTypedGivesTheNewReturn)
{
    openSubTopic(w(), 3);
    // The new return is 5000 / 16000 × 100 = 31.25%, and the input line is redrawn with the typed
    // figure.
    enterValue(w(), 0, QStringLiteral("5000"));
    EXPECT_EQ(drawn::rowTexts(w().Picture1(), 145, 1.0).last(), QStringLiteral("= 31.25%"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Operating Profit = £5000.00")));
}

TEST_F(RatioAnalysisTest, ASalesFigureIsSharedByEveryRatioThatUsesItUntilTheWindowIsClosed)
{
    openSubTopic(w(), 1);
    // Typed into the gross profit margin's Sales button, index 1.
    enterValue(w(), 1, QStringLiteral("30000"));
    EXPECT_FLOAT_EQ(w().Sales, 30000);
    const struct {
        int subTopic;
        int button;
    } uses[] = { { 2, 1 }, { 5, 1 }, { 6, 0 } };
    // The figure appears under whichever button index each ratio gives to sales turnover; in asset
    // turnover it is the first.
    for (const auto& u : uses) {
        openSubTopic(w(), u.subTopic);
        EXPECT_EQ(prompt(w(), u.button), QStringLiteral("Sales Turnover")) << u.subTopic;
        EXPECT_EQ(label(w(), u.button), QStringLiteral("30000")) << u.subTopic;
    }
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Sales Turnover = £30000.00")));
    // Closing the window discards the shared figure, so reopening brings back the 23250 default.
    w().Unload();
    openSubTopic(w(), 2);
    EXPECT_EQ(label(w(), 1), QStringLiteral("23250"));
}

TEST_F(RatioAnalysisTest, NegativeFiguresAreTakenAndShownBracketed)
{
    openSubTopic(w(), 1);
    // −5725 / 23250 × 100 = −24.62, printed inside brackets before the percent sign.
    enterValue(w(), 0, QStringLiteral("-5725"));
    EXPECT_EQ(drawn::rowTexts(w().Picture1(), 145, 1.0).last(), QStringLiteral("= (-24.62)%"));
    openSubTopic(w(), 1);
    // Reopening keeps the negative figure and shows its label bracketed too.
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-5725)"));
    // A negative figure is accepted without any message.
    EXPECT_TRUE(messages.messages().empty());
}

// The longest figures a student can type stand clear of the texts beside
// them and inside the picture and panel, at the window's size and one Scale
// Up larger: the current ratio's columns make room, and a stock turnover's
// result or a gearing line too long for its line goes on below it.
TEST_F(RatioAnalysisTest, LongFiguresStandClearOfTheirNeighbours)
{
    // Fifteen nines; most cases put the long figure in one prompt, and gearing puts it in all five
    // at once.
    const char* Nines = "999999999999999";
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
    } cases[] = {
        { 7, { { 0, Nines } } },
        { 7, { { 1, Nines } } },
        { 8, { { 0, Nines } } },
        { 8, { { 1, Nines } } },
        { 4, { { 0, Nines } } },
        { 4, { { 1, Nines } } },
        { 4, { { 2, Nines } } },
        { 9, { { 0, Nines }, { 1, Nines }, { 2, Nines }, { 3, Nines }, { 4, Nines } } },
    };
    for (const auto& c : cases)
        for (const bool scaledUp : { false, true }) {
            SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << " with " << c.entries.size() << " entries"
                                            << (scaledUp ? " after a Scale Up" : " at the window's size"));
            // An empty list means textsOutsideOrOverOnRoad reported no text for that case and
            // scale.
            EXPECT_EQ(textsOutsideOrOverOnRoad(w(), c.subTopic, scaledUp, c.entries), QStringList {});
        }
}

TEST_F(RatioAnalysisTest, TheoryParagraphsPerSubTopic)
{
    const struct {
        int subTopic;
        int paragraphs;
    } cases[] = { { 0, 4 }, { 3, 3 }, { 4, 4 }, { 8, 3 }, { 10, 3 }, { 11, 2 }, { 12, 3 } };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        const QString paragraphs[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(paragraphs[i].isEmpty(), i >= c.paragraphs) << c.subTopic << " " << i;
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    }
    openSubTopic(w(), 4);
    w().TheoryButton();
    // The fourth stock turnover paragraph shows the equal-stocks rule that the
    // StockTurnoverWithEqualStocks test exercises.
    EXPECT_EQ(Shared.TheoryText4,
        QStringLiteral("To input an average stock figure directly make the opening and closing stock the same."));
}

} // namespace

} // namespace TEST_FILE

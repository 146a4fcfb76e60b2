// The financial accounts window: its prompts per statement, the amounts kept
// across sub-topics and reset by a load, and the standard handlers.
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/Controls.h"
#include "topics/business/Accounts.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

namespace TEST_FILE {

namespace {

class AccountsTest : public TopicsTest {
protected:
    // Every test drives the one shared window instance.
    static Accounts& w() { return Accounts::instance(); }
    // This reads the control's own hidden flag, so a control counts as shown even while its window
    // is off screen.
    static bool shown(QWidget& control) { return !control.isHidden(); }
};

TEST_F(AccountsTest, TradingAccountOpensWithItsFourPrompts)
{
    openSubTopic(w(), 0);
    const char* prompts[] = { "Sales Turnover", "Opening Stock", "Purchases", "Closing Stock" };
    const char* labels[] = { "22500", "6400", "17000", "5600" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prompt(w(), i), QString::fromLatin1(prompts[i]));
        EXPECT_EQ(label(w(), i), QString::fromLatin1(labels[i]));
    }
    for (int i = 4; i < 8; ++i) {
        // The trading account uses only four pairs, so pairs 4 to 7 stay hidden.
        EXPECT_FALSE(shown((*w().SelectButton())(i))) << i;
        EXPECT_FALSE(shown((*w().InputLabel())(i))) << i;
    }
    EXPECT_EQ(w().Caption(), QStringLiteral("FINANCIAL ACCOUNTS:   Trading Account."));
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("FINANCIAL ACCOUNTS:   Trading Account."));
    EXPECT_EQ(Shared.ToolbarMask(130), 7);
}

TEST_F(AccountsTest, EachStatementShowsItsPromptsInItsRow)
{
    const struct {
        int subTopic;
        std::vector<const char*> prompts;
        std::vector<const char*> labels;
        // Pixels are twips / 15. For step 1640 and i = 2, the button stands at (100 + 3280) / 15 =
        // 225 and is 1640 / 15 = 109 wide.
        int step; // twips, from left 100
    } cases[] = {
        { 1, { "Gross Profit", "Wages", "Store/Dist.", "Rent/Rates", "Advertising", "Depreciation" },
            { "23100", "7100", "1950", "3750", "2100", "1300" }, 1640 },
        // The profit and loss account drawn just before carried its profit here.
        { 2, { "Profit before Tax", "Tax", "Dividends" }, { "6900", "2015", "4500" }, 1920 },
        { 3, { "Property", "Machinery", "Stock", "Debtors", "Liabilities", "Loan Cap.", "Share Cap.", "Reserves" },
            { "197000", "125000", "88000", "64000", "(-43000)", "256000", "55000", "120000" }, 1290 },
        { 0, { "Sales Turnover", "Opening Stock", "Purchases", "Closing Stock" }, { "22500", "6400", "17000", "5600" },
            1920 },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        // Every prompt pair is checked, used or not, so the hidden pairs must also keep their row
        // positions and widths.
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            const bool used = i < int(c.prompts.size());
            vb::CommandButton& button = (*w().SelectButton())(i);
            EXPECT_EQ(shown(button), used) << c.subTopic << " " << i;
            EXPECT_EQ(shown((*w().InputLabel())(i)), used) << c.subTopic << " " << i;
            EXPECT_EQ(button.x(), (100 + c.step * i) / 15) << c.subTopic << " " << i;
            EXPECT_EQ(button.width(), c.step / 15) << c.subTopic << " " << i;
            if (!used)
                continue;
            EXPECT_EQ(prompt(w(), i), QString::fromLatin1(c.prompts[size_t(i)])) << c.subTopic << " " << i;
            EXPECT_EQ(label(w(), i), QString::fromLatin1(c.labels[size_t(i)])) << c.subTopic << " " << i;
        }
        EXPECT_EQ(Shared.ToolbarMask(130), 7) << c.subTopic;
    }
}

// The title panel right of the prompts shows the window's caption with every
// word whole, or is hidden: the profit and loss account's six wide pairs
// leave it too little room for its words.
TEST_F(AccountsTest, TheTitlePanelShowsItsCaptionWithWholeWordsOrNotAtAll)
{
    const struct {
        int subTopic;
        bool shown;
    } cases[] = { { 0, true }, { 1, false }, { 2, true }, { 3, false }, { 0, true } };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        vb::Panel3D* title = w().SSPanel1();
        // The room for the caption is the panel's contents less its layout margins.
        const QRect room = title->contentsRect().marginsRemoved(title->layout()->contentsMargins());
        EXPECT_EQ(shown(*title), c.shown) << c.subTopic << ": " << room.width() << " pixels for the caption";
        if (!shown(*title))
            continue;
        const QFontMetrics metrics(title->captionLabel()->font());
        // The caption is split on spaces with empty parts dropped, because it holds a run of three
        // spaces. Each word alone must fit the room.
        for (const QString& word : title->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << c.subTopic << " " << word.toStdString();
    }
}

TEST_F(AccountsTest, AnAmountTypedIsKeptAcrossSubTopicsAndResetByALoad)
{
    openSubTopic(w(), 1);
    // Wages falls from 7100 to 7000, so the total drawn on the Depreciation row drops by 100, from
    // 16200 to 16100.
    enterValue(w(), 1, QStringLiteral("7000"));
    EXPECT_FLOAT_EQ(w().Wages, 7000);
    EXPECT_EQ(label(w(), 1), QStringLiteral("7000"));
    EXPECT_EQ(drawn::line(w().Picture1(), 225, 12, 1.0), QStringLiteral("Depreciation130016100"));
    // Going away to the balance sheet and back must keep the typed wages and the redrawn total.
    openSubTopic(w(), 3);
    openSubTopic(w(), 1);
    EXPECT_EQ(label(w(), 1), QStringLiteral("7000"));
    EXPECT_EQ(drawn::line(w().Picture1(), 225, 12, 1.0), QStringLiteral("Depreciation130016100"));

    // Unloading discards the typed amount, so the next open shows the default 7100 again.
    w().Unload();
    openSubTopic(w(), 1);
    EXPECT_EQ(label(w(), 1), QStringLiteral("7100"));
    EXPECT_FLOAT_EQ(w().Wages, 7100);
}

TEST_F(AccountsTest, AnyNumberIsTakenAsTyped)
{
    const struct {
        int subTopic;
        int index;
        const char* typed;
        // The member pointer picks the stored field that each case checks.
        float Accounts::*field;
        float kept;
        const char* relabelled; // after the sub-topic is set up again
    } cases[] = {
        { 3, 4, "43000", &Accounts::Liabilities, 43000, "43000" },
        { 0, 0, "-500", &Accounts::SalesTurnover, -500, "(-500)" },
        { 2, 1, "1234.567", &Accounts::Tax, 1234.567f, "1234.57" },
        { 1, 5, "abc", &Accounts::Depreciation, 0, "0" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        typeValue(w(), c.index, QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(w().*c.field, c.kept) << c.typed;
        // No input is range-limited here, so no case may raise a message.
        EXPECT_TRUE(messages.messages().empty()) << c.typed;
        // Setting the sub-topic up again relabels from the stored value: a negative amount shows
        // in brackets and a fraction is rounded to two places.
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(label(w(), c.index), QString::fromLatin1(c.relabelled)) << c.typed;
    }
}

TEST_F(AccountsTest, ALabelWrittenAfterARedrawNeitherStoresNorRedraws)
{
    openSubTopic(w(), 0);
    // After the redraw, input is suppressed, which is what makes the caption change below
    // ineffective.
    ASSERT_TRUE(Shared.SuppressInput);
    // The number of logged drawing operations is kept so that any new drawing would show as
    // growth.
    const int drawnBefore = int(w().Picture1()->log().size());
    (*w().InputLabel())(0).setCaption(QStringLiteral("99"));
    EXPECT_FLOAT_EQ(w().SalesTurnover, 22500);
    EXPECT_EQ(int(w().Picture1()->log().size()), drawnBefore);
}

TEST_F(AccountsTest, ARedrawLeavesScaleOneAndThePictureCurrent)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        openSubTopic(w(), subTopic);
        // The scale is disturbed on purpose, so results() must set it back to 1 itself.
        Shared.DrawScale = 1.28f;
        w().results();
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f) << subTopic;
        EXPECT_EQ(Shared.DrawOffsetX, 0) << subTopic;
        EXPECT_EQ(Shared.CurrentPicture, w().Picture1()) << subTopic;
    }
}

TEST_F(AccountsTest, APictureClickHidesTheSharedWindowsAndAnActivationClosesThem)
{
    openSubTopic(w(), 0);
    w().TheoryButton();
    Theory::instance().Show();
    CalcForm::instance().Show();
    // A picture click only hides both shared windows, and they stay loaded.
    w().Picture1_Click();
    EXPECT_TRUE(Theory::instance().isLoaded());
    EXPECT_TRUE(CalcForm::instance().isLoaded());
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
    // Activation goes further than the click and unloads both windows.
    w().activate();
    EXPECT_FALSE(Theory::instance().isLoaded());
    EXPECT_FALSE(CalcForm::instance().isLoaded());
}

// A long amount, or the larger texts of a Scale Up, never runs an amount into
// its row's label: the amount columns make room, and every text stays inside
// the picture and clear of the others.
TEST_F(AccountsTest, AmountsStandClearOfTheirLabels)
{
    // Fifteen nines are the longest amount the cases type.
    const char* Nines = "999999999999999";
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
    } cases[] = {
        { 3, {} },
        { 3, { { 1, "1250000" } } },
        { 3, { { 0, "999999999999" } } },
        { 3, { { 0, Nines } } },
        { 3, { { 1, Nines } } },
        { 2, { { 0, Nines } } },
        { 1, { { 0, Nines } } },
        { 1, { { 2, Nines } } },
        { 1, { { 0, Nines }, { 1, Nines }, { 2, Nines }, { 3, Nines }, { 4, Nines }, { 5, Nines } } },
        { 0, { { 0, Nines } } },
    };
    for (const auto& c : cases)
        for (const bool scaledUp : { false, true }) {
            SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << " with " << c.entries.size() << " entries"
                                            << (scaledUp ? " after a Scale Up" : " at the window's size"));
            w().Unload(); // every case from the start values
            // An empty list is expected, meaning no text was reported for this sub-topic, entry
            // set and scale.
            EXPECT_EQ(textsOutsideOrOverOnRoad(w(), c.subTopic, scaledUp, c.entries), QStringList {});
        }
}

TEST_F(AccountsTest, NotesPerStatement)
{
    const struct {
        int subTopic;
        int paragraphs;
        const char* opening;
    } cases[] = { { 0, 4, "The trading account shows the gross profit" }, { 1, 4, "At the end of each trading year" },
        { 2, 2, "The appropriation account shows" }, { 3, 4, "The balance sheet is one of the financial accounts" } };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        const QString texts[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        // A statement with fewer paragraphs must leave the later texts empty; the appropriation
        // account, for example, fills only the first two.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(texts[i].isEmpty(), i >= c.paragraphs) << c.subTopic << " " << i;
        EXPECT_TRUE(Shared.TheoryText1.startsWith(QString::fromLatin1(c.opening))) << c.subTopic;
        // The notes window takes the statement's caption.
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    }
}

} // namespace

} // namespace TEST_FILE

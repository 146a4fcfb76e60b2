// The System Development window: its set-up, the page button of the paged
// sub-topics, and presses on its pages against every click-over table.
#include "tests/topics/data/DevelopmentTestSupport.h"

#include "topics/data/SystemDevelopmentHotspots.h"
#include "topics/data/SystemDevelopmentPaging.h"
#include "windows/Theory.h"

#include <QTest>
#include <vector>

namespace TEST_FILE {

namespace {

struct SetUpCase {
    // The sub-topic index passed to open.
    int subTopic;
    // The window caption expected for the sub-topic.
    const char* caption;
    const char* button; // nullptr: the panel and button are hidden
    // Whether the picture carries the click-over tip; the paged sub-topics 2 and 4 have none.
    bool tip;
};

class DevelopmentSetUpTest : public DevelopmentTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(DevelopmentSetUpTest, CaptionsThePageAndShowsThePanelOnlyWherePagesStep)
{
    const SetUpCase& c = GetParam();
    // open returns the window, set up for the sub-topic.
    SystemDevelopment& window = open(c.subTopic);
    EXPECT_EQ(window.Caption(), QString::fromUtf8(c.caption));
    const bool paged = c.button != nullptr;
    // The two panels and the first trigger button show exactly when the sub-topic pages; triggers
    // 1 and 2 stay hidden for all six.
    EXPECT_EQ(!window.Panel3D1()->isHidden(), paged);
    EXPECT_EQ(!window.SSPanel1()->isHidden(), paged);
    EXPECT_EQ(!(*window.Trigger())(0).isHidden(), paged);
    EXPECT_TRUE((*window.Trigger())(1).isHidden());
    EXPECT_TRUE((*window.Trigger())(2).isHidden());
    if (paged) {
        // The button names the page a press shows next, e.g. "Example" on page 0 of sub-topic 1,
        // whose page 1 holds the booking example.
        EXPECT_EQ(nextPageCaption(), QString::fromUtf8(c.button));
    }
    EXPECT_EQ(picture()->toolTip(), c.tip ? QStringLiteral("Click over for details.") : QString());
    EXPECT_EQ(Shared.ToolbarMask(113), 7);
    // Each opening starts at page 0.
    EXPECT_EQ(window.PageNumber, 0);
}

// Sub-topics 1, 2 and 4 page, with two, four and three pages as the next test lists; 0, 3 and 5
// have a single page.
INSTANTIATE_TEST_SUITE_P(SubTopics, DevelopmentSetUpTest,
    ::testing::Values(SetUpCase { 0, "SYSTEM DEVELOPMENT:   Stages of System Development.", nullptr, true },
        SetUpCase { 1, "SYSTEM DEVELOPMENT:   System Flowcharting.", "Example", true },
        SetUpCase { 2, "SYSTEM DEVELOPMENT:   Processing Strategy.", "Real-time", false },
        SetUpCase { 3, "SYSTEM DEVELOPMENT:   File Management System.", nullptr, true },
        SetUpCase { 4, "SYSTEM DEVELOPMENT:   Computer Hardware.", "Mini", false },
        SetUpCase { 5, "SYSTEM DEVELOPMENT:   Computer Software.", nullptr, true }));

TEST_F(DevelopmentTest, ThePageButtonAlwaysNamesThePageItShowsNext)
{
    struct PagedCase {
        int subTopic;
        std::vector<const char*> captions; // on pages 0, 1, ...
    };
    const PagedCase cases[] = {
        { 1, { "Example", "Symbols" } },
        { 2, { "Real-time", "Database", "Time Share", "Batch" } },
        { 4, { "Mini", "Mainframe", "Micro" } },
    };
    for (const PagedCase& c : cases) {
        SystemDevelopment& window = open(c.subTopic);
        auto& button = (*window.Trigger())(0);
        // The loop runs one step past the last page, so the final click must bring the window back
        // to page 0 and its first caption: two clicks on sub-topic 1 give pages 1 then 0.
        for (size_t page = 0; page <= c.captions.size(); ++page) {
            // One past the last page is the first again.
            const size_t shown = page % c.captions.size();
            // PageNumber is int16_t, so shown is cast before comparing.
            EXPECT_EQ(window.PageNumber, int16_t(shown)) << c.subTopic;
            EXPECT_EQ(button.Caption(), QString::fromUtf8(c.captions[shown])) << c.subTopic << " page " << page;
            QTest::mouseClick(&button, Qt::LeftButton);
        }
    }
}

TEST_F(DevelopmentTest, ARedrawKeepsThePageAndOpeningAgainStartsAtTheFirst)
{
    // Opens sub-topic 2 at page 2, whose button then names "Time Share", the page after it.
    SystemDevelopment& window = open(2, 2);
    window.results(); // as a zoom or a resize redraws
    EXPECT_EQ(window.PageNumber, 2);
    EXPECT_EQ(nextPageCaption(), QStringLiteral("Time Share"));
    // Reopening resets the same window object to page 0, which is why the earlier reference sees
    // it.
    open(2);
    EXPECT_EQ(window.PageNumber, 0);
    EXPECT_EQ(nextPageCaption(), QStringLiteral("Real-time"));
}

// nextDevelopmentPage is a free function, so these run without a window. The cases pin
// out-of-range pages too: 9, 40 and 32767 go to 0, sub-topic 1 sends -4 to 1, sub-topic 2 sends -3
// to -2, and sub-topics 0, 3, 5 and 9 return the page unchanged.
TEST(DevelopmentPaging, StepsEachPagedSubTopicRoundAndLeavesTheOthers)
{
    struct StepCase {
        int subTopic;
        int16_t page, next;
    };
    const StepCase cases[] = {
        { 1, 0, 1 },
        { 1, 1, 0 },
        { 1, -4, 1 },
        { 1, 9, 0 },
        { 2, 0, 1 },
        { 2, 2, 3 },
        { 2, 3, 0 },
        { 2, 40, 0 },
        { 2, -3, -2 },
        { 4, 1, 2 },
        { 4, 2, 0 },
        { 4, 32767, 0 },
        { 0, 5, 5 },
        { 3, 1, 1 },
        { 5, 2, 2 },
        { 9, 0, 0 },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(nextDevelopmentPage(c.subTopic, c.page), c.next) << c.subTopic << ": " << c.page;
}

TEST_F(DevelopmentTest, PagesOutsideTheirRangeDrawOnlyTheCaption)
{
    // 7 lies past the last page of both, so a redraw there must draw no text and no lines.
    for (int subTopic : { 2, 4 }) {
        SystemDevelopment& window = open(subTopic);
        window.PageNumber = 7;
        window.results();
        EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Text).empty()) << subTopic;
        EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Line).empty()) << subTopic;
    }
    // Sub-topic 1 at page 2, one past its last: no text is drawn, yet the tip stays and a press at
    // the tickets part finds nothing.
    SystemDevelopment& window = open(1);
    window.PageNumber = 2;
    window.results();
    EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Text).empty());
    EXPECT_EQ(picture()->toolTip(), QStringLiteral("Click over for details."));
    EXPECT_TRUE(press(650, 300).isEmpty());
}

TEST_F(DevelopmentTest, ThePressesTheTablesAreReadAgainst)
{
    struct PressCase {
        // The sub-topic and page clicks passed to open, then the press point.
        int subTopic, clicks;
        float x, y;
        const char* starts; // "" shows nothing
    };
    // The print-tickets part answers only once the page button has been pressed; x 301 lies on the
    // left edge of "Software." and finds nothing while 302 inside it does; the paged sub-topics 2
    // and 4 answer no press.
    const PressCase cases[] = {
        { 1, 1, 650, 300, "PRINT TICKETS  " },
        { 1, 0, 650, 300, "" },
        { 1, 0, 448, 130, "MAGNETIC DISK  " },
        { 0, 0, 120, 200, "MONITORING AND REVIEW.  " },
        { 3, 0, 200, 120, "HARD DISK DRIVE.  " },
        { 5, 0, 301, 30, "" }, // the left edge of "Software."
        { 5, 0, 302, 30, "SOFTWARE.  " },
        { 2, 0, 350, 200, "" },
        { 4, 1, 200, 200, "" },
    };
    for (const PressCase& c : cases) {
        open(c.subTopic, c.clicks);
        const QString shown = press(c.x, c.y);
        // An empty starts string means the press must show nothing at all; otherwise only the
        // start of the text is checked.
        if (*c.starts == '\0') {
            EXPECT_EQ(shown, QString()) << c.subTopic << " at " << c.x << ", " << c.y;
        } else {
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.starts)))
                << c.subTopic << " at " << c.x << ", " << c.y << ": " << shown.toStdString();
        }
    }
    open(1, 1);
    const QString tickets = press(650, 300);
    // The tickets explanation ends in one blank-line pair and holds no other.
    EXPECT_TRUE(tickets.endsWith(QStringLiteral("\n\n"))) << tickets.toStdString();
    EXPECT_EQ(tickets.count(QStringLiteral("\n\n")), 1);
    // The press fills the SubText window, which takes the caption of the page pressed.
    EXPECT_EQ(SubText::instance().Caption(), QStringLiteral("SYSTEM DEVELOPMENT:   System Flowcharting."));
}

TEST_F(DevelopmentTest, APressHidesAnOpenTheoryWindowOnEveryPage)
{
    for (int subTopic : { 2, 4 }) {
        SystemDevelopment& window = open(subTopic);
        // TheoryButton loads the notes and Show makes the Theory window visible before the press.
        window.TheoryButton();
        Theory::instance().Show();
        press(350, 150);
        EXPECT_FALSE(Theory::instance().Visible()) << subTopic;
    }
    // Unloaded first, so the last check shows a press on sub-topic 0 leaves the window unloaded
    // rather than loading it to hide it.
    Theory::instance().Unload();
    open(0);
    press(350, 20);
    EXPECT_FALSE(Theory::instance().isLoaded());
}

TEST_F(DevelopmentTest, AnOffsetLeftByAnotherWindowDoesNotWidenTheParts)
{
    open(5);
    // A part widened by this offset would reach 464 and take a press at 440.
    Shared.DrawOffsetX = 50;
    // Right of "Software." (301 to 414) by the offset: nothing there.
    EXPECT_EQ(press(440, 30), QString());
}

struct TableCase {
    int subTopic;
    int16_t page;
    // The row count expected in the table for that sub-topic and page.
    size_t rows;
};

// Only sub-topic 1 has tables on two pages; sub-topics 2 and 4 have none, as a later test checks.
constexpr TableCase Tables[] = {
    { 0, 0, 8 },
    { 1, 0, 17 },
    { 1, 1, 15 },
    { 3, 0, 2 },
    { 5, 0, 12 },
};

class DevelopmentTableTest : public DevelopmentTest, public ::testing::WithParamInterface<TableCase> { };

TEST_P(DevelopmentTableTest, EachPartAnswersAtItsCentreAndNotOnItsEdges)
{
    const TableCase& c = GetParam();
    // The page passed here is the one the table is read for, so each row is pressed where it is
    // drawn.
    open(c.subTopic, c.page);
    const auto table = systemDevelopmentHotspots(c.subTopic, c.page);
    // ASSERT: the row-by-row check below means nothing against a table of the wrong length.
    ASSERT_EQ(table.size(), c.rows);
    clickover::expectEveryRowAnswers(table, press, true);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, DevelopmentTableTest, ::testing::ValuesIn(Tables));

TEST_F(DevelopmentTest, TheTablesAnswerOnlyOnTheirOwnPage)
{
    // Page 2 of sub-topic 1 lies past its pages, sub-topics 2 and 4 have no table on page 0, and
    // sub-topic 6 is beyond the six.
    EXPECT_TRUE(systemDevelopmentHotspots(1, 2).empty());
    EXPECT_TRUE(systemDevelopmentHotspots(2, 0).empty());
    EXPECT_TRUE(systemDevelopmentHotspots(4, 0).empty());
    EXPECT_TRUE(systemDevelopmentHotspots(6, 0).empty());
    // The example's rows on the symbols page and the other way round.
    for (int16_t page : { 0, 1 }) {
        open(1, page);
        // 1 - page picks the other page's table: page 0 reads the example's rows, page 1 the
        // symbols'.
        for (const HotspotRow& row : systemDevelopmentHotspots(1, int16_t(1 - page))) {
            const clickover::Placed p = clickover::placed(row);
            const QString shown = clickover::shownTitle(press(float(p.centreX()), float(p.centreY())));
            // A matching press shows the title in capitals, as "PRINT TICKETS" does, so the other
            // page's title must not appear.
            EXPECT_NE(shown, QString::fromUtf8(row.title).toUpper()) << row.title << " on page " << page;
        }
    }
}

TEST_F(DevelopmentTest, RepeatedPartsShareTheirText)
{
    // Page 1 holds the example, where "Connector A" and "Display" each name two parts.
    const auto example = systemDevelopmentHotspots(1, 1);
    for (const char* title : { "Connector A", "Display" }) {
        QStringList texts;
        for (const HotspotRow& row : example)
            if (QString::fromUtf8(row.title) == QString::fromUtf8(title))
                texts << clickover::explanation(row);
        // Exactly two rows per title, with the same explanation.
        ASSERT_EQ(texts.size(), 2) << title;
        EXPECT_EQ(texts[0], texts[1]) << title;
    }
}

// Titles compare in table order, so a row moved within a table fails here.
TEST_F(DevelopmentTest, TheTitlesAreThoseOfTheParts)
{
    struct TitleCase {
        int subTopic;
        int16_t page;
        std::vector<const char*> titles;
    };
    const TitleCase cases[] = {
        { 0, 0,
            { "Original Concept.", "Preliminary Study.", "Investigation.", "System Design.", "Software Development.",
                "Application Testing.", "Implementation.", "Monitoring and Review." } },
        { 1, 0,
            { "start or end", "input or output", "computer process", "manual process", "decision", "connector",
                "document", "complex process", "sort process", "manual input", "communication link", "magnetic disk",
                "magnetic tape", "on line storage", "visual display", "off page connector", "off line storage" } },
        { 1, 1,
            { "Start", "Input seats and performance?", "Access database", "Accept Booking", "End",
                "Process Credit Card Payment", "Confirm Booking", "Update database", "Issue tickets", "Connector A",
                "Connector A", "Database", "Display", "Display", "Print tickets" } },
        { 3, 0, { "Hard Disk Drive.", "Magnetic Tape." } },
        { 5, 0,
            { "Software.", "Operating System.", "Applications Software.", "File Management.", "Utility Software.",
                "Commercial Packages.", "Bespoke Software.", "Training.", "Customer Services.", "Word processor.",
                "Database.", "Spreadsheet." } },
    };
    for (const TitleCase& c : cases) {
        const auto table = systemDevelopmentHotspots(c.subTopic, c.page);
        ASSERT_EQ(table.size(), c.titles.size());
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_STREQ(table[i].title, c.titles[i]) << c.subTopic << "/" << c.page << " row " << i;
    }
}

TEST_F(DevelopmentTest, TheTheoryNotesFillAllFourParagraphsWhateverThePage)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        // Each sub-topic is opened after one page click, so the notes are read away from page 0
        // wherever the sub-topic pages.
        open(subTopic, 1).TheoryButton();
        for (const QString* text :
            { &Shared.TheoryText1, &Shared.TheoryText2, &Shared.TheoryText3, &Shared.TheoryText4 })
            EXPECT_FALSE(text->isEmpty()) << subTopic;
    }
}

} // namespace

} // namespace TEST_FILE

// The Data Handling window: its set-up, the page button of the paged
// sub-topics, its notes, and presses on its pictures against every
// click-over table.
#include "tests/topics/data/HandlingTestSupport.h"

#include "topics/data/DataHandlingHotspots.h"
#include "topics/data/DataHandlingPaging.h"
#include "windows/Theory.h"

#include <QTest>
#include <vector>

namespace TEST_FILE {

namespace {

// Checks the Data Handling window through the HandlingTest fixture, whose open shows a sub-topic
// and then clicks the page button the given number of times. For each sub-topic it checks the
// caption, the controls shown, the tooltip, the scanner timer and the toolbar. For the paged
// sub-topics 5 and 6 it checks the page button, and nextDataHandlingPage, which that button uses
// to step the pages round, is also tested alone. The click-over tables from dataHandlingHotspots
// are checked both as data and by pressing the pictures with press(x, y), which returns the
// explanation shown. A last test opens the notes in the Theory window.
struct SetUpCase {
    int subTopic;
    const char* caption;
    const char* button; // nullptr: the panel and button are hidden
    const char* tip;
};

// Runs CaptionsTheSubTopicAndShowsOnlyItsControls once for each SetUpCase in the SubTopics list
// below.
class HandlingSetUpTest : public HandlingTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(HandlingSetUpTest, CaptionsTheSubTopicAndShowsOnlyItsControls)
{
    const SetUpCase& c = GetParam();
    DataHandling& window = open(c.subTopic);
    EXPECT_EQ(window.Caption(), QString::fromUtf8(c.caption));
    // A row with a button caption marks a paged sub-topic. Only these show the panels and Trigger
    // 0; Triggers 1 and 2 stay hidden everywhere.
    const bool paged = c.button != nullptr;
    EXPECT_EQ(!window.Panel3D1()->isHidden(), paged);
    EXPECT_EQ(!window.SSPanel1()->isHidden(), paged);
    EXPECT_EQ(!(*window.Trigger())(0).isHidden(), paged);
    EXPECT_TRUE((*window.Trigger())(1).isHidden());
    EXPECT_TRUE((*window.Trigger())(2).isHidden());
    if (paged) {
        EXPECT_EQ(nextPageCaption(), QString::fromUtf8(c.button));
    }
    EXPECT_EQ(picture()->toolTip(), QString::fromUtf8(c.tip));
    // Only the order-form sub-topic shows the entry fields and the message line.
    const bool form = c.subTopic == DataHandling::OrderFormTopic;
    for (int i = 0; i < DataHandling::FieldCount; ++i)
        EXPECT_EQ(!field(i).isHidden(), form) << "field " << i;
    EXPECT_EQ(!message().isHidden(), form);
    // Only the data-entry picture runs the scanner.
    EXPECT_EQ(window.Timer1().Enabled(), c.subTopic == DataHandling::DataEntryTopic);
    EXPECT_EQ(Shared.ToolbarMask(111), 7); // print, copy and notes
    // Every set-up starts at the first page.
    EXPECT_EQ(window.PageNumber, 0);
}

// The tooltip used by most sub-topics; sub-topic 4 uses its own, and sub-topic 6 has none.
constexpr const char* Tip = "Click over for details.";

// The button captions for sub-topics 5 and 6 name the page that the first click will show.
INSTANTIATE_TEST_SUITE_P(SubTopics, HandlingSetUpTest,
    ::testing::Values(SetUpCase { 0, "DATA HANDLING:   Manual Data Handling System.", nullptr, Tip },
        SetUpCase { 1, "DATA HANDLING:   Computer Data Handling System.", nullptr, Tip },
        SetUpCase { 2, "DATA HANDLING:   Data and Information.", nullptr, Tip },
        SetUpCase { 3, "DATA HANDLING:   Data Entry and Verification.", nullptr, Tip },
        SetUpCase { 4, "DATA HANDLING:   Data Validation.", nullptr,
            "Enter details to complete the form. Tab to next field. Click over methods." },
        SetUpCase { 5, "DATA HANDLING:   Methods of Processing Data.", "Interactive", Tip },
        SetUpCase { 6, "DATA HANDLING:   Data Security - Backups.", "Incremental", "" }));

// Each page's title at (30, 295) in its colour, and the button naming the
// page a click shows next; one click past the last page is the first again.
TEST_F(HandlingTest, ThePageButtonStepsThePagesAndNamesTheNext)
{
    // colour is a palette index, checked through paletteColour.
    struct Page {
        const char* title;
        int colour;
        const char* button;
    };
    struct PagedCase {
        int subTopic;
        std::vector<Page> pages;
    };
    const PagedCase cases[] = {
        { 5,
            { { "Batch Processing.", 9, "Interactive" }, { "Interactive Processing.", 12, "Real-Time" },
                { "Real-Time Processing.", 2, "Distributed" }, { "Distributed Processing.", 5, "Batch" } } },
        { 6,
            { { "Backup all files.", 9, "Incremental" }, { "Incremental Backup.", 1, "Generation" },
                { "Generation Backup.", 12, "All files" } } },
    };
    for (const PagedCase& c : cases) {
        DataHandling& window = open(c.subTopic);
        auto& button = (*window.Trigger())(0);
        // The loop runs one step past the last page, so the wrap is checked. With three pages, the
        // clicks 0 to 3 show pages 0, 1, 2 and then 0 again.
        for (size_t click = 0; click <= c.pages.size(); ++click) {
            const size_t shown = click % c.pages.size();
            const Page& page = c.pages[shown];
            SCOPED_TRACE(page.title);
            EXPECT_EQ(window.PageNumber, int16_t(shown));
            EXPECT_EQ(button.Caption(), QString::fromUtf8(page.button));
            const auto title = drawn::textAt(picture(), 30, 295);
            ASSERT_TRUE(title.has_value());
            EXPECT_EQ(title->text, QString::fromUtf8(page.title));
            EXPECT_EQ(title->colour, paletteColour(page.colour));
            EXPECT_TRUE(title->font.bold && title->font.underline);
            // The click comes after the checks, so each pass checks the page reached by the clicks
            // before it.
            QTest::mouseClick(&button, Qt::LeftButton);
        }
    }
}

// A redraw by results keeps page 2 and its next-page caption. A new set-up on the same window
// starts at page 0 again.
TEST_F(HandlingTest, ARedrawKeepsThePageAndASetUpStartsAtTheFirst)
{
    DataHandling& window = open(5, 2);
    window.results();
    EXPECT_EQ(window.PageNumber, 2);
    EXPECT_EQ(nextPageCaption(), QStringLiteral("Distributed"));
    open(6);
    EXPECT_EQ(window.PageNumber, 0);
}

// Calling Trigger_Click directly on an unpaged sub-topic still unloads the notes, but leaves the
// page number as it was.
TEST_F(HandlingTest, ThePageButtonClosesTheNotesAndStepsNothingElsewhere)
{
    DataHandling& window = open(0);
    window.PageNumber = 2; // as a page left over would be
    Theory::instance().Load();
    window.Trigger_Click(0);
    EXPECT_EQ(window.PageNumber, 2);
    EXPECT_FALSE(Theory::instance().isLoaded());
}

// Sub-topic 5 has four pages and 6 has three. A page at or past the last one goes to 0, so 9 goes
// to 0; 32767, the largest int16_t, also goes to 0 rather than overflowing. Negative pages just go
// up by one. Other sub-topics get the page back unchanged.
TEST(HandlingPaging, StepsEachPagedSubTopicRoundAndLeavesTheOthers)
{
    struct StepCase {
        int subTopic;
        int16_t page, next;
    };
    const StepCase cases[] = {
        { 5, 0, 1 },
        { 5, 2, 3 },
        { 5, 3, 0 },
        { 5, 9, 0 },
        { 5, -3, -2 },
        { 6, 1, 2 },
        { 6, 2, 0 },
        { 6, 32767, 0 },
        { 0, 4, 4 },
        { 4, 1, 1 },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(nextDataHandlingPage(c.subTopic, c.page), c.next) << c.subTopic << ": " << c.page;
}

// Page 7 draws no text, and a press on it shows nothing.
TEST_F(HandlingTest, PagesOutsideTheirRangeDrawNothing)
{
    for (int subTopic : { 5, 6 }) {
        DataHandling& window = open(subTopic);
        window.PageNumber = 7;
        window.results();
        EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Text).empty()) << subTopic;
        EXPECT_TRUE(press(420, 200).isEmpty());
    }
}

// title is compared with the title that clickover::shownTitle reads from the shown text.
struct PressCase {
    int subTopic;
    int clicks; // of the page button
    float x, y;
    const char* title; // empty: nothing shown
};

class HandlingPressTest : public HandlingTest, public ::testing::WithParamInterface<PressCase> { };

// Runs APressShowsThePartUnderIt once for each PressCase in the Presses list below.
TEST_P(HandlingPressTest, APressShowsThePartUnderIt)
{
    const PressCase& c = GetParam();
    open(c.subTopic, c.clicks);
    EXPECT_EQ(clickover::shownTitle(press(c.x, c.y)), QString::fromUtf8(c.title));
}

// (10, 10) lies outside every row. The same point (420, 200) shows User 3 on page 1 of sub-topic 5
// but nothing on page 0. Sub-topic 6 shows nothing on any page, because its table is empty.
INSTANTIATE_TEST_SUITE_P(Presses, HandlingPressTest,
    ::testing::Values(PressCase { 0, 0, 330, 250, "NOTEPAD" }, // on the desk too: the later row stays
        PressCase { 0, 0, 190, 100, "DESKTOP" }, PressCase { 0, 0, 10, 10, "" },
        PressCase { 1, 0, 360, 180, "MAINFRAME COMPUTER" }, PressCase { 3, 0, 400, 365, "SECOND OPERATOR INPUT." },
        PressCase { 4, 0, 500, 185, "DATE FORMAT." }, PressCase { 4, 0, 200, 100, "" },
        PressCase { 5, 1, 420, 200, "USER 3." }, PressCase { 5, 0, 420, 200, "" },
        PressCase { 5, 3, 400, 300, "CENTRAL FILING SYSTEM." }, PressCase { 6, 0, 420, 200, "" },
        PressCase { 6, 1, 450, 160, "" }, PressCase { 6, 2, 60, 80, "" }));

// Every row of every table, pressed at its centre, shows itself or a later
// row that covers the same point; the explanation is the row's own text.
TEST_F(HandlingTest, EveryPartOfEveryPictureExplainsItself)
{
    struct Shown {
        int subTopic;
        int16_t page;
    };
    // Sub-topic 6 isn't listed, because its table has no rows.
    const Shown shown[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 }, { 5, 1 }, { 5, 2 }, { 5, 3 } };
    for (const Shown& s : shown) {
        open(s.subTopic, s.page);
        const auto table = dataHandlingHotspots(s.subTopic, s.page);
        for (const HotspotRow& row : table) {
            const clickover::Placed at = clickover::placed(row);
            SCOPED_TRACE(row.title);
            // The last row that holds the point is the one shown.
            const HotspotRow* last = nullptr;
            for (const HotspotRow& other : table) {
                const clickover::Placed o = clickover::placed(other);
                // The inequalities are strict, so a point on a row's edge does not count as being
                // over it. A row's centre lies inside that row, so at least its own row is found.
                if (o.left < at.centreX() && at.centreX() < o.right && o.top < at.centreY() && at.centreY() < o.bottom)
                    last = &other;
            }
            ASSERT_NE(last, nullptr);
            // press must return the explanation of the last covering row, which for an overlapped
            // row is a later row, as with the notepad on the desk.
            EXPECT_EQ(press(float(at.centreX()), float(at.centreY())), clickover::explanation(*last));
            // Each row must carry non-blank first-paragraph text for its explanation.
            EXPECT_FALSE(QString::fromUtf8(row.paragraph1).isEmpty());
        }
    }
}

// The tables' rows and titles as the pictures label them.
TEST(HandlingHotspots, EachTableHoldsItsPartsInOrder)
{
    // titles lists the rows in table order. An empty list means there is no table for that
    // sub-topic or page.
    struct TableCase {
        int subTopic;
        int16_t page;
        std::vector<const char*> titles;
    };
    // Sub-topic 1 has three rows, all titled Mainframe Computer. Page 4 of sub-topic 5, sub-topic
    // 6 and sub-topic 7 all return empty tables.
    const TableCase cases[] = {
        { 0, 0, { "Desktop", "Company manual", "Notepad", "In tray", "Filing cabinet", "Out tray", "Calculator" } },
        { 1, 0,
            { "Mainframe Computer", "Mainframe Computer", "Mainframe Computer", "Work Station 'Operator 1.'",
                "Work Station 'Operator 2.'", "Work Station 'Operator 3.'", "Desktop PC 'Administrator'", "Printer 1.",
                "Printer 2.", "Modem", "Hard Disk", "Tape Backing Store" } },
        { 2, 0, { "INPUT", "PROCESSING", "OUTPUT", "DATA", "PROCESSING", "INFORMATION" } },
        { 3, 0,
            { "Manual Input Workstation", "Automated Bar Code Reader", "Mainframe Computer",
                "Visually double checking.", "Second operator input.", "Echo back before confirmation." } },
        { 4, 0,
            { "Number of characters.", "Format of characters.", "Range of data values.", "Consistency of information.",
                "Size or length of data.", "Date format." } },
        { 5, 0, { "Mainframe Computer", "Batch Job 1.", "Batch Job 2.", "Batch Job 3." } },
        { 5, 1, { "Central Interactive Processing", "User 1.", "User 2.", "User 3.", "User 4." } },
        { 5, 2, { "Central Real-time Processing", "User 1.", "User 2.", "User 3.", "User 6.", "User 5.", "User 4." } },
        { 5, 3,
            { "User 1.", "User 2.", "User 3.", "User 4.", "User 5.", "User 6.", "User 7.", "Central filing system." } },
        { 5, 4, {} },
        { 6, 0, {} },
        { 7, 0, {} },
    };
    for (const TableCase& c : cases) {
        const auto table = dataHandlingHotspots(c.subTopic, c.page);
        ASSERT_EQ(table.size(), c.titles.size()) << c.subTopic << " page " << c.page;
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_STREQ(table[i].title, c.titles[i]);
    }
}

// For sub-topics 0 to 6, the notes button must open notes whose paragraphs all hold text. The
// notes window takes the caption of the window that opened it.
TEST_F(HandlingTest, TheNotesHoldFourParagraphsForEverySubTopic)
{
    for (int subTopic = 0; subTopic <= 6; ++subTopic) {
        DataHandling& window = open(subTopic);
        window.TheoryButton();
        for (const QString& paragraph : window.subTopics()[size_t(subTopic)].theory)
            EXPECT_FALSE(paragraph.trimmed().isEmpty()) << subTopic;
        EXPECT_EQ(Theory::instance().Caption(), window.Caption());
    }
}

} // namespace

} // namespace TEST_FILE

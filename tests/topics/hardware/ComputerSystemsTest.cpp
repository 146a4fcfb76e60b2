// The Computer Systems window: its set-up per sub-topic, the network button,
// and presses on its pictures against every row of every click-over table.
#include "tests/topics/hardware/SystemsTestSupport.h"

#include "tests/support/ClickOverChecks.h"

#include "topics/hardware/ComputerSystemsHotspots.h"
#include "windows/Theory.h"

#include <QTest>
#include <vector>

namespace TEST_FILE {

namespace {

struct SetUpCase {
    int subTopic;
    const char* caption;
    bool panel;
};

class SystemsSetUpTest : public SystemsTest, public ::testing::WithParamInterface<SetUpCase> { };

// The panel flag also governs Trigger 0 (the network button). Triggers 1 and 2 stay hidden on
// every sub-topic, and entry 112 of the toolbar mask is always 7.
TEST_P(SystemsSetUpTest, CaptionsTheDrawingAndShowsThePanelOnlyForTheNetworks)
{
    const SetUpCase& c = GetParam();
    ComputerSystems& window = open(c.subTopic);
    EXPECT_EQ(window.Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(!window.Panel3D1()->isHidden(), c.panel);
    EXPECT_EQ(!window.SSPanel1()->isHidden(), c.panel);
    EXPECT_EQ(!(*window.Trigger())(0).isHidden(), c.panel);
    EXPECT_TRUE((*window.Trigger())(1).isHidden());
    EXPECT_TRUE((*window.Trigger())(2).isHidden());
    expectPromptRow(window, {});
    EXPECT_EQ(Shared.ToolbarMask(112), 7);
    EXPECT_EQ(picture()->toolTip(), QStringLiteral("Click over for details."));
    // SSPanel1's caption is only compared when the panel is shown.
    if (c.panel) {
        EXPECT_EQ(window.SSPanel1()->Caption(), window.Caption());
    }
}

// Only sub-topic 2, the networks, shows the panel.
INSTANTIATE_TEST_SUITE_P(SubTopics, SystemsSetUpTest,
    ::testing::Values(SetUpCase { 0, "COMPUTER SYSTEMS:   Computer Hardware Configuration.", false },
        SetUpCase { 1, "COMPUTER SYSTEMS:   Computer Operating System.", false },
        SetUpCase { 2, "COMPUTER SYSTEMS:   Local Area Networks.    Star Network.", true },
        SetUpCase { 3, "COMPUTER SYSTEMS:   Wide Area Network.", false },
        SetUpCase { 4, "COMPUTER SYSTEMS:   UK Telephone System.", false }));

// The button's caption names the network the next click selects. The press at (100, 250) must fall
// on a work station in each layout.
TEST_F(SystemsTest, TheNetworkButtonNamesTheNextTypeAndStepsRoundToTheStar)
{
    ComputerSystems& window = open(2);
    auto& button = (*window.Trigger())(0);
    struct Step {
        const char* next;
        const char* network;
        const char* stationAt100_250;
    };
    // Four steps, so the cycle is seen to wrap from ring back to star.
    const Step steps[] = {
        { "Bus Network", "Star Network.", "WORK STATION 1.  " },
        { "Ring Network", "Bus Network.", "WORK STATION 4.  " },
        { "Star Network", "Ring Network.", "WORK STATION 6.  " },
        { "Bus Network", "Star Network.", "WORK STATION 1.  " },
    };
    for (const Step& step : steps) {
        EXPECT_EQ(button.Caption(), QString::fromUtf8(step.next));
        const QString caption = QStringLiteral("COMPUTER SYSTEMS:   Local Area Networks.    ") + step.network;
        EXPECT_EQ(window.Caption(), caption);
        EXPECT_EQ(window.SSPanel1()->Caption(), caption);
        EXPECT_TRUE(press(100, 250).startsWith(QString::fromUtf8(step.stationAt100_250))) << step.network;
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    // Stepped to the ring, then opened again: the star.
    QTest::mouseClick(&button, Qt::LeftButton);
    // The loop makes four clicks (star, bus, ring, star, bus), and one more gives ring, type 2.
    // Reopening sub-topic 2 resets it to the star, type 0.
    EXPECT_EQ(window.NetworkType, 2);
    open(2);
    EXPECT_EQ(window.NetworkType, 0);
    EXPECT_EQ(button.Caption(), QStringLiteral("Bus Network"));
}

// Trigger_Click(0) on sub-topic 3 must leave both NetworkType and the caption untouched.
TEST_F(SystemsTest, TheNetworkButtonDoesNothingOnAnotherSubTopic)
{
    ComputerSystems& window = open(3);
    window.Trigger_Click(0);
    EXPECT_EQ(window.NetworkType, 0);
    EXPECT_EQ(window.Caption(), QStringLiteral("COMPUTER SYSTEMS:   Wide Area Network."));
}

// press returns the text that was shown, and the SubText window is shown with the sub-topic's
// caption. (280, 50) and (300, 83) lie just outside the hard disk part.
TEST_F(SystemsTest, ThePressesTheTablesAreReadAgainst)
{
    open(0);
    const QString disk = press(300, 50);
    EXPECT_TRUE(disk.startsWith(QStringLiteral("EXTERNAL MEMORY (HARD DISK)  "))) << disk.toStdString();
    EXPECT_EQ(SubText::instance().Caption(), QStringLiteral("COMPUTER SYSTEMS:   Computer Hardware Configuration."));
    EXPECT_TRUE(SubText::instance().Visible());
    EXPECT_EQ(press(280, 50), QString()); // the left edge
    EXPECT_EQ(press(300, 83), QString()); // the bottom edge once scaled

    open(4);
    const QString business = press(250, 120);
    EXPECT_TRUE(business.startsWith(QStringLiteral("BUSINESS CONNECTION.  "))) << business.toStdString();
    // The business text has two non-empty paragraphs. The exchange text ends with its only
    // blank-line break, so its second paragraph is empty.
    const QStringList businessParts = business.split(QStringLiteral("\n\n"));
    ASSERT_EQ(businessParts.size(), 2);
    EXPECT_GT(businessParts[0].size(), QStringLiteral("BUSINESS CONNECTION.  ").size());
    EXPECT_FALSE(businessParts[1].isEmpty());
    const QString exchange = press(570, 330);
    EXPECT_TRUE(exchange.startsWith(QStringLiteral("SHARED TELEPHONE EXCHANGE  "))) << exchange.toStdString();
    EXPECT_TRUE(exchange.endsWith(QStringLiteral(".\n\n"))) << exchange.toStdString();
    EXPECT_EQ(exchange.count(QStringLiteral("\n\n")), 1);
    EXPECT_EQ(SubText::instance().Caption(), QStringLiteral("COMPUTER SYSTEMS:   UK Telephone System."));
}

// DrawOffsetX is set to 50 before each press. The part that answers at (300, 50) must not also
// answer at (440, 50), so the offset does not add to the parts' widths.
TEST_F(SystemsTest, AnOffsetLeftByAnotherWindowDoesNotWidenTheParts)
{
    open(0);
    Shared.DrawOffsetX = 50; // as the data-structures buttons leave it
    EXPECT_TRUE(press(300, 50).startsWith(QStringLiteral("EXTERNAL MEMORY (HARD DISK)  ")));
    Shared.DrawOffsetX = 50;
    EXPECT_EQ(press(440, 50), QString());
}

// A press hides a visible Theory window. After Unload, a press must not load it again.
TEST_F(SystemsTest, APressHidesAnOpenTheoryWindowAndLeavesAClosedOneClosed)
{
    ComputerSystems& window = open(1);
    window.TheoryButton();
    Theory::instance().Show();
    ASSERT_TRUE(Theory::instance().Visible());
    press(5, 5);
    EXPECT_FALSE(Theory::instance().Visible());
    Theory::instance().Unload();
    press(350, 180);
    EXPECT_FALSE(Theory::instance().isLoaded());
}

// A real right-button click at logical (120, 120), turned into pixels by toPixels. The label is
// cleared first, so its text can only come from this click.
TEST_F(SystemsTest, APressThroughThePictureReachesTheHandler)
{
    open(3);
    const QPoint at = picture()->toPixels(QPointF(120, 120)).toPoint();
    SubText::instance().SubTextLabel()->setCaption(QString());
    QTest::mouseClick(picture(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(
        SubText::instance().SubTextLabel()->Caption().startsWith(QStringLiteral("LOCAL AREA NETWORK LONDON  ")));
}

// For sub-topics 0 to 4, TheoryButton must fill all four shared theory texts.
TEST_F(SystemsTest, TheTheoryNotesFillAllFourParagraphs)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        open(subTopic).TheoryButton();
        for (const QString* text :
            { &Shared.TheoryText1, &Shared.TheoryText2, &Shared.TheoryText3, &Shared.TheoryText4 })
            EXPECT_FALSE(text->isEmpty()) << subTopic;
    }
}

// Every table as the pictures use it.
struct TableCase {
    // networkType is reached by clicking Trigger 0 that many times, and rows is the table length
    // expected.
    int subTopic;
    int16_t networkType;
    size_t rows;
};

// Seven tables; sub-topic 2 has one for each of its three networks.
constexpr TableCase Tables[] = {
    { 0, 0, 6 },
    { 1, 0, 5 },
    { 2, 0, 6 },
    { 2, 1, 8 },
    { 2, 2, 6 },
    { 3, 0, 3 },
    { 4, 0, 21 },
};

class SystemsTableTest : public SystemsTest, public ::testing::WithParamInterface<TableCase> { };

// The window is stepped to the same network type as the table it is checked against, and every row
// is then pressed through press.
TEST_P(SystemsTableTest, EachPartAnswersAtItsCentreAndNotOnItsEdges)
{
    const TableCase& c = GetParam();
    ComputerSystems& window = open(c.subTopic);
    for (int n = 0; n < c.networkType; ++n)
        window.Trigger_Click(0);
    const auto table = computerSystemsHotspots(c.subTopic, c.networkType);
    ASSERT_EQ(table.size(), c.rows);
    clickover::expectEveryRowAnswers(table, press, false);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, SystemsTableTest, ::testing::ValuesIn(Tables));

// Titles are listed in table order.
struct TitleCase {
    int subTopic;
    int16_t networkType;
    std::vector<const char*> titles;
};

// The telephone table is checked by counts (2 + 6 + 1 + 10 + 2 = 21), matching its row count in
// Tables. A sub-topic past 4 or a network type past 2 gives an empty table.
TEST_F(SystemsTest, TheTitlesAreThoseOfTheParts)
{
    const TitleCase cases[] = {
        { 0, 0,
            { "External Memory (Hard Disk)", "Central Processing Unit (CPU)", "Input Devices", "Output Devices",
                "Cache Memory", "Main Memory (RAM)" } },
        { 1, 0,
            { "Application Programs.", "Utilities.", "Operating System.", "Basic Input Output System.",
                "Computer Hardware." } },
        { 2, 0,
            { "Central Server", "Work Station 2.", "Work Station 3.", "Work Station 4.", "Work Station 1.",
                "Work Station 5." } },
        { 2, 1,
            { "File Server.", "Work Station 1.", "Work Station 2.", "Work Station 3.", "Work Station 4.",
                "Work Station 5.", "Work Station 6.", "Printer Server." } },
        { 2, 2,
            { "Work Station 1.", "Work Station 2.", "Work Station 3.", "Work Station 4.", "Work Station 5.",
                "Work Station 6." } },
        { 3, 0, { "Local Area Network London", "Local Area Network Tokyo", "Local Area Network New York" } },
    };
    for (const TitleCase& c : cases) {
        const auto table = computerSystemsHotspots(c.subTopic, c.networkType);
        ASSERT_EQ(table.size(), c.titles.size());
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_STREQ(table[i].title, c.titles[i]) << c.subTopic << "/" << c.networkType << " row " << i;
    }
    // The telephone system: two shared exchanges, six local ones, the network,
    // ten homes and two businesses.
    const auto telephone = computerSystemsHotspots(4, 0);
    QStringList titles;
    for (const HotspotRow& row : telephone)
        titles << QString::fromUtf8(row.title);
    EXPECT_EQ(titles.count(QStringLiteral("Shared Telephone Exchange")), 2);
    EXPECT_EQ(titles.count(QStringLiteral("Local Exchange")), 6);
    EXPECT_EQ(titles.count(QStringLiteral("Telephone Cable/Fibre Optic Network.")), 1);
    EXPECT_EQ(titles.count(QStringLiteral("Domestic Connection.")), 10);
    EXPECT_EQ(titles.count(QStringLiteral("Business Connection.")), 2);
    EXPECT_TRUE(computerSystemsHotspots(5, 0).empty());
    EXPECT_TRUE(computerSystemsHotspots(2, 3).empty());
}

// The rows field of TableCase is unused here. For each group, the text is paragraph1 joined with
// paragraph2. Once duplicates are removed exactly one non-empty text must remain, while rows such
// as the central server are left out of the comparison.
TEST_F(SystemsTest, RowsThatShareTheirExplanationShowTheSameText)
{
    // All star workstations, all bus workstations, all ring stations, the
    // three cities and the homes give one text each.
    const TableCase groups[] = { { 2, 0, 0 }, { 2, 1, 0 }, { 2, 2, 0 }, { 3, 0, 0 }, { 4, 0, 0 } };
    for (const TableCase& group : groups) {
        QStringList texts;
        for (const HotspotRow& row : computerSystemsHotspots(group.subTopic, group.networkType))
            if (QString::fromUtf8(row.title).startsWith(QStringLiteral("Work Station"))
                || QString::fromUtf8(row.title).startsWith(QStringLiteral("Local Area Network"))
                || QString::fromUtf8(row.title) == QStringLiteral("Domestic Connection."))
                texts << QString::fromUtf8(row.paragraph1) + QString::fromUtf8(row.paragraph2);
        texts.removeDuplicates();
        EXPECT_EQ(texts.size(), 1) << group.subTopic << "/" << group.networkType;
        EXPECT_FALSE(texts.value(0).isEmpty());
    }
}

} // namespace

} // namespace TEST_FILE

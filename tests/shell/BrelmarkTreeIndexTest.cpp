#include "shell/BrelmarkTreeIndex.h"

#include "platform/TreeView.h"
#include "shell/ContentsPosition.h"
#include "shell/ContentsTree.h"
#include "tests/shell/ContentsTestSupport.h"
#include "tests/shell/PlaceholderTopicWindow.h"

#include <QFileInfo>
#include <QTest>

namespace TEST_FILE {

namespace {

using BrelmarkTreeIndexTest = ContentsTest;

// Opening a topic runs the window's Proc1 once and makes it current. It also puts the window back
// at the top left corner, even after it was moved to 3000, 2000.
TEST_F(BrelmarkTreeIndexTest, ClickingATopicOpensItsWindowOnTheSubTopic)
{
    percentages().Show();
    percentages().Move(3000, 2000);
    contents().TreeView1_NodeClick(96); // "Percentage Change", topic index 97
    EXPECT_EQ(Shared.CurrentForm, &percentages());
    EXPECT_EQ(Shared.SubTopic(60), 3);
    EXPECT_EQ(ContentsPosition.CurrentIndex, 97);
    EXPECT_EQ(percentages().Left(), 0);
    EXPECT_EQ(percentages().Top(), 0);
    EXPECT_EQ(percentages().proc1Calls, 1);
    EXPECT_TRUE(percentages().Visible());
}

// Nodes 92, 1 and 3 are a chapter and two roots. Each click still records its index (node + 1),
// but it runs no window and leaves the last topic's window current.
TEST_F(BrelmarkTreeIndexTest, ClickingAChapterOrRootOpensNothing)
{
    contents().TreeView1_NodeClick(96);
    percentages().Move(3000, 2000);
    for (int node : { 92, 1, 3 }) {
        contents().TreeView1_NodeClick(node);
        EXPECT_EQ(ContentsPosition.CurrentIndex, node + 1);
        EXPECT_EQ(percentages().proc1Calls, 1) << node;
        EXPECT_EQ(Shared.CurrentForm, &percentages());
    }
    // The window moved after the first click is still expected at 0, 0 once the chapter and root
    // clicks are done.
    EXPECT_EQ(percentages().Left(), 0);
    EXPECT_EQ(percentages().Top(), 0);
}

// Each case gives the window, its shared sub-topic slot and the sub-topic. For example, 9 is the
// fourth topic of Accounts, whose first topic is 6, so 9 - 6 = 3. Likewise 203 is 191 + 12 in
// DataAnalysis.
TEST_F(BrelmarkTreeIndexTest, TopicIndexesOpenTheirChapterWindows)
{
    const struct {
        int index;
        const char* window;
        int slot;
        int subTopic;
    } cases[] = {
        { 6, "Accounts", 130, 0 },
        { 9, "Accounts", 130, 3 },
        { 23, "RatioAnalysis", 131, 12 },
        { 38, "NumberSystems", 51, 0 },
        { 102, "Percentages", 60, 8 },
        { 125, "AlgebraRules", 66, 0 },
        { 188, "CurvesAngleConversion", 76, 4 },
        { 191, "DataAnalysis", 78, 0 },
        { 203, "DataAnalysis", 78, 12 },
        { 249, "SystemDevelopment", 113, 0 },
        { 282, "BinaryArithmetic", 90, 6 },
    };
    for (const auto& c : cases) {
        int16_t index = int16_t(c.index);
        // result comes back false when a topic opened; show must be true, or Contents does
        // nothing.
        bool result = false, show = true;
        contents().Contents(index, result, show);
        EXPECT_FALSE(result) << c.index;
        ASSERT_NE(Shared.CurrentForm, nullptr);
        EXPECT_EQ(Shared.CurrentForm->name(), QString::fromLatin1(c.window)) << c.index;
        EXPECT_EQ(Shared.CurrentForm->TopicSlot(), c.slot) << c.index;
        EXPECT_EQ(Shared.SubTopic(c.slot), c.subTopic) << c.index;
        EXPECT_EQ(ContentsPosition.CurrentIndex, c.index);
    }
}

TEST_F(BrelmarkTreeIndexTest, IndexesOutsideEveryChapterAreNoTopics)
{
    // These are negative, root, chapter and past-the-end indexes. Each sets result to true and
    // leaves no window current, yet CurrentIndex still takes the index that was asked for.
    for (int i : { -5, 0, 1, 2, 3, 4, 5, 10, 93, 103, 275, 283, 500 }) {
        int16_t index = int16_t(i);
        bool result = false, show = true;
        contents().Contents(index, result, show);
        EXPECT_TRUE(result) << i;
        EXPECT_EQ(Shared.CurrentForm, nullptr) << i;
        EXPECT_EQ(ContentsPosition.CurrentIndex, i);
    }
}

// With show false, Contents leaves CurrentIndex, the current window and Percentages untouched. It
// does not set result even for index 2, which with show true reports no topic.
TEST_F(BrelmarkTreeIndexTest, ContentsWithoutShowChangesNothing)
{
    ContentsPosition.CurrentIndex = 50;
    int16_t index = 97;
    bool result = false, show = false;
    contents().Contents(index, result, show);
    EXPECT_EQ(ContentsPosition.CurrentIndex, 50);
    EXPECT_EQ(Shared.CurrentForm, nullptr);
    EXPECT_FALSE(percentages().isLoaded());
    index = 2;
    contents().Contents(index, result, show);
    EXPECT_FALSE(result);
}

TEST_F(BrelmarkTreeIndexTest, StandInShowsTheChapterAndSubTopic)
{
    contents().TreeView1_NodeClick(187); // "Degrees to Radians"
    auto* w = dynamic_cast<PlaceholderTopicWindow*>(Shared.CurrentForm);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), QStringLiteral("CurvesAngleConversion"));
    EXPECT_EQ(w->Caption(), QStringLiteral("Curves and Angle Conversion"));
    EXPECT_EQ(w->Panel3D1()->Caption(), QStringLiteral("Curves and Angle Conversion : Degrees to Radians"));
    EXPECT_EQ(w->Width(), 10875);
    EXPECT_EQ(w->Picture1()->ScaleWidth(), 701);
}

// A chapter window that is missing from the registry is a fault: the contents
// opens nothing and reports it.
TEST_F(BrelmarkTreeIndexTest, ABuiltWindowThatIsNotRegisteredOpensNothingAndIsReported)
{
    // The list is static because the handler must be a capture-less lambda to convert to a
    // QtMessageHandler function pointer. It is cleared because it outlives each run.
    static QStringList reports;
    reports.clear();
    // Index 38 opens NumberSystems in the earlier cases; dropping that name from the registry
    // leaves the chapter window unreachable.
    unregisterTopicWindow(QStringLiteral("NumberSystems"));
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type == QtCriticalMsg)
                  reports << text;
          });
    Shared.CurrentForm = nullptr;
    int16_t index = 38; // "Number Systems" : "Addition"
    bool result = false;
    bool show = true;
    contents().Contents(index, result, show);
    // The previous handler is restored straight after the call, so only messages from Contents are
    // collected.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(result);
    EXPECT_EQ(Shared.CurrentForm, nullptr);
    EXPECT_EQ(reports, QStringList { QStringLiteral("No topic window is registered as NumberSystems") });
    EXPECT_FALSE(placeholderTopicWindow(5)->isLoaded());
}

// Walks all 281 nodes and checks that a window opens exactly when chapterOf places the node's
// index (node + 1) in a chapter. CurrentForm is cleared on each pass so an earlier window cannot
// pass for a new one.
TEST_F(BrelmarkTreeIndexTest, EveryTopicNodeOpensAWindow)
{
    for (int node = 1; node <= 281; ++node) {
        Shared.CurrentForm = nullptr;
        contents().TreeView1_NodeClick(node);
        const bool topic = contents().chapterOf(node + 1) > 0;
        EXPECT_EQ(Shared.CurrentForm != nullptr, topic) << node;
    }
}

TEST_F(BrelmarkTreeIndexTest, SearchListsMatchingTextsInIndexOrder)
{
    // Lines may end in CRLF or LF. An unquoted comma splits a line into separate indexes, so
    // "Computing, computers" fills 4 and 5 and drops the space. The quoted line keeps its comma at
    // 6, and the blank line leaves 8 empty.
    writeSearchFile("Computing, computers\r\n"
                    "\"Financial Accounts, INTEREST\"\r\n"
                    "Trading Account\r\n"
                    "\r\n"
                    "\"Appropriation Account, interest (share)\"\n");
    contents().Load();
    EXPECT_EQ(contents().IndexLines[4], QStringLiteral("Computing"));
    EXPECT_EQ(contents().IndexLines[5], QStringLiteral("computers"));
    EXPECT_EQ(contents().IndexLines[6], QStringLiteral("Financial Accounts, INTEREST"));
    EXPECT_EQ(contents().IndexLines[8], QString());
    EXPECT_EQ(contents().IndexLines[10], QString());

    auto hits = [] {
        std::vector<std::pair<QString, int>> out;
        for (int i = 0; i < contents().List1().ListCount(); ++i)
            out.emplace_back(contents().List1().List(i), contents().List1().ItemData(i));
        return out;
    };
    // Matching ignores case: "Interest" finds INTEREST at 6 and interest at 9, listed in index
    // order.
    contents().Text1().setTextValue(QStringLiteral("Interest"));
    EXPECT_EQ(hits(),
        (std::vector<std::pair<QString, int>> {
            { "Financial Accounts, INTEREST", 6 }, { "Appropriation Account, interest (share)", 9 } }));
    // Typed text is never a pattern.
    contents().Text1().setTextValue(QStringLiteral("(share)"));
    // The parentheses are matched as plain characters, so only the Appropriation line is a hit.
    EXPECT_EQ(hits().size(), 1u);
    contents().Text1().setTextValue(QStringLiteral(".*"));
    EXPECT_TRUE(hits().empty());
    // An empty box lists every non-empty text.
    contents().Text1().setTextValue(QString());
    // The five texts sit at 4, 5, 6, 7 and 9; the blank indexes 8 and 10 are skipped.
    ASSERT_EQ(hits().size(), 5u);
    EXPECT_EQ(hits().front().second, 4);
    EXPECT_EQ(hits().back().second, 9);
}

// No search file is written to the fixture's folder. Load still marks the index loaded, every
// search lists nothing, and no message is recorded.
TEST_F(BrelmarkTreeIndexTest, MissingSearchFileListsNothingAndSaysNothing)
{
    MessageRecorder messages;
    contents().Load();
    EXPECT_TRUE(contents().IndexLoaded);
    contents().Text1().setTextValue(QStringLiteral("a"));
    contents().Text1().setTextValue(QString());
    EXPECT_EQ(contents().List1().ListCount(), 0);
    EXPECT_TRUE(messages.messages().empty());
}

// A second Load after Unload does not read the changed file again. The tree is still rebuilt to
// 281 nodes and the search box comes back empty.
TEST_F(BrelmarkTreeIndexTest, SearchFileIsReadOncePerRun)
{
    writeSearchFile("first\n");
    contents().Load();
    contents().Unload();
    QFile f(folder.filePath(QStringLiteral("BrelmarkIndex.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("second\n");
    f.close();
    contents().Load();
    EXPECT_EQ(contents().IndexLines[4], QStringLiteral("first"));
    EXPECT_EQ(contents().TreeView1().Count(), 281);
    EXPECT_EQ(contents().Text1().Text(), QString());
}

TEST_F(BrelmarkTreeIndexTest, SelectingAHitOpensItsTopic)
{
    // "Trading Account" falls on index 6, which becomes the hit's item data and the topic that
    // List1_Click opens.
    writeSearchFile("root\nchapter\nTrading Account\n");
    contents().Text1().setTextValue(QStringLiteral("Trading"));
    ASSERT_EQ(contents().List1().ListCount(), 1);
    contents().List1().setListIndex(0);
    contents().List1_Click();
    ASSERT_NE(Shared.CurrentForm, nullptr);
    EXPECT_EQ(Shared.CurrentForm->name(), QStringLiteral("Accounts"));
    EXPECT_EQ(ContentsPosition.CurrentIndex, 6);
}

// Index 5 is a chapter. Selecting it records 5 and runs the current Percentages window's Proc1
// again, from 1 to 2. Once that window is unloaded, the same click neither reruns nor reloads it.
TEST_F(BrelmarkTreeIndexTest, AChapterHitRunsTheCurrentWindowAgainUnlessItWasClosed)
{
    writeSearchFile("Computing\nFinancial Accounts\n");
    contents().TreeView1_NodeClick(96);
    contents().Text1().setTextValue(QStringLiteral("Financial"));
    contents().List1().setListIndex(0);
    contents().List1_Click();
    EXPECT_EQ(percentages().proc1Calls, 2);
    EXPECT_EQ(ContentsPosition.CurrentIndex, 5);

    percentages().Unload();
    contents().List1_Click();
    EXPECT_EQ(percentages().proc1Calls, 2);
    EXPECT_FALSE(percentages().isLoaded());
}

// The data folder is set, the window unloaded and IndexLoaded cleared before Load, because the
// file is otherwise read only once per run.
TEST_F(BrelmarkTreeIndexTest, ShippedSearchFileHoldsATextForEveryIndex)
{
    // The test runner names the source tree; compiled-in paths are relative under ccache.
    const QString source = qEnvironmentVariable("BRELMARK_SOURCE_DIR");
    ASSERT_FALSE(source.isEmpty()) << "BRELMARK_SOURCE_DIR is not set (run the tests through ctest)";
    const QString data = source + QStringLiteral("/data");
    BrelmarkTreeIndex::setSearchFileFolder(data);
    contents().Unload();
    contents().IndexLoaded = false;
    contents().Load();
    // Each index from 4 to 282 must begin with its tree caption, and 283, past the last topic,
    // stays empty.
    for (int i = 4; i <= 282; ++i)
        EXPECT_TRUE(contents().IndexLines[size_t(i)].startsWith(contentsCaption(i))) << i;
    EXPECT_TRUE(contents().IndexLines[283].isEmpty());
    contents().Text1().setTextValue(QStringLiteral("compound interest"));
    ASSERT_GE(contents().List1().ListCount(), 1);
    EXPECT_EQ(contents().List1().ItemData(0), 99);
}

// activate sets Book 8, whose indexes run from 4 to 282. The window ignores resizing and stays
// 9330 by 5355.
TEST_F(BrelmarkTreeIndexTest, KeepsItsSizeAndSetsTheBook)
{
    contents().Show();
    contents().activate();
    EXPECT_EQ(ContentsPosition.Book, 8);
    EXPECT_EQ(ContentsPosition.IndexStart(8), 4);
    EXPECT_EQ(ContentsPosition.IndexEnd(8), 282);
    contents().setWidth(3000);
    contents().setHeight(2000);
    EXPECT_EQ(contents().Width(), 9330);
    EXPECT_EQ(contents().Height(), 5355);
    // A click on the window and the focus reaching the window itself set it too.
    for (auto event : { &vb::Window::clicked, &vb::Window::gotFocus }) {
        ContentsPosition.Book = 0;
        (contents().*event)();
        EXPECT_EQ(ContentsPosition.Book, 8);
    }
}

// The student's road: a click with the mouse on a node of the tree on screen.
TEST_F(BrelmarkTreeIndexTest, MouseClickOnATreeNodeOpensTheTopic)
{
    contents().Show();
    vb::TreeView& tree = contents().TreeView1();
    // Only Accounting starts expanded, so EnsureVisible must bring node 96 into view before it has
    // a rectangle to click.
    QTreeWidgetItem* item = tree.node(96);
    tree.EnsureVisible(96);
    const QRect rect = tree.visualItemRect(item);
    ASSERT_TRUE(rect.isValid());
    // A real left click on the viewport must give the same outcome as the direct
    // TreeView1_NodeClick call in the first test.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(Shared.CurrentForm, &percentages());
    EXPECT_EQ(Shared.SubTopic(60), 3);
    EXPECT_EQ(percentages().proc1Calls, 1);
    EXPECT_TRUE(percentages().Visible());
}

} // namespace

namespace {

// Typing "sal" key by key narrows the list to the quoted "Trading Account, SALES" at index 6, and
// clicking it opens Accounts. Three backspaces then empty the box, so all four texts are listed
// again.
TEST_F(BrelmarkTreeIndexTest, TypingInTheSearchBoxAndClickingAHit)
{
    writeSearchFile("Computing\nFinancial Accounts\n\"Trading Account, SALES\"\nProfit and Loss Account\n");
    contents().Show();
    QTest::keyClicks(&contents().Text1(), QStringLiteral("sal"));
    ASSERT_EQ(contents().List1().ListCount(), 1) << contents().List1().List(1).toStdString();
    EXPECT_EQ(contents().List1().ItemData(0), 6);
    QListWidget& list = contents().List1();
    const QRect rect = list.visualItemRect(list.item(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_NE(Shared.CurrentForm, nullptr);
    EXPECT_EQ(Shared.CurrentForm->name(), QStringLiteral("Accounts"));
    EXPECT_EQ(ContentsPosition.CurrentIndex, 6);
    QTest::keyClick(&contents().Text1(), Qt::Key_Backspace);
    QTest::keyClick(&contents().Text1(), Qt::Key_Backspace);
    QTest::keyClick(&contents().Text1(), Qt::Key_Backspace);
    EXPECT_EQ(contents().List1().ListCount(), 4);
}

} // namespace

} // namespace TEST_FILE

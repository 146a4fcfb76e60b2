/*
 * Builds the contents tree into a bare TreeView and checks its 281 nodes: captions, parents, keys,
 * expansion, and that a rebuild gives the same positions. It then checks that the node table
 * matches the built tree. It also checks that the contents window's chapter table agrees with
 * both, since topic index n is node n - 1. A last test checks that TreeView.Add rejects an unknown
 * relative or a repeated key without adding a node.
 */
#include "shell/ContentsTree.h"

#include "platform/TreeView.h"
#include "shell/BrelmarkTreeIndex.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

class ContentsTreeTest : public ProgramTest {
protected:
    vb::TreeView tree;
};

TEST_F(ContentsTreeTest, BuildsTheNodesInContentsOrder)
{
    BuildContentsTree(tree);
    ASSERT_EQ(tree.Count(), 281);
    // Parent 0 marks the three roots. Other parents are node positions, so Trading Account (5)
    // sits under Financial Accounts (4).
    const struct {
        int position;
        const char* caption;
        int parent;
    } cases[] = {
        { 1, "Accounting", 0 },
        { 2, "Mathematics", 0 },
        { 3, "Computing", 0 },
        { 4, "Financial Accounts", 1 },
        { 5, "Trading Account", 4 },
        { 36, "Number Systems", 2 },
        { 96, "Percentage Change", 92 },
        { 124, "Rules", 123 },
        { 127, "Addition", 125 },
        { 203, "Hardware Devices", 3 },
        { 247, "System Development", 3 },
        { 281, "Floating Point Binary Numbers", 274 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tree.Text(c.position), QString::fromUtf8(c.caption)) << c.position;
        EXPECT_EQ(tree.Parent(c.position), c.parent) << c.position;
    }
    // Keys are held apart from captions and compared exactly as stored.
    EXPECT_EQ(tree.Key(247), QStringLiteral("SystemsDevelopment"));
    EXPECT_EQ(tree.Parent(248), 247);
    EXPECT_EQ(tree.Text(35), QStringLiteral("Income Tax."));
}

TEST_F(ContentsTreeTest, SuperscriptTwoCaptions)
{
    BuildContentsTree(tree);
    // Topic indexes 170 and 171 are nodes 169 and 170.
    EXPECT_EQ(tree.Text(169), QString::fromUtf8("Quadratic Graph: y = ax²"));
    EXPECT_EQ(tree.Text(170), QString::fromUtf8("Quadratic Graph: y = ax² + bx + c"));
    EXPECT_TRUE(tree.Text(169).contains(QChar(0x00B2)));
}

TEST_F(ContentsTreeTest, OnlyAccountingIsExpanded)
{
    BuildContentsTree(tree);
    for (int p = 1; p <= tree.Count(); ++p)
        EXPECT_EQ(tree.Expanded(p), p == 1) << p;
}

TEST_F(ContentsTreeTest, RebuildGivesTheSamePositions)
{
    BuildContentsTree(tree);
    QStringList first;
    for (int p = 1; p <= tree.Count(); ++p)
        first << tree.Text(p);
    // Building again must replace the nodes rather than append to them, so the count stays 281.
    BuildContentsTree(tree);
    ASSERT_EQ(tree.Count(), 281);
    for (int p = 1; p <= tree.Count(); ++p)
        EXPECT_EQ(tree.Text(p), first[p - 1]);
}

TEST_F(ContentsTreeTest, NodeTableMatchesTheBuiltTree)
{
    BuildContentsTree(tree);
    const auto& nodes = contentsNodes();
    ASSERT_EQ(int(nodes.size()), tree.Count());
    for (int p = 1; p <= tree.Count(); ++p) {
        EXPECT_EQ(nodes[size_t(p - 1)].caption, tree.Text(p));
        EXPECT_EQ(nodes[size_t(p - 1)].parent, tree.Parent(p));
    }
    // contentsCaption takes a topic index, one above the node, so 97 names node 96. Indexes 1 and
    // 283 fall outside the tree and give an empty string.
    EXPECT_EQ(contentsCaption(97), QStringLiteral("Percentage Change"));
    EXPECT_EQ(contentsCaption(1), QString());
    EXPECT_EQ(contentsCaption(283), QString());
}

// The contents window's chapter table and the tree must agree, or every
// topic index after a mismatch opens the wrong topic.
TEST_F(ContentsTreeTest, ChapterTableAgreesWithTheTree)
{
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    contents.Load();
    const auto& nodes = contentsNodes();
    const auto& chapters = contentsChapters();
    ASSERT_EQ(chapters.size(), 36u);
    for (int k = 1; k <= 36; ++k) {
        // ChapterEnd[k] + 1 is chapter k's index. Its node is that index minus 1, which is
        // nodes[index - 2] counting from zero. For example, index 93 gives nodes[91], node 92.
        const int chapterIndex = contents.ChapterEnd[size_t(k)] + 1;
        EXPECT_EQ(nodes[size_t(chapterIndex - 2)].caption, QString::fromUtf8(chapters[size_t(k - 1)].caption)) << k;
        EXPECT_EQ(contents.LastTopic[size_t(k)] - contents.FirstTopic[size_t(k)] + 1,
            int(chapters[size_t(k - 1)].topics.size()))
            << k;
        EXPECT_EQ(nodes[size_t(contents.FirstTopic[size_t(k)] - 2)].subTopic, 0) << k;
    }
    // Entry 37 closes the last chapter at index 282, the last topic.
    EXPECT_EQ(contents.ChapterEnd[37], 282);
}

TEST_F(ContentsTreeTest, UnknownRelativeOrRepeatedKeyIsAnError)
{
    // Only this first Add succeeds. The next two calls must throw vb::VbError and leave the count
    // at 1.
    tree.Add(QString(), QStringLiteral("A"), QStringLiteral("A"));
    EXPECT_THROW(tree.Add(QStringLiteral("B"), QString(), QStringLiteral("x")), vb::VbError);
    EXPECT_THROW(tree.Add(QString(), QStringLiteral("A"), QStringLiteral("again")), vb::VbError);
    EXPECT_EQ(tree.Count(), 1);
}

} // namespace

} // namespace TEST_FILE

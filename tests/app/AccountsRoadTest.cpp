// The road of a typed amount through the real windows: a click in the contents
// opens "Profit and Loss Account", the "Wages" prompt opens the value entry,
// 7000 is typed and accepted, and the statement is drawn again from it.
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/TreeView.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "topics/business/Accounts.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class AccountsRoadTest : public TopicsTest { };

TEST_F(AccountsRoadTest, ContentsWagesPromptTypedAmountRedrawnStatement)
{
    MDIForm1::instance().Load();
    // Contents index 7, "Profit and Loss Account", is tree node 6.
    vb::TreeView& tree = BrelmarkTreeIndex::instance().TreeView1();
    tree.EnsureVisible(6);
    QTreeWidgetItem* item = tree.node(6);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(0), QStringLiteral("Profit and Loss Account"));
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());

    Accounts& window = Accounts::instance();
    ASSERT_EQ(Shared.CurrentForm, &window);
    EXPECT_EQ(window.SSPanel1()->Caption(), QStringLiteral("FINANCIAL ACCOUNTS:   Profit and Loss Account."));
    EXPECT_EQ(drawn::line(window.Picture1(), 225, 12, 1.0), QStringLiteral("Depreciation130016200"));

    ASSERT_EQ(prompt(window, 1), QStringLiteral("Wages"));
    QTest::mouseClick(window.SelectButton()->get(1), Qt::LeftButton);
    ASSERT_TRUE(InputForm::instance().isLoaded());
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("7000"));
    QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);

    EXPECT_FALSE(InputForm::instance().isLoaded());
    EXPECT_EQ(label(window, 1), QStringLiteral("7000"));
    EXPECT_EQ(drawn::line(window.Picture1(), 225, 12, 1.0), QStringLiteral("Depreciation130016100"));
    // The load set up the trading account first (the sub-topic entry held 0),
    // which carried its gross profit of 4700 here.
    EXPECT_EQ(drawn::line(window.Picture1(), 80, 0, 1.0), QStringLiteral("Gross Profit (from trading account)4700"));
    EXPECT_EQ(drawn::line(window.Picture1(), 270, 0, 1.0), QStringLiteral("Profit before tax (net profit)(-11400)"));
    EXPECT_TRUE(
        drawn::hasText(window.Picture1(), QStringLiteral("Total expenses = 7000 + 1950 + 3750 + 2100 + 1300 = 16100")));
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace

} // namespace TEST_FILE

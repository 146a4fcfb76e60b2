// The road of a limited percentage through the real windows: a click in the
// contents opens "Income Tax.", the "Low tax %" prompt opens the value entry,
// 150 is typed and accepted, the range message is answered, and the tax is
// drawn again at the limited rate.
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/TreeView.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "topics/business/PersonalFinance.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class PersonalFinanceRoadTest : public TopicsTest { };

TEST_F(PersonalFinanceRoadTest, ContentsLowTaxPromptLimitedRateRedrawnTax)
{
    MDIForm1::instance().Load();
    // Contents index 36, "Income Tax.", is tree node 35.
    vb::TreeView& tree = BrelmarkTreeIndex::instance().TreeView1();
    tree.EnsureVisible(35);
    QTreeWidgetItem* item = tree.node(35);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(0), QStringLiteral("Income Tax."));
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());

    PersonalFinance& window = PersonalFinance::instance();
    ASSERT_EQ(Shared.CurrentForm, &window);
    EXPECT_EQ(window.SSPanel1()->Caption(), QStringLiteral("PERSONAL FINANCE:   Income Tax."));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("× lower tax rate = £2116.00")));

    ASSERT_EQ(prompt(window, 2), QStringLiteral("Low tax %"));
    QTest::mouseClick(window.SelectButton()->get(2), Qt::LeftButton);
    ASSERT_TRUE(InputForm::instance().isLoaded());
    EXPECT_EQ(Shared.InputType, QStringLiteral("Positive Decimal No."));
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("150"));
    QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(
        messages.messages()[0].text, QStringLiteral("Your input value is out of range and has been restricted to 100"));
    EXPECT_FALSE(InputForm::instance().isLoaded());
    EXPECT_EQ(label(window, 2), QStringLiteral("100"));
    EXPECT_FLOAT_EQ(window.LowTaxRate, 100);
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("Lower Tax Rate = 100%")));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("× lower tax rate = £9200.00")));
    EXPECT_TRUE(
        drawn::hasText(window.Picture1(), QStringLiteral("Tax payable per annum = tax @ 100% + tax @ 40% = £9372.80")));
    EXPECT_TRUE(drawn::hasText(window.Calcbox(), QStringLiteral("× 100 = £9200.00")));
}

} // namespace

} // namespace TEST_FILE

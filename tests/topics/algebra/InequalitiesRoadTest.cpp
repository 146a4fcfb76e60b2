// The whole road through Mathematical Rules with mouse and keys: a click in
// the contents opens "Inequalities", a typed 150 is held to 100 with its
// message, "Show calculations." draws the answers and the number line for one
// drawing, and a zoom step draws them hidden again.
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "tests/support/ContentsClick.h"
#include "topics/algebra/MathematicalRules.h"

#include <QTest>

namespace TEST_FILE {

namespace {

class InequalitiesRoadTest : public AlgebraTest { };

TEST_F(InequalitiesRoadTest, ContentsTypedValueRangeMessageRevealAndZoom)
{
    MDIForm1::instance().Load();
    // Topic index 143, "Inequalities", is tree node 142.
    clickContentsNode(142);
    MathematicalRules& window = MathematicalRules::instance();
    ASSERT_EQ(Shared.CurrentForm, &window);
    EXPECT_EQ(window.SSPanel1()->Caption(), QStringLiteral("MATHEMATICAL RULES:   Inequalities."));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("25 > (-30) is TRUE")));

    QTest::mouseClick(window.SelectButton()->get(0), Qt::LeftButton);
    ASSERT_TRUE(InputForm::instance().isLoaded());
    QTest::keyClicks(&InputForm::instance().InputValue(), QStringLiteral("150"));
    QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);
    EXPECT_FALSE(InputForm::instance().isLoaded());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(
        messages.messages()[0].text, QStringLiteral("Your input value is out of range and has been restricted to 100"));
    EXPECT_FLOAT_EQ(window.FirstNumber, 100);
    EXPECT_EQ(label(window, 0), QStringLiteral("100"));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("Value v1 = 100")));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("100 > (-30) is TRUE")));
    EXPECT_FALSE(drawn::hasText(window.Picture1(), QStringLiteral("Number Line.")));

    MDIForm1::instance().Toolbar1_ButtonClick(4); // Show calculations.
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("Number Line.")));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("v1 = 100")));
    EXPECT_FALSE(Shared.RevealAnswers);

    MDIForm1::instance().Toolbar1_ButtonClick(7); // Scale Up.
    EXPECT_FALSE(drawn::hasText(window.Picture1(), QStringLiteral("Number Line.")));
    EXPECT_TRUE(drawn::hasText(window.Picture1(), QStringLiteral("100 > (-30) is TRUE")));
    EXPECT_EQ(window.Picture1()->toolTip(), QStringLiteral("Click Calculations tool bar button for result."));
}

} // namespace

} // namespace TEST_FILE

// The Linear Equations sub-topics on random numbers: each worked through from
// draws fixed by an injected random source, the repetition of the first until
// n1 > n3 (and its end with a source that never gives one), and "New Values".
#include "tests/topics/algebra/AlgebraTestSupport.h"

#include "platform/Runtime.h"
#include "topics/algebra/LinearEquations.h"

#include <vector>

namespace TEST_FILE {

namespace {

// The random drawings stand 60 units to the right.
constexpr int Offset = 60;

class LinearEquationsRandomTest : public AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        // Fixes the clock for every test in this fixture, before any random drawing.
        vb::setClock([] { return 3600.0; });
    }

    static LinearEquations& w() { return LinearEquations::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // The source gives these whole numbers in turn, over and over: a value in
    // [(n - 1) / 9, n / 9) draws n.
    void useDraws(std::vector<int> numbers)
    {
        // Each number n is given back as (n − 0.5) ÷ 9, the middle of its interval. The modulo
        // makes the list repeat, and draws_ counts every call.
        numbers_ = std::move(numbers);
        vb::setRandomSource([this] { return (numbers_[draws_++ % numbers_.size()] - 0.5) / 9; });
    }
    // The sub-topic set up, then one redraw on these draws.
    void drawWith(int subTopic, std::vector<int> numbers)
    {
        // Opening comes first, and draws_ is reset after it. The count and the list position then
        // cover only the redraw from results.
        openSubTopic(w(), subTopic);
        useDraws(std::move(numbers));
        draws_ = 0;
        w().results();
    }

    std::vector<int> numbers_;
    size_t draws_ = 0;
};

TEST_F(LinearEquationsRandomTest, MovedTermsWorkedThrough)
{
    // These are the same values as the movedTermsWorking trace: 3x = (-8), then x = (-2.67).
    drawWith(4, { 5, 3, 2, 5 });
    EXPECT_EQ(drawn::textOf(pic(), 80 + Offset, 10), QStringLiteral("Using random variable values. Find x"));
    const struct {
        int y;
        QStringList texts;
    } lines[] = {
        { 50, { "5x + 3 = 2x - 5" } },
        { 45, { "move 2x to L.H.S, change sign." } },
        { 55, { "move 3 to R.H.S, change sign." } },
        { 90, { "5x - 2x = (-3) - 5" } },
        { 91, { "subtract for each side." } },
        { 130, { "3x = (-8)" } },
        { 131, { "divide -8 by 3" } },
        { 170, { "x = (-2.67)" } },
        { 245, { "Equation 5.   n1x + n2 = n3x - n4" } },
        { 265, { "Move number or variable to other side" } },
        { 285, { "of equals (=) and change sign.", "n4 = 5" } },
    };
    // Rows that lie only a unit apart, such as 90 and 91 or 130 and 131, are checked separately.
    // This means rowTexts tells them apart.
    for (const auto& l : lines)
        EXPECT_EQ(drawn::rowTexts(pic(), l.y, drawn::TopicScale), l.texts) << l.y;
    // The notes stand in one column.
    const auto first = find(pic(), QStringLiteral("move 2x to L.H.S, change sign."));
    const auto last = find(pic(), QStringLiteral("divide -8 by 3"));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->p1.x(), last->p1.x());
    EXPECT_EQ(first->colour, paletteColour(0));
    EXPECT_FALSE(first->font.bold);
    const char* list[] = { "n1 = 5", "n2 = 3", "n3 = 2", "n4 = 5" };
    const int listY[] = { 240, 255, 270, 285 };
    // The list of n1 to n4 stands at x 470, with no Offset, in palette colour 12.
    for (int i = 0; i < 4; ++i) {
        const auto op = drawn::textAt(pic(), 470, listY[i]);
        ASSERT_TRUE(op.has_value()) << list[i];
        EXPECT_EQ(op->text, QString::fromUtf8(list[i]));
        EXPECT_EQ(op->colour, paletteColour(12));
    }
    // One accepted example takes exactly four draws.
    EXPECT_EQ(draws_, 4u);
}

TEST_F(LinearEquationsRandomTest, MovedTermsDrawAgainUntilN1ExceedsN3)
{
    // n1 < n3, then n1 = n3, then n1 > n3: only the last stays.
    drawWith(4, { 2, 1, 5, 1, 4, 1, 4, 2, 5, 3, 2, 5 });
    EXPECT_EQ(draws_, 12u);
    EXPECT_EQ(drawn::rowTexts(pic(), 50, drawn::TopicScale), QStringList { "5x + 3 = 2x - 5" });
    // Nothing from a rejected round, such as the "2x + 1" of the first, is left on the picture.
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("2x + 1")).isEmpty());
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("Using random")).size(), 1);
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("n1 = ")), QStringList { "n1 = 5" });
}

TEST_F(LinearEquationsRandomTest, AConstantSourceLeavesTheMovedTermsDrawn)
{
    // With every draw 5, n1 never exceeds n3, so the loop stops at 4000 draws, which is 1000
    // rounds. The last round is drawn anyway.
    drawWith(4, { 5 });
    // Drawn, not hung: the draws end at the cap and the last stays.
    EXPECT_EQ(draws_, 4000u);
    EXPECT_EQ(drawn::rowTexts(pic(), 50, drawn::TopicScale), QStringList { "5x + 5 = 5x - 5" });
    EXPECT_EQ(drawn::rowTexts(pic(), 130, drawn::TopicScale), QStringList { "0x = (-10)" });
    EXPECT_EQ(drawn::rowTexts(pic(), 131, drawn::TopicScale), QStringList { "divide -10 by 0" });
    // x = -10 ÷ 0 fails: no line.
    EXPECT_TRUE(drawn::rowTexts(pic(), 170, drawn::TopicScale).isEmpty());
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Equation 5.   n1x + n2 = n3x - n4")));
}

TEST_F(LinearEquationsRandomTest, DividedTermCarriesTheRoundedN3)
{
    // The third draw, 7, takes no part in the result. The working therefore matches the arithmetic
    // test: n3 = 10.67, q = 32.01 and x = 4.
    drawWith(5, { 3, 3, 7, 4 });
    EXPECT_EQ(drawn::textOf(pic(), 410 + Offset, 265), QStringLiteral("n1 = 3"));
    EXPECT_EQ(drawn::textOf(pic(), 410 + Offset, 280), QStringLiteral("n2 = 3"));
    EXPECT_EQ(drawn::textOf(pic(), 410 + Offset, 295), QStringLiteral("n3 = 10.67"));
    EXPECT_EQ(drawn::rowTexts(pic(), 155, drawn::TopicScale), QStringList { "9x - x = 8x = 32.01" });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 10.67")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral(") = 10.67 × 3")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("9x -")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 32.01")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Cancel above and below the line.")));
    // The last fraction: "x = " 32.01 over 8, then the random x.
    const auto label = drawn::textAt(pic(), 100 + Offset, 190);
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->text, QStringLiteral("x ="));
    EXPECT_EQ(label->colour, paletteColour(12));
    // Collects the palette-12 texts between y 180 × 1.28 and 215 × 1.28, in drawing order, which
    // gives the fraction left to right.
    QStringList fraction;
    for (const auto& op : drawn::texts(pic()))
        if (op.colour == paletteColour(12) && op.p1.y() > 180 * 1.28 && op.p1.y() < 215 * 1.28)
            fraction << op.text;
    EXPECT_EQ(fraction, (QStringList { "x =", "32.01", "8", "= 4" }));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Equation 6.   n1x -  (x ÷ n2) = n3")));
}

TEST_F(LinearEquationsRandomTest, DividedTermWithN1AndN2OneShowsZeroOverZero)
{
    // n1 = n2 = 1 gives p − 1 = 0, so n3 = 0 and the working reads 0x = 0. x is then the fourth
    // draw, 6.
    drawWith(5, { 1, 1, 5, 6 });
    EXPECT_EQ(drawn::textOf(pic(), 410 + Offset, 295), QStringLiteral("n3 = 0"));
    EXPECT_EQ(drawn::rowTexts(pic(), 155, drawn::TopicScale), QStringList { "1x - x = 0x = 0" });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 6")));
}

TEST_F(LinearEquationsRandomTest, CommonMultipleWorkedThroughAndChecked)
{
    // LCM(4, 6) = 12 turns x ÷ 4 = 3 ÷ 6 into 3x = 6, so x = 2. The fourth draw, 9, takes no part
    // and no n4 is listed.
    drawWith(6, { 4, 3, 6, 9 });
    for (const char* text : { "12x", "12 × 3", "Multiply by LCM of 4 and 6" })
        EXPECT_TRUE(drawn::hasText(pic(), QString::fromUtf8(text))) << text;
    EXPECT_EQ(drawn::rowTexts(pic(), 130, drawn::TopicScale), QStringList { "3x = 6" });
    EXPECT_EQ(drawn::rowTexts(pic(), 132, drawn::TopicScale), QStringList { "Divide 6 by 3" });
    EXPECT_EQ(drawn::textOf(pic(), 145 + Offset, 170), QStringLiteral("x = 2"));
    const auto check = drawn::textAt(pic(), 430 + Offset, 125);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->text, QStringLiteral("Check."));
    EXPECT_TRUE(check->font.underline);
    EXPECT_EQ(check->colour, paletteColour(1));
    const auto end = drawn::textAt(pic(), 430 + Offset, 195);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->text, QStringLiteral("= 2"));
    EXPECT_FALSE(end->font.bold);
    EXPECT_FLOAT_EQ(end->font.size, 9);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("3 × 4")));
    EXPECT_EQ(drawn::textOf(pic(), 410 + Offset, 270), QStringLiteral("n3 = 6"));
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("n4")).isEmpty());
}

TEST_F(LinearEquationsRandomTest, NewValuesDrawsTheNextExample)
{
    // The first four draws give the first example. The next four (9, 1, 7, 2) give the new values
    // after New Values is clicked. For sub-topic 4, 9 > 7 is accepted on the first round.
    for (int subTopic = 4; subTopic < 7; ++subTopic) {
        drawWith(subTopic, { 5, 3, 2, 5, 9, 1, 7, 2 });
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n1 = 5"))) << subTopic;
        // CurrentForm is cleared so the check after the click shows that clicking the trigger sets
        // it to this window.
        Shared.CurrentForm = nullptr;
        (*w().Trigger())(1).click();
        EXPECT_EQ(Shared.CurrentForm, &w());
        EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("n1 = 5"))) << subTopic;
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("n1 = 9"))) << subTopic;
        EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("Using random")).size(), 1);
    }
}

} // namespace

} // namespace TEST_FILE

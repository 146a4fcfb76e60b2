// The probability tree: its one, two and three coin states through the
// second button, the tossed faces, one fork, and the fixed examples.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "common/DrawingTarget.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/ProbabilityTree.h"

namespace TEST_FILE {

namespace {

// Fixture for sub-topic 3; every picture check reads Picture1 through picture(65).
class ProbabilityTreeTest : public DataAnalysisTest {
protected:
    static PictureReading tree() { return picture(65); }

    // Centres of the filled discs of a radius, in drawing units.
    static std::vector<QPointF> discs(float radius, int fill)
    {
        std::vector<QPointF> out;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
            if (op.filled && op.fillColour == penColour(fill) && std::fabs(op.radius - radius) < 0.01)
                out.push_back(tree().unscaled(op.p1));
        return out;
    }
};

// The tree opens in its three-coin state; big coins are colour 14 at radius 20, and their shadows
// are colour 8 at the same radius.
TEST_F(ProbabilityTreeTest, OpensOnThreeCoins)
{
    openSubTopic(w(), 3);
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Probability Tree."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Toss Coins"));
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("One Coin"));
    const drawn::StyledText texts[] = {
        { 505, 1, "Combinations = 8", 12, 8, false, false },
        { 485, 18, "H H H", 12, 8, false, false },
        { 485, 38, "H H T", 12, 8, false, false },
        { 485, 58, "H T H", 12, 8, false, false },
        { 485, 78, "H T T", 12, 8, false, false },
        { 485, 98, "T H H", 12, 8, false, false },
        { 485, 118, "T H T", 12, 8, false, false },
        { 485, 138, "T T H", 12, 8, false, false },
        { 485, 158, "T T T", 12, 8, false, false },
        { 85, 30, "1st Coin.", 2, 8, true, false },
        { 85, 85, "2nd Coin.", 2, 8, true, false },
        { 85, 140, "3rd Coin.", 2, 8, true, false },
        { 245, 30, "1", 8, 8, false, false },
        { 245, 45, "2", 8, 8, false, false },
        { 328, 25, "4", 8, 8, false, false },
        { 415, 16, "8", 8, 8, false, false },
        { 45, 240, "The probability of tossing one, two or three", 4, 8, true, false },
        { 45, 255, "heads is 0.5, 0.25 and 0.125.", 4, 8, true, false },
    };
    drawn::expectStyledTexts(w().Picture1(), texts);
    // Three large coins, each over its shadow 2 to the right.
    const auto coins = discs(20, 14);
    ASSERT_EQ(coins.size(), 3u);
    const auto shadows = discs(20, 8);
    ASSERT_EQ(shadows.size(), 3u);
    constexpr double CoinYs[] = { 40, 95, 150 };
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(coins[size_t(k)].x(), 100, 0.01);
        EXPECT_NEAR(coins[size_t(k)].y(), CoinYs[k], 0.01);
        EXPECT_NEAR(shadows[size_t(k)].x(), 102, 0.01);
    }
    // Forks 1 + 2 + 4, two small coins each.
    EXPECT_EQ(discs(10, 14).size(), 14u);
}

// Each click of the second button draws the state after the current one and names the state that
// follows: one coin, then two, then back to three.
TEST_F(ProbabilityTreeTest, TheSecondButtonCyclesOneTwoThreeCoins)
{
    openSubTopic(w(), 3);
    trigger(1).click();
    EXPECT_EQ(w().CycleStep, 1);
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Two Coins"));
    const drawn::StyledText one[] = {
        { 305, 30, "Combinations = 2", 12, 8, false, false },
        { 325, 48, "H", 12, 8, false, false },
        { 325, 128, "T", 12, 8, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), one);
    // One coin: one big coin and one fork of two small ones, and no row label for a second coin.
    EXPECT_EQ(discs(20, 14).size(), 1u);
    EXPECT_EQ(discs(10, 14).size(), 2u);
    EXPECT_FALSE(tree().has(QStringLiteral("2nd Coin.")));

    trigger(1).click();
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Three Coins"));
    const drawn::StyledText two[] = {
        { 395, 10, "Combinations = 4", 12, 8, false, false },
        { 405, 28, "H H", 12, 8, false, false },
        { 405, 70, "H T", 12, 8, false, false },
        { 405, 108, "T H", 12, 8, false, false },
        { 405, 151, "T T", 12, 8, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), two);
    EXPECT_EQ(discs(20, 14).size(), 2u);

    trigger(1).click();
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("One Coin"));
    EXPECT_TRUE(tree().placedAt(QStringLiteral("Combinations = 8"), 440, 1));
    EXPECT_EQ(discs(20, 14).size(), 3u);
}

// CycleStep 0 and 7 are included; the calculations panel and the worked examples stay those of
// three coins in every state.
TEST_F(ProbabilityTreeTest, ThePanelAndExamplesAreThoseOfThreeCoinsInEveryState)
{
    openSubTopic(w(), 3);
    measureSixPerCharacter();
    for (int coins : { 0, 1, 2, 3, 7 }) {
        SCOPED_TRACE(coins);
        w().CycleStep = int16_t(coins);
        w().results();
        const PictureReading c = calculations();
        for (const auto& [text, y] : { std::pair { "One Head, with three coins = .125 + .125 + .125 = .375", 25 },
                 std::pair { "Two Heads, with three coins = .25 + .25 = .5", 50 },
                 std::pair { "Three Heads, with three coins = .5 \u00D7 .5 \u00D7 .5 = .125", 75 } }) {
            EXPECT_TRUE(c.placedAt(QString::fromUtf8(text), 10, y));
            EXPECT_TRUE(c.drawnIn(QString::fromUtf8(text), 9));
        }
        // Each fraction of an example after the one before it.
        const PictureReading p = tree();
        // Both examples start at x -20, the first on the line at 275 and the second at 295.
        EXPECT_TRUE(p.placedAt(QStringLiteral("One Head, with three coins ="), -20, 275));
        EXPECT_TRUE(p.placedAt(QStringLiteral("Three Heads ="), -20, 295));
        // Labels on the line, numerators above it, denominators below, left to right.
        EXPECT_EQ(p.line(275, 4), QStringLiteral("One Head, with three coins =++="));
        EXPECT_EQ(p.line(268, 4), QStringLiteral("1113"));
        EXPECT_EQ(p.line(283, 4), QStringLiteral("8888"));
        // The second example is 1/2 × 1/2 × 1/2 = 1/8.
        EXPECT_EQ(p.line(295, 4), QStringLiteral("Three Heads =\u00D7\u00D7="));
        EXPECT_EQ(p.line(288, 4), QStringLiteral("1111"));
        EXPECT_EQ(p.line(303, 4), QStringLiteral("2228"));
    }
    // A number of coins outside 1 to 3 draws no tree and keeps the caption.
    w().CycleStep = 7;
    trigger(1).setCaption(QStringLiteral("kept"));
    w().results();
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("kept"));
    EXPECT_TRUE(discs(20, 14).empty());
    EXPECT_TRUE(tree().containing(QStringLiteral("Combinations")).isEmpty());
}

TEST_F(ProbabilityTreeTest, EachCoinIsTossedAfterItsOwnReseed)
{
    openSubTopic(w(), 3);
    measureSixPerCharacter();
    // Each coin reseeds before its own draw, hence three "Rd" pairs; 0.7 gives heads in colour 1
    // and 0.2 gives tails in colour 4.
    const ScriptedRandom random({ 0.7, 0.2, 0.7 });
    w().results();
    EXPECT_EQ(random.events(), "RdRdRd");
    const struct {
        int y;
        const char* face;
        int colour;
    } faces[] = { { 40, "H", 1 }, { 95, "T", 4 }, { 150, "H", 1 } };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.y);
        bool found = false;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text)) {
            const QPointF at = tree().unscaled(op.p1);
            // The tossed face is the bold size-11 text 8 above a coin's centre; other text on the
            // same row is skipped.
            if (op.font.size != 11 || std::fabs(at.y() - (face.y - 8)) > 0.5)
                continue;
            found = true;
            EXPECT_EQ(op.text, QString::fromLatin1(face.face));
            EXPECT_EQ(op.colour, penColour(face.colour));
            EXPECT_TRUE(op.font.bold);
            // Each face is centred on the coin's x of 100, within 0.6.
            EXPECT_NEAR(at.x() + sixPerCharacterWidth(w().Picture1(), op.text) / 2, 100, 0.6);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(ProbabilityTreeTest, OneFork)
{
    openSubTopic(w(), 3);
    measureSixPerCharacter();
    w().Picture1()->Cls();
    // The same 1.28 and 65 as tree() uses, so the unscaled readings below come back in the
    // coordinates passed to DrawTreeBranch.
    usePicture(w().Picture1(), 1.28f, 65);
    // A fork from (148, 95) with a spread of 40: the heads line in colour 1 goes 70 right and 40
    // up, and the tails line in colour 4 goes 40 down.
    DrawTreeBranch(148, 95, 40);
    const PictureReading p = tree();
    const auto heads = p.lines(1);
    const auto tails = p.lines(4);
    ASSERT_EQ(heads.size(), 1u);
    ASSERT_EQ(tails.size(), 1u);
    EXPECT_TRUE(samePoint(heads[0].from, QPointF(148, 95)));
    EXPECT_NEAR(heads[0].to.x(), 218, 0.01);
    EXPECT_NEAR(heads[0].to.y(), 55, 0.01);
    EXPECT_NEAR(tails[0].to.y(), 135, 0.01);
    const auto small = discs(10, 14);
    ASSERT_EQ(small.size(), 2u);
    // Each small coin sits 5 past the end of its line, at x 223.
    EXPECT_TRUE(samePoint(small[0], QPointF(223, 55)));
    EXPECT_TRUE(samePoint(small[1], QPointF(223, 135)));
    // The halves: 95 + 40 - 40/3 = 121.67 and 95 - 40 + 40/3 = 68.33, rounded.
    const drawn::StyledText halves[] = {
        { 258, 122, "\u00BD", 8, 8, false, false },
        { 258, 68, "\u00BD", 8, 8, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), halves);
    for (const char* letter : { "H", "T" }) {
        const auto at = p.at(QString::fromLatin1(letter));
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->x() + sixPerCharacterWidth(w().Picture1(), QString::fromLatin1(letter)) / 2, 224, 0.6);
        // The letters are centred at 224, H at 48 (7 above its coin) and T at 129 (6 above its
        // coin).
        EXPECT_NEAR(at->y(), letter[0] == 'H' ? 48 : 129, 0.5);
    }
    EXPECT_EQ(w().Picture1()->FillStyle(), 1);
}

} // namespace

} // namespace TEST_FILE

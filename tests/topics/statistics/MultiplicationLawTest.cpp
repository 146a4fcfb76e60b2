// The multiplication law: the dice thrown at every redraw, the score and its
// reset, the ratio, the fixed theory and the sixths on the panel; one die.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "common/DrawingTarget.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/MultiplicationLaw.h"

namespace TEST_FILE {

namespace {

// Fixture for sub-topic 5; every helper reads Picture1 through picture(100) or sets the window's
// score fields directly before a redraw.
class MultiplicationLawTest : public DataAnalysisTest {
protected:
    static PictureReading dice() { return picture(100); }

    // The x of each die drawn, read from its main body (x - 5 .. x + 45).
    static std::vector<double> diceXs()
    {
        std::vector<double> out;
        // Boxes in colour 11 include parts other than the main body, so only those exactly 50 wide
        // count; a die at x 25 has its body from 20 to 70, and adding back 5 gives 25.
        for (const auto& body : dice().filledBoxes(11))
            if (std::fabs(body.width() - 50) < 0.01)
                out.push_back(body.from.x() + 5);
        return out;
    }

    // Sets the dice and score and redraws: one throw of the scripted faces.
    void throwWith(
        float numberOfDice, int16_t diceValue, int16_t successes, int16_t throws, const std::vector<double>& draws)
    {
        // Opening the sub-topic throws once by itself, so the scripted random is created only
        // afterwards; otherwise that opening throw would consume the scripted faces.
        openSubTopic(w(), 5);
        measureSixPerCharacter();
        w().NumberOfDice = numberOfDice;
        w().DiceValue = diceValue;
        w().Successes = successes;
        w().Throws = throws;
        // A script shorter than the dice serves the remaining draws, as the six-dice case with a
        // single 0.9 expects a success.
        const ScriptedRandom random(draws);
        w().results();
        // One reseed, then exactly one draw per die: a redraw that drew more or fewer values than
        // numberOfDice fails here.
        EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(int(numberOfDice)));
    }
};

// The first opening sets the window up; the second runs under the script, so its events show one
// draw before the reseed, then one draw per die.
TEST_F(MultiplicationLawTest, OpeningThrowsTwoDice)
{
    openSubTopic(w(), 5);
    // A face is 1 + int(6 × draw): 0.95 gives 1 + int(5.7) = 6, while 0.1 and 0.2 give faces 1 and
    // 2.
    const ScriptedRandom random({ 0.95, 0.1, 0.2 }); // the chosen number 6, then two faces
    openSubTopic(w(), 5);
    EXPECT_EQ(random.events(), "d" + ScriptedRandom::reseedThenDraws(2));
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Probability Multiplication Law."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Throw Dice"));
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("Reset Score"));
    // Opening counts as the first throw; faces 1 and 2 are not both 6, so no success is scored.
    EXPECT_EQ(w().Throws, 1);
    EXPECT_EQ(w().Successes, 0);
    const drawn::StyledText texts[] = {
        { 200, 20, "Throws =  1", 1, 10, true, false },
        { 350, 20, "Success =  0", 1, 10, true, false },
        { 150, 140, "Calculate the probability of  2,  6's. or any other single number.", 4, 8, true, false },
        { 40, 245, "Probability of any number on a single dice throw is 1 \u00F7 6", 3, 8, true, false },
        { 40, 260, "Of the same selected number on all six dice =", 3, 8, true, false },
        { 230, 303, "Probability range.  0 can never occur to 1 certainty.", 12, 8, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), texts);
    // Two dice stand at 25 and 100, the same places the dice-position test expects for two dice.
    EXPECT_EQ(diceXs(), (std::vector<double> { 25, 100 }));
    // The shaded table behind them.
    const auto table = dice().filledBoxes(10);
    // Colour 10 boxes hold just the table: one box 480 wide and 80 high from (-10, 50).
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(samePoint(table[0].from, QPointF(-10, 50)));
    EXPECT_NEAR(table[0].width(), 480, 0.01);
    EXPECT_NEAR(table[0].height(), 80, 0.01);
}

// Opening throws once and two clicks bring Throws to 3, so a reset from a non-zero score is
// tested.
TEST_F(MultiplicationLawTest, ResetScoreEmptiesTheTableUntilTheNextThrow)
{
    openSubTopic(w(), 5);
    measureSixPerCharacter();
    trigger(0).click();
    trigger(0).click();
    EXPECT_EQ(w().Throws, 3);
    {
        const ScriptedRandom random({ 0.5 });
        trigger(1).click();
        // Resetting must consume no random value, so the unused 0.5 leaves the event log empty.
        EXPECT_EQ(random.events(), "") << "no throw";
    }
    EXPECT_EQ(w().Throws, 0);
    EXPECT_EQ(w().Successes, 0);
    // ScoreReset is back to False after the redraw, so the next throw counts normally.
    EXPECT_EQ(w().ScoreReset, vb::False);
    EXPECT_TRUE(diceXs().empty());
    const PictureReading p = dice();
    // After a reset the score texts sit further left than in the opening view, Throws at 100
    // instead of 200 and Success at 250 instead of 350.
    EXPECT_TRUE(p.placedAt(QStringLiteral("Throws =  0"), 100, 20));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Success =  0"), 250, 20));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Actual ="), 300, 180));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Success  0"), 2));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Throws  0"), 2));
    // line(180, 2) joins the colour 2 texts at height 180, so the label and the zero ratio read as
    // one string.
    EXPECT_EQ(p.line(180, 2), QStringLiteral("Actual ==  0"));
    // The throw after a reset counts from zero again and draws both dice.
    trigger(0).click();
    EXPECT_EQ(w().Throws, 1);
    EXPECT_EQ(diceXs().size(), 2u);
}

// The chosen number is always 6 here, and each case starts from a score of 0 of 0, so one throw
// gives Throws 1 and Successes 0 or 1.
TEST_F(MultiplicationLawTest, ASuccessNeedsEveryDieOnTheChosenNumber)
{
    const struct {
        float dice;
        std::vector<double> draws;
        int16_t successes;
    } cases[] = {
        { 1, { 0.9 }, 1 }, // 1 + int(5.4) = 6
        { 1, { 0.8 }, 0 }, // 5
        { 2, { 0.9, 0.9 }, 1 },
        { 2, { 0.9, 0.1 }, 0 },
        { 6, { 0.9 }, 1 },
        { 6, { 0.9, 0.9, 0.9, 0.9, 0.9, 0.0 }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dice << " dice, first draw " << c.draws[0]);
        // Each case reopens the sub-topic inside throwWith, so no score carries over between
        // cases.
        throwWith(c.dice, 6, 0, 0, c.draws);
        EXPECT_EQ(w().Throws, 1);
        EXPECT_EQ(w().Successes, c.successes);
    }
}

// A single die is centred at 50; from two dice on, the first n of the six places are used, 75
// apart and then 73 apart.
TEST_F(MultiplicationLawTest, WhereTheDiceStand)
{
    const std::vector<double> all = { 25, 100, 175, 250, 323, 396 };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // The face does not matter here; 0.5 gives 1 + int(3) = 4 on every die.
        throwWith(float(n), 6, 0, 0, { 0.5 });
        const std::vector<double> expected
            = n == 1 ? std::vector<double> { 50 } : std::vector<double>(all.begin(), all.begin() + n);
        EXPECT_EQ(diceXs(), expected);
    }
}

// With 1 success in 2 earlier throws and a failing third throw (0.0 gives face 1), the ratio is
// 1/3; five or six dice show it to four places, the others to seven.
TEST_F(MultiplicationLawTest, TheRatioIsRoundedWithFiveOrSixDice)
{
    const struct {
        float dice;
        const char* ratio;
    } cases[] = { { 4, "=  .3333333" }, { 5, "=  .3333" }, { 6, "=  .3333" }, { 1, "=  .3333333" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dice);
        throwWith(c.dice, 6, 1, 2, { 0.0 }); // a third throw that fails
        const PictureReading p = dice();
        EXPECT_EQ(p.line(180, 2), QStringLiteral("Actual =") + QString::fromLatin1(c.ratio));
        // The panel's score texts count the new throw: Throws 3, Success still 1.
        EXPECT_TRUE(p.has(QStringLiteral("Success  1")));
        EXPECT_TRUE(p.has(QStringLiteral("Throws  3")));
        // The theory is that of six dice whatever the number thrown: 1/46656
        // is 2.143347E-05, to five decimals 2.14335E-05.
        EXPECT_EQ(p.line(280, 3), QStringLiteral("\u00D7\u00D7\u00D7\u00D7\u00D7== 2.14335E-05"));
        // 46656 is 6 to the power 6, the denominator of the six-dice theory.
        EXPECT_TRUE(p.has(QStringLiteral("46656")));
    }
}

// For n dice the panel shows n − 1 multiplication signs and an equals sign, then n sixes followed
// by 6 to the power n; for n = 3 that reads "××=" and "666216".
TEST_F(MultiplicationLawTest, ThePanelMultipliesOneSixthPerDie)
{
    const char* const powers[] = { "6", "36", "216", "1296", "7776", "46656" };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        throwWith(float(n), 6, 0, 0, { 0.5 });
        const PictureReading c = calculations();
        QString expectedSigns;
        // One sign between each pair of fractions, so none for a single die.
        for (int i = 1; i < n; ++i)
            expectedSigns += QChar(0x00D7);
        EXPECT_EQ(c.line(25, 9), expectedSigns + QStringLiteral("="));
        // The denominators below the bars: a 6 per die, then the power of six.
        EXPECT_EQ(c.line(33, 9), QString(n, QLatin1Char('6')) + QString::fromLatin1(powers[n - 1]));
    }
}

// Three fractions stand at 10, 40 and 70; a sign at 90 would mean a fourth fraction had been
// started.
TEST_F(MultiplicationLawTest, ThreeDiceOnThePanel)
{
    throwWith(3, 6, 0, 0, { 0.5 });
    const PictureReading c = calculations();
    // Fractions at 10, 40 and 70, a sign 20 after each but the last.
    for (const auto& [text, x] : { std::pair { "\u00D7", 30 }, std::pair { "\u00D7", 60 } }) {
        const auto sign = drawn::textAt(w().Calcbox(), x, 25, 1.0);
        ASSERT_TRUE(sign) << x;
        EXPECT_EQ(sign->text, QString::fromUtf8(text));
    }
    EXPECT_FALSE(drawn::textAt(w().Calcbox(), 90, 25, 1.0));
    EXPECT_EQ(c.line(33, 9), QStringLiteral("666216"));
}

// One face value and the pip centres DrawDie should draw for it.
struct PipCase {
    int value;
    std::vector<QPointF> pips; // from (X + 19, Y)
};

// Values 0 and 7 lie outside 1 to 6 and draw no pips, but the die body is still drawn.
TEST_F(MultiplicationLawTest, PipsOfEachFace)
{
    const PipCase cases[] = {
        { 1, { { 0, 0 } } },
        { 2, { { -18, 0 }, { 18, 0 } } },
        { 3, { { -18, -11 }, { 0, 0 }, { 18, 11 } } },
        { 4, { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 } } },
        { 5, { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 }, { 0, 0 } } },
        { 6, { { -18, -11 }, { 18, -11 }, { -18, 11 }, { 18, 11 }, { -18, 0 }, { 18, 0 } } },
        { 0, {} },
        { 7, {} },
    };
    openSubTopic(w(), 5);
    for (const PipCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Cls drops the previous case's operations, so only the current die's circles are read.
        w().Picture1()->Cls();
        usePicture(w().Picture1(), 1.0f, 0);
        // Pips are expected around (119, 50), that is 19 right of the x passed to DrawDie.
        DrawDie(100, 50, int16_t(c.value));
        std::vector<QPointF> pips;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
            if (op.filled && std::fabs(op.radius - 4) < 0.01) {
                EXPECT_EQ(op.fillColour, penColour(12));
                pips.push_back(op.p1 - QPointF(119, 50));
            }
        EXPECT_EQ(pips, c.pips);
        // Four corners of radius 11 and the three light-cyan faces whatever the value.
        int corners = 0;
        // Filled circles of radius 11 are the die's rounded corners.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
            corners += op.filled && std::fabs(op.radius - 11) < 0.01 ? 1 : 0;
        EXPECT_EQ(corners, 4);
        EXPECT_EQ(w().Picture1()->ops(vb::PictureOp::Kind::FilledBox).size(), 3u);
        // DrawDie leaves the picture with a black fore colour and fill style 1.
        EXPECT_EQ(w().Picture1()->ForeColor(), QColor(Qt::black));
        EXPECT_EQ(w().Picture1()->FillStyle(), 1);
    }
}

} // namespace

} // namespace TEST_FILE

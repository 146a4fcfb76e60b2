// The addition law: the ring of balls with its probability and eighths, the
// reduced fractions, and the pointer game played through the two buttons.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"
#include "tests/support/StyledTexts.h"
#include "topics/statistics/AdditionLaw.h"
#include "topics/statistics/BallRing.h"
#include "topics/statistics/EighthsFraction.h"

#include <QFontMetricsF>

namespace TEST_FILE {

namespace {

// reducedEighths(n) gives a fraction only when n/8 has a smaller form: 2, 4, 6 and 8 reduce to
// 1/4, 1/2, 3/4 and 1/1. The odd counts are already in lowest terms, and 0 gives none because its
// numerator would stay 0.
TEST(EighthsFractionTest, ReducedOnlyWhenBothPartsChange)
{
    const struct {
        int16_t n;
        // The expected numerator and denominator, or nullopt where the eighths are shown as they
        // are.
        std::optional<std::pair<double, double>> reduced;
    } cases[] = {
        { 0, std::nullopt },
        { 1, std::nullopt },
        { 2, std::pair { 1.0, 4.0 } },
        { 3, std::nullopt },
        { 4, std::pair { 1.0, 2.0 } },
        { 6, std::pair { 3.0, 4.0 } },
        { 7, std::nullopt },
        { 8, std::pair { 1.0, 1.0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto reduced = reducedEighths(c.n);
        // Asserting first means the two dereferences below only run when both sides hold a
        // fraction.
        ASSERT_EQ(reduced.has_value(), c.reduced.has_value());
        if (reduced) {
            EXPECT_EQ(reduced->numerator, c.reduced->first);
            EXPECT_EQ(reduced->denominator, c.reduced->second);
        }
    }
}

// Draws of 0.5 make a red ball, 0 a blue one, 0.9 a green one.
const std::vector<double> ThreeRedRing = { 0.5, 0.5, 0.5, 0, 0, 0.9, 0.9, 0 };

// Reads the ring at offset 65 and the game at offset 0. It can keep a scripted random source alive
// across a test so that later button clicks still draw from it.
class AdditionLawTest : public DataAnalysisTest {
protected:
    static PictureReading ring() { return picture(65); }
    // The game draws at offset 0.
    static PictureReading game() { return picture(0); }

    // Opens the sub-topic on a ring made from `draws`; every draw after them
    // is 0, so every spin's next angle points right, at ball 2.
    void openOnRing(std::vector<double> draws)
    {
        // Dropping any earlier script first means a script left over from a previous call does not
        // feed the set-up's own draws.
        script_.reset();
        openSubTopic(w(), 4);
        measureSixPerCharacter();
        draws.push_back(0);
        // Held in script_ rather than as a local, so the script stays in place after this returns
        // and the clicks that follow still draw from it. results() then draws the ring from the
        // first eight values.
        script_ = std::make_unique<ScriptedRandom>(draws);
        w().results();
    }

    // Fill colours of the balls (discs of radius 20) in drawing order, and where.
    static std::vector<std::pair<QColor, QPointF>> balls()
    {
        std::vector<std::pair<QColor, QPointF>> out;
        // Only filled discs of radius 20 count. This leaves out other circles drawn on the
        // picture, and the highlights, which are drawn as arcs.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle))
            if (op.filled && std::fabs(op.radius - 20) < 0.01)
                out.emplace_back(op.fillColour, ring().unscaled(op.p1));
        return out;
    }

    // The texts on line y of a colour drawn since the log held `from` entries
    // (the game draws over what it drew before), at offset 0.
    static QString lineSince(size_t from, double y, int colour)
    {
        const auto& log = w().Picture1()->log();
        std::vector<vb::PictureOp> texts;
        // Starting at `from` skips texts that earlier spins drew in the same place and that were
        // later painted over.
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].kind == vb::PictureOp::Kind::Text && log[i].colour == penColour(colour)
                && std::fabs(log[i].p1.y() - std::round(y * 1.28)) < 0.6)
                texts.push_back(log[i]);
        // The stable sort reads the pieces left to right, and pieces at the same x keep the order
        // they were drawn in.
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.p1.x() < b.p1.x(); });
        QString out;
        for (const auto& op : texts)
            out += op.text;
        return out;
    }
    // The score line of the last spin.
    static QString lastScore(double y = 230)
    {
        const auto& log = w().Picture1()->log();
        size_t from = log.size();
        // Walks back to just after the last filled box in colour 15, which the game draws before a
        // spin's score. If there is none, `from` reaches 0 and the whole log is read.
        while (from > 0
            && !(log[from - 1].kind == vb::PictureOp::Kind::FilledBox && log[from - 1].colour == penColour(15)))
            --from;
        return lineSince(from, y, 9);
    }

private:
    // Replaced by each openOnRing and kept until the fixture is destroyed.
    std::unique_ptr<ScriptedRandom> script_;
};

TEST_F(AdditionLawTest, ARingWithThreeRedBalls)
{
    openSubTopic(w(), 4);
    measureSixPerCharacter();
    // One value per ball, in ball order. The events show one "Rd" pair per ball, eight in all.
    const ScriptedRandom random(ThreeRedRing);
    w().results();
    EXPECT_EQ(random.events(), "RdRdRdRdRdRdRdRd");
    EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   Probability Addition Law."));
    EXPECT_EQ(trigger(0).Caption(), QStringLiteral("Pointer"));
    EXPECT_EQ(trigger(1).Caption(), QStringLiteral("New Balls"));
    EXPECT_EQ(w().RedBallCount, 3);
    // Ball k's expected colour and centre. Ball 1 is on the left, ball 2 on the right, ball 3 at
    // the top and ball 4 at the bottom; balls 5 to 8 sit on the diagonals.
    const int colours[] = { 12, 12, 12, 1, 1, 10, 10, 1 };
    const QPointF places[] = { { 135, 125 }, { 365, 125 }, { 250, 35 }, { 250, 215 }, { 165, 190 }, { 165, 60 },
        { 335, 190 }, { 335, 60 } };
    const auto drawn = balls();
    ASSERT_EQ(drawn.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(drawn[size_t(k - 1)].first, penColour(colours[k - 1]));
        EXPECT_TRUE(samePoint(drawn[size_t(k - 1)].second, places[k - 1]));
        // RedBall(k) flags a red ball with 1, and only the first three balls are red.
        EXPECT_EQ(w().RedBall(k), k <= 3 ? 1 : 0);
    }

    const PictureReading p = ring();
    EXPECT_TRUE(p.placedAt(QStringLiteral("Probability."), 40, 15));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("3"), 12));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("8"), 12));
    // No reduced fraction between the eighths and the decimal.
    EXPECT_EQ(p.line(15, 12), QStringLiteral("Probability.=  .375"));
    // The three notes drawn below and beside the ring, each checked with its full style.
    const drawn::StyledText notes[] = {
        { 45, 250, "Probability increases with the number of opportunities", 5, 8, true, false },
        { 385, 288, "Note the score and average over a number of tries.", 0, 7, false, false },
        { 385, 300, "Example uses random coloured ball selection.", 0, 7, false, false },
    };
    drawn::expectStyledTexts(w().Picture1(), notes);
    EXPECT_TRUE(p.placedAt(QStringLiteral("Probability of selecting a red ball ="), -20, 270));
    EXPECT_EQ(p.line(270, 5), QStringLiteral("Probability of selecting a red ball =++... N(red balls)"));

    // One eighth per red ball on the panel.
    const PictureReading c = calculations();
    EXPECT_TRUE(c.placedAt(QStringLiteral("Probability of selecting a red ball ="), 10, 25));
    EXPECT_EQ(c.line(25, 9), QStringLiteral("Probability of selecting a red ball =++== .375"));
    // The line below the numerators holds one 8 per fraction: three eighths and their 3/8 total
    // give four.
    EXPECT_EQ(c.line(25 + 8, 9), QStringLiteral("8888"));
}

TEST_F(AdditionLawTest, OneRedBallOnThePanel)
{
    openSubTopic(w(), 4);
    measureSixPerCharacter();
    const ScriptedRandom random({ 0.5, 0 }); // ball 1 red, the rest blue
    w().results();
    EXPECT_EQ(w().RedBallCount, 1);
    const PictureReading c = calculations();
    // One eighth and its total of 1/8 leave two 8s on the line below.
    EXPECT_EQ(c.line(25, 9), QStringLiteral("Probability of selecting a red ball === .125"));
    EXPECT_EQ(c.line(25 + 8, 9), QStringLiteral("88"));
}

TEST_F(AdditionLawTest, EightRedBallsReduceToOne)
{
    openSubTopic(w(), 4);
    measureSixPerCharacter();
    const ScriptedRandom random({ 0.5 });
    w().results();
    EXPECT_EQ(w().RedBallCount, 8);
    // Eight eighths reduce to 1/1, so the denominator line reads 8 then 1, and the decimal shown
    // is 1.
    const PictureReading p = ring();
    EXPECT_EQ(p.line(15, 12), QStringLiteral("Probability.==  1"));
    EXPECT_EQ(p.line(15 + 8, 12), QStringLiteral("81"));
}

// Eight eighths and their total would run past the panel's edge on one line:
// what does not fit goes on the next line, and every piece stays inside.
TEST_F(AdditionLawTest, EightEighthsAndTheirTotalGoOnToASecondLine)
{
    // Unlike the tests above, this one uses real font widths, because the check at the end
    // measures every text with the panel's own font.
    openSubTopic(w(), 4);
    const ScriptedRandom random({ 0.5 });
    w().results();
    ASSERT_EQ(w().RedBallCount, 8);
    const PictureReading c = calculations();
    const QString first = c.line(25, 9);
    // The second line sits 40 units below the first.
    const QString second = c.line(65, 9);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Probability of selecting a red ball =++"))) << first.toStdString();
    EXPECT_TRUE(second.endsWith(QStringLiteral("== 1"))) << second.toStdString();
    // Seven pluses in all, between the eight eighths.
    EXPECT_EQ(first.count(QLatin1Char('+')) + second.count(QLatin1Char('+')), 7);
    vb::PictureBox* panel = w().Calcbox();
    for (const auto& op : panel->ops(vb::PictureOp::Kind::Text)) {
        const QFontMetricsF metrics(panel->qtFont(op.font));
        // Each text's left edge in pixels plus its advance in its font must stay within the
        // panel's width.
        EXPECT_LE(op.px1.x() + metrics.horizontalAdvance(op.text), panel->width()) << op.text.toStdString();
    }
}

TEST_F(AdditionLawTest, ARingWithoutRedIsDrawnAgain)
{
    openSubTopic(w(), 4);
    // Eight draws of 0 give a ring with no red ball. The two values after them give a second ring
    // with ball 1 red and the rest blue, hence sixteen Rd pairs.
    std::vector<double> draws(8, 0.0);
    draws.push_back(0.5);
    draws.push_back(0);
    const ScriptedRandom random(draws);
    w().results();
    EXPECT_EQ(random.events(), "RdRdRdRdRdRdRdRdRdRdRdRdRdRdRdRd");
    EXPECT_EQ(w().RedBallCount, 1);
    const auto drawn = balls();
    ASSERT_EQ(drawn.size(), 8u) << "the first ring is cleared";
    EXPECT_EQ(drawn[0].first, penColour(12));
    EXPECT_EQ(drawn[7].first, penColour(1));
}

TEST_F(AdditionLawTest, ASourceThatNeverGivesRedEndsAfterItsRings)
{
    openSubTopic(w(), 4);
    const ScriptedRandom random({ 0 });
    w().results();
    // A source that repeats 0 forever is drawn 8 times for each of the MostBallRings rings and no
    // more, so the redrawing stops.
    EXPECT_EQ(random.draws(), size_t(8 * MostBallRings));
    EXPECT_EQ(w().RedBallCount, 0);
    EXPECT_EQ(balls().size(), 8u) << "the last ring stays as drawn";
    EXPECT_EQ(ring().line(15, 12), QStringLiteral("Probability.=  0"));
    // The pointer never hits.
    trigger(0).click();
    EXPECT_EQ(w().PointerHits, 0);
    EXPECT_TRUE(game().placedAt(QStringLiteral("Miss."), 20, 28));
}

TEST_F(AdditionLawTest, ThePointerGame)
{
    openOnRing(ThreeRedRing);
    // Where the ring's drawing ends, so the search below only finds lines the spin drew.
    const int before = int(w().Picture1()->log().size());
    trigger(0).click();
    EXPECT_EQ(w().PointerSpins, 1);
    EXPECT_EQ(w().PointerSector, 2);
    EXPECT_EQ(w().PointerHits, 1);
    // The pointer from the ring's centre to the right, two pixels wide, in colour 6.
    const auto ops = w().Picture1()->log();
    const auto pointer = std::find_if(ops.begin() + before, ops.end(), [](const vb::PictureOp& op) {
        return op.kind == vb::PictureOp::Kind::Line && op.colour == penColour(6) && op.width == 2;
    });
    ASSERT_NE(pointer, ops.end());
    // The ring's centre, (250, 125) at offset 65, is (315, 125) in the game's offset-0 units; the
    // pointer is 92 units long.
    EXPECT_TRUE(samePoint(game().unscaled(pointer->p1), QPointF(315, 125)));
    EXPECT_NEAR(game().unscaled(pointer->p2).x(), 315 + 92, 0.01);
    EXPECT_NEAR(game().unscaled(pointer->p2).y(), 125, 0.01);
    const drawn::StyledText hit[] = { { 20, 28, "Hit.", 4, 8, false, false } };
    drawn::expectStyledTexts(w().Picture1(), hit);
    const PictureReading g = game();
    EXPECT_TRUE(g.placedAt(QStringLiteral("Actual Score ="), 380, 230));
    EXPECT_TRUE(g.drawnIn(QStringLiteral("Actual Score ="), 9));
    // One hit in one spin scores 1/8, that is .125.
    EXPECT_EQ(lastScore(), QStringLiteral("Actual Score ==  .125"));

    // Seven more spins, all pointing right again, then nothing is drawn.
    for (int spin = 2; spin <= 8; ++spin)
        trigger(0).click();
    EXPECT_EQ(w().PointerSpins, 8);
    EXPECT_EQ(w().PointerHits, 8);
    // Each spin writes its result 13 units below the last, starting at 28. The eighth spin's
    // result is at 13 x 8 + 15 = 119.
    const auto eighth = drawn::textAt(w().Picture1(), 20, 13 * 8 + 15);
    ASSERT_TRUE(eighth);
    EXPECT_EQ(eighth->text, QStringLiteral("Hit."));
    EXPECT_EQ(lastScore(), QStringLiteral("Actual Score ===  1"));
    // The second button is hidden by hand before a ninth click. That shows the click after eight
    // spins draws nothing, leaves the count at 8 and brings both buttons back.
    trigger(1).hide();
    const size_t opsAfterEight = w().Picture1()->log().size();
    trigger(0).click();
    EXPECT_EQ(w().Picture1()->log().size(), opsAfterEight);
    EXPECT_EQ(w().PointerSpins, 8);
    EXPECT_TRUE(shown(trigger(0)));
    EXPECT_TRUE(shown(trigger(1)));

    // New balls: the game starts again with only the pointer offered.
    const ScriptedRandom red({ 0.5 });
    // New balls redraw the ring from the all-red script and zero both counts.
    trigger(1).click();
    EXPECT_EQ(w().PointerSpins, 0);
    EXPECT_EQ(w().PointerHits, 0);
    EXPECT_TRUE(shown(trigger(0)));
    EXPECT_FALSE(shown(trigger(1)));
}

TEST_F(AdditionLawTest, ScoresOfNoHitsAndOfFourHits)
{
    openOnRing({ 0.5, 0 }); // only ball 1, on the left, is red
    trigger(0).click();
    EXPECT_EQ(w().PointerHits, 0);
    EXPECT_TRUE(game().placedAt(QStringLiteral("Miss."), 20, 28));
    EXPECT_TRUE(game().drawnIn(QStringLiteral("Miss."), 1));
    EXPECT_EQ(lastScore(), QStringLiteral("Actual Score ==  0"));
    EXPECT_TRUE(game().drawnIn(QStringLiteral("0"), 9));

    // A fresh ring of eight red balls.
    openOnRing(std::vector<double>(8, 0.5)); // all red
    // Zeroed by hand so the four spins below are the whole score. An angle of 0 aims at ball 2
    // again.
    w().PointerSpins = 0;
    w().PointerHits = 0;
    w().PointerAngle = 0;
    for (int spin = 1; spin <= 4; ++spin)
        trigger(0).click();
    EXPECT_EQ(w().PointerHits, 4);
    // Four hits in eight reduce to 1/2, shown as .5, with 8 and then 2 on the denominator line.
    EXPECT_EQ(lastScore(), QStringLiteral("Actual Score ===  .5"));
    EXPECT_EQ(lastScore(230 + 8), QStringLiteral("82"));
}

TEST_F(AdditionLawTest, TheNextSpinPointsWhereTheLastOneDrew)
{
    openOnRing(ThreeRedRing);
    const ScriptedRandom random({ 0.3 }); // 45 x int(2.4) = 90: ball 3, at the top
    trigger(0).click();
    // A spin makes a single draw, which sets the angle for the next spin.
    EXPECT_EQ(random.events(), "Rd");
    EXPECT_EQ(w().PointerAngle, 90);
    // The first spin still aimed right at ball 2, and this one aims at the 90 drawn before, at
    // ball 3. Both balls are red, so there are two hits.
    trigger(0).click();
    EXPECT_EQ(w().PointerSector, 3);
    EXPECT_EQ(w().PointerHits, 2);
    // A redraw keeps the counts and draws new balls.
    const ScriptedRandom red({ 0.5 });
    w().results();
    EXPECT_EQ(w().PointerSpins, 2);
    EXPECT_EQ(w().PointerHits, 2);
    // The redraw clears the game's texts even though the counts stay.
    EXPECT_FALSE(game().has(QStringLiteral("Hit.")));
}

TEST_F(AdditionLawTest, ABallAndItsHighlights)
{
    openSubTopic(w(), 4);
    w().Picture1()->Cls();
    // DrawBall(100, 50, 10) draws one disc of radius 20 filled in colour 10, then four arcs in
    // colour 15.
    DrawBall(100, 50, 10);
    const auto discs = w().Picture1()->ops(vb::PictureOp::Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].fillColour, penColour(10));
    EXPECT_FLOAT_EQ(discs[0].radius, 20);
    const auto arcs = w().Picture1()->ops(vb::PictureOp::Kind::Arc);
    const struct {
        double centreX;
        float radius, from, to;
    } highlights[] = { { 80, 35, 5.7595863f, 0.5235988f }, { 68, 45, 5.846853f, 0.43633232f },
        { 56, 55, 5.934119f, 0.34906584f }, { 44, 70, 6.0213857f, 0.2617994f } };
    ASSERT_EQ(arcs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arcs[i].colour, penColour(15));
        EXPECT_NEAR(arcs[i].p1.x(), highlights[i].centreX, 0.01);
        // Only y is scaled by 1.28 here: 50 becomes 64.
        EXPECT_NEAR(arcs[i].p1.y(), 50 * 1.28, 0.01);
        EXPECT_FLOAT_EQ(arcs[i].radius, highlights[i].radius);
        EXPECT_FLOAT_EQ(arcs[i].start, highlights[i].from);
        EXPECT_FLOAT_EQ(arcs[i].end, highlights[i].to);
    }
}

} // namespace

} // namespace TEST_FILE

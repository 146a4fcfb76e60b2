// The Data Analysis window's frame: the set-up of each sub-topic, its range
// checks, its buttons and data sets, its notes.
#include "tests/topics/statistics/DataAnalysisTestSupport.h"

#include "tests/support/ScriptedRandom.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"

#include <numeric>

namespace TEST_FILE {

namespace {

// One sub-topic's expected frame: the heading after the window's prefix, the drawing offset, the
// toolbar mask and whether the second button shows.
struct FrameCase {
    int subTopic;
    const char* heading;
    int16_t offsetX;
    int mask;
    bool secondButton;
};

const FrameCase FrameCases[] = {
    { 0, "Frequency Distribution.", 60, 15, true },
    { 1, "Standard Deviation.", 60, 15, false },
    { 2, "Pie Chart.", 75, 15, false },
    { 3, "Probability Tree.", 65, 15, true },
    { 4, "Probability Addition Law.", 65, 15, true },
    { 5, "Probability Multiplication Law.", 100, 15, true },
    { 6, "Quartiles.", 50, 15, false },
    { 7, "Cumulative Frequency, Box Plot.", 100, 15, false },
    { 8, "Continuous Even Distribution.", 100, 15, true },
    { 9, "Sampling Theory.", 30, 15, false },
    { 10, "Correlation Analysis.", 65, 15, true },
    { 11, "Moving Average.", 20, 31, false },
    { 12, "Seasonality.", 0, 31, false },
};

TEST_F(DataAnalysisTest, EverySubTopicSetsUpItsFrame)
{
    for (const FrameCase& c : FrameCases) {
        SCOPED_TRACE(c.subTopic);
        // The chart window is loaded before each set-up, so the check below can show that the
        // set-up closes it before drawing.
        Plotform::instance().Load();
        int16_t offsetSeen = -1;
        float scaleSeen = 0;
        bool chartLoadedSeen = true;
        // Where the drawing runs, as the library sees it.
        watchDrawing(c.subTopic, [&] {
            offsetSeen = Shared.DrawOffsetX;
            scaleSeen = Shared.DrawScale;
            chartLoadedSeen = Plotform::instance().isLoaded();
        });
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("DATA ANALYSIS:   ") + QString::fromLatin1(c.heading));
        EXPECT_EQ(offsetSeen, c.offsetX);
        EXPECT_FLOAT_EQ(scaleSeen, 1.28f);
        // The scale is still 1.28 after the set-up returns.
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
        EXPECT_EQ(Shared.ToolbarMask(78), c.mask);
        EXPECT_TRUE(shown(trigger(0)));
        EXPECT_EQ(shown(trigger(1)), c.secondButton);
        EXPECT_FALSE(shown(trigger(2)));
        EXPECT_FALSE(chartLoadedSeen) << "the chart window is closed by every set-up";
        // The time series fill it again, loaded but not shown.
        EXPECT_EQ(Plotform::instance().isLoaded(), c.subTopic == 11 || c.subTopic == 12);
        EXPECT_FALSE(Plotform::instance().Visible());
    }
}

TEST_F(DataAnalysisTest, ExtraButtonsStandAtTheirOwnPlacesInsideThePanel)
{
    openSubTopic(w(), 0);
    const int lefts[2] = { 8640, 6840 };
    for (int i = 0; i < 2; ++i) {
        // The two buttons' lefts and widths are given in twips and compared in pixels. Both must
        // end inside the panel.
        EXPECT_EQ(trigger(i).x(), vb::twipsToPixels(lefts[i])) << i;
        EXPECT_EQ(trigger(i).width(), vb::twipsToPixels(1815)) << i;
        EXPECT_LE(trigger(i).geometry().right(), w().Panel3D1()->width()) << i;
    }
}

struct LabelCase {
    int subTopic;
    std::vector<std::pair<const char*, const char*>> prompts; // caption, label
};

TEST_F(DataAnalysisTest, PromptsShowTheirDefaults)
{
    const LabelCase cases[] = {
        { 0, {} },
        { 4, {} },
        { 6, { { "Min range", "25" }, { "Max range", "480" } } },
        { 7, { { "Select Range", "480" } } },
        { 8, { { "Lower Value", "(-25)" }, { "Upper Value", "50" } } },
        { 9, { { "No. Values", "24" }, { "Tolerance", "0.80" } } },
        { 10, { { "No. Values", "5" } } },
        { 11, { { "Weeks", "20" }, { "No points", "5" } } },
        { 12, { { "No. Quarters", "12" } } },
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        for (int i = 0; i < 3; ++i) {
            // Prompts beyond a sub-topic's list, up to three, must be hidden along with their
            // labels; sub-topics 0 and 4 show none.
            const bool used = i < int(c.prompts.size());
            EXPECT_EQ(shown((*w().SelectButton())(i)), used) << i;
            EXPECT_EQ(shown((*w().InputLabel())(i)), used) << i;
            if (used) {
                EXPECT_EQ(prompt(w(), i), QString::fromLatin1(c.prompts[size_t(i)].first));
                EXPECT_EQ(label(w(), i), QString::fromLatin1(c.prompts[size_t(i)].second));
            }
        }
    }
}

TEST_F(DataAnalysisTest, TheDiceValueIsDrawnAtEverySetUpWithoutAReseed)
{
    const ScriptedRandom random({ 0.95 });
    openSubTopic(w(), 5);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("No. Dice 1-6"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("2"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("Dice Value"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("6")); // 5 x 0.95 + 1 = 5.75
    for (const double r : { 0.0, 0.5, 0.9 }) {
        const ScriptedRandom next({ r });
        openSubTopic(w(), 5);
        // The set-up's draw, then the drawing's throw of two dice.
        EXPECT_EQ(next.events(), "d" + ScriptedRandom::reseedThenDraws(2));
        // The value is 5r + 1 rounded: 0 gives 1, 0.5 gives 3.5 and so 4, and 0.9 gives 5.5 and so
        // 6.
        EXPECT_EQ(w().DiceValue, int16_t(r == 0.5 ? 4 : (r == 0 ? 1 : 6))) << r; // 3.5 goes to 4
    }
}

struct RangeCase {
    int subTopic;
    int index;
    const char* typed;
    const char* label;
    // The expected box text after its first letter. R picks the "restricted to" wording and G the
    // "must be greater than" wording.
    const char* message; // empty: no box
    // Run after the set-up and before the typing, to start a case from other stored values.
    std::function<void(DataAnalysis&)> before = {};
};

TEST_F(DataAnalysisTest, RangeChecks)
{
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    const QString greater = QStringLiteral("Your input value is out of range and must be greater than ");
    const RangeCase cases[] = {
        { 5, 0, "9", "6", "R6" },
        { 5, 0, "0", "1", "" },
        { 5, 0, "-3", "3", "" },
        { 5, 1, "8", "6", "R6" },
        { 5, 1, "0", "1", "" },
        { 5, 1, "2.5", "2", "" },
        { 6, 0, "600", "480", "R480" },
        { 6, 1, "1200", "999", "R999" },
        { 7, 0, "1200", "999", "R999" },
        { 8, 0, "-70", "(-50)", "R(-50)" },
        { 8, 0, "-40", "-40", "" },
        { 8, 1, "51", "50", "R50" },
        { 9, 0, "3", "5", "G5" },
        { 9, 0, "30", "24", "R24" },
        { 9, 1, "0.1", "0.3", "G0.3" },
        { 9, 1, "2", "1", "R1" },
        { 10, 0, "30", "24", "R24" },
        { 11, 0, "12", "15", "G15" },
        { 11, 0, "60", "50", "R50" },
        { 11, 1, "30", "20", "R20" },
        { 11, 1, "2", "5", "G5" },
        { 12, 0, "2", "4", "G4" },
        { 12, 0, "20", "16", "R16" },
        // The weeks never go beyond the 50 the moving average holds.
        { 11, 0, "49", "50", "G50",
            [](DataAnalysis& d) {
                d.Weeks = 50;
                d.AveragePoints = 45;
            } },
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " into sub-topic " + std::to_string(c.subTopic) + " prompt "
            + std::to_string(c.index));
        openSubTopic(w(), c.subTopic);
        if (c.before)
            c.before(w());
        // Cleared after the set-up, so only a box raised by this entry is counted.
        messages.clear();
        typeValue(w(), c.index, QString::fromLatin1(c.typed));
        EXPECT_EQ(label(w(), c.index), QString::fromLatin1(c.label));
        const QString expected = QString::fromLatin1(c.message);
        if (expected.isEmpty()) {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages.messages()[0].text, (expected[0] == 'R' ? restricted : greater) + expected.mid(1));
        }
    }
    // The last case leaves the weeks at 50.
    EXPECT_FLOAT_EQ(w().Weeks, 50);
}

TEST_F(DataAnalysisTest, AnEntryInTheDiceSubTopicRestartsTheScoreBeforeTheRedraw)
{
    openSubTopic(w(), 5);
    int successesSeen = -1;
    int throwsSeen = -1;
    watchDrawing(5, [&] {
        successesSeen = w().Successes;
        throwsSeen = w().Throws;
    });
    // Both prompts of the dice sub-topic are tried. The score is set again before each entry, so
    // each entry's reset is seen on its own.
    for (int index = 0; index < 2; ++index) {
        w().Successes = 7;
        w().Throws = 9;
        enterValue(w(), index, QStringLiteral("3"));
        EXPECT_EQ(successesSeen, 0) << index;
        EXPECT_EQ(throwsSeen, 0) << index;
    }
}

TEST_F(DataAnalysisTest, AQuartileEntryAsksForNewValues)
{
    openSubTopic(w(), 6);
    w().NewQuartileValues = vb::False;
    w().QuartileArranged = vb::True;
    int16_t newValuesSeen = vb::False;
    int16_t arrangedSeen = vb::True;
    watchDrawing(6, [&] {
        newValuesSeen = w().NewQuartileValues;
        arrangedSeen = w().QuartileArranged;
    });
    enterValue(w(), 1, QStringLiteral("300"));
    // The drawing sees new values asked for and the arrangement flag cleared.
    EXPECT_EQ(newValuesSeen, vb::True);
    EXPECT_EQ(arrangedSeen, vb::False);
    EXPECT_EQ(w().QuartileArranged, vb::True) << "the value view turns the window to the quartiles";
}

TEST_F(DataAnalysisTest, TheFirstLoadDrawsPairsDiceAndFrequencyDataInOrder)
{
    const ScriptedRandom random({ 0.01, 0.2, 0.45, 0.7, 0.99 });
    // Sub-topic 0 is chosen before the load, so the load's drawing is the frequency distribution.
    Shared.SubTopic(78) = 0;
    w().Load();
    // Two sets of 24 reseed-and-draw pairs, then one draw, then 100 pairs. The shown values run
    // out after five, and the last repeats.
    EXPECT_EQ(random.events(),
        ScriptedRandom::reseedThenDraws(24) + ScriptedRandom::reseedThenDraws(24) + "d"
            + ScriptedRandom::reseedThenDraws(100));
    int total = 0;
    for (int c = 0; c <= 9; ++c)
        total += w().Frequency(c);
    // Classes 0 to 9 hold all 100 values.
    EXPECT_EQ(total, 100);
    // 10 x r + i rounded to two decimals.
    EXPECT_FLOAT_EQ(w().X(1), 1.1f);
    EXPECT_FLOAT_EQ(w().X(2), 4.0f);
}

TEST_F(DataAnalysisTest, NewFrequencyDataCountsTheHundredValues)
{
    // 9 x r rounded half to even: 0.5 gives 4.5 and so 4; 0.95 gives 8.55 and so 9.
    const ScriptedRandom random({ 0.5 });
    openSubTopic(w(), 0);
    EXPECT_EQ(w().Frequency(4), 100);
    const ScriptedRandom high({ 0.95 });
    trigger(0).click();
    // The button draws a fresh hundred values, each with a reseed.
    EXPECT_EQ(high.events(), ScriptedRandom::reseedThenDraws(100));
    EXPECT_EQ(w().Frequency(4), 0);
    EXPECT_EQ(w().Frequency(9), 100);
    EXPECT_EQ(w().Values(100), 9);
}

TEST_F(DataAnalysisTest, TheSecondButtonStepsTheCalculationOnTheSameValues)
{
    openSubTopic(w(), 0);
    // A copy of values 1 to 100; slot 0 is unused.
    std::array<int16_t, 101> values {};
    for (int i = 1; i <= 100; ++i)
        values[size_t(i)] = w().Values(i);
    const struct {
        const char* caption;
        int redDotY;
    } steps[] = { { "Calculate Median", 255 }, { "Calculate Mode", 280 }, { "Calculate Mean", 305 },
        { "Calculate Median", 255 } };
    for (size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        if (k > 0)
            trigger(1).click();
        EXPECT_EQ(trigger(1).Caption(), QString::fromLatin1(steps[k].caption));
        int red = 0;
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Circle)) {
            const QPointF at = picture().unscaled(op.p1);
            if (op.fillColour == penColour(4)) {
                ++red;
                EXPECT_NEAR(at.x(), -30, 0.01);
                EXPECT_NEAR(at.y(), steps[k].redDotY, 0.01);
            }
        }
        EXPECT_EQ(red, 1);
        // Stepping the calculation must leave every value as it was.
        for (int i = 1; i <= 100; ++i)
            ASSERT_EQ(w().Values(i), values[size_t(i)]) << i;
    }
}

TEST_F(DataAnalysisTest, QuartileButtonFlipsItsFlag)
{
    openSubTopic(w(), 6);
    EXPECT_EQ(w().NewQuartileValues, vb::True);
    trigger(0).click();
    EXPECT_EQ(w().NewQuartileValues, vb::False);
    trigger(0).click();
    EXPECT_EQ(w().NewQuartileValues, vb::True);
}

TEST_F(DataAnalysisTest, FractionsAreNewAtEverySetUpWhileTheRoundedFlagStays)
{
    openSubTopic(w(), 8);
    // On the even distribution the second button sets the rounded flag, and later set-ups keep it.
    trigger(1).click();
    EXPECT_EQ(w().RoundedShown, vb::True);
    openSubTopic(w(), 1);
    const ScriptedRandom random({ 0.25 });
    openSubTopic(w(), 8);
    // The dice value's draw, then a reseed and the 20 fractions.
    EXPECT_EQ(random.events(), "d" + ScriptedRandom::reseedThenDraws(20));
    // With every draw at 0.25, the last fraction is 0.25.
    EXPECT_FLOAT_EQ(w().RandomFractions(20), 0.25f);
    EXPECT_EQ(w().RoundedShown, vb::True);
}

TEST_F(DataAnalysisTest, PairsStayThroughSetUpsAndChangeByTheirButton)
{
    openSubTopic(w(), 10);
    const float x5 = w().X(5);
    openSubTopic(w(), 2);
    openSubTopic(w(), 10);
    EXPECT_FLOAT_EQ(w().X(5), x5);
    const ScriptedRandom random({ 0.5 });
    trigger(0).click();
    // The pairs' button draws 24 X values and then 24 Y values. X(5) = 10 x 0.5 + 5 = 10 and Y(24)
    // = 5 + 24 = 29.
    EXPECT_EQ(random.events(), ScriptedRandom::reseedThenDraws(24) + ScriptedRandom::reseedThenDraws(24));
    EXPECT_FLOAT_EQ(w().X(5), 10.0f);
    EXPECT_FLOAT_EQ(w().Y(24), 29.0f);
    trigger(1).click();
    EXPECT_EQ(w().ScatterShown, vb::True);
}

TEST_F(DataAnalysisTest, NewBallsClearsThePointerGameAndShowsOnlyThePointer)
{
    openSubTopic(w(), 4);
    w().PointerSpins = 5;
    w().PointerHits = 2;
    w().PointerAngle = 90;
    w().PointerSector = 3;
    // New balls zero all four pointer fields, not only the counts.
    trigger(1).click();
    EXPECT_EQ(w().PointerSpins, 0);
    EXPECT_EQ(w().PointerHits, 0);
    EXPECT_EQ(w().PointerAngle, 0);
    EXPECT_EQ(w().PointerSector, 0);
    EXPECT_TRUE(shown(trigger(0)));
    EXPECT_FALSE(shown(trigger(1)));
}

TEST_F(DataAnalysisTest, TheDiceResetButtonRestartsTheScore)
{
    openSubTopic(w(), 5);
    w().Successes = 4;
    int16_t resetSeen = vb::False;
    // The drawing sees the reset flag set and clears it, leaving the score at zero afterwards.
    watchDrawing(5, [&] { resetSeen = w().ScoreReset; });
    trigger(1).click();
    EXPECT_EQ(resetSeen, vb::True);
    EXPECT_EQ(w().ScoreReset, vb::False) << "the drawing takes the reset";
    EXPECT_EQ(w().Successes, 0);
    EXPECT_EQ(w().Throws, 0);
}

TEST_F(DataAnalysisTest, ButtonsHideTheCalculationsWindow)
{
    openSubTopic(w(), 1);
    CalcForm::instance().Show();
    // On sub-topic 1 a click of the first button hides the calculations window.
    trigger(0).click();
    EXPECT_FALSE(CalcForm::instance().Visible());
}

TEST_F(DataAnalysisTest, NotesOfTheSubTopic)
{
    openSubTopic(w(), 4);
    // The notes button fills the four shared theory texts and gives the notes window the
    // sub-topic's caption.
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    EXPECT_EQ(Shared.TheoryText1,
        QStringLiteral("This example of probability shows that the more 'tries' you have the better the chance of "
                       "winning."));
    EXPECT_EQ(Shared.TheoryText2,
        QStringLiteral("One try is a one in eight chance, two tries and you have a two in eight or one in four chance "
                       "and so on."));
    EXPECT_EQ(Shared.TheoryText3,
        QStringLiteral("The result gives you the calculated probability and the score from the random number "
                       "generator."));
    EXPECT_EQ(Shared.TheoryText4,
        QStringLiteral("To prove this you will need to average the score over a larger number of tries."));
    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_EQ(
        Shared.TheoryText1, QStringLiteral("Quartiles are found by dividing the data values into four quarters."));
    // About as long as the quartile notes' third paragraph is meant to be (some 200 characters).
    EXPECT_EQ(Shared.TheoryText3,
        QStringLiteral("Examination results for example might suggest that the upper quartile be awarded an 'A', "
                       "upper-middle 'B' and so on. Each grade then goes to a quarter of the group, whatever the "
                       "marks themselves are."));
    openSubTopic(w(), 2);
    w().TheoryButton();
    // The pie chart's notes have no fourth paragraph.
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
}

TEST_F(DataAnalysisTest, WrittenNotesKeepTheirOpeningWordsAndSigns)
{
    // The plus-minus sign, U+00B1, that the standard deviation notes must keep.
    const QChar pm(0x00B1);
    const struct {
        int subTopic;
        int paragraph;
        const char* opening;
    } openings[] = {
        { 0, 0, "Data Analysis is the name given to the investigation of numerical relationships" },
        { 1, 0, "When a large number of events are statistically measured" },
        { 7, 3, "Another method of representing cumulative data is the box plot." },
        { 10, 1, "Positive correlation is measured between '0 and 1' where 1 means there is an exact linear" },
        { 12, 3, "Using the data given, a trend line for the period can be calculated and drawn." },
    };
    for (const auto& o : openings) {
        openSubTopic(w(), o.subTopic);
        w().TheoryButton();
        // Paragraphs are indexed from 0, so paragraph 3 is TheoryText4.
        const QString texts[4] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        EXPECT_TRUE(texts[o.paragraph].startsWith(QString::fromUtf8(o.opening))) << o.subTopic;
    }
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.endsWith(pm + QStringLiteral("3 SDs.")));
    EXPECT_TRUE(Shared.TheoryText4.contains(QStringLiteral("should lie within ") + pm + QStringLiteral("2 SDs.")));
    openSubTopic(w(), 2);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("360") + QChar(0x00B0) + QStringLiteral(" circle")));
    openSubTopic(w(), 9);
    w().TheoryButton();
    // The sampling notes' second paragraph keeps its trailing space.
    EXPECT_TRUE(Shared.TheoryText2.endsWith(QLatin1Char(' ')));
}

TEST_F(DataAnalysisTest, AClickOnThePictureHidesTheSharedWindows)
{
    openSubTopic(w(), 11);
    Theory::instance().Show();
    CalcForm::instance().Show();
    Plotform::instance().Show();
    // One click on the picture hides the notes, calculations and chart windows together.
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
    EXPECT_FALSE(Plotform::instance().Visible());
}

} // namespace

} // namespace TEST_FILE

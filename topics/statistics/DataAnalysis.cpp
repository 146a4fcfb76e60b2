/*
 * Builds the statistics window's thirteen sub-topics and routes the presses of its extra buttons.
 * The constructor places three extra buttons and hands rows() to setSubTopics. Each row pairs a
 * heading, a drawing offset and theory text, matched by contents position, with an optional
 * set-up, input prompts and a Show... drawing function. Trigger_Click looks the pressed button up
 * in the DataAnalysisButtons table, runs any data-making action such as makeFrequencyData or
 * makePairs, then calls results() to redraw where the row asks for it. resetValues puts the shared
 * fields back to their starting values, and loadStartValues fills the X and Y pairs.
 */
#include "topics/statistics/DataAnalysis.h"

#include "common/DrawingTarget.h"
#include "common/HandlerDrawing.h"
#include "frame/TopicFrame.h"
#include "frame/TopicRows.h"
#include "platform/Runtime.h"
#include "topics/statistics/AdditionLaw.h"
#include "topics/statistics/Correlation.h"
#include "topics/statistics/CumulativeFrequency.h"
#include "topics/statistics/DataAnalysisTheory.h"
#include "topics/statistics/EvenDistribution.h"
#include "topics/statistics/FrequencyDistribution.h"
#include "topics/statistics/MovingAverage.h"
#include "topics/statistics/MultiplicationLaw.h"
#include "topics/statistics/PieChart.h"
#include "topics/statistics/ProbabilityTree.h"
#include "topics/statistics/Quartiles.h"
#include "topics/statistics/SamplingTheory.h"
#include "topics/statistics/Seasonality.h"
#include "topics/statistics/StandardDeviation.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"

#include <algorithm>

namespace {

// The offsets of the thirteen drawings, in contents order.
constexpr int16_t DataAnalysisOffsets[13] = { 60, 60, 75, 65, 65, 100, 50, 100, 100, 30, 65, 20, 0 };

// The weekly slots of the moving average hold 51 weeks (0 to 50): the weeks
// may never be raised beyond them, whatever the points ask for.
constexpr double DataAnalysisMostWeeks = 50;

} // namespace

// The template gives the window its title, the drawing scale of 1.28 that spinPointer reads back
// through spec().scale, and the calculation-box flags.
DataAnalysis::DataAnalysis()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("DATA ANALYSIS"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // Wider extra buttons than the frame's, from the right.
    placeControls({ .triggers = { { 8640, 600 }, { 6840, 600 }, { 5040, 600 } }, .triggerWidth = 1815 });
    // Each row's extras list holds one or two entries, never more than the three buttons placed
    // just above.
    setSubTopics(rows());
}

// Restores the fields the header groups as reset at every set-up, to the header's starting values,
// with one difference: DiceValue gets a random value from 5 * Rnd() + 1 instead of 1.
void DataAnalysis::resetValues()
{
    QuartileArranged = vb::False;
    CycleStep = 0;
    MinRange = 25;
    MaxRange = 480;
    vb::skip([this] { DiceValue = vb::CInt(5 * vb::Rnd() + 1); });
    LowerValue = -25;
    UpperValue = 50;
    Quarters = 12;
    Weeks = 20;
    AveragePoints = 5;
    Tolerance = 0.8f;
    ScatterShown = vb::False;
    vb::skip([this] { Picture1()->setToolTip(QString()); });
    if (Plotform::instance().isLoaded())
        vb::skip([] { Plotform::instance().Unload(); });
    // The first extra button's caption goes back to Random Values; drawings can change it through
    // setTriggerCaption.
    setTriggerCaption(0, QStringLiteral("Random Values"));
    vb::skip([this] { Picture1()->setBackColor(Qt::white); });
    // NewQuartileValues is the same flag the quartiles' button 0 toggles and their range prompts
    // set again through newQuartiles.
    NewQuartileValues = vb::True;
}

void DataAnalysis::loadStartValues()
{
    // Only the correlation pairs are made at load; the frequency data comes from sub-topic 0's
    // set-up and the fractions from sub-topic 8's set-up or buttons.
    makePairs();
}

void DataAnalysis::Form_Activate()
{
    TopicWindowOf::Form_Activate();
    // After the base activation, Picture1 is handed to usePicture again.
    usePicture(Picture1());
}

void DataAnalysis::Picture1_Click()
{
    TopicWindowOf::Picture1_Click();
    // A click on the picture also hides the plot window, but only when it is loaded.
    if (Plotform::instance().isLoaded())
        Plotform::instance().Hide();
}

// ---- data sets ----

void DataAnalysis::makeFrequencyData()
{
    // Reseeds, then draws one hundred values of 9 * Rnd() converted by CInt. Each value is used
    // directly as an index into Frequency, so it has to stay within Frequency's slots 0 to 10.
    vb::Randomize();
    for (int i = 1; i <= 100; ++i)
        vb::skip([&] { Values(i) = vb::CInt(9 * vb::Rnd()); });
    // The counts are cleared before the tally, so they cover only the new hundred values.
    Frequency.fill(0);
    for (int i = 1; i <= 100; ++i)
        vb::skip([&] { ++Frequency(Values(i)); });
}

void DataAnalysis::stepCycle()
{
    // The step cycles 1, 2, 3, 1 and so on. A value above 2 wraps to 0 before the increment, so 3
    // becomes 1 and 0 becomes 1. Sub-topic 3's set-up stores 3, so its first press shows 1;
    // sub-topic 0's set-up stores 1.
    if (CycleStep > 2)
        CycleStep = 0;
    ++CycleStep;
}

void DataAnalysis::makeRandomFractions()
{
    // Twenty fractions fill slots 1 to 20 of RandomFractions; slot 0 is left as it was.
    vb::Randomize();
    for (int i = 1; i <= 20; ++i)
        RandomFractions(i) = float(vb::Rnd());
}

void DataAnalysis::makePairs()
{
    // X and Y are filled the same way, with a reseed before each. Entry i is 10 times a fraction
    // plus i, rounded half to even to two places: a fraction of 0.5 at i = 3 gives 8. Both tables
    // therefore share the same rising trend in i. Slots 1 to 24 are filled, matching the No.
    // Values limit of 24.
    for (auto* table : { &X, &Y }) {
        vb::Randomize();
        for (int i = 1; i <= 24; ++i)
            (*table)(i) = float(vb::roundHalfEven(10 * vb::Rnd() + i, 2));
    }
}

void DataAnalysis::spinPointer()
{
    // The spin is drawn straight onto the picture at the window's scale, which is why the row for
    // sub-topic 4, button 0 asks for no results() redraw.
    drawFromHandler(*this, spec().scale, [this] { spinAdditionPointer(*this); });
}

void DataAnalysis::newBalls()
{
    // Zeroes all four pointer counters; the table row for this button then redraws the
    // addition-law drawing.
    PointerSpins = 0;
    PointerAngle = 0;
    PointerSector = 0;
    PointerHits = 0;
    vb::skip(SetTriggerButtons, true, false, false);
}

void DataAnalysis::setTriggerCaption(int index, const QString& caption)
{
    vb::skip([&] { (*Trigger())(index).setCaption(caption); });
}

// ---- buttons ----

namespace {

// One row of the button table: which sub-topic and button it answers, what it runs, and whether
// results() follows.
struct DataAnalysisButton {
    int subTopic;
    int index; // -1: any other index
    void (*action)(DataAnalysis&); // null: nothing before the redraw
    // When false, either the action draws for itself or the press does nothing at all.
    bool redraws;
};

// The first row that matches the sub-topic and index acts; a sub-topic
// without a row of its own redraws (its drawing makes new data).
constexpr DataAnalysisButton DataAnalysisButtons[] = {
    { 0, 0, [](DataAnalysis& w) { w.makeFrequencyData(); }, true },
    { 0, 1, [](DataAnalysis& w) { w.stepCycle(); }, true },
    { 3, 1, [](DataAnalysis& w) { w.stepCycle(); }, true },
    { 4, 0, [](DataAnalysis& w) { w.spinPointer(); }, false },
    { 4, 1, [](DataAnalysis& w) { w.newBalls(); }, true },
    { 5, 1,
        [](DataAnalysis& w) {
            // Button 1 of the multiplication law raises ScoreReset and zeroes Successes; Throws is
            // not touched here, unlike in zeroScores.
            w.ScoreReset = vb::True;
            w.Successes = 0;
        },
        true },
    { 6, 0, [](DataAnalysis& w) { w.NewQuartileValues = w.NewQuartileValues == vb::False ? vb::True : vb::False; },
        true },
    { 6, -1, nullptr, false },
    { 8, 0, [](DataAnalysis& w) { w.makeRandomFractions(); }, true },
    { 8, 1, [](DataAnalysis& w) { w.RoundedShown = w.RoundedShown == vb::False ? vb::True : vb::False; }, true },
    { 10, 0, [](DataAnalysis& w) { w.makePairs(); }, true },
    { 10, 1, [](DataAnalysis& w) { w.ScatterShown = w.ScatterShown == vb::False ? vb::True : vb::False; }, true },
};

} // namespace

void DataAnalysis::Trigger_Click(int index)
{
    // The shared state records this window as current first, and an open calculations window is
    // hidden even when the sub-topic check below returns early.
    Shared.CurrentForm = this;
    if (CalcForm::instance().isLoaded())
        CalcForm::instance().Hide();
    const int subTopic = currentSubTopicNumber();
    // A sub-topic number outside the rows ends the click with no action and no redraw.
    if (subTopic < 0 || subTopic >= int(subTopics().size()))
        return;
    // The first matching row wins, so the table's order matters. For sub-topic 6 the index-0 row
    // comes before the -1 row, so button 0 toggles NewQuartileValues and redraws, while any other
    // button does nothing.
    const auto* row = std::find_if(std::begin(DataAnalysisButtons), std::end(DataAnalysisButtons),
        [&](const DataAnalysisButton& b) { return b.subTopic == subTopic && (b.index == index || b.index == -1); });
    const bool found = row != std::end(DataAnalysisButtons);
    if (found && row->action)
        vb::skip([&] { row->action(*this); });
    // No matching row means a redraw. Sub-topics 1, 2, 7, 9, 11 and 12 have no rows at all, and an
    // unlisted button of a listed sub-topic also redraws, such as button 0 of sub-topic 3 or 5.
    if (!found || row->redraws)
        results();
}

// ---- sub-topics ----

std::vector<SubTopicSpec> DataAnalysis::rows()
{
    // One default extra-button spec stands for every extra button of every row.
    const ExtraButtonSpec shown {};
    // Clearing both scores is the set-up of the multiplication law. It also runs after either of
    // that sub-topic's prompts passes its checks, so a new dice count or dice value starts a fresh
    // tally.
    const auto zeroScores = [this] {
        Successes = 0;
        Throws = 0;
    };
    // Runs before either quartile range is stored: the values are marked unarranged and new ones
    // are asked for.
    const auto newQuartiles = [this] {
        QuartileArranged = vb::False;
        NewQuartileValues = vb::True;
    };
    // The headings are in contents order and must line up with the rows below, with
    // DataAnalysisOffsets and with dataAnalysisTheory's numbering.
    const QStringList headings = { "Frequency Distribution.", "Standard Deviation.", "Pie Chart.", "Probability Tree.",
        "Probability Addition Law.", "Probability Multiplication Law.", "Quartiles.", "Cumulative Frequency, Box Plot.",
        "Continuous Even Distribution.", "Sampling Theory.", "Correlation Analysis.", "Moving Average.",
        "Seasonality." };

    std::vector<SubTopicSpec> rows {
        {
            .setUp =
                [this] {
                    // Sub-topic 0 opens with the cycle at 1 and calls the button-0 handler, which
                    // for sub-topic 0 makes new frequency data and redraws.
                    CycleStep = 1;
                    Trigger_Click(0);
                },
            .extras = { shown, shown },
            .draw = [this] { ShowFrequencyDistribution(*this); },
        },
        { .extras = { shown }, .draw = [this] { ShowStandardDeviation(*this); } },
        { .extras = { shown }, .draw = [this] { ShowPieChart(*this); } },
        {
            .setUp = [this] { CycleStep = 3; },
            .extras = { shown, shown },
            .draw = [this] { ShowProbabilityTree(*this); },
        },
        { .extras = { shown, shown }, .draw = [this] { ShowAdditionLaw(*this); } },
        {
            .setUp = zeroScores,
            .prompts = {
                [&] {
                    // Dice count: default 2, at most 6, stored as an absolute value. A stored 0
                    // becomes 1, so at least one die is thrown.
                    PromptSpec dice
                        = prompt("No. Dice 1-6", InputKinds::PositiveInteger, NumberOfDice, 2, { atMost(6) });
                    dice.conversion = InputConversion::Absolute;
                    dice.afterStore = [this] {
                        if (NumberOfDice == 0)
                            NumberOfDice = 1;
                    };
                    dice.afterChecks = zeroScores;
                    return dice;
                }(),
                [&] {
                    PromptSpec value = prompt("Dice Value", InputKinds::PositiveInteger, DiceValue, {}, { atMost(6) });
                    value.conversion = InputConversion::AbsoluteRoundHalfEven;
                    // Dice value: the absolute value is rounded half to even and then raised to at
                    // least 1, so together with the limit of 6 it lies between 1 and 6.
                    value.afterStore = [this] { DiceValue = std::max<int16_t>(DiceValue, 1); };
                    value.afterChecks = zeroScores;
                    return value;
                }(),
            },
            .extras = { shown, shown },
            .draw = [this] { ShowMultiplicationLaw(*this); },
        },
        {
            .setUp = [this] { QuartileArranged = vb::False; },
            .prompts = {
                [&] {
                    // Min range is limited by MaxRange as passed to atMost here. Both range
                    // prompts run newQuartiles before storing, so a changed range brings new
                    // quartile values.
                    PromptSpec least
                        = prompt("Min range", InputKinds::PositiveInteger, MinRange, {}, { atMost(MaxRange) });
                    least.conversion = InputConversion::Absolute;
                    least.beforeStore = newQuartiles;
                    return least;
                }(),
                [&] {
                    PromptSpec most = prompt("Max range", InputKinds::PositiveInteger, MaxRange, {}, { atMost(999) });
                    most.conversion = InputConversion::Absolute;
                    most.beforeStore = newQuartiles;
                    return most;
                }(),
            },
            .extras = { shown },
            .draw = [this] { ShowQuartiles(*this); },
        },
        {
            .prompts = { [&] {
                // The cumulative frequency range is stored in MaxRange, the same field as the
                // quartiles' Max range, so a value entered on either sub-topic carries over to the
                // other. Both are limited to 999.
                PromptSpec range = prompt("Select Range", InputKinds::PositiveInteger, MaxRange, {}, { atMost(999) });
                range.conversion = InputConversion::Absolute;
                return range;
            }() },
            .extras = { shown },
            .draw = [this] { ShowCumulativeFrequency(*this); },
        },
        {
            .setUp = [this] { makeRandomFractions(); },
            .prompts = { prompt("Lower Value", InputKinds::Decimal, LowerValue, {}, { atMost(50) }),
                prompt("Upper Value", InputKinds::Decimal, UpperValue, {}, { atMost(50) }) },
            .extras = { shown, shown },
            .draw = [this] { ShowEvenDistribution(*this); },
        },
        {
            .prompts
            = { prompt("No. Values", InputKinds::PositiveInteger, NumberOfValues, 24, { atMost(24), atLeast(5) }),
                prompt("Tolerance", InputKinds::PositiveDecimal, Tolerance, {}, { atMost(1), atLeast(0.3) }) },
            .extras = { shown },
            .draw = [this] { ShowSamplingTheory(*this); },
        },
        {
            .prompts
            = { prompt("No. Values", InputKinds::PositiveInteger, NumberOfValues, 5, { atMost(24), atLeast(5) }) },
            .extras = { shown, shown },
            .draw = [this] { ShowCorrelation(*this); },
        },
        {
            .setUp = [] { Shared.ToolbarFlagGraph = true; },
            .prompts = { prompt("Weeks", InputKinds::PositiveInteger, Weeks, {},
                             { atMost(DataAnalysisMostWeeks), atLeast(ComputedLimit([this] {
                                  // Weeks must be at least 10 more than the points, capped at 50.
                                  // With 5 points the least is 15; with 45 points the result of 55
                                  // is capped to 50. The lambda computes the limit from the
                                  // current AveragePoints, and the points in turn may not exceed
                                  // Weeks.
                                  return std::min(10.0 + AveragePoints, DataAnalysisMostWeeks);
                              })) }),
                prompt("No points", InputKinds::PositiveInteger, AveragePoints, {}, { atMost(Weeks), atLeast(5) }) },
            .extras = { shown },            .draw = [this] { ShowMovingAverage(*this); },
        },
        {
            .setUp = [] { Shared.ToolbarFlagGraph = true; },
            .prompts
            = { prompt("No. Quarters", InputKinds::PositiveInteger, Quarters, {}, { atMost(16), atLeast(4) }) },
            .extras = { shown },            .draw = [this] { ShowSeasonality(*this); },
        },
    };
    // Heading, offset and theory are filled by position, so the headings, DataAnalysisOffsets and
    // the theory table must each keep one entry per row, thirteen as things stand.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].heading = headings[qsizetype(i)];
        rows[i].offsetX = DataAnalysisOffsets[i];
        rows[i].theory = dataAnalysisTheory(int(i));
    }
    return rows;
}

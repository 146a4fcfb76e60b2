#pragma once
// The "Data Analysis" chapter: frequency, spread, pie chart, probability,
// quartiles, cumulative frequency, even distribution, sampling, correlation
// and time series, thirteen sub-topics on the topic-window template, drawn
// from random data the window keeps in its tables.

#include "common/SharedState.h"
#include "frame/TopicWindowOf.h"

class DataAnalysis : public TopicWindowOf<DataAnalysis, "DataAnalysis", 78> {
public:
    DataAnalysis();

    // Reset at every set-up (resetValues), in this order.
    int16_t QuartileArranged = vb::False;
    int16_t CycleStep = 0;
    float MinRange = 25;
    float MaxRange = 480;
    int16_t DiceValue = 1;
    float LowerValue = -25;
    float UpperValue = 50;
    float Quarters = 12;
    float Weeks = 20;
    float AveragePoints = 5;
    float Tolerance = 0.8f;
    int16_t ScatterShown = vb::False;
    int16_t NewQuartileValues = vb::True;

    // Set by the set-up of the sub-topic that uses them.
    float NumberOfDice = 2;
    float NumberOfValues = 24;
    int16_t Successes = 0;
    int16_t Throws = 0;

    // The data sets; an index outside a table is the subscript error.
    CheckedTable<int16_t, 1001> Values;
    CheckedTable<int16_t, 11> Frequency;
    CheckedTable<float, 21> RandomFractions;
    CheckedTable<float, 25> X;
    CheckedTable<float, 25> Y;
    CheckedTable<int16_t, 9> RedBall;
    CheckedTable<int16_t, 11> ClassTop;
    CheckedTable<int16_t, 11> ClassBottom;
    CheckedTable<int16_t, 11> CumulativeFrequency;
    // The weeks 0 to 50 of the moving average and its example week.
    CheckedTable<float, 51> WeeklyData;
    int16_t ExampleWeek = 0;
    // The quarters 0 to 25 of the seasonality, the quarter of the year (or the
    // example quarter) and the table's column spacing.
    CheckedTable<float, 26> QuarterlyData;
    float QuarterNumber = 0;
    float ColumnSpacing = 1.3f;

    // The game states and display flags no set-up resets.
    int16_t PointerAngle = 0;
    int16_t PointerSector = 0;
    int16_t PointerHits = 0;
    int16_t PointerSpins = 0; // for the window's life
    int16_t ScoreReset = vb::False;
    int16_t RoundedShown = vb::False;
    // Red balls in the ring the addition law drew last.
    int16_t RedBallCount = 0;

    // The button handler: hides the calculations window, then the action of
    // the sub-topic and button, and the redraw where it asks for one.
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

    // The data the buttons make.
    void makeFrequencyData();
    void stepCycle();
    void makeRandomFractions();
    void makePairs();
    // The pointer game of the addition law, drawn with its own sub-topic.
    void spinPointer();
    void newBalls();

    // For the drawings: the caption of extra button `index`.
    void setTriggerCaption(int index, const QString& caption);

protected:
    void resetValues() override;
    void loadStartValues() override;
    void Form_Activate() override;

private:
    std::vector<SubTopicSpec> rows();
};

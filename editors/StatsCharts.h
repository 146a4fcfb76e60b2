#pragma once
// The statistics editor's seven charts, drawn with the common library on
// Shared.CurrentPicture (581 by 445 units, origin top left, axes meeting at
// (50, 400)). Each reads the table it is given; none changes it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The table as the editor's captions hold it, with the numeric copies the
// charts read: rows 0 to lastRow (4 to 15).
struct StatsTable {
    int lastRow = 12;
    QStringList values, values1, freq; // sixteen captions each
    std::vector<float> valueData, value1Data;
    std::vector<int32_t> freqData;

    // Refreshes the numeric copies of rows 0 to lastRow from the captions.
    void readCaptions();
};

constexpr int StatsChartKinds = 7;

// The chart of a kind (0 to 6); the kind's text is statsChartText(kind).
void drawStatsChart(int kind, const StatsTable& table);
QString statsChartText(int kind);

// Text one character under the other, 12 units apart, in size 8 bold.
void PrintVerticalTitle(int X, int Y, const QString& Text, int32_t Colour);

#pragma once
// The arithmetic of the Graphing drawings, free of widgets: the chart tables,
// the columns of the quadratic tables, the crossing of two lines, the speed
// between two points of a journey and the ruler's gradient sign.

#include "platform/ChartControl.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What a chart drawing hands to the chart: rows 0 to 2R (x = row - R), column
// 0 empty, column 1 the text of x, then one column per series.
struct ChartTable {
    vb::ChartGrid data;
    std::vector<int16_t> colours; // colour number of series 1, 2, ... at index 1, 2, ...
    int16_t rows = 0; // 2R, as the chart's row argument
    int16_t columns = 0;
    QString xTitle;
};

// The chart tables of the five chart sub-topics. A value the series' number
// type cannot hold leaves its cell empty.
ChartTable diagonalsTable(int16_t range, float n);
ChartTable straightLineTable(int16_t range, float m, float c);
ChartTable quadraticTable(int16_t range, float a);
ChartTable fullQuadraticTable(int16_t range, float a, float b, float c);
ChartTable simultaneousTable(int16_t range, float m, float c);

// The thirteen x values of the quadratic tables: a step of R / 10 from R = 21
// on (else 1), added up in single precision.
std::vector<float> quadraticXValues(int16_t range);

// Where y = -x crosses y = mx + c, written with two decimals. Parallel lines
// (m = -1) give the point of a zero quotient, (0.00, 0.00).
struct Crossing {
    QString x;
    QString y;
};
Crossing linesCrossing(float m, float c);

// A day's journey between two points: times as hundreds of the clock (a
// difference of 100 is one hour), miles as they are. Equal times count as a
// minute's travel.
struct JourneyMeasures {
    float hours = 0; // the time between the points, as measured
    float miles = 0;
    float travelHours = 0; // the time the speed is worked on (never 0)
    float speed = 0; // miles per hour
};
// Where a time and a distance lie on the distance/time grid (picture units).
QPointF journeyPoint(float time, float miles);
JourneyMeasures journeyMeasures(QPointF start, QPointF end);

// The ruler's angle folded back into 0 to 360 as the drawing does it: above
// 360 becomes 0, below 0 becomes 360.
float foldedRulerAngle(float angle);

// "+" for a ruler that rises to the right (or lies flat), "-" for one that falls.
QString gradientSign(float angle);

// The angle of a chord to the horizontal, 0 to 90 degrees; 90 for a vertical one.
float chordAngle(float x1, float y1, float x2, float y2);

#pragma once
// One cycle of a sine, cosine or tangent curve with its value at the phase
// angle marked and worked: one layout, fed by a row per curve.

#include "topics/graphs/CurvesArithmetic.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class CurvesAngleConversion;

// What the layout is given to write: the amplitude A, the phase p and the
// curve's values there.
struct CurveInputs {
    float amplitude = 0;
    float phase = 0;
    curves::CurveValues values;
};

struct CurveNote {
    int y = 0;
    int32_t colour = 0;
    QString text;
};

struct CurveText {
    int y = 0;
    int32_t colour = 0;
    std::function<QString(const CurveInputs&)> text;
};

// Where the curves differ.
struct CurveRow {
    curves::Trig function = curves::Trig::Sine;
    float height = 150; // k = height / (|A| + |v|)
    int16_t yAxisBottom = 215;
    int16_t yAxisLength = 150;
    QPoint plusYLabel { 100, 65 };
    QPoint minusYLabel { 100, 205 };
    int16_t quarterStyle = 3;
    int16_t thirdQuarterX = 235;
    int valueX = 350;
    std::array<CurveText, 3> values;
    int32_t curveColour = 12;
    int32_t firstSegmentColour = 12; // the step up from the axis at 0
    bool redrawsYAxis = false; // over the cosine's start
    bool coversBelow = false; // the tangent's steep parts below the axis
    int notesX = -20;
    int notesSize = 8;
    std::array<CurveNote, 4> notes; // an empty text is none
    std::function<std::array<QString, 3>(const CurveInputs&)> calculations;
};

CurveRow sineCurve();
CurveRow cosineCurve();
CurveRow tangentCurve();

void DrawTrigCurve(CurvesAngleConversion& window, const CurveRow& row);

#pragma once
// The right-angled triangle ABC of a distance AB and a height BC, the angle at
// A marked, with the gradient, its angle and a fixed example, worked again in
// Calcbox. Elevation and depression differ only by the row's values.

#include <QString>
#include <cstdint>

class SlopeTranslation;

struct GradientRow {
    int32_t distanceColour, heightColour; // the two value lines
    int ay; // A's y
    int32_t abColour, bcColour, acColour;
    int measureDy; // the distance measure below (+) or above (-) AB
    int bcDirection; // -1 draws BC up, +1 down
    bool measureFromC; // the height measure starts below C, not at A's height
    bool downward; // the arc and the symbol's place below AB, the gradient negated
    int32_t noteColour; // gradient line, notes, formula
    QString gradientLine; // followed by the gradient text
    QString directionNote;
    QString formulaLabel;
    bool formulaAddsEquals;
    int formulaY;
    QString formulaClose; // after the formula, empty for none
    int32_t angleColour;
    QString angleLine; // followed by the angle text
    QString example1, example2;
    int resultDx;
    QString resultPrefix; // before the gradient text
    QString calcAngleOpen, calcAngleClose; // around the gradient text
};

extern const GradientRow GradientRows[2];

void DrawGradientTriangle(SlopeTranslation& window, const GradientRow& row);

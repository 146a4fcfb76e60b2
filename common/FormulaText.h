#pragma once
// Formulas inside worked examples: a line with one sub- or superscript part
// written "sub(...)" or "sup(...)", a fraction stacked over its bar, and square
// roots over a number or over a fraction. Positions are drawing coordinates, as
// for the text primitives; each procedure prints its label first (the label,
// then " = " when AddEquals is non-zero).

#include "platform/ByRef.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One line with at most one markup part, the smaller part one point smaller and
// lowered (sub) or raised (sup) by Size x 0.25 x DrawScale. Bold: bold flag in,
// total width out; CurrentX is X + DrawOffsetX + width. A marker without a
// closing ")" is the invalid-call error, before anything is printed.
void PrintMarkupText(
    vb::Integer X, vb::Integer Y, const QString& Text, int32_t Colour, vb::Integer Size, vb::ByRef<int16_t> Bold);

// The width PrintMarkupText would return for the text, without printing it.
int16_t markupTextWidth(const QString& Text, int16_t Size, bool bold);

// Label, then Numerator over Denominator. Bold: bold flag in; out the x of the
// fraction's right end (drawing coordinates), which CurrentX also holds.
void PrintStackedFraction(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold);

// PrintStackedFraction with a numerator too long for one row over several
// rows, the last where the one-row numerator stands and each before it
// RowStep higher, each centred over a bar as wide as the widest.
void PrintStackedFractionRows(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QStringList& NumeratorRows, const QString& Denominator, vb::ByRef<int16_t> Bold,
    int RowStep);

// The width PrintStackedFraction would take from X to the fraction's right
// end, without printing it.
int16_t stackedFractionWidth(int16_t Size, const QString& Label, int16_t AddEquals, const QString& Numerator,
    const QString& Denominator, bool bold);

// Label, then the radicand under a root sign. Bold is a flag only and is left
// as it was.
void PrintSquareRoot(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Radicand, vb::Integer Bold);

// The width PrintSquareRoot would take from X to the root sign's right end,
// without printing it.
double squareRootWidth(int16_t Size, const QString& Label, int16_t AddEquals, const QString& Radicand, bool bold);

// Label (plain, no markup), then a stacked fraction under a root sign, in two
// layouts. Bold: bold flag in, the label's width out.
void PrintRootOfFraction(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold);
void PrintRootOfFractionAlt(vb::Integer X, vb::Integer Y, vb::Integer Size, const QString& Label, int32_t Colour,
    vb::Integer AddEquals, const QString& Numerator, const QString& Denominator, vb::ByRef<int16_t> Bold);

#pragma once
// Diagram symbols of the data-processing and system-development topics, drawn
// at a given point in drawing coordinates.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// Input/output parallelogram, 120 by 60, its bottom edge 30 further left.
void DrawParallelogramSymbol(
    vb::Integer X, vb::Integer Y, vb::Integer FillColour, vb::Integer LineColour, const QString& Caption);
// Process box, 120 by 60, with a black shadow and the caption centred.
void DrawProcessSymbol(
    vb::Integer X, vb::Integer Y, vb::Integer FillColour, vb::Integer LineColour, const QString& Caption);
// Document, 35 wide, with a wavy bottom edge and seven dotted text lines.
void DrawDocumentSymbol(vb::Integer X, vb::Integer Y);
// Batch-job token: a disc in palette colour Colour with a short tail; the
// picture's fill colour stays at the token colour.
void DrawJobToken(vb::Integer X, vb::Integer Y, int32_t Colour, const QString& Caption);
// Master-file reel: a light-grey disc of radius 30 with a bar at its lower left.
void DrawReelFigure(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2, const QString& Line3);
// Transaction-file box, 100 by 60, with three centred lines.
void DrawLabelledBox(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2, const QString& Line3);
// Shadowed box of one to three bold centred lines, at least 115 wide; with
// Centred non-zero it is centred on X and X gets its left edge.
void DrawShadowedLabelBox(vb::ByRef<int16_t> X, vb::Integer Y, vb::Integer FillColour, vb::Integer TextColour,
    vb::Integer Centred, const QString& Line1, const QString& Line2, const QString& Line3);

#pragma once
// Small coloured pictures of computing equipment, each drawn at a reference
// point (normally its top left corner) in drawing coordinates. The figures
// keep no state; their only variable parts are position, captions, the network
// figure's text colour, the disk stack's size and the scanner's random label.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

void DrawDesktopPc(vb::Integer X, vb::Integer Y, const QString& Caption); // 120 x 115
void DrawWorkstation(vb::Integer X, vb::Integer Y, const QString& Caption); // 120 x 85
void DrawUserTerminal(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2); // 58 x 46
// Five terminals on a diagonal cable with "Local Area Network" and the caption.
void DrawNetworkFigure(vb::Integer X, vb::Integer Y, int32_t TextColour, const QString& Caption);
void DrawMainframe(vb::Integer X, vb::Integer Y);
void DrawMinicomputerFigure(vb::Integer X, vb::Integer Y); // 180 x 90
// Platters 100 x Scale wide centred on X, 40 to 60 x Scale below Y.
void DrawHardDisk(vb::Integer X, vb::Integer Y, float Scale);
void DrawTapeUnit(vb::Integer X, vb::Integer Y);
void DrawModemIcon(vb::Integer X, vb::Integer Y); // 85 x 20
void DrawPrinterIcon(vb::Integer X, vb::Integer Y);
// A shop scanner with a bar-coded label at a random place along its top; the
// random generator is reseeded from the clock for each of the two positions.
void DrawBarcodeScanner(vb::Integer X, vb::Integer Y, const QString& Caption);

#pragma once
// A line of working ("Total = a + b + c = 500"): where it would pass the
// current picture's right edge, it goes on over further lines, broken before a
// " + " or " = " (or the signs a caller names), so long values never cut it.

#include <QString>
#include <QStringList>
#include <cstdint>

// The width the current picture leaves for a line of text, in its units and
// counted from the drawing's offset (a small margin kept at the right); 0
// where there is no picture to ask.
double PictureTextRoom();

// The height of the current picture in the drawing's units (its scale
// taken out); 0 where there is no picture to ask.
double PictureTextDepth();

// The width a line of text takes on the current picture at Size, in its
// units; 0 where it cannot be measured.
double PrintedLineWidth(const QString& Text, int Size, bool Bold);

// Whether something ending at Right, in the drawing's units, passes the
// current picture's room (never where there is no picture to ask): the one
// room check of every drawing that moves or breaks a text only when it must.
bool PassesPictureRoom(double Right);

// Whether Text, printed at X, ends inside the current picture (also where
// there is no picture to ask).
bool FitsOnPicture(double X, const QString& Text, int Size, bool Bold);

// The gap to leave between Texts printed one after another on a row from X:
// Gap where the row then ends inside the current picture's room (or there is
// no picture to ask); else as much as lets it end there, never less than Least.
double GapThatFits(double X, const QStringList& Texts, int Size, bool Bold, double Gap, double Least);

// Prints Text at (X, Y) (PrintText, plain); a part that does not fit on a
// line starts the next one, Step lower, at X + Indent. Returns the last
// line's y.
int PrintResultLine(
    int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent = 20, bool Bold = false);

// The number of lines PrintResultLine would print Text on from X, without
// printing it (a drawing sizes its panel by it first).
int ResultLineCount(int X, const QString& Text, int Size, int Indent = 20, bool Bold = false);

// Where PrintResultLineBrokenAt may break a line and how far its rows may run.
struct ResultLineBreaks {
    QString signs = QStringLiteral("+="); // breaks before " s " for each sign s
    double right = 0; // where every row ends at the latest; 0: the picture's room
    double lastRowTail = 0; // room kept after the last row for a text printed after it
};

// PrintResultLine with the break points and limits of Breaks.
int PrintResultLineBrokenAt(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent,
    bool Bold, const ResultLineBreaks& Breaks);

// The rows PrintResultLineBrokenAt would print Text on from X, without
// printing them (a drawing that sets the rows itself, or sizes them first).
QStringList ResultLineRows(int X, const QString& Text, int Size, int Indent, bool Bold, const ResultLineBreaks& Breaks);

// Texts that follow one another on a line (a worked line, its expansion, its
// answer), each Gap after the one before (nextX). A text that would pass the
// room of Breaks starts the next row, Step lower, at X + Indent; one too long
// for a row of its own is broken there as PrintResultLineBrokenAt breaks it.
// Returns the last row's y.
int PrintResultPieces(int X, int Y, const QStringList& Texts, int Gap, int32_t Colour, int Size, int Step, int Indent,
    bool Bold, const ResultLineBreaks& Breaks);

/*
 * Breaks a line of working into rows that fit the current picture and prints them. workingPieces
 * cuts the text before each spaced sign, and brokenLines adds pieces to a row while the measured
 * width stays within the room, starting a new row otherwise. The print, count and row functions
 * all run that same breaking, so a count matches what gets printed. Every measurement runs inside
 * vb::skip, so a failed call leaves 0, which the callers read as no picture to ask, and then
 * nothing is broken.
 */
#include "common/BrokenResultLine.h"

#include "common/FigurePieces.h"
#include "common/NextPosition.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The text cut before each sign of Signs standing between spaces.
QStringList workingPieces(const QString& text, const QString& signs)
{
    QStringList pieces;
    qsizetype start = 0;
    // The loop starts at 1 and stops two short of the end so text[i + 2] exists; a sign needs a
    // blank on each side, so "a + b" becomes "a" and " + b", each later piece keeping its blank.
    for (qsizetype i = 1; i + 2 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i + 2] == QLatin1Char(' ') && signs.contains(text[i + 1])) {
            pieces << text.mid(start, i - start);
            start = i;
        }
    pieces << text.mid(start);
    return pieces;
}

} // namespace

double PictureTextRoom()
{
    double room = 0;
    // A picture that cannot be asked leaves the room at 0; the 2 taken off is the right margin.
    vb::skip([&] {
        const vb::PictureBox& picture = figurePicture();
        room = picture.width() / picture.pixelsPerUnitX() - 2;
    });
    // The texts' x is counted from the drawing's offset.
    return room > 0 ? room - Shared.DrawOffsetX : room;
}

double PictureTextDepth()
{
    double height = 0;
    vb::skip([&] {
        const vb::PictureBox& picture = figurePicture();
        height = picture.height() / picture.pixelsPerUnitY();
    });
    // The scale is divided out only when positive, so a zero scale returns the raw height.
    return Shared.DrawScale > 0 ? height / double(Shared.DrawScale) : height;
}

double PrintedLineWidth(const QString& Text, int Size, bool Bold)
{
    double width = 0;
    vb::skip([&] { width = printedTextWidth(Text, vb::toInteger(Size), Bold); });
    return width;
}

bool PassesPictureRoom(double Right)
{
    const double room = PictureTextRoom();
    // A room of 0 or less means there is no picture to ask, and then nothing passes it.
    return room > 0 && Right > room;
}

bool FitsOnPicture(double X, const QString& Text, int Size, bool Bold)
{
    return !PassesPictureRoom(X + PrintedLineWidth(Text, Size, Bold));
}

double GapThatFits(double X, const QStringList& Texts, int Size, bool Bold, double Gap, double Least)
{
    double widths = 0;
    for (const QString& text : Texts)
        widths += PrintedLineWidth(text, Size, Bold);
    // There is at least one gap, so a single text does not divide by zero. Past the room, the free
    // width is shared and floored: room 300, X 10 and widths 250 over three texts give (300 - 10 -
    // 250) / 2 = 20; Least wins when that is smaller.
    const double gaps = double(std::max<qsizetype>(1, Texts.size() - 1));
    if (!PassesPictureRoom(X + widths + gaps * Gap))
        return Gap;
    return std::max(Least, std::floor((PictureTextRoom() - X - widths) / gaps));
}

namespace {

// The room of Breaks: its right limit within the picture's room.
double roomOf(const ResultLineBreaks& Breaks)
{
    const double room = PictureTextRoom();
    // Room 400 with right 350 gives 350; a right of 0 leaves the room, and without a picture the
    // right limit is ignored and the room stays 0.
    return room > 0 && Breaks.right > 0 ? std::min(room, Breaks.right) : room;
}

// The lines Text is printed on from X: a piece that does not fit on a line
// starts the next one, at X + Indent.
QStringList brokenLines(int X, const QString& Text, int Size, int Indent, bool Bold, const ResultLineBreaks& Breaks)
{
    const double room = roomOf(Breaks);
    // A room of 0 or less fits everything, so the text stays on one row; tail counts only for the
    // last piece, leaving space for a text printed after it.
    const auto fits = [&](int x, const QString& text, double tail) {
        return room <= 0 || x + PrintedLineWidth(text, Size, Bold) + tail <= room;
    };
    const QStringList pieces = workingPieces(Text, Breaks.signs);
    QStringList lines;
    QString line;
    int x = X;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        const double tail = i + 1 == pieces.size() ? Breaks.lastRowTail : 0;
        // A piece always joins an empty row, so a row is never empty and a piece wider than the
        // room stands on a row of its own; a moved piece loses its leading blank.
        if (!line.isEmpty() && !fits(x, line + piece, tail)) {
            lines << line;
            line = piece.trimmed();
            x = X + Indent;
            continue;
        }
        line += piece;
    }
    lines << line;
    return lines;
}

} // namespace

QStringList ResultLineRows(int X, const QString& Text, int Size, int Indent, bool Bold, const ResultLineBreaks& Breaks)
{
    return brokenLines(X, Text, Size, Indent, Bold, Breaks);
}

int ResultLineCount(int X, const QString& Text, int Size, int Indent, bool Bold)
{
    return int(brokenLines(X, Text, Size, Indent, Bold, {}).size());
}

int PrintResultLine(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent, bool Bold)
{
    return PrintResultLineBrokenAt(X, Y, Text, Colour, Size, Step, Indent, Bold, {});
}

int PrintResultLineBrokenAt(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent,
    bool Bold, const ResultLineBreaks& Breaks)
{
    const int16_t bold = Bold ? vb::True : vb::False;
    // Each row prints under vb::skip, so a failing row is left out while the others still print;
    // with one row the returned y stays Y.
    const QStringList lines = brokenLines(X, Text, Size, Indent, Bold, Breaks);
    int y = Y;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        y = Y + int(i) * Step;
        vb::skip(PrintText, i == 0 ? X : X + Indent, y, lines[i], Colour, Size, bold, TextStylePlain);
    }
    return y;
}

int PrintResultPieces(int X, int Y, const QStringList& Texts, int Gap, int32_t Colour, int Size, int Step, int Indent,
    bool Bold, const ResultLineBreaks& Breaks)
{
    int y = Y;
    for (qsizetype i = 0; i < Texts.size(); ++i) {
        // The first text is broken like a single line; each later one goes at nextX(Gap) on the
        // current row when it fits there whole.
        if (i == 0) {
            y = PrintResultLineBrokenAt(X, y, Texts[i], Colour, Size, Step, Indent, Bold, Breaks);
            continue;
        }
        const double room = roomOf(Breaks);
        std::optional<int> x;
        vb::skip([&] { x = nextX(Gap); });
        if (x && (room <= 0 || *x + PrintedLineWidth(Texts[i], Size, Bold) <= room)) {
            vb::skip(PrintText, *x, y, Texts[i], Colour, Size, Bold ? vb::True : vb::False, TextStylePlain);
            continue;
        }
        // When nextX fails or the text would pass the room, the text starts a new row at X +
        // Indent, and its own further rows get no extra indent.
        y = PrintResultLineBrokenAt(X + Indent, y + Step, Texts[i], Colour, Size, Step, 0, Bold, Breaks);
    }
    return y;
}

#include "common/BrokenResultLine.h"

#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <QStringList>

namespace {

// The text cut before each of the signs that stands between blanks.
QStringList workingPieces(const QString& text, QStringView signs)
{
    QStringList pieces;
    qsizetype start = 0;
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
    vb::skip([&] {
        const vb::PictureBox& picture = figurePicture();
        room = picture.width() / picture.pixelsPerUnitX() - 2;
    });
    // The texts' x is counted from the drawing's offset.
    return room > 0 ? room - Shared.DrawOffsetX : room;
}

double PrintedLineWidth(const QString& Text, int Size, bool Bold)
{
    double width = 0;
    vb::skip([&] { width = printedTextWidth(Text, vb::toInteger(Size), Bold); });
    return width;
}

int PrintResultLine(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent, bool Bold)
{
    return PrintResultLineBrokenAt(X, Y, Text, Colour, Size, Step, Indent, Bold, u"+=");
}

int PrintResultLineBrokenAt(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent,
    bool Bold, QStringView BreakSigns)
{
    const double room = PictureTextRoom();
    const auto fits
        = [&](int x, const QString& text) { return room <= 0 || x + PrintedLineWidth(text, Size, Bold) <= room; };
    const int16_t bold = Bold ? vb::True : vb::False;
    QString line;
    int x = X;
    int y = Y;
    for (const QString& piece : workingPieces(Text, BreakSigns)) {
        if (!line.isEmpty() && !fits(x, line + piece)) {
            vb::skip(PrintText, x, y, line, Colour, Size, bold, TextStylePlain);
            line = piece.trimmed();
            x = X + Indent;
            y += Step;
            continue;
        }
        line += piece;
    }
    vb::skip(PrintText, x, y, line, Colour, Size, bold, TextStylePlain);
    return y;
}

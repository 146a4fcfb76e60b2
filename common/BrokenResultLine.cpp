#include "common/BrokenResultLine.h"

#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <QStringList>

namespace {

// The text cut before each " + " and " = ".
QStringList workingPieces(const QString& text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 1; i + 2 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i + 2] == QLatin1Char(' ')
            && (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('='))) {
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

bool FitsOnPicture(double X, const QString& Text, int Size, bool Bold)
{
    const double room = PictureTextRoom();
    return room <= 0 || X + PrintedLineWidth(Text, Size, Bold) <= room;
}

int PrintResultLine(int X, int Y, const QString& Text, int32_t Colour, int Size, int Step, int Indent, bool Bold)
{
    const auto fits = [&](int x, const QString& text) { return FitsOnPicture(x, text, Size, Bold); };
    const int16_t bold = Bold ? vb::True : vb::False;
    QString line;
    int x = X;
    int y = Y;
    for (const QString& piece : workingPieces(Text)) {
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

#include "common/DrawCommands.h"

#include "common/Drawing.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <cmath>
#include <limits>

namespace {

// The argument after the letter at `i`: up to and including the next blank.
QString argumentAfter(const QString& text, qsizetype i)
{
    qsizetype end = text.indexOf(QLatin1Char(' '), i + 1);
    if (end < 0)
        end = text.size() - 1;
    return text.mid(i + 1, end - i);
}

// Unit direction of a segment letter; h is handled by its shortened length.
bool segmentDirection(QChar ch, int& dx, int& dy)
{
    switch (ch.unicode()) {
    case 'u':
        dx = 0, dy = -1;
        return true;
    case 'd':
        dx = 0, dy = 1;
        return true;
    case 'l':
        dx = -1, dy = 0;
        return true;
    case 'r':
        dx = 1, dy = 0;
        return true;
    case 'e':
        dx = 1, dy = -1;
        return true;
    case 'f':
        dx = 1, dy = 1;
        return true;
    case 'g':
        dx = -1, dy = 1;
        return true;
    case 'h':
        dx = -1, dy = -1;
        return true;
    default:
        return false;
    }
}

// Pixel positions are whole 32-bit numbers in the old picture. A point beyond
// them (or not a number) is the overflow error whether a line is drawn to it
// or the pen only moves there, so a move fails where the same line would.
void checkPoint(const vb::PictureBox& pic, float x, float y)
{
    constexpr double Limit = 2147483647.0;
    const QPointF p = pic.toPixels(QPointF(x, y));
    if (!(std::fabs(p.x()) <= Limit && std::fabs(p.y()) <= Limit))
        throw vb::VbError(vb::Overflow);
}

} // namespace

void DrawCommands(float X, float Y, const QString& Cmd)
{
    if (!Shared.CurrentPicture)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("No picture to draw on."));
    vb::PictureBox& pic = *Shared.CurrentPicture;
    const double scale = Shared.DrawScale;
    const QString text = QLatin1Char(' ') + Cmd.trimmed().toLower() + QLatin1Char(' ');

    float px = X + float(Shared.DrawOffsetX);
    float py = Y * Shared.DrawScale;
    int32_t s = 1;
    bool drawing = true;
    bool moving = true;

    auto segment = [&](double dx, double dy) {
        const float nx = float(px + dx), ny = float(py + dy);
        if (moving)
            checkPoint(pic, nx, ny);
        if (drawing)
            pic.Line(px, py, nx, ny);
        if (moving) {
            px = nx;
            py = ny;
        }
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        switch (ch.unicode()) {
        case 'b':
            drawing = false;
            continue;
        case 'n':
            moving = false;
            continue;
        case ' ':
            drawing = true;
            moving = true;
            continue;
        case 'c':
            SetPenColour(vb::CLng(vb::Val(argumentAfter(text, i))));
            continue;
        case 'w':
            pic.setDrawWidth(vb::CInt(vb::Val(argumentAfter(text, i))));
            continue;
        case 'y':
            pic.setDrawStyle(vb::CInt(vb::Val(argumentAfter(text, i))));
            continue;
        case 's':
            s = vb::CLng(vb::Val(argumentAfter(text, i)));
            continue;
        case 'm': {
            const QString arg = argumentAfter(text, i);
            const qsizetype comma = text.indexOf(QLatin1Char(','), i + 1);
            if (comma < 0)
                throw vb::VbError(vb::InvalidCall, QStringLiteral("Move without a comma."));
            const double x = vb::Val(text.mid(i + 1, comma - i - 1));
            // A comma beyond the argument's blank leaves y at 0.
            const double y = comma - i <= arg.size() ? vb::Val(arg.mid(comma - i)) : 0.0;
            segment(x * s, y * s * scale);
            continue;
        }
        default:
            break;
        }
        int ux = 0, uy = 0;
        if (!segmentDirection(ch, ux, uy))
            continue;
        double n = vb::Val(argumentAfter(text, i));
        if (ch == QLatin1Char('h'))
            n -= 1;
        segment(ux * n * s, uy * n * s * scale);
    }

    if (Shared.DrawScale == 0)
        throw vb::VbError(vb::DivisionByZero);
    const double unscaledY = py / Shared.DrawScale;
    if (!(std::fabs(unscaledY) <= double(std::numeric_limits<float>::max())))
        throw vb::VbError(vb::Overflow);
    pic.setCurrentY(float(unscaledY));
    pic.setDrawStyle(0);
    pic.setDrawWidth(1);
    pic.setForeColor(Qt::black);
}

QString NumText(int32_t N)
{
    return QString::number(N);
}

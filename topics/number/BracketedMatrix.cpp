/*
 * Draws a matrix between two arc brackets from a BracketedMatrix layout, and turns whole-number
 * matrices into the texts it prints. Each entry sits at the reference point plus its column and
 * row offsets.
 */
#include "topics/number/BracketedMatrix.h"

#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

namespace {

void drawArc(const BracketedMatrix& layout, const BracketArc& arc)
{
    // Arc centres are offsets from the layout's reference point, and the layout's degrees become
    // radians here.
    DrawCircle(0, float(layout.x + arc.centreX), float(layout.y + arc.centreY), layout.radius, layout.colour,
        arc.fromDegrees * DegreesToRadians, arc.toDegrees * DegreesToRadians, 1.0f);
}

} // namespace

void drawBracketedMatrix(const BracketedMatrix& layout, const std::vector<QStringList>& entries)
{
    drawArc(layout, layout.left);
    // Rows and columns stop at the shorter of the entries and the layout's offsets, so surplus
    // entries are dropped and surplus grid cells stay empty.
    for (size_t i = 0; i < entries.size() && i < layout.rowY.size(); ++i) {
        const QStringList& row = entries[i];
        for (size_t j = 0; j < size_t(row.size()) && j < layout.columnX.size(); ++j) {
            const QString& text = row[qsizetype(j)];
            // Negative entries are written "(-n)" or "-n".
            const bool negative = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1String("(-"));
            // Text starting with "-" or "(-" stays at its column x; any other entry moves right by
            // nonNegativeShift.
            const int shift = negative ? 0 : layout.nonNegativeShift;
            int16_t bold = layout.bold ? vb::True : vb::False;
            PrintText(vb::toInteger(int64_t(layout.x) + layout.columnX[j] + shift),
                vb::toInteger(int64_t(layout.y) + layout.rowY[i]), text, layout.colour, layout.size, bold,
                TextStylePlain);
        }
    }
    drawArc(layout, layout.right);
}

std::vector<QStringList> entryTexts(const std::vector<std::vector<int>>& matrix)
{
    std::vector<QStringList> texts;
    for (const auto& row : matrix) {
        QStringList line;
        for (int entry : row)
            line << FormatResult(float(entry));
        texts.push_back(line);
    }
    return texts;
}

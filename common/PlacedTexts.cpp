#include "common/PlacedTexts.h"

#include "common/FormulaText.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

namespace {

void printRow(const PlacedText& row)
{
    double x = row.x;
    if (row.afterPrevious)
        x += Shared.CurrentPicture ? Shared.CurrentPicture->CurrentX() : 0;
    int16_t bold = row.bold ? vb::True : vb::False;
    if (row.numerator) {
        PrintStackedFraction(x, row.y, row.size, QString::fromUtf8(row.text), row.colour,
            row.addEquals ? vb::True : vb::False, QString::fromUtf8(row.numerator),
            QString::fromUtf8(row.denominator ? row.denominator : ""), bold);
    } else {
        PrintText(x, row.y, QString::fromUtf8(row.text), row.colour, row.size, bold,
            row.underline ? TextStyleUnderline : TextStylePlain);
    }
}

} // namespace

void printPlacedTexts(std::span<const PlacedText> rows)
{
    for (const PlacedText& row : rows)
        vb::skip(printRow, row);
}

void printPlacedTexts(std::initializer_list<PlacedText> rows)
{
    printPlacedTexts(std::span<const PlacedText>(rows.begin(), rows.size()));
}

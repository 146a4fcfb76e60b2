#include "topics/algebra/Algebra2FractionChain.h"

void printFractionChain(const FractionChain& line, int16_t size, bool bold, const ValueTexts& values)
{
    std::vector<PlacedText> rows;
    rows.reserve(line.pieces.size());
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        const ChainPiece& piece = line.pieces[i];
        const bool first = i == 0;
        rows.push_back({ .x = first ? line.x : piece.gap,
            .y = line.y,
            .text = piece.label,
            .colour = piece.colour.value_or(line.colour),
            .size = size,
            .bold = bold,
            .numerator = piece.numerator,
            .denominator = piece.denominator,
            .addEquals = piece.addEquals,
            .afterPrevious = !first });
    }
    printPlacedTexts(rows, values);
}

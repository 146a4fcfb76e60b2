/*
 * Prints fixed rows of text one by one through PrintText, turning each row's bold and underline
 * into a flag and a style.
 */
#include "common/TextRows.h"

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <QString>

void printTextRows(std::span<const TextRow> rows)
{
    for (const TextRow& row : rows) {
        // A fresh flag for each row, because PrintText writes the printed width back into it.
        int16_t bold = row.bold ? vb::True : vb::False;
        vb::skip(PrintText, row.x, row.y, QString::fromUtf8(row.text), row.colour, row.size, bold,
            row.underline ? TextStyleUnderline : TextStylePlain);
    }
}

void printTextRows(std::initializer_list<TextRow> rows)
{
    printTextRows(std::span<const TextRow>(rows.begin(), rows.size()));
}

/*
 * Maps a press to an op-code table row: the band scales with the current drawing scale, the rows
 * always with 1.28.
 */
#include "simulator/core/TableClick.h"

namespace {

constexpr float TableScale = 1.28f;
constexpr int32_t TableRows = 8;

} // namespace

TableClick tableClickAt(float x, float y, float scaleAtClick)
{
    TableClick click;
    if (!(x >= 32 && x <= 456 && y >= scaleAtClick * 217 && y <= scaleAtClick * 297))
        return click;
    click.onTable = true;
    // Row 1 spans y 277.76 to 289.28. Presses in the gaps between rows choose no row.
    for (int32_t k = 1; k <= TableRows; ++k)
        if (y >= float(207 + 10 * k) * TableScale && y <= float(216 + 10 * k) * TableScale)
            click.row = k;
    return click;
}

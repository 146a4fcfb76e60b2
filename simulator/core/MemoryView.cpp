/*
 * Builds the 22 rows of the memory view around the effective address, reading each cell through
 * the machine's checked access.
 */
#include "simulator/core/MemoryView.h"

#include "simulator/core/HexText.h"
#include "simulator/core/Machine.h"

#include <optional>

MemoryViewRows memoryView(const Machine& machine)
{
    const int64_t current = machine.SimEffectiveAddress;
    // Address 20 starts the view at 10, so it stands on the eleventh row; addresses 0 to 15 start
    // at 0.
    const int64_t first = current <= 15 ? 0 : current - 10;
    MemoryViewRows rows;
    for (int k = 0; k < MemoryViewRowCount; ++k) {
        const int64_t address = first + k;
        MemoryRow& row = rows[size_t(k)];
        row.address = lastDigits(hexText(address), 4);
        if (const std::optional<QString> cell = machine.cellText(address))
            row.content = *cell + QStringLiteral("h");
        row.current = address == current;
    }
    return rows;
}

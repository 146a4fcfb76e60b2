#pragma once
// The rows of the memory view around the effective address: 22 rows from 0
// while the address is 15 or less, else from the address - 10, so that it
// stands on the eleventh row.

#include <QString>
#include <array>

class Machine;

struct MemoryRow {
    QString address; // the last four hexadecimal digits, also from 65536 up
    QString content; // "AAh"; empty where the address is no cell
    bool current = false; // the effective address's row
};

constexpr int MemoryViewRowCount = 22;
using MemoryViewRows = std::array<MemoryRow, MemoryViewRowCount>;

MemoryViewRows memoryView(const Machine& machine);

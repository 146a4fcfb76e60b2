#pragma once
// Helpers of the machine's tests: the seven flags as one string of digits in
// the status register's order without "_" (N V B D I Z C), and readable
// printing of texts and redraw lists in failure messages.

#include "simulator/core/Machine.h"
#include "simulator/core/Redraw.h"
#include "tests/support/QStringPrinting.h"

#include <QString>
#include <ostream>
#include <string>

inline std::string flagBits(const Machine& m)
{
    std::string bits;
    for (bool flag : { m.SimFlagN, m.SimFlagV, m.SimFlagB, m.SimFlagD, m.SimFlagI, m.SimFlagZ, m.SimFlagC })
        bits += flag ? '1' : '0';
    return bits;
}

inline void setFlagBits(Machine& m, const std::string& bits)
{
    bool* flags[] = { &m.SimFlagN, &m.SimFlagV, &m.SimFlagB, &m.SimFlagD, &m.SimFlagI, &m.SimFlagZ, &m.SimFlagC };
    for (size_t k = 0; k < 7; ++k)
        *flags[k] = bits.at(k) == '1';
}

inline void PrintTo(Redraw part, std::ostream* os)
{
    static const char* const names[] = { "ProgramCounter", "MemoryView", "Accumulator", "XRegister", "YRegister" };
    *os << names[int(part)];
}

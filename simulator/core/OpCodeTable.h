#pragma once
// The op-codes of the twelve instructions over the eight addressing modes,
// and back. An instruction has exactly the modes its table offers.

#include "simulator/core/Instruction.h"

#include <QString>
#include <cstdint>
#include <optional>

// Two upper-case hexadecimal digits; empty for a mode the instruction lacks
// and for a mode outside 1 to 8.
QString opCode(Instruction instruction, int32_t mode);

// The instruction's three letters: "LDA", "STX".
QString mnemonic(Instruction instruction);

struct DecodedOpCode {
    Instruction instruction;
    int32_t mode;
    bool operator==(const DecodedOpCode&) const = default;
};
// The instruction and mode of an op-code of the table; nothing for any other text.
std::optional<DecodedOpCode> decodeOpCode(const QString& code);

#include "simulator/core/OpCodeTable.h"

namespace {

constexpr int ModeCount = 8;

// One row per instruction, one column per mode 1 to 8; "" where the mode is
// absent. LDX's B6 stands in mode 7 and STX's 96 in mode 8 (zero page, Y).
constexpr const char* OpCodes[][ModeCount] = {
    { "AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5" }, // LDA
    { "8D", "85", "", "9D", "99", "81", "91", "95" }, // STA
    { "6D", "65", "69", "7D", "79", "61", "71", "75" }, // ADC
    { "2D", "25", "29", "3D", "39", "21", "31", "35" }, // AND
    { "0D", "05", "09", "1D", "19", "01", "11", "15" }, // ORA
    { "4D", "45", "49", "5D", "59", "41", "51", "55" }, // EOR
    { "CD", "C5", "C9", "DD", "D9", "C1", "D1", "D5" }, // CMP
    { "ED", "E5", "E9", "FD", "F9", "E1", "F1", "F5" }, // SBC
    { "AE", "A6", "A2", "", "BE", "", "B6", "" }, // LDX
    { "AC", "A4", "A0", "BC", "", "", "", "B4" }, // LDY
    { "8E", "86", "", "", "", "", "", "96" }, // STX
    { "8C", "84", "", "", "", "", "", "94" }, // STY
};

constexpr const char* Mnemonics[]
    = { "LDA", "STA", "ADC", "AND", "ORA", "EOR", "CMP", "SBC", "LDX", "LDY", "STX", "STY" };

} // namespace

QString mnemonic(Instruction instruction)
{
    return QString::fromLatin1(Mnemonics[int(instruction)]);
}

QString opCode(Instruction instruction, int32_t mode)
{
    if (mode < 1 || mode > ModeCount)
        return {};
    return QString::fromLatin1(OpCodes[int(instruction)][mode - 1]);
}

std::optional<DecodedOpCode> decodeOpCode(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    for (Instruction instruction : AllInstructions)
        for (int32_t mode = 1; mode <= ModeCount; ++mode)
            if (opCode(instruction, mode) == code)
                return DecodedOpCode { instruction, mode };
    return std::nullopt;
}

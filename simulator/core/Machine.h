#pragma once
// The simulated 8-bit machine: 10001 memory cells, the accumulator, X and Y,
// the program counter, the effective address, the operand last typed, the
// addressing mode and seven status flags.
//
// A, X, Y and the operand stay hexadecimal texts because their length carries
// behaviour: an add may leave "1FF", a borrowing subtract "FFFFFFFE", an
// immediate load a four-digit view address. The settle routines below turn a
// register into what its box shows and decide the flags from it, as drawing a
// register does; every change of a register is followed by its settle.
//
// Memory cells are bytes. A cell keeps the last two hexadecimal digits of the
// text written to it, which is the byte the register it came from shows
// ("00FF" in X shows FFh and stores FFh). Every access is checked: only
// addresses 0 to 10000 are cells, while the effective address has no bound.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Machine {
public:
    static constexpr int64_t LastCell = 10000;

    // A machine as the process starts it: reset, with effective address 0
    // and no operand.
    Machine();

    // Mode 1, every flag 0, counter 0, A "05", X and Y "04", every cell 0 and
    // the presets of the worked examples. The effective address and the
    // operand are left as they are.
    void reset();

    static bool isCell(int64_t address) { return address >= 0 && address <= LastCell; }
    // The cell as two digits ("0A"); nothing outside the memory.
    std::optional<QString> cellText(int64_t address) const;
    // Stores the last two digits of the text; false (and nothing stored)
    // outside the memory.
    bool writeCell(int64_t address, const QString& text);

    // The logic halves of the register drawings.
    // A: C when its value before the cut is above FFh, Z when it is 0; then
    // the last two digits stay, and V (bit 7 xor bit 6) and N (bit 7) come
    // from that byte.
    void settleAccumulator();
    // X or Y: a value above FFh clears the register to "00"; Z and N from
    // what is left; C and V untouched.
    void settleXRegister();
    void settleYRegister();

    QString SimAccumulator;
    QString SimXRegister;
    QString SimYRegister;
    int32_t SimProgramCounter = 0;
    int32_t SimEffectiveAddress = 0;
    QString SimOperand;
    // The addressing mode 1 to 8 handed in by the window; any other value is
    // a mode no instruction has.
    int32_t ModeNumber = 1;

    bool SimFlagN = false;
    bool SimFlagV = false;
    bool SimFlagB = false;
    bool SimFlagD = false;
    bool SimFlagI = false;
    bool SimFlagZ = false;
    bool SimFlagC = false;

private:
    void settleIndexRegister(QString& reg);

    std::array<uint8_t, LastCell + 1> cells_ {};
};

// The one machine of the process, which the windows draw and change.
Machine& simMachine();

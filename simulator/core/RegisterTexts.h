#pragma once
// The three texts a register box shows, taken from the machine as it stands
// (settle the register first).

#include <QString>

class Machine;

struct RegisterTexts {
    QString value; // with "h": "05h"
    QString decimal; // "5"
    QString binary; // eight digits, sixteen for the program counter
};

RegisterTexts accumulatorTexts(const Machine& machine);
// X and Y show two digits even when the register text is shorter.
RegisterTexts xRegisterTexts(const Machine& machine);
RegisterTexts yRegisterTexts(const Machine& machine);
// Four digits of the counter, its full decimal value and sixteen binary
// digits: 65536 shows "0000h", "65536" and sixteen zeros.
RegisterTexts programCounterTexts(const Machine& machine);

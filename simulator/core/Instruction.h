#pragma once
// The twelve instructions the simulator teaches, in the order of the window's
// sub-topics.

enum class Instruction { LDA, STA, ADC, AND, ORA, EOR, CMP, SBC, LDX, LDY, STX, STY };

constexpr Instruction AllInstructions[]
    = { Instruction::LDA, Instruction::STA, Instruction::ADC, Instruction::AND, Instruction::ORA, Instruction::EOR,
          Instruction::CMP, Instruction::SBC, Instruction::LDX, Instruction::LDY, Instruction::STX, Instruction::STY };

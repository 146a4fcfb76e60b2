#pragma once
// The "INSTRUCTION SET 1" window: one screen per instruction with the
// simulated machine, the instruction's op-code table over the eight
// addressing modes and a small example program on the prompt buttons. A press
// on a table row picks the addressing mode; values are typed in hexadecimal;
// the button that carries the mnemonic runs the instruction. No contents node
// or menu opens it: the tools and tests open it by name.
//
// The machine is the process's one (simMachine()); the addressing mode lives
// in Shared.ModeNumber, handed to the machine before every entry and run.

#include "frame/TopicWindowOf.h"
#include "simulator/core/Instruction.h"
#include "simulator/core/Redraw.h"

#include <optional>

class Instr_1 : public TopicWindowOf<Instr_1, "Instr_1", 102> {
public:
    Instr_1();

    // The view-address and memory-content prompts, shown from the load on.
    static constexpr int ViewAddressPrompt = 3;
    static constexpr int MemoryContentPrompt = 4;

    void Proc_1() override;
    // The instruction operations: each runs its instruction in the current
    // mode on the machine and paints what changed, without clearing the picture.
    void LDAsub();
    void STAsub();
    void ADCsub();
    void ANDsub();
    // A = A and Operand; an empty Operand takes the cell at the effective
    // address (and receives its text). False when that cell does not exist.
    bool ANDcalc(QString& Operand);
    void ORAsub();
    bool ORcalc(QString& Operand);
    void EORsub();
    bool EORcalc(QString& Operand);
    void CMPsub();
    void SBCsub();
    void LDXsub();
    void LDYsub();
    void STXsub();
    void STYsub();

    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;
    // x and y in the picture's units.
    void Picture1_MouseDown(int button, int shift, float x, float y);

    // The instruction of the current sub-topic; none outside 0 to 11.
    std::optional<Instruction> currentInstruction() const;

protected:
    void createControls(QWidget* form) override;
    void beforeDrawing() override;
    bool storesInputType() const override { return false; }

private:
    void runInstruction(Instruction instruction);
    // Paints an entry's or instruction's changes where the screens draw them.
    void paintChanges(const Redraws& redraws);
};

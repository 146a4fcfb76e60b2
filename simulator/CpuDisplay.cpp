/*
 * Redraws the simulated processor's registers and flag cells. DrawCpuState sets the horizontal
 * draw offset, then draws X, Y, the accumulator, the status register and the program counter. Each
 * register's draw first has the machine settle that register, then paints its box and the flag
 * cells it affects. paintRedraws repaints only the listed parts and then the flag cells.
 */
#include "simulator/CpuDisplay.h"

#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "simulator/RamView.h"
#include "simulator/RegisterBoxes.h"
#include "simulator/StatusRegister.h"
#include "simulator/core/Machine.h"

namespace {

constexpr int16_t CpuOffsetX = 30;

void paintIndexRegister(RegisterBox box)
{
    paintRegisterBox(box);
    paintFlagCell(FlagCell::Z);
    paintFlagCell(FlagCell::N);
}

void paintPart(Redraw part)
{
    switch (part) {
    case Redraw::ProgramCounter:
        paintRegisterBox(RegisterBox::ProgramCounter);
        break;
    case Redraw::MemoryView:
        DrawRamView();
        break;
    case Redraw::Accumulator:
        paintRegisterBox(RegisterBox::Accumulator);
        break;
    case Redraw::XRegister:
        paintRegisterBox(RegisterBox::XRegister);
        break;
    case Redraw::YRegister:
        paintRegisterBox(RegisterBox::YRegister);
        break;
    }
}

} // namespace

void DrawCpuState()
{
    // Set before any drawing so every part below lands at x offset 30.
    Shared.DrawOffsetX = CpuOffsetX;
    DrawXRegister();
    DrawYRegister();
    DrawAccumulator();
    DrawStatusRegister();
    DrawProgramCounter();
}

void DrawAccumulator()
{
    simMachine().settleAccumulator();
    // The accumulator repaints C, Z, V and N around its box, while X and Y repaint only Z and N.
    paintFlagCell(FlagCell::C);
    paintFlagCell(FlagCell::Z);
    paintRegisterBox(RegisterBox::Accumulator);
    paintFlagCell(FlagCell::V);
    paintFlagCell(FlagCell::N);
}

void DrawXRegister()
{
    simMachine().settleXRegister();
    paintIndexRegister(RegisterBox::XRegister);
}

void DrawYRegister()
{
    simMachine().settleYRegister();
    paintIndexRegister(RegisterBox::YRegister);
}

void DrawProgramCounter()
{
    paintRegisterBox(RegisterBox::ProgramCounter);
}

void paintRedraws(const Redraws& redraws)
{
    // An empty list paints nothing, not even the flag cells.
    if (redraws.empty())
        return;
    for (Redraw part : redraws)
        vb::skip(paintPart, part);
    vb::skip(paintFlagCells);
}

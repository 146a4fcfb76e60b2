#include "simulator/core/ModeEntries.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace TEST_FILE {

namespace {

using R = Redraw;
constexpr int32_t StartAddress = 77;
constexpr int32_t StartCounter = 10;

struct Cell {
    int address;
    const char* text;
};

struct EntryCase {
    ModeEntry entry;
    const char* x;
    const char* y;
    std::vector<Cell> cells;
    const char* typed;
    const char* operand;
    int32_t address;
    int32_t counterStep;
    Redraws redraws;
    const char* content; // the cell at the new address, "" when not checked
};

} // namespace

TEST(ModeEntries, ReadOperandSetAddressAndMoveTheCounter)
{
    using E = ModeEntry;
    const EntryCase cases[] = {
        { E::SimModeAbsolute, "04", "04", {}, "0504", "0504", 1284, 3, { R::ProgramCounter }, "56" },
        { E::SimModeAbsolute, "04", "04", {}, "5", "0005", 5, 3, { R::ProgramCounter }, "" },
        { E::SimModeAbsolute, "04", "04", {}, "12345", "2345", 0x2345, 3, { R::ProgramCounter }, "" },
        { E::SimModeAbsolute, "04", "04", {}, "", "0000", 0, 3, { R::ProgramCounter }, "" },
        { E::SimModeZeroPage, "04", "04", {}, "10", "10", 0x10, 2, { R::ProgramCounter }, "AA" },
        { E::SimModeZeroPage, "04", "04", {}, "1234", "34", 0x34, 2, { R::ProgramCounter }, "" },
        // Immediate: the data is the operand; the address stays.
        { E::SimModeImmediate, "04", "04", {}, "BC", "BC", StartAddress, 2, { R::ProgramCounter }, "" },
        { E::SimModeImmediate, "04", "04", {}, "5", "05", StartAddress, 2, { R::ProgramCounter }, "" },
        // Indexed absolute sums have no bound.
        { E::SimModeAbsoluteX, "04", "00", {}, "FFFF", "FFFF", 65539, 3, { R::ProgramCounter, R::MemoryView }, "" },
        { E::SimModeAbsoluteY, "00", "04", {}, "0500", "0500", 0x0504, 3, { R::ProgramCounter, R::MemoryView }, "56" },
        // (Indirect, X): pointer at X + zp, low byte first.
        { E::SimModeIndirectX, "06", "00", {}, "90", "90", 0x0500, 2, { R::MemoryView, R::ProgramCounter }, "34" },
        // ... and no wrap in page zero: FFh + FFh reads the pointer from 01FEh/01FFh.
        { E::SimModeIndirectX, "FF", "00", { { 0x01FE, "34" }, { 0x01FF, "12" } }, "FF", "FF", 0x1234, 2,
            { R::MemoryView, R::ProgramCounter }, "AB" },
        // (Indirect), Y: pointer at zp, plus Y.
        { E::SimModeIndirectY, "00", "04", {}, "90", "90", 0x0504, 2, { R::ProgramCounter }, "56" },
        // ... its high byte comes from 0100h, not from 0000h.
        { E::SimModeIndirectY, "00", "04", { { 0x00FF, "34" }, { 0x0100, "12" } }, "FF", "FF", 0x1238, 2,
            { R::ProgramCounter }, "" },
        // Zero page, X is the only entry that wraps: FFh + 20h gives 1Fh.
        { E::SimModeZeroPageX, "FF", "00", {}, "20", "20", 0x1F, 2, { R::MemoryView, R::ProgramCounter }, "" },
        { E::SimModeZeroPageX, "04", "FF", {}, "0C", "0C", 0x10, 2, { R::MemoryView, R::ProgramCounter }, "AA" },
        { E::SimModeZeroPageY, "00", "FF", {}, "20", "20", 0x1F, 2, { R::MemoryView, R::ProgramCounter }, "" },
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << int(c.entry) << " typed " << c.typed);
        Machine m;
        m.SimEffectiveAddress = StartAddress;
        m.SimProgramCounter = StartCounter;
        m.SimXRegister = QString::fromLatin1(c.x);
        m.SimYRegister = QString::fromLatin1(c.y);
        for (const Cell& cell : c.cells)
            m.writeCell(cell.address, QString::fromLatin1(cell.text));
        const std::string flagsBefore = flagBits(m);

        const Redraws redraws = enterOperand(m, c.entry, QString::fromLatin1(c.typed));

        EXPECT_EQ(m.SimOperand, QString::fromLatin1(c.operand));
        EXPECT_EQ(m.SimEffectiveAddress, c.address);
        EXPECT_EQ(m.SimProgramCounter, StartCounter + c.counterStep);
        EXPECT_EQ(redraws, c.redraws);
        EXPECT_EQ(flagBits(m), flagsBefore);
        if (*c.content) {
            EXPECT_EQ(m.cellText(m.SimEffectiveAddress), QString::fromLatin1(c.content));
        }
    }
}

TEST(ModeEntries, ReadersPadOrCutTheTypedText)
{
    const struct {
        const char* typed;
        const char* byte;
        const char* word;
    } cases[] = { { "5", "05", "0005" }, { "12345", "45", "2345" }, { "", "00", "0000" }, { "ABC", "BC", "0ABC" } };
    for (const auto& c : cases) {
        Machine m;
        SimReadByte(m, QString::fromLatin1(c.typed));
        EXPECT_EQ(m.SimOperand, QString::fromLatin1(c.byte));
        SimReadWord(m, QString::fromLatin1(c.typed));
        EXPECT_EQ(m.SimOperand, QString::fromLatin1(c.word));
    }
}

// An address or counter that would overflow 32 bits stops the entry instead
// of wrapping: nothing after the failing step changes and nothing is drawn.
TEST(ModeEntries, AnOverflowingStepStopsTheEntry)
{
    Machine m;
    m.SimEffectiveAddress = StartAddress;
    m.SimProgramCounter = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_TRUE(enterOperand(m, ModeEntry::SimModeAbsolute, QStringLiteral("0504")).empty());
    EXPECT_EQ(m.SimEffectiveAddress, 1284);
    EXPECT_EQ(m.SimProgramCounter, std::numeric_limits<int32_t>::max() - 1);

    m.SimProgramCounter = StartCounter;
    m.SimXRegister = QStringLiteral("FFFFFFFF");
    EXPECT_TRUE(enterOperand(m, ModeEntry::SimModeAbsoluteX, QStringLiteral("FFFF")).empty());
    EXPECT_EQ(m.SimOperand, QStringLiteral("FFFF"));
    EXPECT_EQ(m.SimEffectiveAddress, 1284);
    EXPECT_EQ(m.SimProgramCounter, StartCounter);
}

} // namespace TEST_FILE

// The instruction screens' tables without a window: the mode rows, the mode a
// screen marks, the example program's lines, where each typed value goes, and
// which row a press on the table chooses.
#include "simulator/core/ExampleProgram.h"
#include "simulator/core/InputRouting.h"
#include "simulator/core/ModeRows.h"
#include "simulator/core/OpCodeTable.h"
#include "simulator/core/TableClick.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

namespace TEST_FILE {

namespace {

using I = Instruction;
using K = InputRoute::Kind;

// Mode 8 is the row whose text depends on the instruction: STX shows zpage, Y, while LDA and STY
// show zpage, X. One-byte modes leave byte3 empty.
TEST(ModeRowsTest, RowTextsIncludingTheStoreXRowEight)
{
    struct Case {
        I instruction;
        int32_t mode;
        const char *operand, *name, *byte2, *byte3;
    };
    const Case cases[] = {
        { I::LDA, 1, "addr", "Absolute", "Low", "High" },
        { I::LDA, 2, "zpage", "Zero page", "zpage", "" },
        { I::ADC, 3, "data", "Immediate", "data", "" },
        { I::LDA, 4, "addr, X", "Absolute, X", "Low", "High" },
        { I::LDX, 7, "(zpage), Y", "(Indirect), Y", "zpage", "" },
        { I::LDA, 8, "zpage, X", "Zero Page, X", "zpage", "" },
        { I::STX, 8, "zpage, Y", "Zero Page, Y", "zpage", "" },
        { I::STY, 8, "zpage, X", "Zero Page, X", "zpage", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mnemonic(c.instruction).toStdString() + " mode " + std::to_string(c.mode));
        const ModeRow row = modeRow(c.instruction, c.mode);
        EXPECT_EQ(row.operandLabel, QString::fromLatin1(c.operand));
        EXPECT_EQ(row.modeName, QString::fromLatin1(c.name));
        EXPECT_EQ(row.byte2, QString::fromLatin1(c.byte2));
        EXPECT_EQ(row.byte3, QString::fromLatin1(c.byte3));
    }
    // Modes outside 1 to 8 yield a row with an empty operand label.
    for (int32_t outside : { 0, 9, -3 })
        EXPECT_TRUE(modeRow(I::LDA, outside).operandLabel.isEmpty()) << outside;
}

TEST(ModeRowsTest, AnAbsentOrOutOfRangeModeGivesWayToTheNextPresentRow)
{
    struct Case {
        I instruction;
        int32_t mode;
        int32_t marked;
    };
    // A mode the instruction lacks moves on to a later one it has: STA's 3 becomes 4, and STX,
    // which lacks 3 to 7, turns 3 into 8. LDX has no mode 8, so that becomes 1, and out-of-range
    // values such as 9, 1000, 0 and -3 also become 1. A mode the instruction has stays as it is.
    const Case cases[] = {
        { I::STA, 3, 4 },
        { I::LDX, 4, 5 },
        { I::LDX, 8, 1 },
        { I::LDY, 5, 8 },
        { I::STX, 3, 8 },
        { I::STY, 7, 8 },
        { I::ADC, 9, 1 },
        { I::STX, 9, 1 },
        { I::ADC, 1000, 1 },
        { I::LDA, 0, 1 },
        { I::LDA, -3, 1 },
        { I::LDX, 7, 7 },
        { I::CMP, 6, 6 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(validatedMode(c.instruction, c.mode), c.marked)
            << mnemonic(c.instruction).toStdString() << " mode " << c.mode;
}

TEST(ExampleProgramTest, LinesOfSomeScreens)
{
    struct Case {
        I instruction;
        int32_t mode;
        ExampleLines lines;
    };
    const Case cases[] = {
        { I::LDA, 1, { "", "", "" } },
        { I::LDA, 3, { "data", "", "" } },
        { I::LDA, 7, { "(zpage), Y", "LDY ??h", "" } },
        { I::STA, 2, { "zpage", "LDA data", "" } },
        { I::ADC, 4, { "addr, X", "LDA data", "LDX ??h" } },
        { I::SBC, 5, { "addr, Y", "LDA data", "LDY ??h" } },
        { I::ADC, 1, { "addr", "LDA data", "" } },
        { I::LDX, 5, { "addr, Y", "LDY ??h", "" } },
        { I::LDY, 8, { "zpage, X", "LDX ??h", "" } },
        { I::STX, 8, { "zpage, Y", "LDX data", "LDY ??h" } },
        { I::STY, 8, { "zpage, X", "LDY data", "LDX ??h" } },
        { I::STY, 1, { "addr", "LDY data", "" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(exampleLines(c.instruction, c.mode), c.lines)
            << mnemonic(c.instruction).toStdString() << " mode " << c.mode;
}

// What a set-up line asks for, as the student reads it.
std::optional<K> kindCaptioned(const QString& line)
{
    if (line == QLatin1String("LDA data"))
        return K::LoadAccumulator;
    if (line == QLatin1String("LDX ??h") || line == QLatin1String("LDX data"))
        return K::LoadX;
    if (line == QLatin1String("LDY ??h") || line == QLatin1String("LDY data"))
        return K::LoadY;
    // Any other text yields no kind, which the caller reports as a failure naming the line.
    return std::nullopt;
}

// Walks every instruction and mode that has an op code and checks that what each shown line tells
// the student matches where inputRoute sends the value typed at that prompt.
TEST(ExampleProgramTest, EveryShownLineAndTheRoutingOfItsPromptAgree)
{
    int linesChecked = 0;
    for (I instruction : AllInstructions) {
        for (int32_t mode = 1; mode <= ModeRowCount; ++mode) {
            // Modes with an empty op code have no screen to check.
            if (opCode(instruction, mode).isEmpty())
                continue;
            SCOPED_TRACE(mnemonic(instruction).toStdString() + " mode " + std::to_string(mode));
            const ExampleLines lines = exampleLines(instruction, mode);
            if (!lines[0].isEmpty()) {
                EXPECT_EQ(lines[0], modeRow(instruction, mode).operandLabel);
                // The operand prompt enters under the mode's own number, except on STX in mode 8,
                // whose operand is indexed by Y.
                const ModeEntry entry
                    = instruction == I::STX && mode == 8 ? ModeEntry::SimModeZeroPageY : ModeEntry(mode);
                EXPECT_EQ(inputRoute(instruction, 0, mode), (InputRoute { K::Operand, entry }));
                ++linesChecked;
            } else {
                // Only LDA in mode 1 may show no operand line.
                EXPECT_EQ(instruction, I::LDA) << "only LDA's absolute mode has no operand line";
                EXPECT_EQ(mode, 1);
            }
            for (int prompt : { 1, 2 }) {
                const QString& line = lines[size_t(prompt)];
                if (line.isEmpty())
                    continue;
                const std::optional<K> kind = kindCaptioned(line);
                ASSERT_TRUE(kind) << "unknown line \"" << line.toStdString() << '"';
                EXPECT_EQ(inputRoute(instruction, prompt, mode).kind, *kind) << "prompt " << prompt;
                ++linesChecked;
            }
        }
    }
    // Keeps the test from passing when the loop checked nothing, for example if every op code came
    // back empty.
    EXPECT_GT(linesChecked, 0);
}

TEST(InputRoutingTest, FixedPromptsAndOutOfRangeModes)
{
    // Prompts 3 and 4 route the same way whatever the mode: 3 sets the view address and 4 writes
    // memory, even in mode 0.
    EXPECT_EQ(inputRoute(I::STY, 3, 5).kind, K::SetViewAddress);
    EXPECT_EQ(inputRoute(I::LDA, 4, 0).kind, K::WriteMemory);
    // Prompt 0 with a mode outside 1 to 8 goes nowhere. So does a prompt on a mode the instruction
    // lacks, such as LDX in mode 4, and ADC's prompts 2 and 5 in mode 2.
    EXPECT_EQ(inputRoute(I::LDA, 0, 0).kind, K::Nothing);
    EXPECT_EQ(inputRoute(I::LDA, 0, 9).kind, K::Nothing);
    EXPECT_EQ(inputRoute(I::LDX, 1, 4).kind, K::Nothing);
    EXPECT_EQ(inputRoute(I::ADC, 2, 2).kind, K::Nothing);
    EXPECT_EQ(inputRoute(I::ADC, 5, 2).kind, K::Nothing);
}

TEST(InputRoutingTest, DigitsKeptByPromptAndMode)
{
    struct Case {
        int prompt;
        int32_t mode;
        int32_t digits;
    };
    // The operand prompt keeps four digits in modes 1, 4 and 5 and two in the other modes listed.
    // Set-up prompts keep two, except prompt 3, the view address, which keeps four.
    const Case cases[] = { { 0, 1, 4 }, { 0, 4, 4 }, { 0, 5, 4 }, { 0, 2, 2 }, { 0, 3, 2 }, { 0, 6, 2 }, { 0, 8, 2 },
        { 1, 1, 2 }, { 2, 4, 2 }, { 3, 2, 4 }, { 4, 1, 2 } };
    for (const Case& c : cases)
        EXPECT_EQ(promptDigitCount(c.prompt, c.mode), c.digits) << "prompt " << c.prompt << " mode " << c.mode;
}

TEST(InputRoutingTest, TypedValuesReachTheMachine)
{
    // An operand in mode 1 also redraws the memory view.
    Machine m;
    m.ModeNumber = 1;
    // Through enterTypedValue the absolute operand on ADC also asks for the memory view. The
    // counter moves by three from 0.
    EXPECT_EQ(enterTypedValue(m, I::ADC, 0, QStringLiteral("0504")),
        (Redraws { Redraw::ProgramCounter, Redraw::MemoryView }));
    EXPECT_EQ(m.SimEffectiveAddress, 0x0504);
    EXPECT_EQ(m.SimProgramCounter, 3);

    // Zero page in mode 8 is indexed by Y on the STX screen only.
    m.ModeNumber = 8;
    m.SimXRegister = QStringLiteral("10");
    m.SimYRegister = QStringLiteral("04");
    // With X at 10h and Y at 04h, 20h indexed by Y gives 24h on STX, and indexed by X gives 30h on
    // STY.
    enterTypedValue(m, I::STX, 0, QStringLiteral("20"));
    EXPECT_EQ(m.SimEffectiveAddress, 0x24);
    enterTypedValue(m, I::STY, 0, QStringLiteral("20"));
    EXPECT_EQ(m.SimEffectiveAddress, 0x30);

    // The set-up lines of STX in mode 8 load X, then Y.
    enterTypedValue(m, I::STX, 1, QStringLiteral("7E"));
    // The typed 3 is padded to 03, as any Y load is.
    enterTypedValue(m, I::STX, 2, QStringLiteral("3"));
    EXPECT_EQ(m.SimXRegister, QStringLiteral("7E"));
    EXPECT_EQ(m.SimYRegister, QStringLiteral("03"));

    // A prompt routed nowhere changes nothing and draws nothing.
    const Machine before = m;
    // before is a copy taken ahead of the call, so the comparisons see the earlier state.
    EXPECT_TRUE(enterTypedValue(m, I::LDX, 1, QStringLiteral("55")).empty());
    EXPECT_EQ(m.SimXRegister, before.SimXRegister);
    EXPECT_EQ(m.SimProgramCounter, before.SimProgramCounter);
}

TEST(TableClickTest, BandsAndRows)
{
    struct Case {
        float x, y, scale;
        bool onTable;
        std::optional<int32_t> row;
    };
    // At scale 1.28 the band runs from x 32 to 456 and y 278 to 380. A point between rows or below
    // row 8 is on the table but on no row. At 1.21 the point (200, 300) still lands on row 2,
    // while at 1.0 the band no longer reaches y 320.
    const Case cases[] = {
        { 200, 320, 1.28f, true, 4 },
        { 200, 335, 1.28f, true, 5 },
        { 200, 312, 1.28f, true, 3 },
        { 200, 290, 1.28f, true, std::nullopt }, // between rows 1 and 2
        { 32, 278, 1.28f, true, 1 },
        { 456, 378, 1.28f, true, 8 },
        { 200, 380, 1.28f, true, std::nullopt }, // below row 8, inside the band
        { 31, 320, 1.28f, false, std::nullopt },
        { 457, 320, 1.28f, false, std::nullopt },
        { 200, 277, 1.28f, false, std::nullopt },
        { 200, 381, 1.28f, false, std::nullopt },
        // The outer band follows the scale in force; the rows stay at 1.28.
        { 200, 300, 1.21f, true, 2 },
        { 200, 320, 1.0f, false, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") at scale " << c.scale);
        const TableClick click = tableClickAt(c.x, c.y, c.scale);
        EXPECT_EQ(click.onTable, c.onTable);
        EXPECT_EQ(click.row, c.row);
    }
}

} // namespace

} // namespace TEST_FILE

// Pictures of the simulator's display for people to look at: the machine
// after the reset, after a borrowing SBC, and with the memory view at the
// last cell. Drawn as the window draws them (offset 30, scale 1.28); the
// op-code table between them is the window's.
#include "simulator/AddressingExample.h"
#include "simulator/CpuDisplay.h"
#include "simulator/RamView.h"
#include "simulator/core/Instructions.h"
#include "simulator/core/SetUpEntries.h"
#include "tests/simulator/SimulatorDisplayFixture.h"

#include <QDir>

namespace TEST_FILE {

namespace {

class DisplayPicturesTest : public SimulatorDisplayTest {
protected:
    void SetUp() override
    {
        SimulatorDisplayTest::SetUp();
        pic.resize(701, 440);
        pic.setScale(0, 0, 701, 440);
        Shared.DrawScale = 1.28f;
    }
    void drawScreen()
    {
        pic.Cls();
        DrawCpuState();
        DrawRamView();
        DrawAddressingExample(machine().ModeNumber);
    }
    void save(const char* name)
    {
        const QString file = QDir(testOutputDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(pic.saveImage(file)) << file.toStdString();
    }
};

} // namespace

TEST_F(DisplayPicturesTest, AfterTheReset)
{
    drawScreen();
    save("simulator-after-reset.png");
    EXPECT_EQ(textOf(110, std::round(37 * 1.28)), QStringLiteral("05h"));
}

TEST_F(DisplayPicturesTest, AfterABorrowingSubtract)
{
    Machine& m = machine();
    SimLoadAccumulator(m, QStringLiteral("03"));
    m.ModeNumber = 3;
    m.SimOperand = QStringLiteral("05");
    drawScreen();
    // The instruction button draws only what the instruction changed: a
    // full redraw would settle A again and clear the borrow.
    paintRedraws(execute(m, Instruction::SBC));
    save("simulator-after-borrowing-sbc.png");
    EXPECT_EQ(textOf(110, std::round(37 * 1.28)), QStringLiteral("FEh"));
    EXPECT_TRUE(m.SimFlagC);
}

TEST_F(DisplayPicturesTest, MemoryViewAtTheLastCell)
{
    SimSetViewAddress(machine(), QStringLiteral("2710"));
    drawScreen();
    save("simulator-memory-view-at-10000.png");
    EXPECT_EQ(textOf(550, std::round(160 * 1.28)), QStringLiteral("2710"));
}

} // namespace TEST_FILE

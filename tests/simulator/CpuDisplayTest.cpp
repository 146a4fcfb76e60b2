/*
 * Checks what DrawCpuState and the partial redraws paint for the simulated processor, using the
 * fixture's log of picture operations. FlagDigits ties each status flag to its Machine member and
 * to the x of its digit. shownFlags reads the digits back from the log, and machineFlags reads the
 * same flags from the machine, so a test can compare the drawing with the state. The instruction
 * tests call execute on a Machine and pass the Redraws it returns to paintRedraws. That way only
 * the listed boxes are painted.
 */
#include "simulator/CpuDisplay.h"
#include "simulator/core/Instructions.h"
#include "tests/simulator/SimulatorDisplayFixture.h"

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

// Where each flag's digit stands once DrawCpuState's offset of 30 is added.
struct FlagDigit {
    const char* name;
    // A pointer to a bool member of Machine, read through simMachine().*flag, so one table serves
    // both the machine state and the screen.
    bool Machine::*flag;
    int x;
};
// The entries follow the N V B D I Z C order used by every flag string below. The digits sit 20
// apart, except that nothing is listed at 343, where the "_" cell's digit stands.
const FlagDigit FlagDigits[] = {
    { "N", &Machine::SimFlagN, 303 },
    { "V", &Machine::SimFlagV, 323 },
    { "B", &Machine::SimFlagB, 363 },
    { "D", &Machine::SimFlagD, 383 },
    { "I", &Machine::SimFlagI, 403 },
    { "Z", &Machine::SimFlagZ, 423 },
    { "C", &Machine::SimFlagC, 443 },
};
// The row of flag digits; the flag letters sit above it at y 117.
constexpr int FlagY = 137;

} // namespace

// Drawn at the window's offset of 30, which DrawCpuState also sets.
class CpuDisplayTest : public SimulatorDisplayTest {
protected:
    void SetUp() override
    {
        SimulatorDisplayTest::SetUp();
        // Every test starts from offset 30, so the expected coordinates already include it, for
        // example 110 for the accumulator's value.
        Shared.DrawOffsetX = 30;
    }
    // The digits the flag cells show, N V B D I Z C ("?" where none).
    QString shownFlags() const
    {
        QString digits;
        for (const FlagDigit& d : FlagDigits) {
            const vb::PictureOp* op = textAt(d.x, FlagY);
            // A cell counts only if text was printed at that exact spot in light cyan. A partial
            // redraw that skips a flag therefore shows "?" there, and a stale or differently
            // coloured text does not count.
            digits += op && op->colour == paletteColour(ColourNumber::LightCyan) ? op->text : QStringLiteral("?");
        }
        return digits;
    }
    static QString machineFlags()
    {
        QString digits;
        for (const FlagDigit& d : FlagDigits)
            digits += simMachine().*d.flag ? QLatin1Char('1') : QLatin1Char('0');
        return digits;
    }
};

TEST_F(CpuDisplayTest, TheResetMachineShowsItsStartingValues)
{
    // Fixed-width text gives each character a width of 6, which the "Binary =" digit positions
    // below rely on.
    useFixedWidthText();
    DrawCpuState();

    EXPECT_EQ(Shared.DrawOffsetX, 30);
    const vb::PictureOp* a = textAt(110, 37);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, QStringLiteral("05h"));
    EXPECT_EQ(a->colour, paletteColour(ColourNumber::Red));
    EXPECT_TRUE(a->font.bold);
    EXPECT_TRUE(printedIn(70, 53, QStringLiteral("Decimal = 5"), ColourNumber::Red));
    EXPECT_TRUE(printedIn(70, 63, QStringLiteral("Binary ="), ColourNumber::Red));
    // The digits follow the label's printed width (8 characters of 6) plus 10.
    EXPECT_TRUE(printedIn(40 + 48 + 10 + 30, 63, QStringLiteral("00000101"), ColourNumber::Red));

    EXPECT_TRUE(printedIn(110, 96, QStringLiteral("04h"), ColourNumber::LightRed));
    EXPECT_TRUE(printedIn(110, 155, QStringLiteral("04h"), ColourNumber::Green));

    EXPECT_TRUE(printedIn(340, 44, QStringLiteral("0000h"), ColourNumber::White));
    EXPECT_TRUE(printedIn(293, 60, QStringLiteral("Decimal = 0"), ColourNumber::White));
    // The 16 digits of the program counter follow a label at 263, using the same rule: 263 + 48 +
    // 10 + 30 = 351.
    EXPECT_TRUE(printedIn(263 + 48 + 10 + 30, 70, QString(16, QLatin1Char('0')), ColourNumber::White));
    EXPECT_EQ(textAt(340, 44)->font.size, 11.0f); // size 10, zoom 0, plus 1
    EXPECT_EQ(textAt(293, 60)->font.size, 8.0f); // the counter's smaller texts

    EXPECT_EQ(shownFlags(), QStringLiteral("0000000"));
    EXPECT_TRUE(printedIn(343, FlagY, QStringLiteral("0"), ColourNumber::Magenta)); // the "_" position
    QString letters;
    // Eight positions, including the "_" cell at 342, so the string has one more letter than
    // FlagDigits has entries.
    for (int x : { 302, 322, 342, 362, 382, 406, 422, 443 })
        letters += textOf(x, 117);
    EXPECT_EQ(letters, QStringLiteral("NV_BDIZC"));
}

// Each row gives the box corner and the palette numbers for fill, outline and title text, checked
// against the operations one full DrawCpuState logged.
TEST_F(CpuDisplayTest, EachBoxInItsColours)
{
    const struct {
        int x, y; // corner, offset included
        int fill, outline, text;
        const char* title;
        int titleX, titleY;
    } boxes[] = {
        { 60, 23, 14, 4, 4, "Accumulator.", 70, 26 },
        { 60, 82, 11, 12, 12, "X Index Register.", 70, 85 },
        { 60, 141, 10, 2, 2, "Y Index Register.", 70, 144 },
        { 290, 30, 12, 5, 15, "Program Counter.", 300, 33 },
        { 290, 100, 13, 5, 5, "Status Register.", 300, 102 },
    };
    DrawCpuState();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title);
        // Both the filled box and its outline are found by sharing the same top-left corner.
        auto at = [&](const vb::PictureOp& op) { return op.p1 == QPointF(b.x, b.y); };
        const auto filled = pic.ops(K::FilledBox);
        const auto outlined = pic.ops(K::Box);
        const auto fill = std::find_if(filled.begin(), filled.end(), at);
        const auto outline = std::find_if(outlined.begin(), outlined.end(), at);
        ASSERT_NE(fill, filled.end());
        ASSERT_NE(outline, outlined.end());
        EXPECT_EQ(fill->colour, paletteColour(b.fill));
        EXPECT_EQ(outline->colour, paletteColour(b.outline));
        // Every register box is 180 units wide, whatever its height.
        EXPECT_EQ(fill->p2.x() - fill->p1.x(), 180);
        EXPECT_TRUE(printedIn(b.titleX, b.titleY, QString::fromLatin1(b.title), b.text));
        // The shadow: black, two units right and down.
        EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [&](const vb::PictureOp& op) {
            return op.p1 == QPointF(b.x + 2, b.y + 2) && op.colour == QColor(Qt::black);
        }));
    }
}

// X and Y decide N and Z first; the accumulator, drawn after them, decides
// them again, so a full redraw shows the accumulator's flags, whatever a
// compare left.
TEST_F(CpuDisplayTest, AFullRedrawPutsTheAccumulatorsFlagsBack)
{
    Machine& m = machine();
    m.SimAccumulator = QStringLiteral("80");
    m.SimXRegister = QStringLiteral("00");
    m.ModeNumber = 2;
    m.SimEffectiveAddress = 0x40;
    m.writeCell(0x40, QStringLiteral("80"));
    // Comparing 80h with 80h is an equal compare, which leaves Z and C set and the rest clear.
    execute(m, Instruction::CMP);
    ASSERT_EQ(machineFlags(), QStringLiteral("0000011"));

    DrawCpuState();

    // After the redraw, N and V are set and Z and C are clear, on the machine as well as on
    // screen.
    EXPECT_EQ(machineFlags(), QStringLiteral("1100000"));
    EXPECT_EQ(shownFlags(), QStringLiteral("1100000"));
}

TEST_F(CpuDisplayTest, RedrawsPaintTheListedPartsAndTheFlagsWithoutSettlingAgain)
{
    // A borrowing SBC: 03h - 05h gives FEh with C = 1. A second settle would
    // clear that carry.
    Machine& m = machine();
    m.SimAccumulator = QStringLiteral("03");
    m.ModeNumber = 2;
    m.SimEffectiveAddress = 0x40;
    m.writeCell(0x40, QStringLiteral("05"));
    // execute returns which parts need painting; paintRedraws draws only those and the flag cells.
    const Redraws redraws = execute(m, Instruction::SBC);

    paintRedraws(redraws);

    EXPECT_EQ(m.SimAccumulator, QStringLiteral("FE"));
    EXPECT_EQ(machineFlags(), QStringLiteral("1000001"));
    EXPECT_EQ(shownFlags(), QStringLiteral("1000001"));
    EXPECT_TRUE(printedIn(110, 37, QStringLiteral("FEh"), ColourNumber::Red));
    EXPECT_EQ(textOf(550, 160), QStringLiteral("0040")); // the memory view's current row
    EXPECT_EQ(textAt(70, 85), nullptr); // X was not listed
}

// The reset accumulator holds 05h, so comparing it with the operand 05h is equal and gives Z = 1
// and C = 1.
TEST_F(CpuDisplayTest, ACompareShowsItsFlagsWithTheMemoryView)
{
    Machine& m = machine();
    m.ModeNumber = 3;
    m.SimOperand = QStringLiteral("05");
    paintRedraws(execute(m, Instruction::CMP));
    EXPECT_EQ(shownFlags(), QStringLiteral("0000011"));
    // The compare does not list the accumulator, so its title is not printed again.
    EXPECT_EQ(textAt(70, 26), nullptr);

    pic.clearLog();
    // With nothing listed, nothing at all is painted, not even the flags.
    paintRedraws({});
    EXPECT_TRUE(pic.log().empty());
}

TEST_F(CpuDisplayTest, AnIndexRegisterAboveFFhIsClearedAndDrawnAsZero)
{
    Machine& m = machine();
    // 0100h does not fit in eight bits; DrawXRegister stores "00" back into the machine before
    // drawing it.
    m.SimXRegister = QStringLiteral("0100");
    m.SimFlagC = true;
    DrawXRegister();
    EXPECT_EQ(m.SimXRegister, QStringLiteral("00"));
    EXPECT_TRUE(printedIn(110, 96, QStringLiteral("00h"), ColourNumber::LightRed));
    EXPECT_TRUE(printedIn(70, 112, QStringLiteral("Decimal = 0"), ColourNumber::LightRed));
    // Only the N and Z cells are drawn, with N = 0 and Z = 1 for the zero value. The other cells
    // show "?", and C keeps its earlier value on the machine.
    EXPECT_EQ(shownFlags(), QStringLiteral("0????1?"));
    EXPECT_TRUE(m.SimFlagC);
}

} // namespace TEST_FILE

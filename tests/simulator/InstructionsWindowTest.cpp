// The "INSTRUCTIONS and CONTROL" window through its handlers: the register
// picture with its codes and typed values, the decoder, the control bus and
// its clock ticks, chip selection by the two top address bits with its blink,
// and the timers that run only while the window is active.
#include "tests/simulator/InstructionsWindowFixture.h"

#include "platform/Window.h"
#include "windows/Theory.h"

#include <QLineF>

namespace TEST_FILE {

namespace {

// The window's toolbar slot, used to read the toolbar mask.
constexpr int Slot = Instructions::Slot;

TEST_F(InstructionsWindowTest, TheRegisterPictureAtItsDefaults)
{
    // Sub-topic 0 opens with A at 10101111, the operand at 11010001 and code 00, so the
    // accumulator text at (90, 55) is their bitwise AND, 10000001, drawn bold in colour 10.
    open(0);
    EXPECT_EQ(w().Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Instruction Register."));
    EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
    EXPECT_EQ(Shared.ToolbarMask(Slot), 7);
    EXPECT_EQ(label(0), QStringLiteral("10101111"));
    EXPECT_EQ(label(1), QStringLiteral("11010001"));
    EXPECT_EQ((*w().SelectButton())(0).Caption(), QStringLiteral("Register A"));
    EXPECT_EQ((*w().SelectButton())(1).Caption(), QStringLiteral("Operand"));
    EXPECT_TRUE((*w().SelectButton())(2).isHidden());
    const vb::PictureOp* accumulator = textAt(90, 55);
    ASSERT_NE(accumulator, nullptr);
    EXPECT_EQ(accumulator->text, QStringLiteral("10000001"));
    EXPECT_TRUE(drawnIn(accumulator, 10));
    EXPECT_TRUE(accumulator->font.bold);
    // A filled box of 100 by 12 units in colour 11 marks code 00's row at y 235; each following
    // code's row lies 15 units lower.
    EXPECT_TRUE(hasFilledBox(filledBoxesSince(0, 1.28f), 45, 235, 100, 12, 11));
    // The row of the code in blue, the others yellow.
    EXPECT_TRUE(drawnIn(textAt(60, 235), 1));
    EXPECT_TRUE(drawnIn(textAt(110, 235), 1));
    EXPECT_TRUE(drawnIn(textAt(110, 250), 14));
    EXPECT_TRUE(drawnIn(textAt(110, 280), 14));
    // After the redraw the shared placement reads offset 0 and scale 1.28, while the texts above
    // are read back at the fixture's offset of 50.
    EXPECT_EQ(Shared.DrawOffsetX, 0);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
}

TEST_F(InstructionsWindowTest, TheFourExtraButtonsStandFromTheRight)
{
    open(0);
    // Triggers 0 to 3 stand from right to left at 9000, 7560, 6120 and 4680 twips, 1440 apart, all
    // at the top of 600, and none may pass the panel's right edge.
    const char* captions[] = { "Code 00", "Code 01", "Code 10", "Code 11" };
    const int lefts[] = { 9000, 7560, 6120, 4680 };
    for (int i = 0; i < 4; ++i) {
        const vb::CommandButton& button = (*w().Trigger())(i);
        EXPECT_EQ(button.Caption(), QString::fromLatin1(captions[i])) << i;
        EXPECT_FALSE(button.isHidden()) << i;
        EXPECT_TRUE(button.isEnabled()) << i;
        EXPECT_EQ(button.pos(), QPoint(vb::twipsToPixels(lefts[i]), vb::twipsToPixels(600))) << i;
        EXPECT_LE(button.geometry().right(), w().Panel3D1()->width()) << i;
    }
    // The control sub-topic uses three triggers and hides and disables the fourth; the chip-select
    // sub-topic hides all four.
    open(2);
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Read/Write"));
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Select Chip"));
    EXPECT_EQ((*w().Trigger())(2).Caption(), QStringLiteral("Clock"));
    EXPECT_TRUE((*w().Trigger())(3).isHidden());
    EXPECT_FALSE((*w().Trigger())(3).isEnabled());
    open(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden()) << i;
}

TEST_F(InstructionsWindowTest, EachCodeCombinesRegisterAWithTheOperand)
{
    open(0);
    struct Case {
        int button;
        const char* accumulator;
        bool operandOffered;
    };
    // In click order: code 01 gives A OR operand, 11111111; code 10 gives A XOR operand, 01111110;
    // code 11 gives the complement of A, 01010000, and turns the operand prompt off; code 00 gives
    // back the AND, 10000001.
    const Case cases[] = {
        { 1, "11111111", true },
        { 2, "01111110", true },
        { 3, "01010000", false },
        { 0, "10000001", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(c.button);
        EXPECT_EQ(w().Accumulator, QString::fromLatin1(c.accumulator));
        EXPECT_EQ(textOf(90, 55), QString::fromLatin1(c.accumulator));
        // The marked row moves to 235 + 15 * code, so code 11's row is at 280.
        EXPECT_TRUE(hasFilledBox(filledBoxesSince(0, 1.28f), 45, 235 + 15 * c.button, 100, 12, 11));
        EXPECT_EQ((*w().SelectButton())(1).isEnabled(), c.operandOffered);
        EXPECT_EQ((*w().InputLabel())(1).isHidden(), !c.operandOffered);
        // The operand is shown in its field whatever the code.
        EXPECT_EQ(textOf(330, 150), QStringLiteral("11010001"));
    }
    EXPECT_EQ(label(1), QStringLiteral("11010001"));
}

TEST_F(InstructionsWindowTest, TypedValuesArePaddedOrCutToEightDigits)
{
    open(0);
    // Short input is padded on the left: 101 becomes 00000101.
    enter(0, QStringLiteral("101"));
    EXPECT_EQ(w().RegisterA, QStringLiteral("00000101"));
    // Long input keeps its last eight digits: 1100110011 becomes 00110011. It is shown in the
    // label and in the register field at (440, 55), and the result is 00110011 AND 11010001 =
    // 00010001.
    enter(0, QStringLiteral("1100110011"));
    EXPECT_EQ(w().RegisterA, QStringLiteral("00110011"));
    EXPECT_EQ(label(0), QStringLiteral("00110011"));
    EXPECT_EQ(textOf(440, 55), QStringLiteral("00110011"));
    EXPECT_EQ(textOf(90, 55), QStringLiteral("00010001"));
    // Operand 1 pads to 00000001, and its AND with A 00110011 gives 00000001.
    enter(1, QStringLiteral("1"));
    EXPECT_EQ(w().Operand, QStringLiteral("00000001"));
    EXPECT_EQ(textOf(90, 55), QStringLiteral("00000001"));
    // Opening the sub-topic again shows the defaults.
    open(0);
    EXPECT_EQ(w().RegisterA, QStringLiteral("10101111"));
    EXPECT_EQ(w().Operand, QStringLiteral("11010001"));
    EXPECT_EQ(label(0), QStringLiteral("10101111"));
    EXPECT_EQ(textOf(90, 55), QStringLiteral("10000001"));
    // None of these entries may raise a message box.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(InstructionsWindowTest, TheRegisterPicturesFixedTextsAndExample)
{
    open(0);
    const vb::PictureOp* title = textAt(35, 200);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, QStringLiteral("Typical  ALU Operations."));
    EXPECT_TRUE(drawnIn(title, 14));
    EXPECT_TRUE(title->font.underline);
    EXPECT_EQ(textOf(50, 220), QStringLiteral("Code.     Function."));
    // The example's fixed values at x 515, one per line of the example.
    const struct {
        int y;
        const char* value;
    } examples[] = { { 112, "00001010" }, { 125, "00011111" }, { 155, "00001010" }, { 167, "00011111" },
        { 179, "00010101" }, { 191, "11110101" } };
    for (const auto& example : examples)
        EXPECT_EQ(textOf(515, example.y), QString::fromLatin1(example.value)) << example.y;
    EXPECT_EQ(textOf(195, 105), QStringLiteral("Program Instruction Register."));
    // The code field at (200, 150) shows the chosen code, 00.
    EXPECT_EQ(textOf(200, 150), QStringLiteral("00"));
}

TEST_F(InstructionsWindowTest, TheDecoderLightsTheLineOfTheCode)
{
    open(1);
    EXPECT_EQ(w().Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Instruction Decoder."));
    EXPECT_TRUE((*w().SelectButton())(0).isHidden());
    click(1);
    for (int row = 0; row < 4; ++row) {
        const vb::PictureOp* cell = textAt(325, 85 + 20 * row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->text, row == 1 ? QStringLiteral("1") : QStringLiteral("0")) << row;
    }
    EXPECT_TRUE(drawnIn(textAt(325, 105), 1));
    const vb::PictureOp* name = textAt(365, 105);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, QStringLiteral("OR"));
    EXPECT_TRUE(drawnIn(name, 1));
    EXPECT_TRUE(drawnIn(textAt(365, 85), 4));
    // The decoder's highlight box is 73 by 13 in colour 11. Of the input cells at x 290, the lit
    // line's is in colour 1 and another line's in colour 11.
    EXPECT_TRUE(hasFilledBox(filledBoxesSince(0, 1.28f), 255, 249, 73, 13, 11));
    EXPECT_TRUE(drawnIn(textAt(290, 250), 1));
    EXPECT_TRUE(drawnIn(textAt(290, 235), 11));
    // The code digits and input names as placed at the default zoom; the next test checks them at
    // zoom 1.
    EXPECT_EQ(textOf(120, 282), QStringLiteral("0  1"));
    EXPECT_EQ(textOf(112, 260), QStringLiteral("B"));
    EXPECT_EQ(textOf(145, 260), QStringLiteral("A"));
}

TEST_F(InstructionsWindowTest, TheCodeDigitsAndInputNamesMoveWithTheZoom)
{
    Shared.DisplayZoom = 1;
    open(1);
    click(1);
    // At zoom 1 the digits are three spaces apart instead of two, and the names B and A sit two
    // units further right.
    EXPECT_EQ(textOf(120, 282), QStringLiteral("0   1"));
    EXPECT_EQ(textOf(114, 260), QStringLiteral("B"));
    EXPECT_EQ(textOf(147, 260), QStringLiteral("A"));
}

TEST_F(InstructionsWindowTest, AControlRedrawShowsTheStaticSignalsOnly)
{
    open(2);
    EXPECT_EQ(w().Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Control Signals."));
    // The static values RD 1, WR 0, CE1 1, CE2 0 and clock 0, with every selection false as SetUp
    // leaves it; each row has its own colour.
    EXPECT_EQ(signalCells(), QStringLiteral("10100"));
    const int colours[] = { 1, 4, 6, 12, 9 };
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(drawnIn(textAt(460, 114 + 15 * row), colours[row])) << row;
    // Only the fixed figure is drawn: no Reading or Writing word, no colour-11 status box and no
    // grey waveform lines.
    const PictureReading drawn = reading();
    EXPECT_TRUE(drawn.has(QStringLiteral("Ouput Port.")));
    EXPECT_FALSE(drawn.has(QStringLiteral("Reading")));
    EXPECT_FALSE(drawn.has(QStringLiteral("Writing")));
    EXPECT_TRUE(drawn.filledBoxes(11).empty()) << "no status box";
    EXPECT_TRUE(drawn.lines(7).empty()) << "no waveform";
}

TEST_F(InstructionsWindowTest, TheClockCarriesOutTheSelectionsOnItsFallingEdge)
{
    open(2);
    const size_t before = picture().log().size();
    // Read/Write and Select Chip only change state: ReadSelected and RamSelected become true and
    // the code becomes S, with nothing drawn.
    click(0);
    click(1);
    EXPECT_EQ(picture().log().size(), before) << "the buttons draw nothing";
    EXPECT_TRUE(w().ReadSelected);
    EXPECT_TRUE(w().RamSelected);
    EXPECT_EQ(w().OperationCode, QStringLiteral("S"));

    // A Timer2 tick raises the clock, so the cells now end in 1, and an arrowhead arc is drawn in
    // colour 9 at picture point (205, 352), that is (155 + 50, 275 * 1.28).
    w().Timer2().fire();
    EXPECT_TRUE(w().ClockPhase);
    EXPECT_EQ(signalCells(before), QStringLiteral("10101"));
    const auto& log = picture().log();
    const auto arrowhead = std::find_if(log.begin() + long(before), log.end(),
        [](const vb::PictureOp& op) { return op.kind == vb::PictureOp::Kind::Arc; });
    ASSERT_NE(arrowhead, log.end());
    EXPECT_EQ(arrowhead->p1, QPointF(155 + 50, std::round(275 * 1.28)));
    EXPECT_EQ(arrowhead->colour, penColour(9));
    // The pulse: low and rising in grey, high, falling and low again in blue.
    const PictureReading drawn = reading();
    // Read back at offset 50 and scale 1.28: two grey lines start at (105, 285) and rise to 260,
    // then three blue lines end at x 180.
    const auto grey = drawn.lines(7);
    const auto blue = drawn.lines(9);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_NEAR(grey[0].from.x(), 105, 0.01);
    EXPECT_NEAR(grey[0].from.y(), 285, 0.01);
    EXPECT_NEAR(grey[1].to.y(), 260, 0.01);
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_NEAR(blue[2].to.x(), 180, 0.01);
    const auto boxes = filledBoxesSince(before, 1.28f);
    // The status band of 350 by 30 units in colour 11 at (40, 13) carries Reading in bold colour
    // 1, and the RAM label lights in colour 6 right of x 60.
    EXPECT_TRUE(hasFilledBox(boxes, 40, 13, 350, 30, 11));
    const vb::PictureOp* word = textAt(50, 20, 1.28f, before);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, QStringLiteral("Reading"));
    EXPECT_TRUE(drawnIn(word, 1));
    EXPECT_TRUE(word->font.bold);
    EXPECT_TRUE(drawn.drawnIn(QStringLiteral("Random Access Memory."), 6));
    EXPECT_GT(drawn.at(QStringLiteral("Random Access Memory."))->x(), 60);

    // The next clock step: the cell back to 0, the arrowhead erased, nothing carried out.
    const size_t second = picture().log().size();
    // The next tick lowers the clock: only the clock cell is redrawn, as one box and a 0, no
    // status word appears, and the arrowhead is drawn over in colour 15.
    w().Timer2().fire();
    EXPECT_FALSE(w().ClockPhase);
    EXPECT_EQ(signalCells(second), QStringLiteral("----0"));
    EXPECT_TRUE(filledBoxesSince(second, 1.28f).size() == 1u) << "only the clock cell's box";
    EXPECT_EQ(textAt(50, 20, 1.28f, second), nullptr);
    const auto erased = std::find_if(log.begin() + long(second), log.end(),
        [](const vb::PictureOp& op) { return op.kind == vb::PictureOp::Kind::Arc; });
    ASSERT_NE(erased, log.end());
    EXPECT_EQ(erased->colour, penColour(15));
}

TEST_F(InstructionsWindowTest, WritingToThePortFromTheStartState)
{
    open(2);
    const size_t before = picture().log().size();
    // With nothing selected, the first tick carries out a write to the port: RD 0, WR 1, CE1 0,
    // CE2 1 and clock 1, with Writing in colour 4 and the port label in colour 12.
    w().Timer2().fire();
    EXPECT_EQ(signalCells(before), QStringLiteral("01011"));
    const PictureReading drawn = reading();
    EXPECT_TRUE(drawn.drawnIn(QStringLiteral("Writing"), 4));
    EXPECT_TRUE(drawn.drawnIn(QStringLiteral("Input/Output Port."), 12));
}

TEST_F(InstructionsWindowTest, TheClockButtonDrawsTwoWhiteLinesAndARedrawStopsTimer1)
{
    open(2);
    w().activate();
    // Another window's placement left current: the lines still land on this figure.
    Shared.DrawOffsetX = 0;
    Shared.DrawScale = 1;
    const size_t before = picture().log().size();
    click(2);
    // The click adds exactly two operations, the two lines.
    ASSERT_EQ(picture().log().size(), before + 2);
    const auto white = reading().lines(15);
    ASSERT_EQ(white.size(), 2u);
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.01; };
    EXPECT_TRUE(near(white[0].from, QPointF(300, 285)));
    EXPECT_TRUE(near(white[0].to, QPointF(500, 285)));
    EXPECT_TRUE(near(white[1].from, QPointF(300, 235)));
    EXPECT_TRUE(near(white[1].to, QPointF(300, 285)));
    // The click leaves Timer1 running; a full redraw stops it while Timer2 keeps running.
    EXPECT_TRUE(w().Timer1().Enabled());
    w().results();
    EXPECT_FALSE(w().Timer1().Enabled());
    EXPECT_TRUE(w().Timer2().Enabled());
}

TEST_F(InstructionsWindowTest, TheTimersAlternateWhileTheWindowIsActive)
{
    for (int subTopic : { 0, 1 }) {
        SCOPED_TRACE(subTopic);
        open(subTopic);
        EXPECT_FALSE(w().Timer1().Enabled());
        EXPECT_FALSE(w().Timer2().Enabled());
        // Both timers have an interval of 1000 and start stopped after opening; activation starts
        // both.
        EXPECT_EQ(w().Timer1().Interval(), 1000);
        EXPECT_EQ(w().Timer2().Interval(), 1000);
        w().activate();
        EXPECT_TRUE(w().Timer1().Enabled());
        EXPECT_TRUE(w().Timer2().Enabled());
        const size_t before = picture().log().size();
        // Each tick stops its own timer and starts the other, so the two alternate; on these
        // sub-topics neither tick draws.
        w().Timer1().fire();
        EXPECT_FALSE(w().Timer1().Enabled());
        EXPECT_TRUE(w().Timer2().Enabled());
        w().Timer2().fire();
        EXPECT_TRUE(w().Timer1().Enabled());
        EXPECT_FALSE(w().Timer2().Enabled());
        EXPECT_EQ(picture().log().size(), before) << "the ticks draw nothing here";
        // Deactivation stops both timers, whatever the phase.
        w().deactivate();
        EXPECT_FALSE(w().Timer1().Enabled());
        EXPECT_FALSE(w().Timer2().Enabled());
    }
}

// Per address: the legend's blanking box, the legend line, the indicator's
// blanking box, and the indicator cell that shows 1 afterwards.
struct ChipCase {
    // The address typed, eight binary digits; its two top bits pick the chip named in the legend.
    const char* address;
    // Top-left corner of the legend's white blanking box; the legend text sits 5 units right of it
    // and 2 below.
    double legendBoxX, legendBoxY;
    const char* legend;
    // Corner of the indicator's blanking box of 15 by 10; for the two register chips it starts 5
    // units left of the cell.
    double blankX, blankY;
    double cellX, cellY;
};
// 10110101 is the default address, so its case types nothing.
constexpr ChipCase ChipCases[] = {
    { "10110101", 365, 8, "1  0 = Input Register.", 425, 175, 430, 175 },
    { "00110101", 155, 8, "0  0 = Output Register.", 425, 235, 430, 235 },
    { "01110101", 155, 23, "0  1 = Read Only Memory.", 200, 220, 200, 220 },
    { "11110101", 365, 23, "1  1 = Random Access Memory.", 110, 220, 110, 220 },
};
// The four indicator cells, for RAM, ROM, the input register and the output register, each checked
// in every case against the chosen one.
constexpr double IndicatorCells[][2] = { { 110, 220 }, { 200, 220 }, { 430, 175 }, { 430, 235 } };

TEST_F(InstructionsWindowTest, TheChosenChipBlinksWithTheTicks)
{
    for (const ChipCase& c : ChipCases) {
        SCOPED_TRACE(c.address);
        open(3);
        EXPECT_EQ(w().Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Chip Select."));
        if (QLatin1String(c.address) != QLatin1String("10110101"))
            enter(0, QString::fromLatin1(c.address));
        // Activation starts the blink; Timer1's tick is the highlight phase.
        w().activate();
        const size_t highlight = picture().log().size();
        w().Timer1().fire();
        const auto boxes = filledBoxesSince(highlight, 1.21f);
        // The highlight draws exactly two white boxes (colour 15), one of 200 by 17 over the
        // legend and one of 15 by 10 over the indicator, then writes the legend bold in colour 12.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(hasFilledBox(boxes, c.legendBoxX, c.legendBoxY, 200, 17, 15));
        EXPECT_TRUE(hasFilledBox(boxes, c.blankX, c.blankY, 15, 10, 15));
        const vb::PictureOp* legend = textAt(c.legendBoxX + 5, c.legendBoxY + 2, 1.21f, highlight);
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->text, QString::fromLatin1(c.legend));
        EXPECT_TRUE(drawnIn(legend, 12));
        EXPECT_TRUE(legend->font.bold);

        const size_t restore = picture().log().size();
        // Timer2's tick restores the legend in colour 6 and rewrites every indicator: 1 in colour
        // 12 for the chosen chip, 0 in colour 2 for the others.
        w().Timer2().fire();
        EXPECT_TRUE(drawnIn(textAt(c.legendBoxX + 5, c.legendBoxY + 2, 1.21f, restore), 6));
        for (const auto& cell : IndicatorCells) {
            // Exact comparison works because both sides come from the same literals.
            const bool chosen = cell[0] == c.cellX && cell[1] == c.cellY;
            const vb::PictureOp* indicator = textAt(cell[0], cell[1], 1.21f, restore);
            ASSERT_NE(indicator, nullptr);
            EXPECT_EQ(indicator->text, chosen ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_TRUE(drawnIn(indicator, chosen ? 12 : 2));
        }
    }
}

TEST_F(InstructionsWindowTest, ANewAddressRedrawsOnlyItsBitCells)
{
    open(3);
    const size_t before = picture().log().size();
    // Straight after the redraw, before any tick placed the picture again.
    ASSERT_EQ(Shared.DrawOffsetX, 0);
    // Entering the address must not clear the picture; it redraws in place.
    enter(0, QStringLiteral("11110101"));
    EXPECT_EQ(w().ChipAddress, QStringLiteral("11110101"));
    const auto& log = picture().log();
    EXPECT_TRUE(std::none_of(log.begin() + long(before), log.end(),
        [](const vb::PictureOp& op) { return op.kind == vb::PictureOp::Kind::Clear; }));
    QString column;
    // The bit column reads from top to bottom at y 43 + 10 * line and must match the address
    // digits in order.
    for (int line = 0; line < 8; ++line)
        column += textOf(15, 43 + 10 * line, 1.21f, before);
    EXPECT_EQ(column, QStringLiteral("11110101"));
    for (const auto& cell : { QPointF(110, 130), QPointF(168, 130), QPointF(297, 130), QPointF(355, 200),
             QPointF(148, 130), QPointF(205, 130), QPointF(335, 130), QPointF(375, 130) })
        EXPECT_EQ(textOf(cell.x(), cell.y(), 1.21f, before), QStringLiteral("1")) << cell.x() << ", " << cell.y();
    // Only the sixteen cells: a white box and a digit each.
    EXPECT_EQ(log.size() - before, 32u);
    EXPECT_EQ(Shared.DrawOffsetX, 0) << "the placement found is put back";
    // AddressBit is indexed from the right: for 11110101, index 7 is the leftmost 1, index 0 the
    // rightmost 1, and index 1 the 0 beside it.
    EXPECT_EQ(w().AddressBit[7], QStringLiteral("1"));
    EXPECT_EQ(w().AddressBit[0], QStringLiteral("1"));
    EXPECT_EQ(w().AddressBit[1], QStringLiteral("0"));
}

TEST_F(InstructionsWindowTest, TheAddressLinesAndTheExampleLine)
{
    open(3);
    const PictureReading drawn = reading(1.21f);
    // The address line names sit at x 575, from A7 at y 46 down to A0 at y 116, 10 units per line.
    EXPECT_TRUE(drawn.placedAt(QStringLiteral("A7"), 575, 46));
    EXPECT_TRUE(drawn.placedAt(QStringLiteral("A0"), 575, 116));
    const vb::PictureOp* title = textAt(35, 312, 1.21f);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, QStringLiteral("Addresses of the four devices above."));
    // The example line lists the four device addresses and starts right of x 45, on the title's
    // line.
    const auto example = drawn.at(QStringLiteral("00110101 : 01110101 : 10110101 :11110101"));
    ASSERT_TRUE(example);
    EXPECT_GT(example->x(), 45);
    EXPECT_NEAR(example->y(), 312, 0.5);
    // The chip-select picture is drawn at scale 1.21, yet afterwards the shared placement reads
    // offset 0 and scale 1.28. Unlike sub-topics 0 and 1, opening here leaves Timer1 running and
    // Timer2 stopped.
    EXPECT_EQ(Shared.DrawOffsetX, 0);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    EXPECT_TRUE(w().Timer1().Enabled());
    EXPECT_FALSE(w().Timer2().Enabled());
    EXPECT_EQ(label(0), QStringLiteral("10110101"));
}

TEST_F(InstructionsWindowTest, ALongTypedAddressIsNeverLostToTheLabel)
{
    open(3);
    // Twelve digits keep their last eight, 11110000; the label, and a later full redraw, must both
    // show the address held.
    enter(0, QStringLiteral("111111110000"));
    EXPECT_EQ(w().ChipAddress, QStringLiteral("11110000"));
    EXPECT_EQ(label(0), QStringLiteral("11110000")) << "the label shows the address held";
    w().results();
    EXPECT_EQ(label(0), QStringLiteral("11110000"));
    EXPECT_EQ(w().ChipAddress, QStringLiteral("11110000"));
    w().activate();
    const size_t before = picture().log().size();
    w().Timer1().fire();
    // Its top bits 11 pick RAM, whose legend is read at the RAM legend box (365, 23) plus (5, 2).
    EXPECT_EQ(textOf(370, 25, 1.21f, before), QStringLiteral("1  1 = Random Access Memory."));
}

TEST_F(InstructionsWindowTest, TheSelectionsOutliveSetUpsAndClosing)
{
    open(2);
    // Read is selected and a clock tick raises ClockPhase; neither set-ups nor unloading may reset
    // them.
    click(0);
    w().Timer2().fire();
    EXPECT_TRUE(w().ReadSelected);
    EXPECT_TRUE(w().ClockPhase);
    open(0);
    open(2);
    w().Unload();
    ASSERT_FALSE(w().isLoaded());
    // Ticks that arrive after Unload must not load the window again.
    w().Timer1_Timer();
    w().Timer2_Timer();
    EXPECT_FALSE(w().isLoaded()) << "a late tick does not load the window";
    open(2);
    // On reopening, the read selection and the clock phase are kept, RAM stays unselected and the
    // code reads 00.
    EXPECT_TRUE(w().ReadSelected);
    EXPECT_FALSE(w().RamSelected);
    EXPECT_TRUE(w().ClockPhase);
    EXPECT_EQ(w().OperationCode, QStringLiteral("00"));
}

TEST_F(InstructionsWindowTest, EverySubTopicHasFourParagraphsOfTheory)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        open(subTopic);
        w().TheoryButton();
        // Each of the four paragraph texts must hold more than 20 characters.
        for (const QString* text :
            { &Shared.TheoryText1, &Shared.TheoryText2, &Shared.TheoryText3, &Shared.TheoryText4 })
            EXPECT_GT(text->size(), 20) << subTopic;
        EXPECT_EQ(Theory::instance().Caption(), w().Caption());
    }
}

// Pictures after a few ticks of the clock and of the blink, for a person to look at.
TEST_F(InstructionsWindowTest, PicturesAfterTicksOfTheClockAndTheBlink)
{
    open(2);
    click(0);
    click(1);
    w().activate();
    // Three full clock cycles with read and RAM selected, each saved to the test output directory;
    // then the blink's highlight and restore for the ROM address 01110101.
    for (int tick = 0; tick < 3; ++tick) {
        w().Timer1().fire();
        w().Timer2().fire();
        EXPECT_TRUE(picture().saveImage(testOutputDir() + QStringLiteral("/instructions-clock-%1.png").arg(tick)));
    }
    open(3);
    enter(0, QStringLiteral("01110101"));
    w().Timer1().fire();
    EXPECT_TRUE(picture().saveImage(testOutputDir() + QStringLiteral("/instructions-chip-highlight.png")));
    w().Timer2().fire();
    EXPECT_TRUE(picture().saveImage(testOutputDir() + QStringLiteral("/instructions-chip-restored.png")));
}

} // namespace

} // namespace TEST_FILE

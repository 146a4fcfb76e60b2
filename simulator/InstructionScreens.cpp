/*
 * Draws one instruction screen: the heading from ScreenTable, the CPU state, and then the
 * instruction table. The table step draws the memory view, the description box and a framed table
 * with a row for each mode. It then settles Shared.ModeNumber for this instruction before the
 * worked example, the inverted row band and the example program's button captions, all of which
 * read it. SetInstructionButtons works on Shared.CurrentForm, so that must be the window whose
 * buttons are captioned.
 */
#include "simulator/InstructionScreens.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "common/TopicWindow.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "simulator/AddressingExample.h"
#include "simulator/CpuDisplay.h"
#include "simulator/RamView.h"
#include "simulator/core/ExampleProgram.h"
#include "simulator/core/ModeRows.h"
#include "simulator/core/OpCodeTable.h"

#include <QScopeGuard>

namespace {

struct ScreenTexts {
    const char* caption;
    const char* description1;
    const char* description2;
};

// In the order of the instructions (and sub-topics).
constexpr ScreenTexts ScreenTable[] = {
    { "LDA Load the Accumulator.", "LDA. Data replaces previous", "accumulator contents." },
    { "STA Store Accumulator in Memory.", "STA. Stores the accumulator", "contents at selected address." },
    { "ADC Add with Carry.", "ADC. Adds content of specified", "address to Accumulator with carry" },
    { "AND Logical AND.", "AND. Logical AND accumulator", "and specified data or address." },
    { "ORA Inclusive OR with Accumulator.", "ORA. Logical OR accumulator", "and specified data or address." },
    { "EOR Exclusive OR.", "EOR. Logical Exclusive OR accum", "and specified data or address." },
    { "CMP Compare Accumulator.", "CMP. Compares accumulator with", "specified data, sets flags." },
    { "SBC Subtract with Carry.", "SBC. Subtracts content of specified", "address from accum with borrrow." },
    { "LDX Load the X Register.", "LDX. Data replaces previous", "X Register contents." },
    { "LDY Load the Y Register.", "LDY. Data replaces previous", "Y Register contents." },
    { "STX Store X in Memory.", "STX. Stores the X Register", "contents at selected address." },
    { "STY Store Y in Memory.", "STY. Stores the Y Register", "contents at selected address." },
};

constexpr int32_t TableText = 14;
constexpr int32_t TableFill = 5;
constexpr int32_t RowMark = 13;
constexpr int16_t TableTextSize = 8;
constexpr int16_t TableFirstRowY = 217;
constexpr int16_t TableRowStep = 10;

// The columns of a row, left to right.
constexpr int16_t MnemonicX = 40;
constexpr int16_t OperandX = 70;
constexpr int16_t OpCodeX = 150;
constexpr int16_t Byte2X = 235;
constexpr int16_t Byte3X = 295;
constexpr int16_t ModeNameX = 370;

const QString TableHeading = QStringLiteral("Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.   Address Mode");

void printTableText(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    // Every table text is size 8, not bold and plain.
    PrintText(x, y, text, colour, TableTextSize, vb::False, TextStylePlain);
}

void drawDescriptionBox(const QString& Description1, const QString& Description2)
{
    DrawBox(0, 225, 165, BoxRelative, 230, 25, 0, QStringLiteral("BFS"));
    DrawBox(0, 225, 165, BoxRelative, 230, 25, 15, QStringLiteral("B"));
    printTableText(230, 167, Description1, 15);
    printTableText(264, 177, Description2, 15);
}

void drawTableFrame()
{
    DrawBox(0, 30, 200, BoxRelative, 420, 100, TableFill, QStringLiteral("BFS"));
    DrawBox(0, 30, 200, BoxRelative, 420, 100, TableText, QStringLiteral("B"));
    // With no option letters and BoxAbsolute, this draws the heading's underline from (30, 215) to
    // (450, 215), which is the frame's right edge, since the relative frame spans 420 from x 30.
    DrawBox(0, 30, 215, BoxAbsolute, 450, 215, TableText, QString());
    printTableText(40, 202, TableHeading, TableText);
}

// An absent row prints a blank mnemonic and operand and nothing else.
void drawModeRow(Instruction instruction, int32_t mode)
{
    // Mode 1 sits at 217 and each further mode 10 lower, so mode 8 is at 287, inside the frame
    // that ends at 300.
    const int16_t y = int16_t(TableFirstRowY + TableRowStep * (mode - 1));
    const QString code = opCode(instruction, mode);
    const bool present = !code.isEmpty();
    // modeRow is asked only for a mode that has an op-code; otherwise the default row is printed.
    const ModeRow row = present ? modeRow(instruction, mode) : ModeRow {};
    const QString blank = QStringLiteral(" ");
    printTableText(MnemonicX, y, present ? mnemonic(instruction) : blank, TableText);
    printTableText(OperandX, y, present ? row.operandLabel : blank, TableText);
    printTableText(OpCodeX, y, code, TableText);
    printTableText(Byte2X, y, row.byte2, TableText);
    printTableText(Byte3X, y, row.byte3, TableText);
    printTableText(ModeNameX, y, row.modeName, TableText);
}

// The current row inverted (not-xor pen) over the table: the yellow texts stay
// readable. The picture goes back to copy pen even when the band fails.
void markCurrentRow(int32_t mode)
{
    vb::PictureBox& picture = drawingPicture();
    // The guard restores copy pen when the function leaves, including when DrawBox throws.
    const auto copyPenAgain = qScopeGuard([&picture] { picture.setDrawMode(vb::DrawMode::CopyPen); });
    picture.setDrawMode(vb::DrawMode::NotXorPen);
    // The band starts one unit below its row's text: mode 1 gives 218, and mode 8 runs from 288 to
    // 298. x 32 and width 417 keep it inside the frame's border.
    DrawBox(0, 32, float(10 * mode + 208), BoxRelative, 417, 10, RowMark, QStringLiteral("BF"));
}

} // namespace

void DrawInstructionScreen(TopicTemplate& window, Instruction instruction)
{
    // Indexed by the instruction's number, so ScreenTable must keep the Instruction order with one
    // entry for each.
    const ScreenTexts& texts = ScreenTable[int(instruction)];
    vb::skip([&] { window.setHeading(QString::fromLatin1(texts.caption)); });
    vb::skip(DrawCpuState);
    vb::skip([&] {
        // The returned mode is stored again; if the table step fails, this assignment is skipped
        // and Shared.ModeNumber keeps what the table had set before failing.
        Shared.ModeNumber = DrawInstructionTable(
            QString::fromLatin1(texts.description1), QString::fromLatin1(texts.description2), instruction);
    });
}

int32_t DrawInstructionTable(const QString& Description1, const QString& Description2, Instruction instruction)
{
    DrawRamView();
    drawDescriptionBox(Description1, Description2);
    drawTableFrame();
    for (int32_t mode = 1; mode <= ModeRowCount; ++mode)
        drawModeRow(instruction, mode);
    // Settled before the example, the band and the example lines, which all use it; an unchecked
    // number could place the band outside the table.
    Shared.ModeNumber = validatedMode(instruction, Shared.ModeNumber);
    DrawAddressingExample(Shared.ModeNumber);
    markCurrentRow(Shared.ModeNumber);
    const ExampleLines lines = exampleLines(instruction, Shared.ModeNumber);
    SetInstructionButtons(lines[0], lines[1], lines[2]);
    return Shared.ModeNumber;
}

void SetInstructionButtons(const QString& Line1, const QString& Line2, const QString& Line3)
{
    TopicWindow* form = Shared.CurrentForm;
    auto* buttons = form ? form->SelectButton() : nullptr;
    // Fails before anything is changed when there is no current form or it has no buttons.
    if (!buttons)
        throw vb::VbError(vb::InvalidCall);
    // LastInput ends as the number of non-empty lines minus one: lines "A", "" and "C" give 1, and
    // three empty lines leave -1.
    Shared.LastInput = -1;
    const QString lines[] = { Line1, Line2, Line3 };
    // All three captions are set, so an empty line clears the caption it replaces.
    for (int i = 0; i < 3; ++i)
        (*buttons)(i).setCaption(lines[i]);
    for (const QString& line : lines)
        if (!line.isEmpty())
            ++Shared.LastInput;
    ShowSelectButtons(3);
}

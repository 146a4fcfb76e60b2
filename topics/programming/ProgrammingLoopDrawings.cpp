// The drawings of select case, the two loops and procedures, and the two
// animation steps the window's timer draws.
#include "topics/programming/ComputerProgramming.h"
#include "topics/programming/ProgrammingDrawings.h"

#include "common/Colours.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

namespace {

// Packs red 152, green 220 and blue 243 as red + green × 256 + blue × 65536, the layout of the
// other literal colours in this file. `Lit` is the palette number given to lit segments, lit LEDs
// and the chosen case's symbols.
constexpr int32_t HighlightColour = 152 + 220 * 256 + 243 * 65536;
constexpr int32_t Lit = 12;

// A wrapper that lets each drawing pass its rows of placed text as one inline brace list.
void printLoopRows(std::initializer_list<PlacedText> rows)
{
    printPlacedTexts(rows);
}

// The output line starts under its heading, or, for a principal too long for
// that, ends this far inside the picture's right edge.
constexpr int SelectCaseOutputX = 340;
// Example: with a picture 700 wide, no draw offset and a 400-wide line, the room is 700 − 0 − 8 −
// 400 = 292. The line then starts at x 292 instead of 340.
constexpr int SelectCaseOutputMargin = 8;

// Takes the smaller of 340 and the x at which the text, printed at size 7, would end 8 units
// inside the picture's right edge. A short line therefore starts under its heading, and a long one
// is pulled left to fit.
int16_t selectCaseOutputX(ComputerProgramming& window, const QString& output)
{
    int16_t x = SelectCaseOutputX;
    vb::skip([&] {
        const double room = double(window.Picture1()->ScaleWidth()) - Shared.DrawOffsetX - SelectCaseOutputMargin
            - printedTextWidth(output, 7, false);
        x = vb::CInt(std::min(double(SelectCaseOutputX), room));
    });
    return x;
}

} // namespace

// Applies the listing's cases to principal / 1000. For example, 5000 gives 5, case 1 and interest
// 250; 15000 gives 15, case 2 and 1500; 34000 gives 34, case 3 and 5100. A principal of 9500
// (ratio 9.5), 19500 (19.5) or any negative value matches no case, giving interest 0 and case 0.
SelectCaseResult SelectInterestCase(float principal)
{
    const float ratio = principal / 1000.0f;
    if (ratio >= 0 && ratio <= 9)
        return { principal * 0.05f, 1 };
    if (ratio >= 10 && ratio <= 19)
        return { principal * 0.10f, 2 };
    if (ratio >= 20)
        return { principal * 0.15f, 3 };
    return { 0, 0 };
}

// Writes both amounts after a pound sign with the "#.00" format, so each shows two decimal places.
QString SelectCaseOutputLine(float principal, float interest)
{
    return QStringLiteral("Interest Added to \u00a3") + vb::Format(principal, QStringLiteral("#.00"))
        + QStringLiteral(" = \u00a3") + vb::Format(interest, QStringLiteral("#.00"));
}

void DrawSelectCase(ComputerProgramming& window)
{
    // Button 0 is captioned RUN.
    CaptionTrigger(window, 0, QStringLiteral("RUN"));
    const SelectCaseResult chosen = SelectInterestCase(window.Principal);
    // No case matches between the ranges: the bar goes below the picture.
    static const int highlightRows[] = { 2000, 70, 110, 150 };
    const int row = highlightRows[chosen.caseNumber];
    // Gives `Lit` to the chosen case's decision, arrow and block, and 0 to the others. Case 0
    // therefore leaves all three in colour 0.
    const auto caseColour = [&](int n) { return chosen.caseNumber == n ? Lit : 0; };
    // The panel is drawn first and the highlight bar second, so the bar lies on the panel and the
    // listing text printed next stays on top of both.
    DrawListingPanel(250);
    vb::skip(DrawBox, 0, 350, row + 5, BoxRelative, 180, 40, HighlightColour, QStringLiteral("BF"));
    printLoopRows({ { 300, 40, "REM To calculate interest on \u00a3000's borrowed.", 2, 8 },
        { 300, 60, "Select Case    Principal / 1000", 1, 8 }, { 550, 60, ":REM Test expression.", 2, 8 },
        { 355, 80, "Case 0 To 9", 1, 8 }, { 375, 100, "Interest = Principal \u00d7 0.05", 1, 8 },
        { 550, 100, ":REM 5%", 2, 8 }, { 355, 120, "Case 10 To 19", 1, 8 },
        { 375, 140, "Interest = Principal \u00d7 0.10", 1, 8 }, { 550, 140, ":REM 10%", 2, 8 },
        { 355, 160, "Case >= 20", 1, 8 }, { 375, 180, "Interest = Principal \u00d7 0.15", 1, 8 },
        { 550, 180, ":REM 15%", 2, 8 }, { 300, 200, "End Select", 1, 8 },
        { 290, 220, "PRINT \"Interest Added to \" + str(Principal) & \" = \" + str(Interest).", 1, 7 },
        { 340, 300, "Two numeric variables named 'Principal' and 'Interest'.", 12, 8 } });
    DrawFlowchartPanel(180, 80, 27);
    vb::skip(
        DrawCommands, 115, 97, QStringLiteral("c0 r10 br105 r20 nd175 d60 l20 bl105 l10 bd60 r10 br105 r20 d58 l120"));
    ComputerProgramming::DrawFlowchartSymbol(
        80, 15, QStringLiteral("ComputerProcess"), QStringLiteral("Test"), QStringLiteral("Expression"), 0);
    static const char* const caseLabels[] = { "0 - 9", "10 - 19", ">= 20" };
    // The case symbols stand at y = 75 + 60 (n − 1), which is 75, 135 and 195. Each block is drawn
    // 3 lower at x 180, and the arrowhead between them sits at y + 22.
    for (int n = 1; n <= 3; ++n) {
        const int16_t y = int16_t(75 + 60 * (n - 1));
        ComputerProgramming::DrawFlowchartSymbol(80, y, QStringLiteral("Decision"), QStringLiteral("Case"),
            QString::fromLatin1(caseLabels[n - 1]), caseColour(n));
        vb::skip(DrawArrowheadRight, 129, y + 22, caseColour(n), 5);
        ComputerProgramming::DrawFlowchartSymbol(180, int16_t(y + 3), QStringLiteral("ComputerProcess"),
            QStringLiteral("Statement"), QStringLiteral("Block %1.").arg(n), caseColour(n));
    }
    ComputerProgramming::DrawFlowchartSymbol(
        80, 255, QStringLiteral("ComputerProcess"), QStringLiteral("End Select"), QString(), 0);
    // These points are the tops of the three decision symbols, where the flow line enters each
    // one.
    for (int y : { 75, 135, 195 })
        vb::skip(DrawArrowheadDown, 80, y, 0, 6);
    vb::skip(DrawArrowheadLeft, 130, 275, 0, 5);
    vb::skip(PrintText, 340, 265, QStringLiteral("Print Output."), 5, 7, vb::False, TextStyleUnderline);
    // The printed interest comes from the same choice as the highlight, so a principal in a gap
    // between ranges prints an interest of 0.00.
    const QString output = SelectCaseOutputLine(window.Principal, chosen.interest);
    vb::skip(PrintText, selectCaseOutputX(window, output), 285, output, 5, 7, vb::False, TextStylePlain);
    printLoopRows({ { 460, 265, "Example inputs \u00a334000, \u00a35000, \u00a315000", 8, 7 } });
}

void DrawForNextLoop(ComputerProgramming& window)
{
    CaptionTrigger(window, 0, QStringLiteral("RUN"));
    DrawListingPanel(180);
    printLoopRows({ { 300, 40, "REM To increment an LED display.", 2, 8 } });
    // The Step text follows `StepTwo`, and button 1 is captioned with the other step, the one not
    // currently shown.
    vb::skip(PrintText, 300, 60,
        window.StepTwo ? QStringLiteral("For Count = 0 To 9  Step 2") : QStringLiteral("For Count = 0 To 9  Step 1"), 1,
        8, vb::False, TextStylePlain);
    CaptionTrigger(window, 1, window.StepTwo ? QStringLiteral("Step 1") : QStringLiteral("Step 2"));
    printLoopRows({ { 480, 60, ":REM variable 'Count' as counter.", 2, 8 },
        { 355, 80, "[Program code to drive LED switching.]", 4, 8 }, { 300, 100, "Next Count", 1, 8 },
        { 480, 100, ":REM loop back.", 2, 8 }, { 355, 120, "[Continue.]", 4, 8 } });
    DrawFlowchartPanel(180, 80, 27);
    // The loop-back line starts at (130, 85), beside the FOR...Next symbol, and runs right, down
    // past the decision and back left. The arrowhead at its start points into the FOR...Next
    // symbol.
    vb::skip(DrawCommands, 130, 85, QStringLiteral("c0 r60 d152 l72"));
    vb::skip(DrawArrowheadLeft, 130, 85, 0, 7);
    static const FlowchartSymbolRow symbols[] = {
        { 80, 15, "ComputerProcess", "Set counter limit", "Increment value" },
        { 80, 65, "ComputerProcess", "FOR...Next", "Statement" },
        { 80, 115, "ComputerProcess", "Program LED", " Segments" },
        { 80, 165, "ComputerProcess", "Increment", "Counter" },
        { 80, 215, "Decision", "Upper", "Limit?" },
        { 80, 265, "ComputerProcess", "Continue", "Program" },
    };
    DrawFlowchartSymbols(symbols);
    // The YES and NO labels sit below and right of the Upper Limit decision at (80, 215).
    printLoopRows({ { 40, 250, "YES", 0, 8 }, { 120, 225, "NO", 0, 8 } });
}

void DrawDoUntilLoop(ComputerProgramming& window)
{
    (void)window;
    DrawListingPanel(160);
    printLoopRows({ { 300, 40, "REM To demonstrate Do...Loop", 2, 8 }, { 300, 60, "Do", 1, 8 },
        { 480, 60, ":REM start of Do routine.", 2, 8 }, { 355, 80, "[Program code to drive LED switching", 4, 8 },
        { 355, 100, "and increment counter variable.]", 4, 8 }, { 300, 120, "Loop Until STOP = TRUE", 1, 8 },
        { 480, 120, ":REM loop back if Stop = FALSE.", 2, 8 }, { 300, 140, "End", 1, 8 } });
    DrawFlowchartPanel(180, 80, 27);
    vb::skip(DrawCommands, 130, 75, QStringLiteral("c0 r60 d152 l72"));
    vb::skip(DrawArrowheadLeft, 130, 75, 0, 7);
    static const FlowchartSymbolRow symbols[] = {
        { 80, 25, "StartEnd", "Start" },
        { 80, 55, "ComputerProcess", "Do", "Statement" },
        { 80, 105, "ComputerProcess", "Switch", "LEDs" },
        { 80, 155, "ComputerProcess", "Increment", "Counter" },
        { 80, 205, "Decision", "Is", "Stop?" },
        { 80, 270, "StartEnd", "Stop" },
    };
    DrawFlowchartSymbols(symbols);
    printLoopRows({ { 40, 245, "YES", 0, 8 }, { 120, 210, "NO", 0, 8 } });
    // This filled box spans x 320 to 480 and y 188 to 313, which contains the LED ring of radius
    // 60 centred at (400, 250).
    vb::skip(DrawBox, 0, 320, 188, BoxRelative, 160, 125, 0, QStringLiteral("BF"));
    printLoopRows({ { 516, 210, "Objective. To program", 6, 8, true }, { 542, 225, "a circular array of", 6, 8, true },
        { 520, 240, "Light Emitting Diodes.", 6, 8, true } });
    // A negative angle draws the ring with every LED unlit.
    DrawLedRing(-1);
}

namespace {

// The centre of the LED ring, shared by the ring outline and each LED.
constexpr int16_t RingX = 400;
constexpr int16_t RingY = 250;

// DrawLedAtAngle draws a colour-0 spoke and leaves the current point at the LED. Two filled
// circles are then drawn there: an outer one of radius 8 in palette 8, and an inner one of radius
// 5 in `Lit` or 7. Fill style 0 (solid) stays set after this; DrawLedRing resets it.
void drawLed(float angle, bool lit)
{
    DrawLedAtAngle(RingX, RingY, 50, angle, 0);
    vb::PictureBox* picture = Shared.CurrentPicture;
    const float x = picture->CurrentX(), y = picture->CurrentY();
    picture->setFillStyle(0);
    picture->setFillColor(paletteColour(8));
    picture->Circle(x, y, 8, paletteColour(8));
    picture->setFillColor(paletteColour(lit ? Lit : 7));
    picture->Circle(x, y, 5, paletteColour(lit ? Lit : 7));
}

} // namespace

// The horizontal offset is stretched by 1.3, so the ring is wider than it is tall. The vertical
// offset is negated because y grows downwards, which puts 90° at the top. Angles 90 and 270 are
// set directly so that dx is exactly 0 there. For example, angle 0 with radius 50 gives dx 65, dy
// 0, and angle 45 gives about dx 46, dy −35.
void DrawLedAtAngle(int16_t X, int16_t Y, int16_t Radius, float Angle, int32_t Colour)
{
    float dx = 0, dy = 0;
    if (Angle == 90) {
        dy = -Radius;
    } else if (Angle == 270) {
        dy = Radius;
    } else {
        dx = std::cos(Angle * DegreesToRadians) * Radius * 1.3f;
        dy = -std::sin(Angle * DegreesToRadians) * Radius;
    }
    // This is a relative box with no style, so it draws a single line from (X, Y) to the LED
    // point.
    DrawBox(0, X, Y, BoxRelative, dx, dy, Colour, QString());
}

// litAngle below 0: every LED unlit.
void DrawLedRing(float litAngle)
{
    float aspect = 0;
    vb::skip(DrawCircle, 0, RingX, RingY, 60, 0, 0, 0, vb::ByRef<float>(aspect));
    // The angles run 0, 45, …, 360, which gives nine calls for eight positions, since 0 and 360
    // fall on the same LED.
    for (int a = 0; a <= 360; a += 45)
        vb::skip(drawLed, float(a), false);
    // The lit LED is drawn after all the unlit ones, so it covers the unlit LED at that angle.
    if (litAngle >= 0)
        vb::skip(drawLed, litAngle, true);
    // Sets fill style 1 again after drawLed left it at 0.
    vb::skip([] { Shared.CurrentPicture->setFillStyle(1); });
}

std::array<bool, 7> LitSegments(int digit)
{
    // top, middle, bottom, upper left, upper right, lower left, lower right
    static constexpr std::array<std::array<bool, 7>, 10> lit = { {
        { 1, 0, 1, 1, 1, 1, 1 },
        { 0, 0, 0, 0, 1, 0, 1 },
        { 1, 1, 1, 0, 1, 1, 0 },
        { 1, 1, 1, 0, 1, 0, 1 },
        { 0, 1, 0, 1, 1, 0, 1 },
        { 1, 1, 1, 1, 0, 0, 1 },
        { 0, 1, 1, 1, 0, 1, 1 },
        { 1, 0, 0, 0, 1, 0, 1 },
        { 1, 1, 1, 1, 1, 1, 1 },
        { 1, 1, 0, 1, 1, 0, 1 },
    } };
    // A digit outside 0 to 9 gets all seven segments false, which draws a blank digit. For
    // example, 1 lights only the two right-hand segments.
    return digit >= 0 && digit <= 9 ? lit[size_t(digit)] : std::array<bool, 7> {};
}

void DrawSevenSegmentDigit(int digit)
{
    struct Segment {
        int16_t x, y, width, height;
    };
    // The entries follow the order of LitSegments. The three horizontal bars are 50 by 8 at x 580
    // and y 210, 250 and 290. The vertical bars are 8 by 32, at x 568 on the left and 634 on the
    // right, with tops at y 218 and 258. All of them fit inside the 90 by 100 background box at
    // (560, 203).
    static constexpr Segment segments[7] = {
        { 580, 210, 50, 8 },
        { 580, 250, 50, 8 },
        { 580, 290, 50, 8 },
        { 568, 218, 8, 32 },
        { 634, 218, 8, 32 },
        { 568, 258, 8, 32 },
        { 634, 258, 8, 32 },
    };
    vb::skip(PrintText, 300, 250, QStringLiteral("Seven Segment LED Display."), 6, 10, vb::True, TextStylePlain);
    vb::skip(DrawBox, 0, 560, 203, BoxRelative, 90, 100, 3, QStringLiteral("BF"));
    const auto lit = LitSegments(digit);
    // Each segment is filled with `Lit` when it is on and with palette 7 when it is off.
    for (size_t i = 0; i < 7; ++i)
        vb::skip(DrawBox, 0, segments[i].x, segments[i].y, BoxRelative, segments[i].width, segments[i].height,
            lit[i] ? Lit : 7, QStringLiteral("BF"));
}

void DrawProcedures(ComputerProgramming& window)
{
    CaptionTrigger(window, 0, QStringLiteral("RUN"));
    // The generator is reseeded on each drawing, so each redraw can show new values.
    vb::Randomize();
    // Rnd lies in [0, 1), so Int(8 × Rnd + 1) is a whole number from 1 to 8. The sum C is
    // therefore at most 16 and the product D at most 64.
    const auto draw = [] { return int16_t(vb::Int(8 * vb::Rnd() + 1)); };
    const int16_t a = draw();
    const int16_t b = draw();
    const int16_t c = int16_t(a + b);
    const int16_t d = int16_t(a * b);
    // Each panel is drawn twice: first 5 units right and down in palette 8, then in its own
    // colour. The first box shows as a shadow along the lower right.
    vb::skip(DrawBox, 0, 25, 10, BoxRelative, 320, 100, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 20, 5, BoxRelative, 320, 100, 144 + 251 * 256 + 165 * 65536, QStringLiteral("BF"));
    printLoopRows({ { 235, 12, "Main Program.", 0, 8, true, true }, { 40, 20, "Call   AddNo (A, B)", 1, 8 },
        { 40, 40, "D = MultNo (A, B)", 1, 8 }, { 40, 60, "PRINT \"Results.   D = \" + str(D)", 1, 8 } });
    vb::skip(DrawBox, 0, 25, 130, BoxRelative, 320, 120, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 20, 125, BoxRelative, 320, 120, 244 + 151 * 256 + 165 * 65536, QStringLiteral("BF"));
    printLoopRows({ { 220, 132, "Sub Procedure.", 0, 8, true, true }, { 40, 150, "Sub AddNo (A, B)", 1, 8 },
        { 60, 170, "C = A + B", 1, 8 }, { 60, 190, "PRINT \"Results.   C = \" + str(C) ", 1, 8 },
        { 40, 210, "End Sub", 1, 8 } });
    vb::skip(DrawBox, 0, 370, 130, BoxRelative, 320, 120, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 365, 125, BoxRelative, 320, 120, 242 + 222 * 256 + 153 * 65536, QStringLiteral("BF"));
    printLoopRows({ { 530, 132, "Function Procedure.", 0, 8, true, true }, { 385, 150, "Function MultNo (A, B)", 1, 8 },
        { 405, 170, "MultNo = A \u00d7 B", 1, 8 }, { 385, 190, "End Function", 1, 8 },
        { 420, 25, "Summary.", 2, 8, true, true }, { 420, 40, "Sub: Program block of statements.", 2, 7 },
        { 420, 55, "Function: Program block of statements, which", 2, 7 },
        { 420, 70, "also returns a value to calling program.", 2, 7 },
        { 420, 255, "Dimensioned Variables  A, B, C and D.", 9, 7, true, true },
        { 420, 270, "Assign random values between 1 and 9 to ", 12, 7 },
        { 420, 285, "A and B. Store Results in C and D.", 12, 7 } });
    vb::skip(PrintText, 420, 300, QStringLiteral("A = %1 : B = %2").arg(a).arg(b), 12, 7, vb::False, TextStylePlain);
    printLoopRows({ { 70, 265, "Print Output.", 6, 8, true, true } });
    vb::skip(PrintText, 70, 285, QStringLiteral("Results.   C = %1").arg(c), 4, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 70, 300, QStringLiteral("Results.   D = %1").arg(d), 1, 8, vb::False, TextStylePlain);
    // The blue and red lines lead from the listing to the two printed results. The arrowheads at y
    // 290 and 305 use colours 4 and 1, the same colours as the C and D result lines they point to.
    vb::skip(DrawCommands, 35, 65, QStringLiteral("c1 l30 d240 r60 bu15 c4 l50 u95 r40"));
    vb::skip(DrawArrowheadRight, 67, 290, 4, 7);
    vb::skip(DrawArrowheadRight, 67, 305, 1, 7);
}

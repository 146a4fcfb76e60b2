#pragma once
// The ten drawings of the programming window and the pieces they share: the
// listing panel, the flowchart panel, rows of flowchart symbols, and the two
// animation steps a timer tick draws. Each drawing reads the window's values
// and draws on the current picture; its fixed texts are rows of data.

#include "common/PlacedTexts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

class ComputerProgramming;

// The multiplication sign and the quotation mark of the listings.
inline const QString TimesSign = QString(QChar(0xD7));
inline const QString Quote = QStringLiteral("\"");

// The light-cyan listing panel with its shadow and heading, `height` high.
void DrawListingPanel(int16_t height);
// The pale-yellow flowchart panel with its heading at x `headingX`, and the
// black flow line 240 long down from (flowX, flowY).
void DrawFlowchartPanel(int16_t headingX, int16_t flowX, int16_t flowY);

struct FlowchartSymbolRow {
    int16_t x = 0;
    int16_t y = 0;
    const char* kind = "";
    const char* text1 = "";
    const char* text2 = "";
    int32_t colour = 0;
};
void DrawFlowchartSymbols(std::span<const FlowchartSymbolRow> symbols);

// A button caption set by a drawing.
void CaptionTrigger(ComputerProgramming& window, int index, const QString& caption);

void DrawProgrammingStructure(ComputerProgramming& window);
void DrawConstantValues(ComputerProgramming& window);
void DrawDataTypes(ComputerProgramming& window);
void DrawDataStrings(ComputerProgramming& window);
void DrawCharacterStrings(ComputerProgramming& window);
void DrawConditionalBranching(ComputerProgramming& window);
void DrawSelectCase(ComputerProgramming& window);
void DrawForNextLoop(ComputerProgramming& window);
void DrawDoUntilLoop(ComputerProgramming& window);
void DrawProcedures(ComputerProgramming& window);

// The output line of the select-case example for a principal; the interest
// the matching case gives (0 when none matches) and the row it highlights.
struct SelectCaseResult {
    float interest = 0;
    int caseNumber = 0; // 1 to 3; 0 when the principal falls between the ranges
};
SelectCaseResult SelectInterestCase(float principal);
QString SelectCaseOutputLine(float principal, float interest);

// The data-type examples in their text forms, in the order of the types; the
// date written day/month/year whatever the locale.
QStringList DataTypeExampleTexts(const ComputerProgramming& window);
QString DataTypeDateText(const QDate& date);

// The name-list example's two results.
QString JoinedNames();
QString JoinedNamesWithCommas();

// The timer's steps: one digit of the seven-segment display, and the ring of
// LEDs with one lit.
void DrawSevenSegmentDigit(int digit);
void DrawLedRing(float litAngle);
// A line from (X, Y) to the LED at Angle degrees on the ring (the current
// point is left there).
void DrawLedAtAngle(int16_t X, int16_t Y, int16_t Radius, float Angle, int32_t Colour);
// The seven segments lit for a digit 0 to 9: top, middle, bottom, upper left,
// upper right, lower left, lower right.
std::array<bool, 7> LitSegments(int digit);

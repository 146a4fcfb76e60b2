/*
 * Draws the example band under the op-code table: a filled box in colour 15 from (5, 305) to (640,
 * 334), then the line for the chosen addressing mode.
 */
#include "simulator/AddressingExample.h"

#include "common/Drawing.h"
#include "common/TextPrimitives.h"

namespace {

constexpr const char* Examples[] = {
    "addr(0504h) = 56h : LDA = C2h : addr(1234h).",
    "addr(0010) = AAh : zpage(10h) : LDA = C2h.",
    "data = BCh.",
    "addr(0504h) = 34h : LDX = 04h : addr,X = 0500h.",
    "addr(0500h) = 34h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h.",
    "addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h.",
    "addr(0090h) = 00h : addr(0091h) = 05h : addr(0504h) = 56h : LDY = 04h. : (zpage),Y = 90h.",
    "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h.",
};
// This count must equal the size of Examples; Mode 1 reads Examples[0] and Mode 8 reads
// Examples[7].
constexpr int32_t ModeCount = 8;

} // namespace

void DrawAddressingExample(int32_t Mode)
{
    DrawBox(0, 5, 305, BoxAbsolute, 640, 334, 15, QStringLiteral("BF"));
    // Any other mode skips the print, so the freshly filled band stays empty.
    if (Mode >= 1 && Mode <= ModeCount)
        PrintText(6, 305, QString::fromLatin1(Examples[Mode - 1]), 1, 8, vb::False, TextStylePlain);
}

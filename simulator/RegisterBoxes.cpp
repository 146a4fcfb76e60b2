/*
 * Paints one of the four register boxes from a fixed layout table. layoutOf picks the layout row
 * by the RegisterBox value, and that row's text function reads the simulated machine.
 * paintRegisterBox then draws the shadowed fill, the outline, the title, the value, and the
 * decimal and binary lines, in that order.
 */
#include "simulator/RegisterBoxes.h"

#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "simulator/core/Machine.h"
#include "simulator/core/RegisterTexts.h"

namespace {

constexpr float BoxWidth = 180;
constexpr float BoxHeight = 55;
constexpr int16_t ValueSize = 10;
// The binary digits follow "Binary = " at this distance.
constexpr int16_t BinaryGap = 10;

struct RegisterBoxLayout {
    float x, y; // corner
    int32_t fill, outline, text; // colour numbers
    const char* title;
    int16_t titleX, titleY;
    int16_t valueX, valueY;
    int16_t decimalX, decimalY;
    int16_t binaryX, binaryY;
    int16_t titleSize, textSize;
    // The box's texts; they carry its binary width (8, or 16 for the counter).
    RegisterTexts (*texts)(const Machine&);
};

const RegisterBoxLayout& layoutOf(RegisterBox box)
{
    // Rows follow the order Accumulator, XRegister, YRegister, ProgramCounter, because the enum
    // value indexes this array directly. The counter's box sits in a second column at x 260 and
    // uses a smaller text size of 7.
    static const RegisterBoxLayout layouts[] = {
        { 30, 23, 14, 4, 4, "Accumulator.", 40, 26, 80, 37, 40, 53, 40, 63, 8, 8, accumulatorTexts },
        { 30, 82, 11, 12, 12, "X Index Register.", 40, 85, 80, 96, 40, 112, 40, 122, 8, 8, xRegisterTexts },
        { 30, 141, 10, 2, 2, "Y Index Register.", 40, 144, 80, 155, 40, 171, 40, 181, 8, 8, yRegisterTexts },
        { 260, 30, 12, 5, 15, "Program Counter.", 270, 33, 310, 44, 263, 60, 263, 70, 8, 7, programCounterTexts },
    };
    return layouts[int(box)];
}

} // namespace

void paintRegisterBox(RegisterBox box)
{
    const RegisterBoxLayout& l = layoutOf(box);
    const RegisterTexts texts = l.texts(simMachine());
    // The fill goes down before the outline, so the outline stays visible over it.
    DrawBox(0, l.x, l.y, BoxRelative, BoxWidth, BoxHeight, l.fill, QStringLiteral("BFS"));
    DrawBox(0, l.x, l.y, BoxRelative, BoxWidth, BoxHeight, l.outline, QStringLiteral("B"));
    PrintText(l.titleX, l.titleY, QString::fromLatin1(l.title), l.text, l.titleSize, vb::False, TextStylePlain);
    PrintText(l.valueX, l.valueY, texts.value, l.text, ValueSize, vb::True, TextStylePlain);
    PrintText(l.decimalX, l.decimalY, QStringLiteral("Decimal = ") + texts.decimal, l.text, l.textSize, vb::False,
        TextStylePlain);
    PrintText(l.binaryX, l.binaryY, QStringLiteral("Binary = "), l.text, l.textSize, vb::False, TextStylePlain);
    // The digits start BinaryGap beyond the picture's current x as the label print leaves it, so
    // they follow "Binary = " whatever width that label took.
    PrintTextStyled(Shared.CurrentPicture->CurrentX() + BinaryGap, l.binaryY, texts.binary, l.text, l.textSize,
        vb::False, TextStylePlain);
}

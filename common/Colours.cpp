#include "common/Colours.h"

#include "platform/vbrt.h"

#include <array>

namespace {

constexpr std::array<QRgb, 16> Palette = {
    qRgb(0, 0, 0),
    qRgb(0, 0, 128),
    qRgb(0, 128, 0),
    qRgb(0, 128, 128),
    qRgb(128, 0, 0),
    qRgb(128, 0, 128),
    qRgb(128, 128, 0),
    qRgb(192, 192, 192),
    qRgb(128, 128, 128),
    qRgb(0, 0, 255),
    qRgb(0, 255, 0),
    qRgb(0, 255, 255),
    qRgb(255, 0, 0),
    qRgb(255, 0, 255),
    qRgb(255, 255, 0),
    qRgb(255, 255, 255),
};

// A fixed set of system colours, so the picture looks the same everywhere and
// the button face can be told apart from the palette's grey.
constexpr std::array<QRgb, 25> SystemColours = {
    qRgb(200, 200, 200), // 0 scroll bars
    qRgb(58, 110, 165), // 1 desktop
    qRgb(0, 84, 227), // 2 active title bar
    qRgb(122, 150, 223), // 3 inactive title bar
    qRgb(240, 240, 240), // 4 menu bar
    qRgb(255, 255, 255), // 5 window background
    qRgb(100, 100, 100), // 6 window frame
    qRgb(0, 0, 0), // 7 menu text
    qRgb(0, 0, 0), // 8 window text
    qRgb(255, 255, 255), // 9 active title text
    qRgb(212, 208, 200), // 10 active border
    qRgb(212, 208, 200), // 11 inactive border
    qRgb(171, 171, 171), // 12 application workspace
    qRgb(49, 106, 197), // 13 highlight
    qRgb(255, 255, 255), // 14 highlight text
    qRgb(236, 233, 216), // 15 button face
    qRgb(172, 168, 153), // 16 button shadow
    qRgb(128, 128, 128), // 17 grey text
    qRgb(0, 0, 0), // 18 button text
    qRgb(216, 228, 248), // 19 inactive title text
    qRgb(255, 255, 255), // 20 button highlight
    qRgb(113, 111, 100), // 21 3-D dark shadow
    qRgb(241, 239, 226), // 22 3-D light
    qRgb(0, 0, 0), // 23 tool tip text
    qRgb(255, 255, 225), // 24 tool tip background
};

} // namespace

QColor paletteColour(int32_t number)
{
    if (number < -32768 || number > 32767)
        throw vb::VbError(vb::Overflow);
    if (number < 0 || number > 15)
        throw vb::VbError(vb::InvalidCall);
    return QColor::fromRgb(Palette[size_t(number)]);
}

QColor systemColour(int index)
{
    if (index < 0 || index >= int(SystemColours.size()))
        throw vb::VbError(vb::InvalidCall);
    return QColor::fromRgb(SystemColours[size_t(index)]);
}

QColor buttonFaceColour()
{
    return systemColour(15);
}

QColor penColour(int32_t number)
{
    if (number == 7)
        return buttonFaceColour();
    if (number >= 0 && number <= 15)
        return QColor::fromRgb(Palette[size_t(number)]);
    const uint32_t v = uint32_t(number);
    if (v & 0x80000000u) {
        if (v & 0x7FFFFF00u)
            throw vb::VbError(vb::InvalidCall);
        return systemColour(int(v & 0xFFu));
    }
    if (v > 0xFFFFFFu)
        throw vb::VbError(vb::InvalidCall);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int32_t colourNumber(const QColor& colour)
{
    return int32_t(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

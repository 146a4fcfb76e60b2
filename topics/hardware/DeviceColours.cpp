#include "topics/hardware/DeviceColours.h"

#include "platform/Runtime.h"
#include "platform/vbrt.h"

int16_t randomBit()
{
    return int16_t(vb::roundHalfEven(vb::Rnd()));
}

namespace {

// Which parts of a scheme take the shade; a part that does not is 0, except
// the fixed green of scheme 4.
struct ShadeScheme {
    bool red, green, blue;
    int fixedGreen;
};

constexpr ShadeScheme ShadeSchemes[] = {
    { false, false, true, 0 }, // 1 blue
    { false, true, false, 0 }, // 2 green
    { false, true, true, 0 }, // 3 cyan
    { true, false, false, 1 }, // 4 red
    { true, false, true, 0 }, // 5 magenta
    { true, true, false, 0 }, // 6 yellow
    { true, true, true, 0 }, // 7 grey
};

} // namespace

int32_t shadeColour(int32_t scheme, int v)
{
    const ShadeScheme& s = ShadeSchemes[scheme >= 1 && scheme <= 7 ? scheme - 1 : 6];
    return rgbNumber(s.red ? v : 0, s.green ? v : s.fixedGreen, s.blue ? v : 0);
}

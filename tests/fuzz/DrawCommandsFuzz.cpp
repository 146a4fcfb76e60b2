// The drawing-command language on a topic-sized picture: a fuzzed start point,
// scale, offset and command text. Only the old runtime's errors may come out,
// and after a clean run the current point is a number the picture can hold.
#include "common/DrawCommands.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    static vb::PictureBox* pic = [] {
        auto* p = new vb::PictureBox;
        p->resize(701, 405);
        p->setScale(0, 0, 701, 405);
        return p;
    }();
    static const float scales[] = { 1.0f, 1.28f, 0.5f, 2.0f, 0.0f, 1e-30f, 1e30f, -1.0f };
    FuzzInput in(data, size);
    const uint8_t choice = in.byte();
    Shared.DrawScale = scales[choice % 8];
    Shared.DrawOffsetX = int16_t((choice >> 3) * 1000 - 16000);
    const float x = in.byte() < 16 ? in.raw<float>() : float(in.byte());
    const float y = in.byte() < 16 ? in.raw<float>() : float(in.byte());
    Shared.CurrentPicture = pic;
    pic->clearLog();
    pic->setCurrentY(0);
    try {
        DrawCommands(x, y, in.restAsText());
        if (!std::isfinite(pic->CurrentY()) || !std::isfinite(pic->CurrentX()))
            std::abort();
    } catch (const vb::VbError&) {
        // the old runtime's errors: overflow, invalid argument, division by zero
    }
    pic->setDrawStyle(0);
    pic->setDrawWidth(1);
    return 0;
}

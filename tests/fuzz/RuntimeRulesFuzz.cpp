// The runtime rules on fuzzed numbers, digit counts and texts: the leading
// number of a text, the conversions, the general number text with any digit
// count, Str and CStr, and Format with the text as its pattern. Only the old
// runtime's overflow and invalid-call errors may come out; a general text of
// 17 digits must read back as the very same double.
#include "platform/vbrt.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <cstdlib>

namespace {

template <class F> void attempt(F&& rule)
{
    try {
        rule();
    } catch (const vb::VbError& e) {
        if (e.number() != vb::Overflow && e.number() != vb::InvalidCall)
            std::abort();
    }
}

} // namespace

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzInput in(data, size);
    const double bits = in.raw<double>();
    const int digits = in.raw<int16_t>();
    const int count = in.raw<int8_t>();
    const bool leadingZero = in.byte() & 1;
    const QString text = in.restAsText();

    const double read = vb::Val(text);
    double whole = 0;
    vb::parseWholeNumber(text, whole);
    for (double v : { bits, read, double(float(bits)), double(float(read)) }) {
        attempt([&] { vb::CInt(v); });
        attempt([&] { vb::CLng(v); });
        (void)vb::Int(v);
        (void)vb::Fix(v);
        (void)vb::roundHalfEven(v);
        (void)vb::roundHalfEven(v, count);
        (void)vb::generalText(v, digits, leadingZero);
        (void)vb::CStr(v);
        (void)vb::CStr(float(v));
        (void)vb::Str(v);
        (void)vb::Str(float(v));
        (void)vb::Format(v, text);
        if (std::isfinite(v) && vb::Val(vb::generalText(v, 17, true)) != v)
            std::abort(); // 17 significant digits hold every double
    }
    (void)vb::Trim(text);
    attempt([&] { vb::Left(text, count); });
    attempt([&] { vb::Right(text, count); });
    attempt([&] { vb::Mid(text, count, digits); });
    attempt([&] { vb::Chr(digits); });
    (void)vb::InStr(text, text.left(count));
    (void)vb::Space(count);
    return 0;
}

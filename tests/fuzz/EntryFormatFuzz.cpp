// The value-entry texts on a fuzzed number and text: the formatter of an
// input kind, the text the range check writes for it, a number or unit text of
// a Single, and the range check itself with a fuzzed limit and mode; the kind
// and the text are chosen by the input. Only the overflow error may come out, and a finite number never
// shows as "NaN" or "Infinity".
#include "common/BaseTexts.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/UnitTexts.h"
#include "frame/RangeCheck.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"
#include "windows/EntryFormat.h"
#include "windows/InputKinds.h"

#include <cmath>
#include <cstdlib>

namespace {

bool finiteNumber = false;

void check(const QString& text)
{
    if (finiteNumber && (text.contains(QLatin1String("Infinity")) || text.contains(QLatin1String("NaN"))))
        std::abort();
}

template <class F> void attempt(F&& format)
{
    try {
        format();
    } catch (const vb::VbError& e) {
        if (e.number() != vb::Overflow)
            std::abort();
    }
}

// The number and unit texts of a Single, one chosen by `which`.
void singleText(uint8_t which, float v)
{
    QString out;
    using F = void (*)(float, QString&);
    static const F plain[] = { FormatAngle, FormatScientific, FormatCurrency, FormatArea, FormatLength, FormatVolume,
        FormatDensity, FormatSpeedMph, FormatMiles, FormatCapacitance, FormatCurrent, FormatEnergy, FormatInductance,
        FormatResistance, FormatTime, FormatVoltage, FormatApparentPower, FormatPower, FormatFlux, FormatBytes,
        FormatVelocity, FormatMass, FormatForce, FormatConductance, FormatCharge,
        [](float v, QString& out) { FormatOctal(v, out); } };
    const size_t count = std::size(plain);
    const int16_t flag = which & 0x80 ? vb::True : vb::False;
    attempt([&] {
        switch (which % (count + 4)) {
        case 0:
            out = FormatResult(v);
            break;
        case 1:
            FormatNumber(v, out, flag);
            break;
        case 2:
            FormatFrequency(v, out, flag);
            break;
        case 3:
            FormatTemperature(v, out, flag);
            break;
        default:
            plain[which % (count + 4) - 4](v, out);
        }
        check(out);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 1024;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzInput in(data, size);
    const uint8_t form = in.byte();
    const double value = form & 1 ? in.raw<double>() : double(in.raw<float>());
    const double limit = form & 2 ? in.raw<double>() : double(int8_t(in.byte()));
    const int16_t mode = int16_t(int(in.byte() % 7) - 1);
    const uint8_t kindChoice = in.byte();
    const uint8_t which = in.byte();
    const QString text = in.restAsText();
    finiteNumber = std::isfinite(value);

    // One input kind and one Single text per run; the fuzzer reaches them all.
    const InputKind& kind = inputKinds()[kindChoice % inputKinds().size()];
    attempt([&] {
        QString out;
        formatEntry(kind.format, value, text, out);
        if (kind.format != EntryFormat::Text && kind.format != EntryFormat::Hex
            && kind.format != EntryFormat::HexPadded)
            check(out);
    });
    attempt([&] { check(formatForInputKind(kind.name, value)); });
    attempt([&] { check(formatForInputKind(text, value)); });
    if (std::fabs(value) <= double(std::numeric_limits<float>::max()) || !finiteNumber)
        singleText(which, float(value));
    attempt([&] { check(NumberToBinary(text, int16_t(form))); });
    (void)HexToNumber(text);
    (void)BinaryToNumber(text);

    // The range check writes its correction into a label, for a kind.
    static vb::Label* label = new vb::Label;
    Shared.InputTarget = label;
    setInputKindReader([&] { return kind.name; });
    float single = float(value);
    double number = value;
    int16_t whole = int16_t(form);
    bool singleStored = true;
    attempt([&] {
        singleStored = false;
        CheckInputRange(single, limit, mode);
        singleStored = true;
    });
    attempt([&] { CheckInputRange(number, limit, mode); });
    attempt([&] { CheckInputRange(whole, limit, mode); });
    // Out of range means moved to a finite limit or 0, never left not finite,
    // unless the correction did not fit a Single (the overflow error).
    if ((singleStored && !std::isfinite(single)) || !std::isfinite(number))
        std::abort();
    finiteNumber = true;
    check(label->Caption());
    setInputKindReader({});
    return 0;
}

// The value-entry texts on a fuzzed number and text: the formatter of every
// input kind, the text the range check writes for every kind, every number
// and unit text of a Single, and the range check itself with a fuzzed limit
// and mode. Only the overflow error may come out, and a finite number never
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

void singleTexts(float v)
{
    QString out;
    const int16_t set = vb::True, clear = vb::False;
    using F = void (*)(float, QString&);
    static const F plain[] = { FormatAngle, FormatScientific, FormatCurrency, FormatArea, FormatLength, FormatVolume,
        FormatDensity, FormatSpeedMph, FormatMiles, FormatCapacitance, FormatCurrent, FormatEnergy, FormatInductance,
        FormatResistance, FormatTime, FormatVoltage, FormatApparentPower, FormatPower, FormatFlux, FormatBytes,
        FormatVelocity, FormatMass, FormatForce, FormatConductance, FormatCharge, FormatOctal };
    for (F f : plain)
        attempt([&] {
            f(v, out);
            check(out);
        });
    check(FormatResult(v));
    for (int16_t flag : { set, clear }) {
        attempt([&] { FormatNumber(v, out, flag), check(out); });
        attempt([&] { FormatFrequency(v, out, flag), check(out); });
        attempt([&] { FormatTemperature(v, out, flag), check(out); });
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024)
        return 0;
    FuzzInput in(data, size);
    const uint8_t form = in.byte();
    const double value = form & 1 ? in.raw<double>() : double(in.raw<float>());
    const double limit = form & 2 ? in.raw<double>() : double(int8_t(in.byte()));
    const int16_t mode = int16_t(int(in.byte() % 7) - 1);
    const QString text = in.restAsText();
    finiteNumber = std::isfinite(value);

    for (const InputKind& kind : inputKinds()) {
        attempt([&] {
            QString out;
            formatEntry(kind.format, value, text, out);
            if (kind.format != EntryFormat::Text && kind.format != EntryFormat::Hex
                && kind.format != EntryFormat::HexPadded)
                check(out);
        });
        attempt([&] { check(formatForInputKind(kind.name, value)); });
    }
    attempt([&] { check(formatForInputKind(text, value)); });
    if (std::fabs(value) <= double(std::numeric_limits<float>::max()) || !finiteNumber)
        singleTexts(float(value));
    attempt([&] { check(NumberToBinary(text, int16_t(form))); });
    (void)HexToNumber(text);
    (void)BinaryToNumber(text);

    // The range check writes its correction into a label, for a kind.
    static vb::Label* label = new vb::Label;
    Shared.InputTarget = label;
    const QString kind = inputKinds()[form % inputKinds().size()].name;
    setInputKindReader([&] { return kind; });
    float single = float(value);
    double number = value;
    int16_t whole = int16_t(form);
    attempt([&] { CheckInputRange(single, limit, mode); });
    attempt([&] { CheckInputRange(number, limit, mode); });
    attempt([&] { CheckInputRange(whole, limit, mode); });
    // Out of range means moved to a finite limit or 0; never left not finite.
    if (!std::isfinite(single) || !std::isfinite(number))
        std::abort();
    check(label->Caption());
    setInputKindReader({});
    return 0;
}

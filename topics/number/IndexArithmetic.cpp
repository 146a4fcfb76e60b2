/*
 * Computes the numbers and texts of the index examples: repeated products, combined indices, power
 * and root texts, and the evaluated steps of four powers. The four-power steps evaluate all four
 * powers together, narrow each result to a Single before formatting, and run inside orNone. That
 * way any runtime error from a power, a division or the narrowing gives an empty result instead of
 * a partial one.
 */
#include "topics/number/IndexArithmetic.h"

#include "common/Arithmetic.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"

#include <cstdlib>

namespace indices {

QString repeatedProduct(const QString& factor, int count)
{
    QString product = factor;
    const QString joined = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ") + factor;
    // Example: factor "a" with count -3 runs the loop for i = 1 and 2, giving "a × a × a"; a count
    // of 0, 1 or -1 leaves the single factor.
    for (int i = 1; i < std::abs(count); ++i)
        product += joined;
    return product;
}

int16_t combinedIndex(IndexLaw law, int16_t i1, int16_t i2, int16_t i3)
{
    // The indices are summed in double and then passed to CInt, so a result beyond 16 bits meets
    // CInt's overflow error instead of wrapping round.
    if (law == IndexLaw::Multiply)
        return vb::CInt(double(i1) + i2 + i3);
    return vb::CInt(double(i1) - i2 - i3);
}

QString powerText(float base, int index)
{
    return vb::Str(power(base, index));
}

QString reciprocalText(float base, int index)
{
    // Only |index| is used, so 2 with index -3 and with index 3 both give the text of 1 / 8, which
    // is 0.125.
    return vb::Str(divide(1, power(base, std::abs(index))));
}

std::optional<QString> fractionalPowerText(float base, int16_t index)
{
    // Checked first because 1.0 / index would not be a finite number.
    if (index == 0)
        return std::nullopt;
    try {
        // The value goes through its Str text into a Single, as the example writes it.
        const double value = power(base, 1.0 / index);
        // The value is rounded twice: first to what Str prints, then to a Single's seven digits
        // before CStr writes it.
        return vb::CStr(toSingle(vb::Val(vb::Str(value))));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

namespace {

// A value in the result format, after narrowing to a Single (a product or
// quotient beyond the Double range is no finite number, and fails there too).
QString resultText(double value)
{
    return FormatResult(toSingle(value));
}

struct Evaluated {
    double p1, p2, p3, p4;
};

Evaluated evaluate(const FourPowers& f)
{
    return { power(f.bases[0], f.indices[0]), power(f.bases[1], f.indices[1]), power(f.bases[2], f.indices[2]),
        power(f.bases[3], f.indices[3]) };
}

// Only vb::VbError is caught; any other exception passes through.
template <class F> auto orNone(F&& step) -> std::optional<decltype(step())>
{
    try {
        return step();
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Fraction> evaluatedPowers(const FourPowers& powers)
{
    return orNone([&] {
        const Evaluated p = evaluate(powers);
        const QString gap = QStringLiteral(" ");
        // No division is carried out in this step; each of the four powers is formatted on its
        // own.
        return Fraction { resultText(p.p1) + gap + Symbol::Times + gap + resultText(p.p2),
            resultText(p.p3) + gap + Symbol::Divide + gap + resultText(p.p4) };
    });
}

std::optional<Fraction> evaluatedNumeratorAndDenominator(const FourPowers& powers)
{
    return orNone([&] {
        const Evaluated p = evaluate(powers);
        return Fraction { resultText(p.p1 * p.p2), resultText(divide(p.p3, p.p4)) };
    });
}

std::optional<QString> evaluatedQuotient(const FourPowers& powers)
{
    return orNone([&] {
        const Evaluated p = evaluate(powers);
        // Example: powers 2, 3, 4 and 2 give 6 / (4 / 2) = 3.
        return resultText(divide(p.p1 * p.p2, divide(p.p3, p.p4)));
    });
}

int16_t numeratorStartX(const FourPowers& powers)
{
    const auto& i = powers.indices;
    // Example: indices {1, 2, -1, -2} give 210, while {1, 2, -1, 2} or {-1, 2, -1, -2} give 200.
    return i[2] < 0 && i[3] < 0 && i[0] >= 0 ? 210 : 200;
}

} // namespace indices

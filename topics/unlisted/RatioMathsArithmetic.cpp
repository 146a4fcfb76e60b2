/*
 * Works out the ratio's total, the widths of the coloured bar and each part's share of a quantity.
 * Every result passes through ratioValueOf, which turns any vb::VbError thrown by the arithmetic
 * into an empty optional. Callers therefore test for a value instead of catching. Each sum is
 * formed in double and rounded to single precision after every addition.
 */
#include "topics/unlisted/RatioMathsArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <cmath>

namespace {

template <class Compute> auto ratioValueOf(Compute compute) -> std::optional<decltype(compute())>
{
    try {
        return compute();
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<float> ratioTotal(float a, float b, float c)
{
    // The sum is formed as (a + b) rounded, then + c rounded. For example, 25, 12 and 5 give 42.
    return ratioValueOf([&] { return toSingle(toSingle(double(a) + b) + double(c)); });
}

std::optional<RatioBar> ratioBar(float a, float b, float c)
{
    return ratioValueOf([&] {
        const float total = toSingle(toSingle(double(a) + b) + double(c));
        // The bar shares 620 units among the parts. For 25 : 12 : 5, 620 / 42 ≈ 14.76 gives widths
        // of about 369.0, 177.1 and 73.8. The left edge is then CInt((700 - 620) / 2) = 40.
        const float unitsPerPart = singleQuotient(620, std::fabs(total));
        RatioBar bar;
        bar.widthA = toSingle(double(unitsPerPart) * a);
        bar.widthB = toSingle(double(unitsPerPart) * b);
        bar.widthC = toSingle(double(unitsPerPart) * c);
        const float length = toSingle(toSingle(double(bar.widthA) + bar.widthB) + double(bar.widthC));
        bar.left = vb::CInt(toSingle((700 - double(length)) / 2));
        return bar;
    });
}

std::optional<RatioShares> ratioShares(float d, float a, float b, float c)
{
    return ratioValueOf([&] {
        const float total = toSingle(toSingle(double(a) + b) + double(c));
        RatioShares shares;
        // Each share is d / total times its part. For 500 and 25 : 12 : 5, 500 / 42 ≈ 11.905 gives
        // about 297.6, 142.9 and 59.5.
        shares.shareA = toSingle(double(singleQuotient(d, total)) * a);
        shares.shareB = toSingle(double(singleQuotient(d, total)) * b);
        shares.shareC = toSingle(double(singleQuotient(d, total)) * c);
        return shares;
    });
}

std::optional<float> shareBarScale(const RatioShares& shares)
{
    return ratioValueOf([&] {
        const float sum = toSingle(
            toSingle(double(std::fabs(shares.shareA)) + std::fabs(shares.shareB)) + double(std::fabs(shares.shareC)));
        // This gives the factor that fits the shares' magnitudes into 200 units. For example,
        // shares summing to 500 give 0.4.
        return singleQuotient(200, sum);
    });
}

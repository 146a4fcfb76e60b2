/*
 * Reduces n eighths by their common divisor, and gives nothing unless both the numerator and the
 * denominator changed.
 */
#include "topics/statistics/EighthsFraction.h"

#include "common/FractionNumbers.h"

std::optional<ReducedEighths> reducedEighths(int16_t n)
{
    const fractions::Cancelled reduced = fractions::cancelByCommonDivisor(n, 8);
    if (reduced.numerator == n || reduced.denominator == 8)
        return std::nullopt;
    return ReducedEighths { reduced.numerator, reduced.denominator };
}

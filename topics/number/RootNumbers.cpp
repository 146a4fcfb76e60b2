/*
 * Computes the square and cube roots with the shared power function, and builds the texts of a
 * three-factor product and of a cube number.
 */
#include "topics/number/RootNumbers.h"

#include "common/Arithmetic.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"

namespace roots {

float squareRoot(float n)
{
    return toSingle(power(n, 0.5));
}

double squareRootOfProduct(float a, float b, float c)
{
    // The three Singles are multiplied in double from the first one on, so the product is not
    // rounded to Single before the root is taken.
    return power(double(a) * b * c, 0.5);
}

float cubeRoot(float n)
{
    // Writing the index as 1.0 / 3 keeps it at a third; the integer division 1 / 3 would give 0.
    return toSingle(power(n, 1.0 / 3));
}

QString productText(const QString& a, const QString& b, const QString& c)
{
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    return a + times + b + times + c;
}

QString cubeNumberText(float n)
{
    return FormatResult(n) + QStringLiteral("cm") + Symbol::Cubed;
}

} // namespace roots

/*
 * Works out the Linear Equations examples and returns each step as the text the drawings print.
 * Values are formatted through the checked helpers, and later steps read earlier numbers back from
 * those texts with vb::Val, so any rounding or bracketing in a text carries into the next step.
 * Statements that may fail are wrapped in checked::textOf or vb::skip; a failure leaves the value
 * none or unchanged instead of stopping the drawing. drawRandomTexts supplies the four numbers
 * that the three working functions take.
 */
#include "topics/algebra/LinearEquationsArithmetic.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

namespace {

// A value of the working, read back from the text it was printed as.
double readBack(const QString& text)
{
    // vb::Val reads only the leading number, so a bracketed negative such as "(-3)" reads back as
    // 0.
    return vb::Val(text);
}

QString resultText(double value)
{
    // The value is narrowed to single precision before it is formatted.
    return checked::resultText(toSingle(value));
}

} // namespace

std::optional<QString> simpleEquationX(SimpleEquation equation, int16_t n1, int16_t result)
{
    // Result is widened to double so that Result ÷ n1 is not integer division.
    const double r = result;
    switch (equation) {
    case SimpleEquation::Multiple:
        // For example, n1 = 5 and Result = 2 give x = 2 ÷ 5. With n1 = 0 the division fails and
        // the optional stays none.
        return checked::textOf([&] { return resultText(divide(r, n1)); });
    case SimpleEquation::Sum:
        // value_or turns a CInt overflow into the empty text, so the drawing prints "x =" alone.
        // With 5 and 2 this gives -3.
        return checked::textOf([&] { return checked::numberText(vb::CInt(r - n1)); }).value_or(QString());
    case SimpleEquation::Difference:
        return checked::textOf([&] { return checked::numberText(vb::CInt(r + n1)); }).value_or(QString());
    case SimpleEquation::Quotient:
        return checked::textOf([&] { return checked::numberText(vb::CInt(r * n1)); }).value_or(QString());
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

RandomTexts drawRandomTexts()
{
    // Reseeds on every call, so each redraw gets new numbers.
    vb::Randomize();
    RandomTexts texts;
    for (QString& text : texts) {
        int16_t value = 0;
        // Rnd is in [0, 1), so Int(Rnd × 9) + 1 runs from 1 to 9. If the statement fails, value
        // stays 0.
        vb::skip([&] { value = vb::CInt(vb::Int(vb::Rnd() * 9) + 1); });
        text = checked::numberText(value);
    }
    return texts;
}

MovedTermsWorking movedTermsWorking(const RandomTexts& values)
{
    const double n1 = readBack(values[0]);
    const double n2 = readBack(values[1]);
    const double n3 = readBack(values[2]);
    const double n4 = readBack(values[3]);
    MovedTermsWorking working;
    // For example, n1 = 3 and n3 = 7 give -4, which the result text brackets.
    working.difference = resultText(n1 - n3);
    working.constant = checked::plainText(float(-n2 - n4));
    working.bracketedConstant = checked::numberText(float(-n2 - n4));
    // x divides the read-back texts. A bracketed negative difference therefore reads as 0, the
    // division fails and x stays none; DrawLinearEquation5 draws again when that happens.
    working.x = checked::textOf([&] {
        return checked::numberText(toSingle(divide(readBack(working.constant), readBack(working.difference))));
    });
    return working;
}

bool differenceReadsNonZero(const MovedTermsWorking& working)
{
    return readBack(working.difference) != 0;
}

DividedTermWorking dividedTermWorking(const RandomTexts& values)
{
    const double n1 = readBack(values[0]);
    const double n2 = readBack(values[1]);
    const double x = readBack(values[3]);
    DividedTermWorking working;
    // n3 is built so that the drawn x solves the equation. For example, n1 = 2, n2 = 4 and x = 8
    // give 16 - 2 = 14.
    working.n3 = checked::textOf([&] { return resultText(n1 * x - divide(x, n2)); });
    // If n3 failed, Q is worked out from 0.
    const double n3 = working.n3 ? readBack(*working.n3) : 0;
    const double p = n1 * n2;
    working.p = checked::textOf([&] { return resultText(p); });
    working.q = checked::textOf([&] { return resultText(n3 * n2); });
    working.pLessOne = checked::textOf([&] { return resultText(p - 1); });
    working.x = checked::plainText(float(x));
    return working;
}

std::optional<int16_t> lowestCommonMultiple(int16_t a, int16_t b)
{
    // Keeps the last k that divides both numbers. For example, 4 and 6 leave divisor 2, so the
    // multiple is 24 ÷ 2 = 12. A product beyond 16 bits leaves the result none.
    int divisor = 1;
    for (int k = 1; k <= 1000; ++k)
        if (a % k == 0 && b % k == 0)
            divisor = k;
    std::optional<int16_t> multiple;
    vb::skip([&] { multiple = vb::CInt(double(a) * b / divisor); });
    return multiple;
}

CommonMultipleWorking commonMultipleWorking(const RandomTexts& values)
{
    const double n1 = readBack(values[0]);
    const double n2 = readBack(values[1]);
    const double n3 = readBack(values[2]);
    CommonMultipleWorking working;
    std::optional<int16_t> multiple;
    // If the conversion fails or there is no multiple, every field stays none.
    vb::skip([&] { multiple = lowestCommonMultiple(vb::CInt(n1), vb::CInt(n3)); });
    if (!multiple)
        return working;
    const double l = *multiple;
    working.multiple = checked::textOf([&] { return resultText(l); });
    std::optional<double> a;
    std::optional<double> b;
    // For example, n1 = 4, n2 = 5 and n3 = 6 give L = 12, A = 3 and B = 10, so x = 10 ÷ 3.
    vb::skip([&] { a = divide(l, n1); });
    vb::skip([&] { b = divide(l * n2, n3); });
    if (a)
        working.a = checked::textOf([&] { return resultText(*a); });
    if (b)
        working.b = checked::textOf([&] { return resultText(*b); });
    // x is worked out only when both A and B exist.
    if (a && b)
        working.x = checked::textOf([&] { return checked::numberText(toSingle(divide(*b, *a))); });
    return working;
}

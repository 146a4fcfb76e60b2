/*
 * Formats numbers as plain decimal texts and derives the working for rounding to places,
 * correcting to significant figures and standard form. Values pass through singleText or
 * doubleText and are read back with vb::Val, so each result follows the figures of the printed
 * text.
 */
#include "topics/number/ConversionArithmetic.h"

#include "platform/vbrt.h"

#include <cfloat>
#include <cmath>

namespace conversion {

namespace {

// The 1-based position of the first point; 0 when there is none.
int pointPosition(const QString& text)
{
    return int(text.indexOf(QLatin1Char('.'))) + 1;
}

QString withoutLeadingBlank(const QString& text)
{
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// Ten to the power n held as a Single, as the working holds it; beyond a
// Single's range the power is not needed (nothing a Single holds has that
// many figures), and zero is returned.
double singlePowerOfTen(int n)
{
    const double power = std::pow(10.0, n);
    // The power is narrowed to float, so it carries float precision; 10^39 and above give 0.
    return power > double(FLT_MAX) ? 0 : double(float(power));
}

} // namespace

QString decimalText(double value, int significantDigits)
{
    QString text = vb::generalText(value, significantDigits, false);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    // Exponent notation is spelled out in plain digits: a text like "1.5E-03" gives ".0015", and
    // "1.234E+05" pads to "123400".
    if (e >= 0) {
        const int exponent = text.mid(e + 1).toInt();
        QString mantissa = text.left(e);
        const bool negative = mantissa.startsWith(QLatin1Char('-'));
        if (negative)
            mantissa.remove(0, 1);
        QString digits = mantissa;
        digits.remove(QLatin1Char('.'));
        // The mantissa has one figure before its point.
        if (exponent < 0) {
            text = QStringLiteral(".") + QString(-exponent - 1, QLatin1Char('0')) + digits;
        } else {
            if (digits.size() < exponent + 1)
                digits += QString(exponent + 1 - digits.size(), QLatin1Char('0'));
            text = digits.left(exponent + 1);
            if (digits.size() > exponent + 1)
                text += QLatin1Char('.') + digits.mid(exponent + 1);
        }
        if (negative)
            text.prepend(QLatin1Char('-'));
    }
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString singleText(float value)
{
    return decimalText(value, 7);
}

QString doubleText(double value)
{
    return decimalText(value, 15);
}

RoundedToPlaces roundToPlaces(float number, int16_t places)
{
    RoundedToPlaces out;
    out.number = singleText(number);
    const int point = pointPosition(out.number);
    // Both the size and the point position count the leading blank, so their difference is the
    // places after the point: " 3.14159" has 5.
    out.placesInNumber = int(out.number.size()) - point;
    const float x = float(vb::Val(out.number));
    out.whole = vb::Int(x) == x;
    if (out.whole)
        return out;
    out.tooManyPlaces = places > out.placesInNumber;
    if (out.tooManyPlaces)
        return out;
    const double factor = std::pow(10.0, places);
    // For 3.14159 to 2 places, Int(314.159 + 0.5) / 100 gives 3.14, with 2 result places.
    const float rounded = float(vb::Int(double(x) * factor + 0.5) / factor);
    out.result = withoutLeadingBlank(singleText(rounded));
    const int resultPoint = pointPosition(out.result);
    out.resultPlaces = resultPoint > 0 ? int(out.result.size()) - resultPoint : 0;
    return out;
}

CorrectedFigures correctToFigures(float number, const QString& figuresText)
{
    CorrectedFigures out;
    out.number = singleText(number);
    const bool whole = vb::Int(number) == number;
    QString s = doubleText(vb::Val(out.number)).trimmed();
    const int length = int(s.size());
    const int point = pointPosition(s);
    const QString wholePart = point > 0 ? s.left(point - 1) : QString();
    const QString fractionPart = point > 0 ? s.mid(point) : s;
    const int w = int(wholePart.size());
    const int f = int(fractionPart.size());
    const QString figures = wholePart + fractionPart;

    const int asked = int(std::fabs(vb::Val(figuresText)));
    const double scale = std::pow(10.0, point > 0 ? f : 0);
    // The bounds lie half a unit of the last figure either side: figures 123456 with 3 decimal
    // places give 123.4555 and 123.4565.
    out.lowest = singleText(float((vb::Val(figures) - 0.5) / scale)).trimmed();
    out.highest = singleText(float((vb::Val(figures) + 0.5) / scale)).trimmed();

    // Leading zeros of the figures count as places of the rounding.
    int zeros = 0;
    while (zeros < figures.size() && figures[zeros] == QLatin1Char('0'))
        ++zeros;
    const double y = vb::Val(QStringLiteral(".") + figures);
    const double power = singlePowerOfTen(asked + zeros);
    const float rounded = power == 0 ? float(y) : float(vb::Int(y * power + 0.5) / power);

    QString result;
    // For example, 999.9 to 2 figures: .9999 rounds to 1, so the result is 10^3 = 1000.
    if (rounded >= 1 && asked >= 1) {
        // The rounding carried into a new leading figure: the next power of
        // ten above the number's figures.
        result = doubleText(std::pow(10.0, point > 0 ? w : int(figures.size()))).trimmed();
    } else {
        result = withoutLeadingBlank(singleText(rounded)).mid(1);
        // Zeros pad the rounded figures back to the text's length before the point is put back;
        // trailing zeros and a bare point are then dropped.
        if (result.size() < length)
            result += QString(length - result.size(), QLatin1Char('0'));
        result = result.left(w) + (point > 0 ? QStringLiteral(".") : QString()) + result.right(f + 1);
        while (result.endsWith(QLatin1Char('0')))
            result.chop(1);
        if (result.endsWith(QLatin1Char('.')))
            result.chop(1);
    }
    // A whole number's result is padded back with zeros to the number's length, so figures
    // standing for tens or hundreds keep their place.
    if (whole) {
        const int numberLength = int(withoutLeadingBlank(out.number).size());
        if (result.size() < numberLength)
            result += QString(numberLength - result.size(), QLatin1Char('0'));
    }
    out.result = result;
    return out;
}

StandardForm toStandardForm(const QString& plainText)
{
    StandardForm out { plainText, 0 };
    const double value = vb::Val(out.mantissa);
    int n = 0;
    // Above 1, the text is divided by 10 until its whole part is below 10: 4500 gives 4.5 and
    // index 3.
    if (value > 1) {
        for (n = 0; n <= 100; ++n) {
            if (vb::Int(vb::Val(out.mantissa)) < 10)
                break;
            out.mantissa = vb::CStr(vb::Val(out.mantissa) / 10);
        }
    } else if (value > -1) {
        for (n = 0; n <= 100; ++n) {
            if (vb::Int(vb::Val(out.mantissa)) != 0)
                break;
            out.mantissa = vb::CStr(vb::Val(out.mantissa) * 10);
        }
        n = -n;
    }
    out.index = n;
    return out;
}

} // namespace conversion

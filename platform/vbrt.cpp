#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace vb {

QString errorDescription(int number)
{
    switch (number) {
    case InvalidCall:
        return QStringLiteral("Invalid procedure call or argument");
    case Overflow:
        return QStringLiteral("Overflow");
    case OutOfMemory:
        return QStringLiteral("Out of memory");
    case SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case DivisionByZero:
        return QStringLiteral("Division by zero");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

VbError::VbError(int number, QString description)
    : number_(number)
    , description_(description.isEmpty() ? errorDescription(number) : std::move(description))
    , what_(QStringLiteral("error %1: %2").arg(number).arg(description_).toStdString())
{
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    if (scale == 0)
        return 0.0; // rounded to a power of ten beyond every double
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value; // more decimals than the value holds
    // Decide on the decimal value rather than the binary one: a product such as
    // 0.0625 * 1000 is exactly 62.5 and must go to 62.
    const double nearest = std::nearbyint(scaled);
    if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-9 * std::max(1.0, std::fabs(scaled)))
        return nearest / scale;
    return std::round(scaled) / scale;
}

int16_t CInt(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw VbError(Overflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw VbError(Overflow);
    return static_cast<int32_t>(r);
}

double CCur(double value)
{
    // A 64-bit count of ten-thousandths.
    const double scaled = roundHalfEven(value * 10000.0);
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        throw VbError(Overflow);
    return scaled / 10000.0;
}

int16_t toInteger(int64_t value)
{
    if (value < -32768 || value > 32767)
        throw VbError(Overflow);
    return static_cast<int16_t>(value);
}

double Int(double value)
{
    return std::floor(value);
}
double Fix(double value)
{
    return std::trunc(value);
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits of a decimal number as an integer times a power of ten. A
// double never needs more than about 770 significant digits to be rounded
// correctly: past keptDigits only whether a later digit is not zero counts
// (a last "1" stands for them), so a text of a million digits is read in
// time that grows with its length only.
class NumberDigits {
public:
    static constexpr size_t keptDigits = 800;

    void integerDigit(char d)
    {
        if (kept_.empty() && d == '0')
            return;
        if (kept_.size() < keptDigits) {
            kept_ += d;
        } else {
            ++exponent_;
            droppedNonZero_ = droppedNonZero_ || d != '0';
        }
    }
    void fractionDigit(char d)
    {
        if (kept_.empty() && d == '0') {
            --exponent_;
        } else if (kept_.size() < keptDigits) {
            kept_ += d;
            --exponent_;
        } else {
            droppedNonZero_ = droppedNonZero_ || d != '0';
        }
    }
    // The text strtod reads, the written exponent added.
    std::string text(const std::string& sign, long long writtenExponent) const
    {
        std::string out = sign + (kept_.empty() ? std::string("0") : kept_);
        long long exponent = exponent_ + writtenExponent;
        if (droppedNonZero_) {
            out += '1';
            --exponent;
        }
        // Far past what any double reaches either way, and what strtod reads safely.
        exponent = std::clamp(exponent, -100000LL, 100000LL);
        return out + 'e' + std::to_string(exponent);
    }

private:
    std::string kept_;
    long long exponent_ = 0;
    bool droppedNonZero_ = false;
};

// Reads the longest leading number starting at pos; returns the characters used.
qsizetype readNumber(const QString& t, qsizetype pos, double& value)
{
    const qsizetype start = pos;
    std::string sign;
    if (pos < t.size() && (t[pos] == QLatin1Char('+') || t[pos] == QLatin1Char('-'))) {
        sign += char(t[pos].unicode());
        ++pos;
    }
    NumberDigits number;
    bool digits = false;
    while (pos < t.size() && isDigit(t[pos])) {
        number.integerDigit(char(t[pos].unicode()));
        ++pos;
        digits = true;
    }
    if (pos < t.size() && t[pos] == QLatin1Char('.')) {
        ++pos;
        while (pos < t.size() && isDigit(t[pos])) {
            number.fractionDigit(char(t[pos].unicode()));
            ++pos;
            digits = true;
        }
    }
    if (!digits) {
        value = 0;
        return 0;
    }
    long long writtenExponent = 0;
    if (pos < t.size()) {
        const QChar e = t[pos].toLower();
        if (e == QLatin1Char('e') || e == QLatin1Char('d')) {
            qsizetype p = pos + 1;
            bool negative = false;
            if (p < t.size() && (t[p] == QLatin1Char('+') || t[p] == QLatin1Char('-'))) {
                negative = t[p] == QLatin1Char('-');
                ++p;
            }
            bool expDigits = false;
            long long exponent = 0;
            while (p < t.size() && isDigit(t[p])) {
                // Held below where it could overflow: beyond it the number is 0 or infinite anyway.
                exponent = std::min(exponent * 10 + (t[p].unicode() - '0'), 1000000000LL);
                ++p;
                expDigits = true;
            }
            if (expDigits) {
                writtenExponent = negative ? -exponent : exponent;
                pos = p;
            }
        }
    }
    value = std::strtod(number.text(sign, writtenExponent).c_str(), nullptr);
    return pos - start;
}

} // namespace

double Val(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t')))
        ++pos;
    double v = 0;
    readNumber(text, pos, v);
    return v;
}

bool parseWholeNumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    double v = 0;
    const qsizetype used = readNumber(t, 0, v);
    if (used != t.size())
        return false;
    value = v;
    return true;
}

namespace {

// A double holds no more than 17 significant decimal digits.
constexpr int MaxSignificantDigits = 17;

// Decimal digits of a finite a > 0 rounded to `sig` significant digits (1 to
// 17): the digit string (no point) and the power of ten of its first digit.
void decimalDigits(double a, int sig, std::string& digits, int& exp10)
{
    char buf[64]; // "d.<16 digits>e-324" at most
    std::snprintf(buf, sizeof buf, "%.*e", std::clamp(sig, 1, MaxSignificantDigits) - 1, a);
    const char* e = std::strchr(buf, 'e');
    exp10 = e ? std::atoi(e + 1) : 0;
    digits.clear();
    for (const char* c = buf; *c && c != e; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
}

// The text every number rule gives a value that is not finite.
QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
}

void trimTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

} // namespace

QString generalText(double value, int significantDigits, bool leadingZero)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return QStringLiteral("0");
    // Digit counts beyond what a double holds show what it holds.
    significantDigits = std::clamp(significantDigits, 1, MaxSignificantDigits);
    const bool negative = value < 0;
    std::string digits;
    int exp10 = 0;
    decimalDigits(std::fabs(value), significantDigits, digits, exp10);
    trimTrailingZeros(digits);
    std::string out;
    if (exp10 < -4 || exp10 >= significantDigits) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += e;
    } else if (exp10 < 0) {
        if (leadingZero)
            out += '0';
        out += '.';
        out += std::string(size_t(-exp10 - 1), '0');
        out += digits;
    } else {
        const size_t intLen = size_t(exp10) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + '.' + digits.substr(intLen);
        }
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

QString CStr(float value)
{
    return generalText(value, 7, true);
}
QString CStr(double value)
{
    return generalText(value, 15, true);
}
QString CStr(int value)
{
    return QString::number(value);
}
QString CStr(long value)
{
    return QString::number(value);
}
QString CStr(long long value)
{
    return QString::number(value);
}

QString Str(float value)
{
    const QString t = generalText(value, 7, false);
    return value >= 0 ? QLatin1Char(' ') + t : t;
}

QString Str(double value)
{
    const QString t = generalText(value, 15, false);
    return value >= 0 ? QLatin1Char(' ') + t : t;
}

QString Str(int value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

namespace {

// A non-negative number as decimal digits: d1 d2 d3 ... times 10^(exp10 - i)
// for the i-th digit. Working on digits keeps every picture exact, however
// large the value or the exponent it needs.
struct DecimalForm {
    std::string digits = "0";
    int exp10 = 0;
};

// The 15-digit decimal form of a finite a >= 0, as the old runtime rounded.
DecimalForm decimalForm(double a)
{
    DecimalForm d;
    if (a != 0)
        decimalDigits(a, 15, d.digits, d.exp10);
    return d;
}

// Rounds a decimal form to `decimals` places, halves away from zero. Returns
// the integer and fraction digit strings; the integer part without leading
// zeros (empty for a value below 1).
void roundDecimal(const DecimalForm& d, int decimals, std::string& intPart, std::string& fracPart)
{
    // Place the digits on a fixed-point grid from 10^max(exp10,0) down to
    // 10^-(decimals+1); the last place only decides the rounding.
    const int high = std::max(d.exp10, 0);
    const int low = -(decimals + 1);
    std::string grid(size_t(high - low + 1), '0');
    for (size_t i = 0; i < d.digits.size(); ++i) {
        const int power = d.exp10 - int(i);
        if (power <= high && power >= low)
            grid[size_t(high - power)] = d.digits[i];
    }
    const bool roundUp = grid.back() >= '5';
    grid.pop_back();
    if (roundUp) {
        int i = int(grid.size()) - 1;
        while (i >= 0) {
            if (grid[size_t(i)] == '9') {
                grid[size_t(i)] = '0';
                --i;
            } else {
                ++grid[size_t(i)];
                break;
            }
        }
        if (i < 0)
            grid.insert(grid.begin(), '1');
    }
    const size_t intLen = grid.size() - size_t(decimals);
    intPart = grid.substr(0, intLen);
    fracPart = grid.substr(intLen);
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

std::string groupThousands(const std::string& digits)
{
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

QString Format(double value, const QString& pattern)
{
    // Split off literal text before and after the number picture.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (first < 0)
                first = i;
            last = i;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && first >= 0 && i + 1 < pattern.size()
            && (pattern[i + 1] == QLatin1Char('+') || pattern[i + 1] == QLatin1Char('-'))) {
            // exponent part: consume sign and digits
            qsizetype j = i + 2;
            while (j < pattern.size() && (pattern[j] == QLatin1Char('0') || pattern[j] == QLatin1Char('#')))
                ++j;
            last = j - 1;
            i = j - 1;
        }
    }
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    QString suffix = pattern.mid(last + 1);
    QString picture = pattern.mid(first, last - first + 1);

    // A value that is not finite has no digits to place.
    if (!std::isfinite(value))
        return prefix + nonFiniteText(value) + suffix;

    // Scientific pictures.
    qsizetype ePos = picture.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    QString expPicture;
    if (ePos >= 0) {
        expPicture = picture.mid(ePos);
        picture = picture.left(ePos);
    }
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QString intPic = point >= 0 ? picture.left(point) : picture;
    const QString fracPic = point >= 0 ? picture.mid(point + 1) : QString();
    const bool thousands = intPic.contains(QLatin1Char(','));
    const int minInt = int(intPic.count(QLatin1Char('0')));
    const int maxFrac = int(fracPic.count(QLatin1Char('0')) + fracPic.count(QLatin1Char('#')));
    const int minFrac = int(fracPic.count(QLatin1Char('0')));

    const bool negative = value < 0;
    DecimalForm d = decimalForm(std::fabs(value));
    // A percent sign shows the value times 100: two decimal places on.
    if ((prefix.contains(QLatin1Char('%')) || suffix.contains(QLatin1Char('%'))) && value != 0)
        d.exp10 += 2;
    int exponent = 0;
    std::string ip, fp;
    if (!expPicture.isEmpty() && value != 0) {
        // The mantissa keeps as many integer digits as the picture has.
        const int intDigits = std::max(1, int(intPic.count(QLatin1Char('0')) + intPic.count(QLatin1Char('#'))));
        exponent = d.exp10 - (intDigits - 1);
        DecimalForm mantissa { d.digits, intDigits - 1 };
        roundDecimal(mantissa, maxFrac, ip, fp);
        if (int(ip.size()) > intDigits) { // rounding carried into a new digit
            ++exponent;
            --mantissa.exp10;
            roundDecimal(mantissa, maxFrac, ip, fp);
        }
    } else {
        roundDecimal(d, maxFrac, ip, fp);
    }
    while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    if (int(ip.size()) < minInt)
        ip.insert(ip.begin(), size_t(minInt - int(ip.size())), '0');
    if (thousands && ip.size() > 3)
        ip = groupThousands(ip);
    std::string body = ip;
    if (point >= 0 && (!fp.empty() || minFrac > 0))
        body += '.' + fp;
    if (!expPicture.isEmpty()) {
        const bool plus = expPicture.size() > 1 && expPicture[1] == QLatin1Char('+');
        const int expDigits = std::clamp<int>(int(expPicture.size() - 2), 1, 3);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%c%s%0*d", expPicture[0].toLatin1(), exponent < 0 ? "-" : (plus ? "+" : ""),
            expDigits, std::abs(exponent));
        body += buf;
    }
    const bool allZero = body.find_first_not_of("0.,") == std::string::npos;
    QString out = QString::fromLatin1(body.c_str());
    if (negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return prefix + out + suffix;
}

QString Trim(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString Left(const QString& text, int count)
{
    if (count < 0)
        throw VbError(InvalidCall);
    return text.left(count);
}

QString Right(const QString& text, int count)
{
    if (count < 0)
        throw VbError(InvalidCall);
    return text.right(count);
}

QString Mid(const QString& text, int start, int count)
{
    if (start < 1)
        throw VbError(InvalidCall);
    if (start > text.size())
        return QString();
    return count < 0 ? text.mid(start - 1) : text.mid(start - 1, count);
}

int InStr(const QString& text, const QString& find)
{
    if (find.isEmpty())
        return text.isEmpty() ? 0 : 1;
    return int(text.indexOf(find)) + 1;
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        throw VbError(InvalidCall);
    return QString(QChar(char16_t(code)));
}

QString Space(int count)
{
    return QString(std::max(0, count), QLatin1Char(' '));
}

void guardEvent(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const VbError&) {
    } catch (const std::exception& e) {
        qCritical("Unexpected error in an event handler: %s", e.what());
    } catch (...) {
        qCritical("Unexpected error in an event handler");
    }
}

} // namespace vb

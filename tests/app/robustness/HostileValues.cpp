#include "tests/app/robustness/HostileValues.h"

#include <iterator>

namespace {

// Texts per prompt besides the one beyond range: with 45 windows the suite
// stays within a few minutes under the sanitizers.
constexpr int RotatingStepsPerPrompt = 5;

// The roads that accept a value, taken in turn (the cancelled one is added to
// every prompt by the test itself).
constexpr Road AcceptingRoads[]
    = { Road::TypedThenOk, Road::Keypad, Road::TypedThenEnter, Road::Multiplier, Road::DeleteThenEnter, Road::Pasted };
constexpr int RoadCount = int(std::size(AcceptingRoads));

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif
#else
constexpr bool SanitizedBuild = false;
#endif
// Under the sanitizers one prompt in this many gets the foreign texts, so that
// the run on two cores grows by a few minutes at most.
constexpr int SanitizedSampleStep = 6;
// Under the sanitizers one sub-topic in this many is checked after a Scale Up.
constexpr int SanitizedZoomStep = 4;

// The longest paste tried: far past the box's length and any number's digits.
constexpr int LongPasteLength = 10000;

} // namespace

const QStringList& hostileTexts()
{
    static const QStringList texts = {
        QStringLiteral("0"),
        QStringLiteral("-1"),
        QStringLiteral("1e30"),
        QStringLiteral("-1e30"),
        QStringLiteral("32768"),
        QStringLiteral("99999999999"),
        QStringLiteral("."),
        QStringLiteral("-"),
        QString(),
        QStringLiteral("1e39"),
        QStringLiteral("-1e39"),
        QStringLiteral("1e309"),
        QStringLiteral("-1e309"),
        QStringLiteral("4.9e-324"),
        QString(42, QLatin1Char('9')), // beyond a Single even without an exponent
        QStringLiteral("0.") + QString(46, QLatin1Char('0')) + QStringLiteral("1"), // below a Single's subnormals
        QStringLiteral("123456789.123456789"),
        QStringLiteral("E"),
        QStringLiteral("1E"),
        QStringLiteral("-."),
        QStringLiteral("2.5"),
    };
    return texts;
}

const QStringList& beyondRangeTexts()
{
    static const QStringList texts = { QStringLiteral("1e309"), QStringLiteral("1e39"), QStringLiteral("-1e309"),
        QStringLiteral("-1e39"), QString(42, QLatin1Char('9')) };
    return texts;
}

std::vector<EntryStep> stepsForPrompt(int ordinal)
{
    const QStringList& texts = hostileTexts();
    const QStringList& beyond = beyondRangeTexts();
    // One text beyond a Single or a Double, pasted whole (typed keys would
    // lose its exponent): a prompt whose keys type an exponent takes it, the
    // others refuse it whole and must keep the value they hold.
    std::vector<EntryStep> steps { { beyond[ordinal % int(beyond.size())], Road::Pasted, 1 } };
    for (int j = 0; j < RotatingStepsPerPrompt; ++j) {
        const int n = ordinal * RotatingStepsPerPrompt + j;
        // The road moves one on per prompt as well, so a text does not always
        // meet the same road.
        steps.push_back({ texts[n % int(texts.size())], AcceptingRoads[(n + ordinal) % RoadCount], 1 + n % 3 });
    }
    return steps;
}

std::vector<EntryStep> foreignTextSteps()
{
    static const QStringList typedAndPasted = {
        QString(),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("1.#INF"),
        QStringLiteral("1e400"),
        QStringLiteral("-0"),
        QStringLiteral("\u0663\u0664"), // Arabic-Indic 3 and 4
        QStringLiteral("7\u0968"), // 7 and a Devanagari 2
        QStringLiteral("\uff15"), // a full-width 5
        QStringLiteral("\u00e91"), // a Latin-1 accented letter
        QStringLiteral("5\u0107"), // an accented letter beyond Latin-1
        QStringLiteral("\U0001F600"), // an emoji, two UTF-16 units
        QStringLiteral("1\t2\r\n\u0007\u001b\u007f"),
        QStringLiteral("4") + QChar(u'\0') + QStringLiteral("2"),
    };
    std::vector<EntryStep> steps;
    for (const QString& text : typedAndPasted) {
        steps.push_back({ text, Road::TypedThenOk, 1 });
        steps.push_back({ text, Road::Pasted, 1 });
    }
    steps.push_back({ QString(LongPasteLength, QLatin1Char('9')), Road::Pasted, 1 });
    return steps;
}

bool triesForeignTexts(int promptInWindow)
{
    return !SanitizedBuild || promptInWindow % SanitizedSampleStep == 0;
}

bool checksAtLargerZoom(int subTopic)
{
    return !SanitizedBuild || subTopic % SanitizedZoomStep == 0;
}

QString describedText(const QString& text)
{
    if (text.size() > 60 && text.count(text[0]) == text.size())
        return QStringLiteral("%1 x '%2'").arg(text.size()).arg(text[0]);
    QString out;
    for (QChar c : text)
        out += c.unicode() < 32 || c.unicode() == 127 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                                                      : QString(c);
    return out;
}

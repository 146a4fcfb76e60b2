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
    // lose its exponent), so no prompt goes without one.
    std::vector<EntryStep> steps { { beyond[ordinal % int(beyond.size())], Road::Pasted, 1 } };
    for (int j = 0; j < RotatingStepsPerPrompt; ++j) {
        const int n = ordinal * RotatingStepsPerPrompt + j;
        // The road moves one on per prompt as well, so a text does not always
        // meet the same road.
        steps.push_back({ texts[n % int(texts.size())], AcceptingRoads[(n + ordinal) % RoadCount], 1 + n % 3 });
    }
    return steps;
}

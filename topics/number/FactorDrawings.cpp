#include "topics/number/FactorDrawings.h"

#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextSteps.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/number/FactorArithmetic.h"
#include "topics/number/NumberTypes.h"

#include <array>

using textsteps::print;
using textsteps::printRight;
using vb::skip;

namespace {

// Where the factor rows of a drawing stand and in which colours.
struct FactorRowLayout {
    int16_t numberX; // the factor, right-aligned
    int16_t wordsX; // "is a factor of"
    int16_t valueX; // N
    int32_t numberColour;
    int32_t wordsColour;
    int32_t valueColour;
    int32_t titleColour; // "N = " above the rows
};

constexpr FactorRowLayout FactorsOfNRows { 50, 90, 200, 12, 9, 2, 2 };
constexpr FactorRowLayout PrimeNumberRows { 80, 110, 210, 4, 5, 1, 1 };
constexpr FactorRowLayout PrimeFactorRows { 50, 90, 200, 1, 2, 5, 5 };

constexpr int16_t FirstRowY = 40;
// The room between an example's heading and the example, as printed widths
// count it: the heading's full stop takes a unit more than its ink, and at
// the window's size the two stand that close.
constexpr double FactorExampleGap = -1;
constexpr int16_t RowStep = 12;

// The factorisations of 2 to 20 beside the factors of N; primes have none.
const std::array<const char*, 21> Factorisations = { "", "", "", "", " = 2 \u00D7 2", "", " = 2 \u00D7 3", "",
    " = 2 \u00D7 2 \u00D7 2", " = 3 \u00D7 3", " = 2 \u00D7 5", "", " = 2 \u00D7 2 \u00D7 3", "", " = 2 \u00D7 7",
    " = 3 \u00D7 5", " = 2 \u00D7 2 \u00D7 2 \u00D7 2", "", " = 2 \u00D7 3 \u00D7 3", "", " = 2 \u00D7 2 \u00D7 5" };

// The title "N = " and one row per factor of N from y 40 down, 12 apart.
// Rows below the picture's bottom are drawn where the loop puts them, off
// the visible area. Returns the factors and leaves `y` on the line after them.
std::vector<int32_t> drawFactorRows(const NumberTypes& window, const FactorRowLayout& layout, int& y)
{
    const QString n = FormatResult(float(window.ValueN));
    skip(print, 150, 10, QStringLiteral("N = ") + n, layout.titleColour, 8, true);
    const std::vector<int32_t> found = factors::factorsOf(window.ValueN);
    y = FirstRowY;
    for (int32_t factor : found) {
        skip(printRight, layout.numberX, y, FormatResult(float(factor)), layout.numberColour, 8, true);
        skip(print, layout.wordsX, y, QStringLiteral("is a factor of"), layout.wordsColour, 8, true);
        skip(print, layout.valueX, y, n, layout.valueColour, 8, true);
        y += RowStep;
    }
    return found;
}

} // namespace

void DrawFactorsOfN(NumberTypes& window)
{
    int y = 0;
    drawFactorRows(window, FactorsOfNRows, y);
    for (int i = 2; i <= 20; ++i) {
        const QString entry = QString::fromUtf8(Factorisations[size_t(i)]);
        const QString number = vb::Str(i);
        if (entry.isEmpty())
            skip(print, 390, 15 * i - 15, number + QStringLiteral("   is a Prime Number"), 8, 8, false);
        else
            skip(print, 390, 15 * i - 15, number + entry, 1, 8, false);
    }
    printPlacedTexts({
        { 20, 260, "All the numbers which divide exactly into N", 4, 8, true },
        { 20, 275, "without leaving a remainder or decimal part.", 4, 8, true },
        { 25, 295, "Examples.", 8, 8, false, true },
        { 95, 295, "Integer Numbers = 456, 123, 5", 8, 8 },
    });
}

void DrawPrimeNumbers(NumberTypes& window)
{
    int y = 0;
    const size_t count = drawFactorRows(window, PrimeNumberRows, y).size();
    const QString n = FormatResult(float(window.ValueN));
    skip(print, 220, y + 10,
        QStringLiteral("Number ") + n + QStringLiteral(" has ") + QString::number(count) + QStringLiteral(" factors."),
        12, 8, true);
    // A prime has exactly two factors, 1 and itself.
    skip(print, 220, y + 30,
        n + (count == 2 ? QStringLiteral("   Is a Prime Number.") : QStringLiteral("   Is not a Prime Number.")), 5, 8,
        true);
    printPlacedTexts({
        { 20, 295, "A number having only two factors 1 and itself.", 9, 8, true },
        { 325, 210, "Example.", 8, 8, false, true },
        { 325, 230, "Prime numbers 2, 3, 5, 7, 11, 13, 17, ...", 8, 8 },
    });
}

void DrawPrimeFactors(NumberTypes& window)
{
    int y = 0;
    const std::vector<int32_t> found = drawFactorRows(window, PrimeFactorRows, y);
    skip(print, 250, 100, QStringLiteral("Prime Factors"), 12, 8, true);
    // The primes follow one another on the line from x 250.
    if (Shared.CurrentPicture)
        Shared.CurrentPicture->setCurrentX(250);
    // The table of smallest divisors holds the first twelve factors.
    for (int32_t prime : factors::distinctPrimes(found, 12))
        skip(print, vb::roundHalfEven(textsteps::currentX() + 1), 120,
            FormatResult(float(prime)) + QStringLiteral(", "), 12, 8, true);
    // The example and the notes share their lowest line: where the zoom
    // makes them wider, they move apart and the notes left, inside.
    constexpr PlacedText Notes[] = {
        { 330, 265, "A prime factor is a factor that is also a prime number.", 12, 8, true },
        { 330, 280, "First find the factors and then test for those which", 12, 8, true },
        { 330, 295, "comprise only two factors, 1 and the number itself.", 12, 8, true },
        { 25, 295, "Example.", 8, 8, false, true },
        { 80, 295, "Integer Number = 788", 8, 8 },
    };
    printColumnsSideBySide(Notes, {}, FactorExampleGap);
}

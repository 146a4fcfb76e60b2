/*
 * Draws the six compound-measure sub-topics from one row each of compoundMembers.
 * DrawCompoundMeasure reads the row's two given values from the window's MeasureValues and runs
 * the row's work function to get the calculation numbers, the quotient and the result, then turns
 * them into placeholder texts. It prints the heading, rules, formula triangle, given values,
 * result line, examples, and any travel relations or unit facts. After useValueVersion it prints
 * the calculation line. Any value that cannot be formatted or worked prints as "?" while the rest
 * of the frame is still drawn.
 */
#include "topics/unlisted/CompoundMeasuresDrawings.h"

#include "common/CheckedTexts.h"
#include "common/FormulaTriangle.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/UnitTexts.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CompoundArithmetic.h"
#include "topics/unlisted/CompoundMeasures.h"

#include <optional>
#include <vector>

namespace {

using UnitFormatter = void (*)(float, QString&);

// A given value: the element of MeasureValues, its row's pattern and colour.
struct GivenValue {
    int element;
    const char* pattern; // "{v}" stands for the value with its unit
    UnitFormatter format;
    int32_t colour;
};

// The worked numbers of one drawing: the two bare numbers of the calculation,
// its quotient (hours for the time member) and the result in its own units.
struct WorkedMeasure {
    // These two bare numbers print as {n} and {d}. givenPair sets them outside the skipped work
    // statement, so they keep their values even when the result cannot be worked.
    float numerator = 0;
    float denominator = 0;
    // Left empty when the statement that works it fails. An empty value then prints as "?" rather
    // than as a number.
    std::optional<float> quotient;
    std::optional<float> result;
};

// What one member of the family puts into the frame.
struct CompoundMember {
    const char* heading;
    int32_t headingColour;
    int32_t ruleColour;
    int16_t ring; // the letter the disc covers
    // The triangle's top, left and right letters. `ring` chooses which of the three the disc
    // covers, and that letter is the result.
    const char* topLetter;
    const char* leftLetter;
    const char* rightLetter;
    GivenValue first; // at (360, 80)
    GivenValue second; // at (360, 105)
    // The result line at y 160: a fraction letter = over / under, or the
    // product text (under null); "{R}" is the result with its unit.
    const char* resultLetter;
    const char* over;
    const char* under;
    const char* product;
    UnitFormatter resultFormat;
    int32_t resultColour;
    // Fixed example texts printed at y 250 and y 290. They do not follow the given values.
    const char* exampleValues;
    const char* expression;
    // The calculation line: a fraction of the bare numbers "{n}" over "{d}",
    // or this text (null: the fraction). "{q}" is the quotient.
    const char* calculation;
    bool travel; // the three relations of distance, speed and time
    bool unitFacts; // the minute and the hour in seconds
    // Takes the first and second given values in that order. Each row's function sets the
    // numerator and denominator and fills in quotient and result.
    WorkedMeasure (*work)(float first, float second);
};

// A mass worked from a negative density keeps its sign, bracketed in grams as
// the density is ("(-62.50)g"); any other mass as FormatMass writes it.
void signedMassText(float value, QString& out)
{
    // A negative mass goes through FormatResult plus a "g". For example, density -5 times volume
    // 12.5 gives the -62.5 of the bracketed form above.
    if (value < 0)
        out = FormatResult(value) + QLatin1Char('g');
    else
        FormatMass(value, out);
}

// Starts a WorkedMeasure holding only the calculation's two bare numbers. The work functions add
// the quotient and the result afterwards.
WorkedMeasure givenPair(float numerator, float denominator)
{
    WorkedMeasure w;
    w.numerator = numerator;
    w.denominator = denominator;
    return w;
}

// One row per sub-topic, 0 to 5. Each row's first and second elements are the same pairs as the
// window's prompts, (1,0), (3,2), (4,5), (7,6), (8,9) and (11,10), so the first value printed is
// the one the first prompt sets.
const CompoundMember compoundMembers[] = {
    {
        .heading = "Density = Mass ÷ Volume",
        .headingColour = 1,
        .ruleColour = 13,
        .ring = RingLeft,
        .topLetter = "M",
        .leftLetter = "D",
        .rightLetter = "V",
        .first = { 1, "Mass = {v}", FormatMass, 4 },
        .second = { 0, "Volume = {v}", FormatVolume, 2 },
        .resultLetter = "D",
        .over = "M",
        .under = "V",
        .product = nullptr,
        .resultFormat = FormatDensity,
        .resultColour = 1,
        .exampleValues = "Mass a = 22.5 : Volume b = 72.6",
        .expression = "a / b",
        .calculation = nullptr,
        .travel = false,
        .unitFacts = false,
        .work =
            [](float mass, float volume) {
                WorkedMeasure w = givenPair(mass, volume);
                // A zero volume makes densityOf fail, so the skip leaves `result` empty. The
                // quotient copied from it below is then empty as well, and both {R} and {q} read
                // "?".
                vb::skip([&] { w.result = densityOf(mass, volume); });
                // The quotient is the same number without its unit. With the defaults, 70 ÷ 35
                // gives 2, which prints bare for {q} and with the density unit for {R}.
                w.quotient = w.result;
                return w;
            },
    },
    {
        .heading = "Mass = Density × Volume",
        .headingColour = 4,
        .ruleColour = 11,
        .ring = RingTop,
        .topLetter = "M",
        .leftLetter = "D",
        .rightLetter = "V",
        .first = { 3, "Density = {v}", FormatDensity, 1 },
        .second = { 2, "Volume = {v}", FormatVolume, 2 },
        .resultLetter = "M",
        .over = nullptr,
        .under = nullptr,
        .product = "M = D × V = {R}",
        .resultFormat = signedMassText,
        .resultColour = 4,
        .exampleValues = "Density a = 32.3 : Volume b = 12.6",
        .expression = "a × b",
        .calculation = "M = {n} × {d} = {q} = {R}",
        .travel = false,
        .unitFacts = false,
        .work =
            [](float density, float volume) {
                WorkedMeasure w = givenPair(density, volume);
                // A product has no zero divisor, but a product beyond the Single range still
                // leaves `result` empty.
                vb::skip([&] { w.result = massOf(density, volume); });
                w.quotient = w.result;
                return w;
            },
    },
    {
        .heading = "Volume = Mass ÷ Density",
        .headingColour = 2,
        .ruleColour = 13,
        .ring = RingRight,
        .topLetter = "M",
        .leftLetter = "D",
        .rightLetter = "V",
        .first = { 4, "Mass = {v}", FormatMass, 4 },
        .second = { 5, "Density = {v}", FormatDensity, 1 },
        .resultLetter = "V",
        .over = "M",
        .under = "D",
        .product = nullptr,
        .resultFormat = FormatVolume,
        .resultColour = 2,
        .exampleValues = "Mass a = 42.5 : Density b = 12.3",
        .expression = "a / b",
        .calculation = nullptr,
        .travel = false,
        .unitFacts = false,
        .work =
            [](float mass, float density) {
                WorkedMeasure w = givenPair(mass, density);
                vb::skip([&] { w.result = volumeOf(mass, density); });
                w.quotient = w.result;
                return w;
            },
    },
    {
        .heading = "Speed = Distance ÷ Time",
        .headingColour = 1,
        .ruleColour = 14,
        .ring = RingLeft,
        .topLetter = "D",
        .leftLetter = "S",
        .rightLetter = "T",
        .first = { 7, "Distance = {v}", FormatMiles, 4 },
        .second = { 6, "Time = {v}", FormatTime, 2 },
        .resultLetter = "S",
        .over = "D",
        .under = "T",
        .product = nullptr,
        .resultFormat = FormatSpeedMph,
        .resultColour = 1,
        .exampleValues = "Distance a = 256 : Time b = 12300",
        .expression = "a / (b / 3600)",
        .calculation = nullptr,
        .travel = true,
        .unitFacts = true,
        // The calculation divides by the hours.
        .work =
            [](float distance, float seconds) {
                // The seconds are converted to hours before the pair is stored, so {d} shows
                // hours. The defaults of 125 miles and 12560 s give d ≈ 3.489 and a speed of about
                // 35.83 mph.
                WorkedMeasure w = givenPair(distance, hoursOf(seconds));
                // The division uses the stored hours, so the printed denominator and the result
                // agree.
                vb::skip([&] { w.result = speedOf(distance, w.denominator); });
                w.quotient = w.result;
                return w;
            },
    },
    {
        .heading = "Distance = Speed × Time",
        .headingColour = 4,
        .ruleColour = 11,
        .ring = RingTop,
        .topLetter = "D",
        .leftLetter = "S",
        .rightLetter = "T",
        .first = { 8, "S = {v}", FormatSpeedMph, 1 },
        .second = { 9, "T = {v}", FormatTime, 2 },
        .resultLetter = "D",
        .over = nullptr,
        .under = nullptr,
        .product = "D = S × T = {R}",
        .resultFormat = FormatMiles,
        .resultColour = 4,
        .exampleValues = "Speed a = 32.3 : Time b = 12.6",
        .expression = "a × (b / 3600)",
        .calculation = "D = {n} × ({d} / 3600) = {q} = {R}",
        .travel = true,
        .unitFacts = true,
        .work =
            [](float speed, float seconds) {
                // Here {d} stays in seconds, because the calculation text itself writes "({d} /
                // 3600)".
                WorkedMeasure w = givenPair(speed, seconds);
                // With the defaults of 65 mph and 2500 s, 2500 / 3600 ≈ 0.694 hours, and times 65
                // that is about 45.14 miles.
                vb::skip([&] { w.result = distanceOf(speed, hoursOf(seconds)); });
                w.quotient = w.result;
                return w;
            },
    },
    {
        .heading = "Time = Distance ÷ Speed",
        .headingColour = 2,
        .ruleColour = 13,
        .ring = RingRight,
        .topLetter = "D",
        .leftLetter = "S",
        .rightLetter = "T",
        .first = { 11, "Distance = {v}", FormatMiles, 1 },
        .second = { 10, "Speed = {v}", FormatSpeedMph, 4 },
        .resultLetter = "T",
        .over = "D",
        .under = "S",
        .product = nullptr,
        .resultFormat = FormatTime,
        .resultColour = 1,
        .exampleValues = "Distance a = 40 : Speed b = 25",
        .expression = "a / b",
        .calculation = nullptr,
        .travel = true,
        .unitFacts = false,
        // The calculation's quotient is in hours; the result is in seconds.
        .work =
            [](float distance, float speed) {
                WorkedMeasure w = givenPair(distance, speed);
                // Quotient and result are worked in separate statements, so the hours survive when
                // only the seconds go beyond the Single range. The defaults of 560 miles at 55 mph
                // give about 10.18 hours and 36654.5 seconds.
                vb::skip([&] { w.quotient = travelHours(distance, speed); });
                vb::skip([&] { w.result = travelSeconds(distance, speed); });
                return w;
            },
    },
};

// The text a formatter gives for a value; none where it fails.
std::optional<QString> unitText(float value, UnitFormatter format)
{
    return checked::textOf([&] {
        // The formatter writes into a fresh local string, and that string is the text returned.
        QString out;
        format(value, out);
        return out;
    });
}

// A worked value's text, or "?" where it could not be worked out.
QString workedText(std::optional<float> value, UnitFormatter format)
{
    // An empty worked value never reaches the formatter. It goes straight to the "?" fallback.
    const std::optional<QString> text = value ? unitText(*value, format) : std::nullopt;
    return text.value_or(QStringLiteral("?"));
}

QString bareText(std::optional<float> value)
{
    // n, d and q all use checked::resultText, one plain number form whatever the member's unit.
    return checked::textOf(value, checked::resultText).value_or(QStringLiteral("?"));
}

PlacedText givenRow(const GivenValue& given, int16_t y)
{
    // Each given value prints at x 360 in size 10 bold. The {v} in its pattern is filled from the
    // ValueTexts passed along with it.
    return { .x = 360, .y = y, .text = given.pattern, .colour = given.colour, .size = 10, .bold = true };
}

// Printed only for the three travel members: two relations as fractions with an equals sign, then
// one plain line.
constexpr PlacedText travelRelations[] = {
    { .x = 350,
        .y = 240,
        .text = "Average speed",
        .colour = 1,
        .numerator = "Total distance travelled",
        .denominator = "Time taken",
        .addEquals = true },
    { .x = 350,
        .y = 270,
        .text = "Time taken",
        .colour = 2,
        .numerator = "Total distance travelled",
        .denominator = "Average speed",
        .addEquals = true },
    { .x = 350, .y = 300, .text = "Total distance travelled = average speed × time taken", .colour = 4 },
};

// Printed only for speed and distance, the two members whose work converts seconds to hours.
constexpr PlacedText unitFacts[] = {
    { .x = 380, .y = 10, .text = "1 minute = 60 seconds", .colour = 0 },
    { .x = 380, .y = 25, .text = "1 hour = 3600 seconds.", .colour = 0 },
};

// The calculation area height set at the start of every compound drawing.
constexpr int CompoundCalcboxHeight = 134;
// The triangle's position, passed to DrawFormulaTriangle together with the three letters, the
// colours 4, 1 and 2, and the covered letter.
constexpr int16_t TriangleX = 150;
constexpr int16_t TriangleY = 80;

} // namespace

void DrawCompoundMeasure(CompoundMeasures& window, int subTopic)
{
    // Only 0 to 5 index compoundMembers. Any other sub-topic draws nothing and leaves the
    // calculation area's height unchanged.
    if (subTopic < 0 || subTopic >= int(std::size(compoundMembers)))
        return;
    const CompoundMember& m = compoundMembers[subTopic];
    // If setting the height fails, it is skipped and the drawing carries on.
    vb::skip([&] { window.setCalcboxHeight(CompoundCalcboxHeight); });

    const float firstValue = window.MeasureValues[size_t(m.first.element)];
    const float secondValue = window.MeasureValues[size_t(m.second.element)];
    WorkedMeasure worked;
    // If the work statement itself fails, `worked` keeps its defaults: n and d print as 0, and q
    // and R print as "?".
    vb::skip([&] { worked = m.work(firstValue, secondValue); });
    ValueTexts first;
    // Each given row gets its own ValueTexts, because both patterns use the same {v} placeholder.
    first.set("v", unitText(firstValue, m.first.format));
    ValueTexts second;
    second.set("v", unitText(secondValue, m.second.format));
    // The four placeholders shared by the result line and the calculation line.
    ValueTexts values { { "R", workedText(worked.result, m.resultFormat) }, { "q", bareText(worked.quotient) },
        { "n", bareText(worked.numerator) }, { "d", bareText(worked.denominator) } };

    printPlacedTexts({ { .x = 50, .y = 20, .text = m.heading, .colour = m.headingColour, .bold = true } });
    // Two rules, at 50 and 220, both in the row's rule colour.
    vb::skip(DrawRule, 50, m.ruleColour);
    vb::skip(DrawRule, 220, m.ruleColour);
    vb::skip([&] {
        DrawFormulaTriangle(TriangleX, TriangleY, QString::fromUtf8(m.topLetter), QString::fromUtf8(m.leftLetter),
            QString::fromUtf8(m.rightLetter), 4, 1, 2, m.ring);
    });
    printPlacedTexts({ givenRow(m.first, 80) }, first);
    printPlacedTexts({ givenRow(m.second, 105) }, second);
    // Product members (mass and distance) print a single result line ending in {R}, with a break
    // step of 20 where a long value carries it on.
    if (m.product) {
        printPlacedTexts({ { .x = 360,
                             .y = 160,
                             .text = m.product,
                             .colour = m.resultColour,
                             .size = 10,
                             .bold = true,
                             .brokenStep = 20 } },
            values);
    } else {
        // Quotient members print the result letter over the fraction, for example D as M over V
        // followed by an equals sign. The " = {R}" text then follows directly after that fraction.
        printPlacedTexts({ { .x = 360,
                               .y = 160,
                               .text = m.resultLetter,
                               .colour = m.resultColour,
                               .size = 10,
                               .bold = true,
                               .numerator = m.over,
                               .denominator = m.under,
                               .addEquals = true },
                             { .x = 10,
                                 .y = 160,
                                 .text = " = {R}",
                                 .colour = m.resultColour,
                                 .size = 10,
                                 .bold = true,
                                 .afterPrevious = true } },
            values);
    }
    printPlacedTexts({
        { .x = 50, .y = 230, .text = "Examples.", .colour = 8, .underline = true },
        { .x = 50, .y = 250, .text = m.exampleValues, .colour = 8 },
        { .x = 50, .y = 270, .text = "Equation Editor.", .colour = 8, .underline = true },
        { .x = 50, .y = 290, .text = m.expression, .colour = 8 },
    });
    // The travel relations and unit facts are independent flags. Time shows the relations but not
    // the unit facts.
    if (m.travel)
        printPlacedTexts(travelRelations);
    if (m.unitFacts)
        printPlacedTexts(unitFacts);

    // Everything above goes on the picture. The calculation line below comes after the switch made
    // by useValueVersion.
    useValueVersion(window);
    // Long values carry the calculation on below, broken before an equals sign.
    if (m.calculation) {
        // For example, with the distance defaults the line reads D = 65 × (2500 / 3600) = q = R,
        // where q and R are the 45.14-mile result, bare and with its unit.
        printPlacedTexts({ { .x = 10, .y = 30, .text = m.calculation, .colour = 9, .brokenStep = 15 } }, values);
    } else {
        // Quotient members print the letter over {n}/{d}, then "= {q} = {R}". With the density
        // defaults this gives D = 70 over 35 = 2 = 2 with its unit.
        printPlacedTexts({ { .x = 10,
                               .y = 30,
                               .text = m.resultLetter,
                               .colour = 9,
                               .numerator = "{n}",
                               .denominator = "{d}",
                               .addEquals = true },
                             { .x = 10, .y = 30, .text = "= {q} = {R}", .colour = 9, .afterPrevious = true } },
            values);
    }
}

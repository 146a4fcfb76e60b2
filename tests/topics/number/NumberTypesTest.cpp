// The Number Types window: its set-up, the values typed into it, and its
// six drawings read off the recording picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/NumberTypes.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

namespace TEST_FILE {

namespace {

// Checks the Number Types window's six sub-topics using Google Test tables: each sub-topic's
// prompts, default labels and caption, how typed values are stored, rounded or limited, and the
// texts every drawing puts on Picture1. The draw helper hands the window, a sub-topic and a lambda
// that sets fields to drawWith. The drawn texts are then read back through PictureReading, which
// takes an x offset and a scale, by position, colour and content. The tests share state in the
// window singleton, in Shared and in the messages recorder. Each test therefore sets the values it
// needs, and EverySetUpStartsFromTheDefaults checks that opening a sub-topic restores the
// defaults.
const QString Times = QStringLiteral("\u00D7");

class NumberTypesTest : public TopicsTest {
protected:
    // Every test works on this one instance, so fields set by one test remain until a later
    // openSubTopic puts the defaults back.
    static NumberTypes& w() { return NumberTypes::instance(); }
    // Drawings of the factor table pass an offset of 50. The common-factors test passes scale 1 so
    // that it can compare unscaled heights itself.
    static PictureReading picture(float offsetX = 0, float scale = 1.28f)
    {
        return PictureReading(w().Picture1(), offsetX, scale);
    }
    // The lambda sets the window's fields that the drawing reads. An empty lambda keeps the
    // sub-topic's defaults, as LowestCommonMultipleOfTheDefaults relies on.
    void draw(int subTopic, const std::function<void()>& values) { drawWith(w(), subTopic, values); }
};

// One row per sub-topic: the prompt texts, their default labels, and the caption suffix that
// follows "NUMBER TYPES:   ".
struct SetUpCase {
    int subTopic;
    QStringList prompts;
    QStringList labels;
    QString caption;
};

class NumberTypesSetUp : public NumberTypesTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(NumberTypesSetUp, PromptsLabelsAndToolbar)
{
    const SetUpCase& c = GetParam();
    // Shared.InputType is set to a different kind first. After the select click, the input form's
    // heading shows "Positive Integer No." while this value stays unchanged.
    Shared.InputType = QStringLiteral("Decimal No.");
    openSubTopic(w(), c.subTopic);
    expectPromptRow(w(), c.prompts, c.labels);
    // None of the three Trigger buttons is used by this window, so every sub-topic must leave them
    // hidden.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden()) << "extra " << i;
    EXPECT_EQ(Shared.ToolbarMask(53), 7);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER TYPES:   ") + c.caption);
    // The kind goes to the value entry only.
    w().SelectButton_Click(0);
    EXPECT_EQ(InputForm::instance().Heading().Caption(), QStringLiteral("Positive Integer No."));
    EXPECT_EQ(Shared.InputType, QStringLiteral("Decimal No."));
}

// Single-value sub-topics 1 to 3 start from N = 64. LCM starts from 30 and 36, HCF from 16 and 24,
// and the fraction from 5/7.
INSTANTIATE_TEST_SUITE_P(Table, NumberTypesSetUp,
    ::testing::Values(SetUpCase { 0, { "Numerator", "Denominator" }, { "5", "7" }, "Rational and Irrational Numbers." },
        SetUpCase { 1, { "Value N" }, { "64" }, "Factors of N." },
        SetUpCase { 2, { "Value N" }, { "64" }, "Prime Numbers." },
        SetUpCase { 3, { "Value N" }, { "64" }, "Prime Factors." },
        SetUpCase { 4, { "Value N1", "Value N2" }, { "30", "36" }, "Lowest Common Multiple." },
        SetUpCase { 5, { "Value N1", "Value N2" }, { "16", "24" }, "Highest Common Factor." }));

// A value typed into sub-topic 4 is discarded when sub-topic 5 opens. Reopening sub-topic 4 shows
// its defaults again, and fields owned by other sub-topics (ValueN, Numerator) are reset as well.
TEST_F(NumberTypesTest, EverySetUpStartsFromTheDefaults)
{
    openSubTopic(w(), 4);
    enterValue(w(), 0, QStringLiteral("50"));
    EXPECT_FLOAT_EQ(w().ValueN1, 50);
    openSubTopic(w(), 5);
    EXPECT_FLOAT_EQ(w().ValueN1, 16);
    EXPECT_FLOAT_EQ(w().ValueN2, 24);
    openSubTopic(w(), 4);
    EXPECT_EQ(label(w(), 0), QStringLiteral("30"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("36"));
    EXPECT_EQ(w().ValueN, 64);
    EXPECT_EQ(w().Numerator, 5);
}

// One typed entry: the sub-topic and prompt index, the text typed, and the expected field value
// and label. limited marks the cases where the "Input range limited." message must appear.
struct InputCase {
    int subTopic;
    int index;
    QString typed;
    float stored; // the field's value afterwards
    QString label;
    bool limited; // the range message
};

class NumberTypesInput : public NumberTypesTest, public ::testing::WithParamInterface<InputCase> { };

TEST_P(NumberTypesInput, StoredLimitedAndRedrawn)
{
    const InputCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    // Clearing the picture and the messages means the checks below see only what typing caused:
    // one redraw's texts and at most one range message.
    w().Picture1()->Cls();
    messages.clear();
    typeValue(w(), c.index, c.typed);
    // Picks the field the prompt writes to: sub-topic 0 uses Numerator or Denominator, 1 to 3
    // share ValueN, and 4 and 5 use ValueN1 or ValueN2 by index.
    const float stored = c.subTopic == 0 ? (c.index == 0 ? w().Numerator : w().Denominator)
        : c.subTopic <= 3                ? w().ValueN
        : c.index == 0                   ? w().ValueN1
                                         : w().ValueN2;
    EXPECT_FLOAT_EQ(stored, c.stored);
    EXPECT_EQ(label(w(), c.index), c.label);
    ASSERT_EQ(messages.messages().size(), c.limited ? 1u : 0u);
    if (c.limited) {
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(messages.messages()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to ") + c.label);
    }
    EXPECT_FALSE(w().Picture1()->ops(vb::PictureOp::Kind::Text).empty());
}

// Worked cases: sub-topic 1 caps 1200 at 1000 with the message. Sub-topics 2 and 3 round halves to
// even (2.5 → 2, 3.5 → 4), while sub-topic 4 keeps 2.5. Sub-topic 5 caps at 100. Unreadable "abc"
// stores 0 but keeps its text as the label.
INSTANTIATE_TEST_SUITE_P(Table, NumberTypesInput,
    ::testing::Values(InputCase { 1, 0, "1200", 1000, "1000", true }, InputCase { 2, 0, "2.5", 2, "2", false },
        InputCase { 3, 0, "3.5", 4, "4", false }, InputCase { 4, 1, "1500", 1000, "1000", true },
        InputCase { 4, 1, "2.5", 2.5f, "2.5", false }, InputCase { 5, 0, "150", 100, "100", true },
        InputCase { 5, 1, "99", 99, "99", false }, InputCase { 0, 0, "30000", 30000, "30000", false },
        InputCase { 0, 1, "12", 12, "12", false },
        // Beyond 16 bits: limited to the field's edge with the range message.
        InputCase { 0, 0, "40000", 32767, "32767", true }, InputCase { 1, 0, "abc", 0, "abc", false }));

// For N = 64 there are seven factor rows (1, 2, 4, 8, 16, 32, 64), placed 12 units apart from y
// 40. The table of factorisations on the right at x 390 has eight prime lines whatever N is.
TEST_F(NumberTypesTest, FactorsOfNBesideTheTableOfFactorisations)
{
    draw(1, [] { w().ValueN = 64; });
    const PictureReading p = picture(50);
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER TYPES:   Factors of N."));
    EXPECT_TRUE(p.placedAt("N = 64", 150, 10));
    EXPECT_EQ(p.containing("is a factor of").size(), 7);
    // The fourth factor row, at y 40 + 3 × 12 = 76, joins the texts "8", "is a factor of" and "64"
    // drawn at that height.
    EXPECT_EQ(p.line(40 + 3 * 12), QStringLiteral("8is a factor of64"));
    EXPECT_TRUE(p.placedAt("is a factor of", 90, 40));
    EXPECT_TRUE(p.placedAt("4 = 2 " + Times + " 2", 390, 45));
    EXPECT_TRUE(p.drawnIn("4 = 2 " + Times + " 2", 1));
    EXPECT_TRUE(p.placedAt("7   is a Prime Number", 390, 90));
    EXPECT_TRUE(p.drawnIn("7   is a Prime Number", 8));
    EXPECT_TRUE(p.has("20 = 2 " + Times + " 2 " + Times + " 5"));
    EXPECT_EQ(p.containing("is a Prime Number").size(), 8);
    // The table is the same for every N.
    draw(1, [] { w().ValueN = 97; });
    EXPECT_EQ(picture(50).containing("is a Prime Number").size(), 8);
    EXPECT_EQ(picture(50).containing("is a factor of").size(), 2);
}

// n is the value drawn, and rows is its factor count. count and verdict are the two sentences
// under the rows.
struct PrimeCase {
    int16_t n;
    int rows;
    QString count;
    QString verdict;
    QStringList primes; // the prime factors row of sub-topic 3
};

class NumberTypesPrimes : public NumberTypesTest, public ::testing::WithParamInterface<PrimeCase> { };

TEST_P(NumberTypesPrimes, CountAndVerdictAndPrimeFactors)
{
    const PrimeCase& c = GetParam();
    draw(2, [&] { w().ValueN = c.n; });
    PictureReading p = picture();
    EXPECT_EQ(p.containing("is a factor of").size(), c.rows);
    // The sentences follow the last row: for 64, with 7 rows, the count lies at y 40 + 84 + 10 =
    // 134 and the verdict 20 units lower.
    EXPECT_TRUE(p.placedAt(c.count, 220, 40 + 12 * c.rows + 10));
    EXPECT_TRUE(p.placedAt(c.verdict, 220, 40 + 12 * c.rows + 30));

    // Sub-topic 3 draws the same factor rows and adds the distinct prime factors at y 120, each
    // with a comma: 30 gives "2,3,5,", and 1 and 0 give nothing.
    draw(3, [&] { w().ValueN = c.n; });
    p = picture();
    EXPECT_EQ(p.containing("is a factor of").size(), c.rows);
    EXPECT_EQ(p.line(120, 12), c.primes.join(QString()));
    EXPECT_TRUE(p.placedAt("Prime Factors", 250, 100));
}

// Edge rows: 0 has no factor rows and 1 has one, and neither is called prime. 840 has 32 factors.
INSTANTIATE_TEST_SUITE_P(Table, NumberTypesPrimes,
    ::testing::Values(PrimeCase { 64, 7, "Number 64 has 7 factors.", "64   Is not a Prime Number.", { "2," } },
        PrimeCase { 97, 2, "Number 97 has 2 factors.", "97   Is a Prime Number.", { "97," } },
        PrimeCase { 1, 1, "Number 1 has 1 factors.", "1   Is not a Prime Number.", {} },
        PrimeCase { 0, 0, "Number 0 has 0 factors.", "0   Is not a Prime Number.", {} },
        PrimeCase { 30, 8, "Number 30 has 8 factors.", "30   Is not a Prime Number.", { "2,", "3,", "5," } },
        // Rows past the picture's bottom are drawn where the loop puts them.
        PrimeCase {
            840, 32, "Number 840 has 32 factors.", "840   Is not a Prime Number.", { "2,", "3,", "5,", "7," } }));

TEST_F(NumberTypesTest, RowsBelowThePictureAreDrawnOffTheVisibleArea)
{
    draw(1, [] { w().ValueN = 840; });
    const PictureReading p = picture(50);
    // The 32nd row of 840 lies at y 40 + 31 × 12 = 412 and is still drawn with the full text.
    EXPECT_EQ(p.line(40 + 31 * 12), "840is a factor of840");
}

// simplified holds the numerator and denominator drawn after dividing, and decimal holds the whole
// text drawn at (100, 120).
struct FractionCase {
    int16_t numerator, denominator;
    QString divisor; // empty: no simplification lines
    QString simplified[2];
    QString decimal;
};

class NumberTypesFractions : public NumberTypesTest, public ::testing::WithParamInterface<FractionCase> { };

TEST_P(NumberTypesFractions, SimplifiedAndWrittenAsADecimal)
{
    const FractionCase& c = GetParam();
    draw(0, [&] {
        w().Numerator = c.numerator;
        w().Denominator = c.denominator;
    });
    const PictureReading p = picture();
    const QStringList divided = p.containing("Numerator and Denominator are divided by");
    // An empty divisor means the table expects no simplification, as for 5/7. Then neither the
    // division sentence nor the "simplified fraction" sentence appears.
    if (c.divisor.isEmpty()) {
        EXPECT_TRUE(divided.isEmpty());
        EXPECT_TRUE(p.containing("Expressed as a simplified").isEmpty());
    } else {
        ASSERT_EQ(divided.size(), 1);
        // The divisor comes from the table row: 12/18 divided by 6 gives 2 and 3, and 2000/4000
        // divided by 1000 gives 2 and 4. Both parts are drawn in colour 2.
        EXPECT_EQ(divided[0], "To simplify fraction, Numerator and Denominator are divided by " + c.divisor);
        EXPECT_TRUE(p.placedAt(divided[0], 100, 50));
        EXPECT_EQ(p.line(75, 2), "Expressed as a simplified fraction");
        EXPECT_TRUE(p.drawnIn(c.simplified[0], 2));
        EXPECT_TRUE(p.drawnIn(c.simplified[1], 2));
    }
    // The decimal has no leading zero below 1 (".5") and keeps 15 significant digits, as in
    // ".714285714285714". An exact zero is written "= 0".
    EXPECT_TRUE(p.placedAt(c.decimal, 100, 120));
    // No drawn text may carry "inf" or "nan", including the zero-denominator row, whose decimal is
    // a bare "=".
    for (const QString& text : p.allTexts()) {
        EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberTypesFractions,
    ::testing::Values(FractionCase { 5, 7, "", {}, "= .714285714285714" },
        FractionCase { 12, 18, "6", { "2", "3" }, "= .666666666666667" },
        FractionCase { 0, 7, "7", { "0", "1" }, "= 0" }, FractionCase { 30000, 12, "12", { "2500", "1" }, "= 2500" },
        FractionCase { 2000, 4000, "1000", { "2", "4" }, "= .5" },
        // A zero denominator: cancelled by the numerator, no decimal.
        FractionCase { 5, 0, "5", { "1", "0" }, "=" }));

// With the defaults 30 and 36, the LCM is 180. The checks divide it back: 180 / 30 = 6 and 180 /
// 36 = 5.
TEST_F(NumberTypesTest, LowestCommonMultipleOfTheDefaults)
{
    draw(4, [] {});
    const PictureReading p = picture();
    EXPECT_TRUE(p.placedAt("N1 = 30", 110, 30));
    EXPECT_TRUE(p.placedAt("Prime factors of 30", 200, 14));
    // Line y 30 joins "N1 = 30" with the prime factors 2, 3 and 5 of 30, drawn at the same height.
    EXPECT_EQ(p.line(30, 12), "N1 = 30235");
    EXPECT_TRUE(p.placedAt("Combination of prime factors to equal 30", 200, 45));
    // No sign after the last prime of a product: it would lie under the "= ".
    EXPECT_EQ(p.line(60, 12), "5 " + Times + "3 " + Times + "2= 30");
    // The product for 36 uses the repeated primes 3 × 3 × 2 × 2, drawn in colour 2.
    EXPECT_EQ(p.line(120, 2), "3 " + Times + "3 " + Times + "2 " + Times + "2= 36");
    EXPECT_EQ(p.filledBoxes(15).size(), 0u);
    EXPECT_EQ(p.line(160, 0), "Check.= 6");
    EXPECT_EQ(p.line(200, 0), "Check.= 5");
    EXPECT_EQ(p.containing("180").size(), 4); // two checks, the product and the result
    EXPECT_TRUE(p.placedAt("Smallest combination which includes all above factors.", 200, 142));
    // The combination takes each prime at its highest count in either number: 5 once, 3 twice and
    // 2 twice, which gives 180.
    EXPECT_EQ(p.line(160, 1), "5 " + Times + "3 " + Times + "3 " + Times + "2 " + Times + "2= 180");
    EXPECT_TRUE(p.placedAt("Lowest Common Multiple = 180", 150, 250));
    EXPECT_TRUE(messages.messages().empty());
}

// n1 and n2 are stored as floats as typed. An empty lcm expects the overflow message instead of a
// result.
struct MultipleCase {
    float n1, n2;
    QString lcm; // empty: refused
    QString combination;
};

class NumberTypesMultiples : public NumberTypesTest, public ::testing::WithParamInterface<MultipleCase> { };

TEST_P(NumberTypesMultiples, MultipleAndItsCombination)
{
    const MultipleCase& c = GetParam();
    draw(4, [&] {
        w().ValueN1 = c.n1;
        w().ValueN2 = c.n2;
    });
    const PictureReading p = picture();
    // A refused pair gives exactly one "Number overflow error." message, and no result or
    // combination line is drawn.
    if (c.lcm.isEmpty()) {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Number overflow error."));
        EXPECT_EQ(messages.messages()[0].text,
            QStringLiteral("Cannot continue. Problem with relationship between the selected numbers."));
        EXPECT_TRUE(p.containing("Lowest Common Multiple").isEmpty());
        EXPECT_TRUE(p.containing("Smallest combination").isEmpty());
    } else {
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_TRUE(p.placedAt("Lowest Common Multiple = " + c.lcm, 150, 250));
        EXPECT_EQ(p.line(160, 1), c.combination);
    }
    for (const QString& text : p.allTexts())
        EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive));
}

// Builds the expected combination line: the primes are joined by a space and the sign with no
// space after it, then "= " and the number. For example, {5, 3, 2} and "30" give "5 ×3 ×2= 30".
QString product(std::initializer_list<int> primes, const char* number)
{
    QStringList texts;
    for (int p : primes)
        texts << QString::number(p);
    return texts.join(" " + Times) + "= " + number;
}

// 60 and 61 share no prime, so their LCM is 3660 = 61 × 5 × 3 × 2 × 2. 720 already contains 36, so
// the LCM stays 720.
INSTANTIATE_TEST_SUITE_P(Table, NumberTypesMultiples,
    ::testing::Values(MultipleCase { 60, 61, "3660", product({ 61, 5, 3, 2, 2 }, "3660") },
        MultipleCase { 990, 1000, "99000", product({ 11, 5, 5, 5, 3, 3, 2, 2, 2 }, "99000") },
        MultipleCase { 720, 36, "720", product({ 5, 3, 3, 2, 2, 2, 2 }, "720") },
        MultipleCase { 7, 7, "7", product({ 7 }, "7") }, MultipleCase { 101, 103, "", "" },
        // A zero number cannot be checked by division.
        MultipleCase { 0, 36, "", "" }, MultipleCase { 30, 0, "", "" }));

TEST_F(NumberTypesTest, NumbersWithoutACommonMultipleStopAfterTheChecksFraction)
{
    draw(4, [] {
        w().ValueN1 = 101;
        w().ValueN2 = 103;
    });
    const PictureReading p = picture();
    // The first check shows 100, the second check stays a bare "Check.", and the text "10100" is
    // drawn twice.
    EXPECT_EQ(p.line(160, 0), "Check.= 100");
    EXPECT_EQ(p.line(200, 0), "Check.");
    EXPECT_TRUE(p.has("103"));
    EXPECT_EQ(p.allTexts().count("10100"), 2);
}

TEST_F(NumberTypesTest, NumbersWithManyDivisorsHaveNoBlock)
{
    draw(4, [] {
        w().ValueN1 = 720;
        w().ValueN2 = 36;
    });
    const PictureReading p = picture();
    // 720 gets no prime-factor block while 36 does. The checks still show 720 / 720 = 1 and 720 /
    // 36 = 20.
    EXPECT_FALSE(p.has("Prime factors of 720"));
    EXPECT_TRUE(p.has("Prime factors of 36"));
    EXPECT_EQ(p.line(160, 0), "Check.= 1");
    EXPECT_EQ(p.line(200, 0), "Check.= 20");
    EXPECT_TRUE(p.has("Lowest Common Multiple = 720"));
}

// first and second list each number's factors in drawing order, common lists the shared ones, and
// highest is the closing sentence.
struct CommonFactorCase {
    float n1, n2;
    QStringList first, second, common;
    QString highest;
};

class NumberTypesCommonFactors : public NumberTypesTest, public ::testing::WithParamInterface<CommonFactorCase> { };

TEST_P(NumberTypesCommonFactors, ListsAndHighest)
{
    const CommonFactorCase& c = GetParam();
    draw(5, [&] {
        w().ValueN1 = c.n1;
        w().ValueN2 = c.n2;
    });
    const PictureReading p = picture(0, 1.0f);
    // Gathers, in drawing order, the texts whose unscaled y lies within 0.6 of a row height, so a
    // whole row of texts can be compared as a list.
    const auto row = [&](double y) {
        QStringList out;
        for (const auto& op : p.texts())
            if (std::fabs(p.unscaled(op.p1).y() - y) < 0.6)
                out << op.text;
        return out;
    };
    // Rows at y 90, 150 and 210 hold the factors of N1, of N2, and those common to both. A zero N1
    // leaves the first and common rows empty and the highest factor 0.
    EXPECT_EQ(row(90), c.first);
    EXPECT_EQ(row(150), c.second);
    EXPECT_EQ(row(210), c.common);
    EXPECT_TRUE(p.placedAt(c.highest, 100, 250));
}

INSTANTIATE_TEST_SUITE_P(Table, NumberTypesCommonFactors,
    ::testing::Values(
        CommonFactorCase { 16, 24, { "1", "2", "4", "8", "16" }, { "1", "2", "3", "4", "6", "8", "12", "24" },
            { "1", "2", "4", "8" }, "Highest Common Factor of 16 and 24 is 8" },
        CommonFactorCase { 100, 56, { "1", "2", "4", "5", "10", "20", "25", "50", "100" },
            { "1", "2", "4", "7", "8", "14", "28", "56" }, { "1", "2", "4" },
            "Highest Common Factor of 100 and 56 is 4" },
        CommonFactorCase {
            0, 24, {}, { "1", "2", "3", "4", "6", "8", "12", "24" }, {}, "Highest Common Factor of 0 and 24 is 0" }));

// The prime factors' example and notes share their lowest line: at the
// window's size they stand at their places, "Example." touching the example
// after it, and one Scale Up larger they move apart as far (the inks within
// half a pixel), the notes left inside the picture.
TEST_F(NumberTypesTest, PrimeFactorNotesStandAtTheirPlacesAndClearAtBothSizes)
{
    // Inks may be up to half a pixel apart and still count as touching rather than overlapping.
    constexpr double Touching = 0.5; // pixels
    for (const bool scaledUp : { false, true }) {
        SCOPED_TRACE(scaledUp ? "after a Scale Up" : "at the window's size");
        // For sub-topic 3 at both sizes, the helper must report no text outside the picture or
        // over another.
        EXPECT_EQ(textsOutsideOrOverOnRoad(w(), 3, scaledUp, {}, Touching), QStringList {});
    }
    openSubTopic(w(), 3);
    const struct {
        const char* text;
        double x;
    } places[] = { { "A prime factor is a factor that is also a prime number.", 330 },
        { "comprise only two factors, 1 and the number itself.", 330 }, { "Example.", 25 },
        { "Integer Number = 788", 80 } };
    // Each x is measured from Shared.DrawOffsetX, so the places hold whatever drawing offset is in
    // use.
    for (const auto& place : places) {
        const std::optional<vb::PictureOp> op = drawn::firstText(w().Picture1(), QString::fromUtf8(place.text));
        ASSERT_TRUE(op) << place.text;
        EXPECT_DOUBLE_EQ(op->p1.x() - Shared.DrawOffsetX, place.x) << place.text;
    }
}

TEST_F(NumberTypesTest, NotesOfThePrimeSubTopicsFillThreeParagraphs)
{
    // Both prime sub-topics fill TheoryText1 to TheoryText3 and leave TheoryText4 empty. After the
    // loop, the Theory caption is that of the last one opened, sub-topic 3.
    for (int subTopic : { 2, 3 }) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_FALSE(Shared.TheoryText3.isEmpty());
        EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    }
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("NUMBER TYPES:   Prime Factors."));
    openSubTopic(w(), 2);
    w().TheoryButton();
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("A prime number has just two factors, one and itself."));
    // Counts the non-empty theory paragraphs over every sub-topic's row. The notes must add up to
    // 22 paragraphs.
    int paragraphs = 0;
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            paragraphs += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(paragraphs, 22);
}

} // namespace

} // namespace TEST_FILE

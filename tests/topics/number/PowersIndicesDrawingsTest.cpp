// The drawings of the Powers and Indices window, read off the recording picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"

#include "topics/number/PowersIndices.h"

#include <functional>
#include <tuple>
#include <vector>

namespace TEST_FILE {

namespace {

// Checks what the Powers and Indices window draws for each of its five sub-topics. Each test opens
// a sub-topic, sets fields, redraws, and reads the picture's text operations back by position. The
// fixture's draw sets values only after openSubTopic, because opening a sub-topic puts the start
// values back, and then calls results() to redraw. Table cases cover a zero or negative index, a
// zero base, and powers past the float or double range, and each also checks that no drawn text
// reads as infinity or NaN. Two tests type the longest values and check every text stays inside
// the picture and clear of others at both sizes.
const QString Times = QStringLiteral(" \u00D7 ");
const QString DividedBy = QStringLiteral(" \u00F7 ");

// Builds the written-out product of count sevens joined by the spaced times sign; e.g. sevens(4)
// gives "7 × 7 × 7 × 7", and a count of 0 or less gives an empty string.
QString sevens(int count)
{
    QStringList factors;
    for (int i = 0; i < count; ++i)
        factors << QStringLiteral("7");
    return factors.join(Times);
}

class PowersIndicesDrawingTest : public TopicsTest {
protected:
    static PowersIndices& w() { return PowersIndices::instance(); }
    // Opens the sub-topic, changes values as the value handler would have, and redraws.
    PictureReading draw(int subTopic, const std::function<void(PowersIndices&)>& values = {})
    {
        // Opening comes first because opening a sub-topic restores the start values, so any values
        // set before it would be lost.
        openSubTopic(w(), subTopic);
        if (values)
            values(w());
        w().results();
        // The 1.28 factor maps the picture's raw coordinates back to the drawing's own. The raw
        // check 150 * 1.28 in TheLongestProductsKeepEveryFactor works the same way.
        return PictureReading(w().Picture1(), 0, 1.28f);
    }
    // True when no text operation, lowercased, contains "inf" or "nan", the way an overflowed or
    // undefined number would print.
    static bool noBrokenNumbers()
    {
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text)) {
            const QString t = op.text.toLower();
            if (t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan")))
                return false;
        }
        return true;
    }
};

// At the defaults, base 7 and index 4, the power is written out as four sevens and evaluated as
// 7^4 = 2401. The index 4 is read on its own row at y 66, above "n = 7".
TEST_F(PowersIndicesDrawingTest, PowerOfANumberAtTheDefaults)
{
    const PictureReading p = draw(0);
    EXPECT_EQ(w().Caption(), QStringLiteral("POWERS AND INDICES:   Powers of a Number"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Base number = 7"), 320, 20));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Index = 4"), 320, 40));
    EXPECT_TRUE(p.placedAt(QStringLiteral("n = 7"), 100, 70));
    EXPECT_EQ(p.line(66, 9), QStringLiteral("4"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= ") + sevens(4), 100, 100));
    EXPECT_TRUE(p.placedAt(QStringLiteral("=  2401"), 100, 130));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Example."), 470, 160));
}

// One power drawing: the base and index to set, texts expected at given places, fragments that
// must be absent, the base label when it is checked, and whether a value line is drawn at y 130.
struct PowerCase {
    float base;
    int16_t index;
    std::vector<std::pair<QString, std::pair<int, int>>> placed; // text at (x, y)
    std::vector<QString> absent;
    std::optional<QString> baseLabel;
    bool valueLine = false; // a text at y 130
};

class PowerOfNumberCases : public PowersIndicesDrawingTest, public ::testing::WithParamInterface<PowerCase> { };

TEST_P(PowerOfNumberCases, WrittenOutAndEvaluated)
{
    const PowerCase& c = GetParam();
    const PictureReading p = draw(0, [&](PowersIndices& w) {
        w.BaseNumber = c.base;
        w.Index1 = c.index;
    });
    for (const auto& [text, at] : c.placed)
        EXPECT_TRUE(p.placedAt(text, at.first, at.second));
    for (const QString& text : c.absent)
        EXPECT_TRUE(p.containing(text).isEmpty()) << text.toStdString();
    if (c.baseLabel) {
        EXPECT_EQ(label(w(), 0), *c.baseLabel);
    }
    // Presence must match exactly, so a case with valueLine false fails if anything at all is
    // drawn at y 130.
    EXPECT_EQ(!p.line(130).isEmpty(), c.valueLine);
    EXPECT_TRUE(noBrokenNumbers());
}

// With 7 and -3 the power is 1 / 343 = 0.00291545189504373, shown both as a fraction and as a
// decimal. With index 0 the result is just "= 1", with no decimal and no times sign. With 2.5 the
// base is written rounded as 2.50, and 2.5 × 2.5 = 6.25.
INSTANTIATE_TEST_SUITE_P(Table, PowerOfNumberCases,
    ::testing::Values(PowerCase { 7, -3,
                          { { "=", { 100, 100 } }, { "As a simplified fraction. =", { 100, 140 } },
                              { "Decimal =  .00291545189504373", { 100, 180 } } },
                          {}, "7" },
        PowerCase { 7, 0, { { "= 1", { 100, 100 } } }, { "Decimal", Times.trimmed() }, "7" },
        PowerCase { 7, 1, { { "= 7", { 100, 100 } }, { "=  7", { 100, 130 } } }, {}, "7", true },
        PowerCase {
            2.5f, 2, { { "= 2.50 \u00D7 2.50", { 100, 100 } }, { "=  6.25", { 100, 130 } } }, {}, "2.50", true },
        // No value for 1 / 0, and no power beyond the Double range.
        PowerCase { 0, -2, { { "As a simplified fraction. =", { 100, 140 } } }, { "Decimal" }, "0" },
        PowerCase { 1e38f, 9, { { "Index = 9", { 320, 40 } } }, {}, std::nullopt }));

// 7^-3 is drawn through its reciprocal: the three sevens and their product 343, with the negative
// index bracketed in the heading.
TEST_F(PowersIndicesDrawingTest, NegativeIndexAsFractions)
{
    const PictureReading p = draw(0, [](PowersIndices& w) { w.Index1 = -3; });
    EXPECT_TRUE(p.has(sevens(3)));
    EXPECT_TRUE(p.has(QStringLiteral("343")));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Index = (-3)"), 320, 40));
}

TEST_F(PowersIndicesDrawingTest, FractionalIndexAtTheDefaults)
{
    const PictureReading p = draw(1);
    EXPECT_EQ(w().Caption(), QStringLiteral("POWERS AND INDICES:   Fractional Indices."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("N = 7"), 150, 90));
    EXPECT_TRUE(p.has(QStringLiteral("1")));
    EXPECT_EQ(p.line(121, 4), QStringLiteral("4"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 1.626577"), 150, 170));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Fractional index = root of number N."), 20, 225));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Cube root.      N"), 20, 295));
}

struct RootCase {
    float base;
    int16_t index;
    QString valueLine; // at (150, 170); empty: none
    QString rootIndex; // at (160, 121)
};

class FractionalIndexDrawingCases : public PowersIndicesDrawingTest, public ::testing::WithParamInterface<RootCase> { };

TEST_P(FractionalIndexDrawingCases, ValueLine)
{
    const RootCase& c = GetParam();
    const PictureReading p = draw(1, [&](PowersIndices& w) {
        w.BaseNumber = c.base;
        w.Index1 = c.index;
    });
    EXPECT_EQ(p.line(170, 5), c.valueLine);
    // The index i gives the i-th root: 125 with 3 gives 5, and 16 with -2 gives 16^(-1/2) = 0.25.
    // Zero with 3 gives 0, while 0 with -2 would need 1 / 0 and so has no value. The root index
    // row shows the index without its sign.
    EXPECT_EQ(p.line(121, 4), c.rootIndex);
    EXPECT_TRUE(noBrokenNumbers());
}

// An index of 0 has no root, so no value is drawn (rather than "= 0").
INSTANTIATE_TEST_SUITE_P(Table, FractionalIndexDrawingCases,
    ::testing::Values(RootCase { 7, 1, "= 7", "1" }, RootCase { 7, 0, "", "0" }, RootCase { 0, 3, "= 0", "3" },
        RootCase { 0, -2, "", "2" }, RootCase { 16, -2, "= 0.25", "2" }, RootCase { 125, 3, "= 5", "3" }));

// The default indices 4, 2 and 5 add to 11, so the product is eleven sevens and 7^11 = 1977326743.
// The three indices are also read together as "425" on the rows at y 18 and y 78.
TEST_F(PowersIndicesDrawingTest, MultiplyingAtTheDefaults)
{
    const PictureReading p = draw(2);
    EXPECT_EQ(w().Caption(), QStringLiteral("POWERS AND INDICES:   Multiplying Numbers with Indices."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("n1 = 7"), 75, 20));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("n1 = 7"), 12));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("n2 = 7"), 9));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("n3 = 7"), 2));
    EXPECT_EQ(p.line(18), QStringLiteral("425"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Sum of Indices = 7"), 30, 80));
    EXPECT_EQ(p.line(75, 1), QStringLiteral("4 + 2 + 5"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 7"), 150, 120));
    EXPECT_EQ(p.line(115, 5), QStringLiteral("11"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= ") + sevens(11), 150, 160));
    EXPECT_TRUE(p.placedAt(QStringLiteral("=  1977326743"), 150, 200));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Simply add the indices."), 20, 270));
    EXPECT_EQ(p.line(78, 8), QStringLiteral("425"));
}

// A product of long bases goes on below, broken before a sign, and the value
// line after it, at the first size and one Scale Up larger.
TEST_F(PowersIndicesDrawingTest, ALongProductBreaksBeforeItsSigns)
{
    // Loads the main form before any toolbar action is sent to it.
    MDIForm1::instance().Load();
    for (bool larger : { false, true }) {
        for (int subTopic : { 2, 3 }) {
            SCOPED_TRACE(testing::Message() << (larger ? "larger" : "first size") << " sub-topic " << subTopic);
            openSubTopic(w(), subTopic);
            // The zoom carries over between passes, so Scale Up is sent only while the zoom is
            // still below 1.
            if (larger && Shared.DisplayZoom < 1)
                ToolbarButtonAction(toolbar::ScaleUp);
            // The typed base is held as a float, so 9999999.9999999 is drawn as 10000000, as the
            // row read at y 160 below shows.
            enterValue(w(), 0, QStringLiteral("9999999.9999999"));
            EXPECT_EQ(textsOutsideOrOver(*w().Picture1()), QStringList {});
        }
    }
    // Returns to the first size, so the row at y 160 below is read where the product's first row
    // stands.
    ToolbarButtonAction(toolbar::ScaleDown);
    // At the first size the product's first row stands in its place.
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("9999999.9999999"));
    const PictureReading p(w().Picture1(), 0, 1.28f);
    EXPECT_FALSE(p.line(160).isEmpty());
    EXPECT_TRUE(p.line(160).startsWith(QStringLiteral("= 10000000 ")));
}

TEST_F(PowersIndicesDrawingTest, NegativeIndexInBracketsEverywhere)
{
    // Index2 = -5 is bracketed both in the indices row and in the sum, and 4 + (-5) + 5 = 4 is the
    // combined index.
    const PictureReading p = draw(2, [](PowersIndices& w) { w.Index2 = -5; });
    EXPECT_EQ(p.line(18), QStringLiteral("4(-5)5"));
    EXPECT_EQ(p.line(75, 1), QStringLiteral("4 + (-5) + 5"));
    EXPECT_EQ(p.line(115, 5), QStringLiteral("4"));
}

struct LawCase {
    int subTopic;
    int16_t i1, i2, i3;
    QString combined; // raised at y 115
    QString productLine; // at (150, 160); empty: a fraction there
    QString valueLine; // at (150, valueY); empty: none
    int valueY = 200; // lower under a denominator that goes on below its bar
};

class IndexLawDrawingCases : public PowersIndicesDrawingTest, public ::testing::WithParamInterface<LawCase> { };

TEST_P(IndexLawDrawingCases, CombinedIndexProductAndValue)
{
    const LawCase& c = GetParam();
    // The combined index is the sum of the indices in sub-topic 2 and i1 - i2 - i3 in sub-topic 3.
    // For example, 4, 2, 5 give (-3) when dividing; 5, 2, 0 give 3, so 7 × 7 × 7 = 343; and 4, 2,
    // -6 give 0, so the product is 1.
    const PictureReading p = draw(c.subTopic, [&](PowersIndices& w) {
        w.Index1 = c.i1;
        w.Index2 = c.i2;
        w.Index3 = c.i3;
    });
    EXPECT_EQ(p.line(115), c.combined);
    // With no product line expected a fraction stands there instead, so only its numerator 1 is
    // checked.
    if (c.productLine.isEmpty()) {
        EXPECT_TRUE(p.has(QStringLiteral("1")));
    } else {
        EXPECT_EQ(drawn::textOf(w().Picture1(), 150, 160), c.productLine);
    }
    EXPECT_EQ(p.line(c.valueY), c.valueLine);
    EXPECT_TRUE(noBrokenNumbers());
}

INSTANTIATE_TEST_SUITE_P(Table, IndexLawDrawingCases,
    ::testing::Values(LawCase { 2, 4, 2, -6, "0", "= 1", "=  1" }, LawCase { 2, 1, 0, 0, "1", "= 7", "=  7" },
        // 27 factors of 7 go on in a second row under the bar, the value under them.
        LawCase { 2, -9, -9, -9, "(-27)", "", "=  1.52178367057905E-23", 204 }, LawCase { 3, 4, 2, 5, "(-3)", "", "" },
        LawCase { 3, 2, 1, 1, "0", "= 1", "" }, LawCase { 3, 5, 2, 0, "3", "= 7 \u00D7 7 \u00D7 7", "=  343" }));

// Dividing at the defaults gives 4 - 2 - 5 = -3, so three sevens stand in a fraction and no value
// line is drawn at y 200.
TEST_F(PowersIndicesDrawingTest, DividingAtTheDefaults)
{
    const PictureReading p = draw(3);
    EXPECT_EQ(w().Caption(), QStringLiteral("POWERS AND INDICES:   Dividing Numbers with Indices."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Sum of Indices  = 7"), 30, 80));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Sum of Indices  = 7"), 12));
    EXPECT_EQ(p.line(75, 12), QStringLiteral("4 - 2 - 5"));
    EXPECT_TRUE(p.has(sevens(3)));
    EXPECT_TRUE(p.line(200).isEmpty());
    EXPECT_TRUE(p.placedAt(QStringLiteral("Subtract the indices."), 20, 270));
    EXPECT_TRUE(p.has(QStringLiteral("\u00F7 7")));
    EXPECT_TRUE(p.has(QStringLiteral("b^(x - y)")));
}

// A base of 1.5 must read as 1.50 in the label and in every text the drawing writes it into.
TEST_F(PowersIndicesDrawingTest, DecimalBaseReadsRoundedEverywhere)
{
    const PictureReading p = draw(3, [](PowersIndices& w) { w.BaseNumber = 1.5f; });
    EXPECT_EQ(label(w(), 0), QStringLiteral("1.50"));
    EXPECT_TRUE(p.has(QStringLiteral("n1 = 1.50")));
    EXPECT_TRUE(p.has(QStringLiteral("Sum of Indices  = 1.50")));
    EXPECT_TRUE(p.has(QStringLiteral("= 1.50")));
    EXPECT_TRUE(p.has(QStringLiteral("1.50 \u00D7 1.50 \u00D7 1.50")));
    EXPECT_TRUE(p.has(QStringLiteral("\u00F7 1.50")));
}

// The defaults are n1..n4 = 3, 5, 8, 6 with indices 4, 2, 5, -3. They give 3^4 × 5^2 = 81 × 25 =
// 2025 and 8^5 ÷ 6^-3 = 32768 ÷ 0.005, where 1/216 is rounded. The value is then 2025 / (32768 ×
// 216) = 2025 / 7077888.
TEST_F(PowersIndicesDrawingTest, DifferentBasesAtTheDefaults)
{
    const PictureReading p = draw(4);
    EXPECT_EQ(w().Caption(),
        QStringLiteral("POWERS AND INDICES:   Multiplying and Dividing Standard Form or Index (SI) Numbers."));
    EXPECT_EQ(p.line(10), QStringLiteral("n1= 3"));
    EXPECT_EQ(p.line(8), QStringLiteral("4"));
    EXPECT_EQ(p.line(100, 2), QStringLiteral("n4= 6"));
    EXPECT_EQ(p.line(98), QStringLiteral("(-3)"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("3"), 200, 40));
    EXPECT_TRUE(p.has(QStringLiteral("81") + Times + "25"));
    EXPECT_TRUE(p.has(QStringLiteral("32768") + DividedBy + "0.005"));
    EXPECT_TRUE(p.has(QStringLiteral("2025")));
    EXPECT_TRUE(p.has(QStringLiteral("7077888")));
    // 2025 / 7077888 is about 0.000286.
    EXPECT_TRUE(p.placedAt(QStringLiteral("= .0002861023"), 180, 190));
    // The pattern at the foot has n1 at (50, 270), with its index i1 raised to y 265 at the
    // default zoom.
    EXPECT_EQ(drawn::textOf(w().Picture1(), 50, 270), QStringLiteral("n1"));
    EXPECT_NEAR(p.at(QStringLiteral("i1"))->y(), 265, 0.5);
}

TEST_F(PowersIndicesDrawingTest, NumeratorMovesRightWhenOnlyTheDenominatorIndicesAreNegative)
{
    // With i1 = 2, i2 at its default 2 and i3 and i4 negative, only the denominator indices are
    // negative. The numerator's 3 then moves from x 200 to x 210.
    const PictureReading p = draw(4, [](PowersIndices& w) {
        w.Index1 = 2;
        w.Index3 = -2;
        w.Index4 = -1;
    });
    EXPECT_TRUE(p.placedAt(QStringLiteral("3"), 210, 40));
}

TEST_F(PowersIndicesDrawingTest, PatternFollowsTheZoom)
{
    // A zoom of 2 lowers the pattern by 4: n1 moves from y 270 to 274, and the raised indices from
    // 265 to 269.
    Shared.DisplayZoom = 2;
    const PictureReading p = draw(4);
    EXPECT_EQ(drawn::textOf(w().Picture1(), 50, 274), QStringLiteral("n1"));
    EXPECT_EQ(p.line(269), QStringLiteral("i1i2"));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 50, 295), QStringLiteral("n3"));
}

struct StepsCase {
    float n1, n4;
    int16_t i1, i4;
    std::vector<QString> present;
    std::vector<QString> absent; // parts of texts no step may show
    QString result; // at (180, 190); empty: that step draws nothing
};

class StandardFormStepCases : public PowersIndicesDrawingTest, public ::testing::WithParamInterface<StepsCase> { };

TEST_P(StandardFormStepCases, EachStepDrawsWholeOrNotAtAll)
{
    const StepsCase& c = GetParam();
    const PictureReading p = draw(4, [&](PowersIndices& w) {
        w.Base1 = c.n1;
        w.Base4 = c.n4;
        w.Index1 = c.i1;
        w.Index4 = c.i4;
    });
    for (const QString& text : c.present)
        EXPECT_TRUE(p.has(text)) << text.toStdString();
    for (const QString& part : c.absent)
        EXPECT_TRUE(p.containing(part).isEmpty()) << part.toStdString();
    // An empty result means the final step draws nothing at y 190. For example, with n4 = 6 and i4
    // = 0 the last power is 1, so 2025 ÷ 32768 ≈ 0.0618 is shown as "= 0.062".
    if (c.result.isEmpty()) {
        EXPECT_TRUE(p.line(190).isEmpty());
    } else {
        EXPECT_TRUE(p.placedAt(c.result, 180, 190));
    }
    EXPECT_TRUE(noBrokenNumbers());
}

// A zero last base with a positive index divides by zero from step 6 on; with a
// negative index, or a first power beyond the Single range, no step has a value.
INSTANTIATE_TEST_SUITE_P(Table, StandardFormStepCases,
    ::testing::Values(StepsCase { 3, 0, 4, 3, { "81" + Times + "25", "32768" + DividedBy + "0" }, { "2025" }, "" },
        StepsCase { 3, 0, 4, -1, {}, { Times + "25", "2025" }, "" },
        StepsCase { 1e30f, 6, 9, -3, { "n1" }, { Times + "25" }, "" },
        StepsCase { 3, 6, 4, 0, { "32768" + DividedBy + "1", "2025", "32768" }, {}, "= 0.062" }));

// With every index 0 each power is 1, so the two products read 1 × 1 and 1 ÷ 1, and the value is
// 1.
TEST_F(PowersIndicesDrawingTest, EveryIndexZeroMakesEveryPowerOne)
{
    const PictureReading p = draw(4, [](PowersIndices& w) { w.Index1 = w.Index2 = w.Index3 = w.Index4 = 0; });
    EXPECT_TRUE(p.has(QStringLiteral("1") + Times + "1"));
    EXPECT_TRUE(p.has(QStringLiteral("1") + DividedBy + "1"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 1"), 180, 190));
}

// The same unrounded 2.375 in two bases must appear both in full and rounded to two places as
// 2.38.
TEST_F(PowersIndicesDrawingTest, UnroundedFirstBase)
{
    const PictureReading p = draw(4, [](PowersIndices& w) {
        w.Base1 = 2.375f;
        w.Base2 = 2.375f;
    });
    EXPECT_TRUE(p.has(QStringLiteral("= 2.375")));
    EXPECT_TRUE(p.has(QStringLiteral("= 2.38")));
}

// The longest bases with the largest indices: a product too long for its
// rows above the rule is set smaller, and a reciprocal's long denominator goes
// on under its bar, whole and clear at both sizes.
TEST_F(PowersIndicesDrawingTest, TheLongestProductsStandWholeAboveTheRule)
{
    const char* nines = "999999999999999";
    const struct {
        int subTopic;
        std::vector<TypedEntry> entries;
    } cases[] = {
        { 2, { { 0, nines } } },
        { 2, { { 0, nines }, { 1, nines }, { 2, nines }, { 3, nines } } },
        { 3, { { 0, nines }, { 1, nines }, { 2, nines }, { 3, nines } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.entries.size() << " entries");
        // An empty list means no text fell outside the picture or over another at either size.
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, c.entries), QStringList());
    }
}

// Every factor of the product is written, however it is set: the 27 of
// 9 + 9 + 9, and the 9 below the bar of 9 - 9 - 9 (its colour is a power's
// too, above).
TEST_F(PowersIndicesDrawingTest, TheLongestProductsKeepEveryFactor)
{
    // Fifteen typed nines are stored as the nearest float, which prints as 999999986991104; that
    // is the text counted here.
    const QString base = QStringLiteral("999999986991104");
    // Sub-topic 2 adds the indices, giving 9 + 9 + 9 = 27 factors. Sub-topic 3 gives 9 - 9 - 9 =
    // -9, so 9 factors stand below the bar.
    for (const auto& [subTopic, colour, factors] : { std::tuple { 2, 2, 27 }, std::tuple { 3, 1, 9 } }) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        for (int prompt = 0; prompt < 4; ++prompt)
            enterValue(w(), prompt, QStringLiteral("999999999999999"));
        int written = 0;
        // Counts every occurrence of the base in texts of the given pen colour at or below drawing
        // y 150, which is raw y 192 after the 1.28 factor. One text can hold several factors.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.colour == penColour(colour) && op.p1.y() >= 150 * 1.28) // the product, not the powers
                written += int(op.text.count(base));
        EXPECT_EQ(written, factors);
    }
}

} // namespace

} // namespace TEST_FILE

// The Roots window: its sub-topic table, value handling, its three drawings
// and their checks in the calculations panel.
#include "tests/support/DrawnTexts.h"
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/RootNumbers.h"
#include "topics/number/Roots.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <cmath>
#include <functional>
#include <vector>

namespace TEST_FILE {

namespace {

// Tests the Roots window's three sub-topics, square root, square root of a product and cube root,
// and the root functions behind them. The fixture's draw opens a sub-topic, sets fields, redraws
// with results() and reads the picture with the Scale factor. calculations() reads the check panel
// with no factor. Cases cover the default drawings and edge numbers such as 0, negatives and
// overflowing input, and they check that neither picture shows infinity or NaN. The last suites
// call the root functions directly, which throw VbError for the negative inputs shown.
const QString Times = QStringLiteral(" \u00D7 ");
const QString CubicCm = QStringLiteral("cm\u00B3");
// Factor between the picture's raw coordinates and the drawing coordinates used below; a raw y of
// 70 * Scale is expected where the drawing places y 70.
constexpr float Scale = 1.2f;

class RootsTest : public TopicsTest {
protected:
    static Roots& w() { return Roots::instance(); }
    PictureReading draw(int subTopic, const std::function<void(Roots&)>& values = {})
    {
        openSubTopic(w(), subTopic);
        if (values)
            values(w());
        w().results();
        return PictureReading(w().Picture1(), 0, Scale);
    }
    // The calculations panel is read at factor 1.0, so its positions are its raw coordinates.
    static PictureReading calculations() { return PictureReading(w().Calcbox(), 0, 1.0f); }
    static bool noBrokenNumbers(vb::PictureBox* picture)
    {
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text)) {
            const QString t = op.text.toLower();
            if (t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan")))
                return false;
        }
        return true;
    }
};

struct SetUpCase {
    int subTopic;
    std::vector<QString> prompts;
    std::vector<QString> labels;
    int mask;
    const char* kind;
};

class RootsSetUp : public RootsTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(RootsSetUp, PromptsLabelsKindAndToolbar)
{
    const SetUpCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    expectPromptRow(w(), textList(c.prompts), textList(c.labels));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_TRUE((*w().Trigger())(1).isHidden());
    EXPECT_TRUE((*w().Trigger())(2).isHidden());
    EXPECT_EQ(Shared.ToolbarMask(54), c.mask);
    w().SelectButton_Click(0);
    EXPECT_EQ(Shared.InputType, QString::fromLatin1(c.kind));
    EXPECT_EQ(InputForm::instance().Heading().Caption(), QString::fromLatin1(c.kind));
}

// The square root's check is drawn but not offered (mask 7).
INSTANTIATE_TEST_SUITE_P(Table, RootsSetUp,
    ::testing::Values(SetUpCase { 0, { "Number" }, { "2.54" }, 7, "Positive Decimal No." },
        SetUpCase { 1, { "Value a", "Value b", "Value c" }, { "5", "2.30", "9.40" }, 15, "Positive Decimal No." },
        SetUpCase { 2, { "Number" }, { "2.54" + CubicCm }, 7, "Cubed." }));

struct InputCase {
    int subTopic;
    int index;
    const char* typed;
    // Pointer to the float member to check, so one table can read NumberN or any of the three
    // factors.
    float Roots::*field;
    float expected;
};

class RootsInput : public RootsTest, public ::testing::WithParamInterface<InputCase> { };

TEST_P(RootsInput, StoredAsReadWithoutMessage)
{
    const InputCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    typeValue(w(), c.index, QString::fromLatin1(c.typed));
    EXPECT_FLOAT_EQ(w().*c.field, c.expected);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(noBrokenNumbers(w().Picture1()));
    EXPECT_TRUE(noBrokenNumbers(w().Calcbox()));
}

// Every input is stored as read with no message. A negative factor stays negative, and an
// unreadable "x" gives 0. 1E999, past the float range, leaves the start value 2.54 in place.
INSTANTIATE_TEST_SUITE_P(Table, RootsInput,
    ::testing::Values(InputCase { 0, 0, "1234.5", &Roots::NumberN, 1234.5f },
        InputCase { 1, 2, "1234.5", &Roots::FactorC, 1234.5f }, InputCase { 1, 1, "-3", &Roots::FactorB, -3 },
        InputCase { 1, 0, "x", &Roots::FactorA, 0 }, InputCase { 2, 0, "125", &Roots::NumberN, 125 },
        InputCase { 2, 0, "-8", &Roots::NumberN, -8 }, InputCase { 0, 0, "1E30", &Roots::NumberN, 1e30f },
        InputCase { 2, 0, "1E999", &Roots::NumberN, 2.54f }));

TEST_F(RootsTest, OpeningASubTopicPutsTheNumberBack)
{
    openSubTopic(w(), 0);
    enterValue(w(), 0, QStringLiteral("9"));
    openSubTopic(w(), 2);
    // Opening sub-topic 2 restores NumberN to 2.54 and writes its label with cm³, dropping the 9
    // entered in sub-topic 0.
    EXPECT_FLOAT_EQ(w().NumberN, 2.54f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("2.54") + CubicCm);
}

// sqrt(2.54) = 1.593738. The "=" is its own text at (120, 110), followed by 2.54 on the same row.
// The check multiplies the root rounded to two places but prints the number as given, 2.54.
TEST_F(RootsTest, SquareRootAtTheDefaults)
{
    const PictureReading p = draw(0);
    EXPECT_EQ(w().Caption(), QStringLiteral("ROOTS:   Square Roots."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Number ...  2.54"), 120, 70));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 120, 110, Scale), QStringLiteral("="));
    EXPECT_EQ(p.line(110, 5), QStringLiteral("=2.54"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Square root =  1.593738"), 120, 160));
    EXPECT_TRUE(p.has(QStringLiteral("when N\u00B2 = n")));
    const PictureReading calc = calculations();
    EXPECT_TRUE(calc.placedAt(QStringLiteral("Check."), 10, 25));
    EXPECT_TRUE(calc.placedAt(QStringLiteral("= 1.59") + Times + "1.59 = 2.54", 10, 50));
    EXPECT_EQ(w().Calcbox()->ScaleHeight(), 148);
}

struct SquareRootCase {
    float n;
    QString root; // at (120, 160)
    QString check; // at (10, 50) of the panel
};

class SquareRootCases : public RootsTest, public ::testing::WithParamInterface<SquareRootCase> { };

TEST_P(SquareRootCases, RootAndCheck)
{
    const SquareRootCase& c = GetParam();
    const PictureReading p = draw(0, [&](Roots& w) { w.NumberN = c.n; });
    EXPECT_EQ(p.line(160), c.root);
    // Each check line pairs the root to two places with the number as given. For example, 2 gives
    // "= 1.41 × 1.41 = 2", and -4 is bracketed.
    EXPECT_EQ(calculations().line(50), c.check);
    EXPECT_TRUE(noBrokenNumbers(w().Picture1()));
}

// A negative number (which the input kind does not offer) has no root: 0.
INSTANTIATE_TEST_SUITE_P(Table, SquareRootCases,
    ::testing::Values(SquareRootCase { 0, "Square root =  0", "= 0" + Times + "0 = 0" },
        SquareRootCase { 16, "Square root =  4", "= 4" + Times + "4 = 16" },
        SquareRootCase { 2, "Square root =  1.414214", "= 1.41" + Times + "1.41 = 2" },
        SquareRootCase { -4, "Square root =  0", "= 0" + Times + "0 = (-4)" }));

// 5 × 2.30 × 9.40 = 108.10, and sqrt(108.10) ≈ 10.397 is drawn to two places as 10.40. The a, b
// and c texts sit on one row at y 30.
TEST_F(RootsTest, RootOfAProductAtTheDefaults)
{
    const PictureReading p = draw(1);
    EXPECT_EQ(w().Caption(), QStringLiteral("ROOTS:   Square Root of a Product."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("a = 5"), 100, 30));
    EXPECT_EQ(p.line(30), QStringLiteral("a = 5b = 2.30c = 9.40"));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("5") + Times + "2.30" + Times + "9.40", 5));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 10.40"), 150, 145));
    EXPECT_TRUE(p.has(QStringLiteral("a") + Times + "b" + Times + "c"));
    const PictureReading calc = calculations();
    EXPECT_EQ(calc.line(25), QStringLiteral("5") + Times + "2.30" + Times + "9.40=108.10= 10.40");
    EXPECT_TRUE(p.placedAt(QStringLiteral("a = 25 : b = 12 : c = 56"), 425, 260));
}

// 25 × 12 × 56 = 16800, and sqrt(16800) ≈ 129.61.
TEST_F(RootsTest, RootOfAProductOfTheExample)
{
    const PictureReading p = draw(1, [](Roots& w) {
        w.FactorA = 25;
        w.FactorB = 12;
        w.FactorC = 56;
    });
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 129.61"), 150, 145));
    EXPECT_TRUE(calculations().has(QStringLiteral("16800")));
}

// Three long factors close up their row and bring the separate roots in from
// the left, so every text stands whole and clear at both sizes.
TEST_F(RootsTest, ThreeLongFactorsStandWholeAndClear)
{
    // Each typed 999999999999999 is held as a float and is drawn as 999999986991104.
    const std::vector<TypedEntry> entries { { 0, "999999999999999" }, { 1, "999999999999999" },
        { 2, "999999999999999" } };
    EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), 1, entries), QStringList());
    takeRoadTo(w(), 1, false, entries);
    const PictureReading p(w().Picture1(), 0, Scale);
    // All three long factors still stand on the one row at y 30, with a at x 100.
    EXPECT_TRUE(p.placedAt(QStringLiteral("a = 999999986991104"), 100, 30));
    EXPECT_EQ(p.line(30), QStringLiteral("a = 999999986991104b = 999999986991104c = 999999986991104"));
}

TEST_F(RootsTest, NegativeProductHasNoRootText)
{
    // A negative factor makes the product negative. Only the "=" is drawn where the root stands,
    // and neither picture may show inf or nan.
    draw(1, [](Roots& w) { w.FactorB = -2; });
    EXPECT_EQ(drawn::textOf(w().Picture1(), 150, 145, Scale), QStringLiteral("="));
    EXPECT_TRUE(noBrokenNumbers(w().Picture1()));
    EXPECT_TRUE(noBrokenNumbers(w().Calcbox()));
}

struct CubeCase {
    float n;
    QString cubeNumber;
    QString side;
};

class CubeRootCases : public RootsTest, public ::testing::WithParamInterface<CubeCase> { };

// The front face, the one unfilled box, is 100 by 100 at (100, 70) whatever the number, so only
// the texts change. For example, 8000000 cm³ has side 200 cm, shown as 2m, while 0 and -8 both
// give 0cm.
TEST_P(CubeRootCases, LabelHeadingSideAndOneSizeOfCube)
{
    const CubeCase& c = GetParam();
    const PictureReading p = draw(2, [&](Roots& w) { w.NumberN = c.n; });
    EXPECT_EQ(label(w(), 0), c.cubeNumber);
    EXPECT_TRUE(p.placedAt(QStringLiteral("Cube number = ") + c.cubeNumber, 280, 15));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Side = ") + c.side, 280, 35));
    EXPECT_TRUE(p.placedAt(c.side, 85, 42));
    int faces = 0;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Box)) {
        if (op.filled)
            continue;
        ++faces;
        EXPECT_NEAR(op.p1.x(), 100, 0.5);
        EXPECT_NEAR(op.p1.y(), 70 * Scale, 0.5);
        EXPECT_NEAR(op.p2.x() - op.p1.x(), 100, 0.5);
        EXPECT_NEAR(op.p2.y() - op.p1.y(), 100, 0.5);
    }
    EXPECT_EQ(faces, 1);
    EXPECT_TRUE(noBrokenNumbers(w().Picture1()));
}

INSTANTIATE_TEST_SUITE_P(Table, CubeRootCases,
    ::testing::Values(CubeCase { 2.54f, "2.54" + CubicCm, "1.36cm" }, CubeCase { 125, "125" + CubicCm, "5cm" },
        CubeCase { 8000000, "8000000" + CubicCm, "2m" }, CubeCase { 0, "0" + CubicCm, "0cm" },
        CubeCase { -8, "(-8)" + CubicCm, "0cm" }));

TEST_F(RootsTest, CubeRecedingEdgesAreAThirdOfTheFace)
{
    draw(2);
    int receding = 0;
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line)) {
        const double dx = op.p2.x() - op.p1.x();
        const double dy = op.p2.y() - op.p1.y();
        // A receding edge runs 100/3 right and 100/3 up, a third of the 100-wide face, and exactly
        // three such lines are expected.
        if (std::abs(dx - 100.0 / 3) < 0.5 && std::abs(dy + 100.0 / 3) < 0.5)
            ++receding;
    }
    EXPECT_EQ(receding, 3);
}

// The drawing writes the cube number's text into its label. That write is no
// typed value: the number stays as typed, and a later redraw (zoom, print)
// neither reads the closed value entry as 0 nor changes the number.
TEST_F(RootsTest, CubeLabelWrittenByTheDrawingIsNoNewValue)
{
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("125"));
    EXPECT_FLOAT_EQ(w().NumberN, 125);
    EXPECT_EQ(label(w(), 0), QStringLiteral("125") + CubicCm);
    InputForm::instance().Unload();
    // NumberN is set directly and redrawn, which must rewrite the label to 27 cm³ and the side to
    // 3cm, the cube root of 27.
    w().NumberN = 27;
    w().results();
    EXPECT_FLOAT_EQ(w().NumberN, 27);
    EXPECT_EQ(label(w(), 0), QStringLiteral("27") + CubicCm);
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Side = 3cm")));
}

TEST_F(RootsTest, EquationEditorButtonDoesNotRedraw)
{
    openSubTopic(w(), 1);
    // Clearing first means any text operation afterwards could only come from a redraw.
    w().Picture1()->Cls();
    (*w().Trigger())(0).Value();
    EXPECT_TRUE(w().Picture1()->ops(vb::PictureOp::Kind::Text).empty());
}

TEST_F(RootsTest, NotesFollowTheCaption)
{
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("ROOTS:   Square Root of a Product."));
    EXPECT_TRUE(Shared.TheoryText2.contains(QStringLiteral("as shown")));
    // Counts the non-empty theory paragraphs over all of the window's sub-topic rows.
    int paragraphs = 0;
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            paragraphs += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(paragraphs, 8);
}

struct RootNumberCase {
    float n;
    float square; // NaN: no root
    float cube;
};

class RootNumberCases : public ::testing::TestWithParam<RootNumberCase> { };

TEST_P(RootNumberCases, SquareAndCubeRoots)
{
    const RootNumberCase& c = GetParam();
    // A NaN square marks an input for which both root functions must throw VbError, so -8 throws
    // even for the cube root.
    if (std::isnan(c.square)) {
        EXPECT_THROW(roots::squareRoot(c.n), vb::VbError);
        EXPECT_THROW(roots::cubeRoot(c.n), vb::VbError);
        return;
    }
    EXPECT_FLOAT_EQ(roots::squareRoot(c.n), c.square);
    EXPECT_FLOAT_EQ(roots::cubeRoot(c.n), c.cube);
}

// The cube roots of 125 and 8000000 are exactly 5 and 200, while the square root of 125 is
// 11.18034.
INSTANTIATE_TEST_SUITE_P(Table, RootNumberCases,
    ::testing::Values(RootNumberCase { 2.54f, 1.5937377f, 1.364409f }, RootNumberCase { 125, 11.18034f, 5 },
        RootNumberCase { 8000000, 2828.4271f, 200 }, RootNumberCase { 0, 0, 0 }, RootNumberCase { -8, NAN, NAN }));

TEST(RootNumbers, RootOfAProductInDoublePrecision)
{
    // The product is taken in double precision. So 5 × 2.3f × 9.4f lands within 1e-4 of 10.3971,
    // and 25 × 12 × 56 matches sqrt(16800.0) exactly.
    EXPECT_NEAR(roots::squareRootOfProduct(5, 2.3f, 9.4f), 10.3971, 1e-4);
    EXPECT_DOUBLE_EQ(roots::squareRootOfProduct(25, 12, 56), std::sqrt(16800.0));
    EXPECT_THROW(roots::squareRootOfProduct(5, -2, 9), vb::VbError);
    EXPECT_EQ(roots::cubeNumberText(2.54f), QStringLiteral("2.54") + CubicCm);
    EXPECT_EQ(roots::productText("a", "b", "c"), QStringLiteral("a") + Times + "b" + Times + "c");
}

} // namespace

} // namespace TEST_FILE

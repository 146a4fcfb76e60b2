/*
 * Checks that each guarded drawing helper records on the fixture's picture exactly what the
 * DrawBox, PrintText, PrintTextRight, PrintTextCentred or DrawCircle call it stands for records,
 * and that a helper whose call fails records nothing while the next helper still draws. Each case
 * pairs a helper call with its reference call. The fixture clears the picture before each run,
 * copies the log and checks the pen. A fixed x offset and scale make every point go through
 * placement, so a helper that skipped either would record different points from its reference.
 */
#include "common/GuardedDrawing.h"

#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "tests/common/DrawingFixture.h"

#include <functional>

namespace TEST_FILE {

using K = vb::PictureOp::Kind;

namespace {

// name labels failure messages, statement is the helper call, and sameAsDrawBox is the reference
// call whose log the helper's log must equal; it holds text and circle calls as well as DrawBox
// ones.
struct StatementCase {
    const char* name;
    std::function<void()> statement;
    std::function<void()> sameAsDrawBox;
};

// Each helper records exactly what its DrawBox or PrintText statement records
// on a placed, scaled picture: the same operations, points, colours, widths and
// styles, and the pen left as that statement leaves it.
const StatementCase Statements[] = {
    { "filled box", [] { boxAt(10, 20, 50, 30, 12, QStringLiteral("BF")); },
        [] { DrawBox(0, 10, 20, BoxRelative, 50, 30, 12, QStringLiteral("BF")); } },
    { "dotted outline", [] { boxAt(10, 20, 50, -30, 4, QStringLiteral("B"), 2); },
        [] { DrawBox(2, 10, 20, BoxRelative, 50, -30, 4, QStringLiteral("B")); } },
    { "shadowed box", [] { shadowedBox(10, 20, 50, 30, 13); },
        [] { DrawBox(0, 10, 20, BoxRelative, 50, 30, 13, QStringLiteral("BFS")); } },
    { "line by an offset", [] { lineBy(10, 20, 50, -30, 9); },
        [] { DrawBox(0, 10, 20, BoxRelative, 50, -30, 9, QString()); } },
    { "wide line by an offset", [] { lineBy(10, 20, 50, 0, 5, 13); },
        [] { DrawBox(13, 10, 20, BoxRelative, 50, 0, 5, QString()); } },
    { "line between two points", [] { lineBetween(10, 20, 60, 50, 2, 2); },
        [] { DrawBox(2, 10, 20, BoxAbsolute, 60, 50, 2, QString()); } },
    { "bold text", [] { printTextAt(10.5, 20, QStringLiteral("Sum"), 4, 10, true); },
        [] { PrintText(10.5, 20, QStringLiteral("Sum"), 4, 10, vb::True, TextStylePlain); } },
    { "underlined text", [] { printTextAt(11, 20, QStringLiteral("Key"), 1, 8, false, TextStyleUnderline); },
        [] { PrintText(11, 20, QStringLiteral("Key"), 1, 8, vb::False, TextStyleUnderline); } },
    { "right-aligned text", [] { printTextRightAt(80, 20.5, QStringLiteral("Total"), 9, 7, true); },
        [] { PrintTextRight(80, 20.5, QStringLiteral("Total"), 9, 7, vb::True); } },
    { "plain right-aligned text", [] { printTextRightAt(80, 20, QStringLiteral("12.50"), 2); },
        [] { PrintTextRight(80, 20, QStringLiteral("12.50"), 2, 8, vb::False); } },
    { "centred text", [] { printTextCentredAt(60, 20, QStringLiteral("Start"), 5); },
        [] { PrintTextCentred(60, 20, QStringLiteral("Start"), 5, 8, vb::False, TextStylePlain); } },
    { "bold underlined centred text",
        [] { printTextCentredAt(60.5, 20, QStringLiteral("End"), 3, 10, true, TextStyleUnderline); },
        [] { PrintTextCentred(60.5, 20, QStringLiteral("End"), 3, 10, vb::True, TextStyleUnderline); } },
    { "circle", [] { circleAt(40, 30, 12, 8); }, [] { DrawCircle(0, 40, 30, 12, 8, 0, 0, 1.0f); } },
    // A disc leaves its colour as the pen: black here, as the check below wants.
    { "disc", [] { discAt(40, 30, 3, 0); }, [] { DrawCircle(CircleDisc, 40, 30, 3, 0, 0, 0, 1.0f); } },
};

class GuardedDrawingTest : public DrawingFixture {
protected:
    // The offset and scale are set after the base SetUp so they replace its values. The last test
    // traces them: lineBy from (1, 2) must record its first point at (8, 3), x being 1 plus the
    // offset 7 and y being 2 times 1.5.
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText();
        Shared.DrawOffsetX = 7;
        Shared.DrawScale = 1.5f;
    }
    // Runs one call on an emptied picture and returns only the operations it recorded. The log is
    // copied because the next call clears the picture again. Both the helper and its reference
    // must leave the pen black and one wide; otherwise the next case would start from a different
    // pen.
    std::vector<vb::PictureOp> drawn(const std::function<void()>& statement)
    {
        pic.Cls();
        statement();
        std::vector<vb::PictureOp> ops(pic.log().begin(), pic.log().end());
        EXPECT_EQ(pic.ForeColor(), QColor(Qt::black));
        EXPECT_EQ(pic.DrawWidth(), 1);
        return ops;
    }
};

} // namespace

// The reference runs first and the helper second, each on a fresh picture, so the two logs are
// independent. The emptiness check stops two empty logs from passing as equal.
TEST_F(GuardedDrawingTest, EachHelperRecordsWhatItsStatementRecords)
{
    for (const StatementCase& c : Statements) {
        const std::vector<vb::PictureOp> expected = drawn(c.sameAsDrawBox);
        const std::vector<vb::PictureOp> actual = drawn(c.statement);
        ASSERT_FALSE(expected.empty()) << c.name;
        // A size mismatch ends the case before indexing, so the loop below never reads past the
        // shorter log.
        ASSERT_EQ(actual.size(), expected.size()) << c.name;
        // Fields are compared one at a time, and of the font only bold and underline, so a failure
        // names the field and the operation's index.
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].kind, expected[i].kind) << c.name << " " << i;
            EXPECT_EQ(actual[i].p1, expected[i].p1) << c.name << " " << i;
            EXPECT_EQ(actual[i].p2, expected[i].p2) << c.name << " " << i;
            EXPECT_EQ(actual[i].colour, expected[i].colour) << c.name << " " << i;
            EXPECT_EQ(actual[i].width, expected[i].width) << c.name << " " << i;
            EXPECT_EQ(actual[i].style, expected[i].style) << c.name << " " << i;
            EXPECT_EQ(actual[i].text, expected[i].text) << c.name << " " << i;
            EXPECT_EQ(actual[i].font.bold, expected[i].font.bold) << c.name << " " << i;
            EXPECT_EQ(actual[i].font.underline, expected[i].font.underline) << c.name << " " << i;
        }
    }
}

// No call here is wrapped in a try, so each failing helper must contain its own error; an error
// escaping the helper would end the test.
TEST_F(GuardedDrawingTest, AFailingStatementIsLeftOutAndTheNextOneDraws)
{
    // Each statement fails: a point beyond the picture's whole numbers, a text
    // position beyond 16 bits.
    const std::function<void()> failing[] = {
        [] { boxAt(3e9f, 20, 50, 30, 12, QStringLiteral("BF")); },
        [] { shadowedBox(10, 3e9f, 50, 30, 12); },
        [] { lineBy(10, 20, 3e9f, 0, 9); },
        [] { lineBetween(10, 20, 10, -3e9f, 9); },
        [] { printTextAt(40000, 20, QStringLiteral("Sum"), 4, 10); },
        [] { printTextRightAt(40000, 20, QStringLiteral("Sum"), 4); },
        [] { printTextCentredAt(10, -40000, QStringLiteral("Sum"), 4); },
        [] { circleAt(3e9f, 20, 10, 4); },
        [] { discAt(10, 20, 3e9f, 4); },
    };
    // The picture is cleared before each case, so the log holds only what this failing helper and
    // the following line record.
    for (const auto& statement : failing) {
        pic.Cls();
        statement();
        // A known-good horizontal line drawn straight after the failure shows that drawing still
        // works.
        lineBy(1, 2, 3, 0, 4);
        // Exactly one operation means the failing helper left nothing behind, not even part of a
        // box, a shadow or an arrowhead fan.
        ASSERT_EQ(pic.log().size(), 1u);
        EXPECT_EQ(pic.log().back().kind, K::Line);
        EXPECT_EQ(pic.log().back().p1, QPointF(8, 3));
    }
}

} // namespace TEST_FILE

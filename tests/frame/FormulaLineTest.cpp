// A measure's formula line: the given values right-aligned at x 680, the
// fraction with " = " after its label, and texts chained after it in its
// colour and size; a value that could not be worked out leaves its text out;
// a line with no numerator prints its label alone.
// (The text primitives print texts without their outer blanks.)
#include "frame/FormulaLine.h"

#include "common/Colours.h"
#include "tests/common/DrawingFixture.h"
#include "tests/support/DrawnTexts.h"

namespace TEST_FILE {

namespace {

class FormulaLineTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useFixedWidthText();
    }
    std::optional<vb::PictureOp> text(const QString& wanted)
    {
        for (const auto& op : pic.ops(vb::PictureOp::Kind::Text))
            if (op.text == wanted)
                return op;
        return std::nullopt;
    }
};

TEST_F(FormulaLineTest, InputLinesEndAtTheRightEdgeInTheirColour)
{
    const struct {
        int16_t y;
        const char* text;
        int32_t colour;
    } cases[] = { { 280, "Production Output(units) = 5000", 4 }, { 310, "Number Employees = (-3)", 6 } };
    for (const auto& c : cases) {
        printInputLine(c.y, QString::fromUtf8(c.text), c.colour);
        const auto op = text(QString::fromUtf8(c.text));
        ASSERT_TRUE(op) << c.text;
        // 7 units a bold character.
        EXPECT_DOUBLE_EQ(op->p1.x() + 7 * qstrlen(c.text), 680) << c.text;
        EXPECT_DOUBLE_EQ(op->p1.y(), c.y) << c.text;
        EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
        EXPECT_TRUE(op->font.bold) << c.text;
    }
}

TEST_F(FormulaLineTest, TheFractionThenItsChainedTextsInItsColourAndSize)
{
    const FormulaLine line { .x = 150,
        .y = 145,
        .colour = 9,
        .bold = true,
        .label = "Absenteeism",
        .numerator = "{n}",
        .denominator = "{d}",
        .after = { { 10, "× 100" }, { 10, " = {r}%" } } };
    printFormulaLine(line, ValueTexts { { "n", "35" }, { "d", "254" }, { "r", "13.78" } });
    for (const char* part : { "35", "254", "× 100", "= 13.78%" }) {
        const auto op = text(QString::fromUtf8(part));
        ASSERT_TRUE(op) << part;
        EXPECT_EQ(op->colour, paletteColour(9)) << part;
        EXPECT_TRUE(op->font.bold) << part;
    }
    EXPECT_FALSE(drawn::textsContaining(&pic, QStringLiteral("Absenteeism")).isEmpty());
    const auto times = text(QStringLiteral("× 100"));
    const auto result = text(QStringLiteral("= 13.78%"));
    EXPECT_GT(times->p1.x(), text(QStringLiteral("254"))->p1.x());
    // Each chained text starts where the one before it ended, plus its gap.
    EXPECT_DOUBLE_EQ(result->p1.x(), times->p1.x() + 7 * 5 + 10);
    EXPECT_EQ(result->font.size, times->font.size);
}

TEST_F(FormulaLineTest, AResultThatCouldNotBeWorkedOutIsLeftOut)
{
    const FormulaLine line { .x = 10,
        .y = 20,
        .colour = 9,
        .bold = false,
        .label = "Absenteeism",
        .numerator = "{n}",
        .denominator = "{d}",
        .after = { { 10, "× 100" }, { 10, " = {r}%" } } };
    ValueTexts values { { "n", "35" }, { "d", "0" } };
    values.set("r", std::optional<QString>());
    printFormulaLine(line, values);
    EXPECT_TRUE(text(QStringLiteral("35")));
    EXPECT_TRUE(text(QStringLiteral("0")));
    EXPECT_TRUE(text(QStringLiteral("× 100")));
    EXPECT_FALSE(text(QStringLiteral("× 100"))->font.bold);
    EXPECT_TRUE(drawn::textsContaining(&pic, QStringLiteral("%")).isEmpty());
}

TEST_F(FormulaLineTest, ALineWithoutANumeratorIsItsLabelAlone)
{
    const FormulaLine line { .x = 50, .y = 20, .colour = 12, .label = "Normal hourly rate = {rate}" };
    printFormulaLine(line, ValueTexts { { "rate", "£9.50" } });
    const auto texts = pic.ops(vb::PictureOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, QStringLiteral("Normal hourly rate = £9.50"));
    EXPECT_DOUBLE_EQ(texts[0].p1.x(), 50);
    EXPECT_DOUBLE_EQ(texts[0].p1.y(), 20);
    EXPECT_EQ(texts[0].colour, paletteColour(12));
    EXPECT_TRUE(pic.ops(vb::PictureOp::Kind::Line).empty());
}

} // namespace

} // namespace TEST_FILE

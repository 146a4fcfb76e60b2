// Finding the next number in a sequence: the terms, working lines and sum as
// drawn, read back from the recording picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

class ArithmeticSequenceTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }
    // Built after each drawing so that it reads the picture's latest recording.
    static PictureReading reading() { return PictureReading(w().Picture1(), 0, 1.28f); }

    // The working lines (grey), top to bottom.
    static std::vector<vb::PictureOp> workingLines()
    {
        std::vector<vb::PictureOp> lines;
        // Grey texts (pen colour 8) in recording order, which is the order the lines were drawn.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.colour == penColour(8))
                lines.push_back(op);
        return lines;
    }
};

TEST_F(ArithmeticSequenceTest, Defaults)
{
    // The defaults are first term -7, difference 3 and 5 terms: -7, -4, -1, 2, 5, whose sum is -5.
    // Negative values are written in brackets.
    openSubTopic(w(), 10);
    const PictureReading p = reading();
    EXPECT_EQ(w().Caption(), QStringLiteral("Finding Next Number in a Sequence."));
    EXPECT_TRUE(p.placedAt(QStringLiteral("First Term = (-7)"), 500, 20));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("First Term = (-7)"), 6));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Common Difference = 3"), 500, 40));
    EXPECT_TRUE(p.placedAt(QStringLiteral("No. of Terms = 5"), 500, 60));
    const char* terms[] = { "(-7)", "(-4)", "(-1)", "2", "5" };
    for (int i = 0; i < 5; ++i) {
        // Terms stand 80 apart from x 90: 90, 170, 250, 330 and 410. The dots follow one step
        // later, at 490.
        EXPECT_TRUE(p.placedAt(QString::fromLatin1(terms[i]), 90 + 80 * i, 90));
        EXPECT_TRUE(p.drawnIn(QString::fromLatin1(terms[i]), 12)) << terms[i];
    }
    const auto lines = workingLines();
    // There are count - 1 working lines. The last one, i 3, stands at x 90 + 80 × 3 = 330 and y
    // 131 + 11 × 3 = 164.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(p.placedAt(QStringLiteral("(-7) + 3 = (-4)"), 90, 131));
    EXPECT_EQ(lines.back().text, QStringLiteral("2 + 3 = 5"));
    EXPECT_TRUE(p.placedAt(QStringLiteral("2 + 3 = 5"), 330, 164));
    EXPECT_TRUE(p.placedAt(QStringLiteral("..."), 490, 90));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Sum of the terms = (-5)"), 100, 200));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Sum of the terms = (-5)"), 2));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ..."), 420, 295));
}

// dotsX is 90 + 80 × count; for example, 8 terms put the dots at 730. workingLines holds count - 1
// entries.
struct SequenceCase {
    float first, difference;
    int16_t count;
    std::vector<QString> workingLines;
    int dotsX;
    QString sum;
};

class SequenceCases : public ArithmeticSequenceTest, public ::testing::WithParamInterface<SequenceCase> { };

TEST_P(SequenceCases, WorkingLinesDotsAndSum)
{
    const SequenceCase& c = GetParam();
    openSubTopic(w(), 10);
    // The fields are set directly and redrawn by results(), without going through value entry.
    w().FirstTerm = c.first;
    w().CommonDifference = c.difference;
    w().TermCount = c.count;
    w().results();
    const PictureReading p = reading();
    const auto lines = workingLines();
    ASSERT_EQ(lines.size(), c.workingLines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, c.workingLines[i]);
        const QPointF at = p.unscaled(lines[i].p1);
        EXPECT_DOUBLE_EQ(at.x(), 90 + 80 * double(i));
        // y is compared within 0.5 because the recorded y is scaled and rounded.
        EXPECT_NEAR(at.y(), 131 + 11 * double(i), 0.5);
    }
    EXPECT_TRUE(p.placedAt(QStringLiteral("..."), c.dotsX, 90));
    EXPECT_TRUE(p.has(QStringLiteral("Sum of the terms = ") + c.sum));
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceCases,
    ::testing::Values(SequenceCase { -7, 3, 2, { "(-7) + 3 = (-4)" }, 250, "(-11)" },
        SequenceCase {
            -7, 0, 5, { "(-7) + 0 = (-7)", "(-7) + 0 = (-7)", "(-7) + 0 = (-7)", "(-7) + 0 = (-7)" }, 490, "(-35)" },
        SequenceCase { 1.5f, -0.25f, 3, { "1.50 + (-0.25) = 1.25", "1.25 + (-0.25) = 1" }, 330, "3.75" },
        SequenceCase { 100, 99, 8,
            { "100 + 99 = 199", "199 + 99 = 298", "298 + 99 = 397", "397 + 99 = 496", "496 + 99 = 595",
                "595 + 99 = 694", "694 + 99 = 793" },
            730, "3572" }));

// The last of eight terms stands at x 650; the seventh working line at y 197.
TEST_F(ArithmeticSequenceTest, EightTermsReachAcrossThePicture)
{
    openSubTopic(w(), 10);
    w().TermCount = 8;
    w().results();
    const PictureReading p = reading();
    // The eighth term is -7 + 7 × 3 = 14, at x 90 + 80 × 7 = 650. The seventh working line, i 6,
    // stands at x 570 and y 131 + 11 × 6 = 197.
    EXPECT_TRUE(p.placedAt(QStringLiteral("14"), 650, 90));
    EXPECT_TRUE(p.placedAt(QStringLiteral("11 + 3 = 14"), 570, 197));
}

} // namespace

} // namespace TEST_FILE

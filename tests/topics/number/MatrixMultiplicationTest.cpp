// Matrix multiplication: a random 3 × 2 matrix times a random 2 × 3 matrix,
// the formula table, and every product entry worked in the calculations panel.
#include "tests/topics/number/MatrixDrawingsFixture.h"

namespace TEST_FILE {

namespace {

// This is the multiplication sign used to build the expected formula and working texts.
const QString Times = MatrixTimes;

class MatrixMultiplicationTest : public MatrixDrawingsTest { };

TEST_F(MatrixMultiplicationTest, MultiplicationWithEveryEntryFour)
{
    // With a constant 0.5, every entry of both matrices is 4, so every product entry is 4 × 4 + 4
    // × 4 = 32.
    useConstantRandom(0.5);
    openSubTopic(w(), 13);
    const PictureReading p = picture();
    // Sub-topic 13 is the multiplication sub-topic, as this caption shows.
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Matrices Multiplication."));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Next Set?"));
    const QString first = QStringLiteral("a(1, 1) ") + Times + QStringLiteral(" b(1, 1) + a(1, 2) ") + Times
        + QStringLiteral(" b(2, 1)");
    // The formula table runs from a(1, 1)'s line at (75, 130) to a(3, 1) × b(1, 3)'s line at (465,
    // 170) in drawing units.
    EXPECT_TRUE(p.placedAt(first, 75, 130));
    const QString last = QStringLiteral("a(3, 1) ") + Times + QStringLiteral(" b(1, 3) + a(3, 2) ") + Times
        + QStringLiteral(" b(2, 3)");
    EXPECT_TRUE(p.placedAt(last, 465, 170));
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (op.text.startsWith(QStringLiteral("a("))) {
            EXPECT_EQ(op.font.size, 7) << op.text.toStdString(); // size 6, plus one
        }

    // Rows of a are read at x 40 and y 37 + 16i in colour 1. Product entries are read at x 250 +
    // 50j on the same rows in colour 2, so row 1 of the product is at y 53.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn::textOf(w().Picture1(), 40, 37 + 16 * i, 1.28, Exactly, 1), QStringLiteral("4 4"));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(entryAt(250 + 50 * j, 37 + 16 * i, 2), 32);
    }
    // The two rows of b are read at x 130, at y 43 and 63, in colour 12.
    EXPECT_EQ(drawn::textOf(w().Picture1(), 130, 43, 1.28, Exactly, 12), QStringLiteral("4 4 4"));
    EXPECT_EQ(drawn::textOf(w().Picture1(), 130, 63, 1.28, Exactly, 12), QStringLiteral("4 4 4"));

    // The panel is read at scale 1.0. Working (i, j) stands at x 40 + 100j and y 27 + 16i.
    const QString worked = QStringLiteral("4 ") + Times + QStringLiteral(" 4 + 4 ") + Times + QStringLiteral(" 4");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(drawn::textOf(w().Calcbox(), 40 + 100 * j, 27 + 16 * i, 1.0, Exactly, 9), worked)
                << i << ", " << j;
    EXPECT_TRUE(panel().placedAt(QStringLiteral("Showing how the resulting matrix figures are calculated."), 40, 100));

    // These are the notes under the table: this line at y 275 and a third line found below.
    EXPECT_TRUE(p.placedAt(QStringLiteral("The multiplication of matrices is not commutative."), 20, 275));
    // The third line says when two matrices can be multiplied, in the style of the other two.
    bool third = false;
    // The third line is picked out by position alone: x exactly 20 and y within 0.6 of round(260 ×
    // 1.28) = 333. Only the words "olumns" and "rows" are checked, so its wording may vary.
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (std::fabs(op.p1.x() - 20) < 0.01 && std::fabs(op.p1.y() - std::round(260 * 1.28)) < 0.6) {
            third = true;
            EXPECT_TRUE(op.text.contains(QStringLiteral("olumns")) && op.text.contains(QStringLiteral("rows")))
                << op.text.toStdString();
            EXPECT_EQ(op.colour, penColour(6));
            EXPECT_TRUE(op.font.bold);
            EXPECT_EQ(op.font.size, 9);
        }
    // This fails if no text stood at that position at all.
    EXPECT_TRUE(third);
}

TEST_F(MatrixMultiplicationTest, ResultantMatrixNameMovesWithTheZoom)
{
    useConstantRandom(0.5);
    openSubTopic(w(), 13);
    // Each zoom needs a fresh results() call to be drawn. The name moves 2 units per zoom step: x
    // 260, 262, 264.
    for (float zoom : { 0.0f, 1.0f, 2.0f }) {
        Shared.DisplayZoom = zoom;
        w().results();
        EXPECT_TRUE(picture().placedAt(QStringLiteral("Resultant Matrix"), 260 + 2 * zoom, 15)) << zoom;
    }
}

// Different random numbers: every total and product agrees with what it is made of.
TEST_F(MatrixMultiplicationTest, RandomProductsMatchTheirWorking)
{
    // Changing numbers give matrices whose entries differ, so each product is checked against the
    // values actually drawn.
    useChangingRandom();
    openSubTopic(w(), 13);
    // a and b are read back from the drawing rather than worked out from the random numbers.
    int a[3][2], b[2][3];
    for (int i = 0; i < 3; ++i) {
        const QStringList row = drawn::textOf(w().Picture1(), 40, 37 + 16 * i, 1.28, Exactly, 1).split(' ');
        // The assertion stops the test before a short row is indexed.
        ASSERT_EQ(row.size(), 2);
        a[i][0] = row[0].toInt();
        a[i][1] = row[1].toInt();
    }
    for (int i = 0; i < 2; ++i) {
        const QStringList row = drawn::textOf(w().Picture1(), 130, 43 + 20 * i, 1.28, Exactly, 12).split(' ');
        ASSERT_EQ(row.size(), 3);
        for (int j = 0; j < 3; ++j)
            b[i][j] = row[j].toInt();
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QString worked = drawn::textOf(w().Calcbox(), 40 + 100 * j, 27 + 16 * i, 1.0, Exactly, 9);
            EXPECT_EQ(worked,
                QStringLiteral("%1 %5 %2 + %3 %5 %4").arg(a[i][0]).arg(b[0][j]).arg(a[i][1]).arg(b[1][j]).arg(Times));
            EXPECT_EQ(entryAt(250 + 50 * j, 37 + 16 * i, 2), a[i][0] * b[0][j] + a[i][1] * b[1][j]) << i << ", " << j;
        }
}

// With the clock standing still, the second matrix still gets numbers of its own.
} // namespace

} // namespace TEST_FILE

// Matrix addition: two random 3 × 3 matrices as sales tables, between brackets
// and as worked sums in the calculations panel.
#include "tests/topics/number/MatrixDrawingsFixture.h"

namespace TEST_FILE {

namespace {

// Uses the shared matrix drawing fixture unchanged. Each test picks its random source before
// opening sub-topic 12.
class MatrixAdditionTest : public MatrixDrawingsTest { };

TEST_F(MatrixAdditionTest, AdditionWithEveryEntryFour)
{
    // With every random draw at 0.5, each entry of A and B is 4, so every total is 8 and the
    // pictures are fully predictable.
    useConstantRandom(0.5);
    openSubTopic(w(), 12);
    const PictureReading p = picture();
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Matrices Addition."));
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Next Set?"));
    EXPECT_EQ(Shared.ToolbarMask(51), 15);
    EXPECT_TRUE(p.placedAt(QStringLiteral("Sales figures for two shops over three days."), 130, 5));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Totals for both shops."), 490, 5));
    // Only the two headings are checked for underline; other texts are not examined.
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (op.text.startsWith(QStringLiteral("Sales")) || op.text.startsWith(QStringLiteral("Totals"))) {
            EXPECT_TRUE(op.font.underline) << op.text.toStdString();
        }
    EXPECT_TRUE(p.placedAt(QStringLiteral("Matrix A"), 165, 130));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Matrix A"), 12));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Matrix B"), 310, 130));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Matrix B"), 9));
    EXPECT_TRUE(p.placedAt(QStringLiteral("Matrix Total C"), 460, 130));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("Matrix Total C"), 4));

    // Between the brackets: non-negative entries 10, 40 and 70 right of the reference point.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // entryAt reads the number drawn at a point in a given colour: A in colour 12, B in 9
            // and C in 4. Columns are 30 apart and rows 16 apart.
            EXPECT_EQ(entryAt(160 + 30 * j, 172 + 16 * i, 12), 4);
            EXPECT_EQ(entryAt(310 + 30 * j, 172 + 16 * i, 9), 4);
            EXPECT_EQ(entryAt(465 + 30 * j, 172 + 16 * i, 4), 8);
        }
    // In the tables (black): 18 fours and 9 eights.
    EXPECT_EQ(countIn(w().Picture1(), QStringLiteral("4"), 0), 18);
    // The counts in colour 0 cover the tables: two sales tables of nine fours each, and one total
    // table of nine eights.
    EXPECT_EQ(countIn(w().Picture1(), QStringLiteral("8"), 0), 9);

    const PictureReading calc = panel();
    EXPECT_TRUE(calc.placedAt(QStringLiteral("For example, adding:"), 10, 15));
    EXPECT_TRUE(calc.placedAt(QStringLiteral("Top left matrix positions.  4 + 4 = 8"), 10, 40));
    EXPECT_TRUE(calc.placedAt(QStringLiteral("Middle matrix positions.    4 + 4 = 8"), 10, 65));
    EXPECT_TRUE(calc.placedAt(QStringLiteral("Lower right matrix positions.    4 + 4 = 8"), 10, 90));
    EXPECT_TRUE(calc.drawnIn(QStringLiteral("Lower right matrix positions.    4 + 4 = 8"), 9));

    // A's left bracket: radius 70, not scaled, around (200, 195).
    const auto arcs = w().Picture1()->ops(vb::PictureOp::Kind::Arc);
    ASSERT_FALSE(arcs.empty());
    // unscaled maps the drawn centre back into picture units. start and end are 5π/6 and 7π/6, so
    // the arc covers 30° either side of the leftward direction.
    EXPECT_NEAR(p.unscaled(arcs[0].p1).x(), 200, 1e-3);
    EXPECT_NEAR(p.unscaled(arcs[0].p1).y(), 195, 1e-3);
    EXPECT_FLOAT_EQ(arcs[0].radius, 70);
    EXPECT_NEAR(arcs[0].start, 2.6179938, 1e-6);
    EXPECT_NEAR(arcs[0].end, 3.6651914, 1e-6);
    EXPECT_EQ(arcs[0].colour, penColour(12));
}

// The largest totals, 16, stay inside their table columns and between C's
// brackets (whose inner ends are 70 × cos 30° from their centres).
TEST_F(MatrixAdditionTest, TwoDigitTotalsStayInside)
{
    // A constant 0.99 gives 8 + 8 = 16 in every position.
    useConstantRandom(0.99);
    openSubTopic(w(), 12);
    vb::PictureBox* box = w().Picture1();
    int tableTotals = 0, bracketTotals = 0;
    for (const auto& op : box->ops(vb::PictureOp::Kind::Text)) {
        if (op.text != QStringLiteral("16"))
            continue;
        const auto [left, right] = span(box, op);
        if (op.colour == penColour(0)) {
            ++tableTotals;
            // Column j of the Total table runs from 460 + 30 + 35j to the next line (or the edge at 635).
            const int column = int(std::round((right - 546) / 36.0));
            const double lineLeft = 525 + 35 * column;
            const double lineRight = column == 2 ? 635 : lineLeft + 35;
            EXPECT_GT(left, lineLeft) << "column " << column;
            EXPECT_LE(right, lineRight) << "column " << column;
        } else if (op.colour == penColour(4)) {
            ++bracketTotals;
            // 70 × cos 30° is about 60.6, so the bracket texts must lie between about 444.4 and
            // 550.6.
            EXPECT_GT(left, 505 - 70 * std::cos(M_PI / 6));
            EXPECT_LT(right, 490 + 70 * std::cos(M_PI / 6));
        }
    }
    // Nine 16s in black and nine in colour 4 show that every total was found and checked.
    EXPECT_EQ(tableTotals, 9);
    EXPECT_EQ(bracketTotals, 9);
    EXPECT_TRUE(panel().has(QStringLiteral("Top left matrix positions.  8 + 8 = 16")));
}

TEST_F(MatrixAdditionTest, RandomAdditionIsConsistent)
{
    // With useChangingRandom each draw can differ, so this test checks relationships between
    // entries rather than fixed values.
    useChangingRandom();
    openSubTopic(w(), 12);
    int a[3][3], b[3][3], c[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            a[i][j] = entryAt(160 + 30 * j, 172 + 16 * i, 12);
            b[i][j] = entryAt(310 + 30 * j, 172 + 16 * i, 9);
            c[i][j] = entryAt(465 + 30 * j, 172 + 16 * i, 4);
            EXPECT_EQ(c[i][j], a[i][j] + b[i][j]) << i << ", " << j;
        }
    const char* labels[]
        = { "Top left matrix positions.  ", "Middle matrix positions.    ", "Lower right matrix positions.    " };
    // The panel works only the diagonal positions, k = 0, 1 and 2, each with its fixed label
    // padding.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(panel().has(QString::fromLatin1(labels[k]) + QString::number(a[k][k]) + QStringLiteral(" + ")
            + QString::number(b[k][k]) + QStringLiteral(" = ") + QString::number(c[k][k])))
            << k;

    // "Next Set?" draws new numbers.
    (*w().Trigger())(0).Value();
    // After the trigger's Value() has run "Next Set?", one changed entry of A is enough to pass.
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            changed = changed || entryAt(160 + 30 * j, 172 + 16 * i, 12) != a[i][j];
    EXPECT_TRUE(changed);
}

TEST_F(MatrixAdditionTest, FrozenClockStillGivesBItsOwnNumbers)
{
    // The clock is pinned to one value, yet at least one entry of B must still differ from A's
    // entry at the same place, so A and B are not two copies of one draw.
    vb::setClock([] { return 43200.0; });
    openSubTopic(w(), 12);
    bool differs = false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            differs = differs || entryAt(160 + 30 * j, 172 + 16 * i, 12) != entryAt(310 + 30 * j, 172 + 16 * i, 9);
    EXPECT_TRUE(differs);
}

} // namespace

} // namespace TEST_FILE

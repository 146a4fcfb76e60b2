/*
 * Draws the product of a random 3 × 2 matrix A and a random 2 × 3 matrix B, together with a table
 * of formulas naming which entries of A and B build each entry of the 3 × 3 result. A and B are
 * drawn with each row as one text. The product is drawn entry by entry. The calculations panel
 * repeats the product as unworked sums of A's and B's actual numbers. Both matrices are made once
 * and feed the drawn factors, the product and the worked sums alike, so all three agree.
 */
#include "topics/number/MatrixMultiplication.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "topics/number/BracketedMatrix.h"
#include "topics/number/MatrixArithmetic.h"
#include "topics/number/NumberSystems.h"

namespace {

// Which entries of A and B make each entry of the product, by row and column.
const char* const formulas[3][3] = {
    { "a(1, 1) × b(1, 1) + a(1, 2) × b(2, 1)", "a(1, 1) × b(1, 2) + a(1, 2) × b(2, 2)",
        "a(1, 1) × b(1, 3) + a(1, 2) × b(2, 3)" },
    { "a(2, 1) × b(1, 1) + a(2, 2) × b(2, 1)", "a(2, 1) × b(1, 2) + a(2, 2) × b(2, 2)",
        "a(2, 1) × b(1, 3) + a(2, 2) × b(2, 3)" },
    { "a(3, 1) × b(1, 1) + a(3, 2) × b(2, 1)", "a(3, 1) × b(1, 2) + a(3, 2) × b(2, 2)",
        "a(3, 1) × b(1, 3) + a(3, 2) × b(2, 3)" },
};
// formulaX gives each formula's column and formulaY its row, so entry (2, 3)'s formula stands at x
// 465, y 150.
const int16_t formulaX[] = { 75, 270, 465 };
const int16_t formulaY[] = { 130, 150, 170 };

// A's and B's rows are each one text, the entries a blank apart.
const BracketedMatrix matrixA { .x = 30,
    .y = 60,
    .radius = 70,
    .left = { 70, 0, 150, 210 },
    .right = { -25, 0, 330, 30 },
    .columnX = { 10 },
    .rowY = { -23, -7, 9 },
    .nonNegativeShift = 0,
    .size = 7,
    .bold = false,
    .colour = 1 };
// B has only two rows, so it has two rowY offsets and a shorter pair of brackets.
const BracketedMatrix matrixB { .x = 120,
    .y = 60,
    .radius = 70,
    .left = { 70, 0, 160, 200 },
    .right = { -20, 0, 340, 20 },
    .columnX = { 10 },
    .rowY = { -17, 3 },
    .nonNegativeShift = 0,
    .size = 7,
    .bold = false,
    .colour = 12 };
// The product's entries are separate texts, so it needs three columns, 50 apart.
const BracketedMatrix product { .x = 250,
    .y = 60,
    .radius = 60,
    .left = { 40, -2, 150, 210 },
    .right = { 70, -2, 330, 30 },
    .columnX = { 0, 50, 100 },
    .rowY = { -23, -7, 9 },
    .nonNegativeShift = 0,
    .size = 6,
    .bold = false,
    .colour = 2 };
// The worked sums are long texts, so their columns stand 100 apart.
const BracketedMatrix workedProduct { .x = 40,
    .y = 50,
    .radius = 60,
    .left = { 30, -2, 150, 210 },
    .right = { 230, -2, 330, 30 },
    .columnX = { 0, 100, 200 },
    .rowY = { -23, -7, 9 },
    .nonNegativeShift = 0,
    .size = 8,
    .bold = false,
    .colour = 9 };

QString number(int value)
{
    return FormatResult(float(value));
}

// Each row of the matrix as one text.
std::vector<QStringList> rowTexts(const Matrix& m)
{
    std::vector<QStringList> rows;
    for (const auto& row : m) {
        QStringList entries;
        for (int entry : row)
            entries << number(entry);
        // A one-element list, so the layout's single columnX places the whole row. A row of 3 and
        // 0 becomes "3 0".
        rows.push_back({ entries.join(QLatin1Char(' ')) });
    }
    return rows;
}

// Entry (i, j) of the product as the sum of two products of A's and B's numbers.
std::vector<QStringList> workedTexts(const Matrix& a, const Matrix& b)
{
    std::vector<QStringList> rows;
    for (size_t i = 0; i < a.size(); ++i) {
        QStringList entries;
        // Three columns, taking a's first two columns and b's first two rows, match a 3 × 2 times
        // 2 × 3 product. For example, a row (2, 5) and a column (3, 4) give "2 × 3 + 5 × 4", whose
        // value 26 is the product's entry.
        for (size_t j = 0; j < 3; ++j)
            entries << number(a[i][0]) + Symbol::TimesBetween + number(b[0][j]) + QStringLiteral(" + ")
                    + number(a[i][1]) + Symbol::TimesBetween + number(b[1][j]);
        rows.push_back(entries);
    }
    return rows;
}

} // namespace

void DrawMatrixMultiplication(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("Next Set?")); });
    printPlacedTexts(
        { { 450, 55, "Matrix identifiers (rows, columns)", 9, 8 }, { 10, 140, "Resultant", 0, 8, false, true },
            { 10, 155, "Rows", 0, 8, false, true }, { 300, 100, "Resultant Columns", 0, 8, false, true } });

    // The outer box runs from x 70 to 655 and is 70 high. The lines at 262 and 455 split it into
    // three columns, each formula starting just right of its line.
    vb::skip(DrawBox, 0, 70, 120, BoxRelative, 585, 70, 0, QStringLiteral("B"));
    vb::skip(DrawBox, 0, 262, 120, BoxRelative, 0, 70, 0, QString());
    vb::skip(DrawBox, 0, 455, 120, BoxRelative, 0, 70, 0, QString());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            vb::skip(PrintText, formulaX[j], formulaY[i], QString::fromUtf8(formulas[i][j]), 0, 6, vb::False,
                TextStylePlain);

    // Each matrix is drawn from its own reseed.
    Matrix a(3, std::vector<int>(2)), b(2, std::vector<int>(3));
    // a and b start as zero matrices of their own shapes. If a reseed fails, the product and the
    // worked sums still get 3 × 2 and 2 × 3 input.
    vb::skip([&] { a = randomMatrix(3, 2); });
    vb::skip([&] { drawBracketedMatrix(matrixA, rowTexts(a)); });
    vb::skip(PrintText, 30, 15, QStringLiteral("Matrix A"), 1, 7, vb::False, TextStylePlain);
    vb::skip(PrintText, 95, 50, Symbol::TimesBetween, 0, 10, vb::True, TextStylePlain);
    vb::skip([&] { b = randomMatrix(2, 3); });
    vb::skip([&] { drawBracketedMatrix(matrixB, rowTexts(b)); });
    vb::skip(PrintText, 130, 15, QStringLiteral("Matrix B"), 12, 7, vb::False, TextStylePlain);
    vb::skip(PrintText, 195, 50, QStringLiteral(" = "), 0, 10, vb::True, TextStylePlain);
    // The product is computed only for drawing and is never stored. The panel below shows the same
    // entries as sums built from a and b.
    vb::skip([&] { drawBracketedMatrix(product, entryTexts(matrixProduct(a, b))); });
    // The label moves right by twice the zoom, rounded half to even, so a zoom of 1.5 puts it at x
    // 263.
    vb::skip(PrintText, 260 + vb::roundHalfEven(2 * double(Shared.DisplayZoom)), 15,
        QStringLiteral("Resultant Matrix "), 2, 7, vb::False, TextStylePlain);

    printPlacedTexts(
        { { 20, 260, "Columns of A must match rows of B: 3 × 2 times 2 × 3 gives a 3 × 3 result.", 6, 8, true },
            { 20, 275, "The multiplication of matrices is not commutative.", 6, 8, true },
            { 20, 290, "The result can be determined by following the layout rows and columns in the table.", 6, 8,
                true } });

    // The worked sums go to the calculations panel, which is sized first.
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
    vb::skip([&] { drawBracketedMatrix(workedProduct, workedTexts(a, b)); });
    vb::skip(PrintText, 40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."), 9, 8,
        vb::False, TextStylePlain);
}

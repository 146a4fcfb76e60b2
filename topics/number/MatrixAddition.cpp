/*
 * Draws matrix addition in three forms: two random 3 × 3 matrices and their sum as bracketed
 * matrices, the same three as sales tables, and three worked sums in the calculations panel.
 * DrawMatrixAddition holds the only copies of the matrices, a, b and c, and hands them to every
 * drawing, so the brackets, the tables and the worked sums all show the same numbers. Each step
 * runs under vb::skip, so a failing step drops only its own drawing. Before a and b are drawn they
 * must be filled, and c must be summed from them.
 */
#include "topics/number/MatrixAddition.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "topics/number/BracketedMatrix.h"
#include "topics/number/MatrixArithmetic.h"
#include "topics/number/NumberSystems.h"

namespace {

const char* const days[] = { "Mon", "Tues", "Wed" };
// These are added to the table's x, so for the table at x 60 the day names centre at 142, 177 and
// 215.
const int16_t dayX[] = { 82, 117, 155 }; // centres, from the table's left edge
const char* const rowLetters[] = { "A", "B", "C" };

// A sales table 175 by 80 at (x, y): a header row of days, the title and row
// letters in the first column, entry (i, j) in row i under day j. A failing
// statement ends the table.
void DrawMatrixTable(int16_t x, int16_t y, const Matrix& matrix, const QString& title)
{
    DrawBox(0, x, y, BoxRelative, 175, 80, 0, QStringLiteral("B"));
    // This line ends the header row 20 below the top. The three data rows follow 20 apart, so the
    // 80 height holds the header and three rows.
    DrawBox(0, x, y + 20, BoxRelative, 175, 0, 0, QString());
    for (int j = 0; j < 3; ++j)
        PrintTextCentred(x + dayX[j], y + 5, QString::fromLatin1(days[j]), 4, 8, vb::True, TextStylePlain);
    PrintText(x + 10, y + 5, title, 1, 8, vb::True, TextStylePlain);
    for (int i = 1; i <= 3; ++i) {
        // These dividers stand at x + 65, x + 100 and x + 135, closing the row-letter column and
        // then each day column.
        DrawBox(0, x + 30 + 35 * i, y, BoxRelative, 0, 80, 0, QString());
        PrintText(x + 30, y + 5 + 20 * i, QString::fromLatin1(rowLetters[i - 1]), 1, 8, vb::True, TextStylePlain);
        // Entries are right-aligned at x + 86, x + 122 and x + 158. For the table at (60, 30),
        // entry (2, 3) ends at x 218 on line y 75.
        for (int j = 1; j <= 3; ++j)
            PrintTextRight(x + 50 + 36 * j, y + 5 + 20 * i, FormatResult(float(matrix[size_t(i - 1)][size_t(j - 1)])),
                0, 8, vb::True);
    }
}

// A 3 × 3 matrix at (x, 195): the left bracket's centre 50 to the right of the
// reference point, the right one's 35; a non-negative entry moves 5 right.
BracketedMatrix bracketsAt(int16_t x, int32_t colour)
{
    // Only x and colour differ between the three matrices, so the two summands and their total
    // line up on one row at y 195.
    return { .x = x,
        .y = 195,
        .radius = 70,
        .left = { 50, 0, 150, 210 },
        .right = { 35, 0, 330, 30 },
        .columnX = { 5, 35, 65 },
        .rowY = { -23, -7, 9 },
        .nonNegativeShift = 5,
        .size = 10,
        .bold = true,
        .colour = colour };
}

struct WorkedSum {
    int16_t y;
    const char* label;
    // The worked sums use only diagonal entries (p, p).
    size_t position; // the same row and column
};

// These lines stand at y 40, 65 and 90 in the calculations panel, under the heading printed at y
// 15.
const WorkedSum workedSums[] = { { 40, "Top left matrix positions.  ", 0 }, { 65, "Middle matrix positions.    ", 1 },
    { 90, "Lower right matrix positions.    ", 2 } };

} // namespace

void DrawMatrixAddition(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    printPlacedTexts({ { 130, 5, "Sales figures for two shops over three days.", 0, 8, true, true },
        { 490, 5, "Totals for both shops.", 0, 8, true, true } });
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("Next Set?")); });
    printPlacedTexts({ { 165, 130, "Matrix A", 12, 10, true }, { 310, 130, "Matrix B", 9, 10, true },
        { 460, 130, "Matrix Total C", 4, 10, true } });

    // Each matrix is drawn from its own reseed.
    Matrix a(3, std::vector<int>(3)), b = a, c = a;
    vb::skip([&] { a = randomMatrix(3, 3); });
    vb::skip([&] { drawBracketedMatrix(bracketsAt(150, 12), entryTexts(a)); });
    vb::skip(PrintText, 265, 188, QStringLiteral("+"), 0, 10, vb::True, TextStylePlain);
    vb::skip([&] { b = randomMatrix(3, 3); });
    vb::skip([&] { drawBracketedMatrix(bracketsAt(300, 9), entryTexts(b)); });
    vb::skip(PrintText, 415, 188, QStringLiteral(" = "), 0, 10, vb::True, TextStylePlain);
    // c is summed from the same a and b the brackets show, so the drawn total always matches its
    // summands.
    vb::skip([&] { c = matrixSum(a, b); });
    vb::skip([&] { drawBracketedMatrix(bracketsAt(455, 4), entryTexts(c)); });

    // The tables reuse a, b and c, so they repeat the bracketed numbers rather than drawing new
    // ones.
    vb::skip([&] { DrawMatrixTable(60, 30, a, QStringLiteral("Shop 1.")); });
    vb::skip(PrintText, 242, 68, QStringLiteral("+"), 0, 10, vb::True, TextStylePlain);
    vb::skip([&] { DrawMatrixTable(260, 30, b, QStringLiteral("Shop 2.")); });
    vb::skip(PrintText, 442, 68, QStringLiteral("="), 0, 10, vb::True, TextStylePlain);
    vb::skip([&] { DrawMatrixTable(460, 30, c, QStringLiteral("Total")); });

    printPlacedTexts({ { 20, 243, "Matrices with the same number of rows and", 2, 8, true },
        { 20, 256, "columns can be added row for row and column", 2, 8, true },
        { 20, 269, "for column. Unless otherwise stated.", 2, 8, true },
        { 20, 282, "Add each row and column position for matrix A", 2, 8, true },
        { 20, 295, "to matrix B to obtain matrix C", 2, 8, true } });

    // Drawing moves to the calculations panel from here, and the panel is sized before the worked
    // sums are printed.
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
    vb::skip(PrintText, 10, 15, QStringLiteral("For example, adding:"), 9, 8, vb::False, TextStylePlain);
    for (const WorkedSum& sum : workedSums) {
        const size_t p = sum.position;
        // For example, with a[1][1] = 4 and b[1][1] = 7, the middle line reads "Middle matrix
        // positions.    4 + 7 = 11".
        vb::skip(PrintText, 10, sum.y,
            QString::fromLatin1(sum.label) + FormatResult(float(a[p][p])) + QStringLiteral(" + ")
                + FormatResult(float(b[p][p])) + QStringLiteral(" = ") + FormatResult(float(c[p][p])),
            9, 8, vb::False, TextStylePlain);
    }
}

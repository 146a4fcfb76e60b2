/*
 * Draws the vector parallelogram: axes crossing at O (225, 145), the two given lines and their
 * resultant as labelled arrows from O, dashed sides closing the figure, and the values, phase and
 * notes beside it. vectors::resultant supplies the resultant's length, its phase and a shared
 * scale, and arrowFromO reads each tip back from the current picture, so the closing sides join
 * the tips actually drawn. Labels are placed by labelBesideTip, which avoids text already drawn,
 * so the order of drawing decides which label moves.
 */
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/GraphingText.h"
#include "topics/graphs/VectorDrawings.h"
#include "topics/graphs/Vectors.h"
#include "topics/graphs/VectorsArithmetic.h"

#include <QPointF>

using graphing::text;

namespace {

// An arrow's label a little above and right of its tip; where it would lie
// over a text drawn before it (another arrow's label at the same tip, an
// axis's degrees, the values), the first clear place of: below right, above
// left, below left.
void labelBesideTip(QPointF tip, const QString& label, int32_t colour)
{
    // Above right is tried first, then below right; the two left places print right-aligned,
    // ending at tip.x - 5, so their clash test starts one label width further left. If all four
    // clash, the label falls back to above right.
    vb::skip([&] {
        const int right = vb::CInt(tip.x() + 5);
        const int left = vb::CInt(tip.x() - 5);
        const int above = vb::CInt(tip.y() - 5);
        const int below = vb::CInt(tip.y() + 8);
        const int width = vb::CInt(PrintedLineWidth(label, 8, false));
        if (!LiesOverDrawnText(right, above, label, 8, false))
            text(right, above, label, colour);
        else if (!LiesOverDrawnText(right, below, label, 8, false))
            text(right, below, label, colour);
        else if (!LiesOverDrawnText(left - width, above, label, 8, false))
            printTextRightAt(left, above, label, colour);
        else if (!LiesOverDrawnText(left - width, below, label, 8, false))
            printTextRightAt(left, below, label, colour);
        else
            text(right, above, label, colour);
    });
}

// A line from O with its arrowhead; its tip is where the line leaves the
// current point, labelled beside it.
QPointF arrowFromO(float length, float scale, float angle, int32_t colour, const QString& label)
{
    int16_t drawn = 0;
    // The drawn length is the given length times the scale, rounded to a whole unit; if that step
    // is cut short it stays 0 and the line has no length.
    vb::skip([&] { drawn = vb::CInt(double(length) * scale); });
    vb::skip(DrawPolarLine, 0, 225, 145, drawn, angle, colour, vb::True);
    QPointF tip(225, 145);
    // Without a current picture the tip stays at O.
    if (vb::PictureBox* picture = Shared.CurrentPicture)
        tip = QPointF(picture->CurrentX(), picture->CurrentY());
    labelBesideTip(tip, label, colour);
    return tip;
}

} // namespace

void DrawVectorParallelogram(Vectors& window)
{
    // A horizontal axis from x 100 to 350 at y 145 and a vertical one from y 25 to 265 at x 225
    // meet at O.
    vb::skip(DrawBox, 0, 100, 145, BoxRelative, 250, 0, 0, QString());
    vb::skip(DrawBox, 0, 225, 25, BoxRelative, 0, 240, 0, QString());
    text(215, 10, graphing::degrees(QStringLiteral("+90")), 0);
    text(355, 139, graphing::degrees(QStringLiteral("0")), 0);
    text(75, 129, graphing::degrees(QStringLiteral("180")), 0);
    text(215, 270, graphing::degrees(QStringLiteral("-90")), 0);

    const float oa = window.VectorsLineOA;
    const float ob = window.VectorsLineOB;
    const float a = window.VectorsAngleOA;
    const float b = window.VectorsAngleOB;
    text(420, 200, QStringLiteral("O to A = ") + graphing::lengthText(oa), 12, 8, true);
    text(420, 220, QStringLiteral("O'A angle = ") + graphing::angleText(a), 12, 8, true);
    text(420, 240, QStringLiteral("O to B = ") + graphing::lengthText(ob), 5, 8, true);
    text(420, 260, QStringLiteral("O'B angle = ") + graphing::angleText(b), 5, 8, true);

    const vectors::Resultant r = vectors::resultant(oa, a, ob, b);
    // The phase stands a row below the resultant's last line: lower where a
    // long length broke it.
    int resultantEnd = 280;
    // If printing the resultant line is cut short, resultantEnd keeps 280 and the phase is printed
    // at y 300.
    vb::skip([&] {
        resultantEnd = PrintResultLine(
            420, 280, QStringLiteral("Resultant line = ") + graphing::lengthText(r.length), 9, 8, 15, 20, true);
    });
    text(210, 130, QStringLiteral("O"), 1);
    // A, then B, then the resultant, so the resultant's label is the one that moves when it would
    // land on an earlier label.
    const QPointF tipA = arrowFromO(oa, r.scale, a, 12, QStringLiteral("O to A."));
    const QPointF tipB = arrowFromO(ob, r.scale, b, 5, QStringLiteral("O to B."));
    const QPointF tipR = arrowFromO(r.length, r.scale, r.phase, 9, QStringLiteral("Resultant line."));
    // Dashed lines from each given tip to the resultant's tip close the parallelogram.
    lineBetween(tipA.x(), tipA.y(), tipR.x(), tipR.y(), 6, 2);
    lineBetween(tipB.x(), tipB.y(), tipR.x(), tipR.y(), 6, 2);
    text(420, resultantEnd + 20, QStringLiteral("Phase = ") + graphing::angleText(r.phase), 9, 8, true);

    text(-50, 335, QStringLiteral("The bearing length and angle"), 3, 8, true);
    text(-50, 355, QStringLiteral("may be found by drawing a parallelogram."), 3, 8, true);
    text(-50, 375, QStringLiteral("Positive (+) angles are shown anti-clockwise Negative (-) clockwise."), 3, 8, true);

    vb::skip(PrintText, 20, 175, QStringLiteral("Example."), 8, 8, vb::False, TextStyleUnderline);
    text(20, 195, QStringLiteral("Line O to A 25cm"), 8);
    text(20, 215, graphing::degrees(QStringLiteral("angle O'A  45")), 8);
    text(20, 235, QStringLiteral("Line O to B 25cm"), 8);
    text(20, 255, graphing::degrees(QStringLiteral("angle O'B  -45")), 8);
}

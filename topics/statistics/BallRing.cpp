/*
 * Provides the ring pieces shared by the addition law and the pointer game. It finds the ball a
 * pointer angle picks, draws a ball as a coloured disc with white highlight arcs, and prints a
 * count of eighths with its reduced form and its decimal.
 */
#include "topics/statistics/BallRing.h"

#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/statistics/EighthsFraction.h"

namespace {

// Parts of larger circles centred left of the ball, crossing its right side
// from below to above through 0 degrees.
struct BallHighlight {
    int16_t dx; // of the centre, from the ball's
    int16_t radius;
    float from, to; // radians
};

// from is larger than to, so each arc wraps through 0. The first runs from 330° round to 30°.
constexpr BallHighlight BallHighlights[] = {
    { -20, 35, 5.7595863f, 0.5235988f },
    { -32, 45, 5.846853f, 0.43633232f },
    { -44, 55, 5.934119f, 0.34906584f },
    { -56, 70, 6.0213857f, 0.2617994f },
};

} // namespace

int ringBallAt(int16_t pointerAngle)
{
    // A linear search over the eight balls. The angles are all distinct, so at most one matches.
    for (int k = 1; k <= RingBallCount; ++k)
        if (RingBalls[k - 1].pointerAngle == pointerAngle)
            return k;
    return 0;
}

void DrawBall(vb::Integer X, vb::Integer Y, vb::Integer Colour)
{
    const int16_t x = X;
    const int16_t y = Y;
    vb::skip(DrawCircle, CircleDisc, x, y, 20, int16_t(Colour), 0, 0, 0.0f);
    // Each arc is centred left of the ball by dx and is drawn with the colour-15 pen.
    for (const BallHighlight& arc : BallHighlights)
        vb::skip(DrawCircle, 0, x + arc.dx, y, arc.radius, 15, arc.from, arc.to, 0.0f);
}

void printEighths(int16_t x, int16_t y, const QString& label, bool labelEquals, int16_t n, int32_t colour, int16_t gap)
{
    vb::skip(PrintStackedFraction, x, y, 8, label, colour, labelEquals ? vb::True : vb::False, vb::Trim(vb::Str(n)),
        QStringLiteral("8"), vb::True);
    // The reduced fraction is printed only when reducedEighths returns one.
    if (const auto reduced = reducedEighths(n)) {
        vb::skip([&] {
            PrintStackedFraction(nextX(10), y, 8, QString(), colour, vb::True, vb::Str(reduced->numerator),
                vb::Str(reduced->denominator), vb::True);
        });
    }
    vb::skip([&] {
        // The decimal of n / 8 goes gap units past whatever was printed last.
        PrintText(nextX(gap), y, QStringLiteral(" = ") + vb::Str(n / 8.0), colour, 8, vb::True, TextStylePlain);
    });
}

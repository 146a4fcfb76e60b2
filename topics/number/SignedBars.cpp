/*
 * Draws filled bars of signed, already scaled lengths: upright bars from a baseline, and bars
 * across from a zero x.
 */
#include "topics/number/SignedBars.h"

#include "common/Drawing.h"
#include "platform/vbrt.h"

void drawUprightBars(float baseline, float width, std::initializer_list<SignedBar> bars)
{
    for (const SignedBar& bar : bars)
        vb::skip(DrawBox, 0, bar.at, baseline, BoxAbsolute, bar.at + width, baseline - bar.length, bar.colour,
            QStringLiteral("BF"));
}

void drawBarsFromZero(float zeroX, std::initializer_list<SignedBar> bars)
{
    for (const SignedBar& bar : bars)
        vb::skip(DrawBox, 0, zeroX, bar.at, BoxRelative, bar.length, 10, bar.colour, QStringLiteral("BF"));
}

/*
 * Holds the chapter's theory paragraphs as UTF-8 literals and turns each sub-topic's set into four
 * QStrings. curvesTheory picks a row of CurvesParagraphs by sub-topic index and gives the radian
 * paragraphs for any other index. The radian paragraphs therefore serve both angle conversion
 * sub-topics. Empty strings fill the unused slots, so every set has four entries.
 */
#include "topics/graphs/CurvesTheory.h"

#include <iterator>

namespace {

// UTF-8.
constexpr const char* RadianParagraphs[4] = {
    "The radian measure is frequently found in physics and engineering mathematics, where it is used to determine the "
    "length of the arc of a circle. However, most of us find it easier to visualise angles measured in degrees, which "
    "is also the preferred scale used on drawing instruments and now CAD software packages.",
    "Either method of calculating can be selected on a scientific calculator.",
    "A radian is the angle produced when the arc of a circle equals the length of the radius.",
    "",
};

// The rows follow the order in which setSubTopics lists the curves: sine, combined sine, cosine,
// tangent.
constexpr const char* CurvesParagraphs[4][4] = {
    {
        "One cycle of a sine curve is drawn through 360°.",
        "In this example, 0 to 180 degrees are plotted in a positive direction, and 180 to 360 degrees negative. Any "
        "instantaneous value of amplitude throughout the cycle can be found by using the trigonometric function Sin.",
        "It will be seen that there is symmetry between the two halves of the sine curve and so 90° and 270° for "
        "example, will both have equal, but opposite amplitudes.",
        "",
    },
    {
        "Calculating the resultant amplitude when two sine curves are combined requires the application of the number "
        "sign rules.",
        "Instantaneous values are added throughout the 360° cycle.",
        "In practice positive and negative amplitudes will cancel leaving a resultant amplitude, but in this instance "
        "phase difference is restricted to 90°. The relative amplitudes of the two sine curves will influence the "
        "phase angle of the resultant.",
        "The resultant phase will shift towards the greater amplitude sine curve.",
    },
    {
        "The same comments apply to the sine and cosine curves. Note that there would be a 90° shift between the sine "
        "and cosine curves if one were superimposed upon the other.",
        "Instantaneous amplitudes for the cosine curve can be found by applying the Cos trigonometric function.",
        "",
        "",
    },
    {
        "The Tan curves are drawn as a series of parallel graphs.",
        "The vertical scale theoretically goes to infinity at 90° and 270° and so this is unable to be drawn to scale, "
        "nevertheless sufficiently close to demonstrate the principle involved.",
        "The values for instantaneous amplitude can be found for each of the phase angles.",
        "",
    },
};

// fromUtf8 keeps the degree signs, and the array-of-four reference parameter fixes the count when
// the code is compiled.
std::array<QString, 4> paragraphs(const char* const (&texts)[4])
{
    std::array<QString, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = QString::fromUtf8(texts[i]);
    return out;
}

} // namespace

std::array<QString, 4> curvesTheory(int subTopic)
{
    // std::size gives the number of rows, 4, so indices 0 to 3 pick a row; negative indices and
    // indices of 4 or more get the radian text.
    if (subTopic >= 0 && subTopic < int(std::size(CurvesParagraphs)))
        return paragraphs(CurvesParagraphs[subTopic]);
    return paragraphs(RadianParagraphs);
}

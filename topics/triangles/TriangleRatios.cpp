/*
 * Builds the eight-sub-topic Triangle Ratios window. rows() pairs each heading with its length and
 * angle prompts, an equation-editor button, a drawing that first sets the calculations panel's
 * height, and the theory paragraphs of the same index. The prompts write into the five public
 * fields, which resetValues restores at each set-up. The side checks compare one field with the
 * current value of another.
 */
#include "topics/triangles/TriangleRatios.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/triangles/TriangleRatiosDrawings.h"
#include "topics/triangles/TriangleRatiosTheory.h"
#include "topics/triangles/TriangleTexts.h"

namespace {

PromptSpec anglePrompt(float& field, double limit)
{
    // Limits the angle prompt's magnitude to limit: 90 in the side-finding rows and 75 in Tangent
    // Properties.
    return magnitudeAngle(triangles::angleName(), field, { RangeCheckSpec { limit, RangeMaxMagnitudeNegative } });
}

// The limits that are another side, read when the check runs.
RangeCheckSpec notAbove(float& side)
{
    // FieldRef reads the other field when the check runs, so the limit follows later edits: with
    // Hypotenuse at 5, an opposite side of 6 fails the check.
    return { FieldRef(side), RangeMaxMagnitudeNegative };
}
RangeCheckSpec notBelow(float& side)
{
    // The matching check on the hypotenuse: it may not fall below the side it is paired with.
    return { FieldRef(side), RangeMinMagnitude };
}

// The calculations panel of the theorem holds six lines; the others three.
constexpr int RatioCalcboxHeight = 148;

} // namespace

// The five values are reset by resetValues at each set-up, so no prompt
// carries a default of its own.
TriangleRatios::TriangleRatios()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("TRIANGLE RATIOS"), .scale = 1.0f, .clearsCalcbox = true, .calcFlag = true })
{
    setSubTopics(rows());
}

void TriangleRatios::resetValues()
{
    // A 3-4-5 right triangle, whose legs and hypotenuse agree under Pythagoras: 9 + 16 = 25.
    Opposite = 3;
    Adjacent = 4;
    Hypotenuse = 5;
    Angle = 60;
    Radius = 80;
}

std::vector<SubTopicSpec> TriangleRatios::rows()
{
    // The calculations panel is sized before anything is drawn.
    const auto drawing = [this](void (*draw)(TriangleRatios&), int calcboxHeight) {
        return [this, draw, calcboxHeight] {
            // The height is set before the drawing runs, because the drawing prints its
            // calculations into the panel.
            setCalcboxHeight(calcboxHeight);
            draw(*this);
        };
    };
    const auto row = [&](const char* heading, std::vector<PromptSpec> prompts, void (*draw)(TriangleRatios&),
                         int calcboxHeight, int subTopic) {
        // Every row gets the same equation-editor extra button.
        return SubTopicSpec { .heading = QString::fromUtf8(heading),
            .prompts = std::move(prompts),
            .extras = { equationEditorButton() },
            .draw = drawing(draw, calcboxHeight),
            .theory = triangleRatiosTheory(subTopic) };
    };

    // Positions 0 to 7 match the theory index passed as each row's last argument.
    return {
        row("Pythagorean Theorem.", { magnitudeLength("opposite", Opposite), magnitudeLength("adjacent", Adjacent) },
            DrawPythagoreanTheorem, TheoremCalcboxHeight, 0),
        row("Sine",
            { magnitudeLength("opposite", Opposite, { notAbove(Hypotenuse) }),
                magnitudeLength("hypotenuse", Hypotenuse, { notBelow(Opposite) }) },
            DrawSineRatio, RatioCalcboxHeight, 1),
        row("Cosine",
            { magnitudeLength("adjacent", Adjacent, { notAbove(Hypotenuse) }),
                magnitudeLength("hypotenuse", Hypotenuse, { notBelow(Adjacent) }) },
            DrawCosineRatio, RatioCalcboxHeight, 2),
        row("Tangent", { magnitudeLength("opposite", Opposite), magnitudeLength("adjacent", Adjacent) },
            DrawTangentRatio, RatioCalcboxHeight, 3),
        row("Find Length of Opposite Side using Sin.",
            { magnitudeLength("hypotenuse", Hypotenuse), anglePrompt(Angle, 90) }, DrawOppositeBySine,
            RatioCalcboxHeight, 4),
        row("Find Length of Adjacent Side using Cos.",
            { magnitudeLength("hypotenuse", Hypotenuse), anglePrompt(Angle, 90) }, DrawAdjacentByCosine,
            RatioCalcboxHeight, 5),
        row("Find Length of Opposite side using Tan.",
            { magnitudeLength("adjacent", Adjacent), anglePrompt(Angle, 90) }, DrawOppositeByTangent,
            RatioCalcboxHeight, 6),
        row("Tangent Properties.", { magnitudeLength("Radius", Radius), anglePrompt(Angle, 75) }, DrawTangentProperties,
            RatioCalcboxHeight, 7),
    };
}

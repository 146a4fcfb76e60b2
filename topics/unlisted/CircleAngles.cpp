/*
 * Builds the circle window: its template settings and thirteen sub-topics. Each sub-topic pairs a
 * prompt list, optional extra buttons, a drawing function and the notes paragraphs of the same
 * index from circleAnglesTheory. The prompts bind directly to the window's float fields, which the
 * drawings read and sometimes overwrite. resetValues puts those fields back to their defaults. The
 * drawing lambdas capture this, so they must not outlive the window.
 */
#include "topics/unlisted/CircleAngles.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/unlisted/CircleAnglesTheory.h"
#include "topics/unlisted/CircleDrawings.h"

CircleAngles::CircleAngles()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("CIRCLE ANGLES"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // One button spec shared by the five sub-topics whose figures are random; pressing it runs
    // results() to produce another example.
    const ExtraButtonSpec nextExample { QStringLiteral("Next Example"), [this] { results(); } };
    // A lambda rather than one vector, so the circumference-angle and subtended-angle sub-topics
    // each get their own copy of the same two prompts, both bound to StartAngle and EndAngle.
    const auto startAndEnd = [this] {
        return std::vector<PromptSpec> { magnitudeAngle("Start angle", StartAngle),
            magnitudeAngle("End angle", EndAngle) };
    };
    // The order here is the sub-topic index: entry n shows circleAnglesTheory(n), so inserting or
    // moving an entry must keep the two numbers in step. Tangent, arc and segment turn calcFlag
    // off. The chord angle is capped at 180 and the theorem's angle a at 89.
    setSubTopics({
        {
            .heading = QStringLiteral("Radius of a Circle."),
            .prompts = { magnitudeLength("Diameter", PositionD) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCircleRadius(*this); },
            .theory = circleAnglesTheory(0),
        },
        {
            .heading = QStringLiteral("Circle Area."),
            .prompts = { magnitudeLength("Radius", CircleRadius) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCircleArea(*this); },
            .theory = circleAnglesTheory(1),
        },
        {
            .heading = QStringLiteral("Chord of a Circle."),
            .prompts = { magnitudeLength("Radius", ChordRadius), magnitudeAngle("Angle", ChordAngle, { atMost(180) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawChord(*this); },
            .theory = circleAnglesTheory(2),
        },
        {
            .heading = QStringLiteral("Tangent of a Circle."),
            .extras = { nextExample },
            .calcFlag = false,
            .draw = [this] { DrawCircleTangent(*this); },
            .theory = circleAnglesTheory(3),
        },
        {
            .heading = QStringLiteral("Arc of a Circle."),
            .extras = { nextExample },
            .calcFlag = false,
            .draw = [this] { DrawArc(*this); },
            .theory = circleAnglesTheory(4),
        },
        {
            .heading = QStringLiteral("Length of an Arc."),
            .extras = { nextExample },
            .draw = [this] { DrawArcLength(*this); },
            .theory = circleAnglesTheory(5),
        },
        {
            .heading = QStringLiteral("Segment of a Circle."),
            .extras = { nextExample },
            .calcFlag = false,
            .draw = [this] { DrawSegment(*this); },
            .theory = circleAnglesTheory(6),
        },
        {
            .heading = QStringLiteral("Area of a Segment."),
            .extras = { nextExample },
            .draw = [this] { DrawSegmentArea(*this); },
            .theory = circleAnglesTheory(7),
        },
        {
            .heading = QStringLiteral("Sector Area."),
            .extras = { nextExample },
            .draw = [this] { DrawSectorArea(*this); },
            .theory = circleAnglesTheory(8),
        },
        {
            .heading = QStringLiteral("Circle Theorem."),
            .prompts = { magnitudeAngle("angle a", AngleA, { atMost(89) }) },
            .draw = [this] { DrawCircleTheorem(*this); },
            .theory = circleAnglesTheory(9),
        },
        {
            .heading = QStringLiteral("Circumference Angle."),
            .prompts = startAndEnd(),
            .draw = [this] { DrawCircumferenceAngle(*this); },
            .theory = circleAnglesTheory(10),
        },
        {
            .heading = QStringLiteral("Subtended Angle."),
            .prompts = startAndEnd(),
            .draw = [this] { DrawSubtendedAngle(*this); },
            .theory = circleAnglesTheory(11),
        },
        {
            .heading = QStringLiteral("Cyclic Quadrilaterals."),
            .prompts = { magnitudeAngle("Position A", PositionA), magnitudeAngle("Position B", PositionB),
                magnitudeAngle("Position C", PositionC), magnitudeAngle("Position D", PositionD) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCyclicQuadrilateral(*this); },
            .theory = circleAnglesTheory(12),
        },
    });
}

// Defaults for all ten fields. PositionD serves twice: as the Radius sub-topic's diameter (264,
// giving a radius of 132) and as the quadrilateral's corner D. Example: ChordRadius 25 with
// ChordAngle 35 gives a chord of sin(17.5°) × 25 × 2 ≈ 15.04.
void CircleAngles::resetValues()
{
    AngleA = 48;
    StartAngle = 50;
    EndAngle = 285;
    PositionA = 35;
    PositionB = 105;
    PositionC = 173;
    PositionD = 264;
    CircleRadius = 55;
    ChordRadius = 25;
    ChordAngle = 35;
}

// Formats the angle through FormatAngle into a local string, then passes that text to
// showDrawnValue for the label at index.
void CircleAngles::showHeldAngle(int index, float value)
{
    QString text;
    FormatAngle(value, text);
    showDrawnValue(index, text);
}

/*
 * Builds the geometry window's rows from a table of nine drawing functions, and keeps the step
 * counter that those drawings read. Each row draws through its table entry, takes its theory by
 * index and binds extra button 0 to nextStep. resetValues returns to the whole construction.
 */
#include "topics/unlisted/Geometry.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/unlisted/GeometryDrawings.h"
#include "topics/unlisted/GeometryTheory.h"

#include <utility>

namespace {

using GeometryDrawing = void (*)(Geometry&);

// Drawings in sub-topic order.
constexpr GeometryDrawing GeometryDrawingsInOrder[] = { DrawBisectLine, DrawPerpendicular, DrawDivideLongDistances,
    DrawBisectAngle, DrawRhombusCentre, DrawCircleCentre, DrawRepeatAngle, DrawFixedAngles30, DrawFixedAngles90 };

bool takesAngle(int subTopic)
{
    return subTopic == Geometry::BisectAngleSubTopic || subTopic == Geometry::RhombusSubTopic
        || subTopic == Geometry::RepeatAngleSubTopic;
}

} // namespace

Geometry::Geometry()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("GEOMETRY"), .scale = 1.28f, .clearsCalcbox = true, .triggerRedraws = true })
{
    std::vector<SubTopicSpec> rows;
    for (int n = 0; n < int(std::size(GeometryDrawingsInOrder)); ++n) {
        SubTopicSpec row;
        // Sub-topics 3, 4 and 6 bind the typed angle, kept between 10 and 90 and rounded half to
        // even, to ConstructionAngle, and label it through FormatAngle.
        if (takesAngle(n)) {
            PromptSpec angle = prompt(QStringLiteral("Angle ") + Symbol::AngleMark, InputKinds::Angle,
                ConstructionAngle, 50, { atMost(90), atLeast(10) });
            angle.conversion = InputConversion::RoundHalfEven;
            angle.format = LabelFormat::Custom;
            angle.formatter = [this] {
                QString out;
                FormatAngle(ConstructionAngle, out);
                return out;
            };
            row.prompts = { std::move(angle) };
        }
        // The drawing captions the step button.
        row.extras[0] = ExtraButtonSpec { .action = [this] { nextStep(); } };
        // n is captured by value, so each row keeps its own index into the table.
        row.draw = [this, n] { GeometryDrawingsInOrder[n](*this); };
        row.theory = geometryTheory(n);
        rows.push_back(std::move(row));
    }
    setSubTopics(std::move(rows));
}

void Geometry::resetValues()
{
    ConstructionStep = 0;
    StepsStarted = false;
}

void Geometry::nextStep()
{
    // The first click after a reset only turns the steps on and sets the counter to 0 (step 1).
    // Later clicks raise it by one, and drawConstruction wraps it.
    ConstructionStep = int16_t(ConstructionStep + 1);
    if (!StepsStarted) {
        StepsStarted = true;
        ConstructionStep = 0;
    }
}

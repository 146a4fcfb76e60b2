/*
 * Builds the Algebra 2 topic window from a template spec: three decimal prompts write into the
 * Algebra2A, Algebra2B and Algebra2C fields, and four sub-topics each pair a heading, their
 * prompts, an equation editor button, a drawing and a theory page. The drawing lambdas capture
 * this, so each drawing reads whatever a, b and c the window holds when it runs. resetValues puts
 * the three fields back to the start values 2, 4 and 6.
 */
#include "topics/algebra/Algebra2.h"

#include "frame/TopicRows.h"
#include "topics/algebra/Algebra2Drawings.h"
#include "topics/algebra/Algebra2Theory.h"

Algebra2::Algebra2()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("ALGEBRA 2"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    using InputKinds::Decimal;
    // Value label i feeds the same variable in every sub-topic.
    const PromptSpec a = prompt("Variable a", Decimal, Algebra2A, std::nullopt);
    const PromptSpec b = prompt("Variable b", Decimal, Algebra2B, std::nullopt);
    const PromptSpec c = prompt("Variable c", Decimal, Algebra2C, std::nullopt);
    // The theory index of each sub-topic is its place in this list, 0 to 3. The last sub-topic
    // offers only the a and b prompts, because its drawing prints no c.
    setSubTopics({
        {
            .heading = QStringLiteral("Algebra Multiplication."),
            .prompts = { a, b, c },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraMultiplication(*this); },
            .theory = algebra2Theory(0),
        },
        {
            .heading = QStringLiteral("Algebra Division."),
            .prompts = { a, b, c },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraDivision(*this); },
            .theory = algebra2Theory(1),
        },
        {
            .heading = QStringLiteral("Algebra Multiplication and Division."),
            .prompts = { a, b, c },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraMultiplicationDivision(*this); },
            .theory = algebra2Theory(2),
        },
        {
            .heading = QStringLiteral("Further Algebra Division."),
            .prompts = { a, b },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFurtherAlgebraDivision(*this); },
            .theory = algebra2Theory(3),
        },
    });
}

// Uses the same constants as the fields' initialisers, so a reset gives the same values a new
// window starts with.
void Algebra2::resetValues()
{
    Algebra2A = StartA;
    Algebra2B = StartB;
    Algebra2C = StartC;
}

/*
 * Builds the Algebra 1 window from a template spec and five sub-topics, each pairing prompts bound
 * to Algebra1A and Algebra1B with a drawing and a theory. The first sub-topic treats the two
 * values as rectangle sides, as lengths whose magnitude is held to 9. The other four take them as
 * plain decimals with no limit. The prompts hold references to the window's own fields, so input
 * writes straight into them, and resetValues puts both back to their starts.
 */
#include "topics/algebra/Algebra1.h"

#include "common/AlgebraExampleTheory.h"
#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/algebra/Algebra1Drawings.h"

namespace {

// A side of the rectangle: a length shown in cm, m or km, its magnitude held to 9.
PromptSpec side(const char* caption, float& field)
{
    PromptSpec spec = prompt(caption, InputKinds::Length, field, std::nullopt, { atMost(9) }, LabelFormat::Custom);
    // The lambda captures field by reference, so the label shows the value at the moment it is
    // formatted; field must outlive the spec.
    spec.formatter = [&field] {
        QString out;
        FormatLength(field, out);
        return out;
    };
    return spec;
}

// A plain decimal prompt with no range check, unlike side.
PromptSpec variable(const char* caption, float& field)
{
    return prompt(caption, InputKinds::Decimal, field, std::nullopt);
}

} // namespace

Algebra1::Algebra1()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("ALGEBRA 1"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    setSubTopics({
        {
            .heading = QStringLiteral("Formula Transformation."),
            .prompts = { side("Side a", Algebra1A), side("Side b", Algebra1B) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFormulaTransformation(*this); },
            .theory = areaFormulaTheory(),
        },
        {
            .heading = QStringLiteral("Algebra Addition."),
            .prompts = { variable("Variable a", Algebra1A), variable("Variable b", Algebra1B) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraAddition(*this); },
            .theory = likeTermsTheory(),
        },
        {
            .heading = QStringLiteral("Algebra Subtraction."),
            .prompts = { variable("Variable b", Algebra1B) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraSubtraction(*this); },
            .theory = likeTermsTheory(),
        },
        {
            .heading = QStringLiteral("Algebra Addition and Subtraction."),
            .prompts = { variable("Variable a", Algebra1A) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraAdditionSubtraction(*this); },
            .theory = likeTermsTheory(),
        },
        {
            .heading = QStringLiteral("Algebra Subtraction and Addition."),
            .prompts = { variable("Variable a", Algebra1A), variable("Variable b", Algebra1B) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawAlgebraSubtractionAddition(*this); },
            .theory = likeTermsTheory(),
        },
    });
}

void Algebra1::resetValues()
{
    // Both values return to 9 and 6, the same values the fields are initialised with.
    Algebra1A = StartA;
    Algebra1B = StartB;
}

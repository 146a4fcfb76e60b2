/*
 * Builds the extended ALGEBRA 1 window as eight sub-topics, each pairing a heading, the value
 * prompts it needs, an equation-editor button, a draw function and its theory notes. The prompts
 * are bound by reference to the window's ValueA to ValueD, so what the student types is what the
 * draw functions read. Three sub-topics draw the terms examples, one the rectangle's area formula
 * transformed, and four the like-terms sums. Each drawing switches to the calculations panel
 * through a callback that calls useValueVersion on the window. resetValues puts a to d back to
 * their start values.
 */
#include "topics/unlisted/Algebra1Maths.h"

#include "common/AreaFormulaTransformation.h"
#include "common/LikeTermsSums.h"
#include "common/NumberTexts.h"
#include "frame/CalculationLine.h"
#include "frame/TopicRows.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra1MathsDrawings.h"
#include "topics/unlisted/Algebra1MathsTheory.h"
#include "windows/CalcForm.h"
#include "windows/Theory.h"

namespace {

// A decimal prompt that writes straight into field, with no limit on its value.
PromptSpec algebraVariable(const char* caption, float& field)
{
    return prompt(caption, InputKinds::Decimal, field, std::nullopt);
}

// A side of the rectangle: a length in cm, m or km, its magnitude held to 9.
PromptSpec rectangleSide(const char* caption, float& field)
{
    // The atMost(9) check is what holds the side to 9; the label is formatted from field through
    // FormatLength.
    return labelledBy(prompt(caption, InputKinds::Length, field, std::nullopt, { atMost(9) }), field, FormatLength);
}

void drawAlgebra1MathsSum(Algebra1Maths& window, LikeTermsSum sum)
{
    // The panel is sized to 134 before the sum is drawn. The callback lets drawLikeTermsSum choose
    // the point at which drawing moves to the panel.
    vb::skip([&] { window.setCalcboxHeight(134); });
    drawLikeTermsSum(sum, window.ValueA, window.ValueB, [&] { useValueVersion(window); });
}

void drawAlgebra1MathsFormula(Algebra1Maths& window)
{
    // Setting a caption loads a window that is not loaded, without showing it.
    vb::skip([&] { CalcForm::instance().setCaption(window.Caption()); });
    vb::skip([&] { Theory::instance().setCaption(window.Caption()); });
    // The formula needs a panel of 300, taller than the 134 the sums use.
    vb::skip([&] { window.setCalcboxHeight(300); });
    // Cancellations are drawn as strokes, and the switch to the panel is again left to the
    // callback.
    drawAreaFormulaTransformation(window.ValueA, window.ValueB, CancelStrokes::Drawn, [&] { useValueVersion(window); });
}

} // namespace

Algebra1Maths::Algebra1Maths()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("ALGEBRA 1"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    // Builds a new vector on each call, so each sub-topic gets its own four prompts, all bound to
    // the same four fields.
    const auto allFour = [this] {
        return std::vector<PromptSpec> { algebraVariable("Variable a", ValueA), algebraVariable("Variable b", ValueB),
            algebraVariable("Variable c", ValueC), algebraVariable("Variable d", ValueD) };
    };
    // Each entry's theory index equals its position, 0 to 7, so inserting or reordering entries
    // means renumbering those indices.
    setSubTopics({
        {
            .heading = QStringLiteral("Combining of Like Terms."),
            .prompts = { algebraVariable("Variable a", ValueA) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCombiningLikeTerms(*this); },
            .theory = algebra1MathsTheory(0),
        },
        {
            .heading = QStringLiteral("Combining of Unlike Terms."),
            .prompts = allFour(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCombiningUnlikeTerms(*this); },
            .theory = algebra1MathsTheory(1),
        },
        {
            .heading = QStringLiteral("Changing the Signs."),
            .prompts = allFour(),
            .extras = { equationEditorButton() },
            .draw = [this] { DrawChangingSigns(*this); },
            .theory = algebra1MathsTheory(2),
        },
        {
            .heading = QStringLiteral("Formula Transformation."),
            .prompts = { rectangleSide("Side a", ValueA), rectangleSide("Side b", ValueB) },
            .extras = { equationEditorButton() },
            .draw = [this] { drawAlgebra1MathsFormula(*this); },
            .theory = algebra1MathsTheory(3),
        },
        {
            .heading = QStringLiteral("Algebra Addition."),
            .prompts = { algebraVariable("Variable a", ValueA), algebraVariable("Variable b", ValueB) },
            .extras = { equationEditorButton() },
            .draw = [this] { drawAlgebra1MathsSum(*this, LikeTermsSum::Addition); },
            .theory = algebra1MathsTheory(4),
        },
        {
            .heading = QStringLiteral("Algebra Subtraction."),
            .prompts = { algebraVariable("Variable b", ValueB) },
            .extras = { equationEditorButton() },
            .draw = [this] { drawAlgebra1MathsSum(*this, LikeTermsSum::Subtraction); },
            .theory = algebra1MathsTheory(5),
        },
        {
            .heading = QStringLiteral("Algebra Addition and Subtraction."),
            .prompts = { algebraVariable("Variable a", ValueA) },
            .extras = { equationEditorButton() },
            .draw = [this] { drawAlgebra1MathsSum(*this, LikeTermsSum::AdditionSubtraction); },
            .theory = algebra1MathsTheory(6),
        },
        {
            .heading = QStringLiteral("Algebra Subtraction and Addition."),
            .prompts = { algebraVariable("Variable a", ValueA), algebraVariable("Variable b", ValueB) },
            .extras = { equationEditorButton() },
            .draw = [this] { drawAlgebra1MathsSum(*this, LikeTermsSum::SubtractionAddition); },
            .theory = algebra1MathsTheory(7),
        },
    });
}

// All four values are restored, even for sub-topics that prompt for fewer, since termsValueTexts
// reads every one of a to d.
void Algebra1Maths::resetValues()
{
    ValueA = StartA;
    ValueB = StartB;
    ValueC = StartC;
    ValueD = StartD;
}

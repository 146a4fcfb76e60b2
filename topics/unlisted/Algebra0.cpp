/*
 * Builds the ALGEBRA 0 window: the constructor lists its eight sub-topics, each with a heading,
 * prompts bound to the window's number fields with their default values, extra buttons, a drawing
 * and a theory page. Most drawings are wrapped by endingOnCalcbox, so each ends by calling
 * useValueVersion on the window. The rules sub-topic draws directly and sets calcFlag.
 * Shared.RevealAnswers is cleared after every set-up and on Next Example, and Shared.CurrentForm
 * is pointed at this window before a trigger click is handled.
 */
#include "topics/unlisted/Algebra0.h"

#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "frame/CalculationLine.h"
#include "frame/TopicRows.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra0Drawings.h"
#include "topics/unlisted/Algebra0Theory.h"

namespace {

// Label formatter for the two length prompts, handed to labelledBy.
void algebra0LengthLabel(float value, QString& out)
{
    FormatLength(value, out);
}

PromptSpec algebra0Decimal(const char* caption, float& field, double start)
{
    return prompt(caption, InputKinds::Decimal, field, start);
}

// Same as algebra0Decimal but with the Integer input kind, still writing into a float field.
PromptSpec algebra0Whole(const char* caption, float& field, double start)
{
    return prompt(caption, InputKinds::Integer, field, start);
}

// A drawing that ends, as the other topic windows do, on the calculations
// panel sized for the zoom (nothing is drawn there).
std::function<void()> endingOnCalcbox(Algebra0& window, void (*drawing)(Algebra0&))
{
    // The window is captured by reference, so the drawing reads the fields as they are when it
    // runs, not as they were when the list was built.
    return [&window, drawing] {
        drawing(window);
        // Runs after the drawing, so it comes last in every wrapped sub-topic.
        useValueVersion(window);
    };
}

} // namespace

Algebra0::Algebra0()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("ALGEBRA 0"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = false,
        .resetsOffsetInProc1 = true })
{
    // Shared by the two sub-topics that have no prompts; results() draws them again.
    const ExtraButtonSpec newValues { QStringLiteral("New Values"), [this] { results(); } };
    // The rules entry is the third (index 2, RulesSubTopic in the header). The complex-equation
    // defaults 16, 4, 3, 3, 23 and 3 solve to a = 0.44.
    setSubTopics({
        {
            .heading = QStringLiteral("Simplest of Algebra."),
            .prompts = { labelledBy(prompt("Width [a]", InputKinds::Length, SideA, 100), SideA, algebra0LengthLabel),
                labelledBy(prompt("Height [b]", InputKinds::Length, SideB, 75), SideB, algebra0LengthLabel) },
            .extras = { algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawSimplestAlgebra),
            .theory = algebra0Theory(0),
        },
        {
            .heading = QStringLiteral("Balancing an Equation."),
            .prompts = { algebra0Decimal("N1", N1, 5), algebra0Decimal("N2", N2, 10), algebra0Decimal("N3", N3, 4),
                algebra0Decimal("N4", N4, 6), algebra0Decimal("N5", N5, 5), algebra0Decimal("N6", N6, 10),
                algebra0Decimal("N7", N7, 4), algebra0Decimal("N8", N8, 6) },
            .extras = { algebraEditorButton() },
            // Eight pairs and the editor button across the window's width.
            .promptPlaces = PromptPlaces::row(120, 1080, 1080),
            .draw = endingOnCalcbox(*this, DrawBalancingEquation),
            .theory = algebra0Theory(1),
        },
        {
            .heading = QStringLiteral("Algebra Rules."),
            .prompts = { algebra0Decimal("Variable a", ValueA, 1.3), algebra0Decimal("Variable b", ValueB, 2.8) },
            .extras
            = { ExtraButtonSpec { QStringLiteral("Next Example"), [this] { nextExample(); } }, algebraEditorButton() },
            .calcFlag = true,
            .draw = [this] { DrawAlgebraRulesStepped(*this); },
            .theory = algebra0Theory(2),
        },
        {
            .heading = QStringLiteral("Order of Operations."),
            .extras = { newValues, algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawOrderOfOperations),
            .theory = algebra0Theory(3),
        },
        {
            .heading = QStringLiteral("Solving Addition and Subtraction Equations."),
            .prompts = { algebra0Decimal("N1", N1, 5), algebra0Decimal("N2", N2, 10) },
            .extras = { algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawSolvingAddSubtract),
            .theory = algebra0Theory(4),
        },
        {
            .heading = QStringLiteral("Solving Multiplication and Division Equations."),
            .prompts = { algebra0Decimal("N1", N1, 2), algebra0Decimal("N2", N2, 30) },
            .extras = { algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawSolvingMultiplyDivide),
            .theory = algebra0Theory(5),
        },
        {
            .heading = QStringLiteral("Simplify an Expression by Combining Like Terms."),
            .extras = { newValues, algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawCombiningLikeTermsRandom),
            .theory = algebra0Theory(6),
        },
        {
            .heading = QStringLiteral("Solving more Complex Equations."),
            .prompts = { algebra0Whole("N1", N1, 16), algebra0Whole("N2", N2, 4), algebra0Whole("N3", N3, 3),
                algebra0Whole("N4", N4, 3), algebra0Whole("N5", N5, 23), algebra0Whole("N6", N6, 3) },
            .extras = { algebraEditorButton() },
            .draw = endingOnCalcbox(*this, DrawSolvingComplexEquation),
            .theory = algebra0Theory(7),
        },
    });
}

void Algebra0::loadStartValues()
{
    // The window shows itself before its first set-up.
    Show();
}

// The answers revealed by "Show calculations." last until the next set-up has drawn.
void Algebra0::Proc_1()
{
    // The base set-up runs first, so its drawing still sees the earlier RevealAnswers; clearing
    // the flag afterwards hides the answers only from the next drawing on.
    TopicTemplate::Proc_1();
    Shared.RevealAnswers = false;
}

void Algebra0::Trigger_Click(int index)
{
    // Set before the base handler, so this window is already the current form while that handler
    // runs.
    Shared.CurrentForm = this;
    TopicTemplate::Trigger_Click(index);
}

void Algebra0::nextExample()
{
    // Steps 0 to 11 in a loop: 4 becomes 5, and 11 goes back to 0.
    RuleStep = RuleStep >= 11 ? 0 : int16_t(RuleStep + 1);
    // Each new example starts with its answers hidden, and results() then draws it.
    Shared.RevealAnswers = false;
    results();
}

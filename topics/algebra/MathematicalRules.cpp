/*
 * Builds the Mathematical Rules window from six sub-topic entries. Each entry binds its prompts to
 * one of the window's four number fields, names the drawing function that reads those fields, and
 * takes its notes from mathematicalRulesTheory at its own position. loadStartValues fills the
 * fields, and beforeDrawing sets the picture's tool tip before a drawing runs. The drawings read
 * the fields together with Shared.RevealAnswers to decide what to print.
 */
#include "topics/algebra/MathematicalRules.h"

#include "frame/TopicRows.h"
#include "platform/PictureBox.h"
#include "topics/algebra/MathematicalRulesDrawings.h"
#include "topics/algebra/MathematicalRulesTheory.h"

MathematicalRules::MathematicalRules()
    : TopicWindowOf(
        TopicTemplateSpec { .title = QStringLiteral("MATHEMATICAL RULES"), .scale = 1.28f, .calcFlag = true })
{
    using namespace InputKinds;
    // The entries are the sub-topics in order, and each passes its own index to
    // mathematicalRulesTheory, so moving an entry means changing that index too. FirstNumber and
    // SecondNumber are prompted as Integer for the sign rules but as Decimal for the inequalities.
    // IdentityX and ValueN each serve both an identity and an inverse sub-topic.
    setSubTopics({
        {
            .heading = QStringLiteral("Sign Rules."),
            .prompts = { prompt("Number a", Integer, FirstNumber, std::nullopt),
                prompt("Number b", Integer, SecondNumber, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawSignRules(*this); },
            .theory = mathematicalRulesTheory(0),
        },
        {
            .heading = QStringLiteral("Identity Law for Addition."),
            .prompts = { prompt("Real Number", Decimal, IdentityX, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawIdentityAddition(*this); },
            .theory = mathematicalRulesTheory(1),
        },
        {
            .heading = QStringLiteral("Identity Multiplication Law."),
            .prompts = { prompt("Real Number", Decimal, ValueN, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawIdentityMultiplication(*this); },
            .theory = mathematicalRulesTheory(2),
        },
        {
            .heading = QStringLiteral("Inverse Addition."),
            .prompts = { prompt("Identity x", Decimal, IdentityX, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawInverseAddition(*this); },
            .theory = mathematicalRulesTheory(3),
        },
        {
            .heading = QStringLiteral("Inverse Multiplication."),
            .prompts = { prompt("Value n", Decimal, ValueN, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawInverseMultiplication(*this); },
            .theory = mathematicalRulesTheory(4),
        },
        {
            // The number line spans -100 to 100: entries here are held to it.
            .heading = QStringLiteral("Inequalities."),
            .prompts = { prompt("Number v1", Decimal, FirstNumber, std::nullopt, { atMost(100) }),
                prompt("Number v2", Decimal, SecondNumber, std::nullopt, { atMost(100) }) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawInequalities(*this); },
            .theory = mathematicalRulesTheory(5),
        },
    });
}

// With a = 25 and b = -30 the sign rules show a product of -750 and a negative quotient. The same
// 25 and -30 open the inequalities as v1 and v2, both within the number line's -100 to 100.
void MathematicalRules::loadStartValues()
{
    FirstNumber = 25;
    SecondNumber = -30;
    IdentityX = 86.2f;
    ValueN = -256.35f;
}

// The answers are drawn only after the show-calculations command, so the tool tip points the
// student to that button.
void MathematicalRules::beforeDrawing()
{
    Picture1()->setToolTip(QStringLiteral("Click Calculations tool bar button for result."));
}

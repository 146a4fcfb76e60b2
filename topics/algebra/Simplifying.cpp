/*
 * Builds the Simplifying window from six sub-topic entries. Each entry lists the prompts for the
 * letters its expression uses, names its drawing function, and takes its notes from
 * simplifyingTheory at its own position. The fields SimplifyingA, SimplifyingB and SimplifyingC
 * are set by loadStartValues, bound to the prompts, and read by the drawings.
 */
#include "topics/algebra/Simplifying.h"

#include "frame/TopicRows.h"
#include "topics/algebra/SimplifyingDrawings.h"
#include "topics/algebra/SimplifyingTheory.h"

Simplifying::Simplifying()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("SIMPLIFYING"), .scale = 1.28f, .calcFlag = true })
{
    using InputKinds::Decimal;
    // Each helper builds a fresh prompt bound to the same field. A letter's value entered in one
    // sub-topic is therefore the one every other sub-topic uses.
    const auto a = [this] { return prompt("Variable a", Decimal, SimplifyingA, std::nullopt); };
    const auto b = [this] { return prompt("Variable b", Decimal, SimplifyingB, std::nullopt); };
    const auto c = [this] { return prompt("Variable c", Decimal, SimplifyingC, std::nullopt); };
    // Entry order must match the indices passed to simplifyingTheory. The third heading inserts
    // Symbol::Times between literal parts rather than writing the multiplication sign into the
    // string.
    setSubTopics({
        {
            .heading = QStringLiteral("Removing Brackets 8a(a + c) + 5c(a - c)"),
            .prompts = { a(), c() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawRemovingBrackets1(*this); },
            .theory = simplifyingTheory(0),
        },
        {
            .heading = QStringLiteral("Removing Brackets 7b(a - b) - 4a(b - a)"),
            .prompts = { a(), b() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawRemovingBrackets2(*this); },
            .theory = simplifyingTheory(1),
        },
        {
            .heading = QStringLiteral("Removing Brackets (3c + 3) ") + Symbol::Times + QStringLiteral(" (4c - 2)"),
            .prompts = { c() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawRemovingBrackets3(*this); },
            .theory = simplifyingTheory(2),
        },
        {
            .heading = QStringLiteral("Factorising 5a - 5b"),
            .prompts = { a(), b() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFactorising1(*this); },
            .theory = simplifyingTheory(3),
        },
        {
            .heading = QStringLiteral("Factorising 3a + 9b"),
            .prompts = { a(), b() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFactorising2(*this); },
            .theory = simplifyingTheory(4),
        },
        {
            .heading = QStringLiteral("Factorising 2a + 4b - 8c"),
            .prompts = { a(), b(), c() },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawFactorising3(*this); },
            .theory = simplifyingTheory(5),
        },
    });
}

// With a = 5, b = 7 and c = 3, the six expressions evaluate to 350, -138, 120, -10, 78 and 14.
void Simplifying::loadStartValues()
{
    SimplifyingA = 5;
    SimplifyingB = 7;
    SimplifyingC = 3;
}

#include "topics/algebra/AlgebraRules.h"

#include "common/AlgebraRulesDrawing.h"
#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "topics/algebra/AlgebraRulesTheory.h"

AlgebraRules::AlgebraRules()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("ALGEBRA"), .scale = 1.28f, .calcFlag = true, .resetsOffsetInProc1 = true })
{
    const auto magnitude = [](const char* caption, float& field) {
        PromptSpec spec = prompt(caption, InputKinds::Decimal, field, std::nullopt);
        spec.conversion = InputConversion::Absolute;
        return spec;
    };
    setSubTopics({
        {
            .heading = QStringLiteral("Algebra Rules."),
            .prompts = { magnitude("Variable a", AlgebraRulesA), magnitude("Variable b", AlgebraRulesB) },
            .extras
            = { ExtraButtonSpec { QStringLiteral("Next Example"), [this] { nextExample(); } }, equationEditorButton() },
            .draw = [this] { drawRules(); },
            .theory = algebraRulesTheory(),
        },
    });
}

const SubTopicSpec* AlgebraRules::currentSubTopic() const
{
    return subTopics().empty() ? nullptr : &subTopics().front();
}

void AlgebraRules::loadStartValues()
{
    AlgebraRulesA = 1.3f;
    AlgebraRulesB = 2.8f;
    // The window shows itself before its first set-up.
    Show();
}

void AlgebraRules::Proc_1()
{
    TopicTemplate::Proc_1();
    Shared.RevealAnswers = false;
}

void AlgebraRules::Trigger_Click(int index)
{
    Shared.CurrentForm = this;
    TopicTemplate::Trigger_Click(index);
}

// A new value, like the next example, takes the calculations out of the next
// print (the toolbar mask keeps its bit, so the button stays) until the window
// is activated or set up again.
bool AlgebraRules::takeInput(int index)
{
    vb::skip([&] { TopicTemplate::takeInput(index); });
    Shared.ToolbarFlagCalc = false;
    return true;
}

void AlgebraRules::nextExample()
{
    int32_t& lastShown = Shared.SubTopic(TopicSlot());
    lastShown = lastShown >= RuleCount - 1 ? 0 : lastShown + 1;
    Shared.ToolbarFlagCalc = false;
    results();
}

void AlgebraRules::drawRules()
{
    int lastShown = -1;
    vb::skip([&] { lastShown = Shared.SubTopic(TopicSlot()); });
    DrawAlgebraRules(AlgebraRulesA, AlgebraRulesB, lastShown, Shared.RevealAnswers);
}

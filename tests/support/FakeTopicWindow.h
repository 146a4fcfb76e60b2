#pragma once
// A topic window for tests: the standard form with its real layout, a slot
// and a name of the test's choosing, captioned prompts, and counters of the
// public operations.

#include "common/SharedState.h"
#include "frame/TopicForm.h"

class FakeTopicWindow : public TopicForm {
public:
    explicit FakeTopicWindow(const QString& name = QStringLiteral("FakeTopic"), int slot = 60)
        : TopicForm(name)
        , slot_(slot)
    {
    }

    int TopicSlot() const override { return slot_; }
    void Proc_1() override
    {
        ++proc1Calls;
        Shared.CurrentForm = this;
        Shared.ToolbarFlagPrint = true;
        Shared.ToolbarFlagNotes = true;
        offerToolbar();
        results();
    }
    void results() override { ++resultsCalls; }
    bool isToolWindow() const override { return toolWindow; }

    bool toolWindow = false;
    int proc1Calls = 0;
    int resultsCalls = 0;

protected:
    void createControls(QWidget* form) override
    {
        TopicForm::createControls(form);
        for (int i = 0; i < PromptCount; ++i)
            (*SelectButton())(i).setCaption(QStringLiteral("Prompt %1").arg(i));
    }

private:
    int slot_;
};

// Program-wide instances of fakes with the names the tests need.
class FakeGraphEditor : public FakeTopicWindow {
public:
    FakeGraphEditor()
        : FakeTopicWindow(QStringLiteral("GraphEditor"), 119)
    {
        toolWindow = true;
    }
};
class FakePercentages : public FakeTopicWindow {
public:
    FakePercentages()
        : FakeTopicWindow(QStringLiteral("Percentages"), 60)
    {
    }
};
class FakeRatio : public FakeTopicWindow {
public:
    FakeRatio()
        : FakeTopicWindow(QStringLiteral("Ratio"), 61)
    {
    }
};

#pragma once
// Helpers for topic-window tests: a fresh program with the topic windows
// registered, recorded message boxes, and the road of a typed value.

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "frame/TopicTemplate.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

// Expected captions and texts written as UTF-8 literals.
inline QStringList textList(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

inline QStringList textList(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

inline QStringList textList(const std::vector<QString>& list)
{
    return QStringList(list.begin(), list.end());
}

class TopicsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
    }

    // Opens the sub-topic, sets the values it is to show, and draws it again,
    // the message record cleared for what that drawing says.
    void drawWith(TopicTemplate& window, int subTopic, const std::function<void()>& values)
    {
        openSubTopic(window, subTopic);
        values();
        messages.clear();
        window.results();
    }

    // The hand-over of a value without the entry's keys: the prompt opens the
    // entry, its text box is set to the text and the text is written into the
    // value label as it stands (which runs the label's change handler). For
    // texts no keyboard gives and for the hand-over itself.
    static void typeValue(TopicTemplate& window, int index, const QString& text)
    {
        window.SelectButton_Click(index);
        InputForm::instance().InputValue().setText(text);
        if (Shared.InputTarget)
            Shared.InputTarget->setCaption(text);
    }

    // The prompt row a sub-topic set up: the first prompts.size() prompts and
    // their value labels shown, every other pair hidden; the prompts' captions,
    // and the labels' captions and the input kind each prompt hands the value
    // entry when these are given (the entry each opens is cancelled).
    static void expectPromptRow(TopicTemplate& window, const QStringList& prompts, const QStringList& labels = {},
        const QStringList& kinds = {})
    {
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            const bool shown = i < prompts.size();
            EXPECT_EQ(!(*window.SelectButton())(i).isHidden(), shown) << "prompt " << i;
            EXPECT_EQ(!(*window.InputLabel())(i).isHidden(), shown) << "label " << i;
            if (!shown)
                continue;
            EXPECT_EQ(prompt(window, i), prompts[i]) << "prompt " << i;
            if (!labels.isEmpty()) {
                EXPECT_EQ(label(window, i), labels[i]) << "label " << i;
            }
        }
        for (int i = 0; i < kinds.size(); ++i) {
            window.SelectButton_Click(i);
            EXPECT_EQ(Shared.InputType, kinds[i]) << "prompt " << i;
            if (InputForm::instance().isLoaded())
                InputForm::instance().Cancel().click();
        }
    }

    // The same for rows written as (prompt, label) pairs, every prompt of one
    // input kind unless the kind is empty (the kinds not checked).
    static void expectPromptRow(
        TopicTemplate& window, const std::vector<std::pair<const char*, const char*>>& pairs, const QString& kind)
    {
        QStringList prompts, labels;
        for (const auto& [prompt, label] : pairs) {
            prompts << QString::fromUtf8(prompt);
            labels << QString::fromUtf8(label);
        }
        expectPromptRow(window, prompts, labels, kind.isEmpty() ? QStringList() : QStringList(prompts.size(), kind));
    }

    static QString label(TopicTemplate& window, int index) { return (*window.InputLabel())(index).Caption(); }
    static QString prompt(TopicTemplate& window, int index) { return (*window.SelectButton())(index).Caption(); }

    MessageRecorder messages;
};

#pragma once
// Helpers for topic-window tests: a fresh program with the topic windows
// registered, recorded message boxes, and the road of a typed value.

#include "app/RegisterWindows.h"
#include "common/SharedState.h"
#include "frame/TopicTemplate.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <functional>
#include <initializer_list>
#include <ostream>

// Expected captions and texts written as UTF-8 literals.
inline QStringList textList(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

class TopicsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        registerWindows();
    }

    // The contents' part of opening a sub-topic, then Proc_1 as its caller does.
    static void openSubTopic(TopicTemplate& window, int subTopic)
    {
        Shared.SubTopic(window.TopicSlot()) = subTopic;
        Shared.CurrentForm = &window;
        window.Proc_1();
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

    // What the value-entry window does for a typed value: the prompt opens it,
    // its text box holds the accepted text, and the text is written into the
    // value label (which runs the label's change handler).
    static void typeValue(TopicTemplate& window, int index, const QString& text)
    {
        window.SelectButton_Click(index);
        InputForm::instance().InputValue().setText(text);
        if (Shared.InputTarget)
            Shared.InputTarget->setCaption(text);
    }

    static QString label(TopicTemplate& window, int index) { return (*window.InputLabel())(index).Caption(); }
    static QString prompt(TopicTemplate& window, int index) { return (*window.SelectButton())(index).Caption(); }

    MessageRecorder messages;
};

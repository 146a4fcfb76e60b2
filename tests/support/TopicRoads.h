#pragma once
// The roads by which a test reaches a topic window as the program and the
// student do: a sub-topic opened as the contents open it, and a value entered
// through the value entry's keys.

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/Controls.h"
#include "tests/support/KeyTyping.h"
#include "windows/InputForm.h"

#include <QTest>
#include <gtest/gtest.h>

// The contents' part of opening a sub-topic, then Proc_1 as its caller does.
inline void openSubTopic(TopicWindow& window, int subTopic)
{
    Shared.SubTopic(window.TopicSlot()) = subTopic;
    Shared.CurrentForm = &window;
    window.Proc_1();
}

// A value as a student enters it: a click on the prompt opens the value entry,
// the text is typed on the keyboard into its box (which takes only what the
// entry's keys take, up to its length) and Enter accepts it, so the label shows
// the value as the entry formats it.
inline void enterValue(TopicWindow& window, int prompt, const QString& text)
{
    QTest::mouseClick(window.SelectButton()->get(prompt), Qt::LeftButton);
    ASSERT_TRUE(InputForm::instance().isLoaded()) << "prompt " << prompt << " opens no value entry";
    typeText(&InputForm::instance().InputValue(), text);
    QTest::keyClick(&InputForm::instance().InputValue(), Qt::Key_Return);
}

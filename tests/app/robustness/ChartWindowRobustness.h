#pragma once
// The robustness road shared by the two business chart windows: after every
// step no text reads as a broken number, every label shows the value held, a
// range message is titled, the controls stay inside the window and the
// window's own limits hold; every toolbar button pressed in turn; every
// hostile step of the value entry into one prompt.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "windows/InputForm.h"

#include <QAction>
#include <QToolBar>

template <class Window> class ChartWindowRobustnessTest : public TopicsTest {
protected:
    static Window& w() { return Window::instance(); }

    // The window's own limits, checked after every step.
    virtual void checkLimits() = 0;

    void check(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        EXPECT_EQ(brokenNumberTexts(w(), messages.messages()), QStringList());
        EXPECT_TRUE(labelsShowHeldValues(w()));
        EXPECT_TRUE(rangeMessagesTitled(messages.messages()));
        EXPECT_TRUE(controlsInsideWindow(w()));
        checkLimits();
        messages.clear();
    }

    void pressEveryToolbarButton(const QString& step)
    {
        for (QAction* action : w().Toolbar1()->actions()) {
            action->trigger();
            check(step + QStringLiteral(", toolbar ") + action->toolTip());
        }
    }

    // The hostile steps of the prompt's turn `ordinal` into prompt `prompt`,
    // each checked; returns how many values the entry took.
    int enterEveryStep(const QString& where, int prompt, int ordinal)
    {
        int values = 0;
        for (const EntryStep& step : stepsForPrompt(ordinal)) {
            const QString name = QStringLiteral("%1prompt %2, \"%3\" by %4")
                                     .arg(where)
                                     .arg(prompt)
                                     .arg(step.text, roadName(step.road));
            if (!enterByRoad(w(), prompt, step.text, step.road, step.multiplier))
                continue;
            if (InputForm::instance().isLoaded())
                InputForm::instance().Unload();
            ++values;
            check(name);
        }
        return values;
    }
};

#pragma once
// The Data Handling window opened on a sub-topic and page with today fixed
// at 18 November 2025, presses on its picture and what the hot-spot text
// window then shows.

#include "tests/support/ClickOverChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/data/DataHandling.h"
#include "windows/SubText.h"

#include <QDateTime>
#include <QString>

class HandlingTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        vb::setDateTimeClock([] { return QDateTime(QDate(2025, 11, 18), QTime(10, 30)); });
    }

    static DataHandling& handling() { return DataHandling::instance(); }
    static vb::PictureBox* picture() { return handling().Picture1(); }

    // The sub-topic opened, then the page button clicked `clicks` times.
    static DataHandling& open(int subTopic, int clicks = 0)
    {
        openSubTopic(handling(), subTopic);
        for (int i = 0; i < clicks; ++i)
            handling().Trigger_Click(0);
        return handling();
    }

    static QString nextPageCaption() { return (*handling().Trigger())(0).Caption(); }
    static vb::TextBox& field(int index) { return handling().DataEntryBox()(index); }
    static vb::Label& message() { return handling().Label1(); }

    // The text a press at (x, y) leaves in the hot-spot window; empty for none.
    static QString press(float x, float y)
    {
        SubText::instance().SubTextLabel()->setCaption(QString());
        handling().Picture1_MouseDown(1, 0, x, y);
        return SubText::instance().SubTextLabel()->Caption();
    }
};

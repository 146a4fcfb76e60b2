#pragma once
// The System Development window opened on a sub-topic and page, presses on
// its picture and what the hot-spot text window then shows.

#include "tests/support/ClickOverChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/data/SystemDevelopment.h"
#include "windows/SubText.h"

#include <QString>

class DevelopmentTest : public TopicsTest {
protected:
    static SystemDevelopment& development() { return SystemDevelopment::instance(); }
    static vb::PictureBox* picture() { return development().Picture1(); }

    // The sub-topic opened, then the page button clicked `clicks` times.
    static SystemDevelopment& open(int subTopic, int clicks = 0)
    {
        openSubTopic(development(), subTopic);
        for (int i = 0; i < clicks; ++i)
            development().Trigger_Click(0);
        return development();
    }

    static QString nextPageCaption() { return (*development().Trigger())(0).Caption(); }

    // The text a press at (x, y) leaves in the hot-spot window; empty for none.
    static QString press(float x, float y)
    {
        SubText::instance().SubTextLabel()->setCaption(QString());
        development().Picture1_MouseDown(1, 0, x, y);
        return SubText::instance().SubTextLabel()->Caption();
    }
};

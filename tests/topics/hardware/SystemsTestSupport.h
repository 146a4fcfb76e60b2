#pragma once
// The Computer Systems window opened on a sub-topic, presses on its picture
// and what the hot-spot text window then shows.

#include "tests/support/TopicTestSupport.h"

#include "topics/hardware/ComputerSystems.h"
#include "windows/SubText.h"

#include <QString>

class SystemsTest : public TopicsTest {
protected:
    static ComputerSystems& systems() { return ComputerSystems::instance(); }
    static vb::PictureBox* picture() { return systems().Picture1(); }

    static ComputerSystems& open(int subTopic)
    {
        openSubTopic(systems(), subTopic);
        return systems();
    }

    // The text a press at (x, y) (picture units) leaves in the hot-spot
    // window; empty when it showed nothing.
    static QString press(float x, float y)
    {
        SubText::instance().SubTextLabel()->setCaption(QString());
        systems().Picture1_MouseDown(1, 0, x, y);
        return SubText::instance().SubTextLabel()->Caption();
    }
};

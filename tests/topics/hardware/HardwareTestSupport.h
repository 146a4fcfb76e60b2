/*
 * Gives hardware tests the one shared ComputerHardware window and its Picture1. open selects a
 * sub-topic through openSubTopic and returns the window. type passes key codes straight to
 * Picture1_KeyPress, one code per character of a string, without going through the window system.
 */
#pragma once
// The hardware window opened on a sub-topic, and what its picture recorded.

#include "tests/support/TopicTestSupport.h"

#include "topics/hardware/ComputerHardware.h"

#include <QString>
#include <cmath>
#include <optional>

class HardwareTest : public TopicsTest {
protected:
    static ComputerHardware& hardware() { return ComputerHardware::instance(); }
    static vb::PictureBox* picture() { return hardware().Picture1(); }

    static ComputerHardware& open(int subTopic)
    {
        openSubTopic(hardware(), subTopic);
        return hardware();
    }

    static void type(int code)
    {
        int key = code;
        hardware().Picture1_KeyPress(key);
    }
    static void type(const QString& keys)
    {
        for (QChar c : keys)
            type(int(c.unicode()));
    }
};

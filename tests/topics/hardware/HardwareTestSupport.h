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

    // The text printed last with its top left at (x, y): a key prints over the
    // listing without clearing the picture, so the log keeps earlier ones.
    static std::optional<vb::PictureOp> lastTextAt(int x, int y)
    {
        std::optional<vb::PictureOp> found;
        for (const auto& op : picture()->ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.x() - x) < 0.6 && drawn::atY(op, y, drawn::TopicScale))
                found = op;
        return found;
    }
    static QString lastTextAtText(int x, int y)
    {
        const auto op = lastTextAt(x, y);
        return op ? op->text : QStringLiteral("(none)");
    }
};

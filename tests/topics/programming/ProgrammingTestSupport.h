#pragma once
// The programming window opened on a sub-topic, with a fixed random source
// and clocks, and what its picture recorded.

#include "tests/support/TopicTestSupport.h"

#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "topics/programming/ComputerProgramming.h"
#include "windows/SubText.h"

#include <QDateTime>
#include <cmath>
#include <optional>
#include <vector>

class ProgrammingTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        vb::setClock([] { return 3600.0; });
        vb::setDateTimeClock([] { return QDateTime(QDate(2026, 3, 7), QTime(10, 0)); });
        randoms({ 0.5 });
        // The flags live for the program; every test starts from the first load's.
        window().AlternateView = false;
        window().StepTwo = false;
        window().LedCount = 0;
    }
    void TearDown() override
    {
        vb::setRandomSource({});
        vb::setClock({});
        vb::setDateTimeClock({});
        TopicsTest::TearDown();
    }

    // The random source gives these numbers in turn, the last one from then on.
    static void randoms(std::vector<double> values)
    {
        auto next = std::make_shared<size_t>(0);
        vb::setRandomSource([values, next] {
            const double v = values[std::min(*next, values.size() - 1)];
            ++*next;
            return v;
        });
    }

public:
    static ComputerProgramming& window() { return ComputerProgramming::instance(); }
    static vb::PictureBox* picture() { return window().Picture1(); }
    static vb::CommandButton& trigger(int index) { return (*window().Trigger())(index); }

    static ComputerProgramming& open(int subTopic)
    {
        openSubTopic(window(), subTopic);
        return window();
    }
    static void click(int index) { trigger(index).Value(); }

    // The operations of a kind starting at (x, y) in drawing units.
    static std::vector<vb::PictureOp> opsAt(vb::PictureOp::Kind kind, double x, double y)
    {
        std::vector<vb::PictureOp> found;
        for (const auto& op : picture()->ops(kind))
            if (std::fabs(op.p1.x() - x) < 0.01 && std::fabs(op.p1.y() - y * drawn::TopicScale) < 0.01)
                found.push_back(op);
        return found;
    }
    // The colour of the last filled box drawn from (x, y).
    static std::optional<QColor> boxColourAt(double x, double y)
    {
        const auto boxes = opsAt(vb::PictureOp::Kind::FilledBox, x, y);
        if (boxes.empty())
            return std::nullopt;
        return boxes.back().colour;
    }

    // The explanation a mouse-down at (x, y) opens; empty when none opens.
    static QString explanationAt(float x, float y)
    {
        SubText::instance().SubTextLabel()->setCaption(QString());
        window().Picture1_MouseDown(1, 0, x, y);
        if (!SubText::instance().Visible())
            return QString();
        return SubText::instance().SubTextLabel()->Caption();
    }
};

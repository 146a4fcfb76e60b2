#pragma once
// The data-structures window opened on a sub-topic, random values from a
// script, and what its picture and calculations panel recorded.

#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/data/DataStructures.h"

#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// Random numbers taken in turn from a list, the last one repeated.
inline vb::RandomSource scriptedRandom(std::vector<double> values)
{
    auto shared = std::make_shared<std::vector<double>>(std::move(values));
    auto next = std::make_shared<size_t>(0);
    return [shared, next] {
        const size_t i = std::min(*next, shared->size() - 1);
        ++*next;
        return (*shared)[i];
    };
}

class DataStructuresTest : public TopicsTest {
protected:
    static DataStructures& data() { return DataStructures::instance(); }
    static vb::PictureBox* picture() { return data().Picture1(); }
    static vb::PictureBox* calcbox() { return data().Calcbox(); }

    static DataStructures& open(int subTopic)
    {
        openSubTopic(data(), subTopic);
        return data();
    }

    // Texts 6 units a character (7 bold), so right-aligned texts end where the
    // drawing says.
    static void fixedWidthTexts()
    {
        const auto measure
            = [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); };
        picture()->setTextMeasure(measure);
        calcbox()->setTextMeasure(measure);
    }

    static void press(int trigger) { data().Trigger_Click(trigger); }

    // The text whose right end is at x (plus the drawing offset) on line y.
    static std::optional<vb::PictureOp> rightAlignedAt(
        const vb::PictureBox* box, int x, int y, double scale = drawn::TopicScale)
    {
        std::optional<vb::PictureOp> found;
        for (const auto& op : box->ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.x() + op.text.size() * 6 - x) < 0.6 && drawn::atY(op, y, scale))
                found = op;
        return found;
    }
    static QString rightTextAt(const vb::PictureBox* box, int x, int y, double scale = drawn::TopicScale)
    {
        const auto op = rightAlignedAt(box, x, y, scale);
        return op ? op->text : QStringLiteral("(none)");
    }
    static QColor colourAt(const vb::PictureBox* box, int x, int y, double scale = drawn::TopicScale)
    {
        const auto op = drawn::textAt(box, x, y, scale);
        return op ? op->colour : QColor();
    }
};

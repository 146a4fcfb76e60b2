#pragma once
// What the percentage and ratio tests read off the recording pictures: texts
// by their content or position in drawing units, and boxes by colour.

#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "platform/PictureBox.h"
#include "topics/percent/Percentages.h"

#include <QPointF>
#include <cmath>
#include <optional>

class PercentDrawingTest : public TopicsTest {
protected:
    using Kind = vb::PictureOp::Kind;

    // Expects the text at (x, y) in drawing units, with its colour.
    static void expectTextAt(vb::PictureBox* picture, const QString& text, double x, double y, double offset,
        double scale, std::optional<int> colour = std::nullopt)
    {
        const auto op = drawn::firstText(picture, text);
        ASSERT_TRUE(op.has_value()) << "no text " << text.toStdString();
        EXPECT_NEAR(op->p1.x(), x + offset, 0.6) << text.toStdString();
        EXPECT_NEAR(op->p1.y(), std::round(y * scale), 0.6) << text.toStdString();
        if (colour) {
            EXPECT_EQ(op->colour, paletteColour(*colour)) << text.toStdString();
        }
    }
    // Filled boxes (shadows included) in a colour of the palette.
    static std::vector<vb::PictureOp> filledBoxes(vb::PictureBox* picture, int colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : picture->ops(Kind::FilledBox))
            if (op.colour == paletteColour(colour) || op.fillColour == paletteColour(colour))
                out.push_back(op);
        for (const auto& op : picture->ops(Kind::Box))
            if (op.filled && (op.colour == paletteColour(colour) || op.fillColour == paletteColour(colour)))
                out.push_back(op);
        return out;
    }
    static bool noBrokenNumbers(vb::PictureBox* picture)
    {
        for (const auto& op : picture->ops(Kind::Text)) {
            const QString t = op.text.toLower();
            if (t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan")))
                return false;
        }
        return true;
    }
};

// The Percentages window's drawings: open a sub-topic, set values as the value
// handler would have left them, and redraw.
class PercentagesDrawingTest : public PercentDrawingTest {
protected:
    static Percentages& w() { return Percentages::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    void draw(int subTopic, std::initializer_list<std::pair<float Percentages::*, float>> values = {})
    {
        openSubTopic(w(), subTopic);
        for (const auto& [field, value] : values)
            w().*field = value;
        w().results();
    }
};

#pragma once
// The Fractions window for its tests: opening a sub-topic, drawing it with
// other values, and reading what the drawing left on the picture.

#include "tests/support/TopicTestSupport.h"

#include "platform/PictureBox.h"
#include "topics/percent/Fractions.h"

#include <QPointF>
#include <cmath>
#include <vector>

struct FractionValues {
    int16_t n1 = 2, d1 = 5, n2 = 1, d2 = 8;
};

class FractionsTest : public TopicsTest {
protected:
    using Kind = vb::PictureOp::Kind;

    static Fractions& w() { return Fractions::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }

    // Opens a sub-topic (its defaults), then draws it again with these values
    // as if they had reached the value handler.
    static void draw(int subTopic, FractionValues v)
    {
        openSubTopic(w(), subTopic);
        w().Numerator1 = v.n1;
        w().Denominator1 = v.d1;
        w().Numerator2 = v.n2;
        w().Denominator2 = v.d2;
        w().results();
    }
    static void drawDecimal(int subTopic, float decimal)
    {
        openSubTopic(w(), subTopic);
        w().DecimalValue = decimal;
        w().results();
    }

    // Texts of one colour between two heights (drawing units), in the order drawn.
    static QStringList textsOf(int colour, int fromY, int toY)
    {
        QStringList out;
        for (const auto& op : pic()->ops(Kind::Text))
            if (op.colour == paletteColour(colour) && op.p1.y() >= fromY * drawn::TopicScale
                && op.p1.y() <= toY * drawn::TopicScale)
                out << op.text;
        return out;
    }
    static QColor colourAt(int x, int y)
    {
        const auto op = drawn::textAt(pic(), x, y);
        return op ? op->colour : QColor();
    }

    // The centres of the pies' discs (drawing x, picture y), in the order drawn.
    static std::vector<QPointF> pieCentres()
    {
        std::vector<QPointF> out;
        for (const auto& op : pic()->ops(Kind::Circle))
            if (op.radius == 20)
                out.push_back(op.p1);
        return out;
    }
    // The angles (degrees) of the part lines drawn from a centre.
    static std::vector<double> partLineAngles(QPointF centre)
    {
        std::vector<double> out;
        for (const auto& op : pic()->ops(Kind::Line))
            if (op.colour == paletteColour(8) && std::hypot(op.p1.x() - centre.x(), op.p1.y() - centre.y()) < 0.01)
                out.push_back(std::atan2(op.p1.y() - op.p2.y(), op.p2.x() - op.p1.x()) * 180 / M_PI);
        return out;
    }
    // Filled boxes of a colour, in the order drawn.
    static std::vector<vb::PictureOp> filledBoxes(int colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : pic()->ops(Kind::FilledBox))
            if (op.colour == paletteColour(colour))
                out.push_back(op);
        return out;
    }
};

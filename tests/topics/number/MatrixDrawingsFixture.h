#pragma once
// The matrix drawings read back from the recording pictures: the random
// numbers fixed or made to change, and entries found by where they stand.

#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/NumberSystems.h"

#include <cmath>

inline const QString MatrixTimes = QString(QChar(0x00D7));

class MatrixDrawingsTest : public TopicsTest {
protected:
    static NumberSystems& w() { return NumberSystems::instance(); }
    static PictureReading picture() { return PictureReading(w().Picture1(), 0, 1.28f); }
    static PictureReading panel() { return PictureReading(w().Calcbox(), 0, 1.0f); }

    static void useConstantRandom(double r)
    {
        vb::setRandomSource([r] { return r; });
    }
    // Numbers that seldom repeat: the fractional parts of multiples of the golden ratio.
    void useChangingRandom()
    {
        vb::setRandomSource([this] { return std::fmod(0.618034 * double(++draws_), 1.0); });
    }

    // The text whose top left is at (x, y) in a colour; empty when none is.
    static QString textAt(vb::PictureBox* box, double scale, double x, double y, int colour)
    {
        for (const auto& op : box->ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.x() - x) < 0.01 && std::fabs(op.p1.y() - std::round(y * scale)) < 0.6
                && op.colour == penColour(colour))
                return op.text;
        return {};
    }
    static int entryAt(double x, double y, int colour)
    {
        const QString t = textAt(w().Picture1(), 1.28, x, y, colour);
        EXPECT_FALSE(t.isEmpty()) << "no entry at " << x << ", " << y;
        return t.toInt();
    }
    // The left and right edges of a text in drawing units.
    static std::pair<double, double> span(vb::PictureBox* box, const vb::PictureOp& op)
    {
        return { op.p1.x(), op.p1.x() + op.px2.x() / box->pixelsPerUnitX() };
    }
    static int countIn(vb::PictureBox* box, const QString& text, int colour)
    {
        int n = 0;
        for (const auto& op : box->ops(vb::PictureOp::Kind::Text))
            n += op.text == text && op.colour == penColour(colour);
        return n;
    }

    int draws_ = 0;
};

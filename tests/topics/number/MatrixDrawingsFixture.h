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

    // Entries are found at their x exactly.
    static constexpr double Exactly = 0.01;

    // The whole number printed with its top left at (x, y) in a colour.
    static int entryAt(double x, double y, int colour)
    {
        const QString t = drawn::textAt(w().Picture1(), x, y, 1.28, Exactly, colour).value_or(vb::PictureOp {}).text;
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

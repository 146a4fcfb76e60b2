#pragma once
// The Data Analysis window under test: opened on a sub-topic through the
// contents' road, its pictures read in drawing units.

#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/statistics/DataAnalysis.h"

class DataAnalysisTest : public TopicsTest {
protected:
    static DataAnalysis& w() { return DataAnalysis::instance(); }
    static vb::CommandButton& trigger(int i) { return (*w().Trigger())(i); }
    static bool shown(QWidget& control) { return !control.isHidden(); }
    // Sub-topic 0 draws at offset 60; the calculations panel at 0, unscaled.
    static PictureReading picture(float offsetX = 60) { return PictureReading(w().Picture1(), offsetX, 1.28f); }
    static PictureReading calculations() { return PictureReading(w().Calcbox(), 0, 1.0f); }

    // Texts 6 pixels a character and 12 high on both pictures, so that a
    // text's width is known; set after the window is built.
    static void measureSixPerCharacter()
    {
        for (vb::PictureBox* box : { w().Picture1(), w().Calcbox() })
            box->setTextMeasure([](const vb::FontSpec&, const QString& t) { return QSizeF(6 * t.size(), 12); });
    }
    // Two points in drawing units, the same within a rounding of the scale.
    static ::testing::AssertionResult samePoint(QPointF a, QPointF b)
    {
        if (std::fabs(a.x() - b.x()) <= 0.01 && std::fabs(a.y() - b.y()) <= 0.01)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "(" << a.x() << ", " << a.y() << ") is not (" << b.x() << ", " << b.y() << ")";
    }
    // A text's width in the picture's horizontal units under that measure.
    static double sixPerCharacterWidth(vb::PictureBox* box, const QString& text)
    {
        return 6 * text.size() / box->pixelsPerUnitX();
    }

    // Whether any drawing of Text on Box (under the six-per-character
    // measure) starts at x, or ends there when RightAligned, on line y, in
    // drawing units of that offset and scale.
    static ::testing::AssertionResult drawnAt(
        vb::PictureBox* box, float offsetX, float scale, const QString& text, double x, double y, bool rightAligned)
    {
        for (const auto& op : box->ops(vb::PictureOp::Kind::Text)) {
            if (op.text.trimmed() != text.trimmed() || std::fabs(op.p1.y() - std::round(y * scale)) >= 0.6)
                continue;
            const double left = op.p1.x() - offsetX;
            const double at = rightAligned ? left + sixPerCharacterWidth(box, op.text) : left;
            if (std::fabs(at - x) <= 1.0) // the left end lies on a whole pixel
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
            << '"' << text.toStdString() << "\" is not drawn at (" << x << ", " << y << ")";
    }

    // Runs `seen` just before the sub-topic's drawing, for the test's life (the
    // test reset builds the window again).
    static void watchDrawing(int subTopic, std::function<void()> seen)
    {
        auto& row = const_cast<SubTopicSpec&>(w().subTopics().at(size_t(subTopic)));
        row.draw = [seen = std::move(seen), draw = row.draw] {
            seen();
            if (draw)
                draw();
        };
    }
};

#pragma once
// The drawing fixture's picture with a fixed-width text measure (`charWidth`
// units a character whatever the weight, 12 high) so that widths and
// positions are exact, and look-ups of the recorded operations.

#include "tests/common/DrawingFixture.h"

class FigureFixture : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        pic.setTextMeasure(
            [this](const vb::FontSpec&, const QString& t) { return QSizeF(double(t.size()) * charWidth, 12); });
    }

    std::vector<vb::PictureOp> ops(vb::PictureOp::Kind kind) const { return pic.ops(kind); }
    std::vector<vb::PictureOp> texts() const { return pic.ops(vb::PictureOp::Kind::Text); }
    // The recorded text op showing exactly `text` (fails the test when absent).
    vb::PictureOp textOp(const QString& text) const
    {
        for (const auto& op : texts())
            if (op.text == text)
                return op;
        ADD_FAILURE() << "no text " << text.toStdString();
        return {};
    }
    int countText(const QString& text) const
    {
        int n = 0;
        for (const auto& op : texts())
            n += op.text == text;
        return n;
    }

    double charWidth = 6;
};

inline ::testing::AssertionResult near(QPointF actual, QPointF expected, double tolerance = 1e-3)
{
    if (std::abs(actual.x() - expected.x()) <= tolerance && std::abs(actual.y() - expected.y()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") instead of (" << expected.x()
                                         << ", " << expected.y() << ")";
}

#pragma once
// A topic-sized picture (701 by 405 units, one a pixel) as the current
// picture, no offset, scale 1, and a fixed-width text measure (`charWidth`
// units a character, 12 high) so that widths and positions are exact.

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

class FigureFixture : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        pic.resize(701, 405);
        pic.setScale(0, 0, 701, 405);
        Shared.CurrentPicture = &pic;
        Shared.DrawScale = 1.0f;
        Shared.DrawOffsetX = 0;
        pic.setTextMeasure(
            [this](const vb::FontSpec&, const QString& t) { return QSizeF(double(t.size()) * charWidth, 12); });
    }
    void TearDown() override
    {
        Shared.CurrentPicture = nullptr;
        ProgramTest::TearDown();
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
    vb::PictureBox pic;
};

inline ::testing::AssertionResult near(QPointF actual, QPointF expected, double tolerance = 1e-3)
{
    if (std::abs(actual.x() - expected.x()) <= tolerance && std::abs(actual.y() - expected.y()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") instead of (" << expected.x()
                                         << ", " << expected.y() << ")";
}

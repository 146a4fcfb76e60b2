#pragma once
// A topic-sized picture (701 by 405, one unit a pixel) as the current picture,
// with no offset and scale 1, and optionally a fixed-width text measure: 6
// pixels a character, 7 when bold, 12 high, so widths are exact numbers.

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

class DrawingFixture : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        pic.resize(701, 405);
        pic.setScale(0, 0, 701, 405);
        Shared.CurrentPicture = &pic;
        Shared.DrawScale = 1.0f;
        Shared.DrawOffsetX = 0;
    }
    void TearDown() override
    {
        Shared.CurrentPicture = nullptr;
        ProgramTest::TearDown();
    }
    void useFixedWidthText()
    {
        pic.setTextMeasure(
            [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
    }
    QRgb at(int x, int y) { return pic.image().pixel(x, y); }
    const vb::PictureOp& last() { return pic.log().back(); }

    vb::PictureBox pic;
};

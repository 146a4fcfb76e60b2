// The switch to a drawing's value version: the calculations box current,
// unscaled at offset 0, and sized for the zoom step.
#include "frame/CalculationLine.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "tests/support/FakeTopicWindow.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

class ValueVersionTest : public ProgramTest { };

TEST_F(ValueVersionTest, CalcboxCurrentUnscaledAtOffsetZeroAndSized)
{
    const struct {
        float zoom;
        int width;
        int height; // from a box 150 high
        float scaleHeight;
    } cases[] = { { 0, 449, 150, 150 }, { 2, 641, 300, 150 } };
    for (const auto& c : cases) {
        FakeTopicWindow& w = vb::Windows::get<FakeTopicWindow>();
        w.Load();
        Shared.CurrentForm = &w;
        Shared.CurrentPicture = w.Picture1();
        Shared.DrawScale = 1.28f;
        Shared.DrawOffsetX = 60;
        Shared.DisplayZoom = c.zoom;
        w.Calcbox()->resize(100, 150);
        useValueVersion(w);
        EXPECT_EQ(Shared.CurrentPicture, w.Calcbox()) << c.zoom;
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f) << c.zoom;
        EXPECT_EQ(Shared.DrawOffsetX, 0) << c.zoom;
        EXPECT_EQ(w.Calcbox()->width(), c.width) << c.zoom;
        EXPECT_EQ(w.Calcbox()->height(), c.height) << c.zoom;
        EXPECT_FLOAT_EQ(w.Calcbox()->ScaleHeight(), c.scaleHeight) << c.zoom;
    }
}

} // namespace

} // namespace TEST_FILE

// Drawing from a key, button or timer tick goes to the handler's own window,
// never to the picture another window left current, and never loads a closed
// window.
#include "common/HandlerDrawing.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "tests/support/FakeTopicWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

class OtherFakeWindow : public FakeTopicWindow {
public:
    OtherFakeWindow()
        : FakeTopicWindow(QStringLiteral("OtherFake"), 61)
    {
    }
};

class HandlerDrawingTest : public ProgramTest {
protected:
    static FakeTopicWindow& own() { return vb::Windows::get<FakeTopicWindow>(); }
    static OtherFakeWindow& other() { return vb::Windows::get<OtherFakeWindow>(); }

    // What the other window's redraw left current.
    static void otherWasDrawnLast()
    {
        other().Load();
        usePicture(other().Picture1(), 1.0f, 70);
    }
};

TEST_F(HandlerDrawingTest, AKeyDrawsOnItsOwnPictureAndLeavesItCurrent)
{
    own().Load();
    otherWasDrawnLast();
    vb::PictureBox* seen = nullptr;
    float scale = 0;
    int16_t offset = -1;
    drawFromHandler(own(), 1.28f, [&] {
        seen = Shared.CurrentPicture;
        scale = Shared.DrawScale;
        offset = Shared.DrawOffsetX;
        useDrawScale(2.0f);
    });
    EXPECT_EQ(seen, own().Picture1());
    EXPECT_FLOAT_EQ(scale, 1.28f);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(Shared.CurrentPicture, own().Picture1());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 2.0f); // what the handler set stays
}

TEST_F(HandlerDrawingTest, ATickPutsBackWhatItFound)
{
    own().Load();
    otherWasDrawnLast();
    vb::PictureBox* seen = nullptr;
    drawFromTimerTick(own(), 1.28f, [&] {
        seen = Shared.CurrentPicture;
        usePicture(own().Picture1(), 3.0f, 5);
    });
    EXPECT_EQ(seen, own().Picture1());
    EXPECT_EQ(Shared.CurrentPicture, other().Picture1());
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
    EXPECT_EQ(Shared.DrawOffsetX, 70);
}

TEST_F(HandlerDrawingTest, NothingRunsOnAClosedWindowAndItStaysClosed)
{
    int runs = 0;
    drawFromHandler(own(), 1.28f, [&] { ++runs; });
    drawFromTimerTick(own(), 1.28f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(own().isLoaded());
}

} // namespace

} // namespace TEST_FILE

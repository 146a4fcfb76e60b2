// Automatic drag of a control: pressed and moved it drags an outline; released
// over a picture box it raises that box's drop handler with the control and
// the point in the box's scale; elsewhere, on itself or after Escape, nothing.
#include "platform/AutomaticDrag.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <QRubberBand>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace TEST_FILE {

namespace {

struct Drop {
    QWidget* source;
    float x, y;
};

// A window with a picture 700 pixels wide on a scale 350 units wide (two
// pixels a unit), a plain panel beside it, and a small draggable picture inside it.
class AutomaticDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 400);
        target = new vb::PictureBox(&window);
        target->setGeometry(0, 0, 700, 400);
        target->setScale(0, 0, 350, 200);
        panel = new QWidget(&window);
        panel->setGeometry(700, 0, 200, 400);
        object = new vb::PictureBox(target);
        object->setGeometry(300, 100, 33, 33);
        vb::setAutomaticDrag(object);
        target->DragDrop = [this](QWidget* source, float x, float y) { drops.push_back({ source, x, y }); };
        window.show();
    }

    // Presses the object at its centre and moves by (dx, dy) in steps, the button held.
    void pressAndMove(int dx, int dy)
    {
        const QPoint centre(16, 16);
        QTest::mousePress(object, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(object, centre + QPoint(dx / 2, dy / 2));
        QTest::mouseMove(object, centre + QPoint(dx, dy));
    }
    void releaseAt(int dx, int dy)
    {
        QTest::mouseRelease(object, Qt::LeftButton, Qt::NoModifier, QPoint(16 + dx, 16 + dy));
    }

    QRubberBand* outline() const { return window.findChild<QRubberBand*>(); }

    QWidget window;
    vb::PictureBox* target = nullptr;
    QWidget* panel = nullptr;
    vb::PictureBox* object = nullptr;
    std::vector<Drop> drops;
};

TEST_F(AutomaticDragTest, DraggedWithTheMouseAndReleasedOverThePictureDropsThereInItsScale)
{
    pressAndMove(100, 40);
    EXPECT_TRUE(vb::isDragging(object));
    ASSERT_NE(outline(), nullptr);
    EXPECT_TRUE(outline()->isVisible());
    // The outline follows the pointer, held where the object was grabbed.
    EXPECT_EQ(outline()->pos(), QPoint(400, 140));
    EXPECT_EQ(outline()->size(), object->size());

    releaseAt(100, 40);
    EXPECT_FALSE(vb::isDragging(object));
    EXPECT_FALSE(outline()->isVisible());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].source, object);
    // Released at pixel (416, 156) of the picture: half that in its units.
    EXPECT_FLOAT_EQ(drops[0].x, 208);
    EXPECT_FLOAT_EQ(drops[0].y, 78);
    // The object itself stays where it was: the handler moves it, if anyone.
    EXPECT_EQ(object->pos(), QPoint(300, 100));
}

TEST_F(AutomaticDragTest, NothingIsDroppedOutsideThePictureOnTheObjectItselfOrAfterEscape)
{
    struct Case {
        const char* what;
        QPoint by;
        bool escape;
    };
    const Case cases[] = {
        { "over the panel beside the picture", { 500, 0 }, false },
        { "back over the object itself", { 2, 2 }, false },
        { "over the picture after Escape", { 100, 40 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drops.clear();
        // The small move must still start a drag.
        pressAndMove(c.by.x() + 20, c.by.y() + 20);
        QTest::mouseMove(object, QPoint(16, 16) + c.by);
        if (c.escape) {
            QTest::keyClick(object, Qt::Key_Escape);
            EXPECT_FALSE(vb::isDragging(object));
        }
        releaseAt(c.by.x(), c.by.y());
        EXPECT_TRUE(drops.empty());
        EXPECT_FALSE(vb::isDragging(object));
    }
}

TEST_F(AutomaticDragTest, APressWithoutAMoveIsNoDrag)
{
    QTest::mousePress(object, Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
    QTest::mouseMove(object, QPoint(17, 16));
    EXPECT_FALSE(vb::isDragging(object));
    releaseAt(1, 0);
    EXPECT_TRUE(drops.empty());
}

TEST_F(AutomaticDragTest, ADropFiredByHandReachesTheHandlerBehindTheEventBoundary)
{
    vb::dropOnto(*target, object, -1000, 5);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FLOAT_EQ(drops[0].x, -1000);
    // An error of the old runtime in the handler ends the handler only.
    target->DragDrop = [](QWidget*, float, float) { throw vb::VbError(vb::Overflow); };
    vb::dropOnto(*target, object, 1, 1);
}

} // namespace

} // namespace TEST_FILE

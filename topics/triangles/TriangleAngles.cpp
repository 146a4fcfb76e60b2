/*
 * Builds the eight-sub-topic "Triangle Angles" window on the topic-window template and wires up
 * its controls. The constructor passes rows() to setSubTopics. Each row pairs a heading with a
 * set-up that hides or shows the dragged object, extra buttons (some with closures that change
 * OctagonSize or ScaleFactor within their limits), a drawing function bound to this window, and
 * the theory paragraphs for its index. createControls adds the small Picture2 inside Picture1 and
 * routes drops on Picture1 to Picture1_DragDrop, which stores ObjectX and moves the object.
 * beforeDrawing and showObject place it again from ObjectX, in picture units.
 */
#include "topics/triangles/TriangleAngles.h"

#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "platform/AutomaticDrag.h"
#include "topics/triangles/AircraftIcon.h"
#include "topics/triangles/TriangleAnglesDrawings.h"
#include "topics/triangles/TriangleAnglesTheory.h"

#include <algorithm>

namespace {

// The dragged object is 495 twips square.
constexpr int ObjectPixels = 33;
// The enlargements of "Negative Scale Factor" stand 75 units right.
constexpr int16_t NegativeScaleOffset = 75;
constexpr int16_t OctagonStep = 10;

// A value moved by a step and kept within its limits.
int16_t steppedWithin(int16_t value, int step, int16_t lowest, int16_t highest)
{
    // The sum is taken in int, so a step cannot wrap the int16_t before clamping, and lowest must
    // not exceed highest. With OctagonSize 195 and a step of 10, the sum 205 is clamped to
    // LargestOctagon, 200. The cast back is exact because the result lies within the limits.
    return int16_t(std::clamp(value + step, int(lowest), int(highest)));
}

} // namespace

TriangleAngles::TriangleAngles()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("TRIANGLE ANGLES"),
        .scale = 1.0f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .triggerRedraws = true })
{
    // The rows' closures capture this, so they are valid only while this window lives.
    setSubTopics(rows());
}

void TriangleAngles::resetValues()
{
    // Restores the three values that the buttons and the drop change, so each set-up starts again
    // from the header's start values.
    OctagonSize = StartOctagonSize;
    ObjectX = StartObjectX;
    ScaleFactor = StartScaleFactor;
}

std::vector<SubTopicSpec> TriangleAngles::rows()
{
    // "New Angles": the drawing captions it, and the redraw after the click is a new figure.
    const ExtraButtonSpec newFigure {};
    // Each button gets its own closure with the step fixed in it: Maximise adds OctagonStep and
    // Minimise subtracts it, both kept within SmallestOctagon and LargestOctagon.
    const auto octagonBy = [this](int step) {
        return [this, step] { OctagonSize = steppedWithin(OctagonSize, step, SmallestOctagon, LargestOctagon); };
    };
    const auto scaleBy = [this](int step) {
        return
            [this, step] { ScaleFactor = steppedWithin(ScaleFactor, step, SmallestScaleFactor, LargestScaleFactor); };
    };
    // Enlargement and Negative Scale Factor use the same two buttons; each click moves ScaleFactor
    // by one within SmallestScaleFactor and LargestScaleFactor, 1 to 5.
    const ExtraButtonSpec scaleUp { .action = scaleBy(1) };
    const ExtraButtonSpec scaleDown { .action = scaleBy(-1) };
    // Only the Locus row shows the object. Every other row hides it in its set-up, so moving to
    // another sub-topic removes it from the picture.
    const auto objectShown = [this](bool shown) { return [this, shown] { showObject(shown); }; };
    // Turns a free drawing function that takes the window by reference into a closure bound to
    // this window.
    const auto drawing = [this](void (*draw)(TriangleAngles&)) { return [this, draw] { draw(*this); }; };

    // Row order is the sub-topic number: the drop handler tests 5 for Locus, and each row's theory
    // index equals its position.
    return {
        {
            .heading = QStringLiteral("Triangle Interior Angles."),
            .setUp = objectShown(false),
            .extras = { newFigure },
            .draw = drawing(DrawTriangleInteriorAngles),
            .theory = triangleAnglesTheory(0),
        },
        {
            .heading = QStringLiteral("Congruent Triangles."),
            .setUp = objectShown(false),
            .extras = { newFigure },
            .calcFlag = false,
            .draw = drawing(DrawCongruentTriangles),
            .theory = triangleAnglesTheory(1),
        },
        {
            .heading = QStringLiteral("Quadrilateral Interior Angles."),
            .setUp = objectShown(false),
            .extras = { newFigure },
            .draw = drawing(DrawQuadrilateralAngles),
            .theory = triangleAnglesTheory(2),
        },
        {
            .heading = QStringLiteral("Exterior Angles."),
            .setUp = objectShown(false),
            .extras = { newFigure },
            .draw = drawing(DrawExteriorAngles),
            .theory = triangleAnglesTheory(3),
        },
        {
            .heading = QStringLiteral("Octagonal Angles."),
            .setUp = objectShown(false),
            .extras = { ExtraButtonSpec { .caption = QStringLiteral("Maximise"), .action = octagonBy(OctagonStep) },
                ExtraButtonSpec { .caption = QStringLiteral("Minimise"), .action = octagonBy(-OctagonStep) } },
            .draw = drawing(DrawOctagonalAngles),
            .theory = triangleAnglesTheory(4),
        },
        {
            .heading = QStringLiteral("Locus or Loci."),
            .setUp = objectShown(true),
            .calcFlag = false,
            .draw = drawing(DrawLocus),
            .theory = triangleAnglesTheory(5),
        },
        {
            .heading = QStringLiteral("Enlargement."),
            .setUp = objectShown(false),
            .extras = { scaleUp, scaleDown },
            .calcFlag = false,
            .draw = drawing(DrawEnlargement),
            .theory = triangleAnglesTheory(6),
        },
        {
            .heading = QStringLiteral("Negative Scale Factor."),
            .setUp = objectShown(false),
            .extras = { scaleUp, scaleDown },
            .offsetX = NegativeScaleOffset,
            .draw = drawing(DrawNegativeScaleFactor),
            .theory = triangleAnglesTheory(7),
        },
    };
}

void TriangleAngles::Trigger_Click(int index)
{
    // CurrentForm is set before the template handles the click, so code that reads
    // Shared.CurrentForm during the click sees this window.
    Shared.CurrentForm = this;
    TopicTemplate::Trigger_Click(index);
}

void TriangleAngles::Picture1_DragDrop(QWidget* source, float x, float y)
{
    (void)y;
    Shared.CurrentForm = this;
    // Only the object itself, and only where it is the locus's moving point.
    if (currentSubTopicNumber() == 5 && source && source == Picture2_) {
        ObjectX = x;
        vb::skip([&] { placeObject(x, ObjectTop); });
    }
    results();
}

void TriangleAngles::beforeDrawing()
{
    Picture1()->setToolTip(QString());
    // The picture's scale may have changed (a resize) since the object was
    // placed: it stands where its x says, in picture units.
    if (Picture2_ && !Picture2_->isHidden())
        placeObject(ObjectX, ObjectTop);
}

void TriangleAngles::createControls(QWidget* form)
{
    // The base creates Picture1, so it must run before Picture1() is used here.
    TopicTemplate::createControls(form);
    vb::PictureBox* picture = Picture1();
    // Picture2 is a child of Picture1, so Qt deletes it with its parent and the QPointer becomes
    // null; this is why showObject and placeObject check for null.
    Picture2_ = new vb::PictureBox(picture);
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    Picture2_->resize(ObjectPixels, ObjectPixels);
    Picture2_->setBackColor(Qt::white);
    Picture2_->setPicture(aircraftIcon(ObjectPixels));
    // Stays hidden until the Locus set-up shows it.
    Picture2_->hide();
    vb::setAutomaticDrag(Picture2_);
    picture->DragDrop = [this](QWidget* source, float x, float y) { Picture1_DragDrop(source, x, y); };
}

void TriangleAngles::showObject(bool shown)
{
    if (!Picture2_)
        return;
    // Moved before it becomes visible, so it never appears at an old position.
    if (shown)
        placeObject(ObjectX, ObjectTop);
    Picture2_->setVisible(shown);
}

void TriangleAngles::placeObject(float left, float top)
{
    if (!Picture2_)
        return;
    // left and top are in Picture1's scale; toPixels turns them into widget coordinates.
    const QPointF at = Picture1()->toPixels(QPointF(left, top));
    // Far outside the picture the object stays at the edge of what a widget can hold.
    constexpr double Farthest = 1e6;
    // The clamp keeps the double within int range before the cast, so a point at 3e9 pixels lands
    // at 1,000,000.
    Picture2_->move(int(std::clamp(at.x(), -Farthest, Farthest)), int(std::clamp(at.y(), -Farthest, Farthest)));
}

#pragma once
// The "Triangle Angles" chapter: the angles of random triangles and a random
// quadrilateral, congruent and exterior angles, the octagon, the locus of an
// object dragged between two points, and enlargement by a positive and a
// negative scale factor. Eight sub-topics on the topic-window template, with
// no prompts: the student redraws through the extra buttons and, in "Locus",
// by dragging the small aircraft Picture2 across the picture.

#include "frame/TopicWindowOf.h"

#include <QPointer>
#include <cstdint>

class QWidget;

class TriangleAngles : public TopicWindowOf<TriangleAngles, "TriangleAngles", 56> {
public:
    TriangleAngles();

    // Set again by every set-up (resetValues); the buttons keep them in range.
    static constexpr int16_t StartOctagonSize = 100;
    static constexpr int16_t SmallestOctagon = 50;
    static constexpr int16_t LargestOctagon = 200;
    static constexpr float StartObjectX = 300;
    static constexpr int16_t StartScaleFactor = 3;
    static constexpr int16_t SmallestScaleFactor = 1;
    static constexpr int16_t LargestScaleFactor = 5;
    // Where the dragged object's top stands, in picture units.
    static constexpr float ObjectTop = 105;

    int16_t OctagonSize = StartOctagonSize;
    float ObjectX = StartObjectX;
    int16_t ScaleFactor = StartScaleFactor;

    // The draggable object of "Locus", inside Picture1 (null while unloaded).
    vb::PictureBox* Picture2() { return Picture2_; }

    // Its extra buttons act by index on this window, whichever window was current.
    void Trigger_Click(int index) override;
    // A control dropped on Picture1 at (x, y) in its scale.
    void Picture1_DragDrop(QWidget* source, float x, float y);

protected:
    void resetValues() override;
    // A new figure clears the picture's tool tip as well.
    void beforeDrawing() override;
    void createControls(QWidget* form) override;

private:
    std::vector<SubTopicSpec> rows();
    void showObject(bool shown);
    void placeObject(float left, float top);

    QPointer<vb::PictureBox> Picture2_;
};

#pragma once
// The "Vectors" chapter: a journey A, B, C plotted on a map, its distance from
// C back to A worked with column vectors, and a vector parallelogram drawn
// from two lines given by length and angle.

#include "frame/TopicWindowOf.h"

class Vectors : public TopicWindowOf<Vectors, "Vectors", 63> {
public:
    Vectors();

    // Every set-up of either sub-topic gives all ten their start values
    // (resetValues). The journey's points, in whole miles from the map's
    // centre, y downwards.
    int16_t VectorsAX = 0;
    int16_t VectorsAY = 0;
    int16_t VectorsBX = 0;
    int16_t VectorsBY = 0;
    int16_t VectorsCX = 0;
    int16_t VectorsCY = 0;
    // The parallelogram's lines: centimetres, and degrees anticlockwise from 0.
    float VectorsLineOA = 0;
    float VectorsLineOB = 0;
    float VectorsAngleOA = 0;
    float VectorsAngleOB = 0;

    // Something dropped on the picture (taken as a copy): nothing of ours
    // starts a drag, so nothing is read or moved; the picture is drawn again.
    void Picture1_DragDrop();

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;
};

#pragma once
// The "Vectors" chapter: a journey A, B, C plotted on a map, its distance from
// C back to A worked with column vectors, and a vector parallelogram drawn
// from two lines given by length and angle.

#include "frame/TopicWindowOf.h"

#include <QPointer>

class QObject;

class Vectors : public TopicWindowOf<Vectors, "Vectors", 63> {
public:
    Vectors();

    // Every set-up of either sub-topic starts from these.
    // The journey's points, in miles from the map's centre, y downwards.
    int16_t VectorsAX = -80;
    int16_t VectorsAY = -70;
    int16_t VectorsBX = 100;
    int16_t VectorsBY = 55;
    int16_t VectorsCX = -170;
    int16_t VectorsCY = -20;
    // The parallelogram's lines: centimetres, and degrees anticlockwise from 0.
    float VectorsLineOA = 100;
    float VectorsLineOB = 75;
    float VectorsAngleOA = 56;
    float VectorsAngleOB = -85;

    // Something dropped on the picture: nothing of ours starts a drag, so
    // nothing is read or moved; the picture is drawn again.
    void Picture1_DragDrop();

protected:
    void resetValues() override;
    void createControls(QWidget* form) override;

private:
    QPointer<QObject> dropFilter_;
};

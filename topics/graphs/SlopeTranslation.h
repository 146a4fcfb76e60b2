#pragma once
// The "Slope and Translation" chapter: gradient triangles with their angle of
// elevation or depression, a point on a coordinate grid, the slope of the line
// through two points, and a box translated and reflected on the grid.

#include "frame/TopicWindowOf.h"

class SlopeTranslation : public TopicWindowOf<SlopeTranslation, "SlopeTranslation", 74> {
public:
    SlopeTranslation();

    // Every set-up of any sub-topic starts from all of these.
    float GradientDistance = 20; // AB
    float GradientHeight = 15; // BC
    float PointX1 = 5;
    float PointY1 = -6;
    float PointX2 = -3; // also the translated amount x1
    float PointY2 = 6; // also the translated amount y1
    int16_t BoxStartX = -9;
    int16_t BoxStartY = -7;
    int16_t BoxWidth = 4;
    int16_t BoxHeight = 2;

protected:
    void resetValues() override;
};

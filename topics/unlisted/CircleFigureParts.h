#pragma once
// Pieces every drawing of the circle window shares: the opening and closing,
// fills, arcs given in degrees, a label at the end of a line from the centre,
// the point an arrowed line leaves and the random arc of the segment and
// sector drawings.

#include <QString>
#include <cstdint>

class CircleAngles;

// The working's height on Calcbox, set before the drawing draws.
void openCircleDrawing(CircleAngles& window, int calcboxHeight);
// Calcbox current at offset 0 and scale 1, sized for the zoom: the working
// printed on it after this is read whole one Scale Up larger too.
void closeCircleDrawing(CircleAngles& window);
// The same; at the first size the panel shows Units of height over its own,
// as the shorter workings' panels do, so a working laid out for them (the
// sector's stacked fraction) stands as far apart on the taller panel.
void closeCircleDrawingSpread(CircleAngles& window, float units);

// Fill colour (palette number) and fill style of the current picture.
void setCircleFill(int32_t colour, bool solid);

// An arc (or, with negative angles, a sector with its radii) from `from` to
// `to` degrees. A start of exactly 0 would draw the whole circle, so it starts
// a hair above 0 and stays an arc.
void drawArcDegrees(float style, float x, float y, float radius, int32_t colour, float from, float to);
// The whole circle.
void drawWholeCircle(float style, float x, float y, float radius, int32_t colour);

// A line from (x, y) without an arrowhead, then `text` at its end (the
// current point it leaves, rounded).
void printAtLineEnd(int16_t lineStyle, int16_t x, int16_t y, int16_t length, float angle, int32_t lineColour,
    const QString& text, int32_t textColour, bool bold);

// The end of the arrowed line drawn last, in drawing units:
// (round(current x), round(current y × DrawScale)).
struct CirclePoint {
    int16_t x = 0;
    int16_t y = 0;
};
CirclePoint arrowTip();
// The end of the plain line drawn last: the current point as it stands.
CirclePoint lineEnd();

// A random circle radius and minor arc: drawn again until the arc spans at
// least `minimumArc` degrees, at most a thousand times (the last attempt is
// kept then). The radius is stored in CircleRadius.
struct RandomArc {
    float radius = 0;
    float start = 0;
    float end = 0;
};
RandomArc drawRandomArc(CircleAngles& window, float minimumArc);

// The plain number text of a value and the signs the texts use.
QString plain(float value);
QString degrees(float value); // plain text and the degree sign
extern const QString AngleSign;
extern const QString Times;
extern const QString Squared;
extern const QString Degree;

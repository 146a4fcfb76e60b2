/*
 * Draws the mouse and tracker ball picture: two rollers with their axles, the ball, two encoders
 * seen edge-on, the slotted wheel at rest, the direction decoder, three buttons and the serial
 * output line. TurnMouseWheel draws over this picture without clearing it. It redraws the wheel
 * with one slot lit, colours the two sensor dots a and b and the ends of the direction arc for the
 * chosen direction, and draws the arc's arrowheads. Both functions place the wheel at WheelX and
 * WheelY and the sensor dots at the same points, so DrawMouseSignals must have drawn the picture
 * first.
 */
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/ElectricalFigures.h"
#include "common/FigurePieces.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "topics/hardware/DeviceDrawings.h"

namespace {

// The wheel centre, shared by the resting drawing and every turn so each turn lands exactly on the
// resting wheel.
constexpr int16_t WheelX = 550;
constexpr int16_t WheelY = 125;

// Drawn by drawPieces at offset (0, 0), so these coordinates are absolute.
constexpr FigurePiece RollersAndEncoders[] = {
    { PieceKind::Filled, 110, 106, 110, 4, 8 }, // axles
    { PieceKind::Filled, 184, 125, 4, 80, 8 },
    { PieceKind::Filled, 120, 98, 50, 20, 2 }, // rollers
    { PieceKind::Filled, 176, 130, 20, 40, 2 },
};

// An encoder disc seen edge-on: its body, eleven slot lines and its sensor.
struct EdgeOnEncoder {
    // Box of the encoder body, drawn filled in colour 7.
    int16_t x, y, w, h;
    int16_t lineDx, lineDy; // the step between slot lines, and each line's extent
    // Top left corner of the 10 by 10 sensor square.
    int16_t sensorX, sensorY;
    int32_t sensorColour;
};

// The first encoder steps its lines down by 4, each line as wide as the body; the second steps
// them right by 4, each line as tall as the body.
constexpr EdgeOnEncoder Encoders[] = {
    { 222, 88, 10, 40, 0, 4, 237, 88, 12 },
    { 165, 206, 40, 10, 4, 0, 168, 219, 9 },
};

constexpr PlacedText MouseTexts[] = {
    { 30, 75, "Two rollers set at 90\u00b0", 2 },
    { 30, 185, "Mouse/Tracker Ball", 0 },
    { 560, 220, "Pair of Sensors", 5 },
    { 470, 194, "a", 0 },
    { 520, 223, "b", 0 },
};

constexpr PlacedText DecoderTexts[] = {
    { 475, 255, "Direction", 0 },
    { 475, 270, "decoder", 0 },
};

constexpr PlacedText ButtonTexts[] = {
    { 150, 270, "Mouse Buttons.", 4 },
    { 660, 337, "Mouse", 0 },
    { 660, 350, "serial", 0 },
    { 660, 363, "output", 0 },
    { 20, 291, "Left", 0 },
    { 20, 321, "Middle", 0 },
    { 20, 351, "Right", 0 },
};

// Three button rows, 30 apart. Each row gets a switch at x 130 and an arrowhead 50 below its own y
// at x 630.
constexpr int16_t MouseButtonYs[] = { 298, 328, 358 };

// What a turn lights: the slots' angles, the slot facing a sensor, the two
// sensors and the arrowheads at the ends of the direction arc.
struct WheelTurn {
    // Slot angles run from firstK toward lastK by stepK; the sign of stepK decides which way the
    // loop runs.
    int16_t firstK, lastK, stepK;
    // This slot is drawn in colour 14 and the others in 15. A value of -1 matches no slot, because
    // every angle reached is at least 1.
    int16_t yellowK;
    int32_t sensorA, sensorB;
    int32_t leftArrowhead, rightArrowhead;
};

// Left visits 348, 324 and so on down to 12; right visits 1, 25 and so on up to 337. Each gives
// fifteen slots, but the left set sits 11 degrees further round. Only one sensor and one arrowhead
// are set per direction.
constexpr WheelTurn Turns[] = {
    { 348, 0, -24, 252, 0, 12, 0, 15 }, // "Rotate left"
    { 1, 360, 24, 217, 12, 0, 15, 0 }, // "Rotate right"
};

// The wheel at rest: the same slots, none yellow.
constexpr WheelTurn RestingWheel = { 1, 360, 24, -1, 0, 0, 0, 0 };

float wheelRadians(int degrees)
{
    return float(degrees) * DegreesToRadians;
}

void drawEdgeOnEncoder(const EdgeOnEncoder& e)
{
    // The body is drawn first, filled; the slot lines and the sensor go over it.
    vb::skip(DrawBox, 0, float(e.x), float(e.y), BoxRelative, float(e.w), float(e.h), 7, QStringLiteral("BF"));
    for (int i = 0; i < 11; ++i) {
        // A zero step keeps every line on the body's edge along that axis. For the first encoder
        // this gives lines at y 90, 94 and so on up to 130.
        const int lineX = e.lineDx ? e.x + e.lineDx * i : e.x;
        const int lineY = e.lineDy ? e.y + 2 + e.lineDy * i : e.y;
        // The extent along the stepping axis is 0, which turns each box into a line across the
        // body.
        vb::skip(DrawBox, 0, float(lineX), float(lineY), BoxRelative, float(e.lineDx ? 0 : e.w),
            float(e.lineDy ? 0 : e.h), 0, QString());
    }
    vb::skip(DrawBox, 0, float(e.sensorX), float(e.sensorY), BoxRelative, 10.0f, 10.0f, e.sensorColour,
        QStringLiteral("BF"));
}

// The disc, its fifteen slots (each an outer sector and an inner arc) and the hub.
void drawWheel(const WheelTurn& turn)
{
    // The radius-90 disc is drawn first; the slots, at most radius 80, go inside it.
    vb::skip(DrawCircle, float(CircleDiscOutlined), float(WheelX), float(WheelY), 90.0f, 7, 0.0f, 0.0f, 1.0f);
    // The comparison follows the sign of stepK, so both the descending left list and the ascending
    // lists stop after their last slot.
    for (int k = turn.firstK; turn.stepK > 0 ? k <= turn.lastK : k >= turn.lastK; k += turn.stepK) {
        const int32_t colour = k == turn.yellowK ? 14 : 15;
        // The outer sector uses negated angles and the inner arc the plain ones. Each covers 12 of
        // the 24 degrees between slots, leaving an equal gap.
        vb::skip(DrawCircle, float(CircleFillOutlined), float(WheelX), float(WheelY), 80.0f, colour, wheelRadians(-k),
            wheelRadians(-(k + 12)), 1.0f);
        vb::skip(DrawCircle, float(CircleFillOutlined), float(WheelX), float(WheelY), 40.0f, colour, wheelRadians(k),
            wheelRadians(k + 12), 1.0f);
    }
    // The radius-39 hub covers the inner ends of the radius-40 arcs.
    vb::skip(DrawCircle, float(CircleDisc), float(WheelX), float(WheelY), 39.0f, 7, 0.0f, 0.0f, 1.0f);
}

void drawBall()
{
    vb::skip([] {
        // The fill colour and fill style 0 are set before the ball's circle and reset to style 1
        // after it.
        drawingPicture().setFillColor(Qt::black);
        drawingPicture().setFillStyle(0);
    });
    vb::skip(DrawCircle, 0.0f, 145.0f, 150.0f, 30.0f, 0, 0.0f, 0.0f, 1.0f);
    // Three arcs with radii 28, 27 and 26 span 100–180, 105–175 and 110–170 degrees, each shorter
    // than the last.
    for (int i = 0; i < 3; ++i)
        vb::skip(DrawCircle, 0.0f, 145.0f, 150.0f, float(28 - i), 15, wheelRadians(100 + 5 * i),
            wheelRadians(180 - 5 * i), 1.0f);
    vb::skip([] { drawingPicture().setFillStyle(1); });
}

} // namespace

void DrawMouseSignals()
{
    drawPieces(0, 0, RollersAndEncoders);
    drawBall();
    for (const EdgeOnEncoder& encoder : Encoders)
        drawEdgeOnEncoder(encoder);
    drawWheel(RestingWheel);
    // Sets fill style 1 again before the texts and boxes that follow.
    vb::skip([] { drawingPicture().setFillStyle(1); });
    printPlacedTexts(MouseTexts);
    vb::skip(DrawCommands, 475.0f, 239.0f, QStringLiteral("c5 d20 r55 nu22 l28 d71 r130"));
    vb::skip(DrawBox, 0, 450.0f, 250.0f, BoxRelative, 100.0f, 40.0f, 13, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 450.0f, 250.0f, BoxRelative, 100.0f, 40.0f, 5, QStringLiteral("B"));
    printPlacedTexts(DecoderTexts);
    // The direction arc from 210 to 270 degrees at radius 100 around the wheel.
    vb::skip(DrawCircle, 0.0f, float(WheelX), float(WheelY), 100.0f, 0, wheelRadians(210), wheelRadians(270), 1.0f);
    vb::skip(DrawCommands, 463.0f, 175.0f, QStringLiteral("c0 l10 d63 r95 u14"));
    vb::skip(DrawBox, 0, 240.0f, 120.0f, BoxRelative, 200.0f, 10.0f, 8, QString());
    vb::skip(DrawArrowheadRight, 630, 330, 5, 7);
    vb::skip(DrawCommands, 70.0f, 250.0f,
        QStringLiteral("c4 d48 nr30 d30 nr30 d30 r30 br35 bu60 r30 d50 r463 bd20 l470 u40 l25 bd30 r17 d30 r480"));
    vb::skip(DrawSmallDot, 70, 250, 4);
    for (int16_t y : MouseButtonYs) {
        vb::skip(DrawSwitch, 130, y, vb::False);
        vb::skip(DrawArrowheadRight, 630, y + 50, 4, 7);
    }
    printPlacedTexts(ButtonTexts);
    vb::skip(DrawCommands, 640.0f, 325.0f, QStringLiteral("c0 f5 d25 f5 g5 d25 g5"));
    // The sensor dots a and b, in colour 0; TurnMouseWheel recolours these same points.
    vb::skip(DrawDot, 480, 190, 0);
    vb::skip(DrawDot, 530, 219, 0);
}

// A direction of 0 turns left and any other value turns right.
void TurnMouseWheel(int direction)
{
    const WheelTurn& turn = Turns[direction == 0 ? 0 : 1];
    // The scale is set to 1 before the wheel and again before the dots, so the dots are placed at
    // scale 1 even after the arc is drawn with DisplayZoom added to its radius.
    Shared.DrawScale = 1.0f;
    drawWheel(turn);
    // The top arc between 45 and 135 degrees, widened by the current DisplayZoom.
    vb::skip(DrawCircle, 0.0f, float(WheelX), float(WheelY), 100.0f + Shared.DisplayZoom, 0, wheelRadians(45),
        wheelRadians(135), 1.0f);
    Shared.DrawScale = 1.0f;
    vb::skip(DrawDot, 480, 190, turn.sensorA);
    vb::skip(DrawDot, 530, 219, turn.sensorB);
    // The arc's end dots in colour 15, drawn before the arrowheads that go over them.
    vb::skip(DrawDot, 480, 53, 15);
    vb::skip(DrawDot, 620, 53, 15);
    // The arrowheads at 15 and 115 degrees take the turn's colours: a left turn colours only the
    // right one with 15, and a right turn only the left one.
    vb::skip(DrawArrowheadAt, 480, 53, 15.0f, turn.leftArrowhead, 10);
    vb::skip(DrawArrowheadAt, 620, 53, 115.0f, turn.rightArrowhead, 10);
}

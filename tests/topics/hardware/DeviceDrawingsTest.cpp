// The device pictures of the hardware window, read from the recorded
// operations with a fixed random source: the mouse's wheel and its turns,
// mixed light, the raster ticks, the disk working, the disc read-out and the
// video-memory screens.
#include "tests/topics/hardware/HardwareTestSupport.h"

#include "common/Colours.h"
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"

#include <QSet>
#include <numbers>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Multiplier from degrees to radians; the arc ops hold their angles in radians, and the tests
// compare them in whole degrees.
constexpr double Degree = std::numbers::pi / 180;

QColor pen(int number)
{
    return penColour(number);
}

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

bool near(double a, double b)
{
    // Positions come back as doubles after scaling, so they are compared within a hundredth rather
    // than exactly.
    return std::fabs(a - b) < 0.01;
}

// The operations of a kind whose first point is (x, y) in picture units.
std::vector<vb::PictureOp> opsAt(
    const vb::PictureBox* picture, Kind kind, double x, double y, double scale = drawn::TopicScale)
{
    std::vector<vb::PictureOp> found;
    // Only y is multiplied by the scale, because the picture holds y scaled and x as drawn; the
    // mouse tests pass a scale of 1.0.
    for (const auto& op : picture->ops(kind))
        if (near(op.p1.x(), x) && near(op.p1.y(), y * scale))
            found.push_back(op);
    return found;
}

// The last filled box drawn from (x, y) by (w, h).
std::optional<vb::PictureOp> lastBox(double x, double y, double w, double h, double scale = drawn::TopicScale)
{
    std::optional<vb::PictureOp> last;
    // Both corners must match, and the last match is kept, so a box drawn over again reports its
    // newest colour; the result is empty when none matches.
    for (const auto& op : opsAt(ComputerHardware::instance().Picture1(), Kind::FilledBox, x, y, scale))
        if (near(op.p2.x(), x + w) && near(op.p2.y(), (y + h) * scale))
            last = op;
    return last;
}

QColor lastBoxColour(double x, double y, double w, double h)
{
    const auto box = lastBox(x, y, w, h);
    // An invalid colour stands for "no box", so a missing box fails the comparison instead of
    // dereferencing nothing.
    return box ? box->colour : QColor();
}

class DeviceDrawingsTest : public HardwareTest {
protected:
    void SetUp() override
    {
        HardwareTest::SetUp();
        // Every test starts with a source of 0.75, which is above one half, so each random bit
        // drawn is 1 unless a test changes the source.
        source(0.75);
    }
    void TearDown() override
    {
        // Puts back the default random source and clock so a fixed value or frozen time does not
        // carry into the next test.
        vb::setRandomSource({});
        vb::setClock({});
        HardwareTest::TearDown();
    }
    static void source(double value)
    {
        vb::setRandomSource([value] { return value; });
    }
    // Drives the Trigger array's button at the given index through its Value call.
    static void click(int index) { (*hardware().Trigger())(index).Value(); }
};

// ---- The mouse ----

// The outer slot sectors of the wheel, as the degrees they start at, and their colours.
std::vector<std::pair<int, QColor>> wheelSlots(size_t from = 0)
{
    std::vector<std::pair<int, QColor>> found;
    // Arcs centred on the wheel at (550, 125), taken unscaled.
    const auto arcs = opsAt(ComputerHardware::instance().Picture1(), Kind::Arc, 550, 125, 1.0);
    for (size_t i = from; i < arcs.size(); ++i)
        if (near(arcs[i].radius, 80) && arcs[i].start < 0 && arcs[i].colour != QColor(Qt::black))
            found.emplace_back(int(std::lround(-arcs[i].start / Degree)), arcs[i].colour);
    return found;
}

TEST_F(DeviceDrawingsTest, TheMouseOpensOnAWheelAtRest)
{
    open(1);
    const auto found = wheelSlots();
    // At rest there are fifteen white slots, 24° apart, starting at 1° and ending at 1 + 24 × 14 =
    // 337°.
    ASSERT_EQ(found.size(), 15u);
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].first, 1 + 24 * int(i));
        EXPECT_EQ(found[i].second, pen(15));
    }
    // The two sensors at (480, 190) and (530, 219) are each one black dot of radius 3.
    for (auto [x, y] : { std::pair { 480, 190 }, std::pair { 530, 219 } }) {
        const auto dots = opsAt(picture(), Kind::Circle, x, y, 1.0);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0].colour, pen(0));
        EXPECT_FLOAT_EQ(dots[0].radius, 3);
    }
    EXPECT_TRUE(opsAt(picture(), Kind::Arc, 480, 53, 1.0).empty()) << "no arrowhead";
    const auto title = drawn::textAt(picture(), 30, 75, 1.0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, QStringLiteral("Two rollers set at 90\u00b0"));
    EXPECT_EQ(title->colour, pen(2));
    ASSERT_TRUE(drawn::textAt(picture(), 30, 185, 1.0));
    EXPECT_EQ(drawn::textAt(picture(), 30, 185, 1.0)->text, QStringLiteral("Mouse/Tracker Ball"));
}

// Expected state after pressing one turn button: the degree of the single yellow slot, the pens of
// the two sensors, the x of the black arrowhead and its angle.
struct TurnCase {
    int button;
    int yellowSlot;
    int sensorA, sensorB;
    int blackArrowX; // the end of the direction arc that carries the arrowhead
    double arrowAngle;
};

class MouseTurnTest : public DeviceDrawingsTest, public ::testing::WithParamInterface<TurnCase> { };

TEST_P(MouseTurnTest, LightsTheSensorTheMarkedSlotFaces)
{
    const TurnCase& c = GetParam();
    open(1);
    // Baseline log length: a turn adds to the log rather than clearing it.
    const size_t before = picture()->log().size();
    // Arcs already drawn at rest are skipped, so each press adds exactly fifteen more slots to the
    // count.
    const size_t arcsBefore = opsAt(picture(), Kind::Arc, 550, 125, 1.0).size();
    for (int press = 0; press < 2; ++press) {
        click(c.button);
        EXPECT_GT(picture()->log().size(), before) << "nothing is cleared";
        const auto found = wheelSlots(arcsBefore);
        ASSERT_EQ(found.size(), 15u * size_t(press + 1));
        int yellow = 0;
        // Only the fifteen slots of the latest press are checked.
        for (size_t i = found.size() - 15; i < found.size(); ++i) {
            if (found[i].second == pen(14)) {
                ++yellow;
                EXPECT_EQ(found[i].first, c.yellowSlot);
            } else {
                EXPECT_EQ(found[i].second, pen(15));
            }
        }
        EXPECT_EQ(yellow, 1);
        // The last circle at a sensor is the colour it shows now.
        EXPECT_EQ(opsAt(picture(), Kind::Circle, 480, 190, 1.0).back().colour, pen(c.sensorA));
        EXPECT_EQ(opsAt(picture(), Kind::Circle, 530, 219, 1.0).back().colour, pen(c.sensorB));
        // Both arrowheads, at x = 480 and 620 on y = 53, are radius 10; only the one at
        // blackArrowX is black, the other white.
        for (int x : { 480, 620 }) {
            EXPECT_EQ(opsAt(picture(), Kind::Circle, x, 53, 1.0).back().colour, pen(15));
            const auto head = opsAt(picture(), Kind::Arc, x, 53, 1.0).back();
            EXPECT_FLOAT_EQ(head.radius, 10);
            EXPECT_EQ(head.colour, x == c.blackArrowX ? pen(0) : pen(15));
        }
        const auto head = opsAt(picture(), Kind::Arc, c.blackArrowX, 53, 1.0).back();
        EXPECT_NEAR(-head.start / Degree, c.arrowAngle, 1e-3);
    }
}

// Button 0 lights the slot at 252°, leaves sensor A black and lights B in pen 12, with the
// arrowhead at 480 angled 15°; button 1 mirrors this at 217° and 620, angled 115°. Both presses in
// the loop expect the same picture.
INSTANTIATE_TEST_SUITE_P(Buttons, MouseTurnTest,
    ::testing::Values(TurnCase { 0, 252, 0, 12, 480, 15 }, TurnCase { 1, 217, 12, 0, 620, 115 }));

TEST_F(DeviceDrawingsTest, TheDirectionArcGrowsWithTheZoomButItsEndsStay)
{
    open(1);
    // At zoom 2 the direction arc has radius 102 but still runs from 45° to 135°.
    Shared.DisplayZoom = 2;
    click(0);
    bool found = false;
    for (const auto& op : opsAt(picture(), Kind::Arc, 550, 125, 1.0))
        if (near(op.radius, 102) && near(op.start, 45 * Degree) && near(op.end, 135 * Degree))
            found = true;
    EXPECT_TRUE(found);
    EXPECT_FALSE(opsAt(picture(), Kind::Arc, 480, 53, 1.0).empty());
}

TEST_F(DeviceDrawingsTest, ATurnDrawsOnTheMousePictureAtItsOwnScale)
{
    open(1);
    // A turn must set the scale back to 1.0 before drawing; otherwise the sensor dot would land
    // away from (480, 190).
    Shared.DrawScale = 1.28f; // as another window's redraw would leave it
    click(1);
    EXPECT_FLOAT_EQ(Shared.DrawScale, 1.0f);
    EXPECT_EQ(opsAt(picture(), Kind::Circle, 480, 190, 1.0).back().colour, pen(12));
}

// ---- Mixed light ----

// The image at (x, y) in drawing coordinates (y already scaled, as the
// picture holds it).
QPointF discPixel(const vb::PictureBox* picture, double x, double y)
{
    return picture->toPixels(QPointF(x, y));
}

QColor pixelAt(double x, double y)
{
    const vb::PictureBox* picture = ComputerHardware::instance().Picture1();
    // Reads the rendered image rather than the op log, so it shows how overlapping circles
    // actually came out.
    return picture->image().pixelColor(discPixel(picture, x, y).toPoint());
}

void setSliders(int r, int g, int b)
{
    auto& sliders = *ComputerHardware::instance().Slider1();
    sliders(0).setValue(r);
    sliders(1).setValue(g);
    sliders(2).setValue(b);
}

TEST_F(DeviceDrawingsTest, LightMixesOnABlackGround)
{
    open(2);
    setSliders(255, 255, 255);
    // Mix circle at (500, 275), with y scaled; radius 15.
    const auto mix = opsAt(picture(), Kind::Circle, 500, 275);
    ASSERT_EQ(mix.size(), 1u);
    EXPECT_EQ(mix[0].colour, rgb(255, 255, 255));
    EXPECT_FLOAT_EQ(mix[0].radius, 15);
    // Red and green overlap as yellow at (170, 130) and all three lights give white at (205, 170);
    // (280, 220) is blue only, and the ground outside stays black.
    EXPECT_EQ(pixelAt(170, 130), rgb(255, 255, 0));
    EXPECT_EQ(pixelAt(205, 170), rgb(255, 255, 255));
    EXPECT_EQ(pixelAt(280, 220), rgb(0, 0, 255));
    EXPECT_EQ(pixelAt(20, 20), rgb(0, 0, 0));
    EXPECT_EQ(picture()->BackColor(), QColor(Qt::black));
    EXPECT_EQ(picture()->DrawMode(), vb::DrawMode::CopyPen);
}

TEST_F(DeviceDrawingsTest, ASmallRedValueIsAStandardColour)
{
    open(2);
    // A red value of 7 with the others at 0 is drawn in pen colour 7 rather than rgb(7, 0, 0), on
    // the mix circle, the red lamp and its beam; the circle at (400, 275) stays black.
    setSliders(7, 0, 0);
    EXPECT_EQ(opsAt(picture(), Kind::Circle, 500, 275).at(0).colour, pen(7));
    EXPECT_EQ(opsAt(picture(), Kind::Circle, 400, 245).at(0).colour, pen(7));
    EXPECT_EQ(opsAt(picture(), Kind::Line, 410, 245).at(0).colour, pen(7));
    EXPECT_EQ(opsAt(picture(), Kind::Circle, 400, 275).at(0).colour, rgb(0, 0, 0));
}

TEST_F(DeviceDrawingsTest, MixedLightPrintsAsItShows)
{
    open(2);
    // Renders at twice the size and samples the doubled point, so the print path must match the
    // screen.
    QImage printed(picture()->size() * 2, QImage::Format_RGB32);
    {
        QPainter painter(&printed);
        picture()->render(painter, QRectF(QPointF(0, 0), QSizeF(printed.size())));
    }
    const QPointF px = discPixel(picture(), 170, 130) * 2;
    EXPECT_EQ(printed.pixelColor(px.toPoint()), rgb(255, 255, 0));
}

// ---- The raster ----

struct RasterTickCase {
    // Number of ticks to fire, the expected triad position, the colours of its three sub-boxes and
    // the row and column counter texts.
    int ticks;
    int x, y;
    QColor red, green, blue;
    const char* row;
    const char* column;
};

class RasterTickTest : public DeviceDrawingsTest, public ::testing::WithParamInterface<RasterTickCase> { };

TEST_P(RasterTickTest, EachTickDrawsTheCountersAndOneTriad)
{
    const RasterTickCase& c = GetParam();
    ComputerHardware& window = open(3);
    // The raster timer is running on open with interval 2; fireWhileEnabled returns how many ticks
    // actually fired.
    ASSERT_TRUE(window.Timer1().Enabled());
    EXPECT_EQ(window.Timer1().Interval(), 2);
    EXPECT_EQ(window.Timer1().fireWhileEnabled(c.ticks), c.ticks);
    // A triad is three 3 × 6 boxes: red at x − 3, green at x, blue at x + 3.
    EXPECT_EQ(lastBoxColour(c.x - 3, c.y, 3, 6), c.red);
    EXPECT_EQ(lastBoxColour(c.x, c.y, 3, 6), c.green);
    EXPECT_EQ(lastBoxColour(c.x + 3, c.y, 3, 6), c.blue);
    EXPECT_EQ(drawn::lastTextOf(picture(), 495, 90), QString::fromLatin1(c.row));
    EXPECT_EQ(drawn::lastTextOf(picture(), 585, 90), QString::fromLatin1(c.column));
    EXPECT_EQ(drawn::lastTextAt(picture(), 495, 90)->colour, pen(4));
    EXPECT_TRUE(drawn::lastTextAt(picture(), 585, 90)->font.bold);
}

// K marks a channel switched off inside a colour band.
const QColor R = QColor(255, 0, 0), G = QColor(0, 255, 0), B = QColor(0, 0, 255), K = QColor(0, 0, 0);

// Each row holds 26 pixels (x 100 to 350), so tick 27 is (100, 90). Tick 194 is 193 steps on: 7
// rows × 26 = 182, plus 11 columns, giving (210, 150), row 8, column 12. Tick 391 wraps back to
// (100, 80).
INSTANTIATE_TEST_SUITE_P(Ticks, RasterTickTest,
    ::testing::Values(RasterTickCase { 1, 100, 80, R, G, B, "1", "1" },
        RasterTickCase { 27, 100, 90, R, G, B, "2", "1" }, RasterTickCase { 194, 210, 150, K, G, K, "8", "12" },
        RasterTickCase { 64, 210, 100, R, G, B, "3", "12" }, RasterTickCase { 193, 200, 150, R, G, B, "8", "11" },
        RasterTickCase { 308, 310, 190, K, K, B, "12", "22" }, RasterTickCase { 309, 320, 190, R, G, B, "12", "23" },
        RasterTickCase { 391, 100, 80, R, G, B, "1", "1" }));

TEST_F(DeviceDrawingsTest, TheLastPixelBlanksTheScreen)
{
    ComputerHardware& window = open(3);
    // 390 ticks cover all 15 × 26 pixels.
    window.Timer1().fireWhileEnabled(390);
    const auto& log = picture()->log();
    ASSERT_GE(log.size(), 2u);
    // The last pixel (350, 220) is drawn, its blue box at x + 3, before the whole screen area is
    // covered.
    EXPECT_TRUE(lastBox(350 + 3, 220, 3, 6));
    const auto& last = log.back();
    EXPECT_EQ(last.kind, Kind::FilledBox);
    // The blanking box spans (80, 50) to (380, 250) in black and is the very last op.
    EXPECT_TRUE(near(last.p1.x(), 80) && near(last.p1.y(), 50 * drawn::TopicScale));
    EXPECT_TRUE(near(last.p2.x(), 380) && near(last.p2.y(), 250 * drawn::TopicScale));
    EXPECT_EQ(last.colour, pen(0));
}

TEST_F(DeviceDrawingsTest, TheScanGoesOnAfterStopStartAndAfterARedraw)
{
    ComputerHardware& window = open(3);
    window.Timer1().fireWhileEnabled(3);
    // Button 1 stops the scan, so no further ticks fire. Button 0 resumes after the three pixels
    // already drawn, at x = 130.
    click(1);
    EXPECT_EQ(window.Timer1().fireWhileEnabled(5), 0);
    click(0);
    window.Timer1().fireWhileEnabled(1);
    EXPECT_TRUE(lastBox(130, 80, 3, 6));
    window.Timer1().setEnabled(false);
    // A redraw re-enables the timer and blanks the screen, but the scan position survives, so the
    // next tick draws at 140.
    window.results(); // a zoom redraw
    EXPECT_TRUE(window.Timer1().Enabled());
    EXPECT_FALSE(lastBox(130, 80, 3, 6)) << "the screen is blank";
    window.Timer1().fireWhileEnabled(1);
    EXPECT_TRUE(lastBox(140, 80, 3, 6));
    window.deactivate();
    EXPECT_FALSE(window.Timer1().Enabled());
}

TEST_F(DeviceDrawingsTest, ATickAfterAnotherWindowWasDrawnLeavesItsPictureAlone)
{
    ComputerHardware& window = open(3);
    vb::PictureBox* other = Shared.CurrentPicture;
    const float scale = Shared.DrawScale;
    // A tick called directly must restore the shared current picture and draw scale it found.
    window.Timer1_Timer();
    EXPECT_EQ(Shared.CurrentPicture, other);
    EXPECT_FLOAT_EQ(Shared.DrawScale, scale);
    EXPECT_TRUE(lastBox(100, 80, 3, 6));
}

// ---- The disk pack ----

QString calcText(int x, int y)
{
    vb::PictureBox* box = ComputerHardware::instance().Calcbox();
    const auto op = drawn::textAt(box, x, y, 1.0);
    // A missing text reads "(none)" so a failure message shows what was absent.
    return op ? op->text : QStringLiteral("(none)");
}

TEST_F(DeviceDrawingsTest, DiskWorkingFromTheStudentsValues)
{
    ComputerHardware& window = open(7);
    // 3600 at index 0 and 4 at index 2. Delay 60 / 3600 / 2 s = 8.33 ms, plus the 0.05 s seek
    // gives 58.33 ms. The rate of 245760 bytes/s prints as 245.76 Kbytes, and 4 × 8 × 200 × 512 =
    // 3276800 prints as 3.28 Mbytes.
    enterValue(window, 0, QStringLiteral("3600"));
    enterValue(window, 2, QStringLiteral("4"));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("= 8.33ms")));
    EXPECT_TRUE(
        drawn::hasText(picture(), QStringLiteral("Data Access Time = Average rotation delay + seek time = 58.33ms")));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("= 245.76Kbytes/sec")));
    EXPECT_TRUE(drawn::hasText(picture(),
        QStringLiteral("Disk Capacity = Surfaces \u00d7 Sectors \u00d7 Tracks \u00d7 Bytes/Sector = 3.28Mbytes")));
    const auto capacity = drawn::textAt(window.Calcbox(), 10, 95, 1.0);
    ASSERT_TRUE(capacity);
    EXPECT_EQ(capacity->text, QStringLiteral("Disk Capacity = 4 \u00d7 8 \u00d7 200 \u00d7 512 = 3.28Mbytes"));
    EXPECT_EQ(capacity->colour, pen(9));
    EXPECT_TRUE(drawn::hasText(window.Calcbox(), QStringLiteral("= 245.76Kbytes/sec")));
    // Entering a value sets the calculation toolbar flag and leaves the main picture current.
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
    EXPECT_EQ(Shared.CurrentPicture, picture());
}

TEST_F(DeviceDrawingsTest, DiskAtItsLimits)
{
    ComputerHardware& window = open(7);
    // Every one of the six entries is out of range and gives one message each. The capacity line
    // shows the values held after entry, 12 × 100 × 500 × 1000000 = 6e11, as 600 Gbytes.
    for (auto [index, text] : { std::pair { 0, "12000" }, std::pair { 1, "2" }, std::pair { 2, "13" },
             std::pair { 3, "150" }, std::pair { 4, "600" }, std::pair { 5, "2000000" } })
        enterValue(window, index, QString::fromLatin1(text));
    EXPECT_EQ(messages.messages().size(), 6u);
    EXPECT_EQ(calcText(10, 95), QStringLiteral("Disk Capacity = 12 \u00d7 100 \u00d7 500 \u00d7 1000000 = 600Gbytes"));
}

TEST_F(DeviceDrawingsTest, ADiskThatDoesNotTurnShowsNoDelay)
{
    ComputerHardware& window = open(7);
    // A speed of 0 is accepted without a message. Delay and access read "(no rotation)", the rate
    // is 0, and no text anywhere contains "inf".
    enterValue(window, 0, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(window.DiskRotationSpeed, 0);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("= (no rotation)")));
    EXPECT_TRUE(drawn::hasText(
        picture(), QStringLiteral("Data Access Time = Average rotation delay + seek time = (no rotation)")));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("= 0bytes/sec")));
    EXPECT_TRUE(drawn::hasText(window.Calcbox(), QStringLiteral("+ 0.05 = (no rotation)")));
    EXPECT_TRUE(drawn::hasText(window.Calcbox(), QStringLiteral("= 0bytes/sec")));
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("inf")).isEmpty());
}

// ---- The disc read-out ----

// The transition labels of the twenty cells, left to right.
QString discLabels()
{
    QString labels;
    for (int i = 1; i <= 20; ++i)
        labels += drawn::lastTextOf(ComputerHardware::instance().Picture1(), 40 * i - 5, 50);
    return labels;
}

TEST_F(DeviceDrawingsTest, TheDiscPictureIsEmptyUntilTheFirstTick)
{
    ComputerHardware& window = open(8);
    EXPECT_TRUE(window.Timer2().Enabled());
    EXPECT_EQ(window.Timer2().Interval(), 200);
    EXPECT_EQ((*window.Trigger())(0).Caption(), QStringLiteral("Start"));
    EXPECT_EQ((*window.Trigger())(1).Caption(), QStringLiteral("Stop"));
    // The disc timer runs at interval 200, but nothing is drawn until its first tick.
    EXPECT_TRUE(picture()->log().empty());
}

TEST_F(DeviceDrawingsTest, EachTickMovesTheStreamOneCell)
{
    ComputerHardware& window = open(8);
    // Emptying the stream means every cell starts at 0, and with the 0.75 source each tick feeds
    // in a 1.
    window.DiscBits = {};
    window.Timer2().fireWhileEnabled(1);
    // A label is 1 where a cell's bit differs from the one before it, so the single change from 0
    // to 1 shows only in the newest, rightmost cell.
    EXPECT_EQ(discLabels(), QStringLiteral("00000000000000000001"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 795, 50)->colour, pen(0));
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(drawn::lastTextOf(picture(), 375 + 10 * i, 255), i == 20 ? QStringLiteral("1") : QStringLiteral("0"))
            << i;
    // With no change under the laser, the white land box is drawn and there is no pit box.
    EXPECT_EQ(lastBoxColour(250, 70, 20, 19), pen(15)) << "land under the laser";
    EXPECT_FALSE(lastBox(257, 70, 7, 125));
    window.Timer2().fireWhileEnabled(14);
    // Fourteen more ticks shift that change left to the sixth cell; the pit box turns yellow and a
    // yellow radius-80 arc at (440, 195) is drawn.
    EXPECT_EQ(discLabels(), QStringLiteral("00000100000000000000"));
    EXPECT_EQ(lastBoxColour(257, 70, 7, 125), pen(14)) << "a pit under the laser";
    EXPECT_FALSE(lastBox(250, 70, 20, 19));
    bool reflected = false;
    for (const auto& op : opsAt(picture(), Kind::Arc, 440, 195))
        reflected = reflected || (near(op.radius, 80) && op.colour == pen(14));
    EXPECT_TRUE(reflected);
    window.Timer2().fireWhileEnabled(5);
    EXPECT_EQ(discLabels(), QStringLiteral("10000000000000000000"));
}

TEST_F(DeviceDrawingsTest, AHalfIsLandAndTheStreamOutlivesTheSubTopic)
{
    ComputerHardware& window = open(8);
    window.DiscBits = {};
    window.Timer2().fireWhileEnabled(1);
    // A source of exactly one half feeds in 0, so bits 1 then 0 label the last two cells 1. After
    // reopening, another 0 shifts these to "110", because the stream was not reset.
    source(0.5);
    window.Timer2().fireWhileEnabled(1);
    EXPECT_EQ(discLabels(), QStringLiteral("00000000000000000011"));
    open(0);
    open(8);
    window.Timer2().fireWhileEnabled(1);
    EXPECT_EQ(discLabels(), QStringLiteral("00000000000000000110"));
}

// ---- Video memory ----

TEST_F(DeviceDrawingsTest, TheGraphicsAdaptorLightsThePixelOfEveryOne)
{
    open(4);
    const auto bit = drawn::lastTextAt(picture(), 15, 13);
    ASSERT_TRUE(bit);
    EXPECT_EQ(bit->text, QStringLiteral("1"));
    EXPECT_EQ(bit->colour, pen(12));
    EXPECT_EQ(lastBoxColour(390, 100, 20, 20), pen(15));
    int lit = 0;
    // The grid is 15 columns × 10 rows of 20-pixel boxes offset by (380, 90); with every bit 1,
    // all 150 are lit.
    for (int x = 10; x <= 290; x += 20)
        for (int y = 10; y <= 190; y += 20)
            lit += lastBox(x + 380, y + 90, 20, 20) ? 1 : 0;
    EXPECT_EQ(lit, 150);
    // With the half source the first bit becomes 0, its text reads 0 and its box is not drawn.
    source(0.5);
    click(0);
    EXPECT_EQ(drawn::lastTextOf(picture(), 15, 13), QStringLiteral("0"));
    EXPECT_FALSE(lastBox(390, 100, 20, 20));
}

TEST_F(DeviceDrawingsTest, IntensityLevelsShowTheCodeOfTheFirstPixel)
{
    open(5);
    const auto line = drawn::lastTextAt(picture(), 20, 295);
    ASSERT_TRUE(line);
    // With all bits 1, the code of the first pixel is 11111111 = 255 and its sample box is white.
    EXPECT_EQ(line->text, QStringLiteral("8-bit binary code 11111111 = 255"));
    EXPECT_EQ(line->colour, pen(4));
    EXPECT_EQ(lastBoxColour(665, 290, 17, 17), rgb(255, 255, 255));
}

TEST_F(DeviceDrawingsTest, NextColourStepsTheSchemesWithNewBits)
{
    ComputerHardware& window = open(5);
    // The 0.25 source makes every code 0, so each press shows the scheme's colour for a shade of
    // 0.
    source(0.25); // all codes 0
    const QColor expected[]
        = { rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 1, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0) };
    for (int press = 1; press <= 7; ++press) {
        click(1);
        EXPECT_EQ(window.IntensityColour, press) << press;
        EXPECT_EQ(lastBoxColour(427, 137, 17, 17), expected[press - 1]) << press;
    }
    EXPECT_EQ(drawn::lastTextOf(picture(), 20, 295), QStringLiteral("8-bit binary code 00000000 = 0"));
    // After scheme 7 the next press wraps back to scheme 1.
    click(1);
    EXPECT_EQ(window.IntensityColour, 1);
}

TEST_F(DeviceDrawingsTest, TheColourMonitorMixesThreeCodes)
{
    open(6);
    // The three code lines, in pens 12, 2 and 9, are each 255 under the 0.75 source.
    const int ys[] = { 255, 275, 295 };
    const int colours[] = { 12, 2, 9 };
    for (int i = 0; i < 3; ++i) {
        const auto line = drawn::lastTextAt(picture(), 20, ys[i]);
        ASSERT_TRUE(line) << i;
        EXPECT_EQ(line->text, QStringLiteral("8-bit binary code 11111111 = 255"));
        EXPECT_EQ(line->colour, pen(colours[i]));
    }
    // The monitor grid is 9 × 6 boxes of 17 pixels, starting at (279, 202); with every code 255,
    // each box is white.
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(lastBoxColour(262 + 17 * c, 185 + 17 * r, 17, 17), rgb(255, 255, 255)) << c << "," << r;
}

TEST_F(DeviceDrawingsTest, IntensityBitsDifferUnderAFrozenClock)
{
    // The fixed source is dropped so the default one is used, and the clock is frozen at 1000;
    // both digits must still appear among the drawn bits.
    vb::setRandomSource({});
    vb::setClock([] { return 1000.0; });
    open(5);
    QSet<QString> bits;
    for (const auto& op : picture()->ops(Kind::Text))
        if (op.text == QStringLiteral("0") || op.text == QStringLiteral("1"))
            bits.insert(op.text);
    EXPECT_EQ(bits.size(), 2);
}

} // namespace

} // namespace TEST_FILE

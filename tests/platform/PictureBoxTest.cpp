/*
 * Tests a picture box that keeps each drawing call in a log, in drawing units, and paints it into
 * an image. Most tests draw through Line, Circle, Arc, Print, Polyline or FilledPolygon and then
 * check the logged op and the pixels that image() returns. render() replays the log onto other
 * painters: larger images, finer devices and PDF pages. Several tests compare the image built up
 * call by call with that log painted afresh, so both ways must agree pixel for pixel. The fixture
 * resizes the picture to 200 by 100 before each test and reads pixels through at().
 */
#include "platform/PictureBox.h"

#include "platform/vbrt.h"
#include "tests/support/SamePixels.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace TEST_FILE {

using vb::DrawMode;
using vb::LineKind;
using vb::PictureBox;
using K = vb::PictureOp::Kind;
using vb::PictureOp;

namespace {

// Float pi, so degree-to-radian factors and quarter turns stay in the float type that Arc takes.
constexpr float Pi = std::numbers::pi_v<float>;

// A picture 200 by 100 pixels, one unit a pixel unless the test scales it.
class PictureBoxTest : public ::testing::Test {
protected:
    // Every test starts from a 200 by 100 picture that has never been shown. The tests rely on its
    // white ground, black pen, pixel scale and transparent fill.
    void SetUp() override { pic.resize(200, 100); }
    // Takes a new image() for each pixel read, because image() is a snapshot that later drawing
    // does not change.
    QRgb at(int x, int y) { return pic.image().pixel(x, y); }
    PictureBox pic;
};

} // namespace

TEST_F(PictureBoxTest, MapsScaleUnitsOntoPixels)
{
    // Units 10..110 across and 20..70 down on 200 by 100 pixels. So (60,45) maps to ((60-10)×2,
    // (45-20)×2) = (100,50), and pixel (200,100) maps back to (10+100, 20+50) = (110,70).
    pic.setScale(10, 20, 100, 50); // two pixels a unit both ways
    EXPECT_EQ(pic.toPixels(QPointF(10, 20)), QPointF(0, 0));
    EXPECT_EQ(pic.toPixels(QPointF(60, 45)), QPointF(100, 50));
    EXPECT_EQ(pic.fromPixels(QPointF(200, 100)), QPointF(110, 70));
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 100);
    // Back to pixel scale, ScaleWidth reads 0 and points map one to one.
    pic.setPixelScale();
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 0);
    EXPECT_EQ(pic.toPixels(QPointF(60, 45)), QPointF(60, 45));
}

TEST_F(PictureBoxTest, LineIsLoggedInDrawingUnitsAndPaintedInPixels)
{
    // At two pixels a unit, the line lands on pixel row 20 from x 20 to 100. So (60,20) is red,
    // while (60,22), two rows under a pen one pixel wide, stays white.
    pic.setScale(0, 0, 100, 50);
    pic.setForeColor(Qt::red);
    pic.Line(10, 10, 50, 10);
    // The log keeps the points as given, in drawing units, with the pen width of 1 then in force.
    ASSERT_EQ(pic.log().size(), 1u);
    const auto& op = pic.log()[0];
    EXPECT_EQ(op.kind, K::Line);
    EXPECT_EQ(op.p1, QPointF(10, 10));
    EXPECT_EQ(op.p2, QPointF(50, 10));
    EXPECT_EQ(op.colour, QColor(Qt::red));
    EXPECT_EQ(op.width, 1);
    // The current point ends at the line's second point.
    EXPECT_FLOAT_EQ(pic.CurrentX(), 50);
    EXPECT_FLOAT_EQ(pic.CurrentY(), 10);
    EXPECT_EQ(at(60, 20), qRgb(255, 0, 0));
    EXPECT_EQ(at(60, 22), qRgb(255, 255, 255));
}

TEST_F(PictureBoxTest, LineFormsStartWhereTheirPointsSay)
{
    // LineTo runs from (5,6) to (20,30). LineBy adds (10,-10) to reach (30,20). LineStep offsets
    // its first point from there, (30,20)+(1,2) = (31,22), and its second from the first,
    // (31,22)+(3,4) = (34,26).
    pic.setCurrentX(5);
    pic.setCurrentY(6);
    pic.LineTo(20, 30);
    pic.LineBy(10, -10);
    pic.LineStep(1, 2, 3, 4);
    const auto& log = pic.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].p1, QPointF(5, 6));
    EXPECT_EQ(log[0].p2, QPointF(20, 30));
    EXPECT_EQ(log[1].p2, QPointF(30, 20));
    EXPECT_EQ(log[2].p1, QPointF(31, 22));
    EXPECT_EQ(log[2].p2, QPointF(34, 26));
}

TEST_F(PictureBoxTest, FilledBoxCoversBothCorners)
{
    // Both corners are inside the fill: (20,15) is blue, while one pixel further right or down is
    // white.
    pic.Line(10, 10, 20, 15, QColor(Qt::blue), LineKind::FilledBox);
    EXPECT_EQ(at(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(at(20, 15), qRgb(0, 0, 255));
    EXPECT_EQ(at(21, 15), qRgb(255, 255, 255));
    EXPECT_EQ(at(20, 16), qRgb(255, 255, 255));
    // Corners given the other way round make the same box.
    pic.Line(60, 40, 50, 30, QColor(Qt::blue), LineKind::FilledBox);
    EXPECT_EQ(at(55, 35), qRgb(0, 0, 255));
}

TEST_F(PictureBoxTest, BoxOutlineTakesTheFillLeftOnThePicture)
{
    // With the default transparent fill only the outline is drawn, so the centre stays white.
    pic.Line(10, 10, 30, 30, QColor(Qt::black), LineKind::Box);
    EXPECT_EQ(at(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(at(20, 20), qRgb(255, 255, 255)); // transparent fill
    // Fill style 0 with a fill colour fills the box inside its black outline, and the logged op is
    // marked filled.
    pic.setFillStyle(0);
    pic.setFillColor(Qt::green);
    pic.Line(50, 10, 70, 30, QColor(Qt::black), LineKind::Box);
    EXPECT_EQ(at(60, 20), qRgb(0, 255, 0));
    EXPECT_EQ(at(50, 20), qRgb(0, 0, 0));
    EXPECT_TRUE(pic.log().back().filled);
}

TEST_F(PictureBoxTest, RejectsLineStylesAndWidthsOutsideTheirRange)
{
    // Draw styles outside 0 to 6 throw VbError with InvalidCall. Each style is tried on its own,
    // so any style that is accepted is named in the failure.
    for (int style : { -1, 7, 8, 9, 10 }) {
        try {
            pic.setDrawStyle(style);
            ADD_FAILURE() << "style " << style << " accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::InvalidCall);
        }
    }
    // A pen width of 0 and fill style 8 are rejected too.
    EXPECT_THROW(pic.setDrawWidth(0), vb::VbError);
    EXPECT_THROW(pic.setFillStyle(8), vb::VbError);
    for (int style = 0; style <= 6; ++style)
        EXPECT_NO_THROW(pic.setDrawStyle(style));
    // The last style accepted stays in force.
    EXPECT_EQ(pic.DrawStyle(), 6);
}

TEST_F(PictureBoxTest, InvisibleLineDrawsNothingButMoves)
{
    // Style 5 paints no pixels yet still moves the current point to the line's end.
    pic.setDrawStyle(5);
    pic.Line(0, 50, 199, 50);
    EXPECT_EQ(at(100, 50), qRgb(255, 255, 255));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 199);
}

TEST_F(PictureBoxTest, DashedLineLeavesGaps)
{
    pic.setDrawStyle(1);
    pic.Line(0, 50, 199, 50);
    // Counts black pixels on the first half of a dashed row. More than 40 shows the line is there;
    // fewer than 100 shows it has gaps.
    int dark = 0;
    for (int x = 0; x < 100; ++x)
        dark += at(x, 50) == qRgb(0, 0, 0);
    EXPECT_GT(dark, 40);
    EXPECT_LT(dark, 100);
}

TEST_F(PictureBoxTest, CircleStaysRoundWhateverTheVerticalScale)
{
    // Here there is one pixel a unit across and two down. The circle is logged with rx and ry of
    // 20, and on screen its rim is 20 pixels from the pixel centre (100,50) both to the right, at
    // (120,50), and upward, at (100,30). The radius is measured across, so the vertical scale does
    // not stretch it.
    pic.setScale(0, 0, 200, 50); // two pixels a unit down, one across
    pic.Circle(100, 25, 20);
    const auto& op = pic.log().back();
    EXPECT_EQ(op.kind, K::Circle);
    EXPECT_DOUBLE_EQ(op.rx, 20);
    EXPECT_DOUBLE_EQ(op.ry, 20);
    EXPECT_EQ(at(120, 50), qRgb(0, 0, 0));
    EXPECT_EQ(at(100, 30), qRgb(0, 0, 0));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 100);
    EXPECT_FLOAT_EQ(pic.CurrentY(), 25);
}

TEST_F(PictureBoxTest, AspectPicksTheAxisTheRadiusMeasures)
{
    // An aspect below 1 keeps the radius across and shortens the vertical half-axis (20 and 10).
    // Above 1 the radius goes to the vertical half-axis and the horizontal one shrinks (10 and
    // 20).
    pic.Circle(50, 50, 20, std::nullopt, 0.5f);
    EXPECT_DOUBLE_EQ(pic.log().back().rx, 20);
    EXPECT_DOUBLE_EQ(pic.log().back().ry, 10);
    pic.Circle(50, 50, 20, std::nullopt, 2.0f);
    EXPECT_DOUBLE_EQ(pic.log().back().rx, 10);
    EXPECT_DOUBLE_EQ(pic.log().back().ry, 20);
}

TEST_F(PictureBoxTest, FullCircleIsFilledOnlyWhileFillIsSolid)
{
    // A fill colour alone does not fill: with the default fill style the centre stays white. Only
    // after fill style 0 is the second circle's centre red.
    pic.setFillColor(Qt::red);
    pic.Circle(50, 50, 20);
    EXPECT_EQ(at(50, 50), qRgb(255, 255, 255));
    pic.setFillStyle(0);
    pic.Circle(150, 50, 20);
    EXPECT_EQ(at(150, 50), qRgb(255, 0, 0));
}

TEST_F(PictureBoxTest, PieSliceWithBothRadiiIsFilledBelowItsCentre)
{
    pic.setFillStyle(0);
    pic.setFillColor(Qt::blue);
    // Converts degrees to radians. Negative angles ask for the radii too. Going 250 to 290 degrees
    // counter-clockwise from 3 o'clock gives a wedge around 6 o'clock, so with solid fill the
    // point 20 pixels below the centre is blue, and points above it or to its left are not.
    const float k = Pi / 180;
    pic.Arc(100, 40, 30, QColor(Qt::blue), -250 * k, -290 * k);
    EXPECT_EQ(pic.log().back().kind, K::Arc);
    EXPECT_TRUE(pic.log().back().filled);
    EXPECT_EQ(at(100, 60), qRgb(0, 0, 255)); // below the centre
    EXPECT_EQ(at(100, 20), qRgb(255, 255, 255)); // above it
    EXPECT_EQ(at(80, 40), qRgb(255, 255, 255));
}

TEST_F(PictureBoxTest, ArcRunsCounterClockwiseAndDrawsOnlyTheRadiiAsked)
{
    // A quarter from 3 o'clock up to 12 o'clock, its end radius drawn.
    pic.Arc(100, 50, 30, std::nullopt, 0.0f, -Pi / 2);
    EXPECT_FALSE(pic.log().back().filled);
    EXPECT_EQ(at(100, 35), qRgb(0, 0, 0)); // the radius up to 12 o'clock
    EXPECT_EQ(at(115, 50), qRgb(255, 255, 255)); // no radius to 3 o'clock
    EXPECT_EQ(at(100, 80), qRgb(255, 255, 255)); // lower half not drawn
}

TEST_F(PictureBoxTest, WidePenCircleIsWide)
{
    // Counts black pixels along row 50 from x 120 to 139, a span that crosses the rim once, at x
    // 130.
    auto rimPixels = [&] {
        int n = 0;
        for (int x = 120; x < 140; ++x)
            n += at(x, 50) == qRgb(0, 0, 0);
        return n;
    };
    pic.Circle(100, 50, 30);
    EXPECT_EQ(rimPixels(), 1);
    pic.Cls();
    // After Cls, a pen 3 wide is logged with width 3 and covers three pixels of that row.
    pic.setDrawWidth(3);
    pic.Circle(100, 50, 30);
    EXPECT_EQ(pic.log().back().width, 3);
    EXPECT_EQ(rimPixels(), 3);
}

TEST_F(PictureBoxTest, PrintPutsTheTopLeftOfTheTextAtTheCurrentPoint)
{
    pic.setFontSpec({ QStringLiteral("Verdana"), 12, true, false, false });
    pic.setForeColor(Qt::blue);
    pic.setCurrentX(20);
    pic.setCurrentY(30);
    pic.Print(QStringLiteral("Hello"), false);
    const auto& op = pic.log().back();
    EXPECT_EQ(op.kind, K::Text);
    EXPECT_EQ(op.text, QStringLiteral("Hello"));
    EXPECT_EQ(op.p1, QPointF(20, 30));
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(op.font.size, 12.0f);
    EXPECT_EQ(op.colour, QColor(Qt::blue));
    // Without a new line, the current point moves right by the text's width and stays on its row.
    EXPECT_FLOAT_EQ(pic.CurrentX(), 20 + pic.TextWidth(QStringLiteral("Hello")));
    // Ink lies below and right of the point, within one line.
    const QImage img = pic.image();
    // Finds the topmost and leftmost non-white pixels. Ink must start at or below y 30 and within
    // one text height of it, and within 4 pixels right of x 20.
    int inkTop = 1000, inkLeft = 1000;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                inkTop = std::min(inkTop, y);
                inkLeft = std::min(inkLeft, x);
            }
    EXPECT_GE(inkTop, 30);
    EXPECT_LT(inkTop, 30 + pic.TextHeight());
    EXPECT_GE(inkLeft, 20);
    EXPECT_LT(inkLeft, 24);
}

TEST_F(PictureBoxTest, PrintWithNewLineGoesToTheNextLine)
{
    // Print with its default new line sets CurrentX back to 0 and moves CurrentY down by one
    // TextHeight.
    pic.setCurrentX(40);
    pic.setCurrentY(10);
    pic.Print(QStringLiteral("x"));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
    EXPECT_FLOAT_EQ(pic.CurrentY(), 10 + pic.TextHeight());
}

TEST_F(PictureBoxTest, TextSizeIsInScaleUnitsAndGrowsWithTheFont)
{
    // Bold widens the text. Going from size 9 to 18 more than 1.8 times its width. With half as
    // many units as pixels, the same text measures half as many units.
    pic.setFontSize(9);
    const float narrow = pic.TextWidth(QStringLiteral("Brelmark"));
    pic.setFontBold(true);
    const float bold = pic.TextWidth(QStringLiteral("Brelmark"));
    pic.setFontSize(18);
    const float big = pic.TextWidth(QStringLiteral("Brelmark"));
    EXPECT_GT(narrow, 20);
    EXPECT_GT(bold, narrow);
    EXPECT_GT(big, 1.8f * bold);
    pic.setScale(0, 0, 100, 50); // half as many units as pixels
    EXPECT_NEAR(pic.TextWidth(QStringLiteral("Brelmark")), big / 2, 0.01);
}

TEST_F(PictureBoxTest, InjectedMeasureGivesExactWidths)
{
    // The injected measure takes the place of font metrics. Four characters at 6 units each give
    // 24, or 28 at 7 each when bold, and the height is its fixed 12.
    pic.setTextMeasure([](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
    EXPECT_FLOAT_EQ(pic.TextWidth(QStringLiteral("abcd")), 24);
    pic.setFontBold(true);
    EXPECT_FLOAT_EQ(pic.TextWidth(QStringLiteral("abcd")), 28);
    EXPECT_FLOAT_EQ(pic.TextHeight(), 12);
}

TEST_F(PictureBoxTest, StandInFontsAreInstalledFaces)
{
    const QFont verdana = pic.qtFont({ QStringLiteral("Verdana"), 9, false, false, false });
    const QFont arial = pic.qtFont({ QStringLiteral("Arial"), 9, false, false, false });
    // 9 points at 96 dots per inch is 9 × 96 / 72 = 12 pixels.
    EXPECT_EQ(verdana.pixelSize(), 12); // 9 points at 96 dots per inch
    EXPECT_TRUE(QFontInfo(verdana).family().contains(QStringLiteral("DejaVu")))
        << QFontInfo(verdana).family().toStdString();
    EXPECT_TRUE(QFontInfo(arial).family().contains(QStringLiteral("Liberation")))
        << QFontInfo(arial).family().toStdString();
}

TEST_F(PictureBoxTest, DrawingStaysWhileHiddenAndUntilCls)
{
    // The picture has never been shown, yet drawing still reaches its image.
    EXPECT_FALSE(pic.isVisible());
    pic.Line(0, 0, 50, 50, QColor(Qt::black), LineKind::FilledBox);
    EXPECT_EQ(at(25, 25), qRgb(0, 0, 0));
    // Growing to 300 by 150 keeps the old pixels and fills the new area white.
    pic.resize(300, 150); // growing keeps what is there
    EXPECT_EQ(pic.image().size(), QSize(300, 150));
    EXPECT_EQ(at(25, 25), qRgb(0, 0, 0));
    EXPECT_EQ(at(250, 125), qRgb(255, 255, 255));
    pic.setCurrentX(7);
    // Cls wipes the pixels and the log and puts the current point back to 0.
    pic.Cls();
    EXPECT_EQ(at(25, 25), qRgb(255, 255, 255));
    EXPECT_TRUE(pic.log().empty());
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
}

TEST_F(PictureBoxTest, ImageIsASnapshotNotAliveToLaterDrawing)
{
    pic.Line(0, 0, 10, 10, QColor(Qt::black), LineKind::FilledBox);
    // The second box changes the picture but not the copy taken before it.
    const QImage before = pic.image();
    pic.Line(20, 20, 30, 30, QColor(Qt::black), LineKind::FilledBox);
    EXPECT_EQ(before.pixel(25, 25), qRgb(255, 255, 255));
    EXPECT_EQ(at(25, 25), qRgb(0, 0, 0));
}

TEST_F(PictureBoxTest, BackgroundPictureShowsAndComesBackOnCls)
{
    QImage bg(200, 100, QImage::Format_RGB32);
    bg.fill(qRgb(1, 2, 3));
    // Cls goes back to the background picture, not to the back colour.
    pic.setPicture(bg);
    EXPECT_EQ(at(5, 5), qRgb(1, 2, 3));
    pic.Line(0, 0, 10, 10, QColor(Qt::black), LineKind::FilledBox);
    pic.Cls();
    EXPECT_EQ(at(5, 5), qRgb(1, 2, 3));
}

TEST_F(PictureBoxTest, RenderReplaysTheDrawingAtAnyResolution)
{
    // Rendered at twice the size, the box from (10,10) to (50,30) covers 20 to 100 across and 20
    // to 60 down. So (60,40) is red, and the untouched centre at (200,100) is white.
    pic.Line(10, 10, 50, 30, QColor(Qt::red), LineKind::FilledBox);
    pic.Circle(150, 50, 20, QColor(Qt::blue));
    QImage big(400, 200, QImage::Format_RGB32);
    big.fill(Qt::gray);
    {
        QPainter p(&big);
        pic.render(p, QRectF(0, 0, 400, 200));
    }
    EXPECT_EQ(big.pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(big.pixel(200, 100), qRgb(255, 255, 255));
    // The circle's rim lands at twice its pixel place.
    bool rim = false;
    // The circle at (150,50) with radius 20 becomes centre (300,100) with radius 40, so its rim is
    // near x 340. A few pixels either side allow for rounding.
    for (int x = 336; x <= 344; ++x)
        rim = rim || big.pixel(x, 100) == qRgb(0, 0, 255);
    EXPECT_TRUE(rim);
}

TEST_F(PictureBoxTest, RenderDrawsOnAPrinterDevice)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.pdf"));
    pic.Line(10, 10, 50, 30, QColor(Qt::red), LineKind::FilledBox);
    pic.setCurrentX(10);
    pic.setCurrentY(50);
    pic.Print(QStringLiteral("Printed"));
    {
        // The painter and writer close at the end of the block, so the PDF is complete before its
        // size is read. More than 500 bytes shows something was drawn.
        QPdfWriter pdf(file);
        QPainter p(&pdf);
        pic.render(p, QRectF(0, 0, 2000, 1000));
    }
    EXPECT_GT(QFileInfo(file).size(), 500);
}

TEST_F(PictureBoxTest, MouseDownReportsScaleUnits)
{
    pic.setScale(0, 0, 100, 50);
    float gotX = -1, gotY = -1;
    int gotButton = 0;
    // The handler gets the button, a second argument left unchecked here, and the point in scale
    // units.
    pic.MouseDown = [&](int button, int, float x, float y) {
        gotButton = button;
        gotX = x;
        gotY = y;
    };
    // A left press at pixel (50,40), at two pixels a unit, must arrive as button 1 at (25,20).
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(50, 40), QPointF(50, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pic, &press);
    EXPECT_EQ(gotButton, 1);
    EXPECT_FLOAT_EQ(gotX, 25);
    EXPECT_FLOAT_EQ(gotY, 20);
}

TEST_F(PictureBoxTest, LongAnimationKeepsTheLogBounded)
{
    // 25000 single points would pass the log's limit. The log stays at 20000 entries or fewer and
    // begins with a Picture op, and replaying it through render must give exactly the image.
    for (int i = 0; i < 25000; ++i)
        pic.PSet(float(i % 200), float((i / 200) % 100));
    EXPECT_LE(pic.log().size(), 20000u);
    EXPECT_EQ(pic.log().front().kind, K::Picture);
    QImage replay(200, 100, QImage::Format_RGB32);
    {
        QPainter p(&replay);
        pic.render(p, QRectF(0, 0, 200, 100));
    }
    EXPECT_EQ(replay, pic.image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureBoxTest, ARenderedPageCarriesNoTextFromPastThePicturesEdge)
{
    const QString shown = QStringLiteral("Shown"), below = QStringLiteral("Below"), right = QStringLiteral("Right");
    pic.setCurrentX(10);
    // Text starting inside and running over the bottom edge is kept on the page. Text starting at
    // y 100 or x 200, on the edges of the 200 by 100 picture, leaves nothing.
    pic.setCurrentY(80); // starts inside, runs over the bottom edge
    pic.Print(shown);
    pic.setCurrentX(10);
    pic.setCurrentY(100); // starts on the bottom edge
    pic.Print(below);
    pic.setCurrentX(200);
    pic.setCurrentY(10);
    pic.Print(right);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("edge.pdf"));
    {
        QPdfWriter pdf(file);
        QPainter painter(&pdf);
        pic.render(painter, QRectF(0, 0, 2000, 1000));
    }
    QProcess text;
    // pdftotext writes the PDF's text to standard output; the test waits up to 30 seconds for it.
    text.start(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains(shown)) << content.toStdString();
    EXPECT_FALSE(content.contains(below)) << content.toStdString();
    EXPECT_FALSE(content.contains(right)) << content.toStdString();
}

TEST_F(PictureBoxTest, CoordinatesBeyondThePixelRangeAreTheOverflowError)
{
    // NaN, infinity and values of 3e9 throw VbError before anything is logged and before the
    // current point moves.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(pic.Line(0, 0, nan, 10), vb::VbError);
    EXPECT_THROW(pic.Line(0, 0, 10, inf), vb::VbError);
    EXPECT_THROW(pic.Circle(0, 0, 3e9f), vb::VbError);
    EXPECT_THROW(pic.PSet(-3e9f, 0), vb::VbError);
    EXPECT_TRUE(pic.log().empty());
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
    // Far outside but within range is drawn (clipped) as usual.
    pic.Line(-1e7f, 50, 1e7f, 50);
    EXPECT_EQ(at(100, 50), qRgb(0, 0, 0));
}

} // namespace TEST_FILE

namespace TEST_FILE {

TEST_F(PictureBoxTest, MergePenOrsColoursWithThePictureAndRedrawsTheSame)
{
    // On a black ground, merge pen ORs each channel. The first box stays 0x801000. Where the
    // second overlaps, 0x80|0x01, 0x10|0xF0 and 0x00|0x0F give 0x81F00F. The copy-pen box then
    // replaces whatever lies under it.
    pic.setBackColor(QColor(0, 0, 0));
    pic.setDrawMode(DrawMode::MergePen);
    pic.Line(10, 10, 60, 60, QColor(0x80, 0x10, 0), LineKind::FilledBox);
    pic.Line(40, 40, 90, 90, QColor(0x01, 0xF0, 0x0F), LineKind::FilledBox);
    pic.setDrawMode(DrawMode::CopyPen);
    pic.Line(80, 80, 95, 95, QColor(0x20, 0, 0), LineKind::FilledBox);
    EXPECT_EQ(at(20, 20), qRgb(0x80, 0x10, 0));
    EXPECT_EQ(at(50, 50), qRgb(0x81, 0xF0, 0x0F));
    EXPECT_EQ(at(85, 85), qRgb(0x20, 0, 0)) << "copy pen paints over";
    // Each logged op keeps the draw mode it was drawn with, so a replay mixes colours the same
    // way.
    EXPECT_EQ(pic.log().at(1).drawMode, DrawMode::MergePen);
    EXPECT_EQ(pic.log().at(2).drawMode, DrawMode::CopyPen);

    // A printed page or a larger copy mixes the same colours.
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // At twice the size, page (100,100) is picture (50,50) and page (170,170) is picture
        // (85,85).
        pic.render(painter, QRectF(0, 0, 400, 200));
    }
    EXPECT_EQ(page.pixel(100, 100), qRgb(0x81, 0xF0, 0x0F));
    EXPECT_EQ(page.pixel(170, 170), qRgb(0x20, 0, 0));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("merged.pdf")));
    QPainter pdfPainter(&pdf);
    pic.render(pdfPainter, QRectF(0, 0, 400, 200));
    // end() returning true shows the merged drawing was written to the PDF without failure.
    EXPECT_TRUE(pdfPainter.end());
}

} // namespace TEST_FILE

namespace TEST_FILE {

TEST_F(PictureBoxTest, NotXorPenInvertsTheExclusiveOrOnScreenAndOnAPage)
{
    struct Case {
        QRgb under; // a box in copy pen
        QRgb over; // a box over it in not-xor pen
        QRgb mixed; // not (over xor under)
    };
    // Worked cases. 0x800080 xor 0xFF00FF is 0x7F007F, inverted 0x80FF80. White xor magenta is
    // 0x00FF00, inverted 0xFF00FF. Black xor 0x123456 leaves it unchanged, inverted 0xEDCBA9.
    const Case cases[] = {
        { qRgb(128, 0, 128), qRgb(255, 0, 255), qRgb(128, 255, 128) },
        { qRgb(255, 255, 255), qRgb(255, 0, 255), qRgb(255, 0, 255) },
        { qRgb(0, 0, 0), qRgb(0x12, 0x34, 0x56), qRgb(0xED, 0xCB, 0xA9) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.under << " under " << c.over);
        // Each case starts from a cleared picture, so earlier boxes do not mix in.
        pic.Cls();
        pic.Line(10, 10, 60, 60, QColor(c.under), LineKind::FilledBox);
        pic.setDrawMode(DrawMode::NotXorPen);
        pic.Line(20, 20, 40, 40, QColor(c.over), LineKind::FilledBox);
        pic.setDrawMode(DrawMode::CopyPen);
        EXPECT_EQ(at(30, 30), c.mixed);
        // (50,50) lies only in the under box, so it keeps that box's colour.
        EXPECT_EQ(at(50, 50), c.under);
        EXPECT_EQ(pic.log().back().drawMode, DrawMode::NotXorPen);

        // A printed page shows the band as the screen does.
        QImage page(400, 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            pic.render(painter, QRectF(0, 0, 400, 200));
        }
        // At double size, page (60,60) is the band's (30,30) and page (100,100) is the under box's
        // (50,50).
        EXPECT_EQ(page.pixel(60, 60), c.mixed);
        EXPECT_EQ(page.pixel(100, 100), c.under);

        // On a device much finer than the screen (a printer) the picture is
        // combined at a bounded resolution and scaled: the colours hold.
        QImage fine(pic.width() * 8, pic.height() * 8, QImage::Format_RGB32);
        fine.fill(Qt::white);
        {
            QPainter painter(&fine);
            pic.render(painter, QRectF(QPointF(0, 0), QSizeF(fine.size())));
        }
        // At eight times the size, pixel (240,240) is the band's (30,30).
        EXPECT_EQ(fine.pixel(30 * 8, 30 * 8), c.mixed);
        EXPECT_EQ(fine.pixel(50 * 8, 50 * 8), c.under);
    }
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("inverted.pdf")));
    QPainter pdfPainter(&pdf);
    pic.render(pdfPainter, QRectF(0, 0, 400, 200));
    EXPECT_TRUE(pdfPainter.end());
}

} // namespace TEST_FILE

namespace TEST_FILE {

// The picture as plain drawText paints its recorded operations afresh.
QImage paintedAfresh(const PictureBox& pic)
{
    // Renders the log into a new image the size of the picture, so it can be set against image().
    QImage fresh(pic.image().size(), QImage::Format_RGB32);
    QPainter p(&fresh);
    pic.render(p, QRectF(QPointF(0, 0), QSizeF(fresh.size())));
    return fresh;
}

// The picture's image against its drawing painted afresh.
::testing::AssertionResult likeAFreshPainting(const PictureBox& pic)
{
    // The image is converted to RGB32 so both sides have the same format before samePixels
    // compares them.
    return samePixels(paintedAfresh(pic), pic.image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureBoxTest, TextsDrawnAgainAndAgainGiveThePixelsOfTextDrawnAfresh)
{
    // 440 by 330 leaves room for four columns 105 pixels apart on two grounds: white above y 160,
    // yellow below, and a cyan column from x 330.
    pic.resize(440, 330);
    // Plain grounds (white above, yellow below with a cyan column), texts
    // straddling the two, texts over texts and texts past the edges. Each
    // text comes four times on each plain ground, so from the third time
    // it may be copied from what it gave before.
    pic.Line(0, 160, 439, 329, QColor(Qt::yellow), LineKind::FilledBox);
    pic.Line(330, 160, 439, 329, QColor(Qt::cyan), LineKind::FilledBox);
    const struct {
        vb::FontSpec font;
        QColor colour;
        QString text;
    } cases[] = {
        { { QStringLiteral("Verdana"), 8.25f, false, false, false }, Qt::black, QStringLiteral("0") },
        { { QStringLiteral("Verdana"), 8.25f, false, false, false }, Qt::red, QStringLiteral("1") },
        { { QStringLiteral("Arial"), 7, true, false, false }, Qt::blue, QStringLiteral("W") },
        { { QStringLiteral("Times New Roman"), 12, false, true, true }, QColor(0, 128, 0), QStringLiteral("fj") },
        { { QStringLiteral("Courier New"), 10, false, false, false }, QColor(128, 0, 128),
            QStringLiteral("Row Count") },
        { { QStringLiteral("Verdana"), 14, true, true, false }, Qt::darkGray, QString::fromUtf8("\xc3\x85g\xc3\xa9") },
    };
    const int count = int(std::size(cases));
    auto print = [&](int i, float x, float y) {
        pic.setFontSpec(cases[i].font);
        pic.setForeColor(cases[i].colour);
        pic.setCurrentX(x);
        pic.setCurrentY(y);
        pic.Print(cases[i].text, false);
    };
    // Each text is printed in 4 columns on both grounds, 8 times in all.
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < count; ++i)
            for (const float top : { 5.0f, 165.0f })
                print(i, float(10 + 105 * round), top + float(25 * i));
    // Tops at 152 make the texts straddle the yellow edge at 160.
    for (int i = 0; i < count; ++i)
        print(i, float(10 + 72 * i), 152); // over the edge of the yellow
    for (int i = 0; i < 2; ++i)
        print(i, 420, 100); // "1" over "0"
    // Texts past the left and right edges, three times each.
    for (int round = 0; round < 3; ++round) {
        print(4, -30, 320);
        print(0, 436, 60);
    }
    EXPECT_TRUE(likeAFreshPainting(pic));
    // Each text is still recorded where and as it was printed.
    EXPECT_EQ(pic.ops(K::Text).size(), size_t(count * 8 + count + 2 + 6));
    EXPECT_EQ(pic.ops(K::Text).back().p1, QPointF(436, 60));
}

TEST_F(PictureBoxTest, TextsRepaintedOverANewGroundTakeThatGround)
{
    pic.setFontSpec({ QStringLiteral("Verdana"), 10, true, false, false });
    // White comes twice, so a ground used before is set again after another.
    for (const QColor ground : { QColor(Qt::white), QColor(Qt::black), QColor(Qt::white), QColor(Qt::blue) }) {
        pic.setBackColor(ground);
        for (int i = 0; i < 3; ++i) {
            pic.setForeColor(Qt::yellow);
            pic.setCurrentX(float(10 + 30 * i));
            pic.setCurrentY(20);
            pic.Print(QStringLiteral("8"), false);
        }
        const QImage shown = pic.image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, paintedAfresh(pic)) << ground.name().toStdString();
        // (12,60) lies below the printed row at y 20, so it shows the ground just set. The whole
        // image also matches a fresh render of the log.
        EXPECT_EQ(shown.pixel(12, 60), ground.rgb());
    }
}

TEST_F(PictureBoxTest, PolylineIsOneOperationThroughItsPoints)
{
    // At two pixels a unit, the points land at (20,20), (60,20), (60,60) and (120,60). (40,20),
    // (60,40) and (100,60) lie on the three legs, while points between the legs stay white.
    pic.setScale(0, 0, 100, 50); // two pixels a unit
    pic.setForeColor(Qt::red);
    const std::vector<QPointF> points { { 10, 10 }, { 30, 10 }, { 30, 30 }, { 60, 30 } };
    pic.Polyline(points);
    // The whole path is one log entry, with p1 and p2 its first and last points, and the current
    // point ends on the last.
    ASSERT_EQ(pic.log().size(), 1u);
    const auto& op = pic.log()[0];
    EXPECT_EQ(op.kind, K::Polyline);
    EXPECT_EQ(op.points, points);
    EXPECT_EQ(op.p1, QPointF(10, 10));
    EXPECT_EQ(op.p2, QPointF(60, 30));
    EXPECT_EQ(op.colour, QColor(Qt::red));
    EXPECT_FLOAT_EQ(pic.CurrentX(), 60);
    EXPECT_FLOAT_EQ(pic.CurrentY(), 30);
    const struct {
        int x, y;
        QRgb colour;
    } pixels[] = {
        { 40, 20, qRgb(255, 0, 0) }, // first leg
        { 60, 40, qRgb(255, 0, 0) }, // second, downwards
        { 100, 60, qRgb(255, 0, 0) }, // third
        { 40, 40, qRgb(255, 255, 255) }, // no closing line
        { 90, 40, qRgb(255, 255, 255) },
    };
    for (const auto& p : pixels)
        EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Too few points draw nothing; a dotted style and wide pen are kept.
    pic.Polyline({ { 5, 5 } });
    EXPECT_EQ(pic.log().size(), 1u);
    // Width 3 and style 2 are kept in the next polyline's op.
    pic.setDrawWidth(3);
    pic.setDrawStyle(2);
    pic.Polyline(points, QColor(Qt::blue));
    EXPECT_EQ(pic.log().back().width, 3);
    EXPECT_EQ(pic.log().back().style, 2);
    EXPECT_EQ(pic.log().back().colour, QColor(Qt::blue));
}

TEST_F(PictureBoxTest, FilledPolygonFillsItsInsideWithoutAnOutline)
{
    pic.setForeColor(Qt::black);
    // Blue ground. At x 100 the long side is at y 10 + 80 × 80/100 = 74, so (100,30) is above it
    // and stays blue, and (130,90) is right of the triangle.
    pic.Line(0, 0, 199, 99, QColor(Qt::blue), LineKind::FilledBox);
    // A triangle, its long side falling from (20, 10) to (120, 90).
    pic.FilledPolygon({ { 20, 10 }, { 120, 90 }, { 20, 90 } }, QColor(Qt::yellow));
    const auto& op = pic.log().back();
    EXPECT_EQ(op.kind, K::FilledPolygon);
    EXPECT_EQ(op.points.size(), 3u);
    EXPECT_EQ(at(40, 80), qRgb(255, 255, 0));
    EXPECT_EQ(at(100, 30), qRgb(0, 0, 255)); // above the long side
    EXPECT_EQ(at(130, 90), qRgb(0, 0, 255));
    // Merge pen mixes it in, on screen and on a replay alike.
    pic.setDrawMode(DrawMode::MergePen);
    pic.FilledPolygon({ { 150, 10 }, { 190, 10 }, { 190, 50 }, { 150, 50 } }, QColor(Qt::red));
    EXPECT_EQ(at(170, 30), qRgb(255, 0, 255));
    EXPECT_EQ(paintedAfresh(pic).pixel(170, 30), qRgb(255, 0, 255));
    // A vertex at 3e9 throws VbError, as the other drawing calls do.
    EXPECT_THROW(pic.FilledPolygon({ { 0, 0 }, { 3e9f, 0 }, { 0, 5 } }), vb::VbError);
}

TEST_F(PictureBoxTest, FiguresDrawnAgainAndAgainGiveThePixelsOfFiguresDrawnAfresh)
{
    // Drawing units of 1.2 by 16/15 pixels, so radii fall between pixels; a
    // ground of two colours; each figure at several centres, the last ones
    // crossing the picture's edges.
    pic.resize(480, 320);
    // 400 by 300 units on 480 by 320 pixels gives 1.2 pixels a unit across and 16/15 down. The
    // cyan box gives the lower half a second ground.
    pic.setScale(0, 0, 400, 300);
    pic.Line(0, 150, 399, 299, QColor(Qt::cyan), LineKind::FilledBox);
    const struct {
        PictureOp::Kind kind;
        float radius, aspect, start, end;
        int width, style, fillStyle;
        QColor colour, fill;
    } figures[] = {
        { K::Circle, 4, 0.28f, 0, 0, 1, 0, 0, QColor(0, 0, 255), QColor(0, 0, 255) }, // a flat disc
        { K::Circle, 200, 0.28f, 0, 0, 1, 0, 0, QColor(0, 128, 128), QColor(0, 128, 128) },
        { K::Circle, 150, 0.28f, 0, 0, 1, 4, 1, QColor(0, 0, 128), QColor() }, // dash-dot-dot ring
        { K::Circle, 90, 0.28f, 0, 0, 1, 1, 1, QColor(200, 0, 0), QColor() }, // dashed
        { K::Circle, 33, 1, 0, 0, 1, 2, 1, QColor(0, 100, 0), QColor() }, // dotted
        { K::Circle, 21, 1, 0, 0, 1, 0, 0, QColor(0, 0, 0), QColor(255, 255, 0) }, // outlined disc
        { K::Circle, 12, 1.5f, 0, 0, 3, 0, 1, QColor(128, 0, 128), QColor() }, // wide pen, tall
        { K::Circle, 2.5f, 1, 0, 0, 1, 0, 0, QColor(255, 0, 0), QColor(255, 0, 0) }, // a small dot
        { K::Arc, 200, 0.28f, -0.0174f, -0.1047f, 1, 0, 0, QColor(0, 128, 0), QColor(0, 128, 0) }, // pie
        { K::Arc, 80, 1, -5.4f, -1.66f, 1, 0, 0, QColor(0, 0, 0), QColor(255, 0, 255) }, // pie past 0
        { K::Arc, 300, 0.075f, -2.8f, -4.1f, 1, 0, 1, QColor(0, 0, 255), QColor() }, // pie outline
        { K::Arc, 40, 1, 0.5f, 2.5f, 1, 3, 1, QColor(100, 50, 0), QColor() }, // dash-dot arc
        { K::Arc, 40, 1, -0.5f, 2.5f, 1, 0, 1, QColor(100, 50, 0), QColor() }, // one radius
    };
    // Fractional centres, and centres near the corners at (5,5) and (395,290), put figures between
    // pixels and across the edges.
    const QPointF centres[] = { { 100, 60 }, { 230.5f, 170.25f }, { 120, 230 }, { 5, 5 }, { 395, 290 } };
    size_t drawn = 0;
    for (const QPointF& c : centres) {
        for (const auto& f : figures) {
            pic.setDrawWidth(f.width);
            pic.setDrawStyle(f.style);
            pic.setFillStyle(f.fillStyle);
            // An invalid fill colour leaves the previous figure's fill colour in force.
            if (f.fill.isValid())
                pic.setFillColor(f.fill);
            if (f.kind == K::Circle)
                pic.Circle(float(c.x()), float(c.y()), f.radius, f.colour, f.aspect);
            else
                pic.Arc(float(c.x()), float(c.y()), f.radius, f.colour, f.start, f.end, f.aspect);
            ++drawn;
            EXPECT_EQ(pic.log().back().kind, f.kind);
            EXPECT_EQ(pic.log().back().p1, c);
            EXPECT_EQ(pic.log().back().colour, f.colour);
        }
    }
    // 13 figures at 5 centres give 65 ops, plus the cyan ground box.
    EXPECT_EQ(pic.log().size(), drawn + 1);
    EXPECT_TRUE(likeAFreshPainting(pic));
    const QImage shown = pic.image().convertToFormat(QImage::Format_RGB32);
    int ringPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ringPixels += shown.pixel(x, y) == qRgb(0, 0, 128);
    // Counting navy pixels shows the dash-dot-dot ring was drawn, so the comparison above was not
    // between two blank images.
    EXPECT_GT(ringPixels, 500); // the rings are there, not a blank picture twice
}

TEST_F(PictureBoxTest, LinesAndBoxesGiveThePixelsOfLinesAndBoxesDrawnAfresh)
{
    // Across, down and back the other way, at the picture's edges and past
    // them, outlined, filled, hatched, dashed, wide and merged, in drawing
    // units of 1.2 by 16/15 pixels.
    pic.resize(480, 320);
    // Same scale and two-colour ground as the figures test.
    pic.setScale(0, 0, 400, 300);
    pic.Line(0, 150, 399, 299, QColor(Qt::cyan), LineKind::FilledBox);
    const struct {
        float x1, y1, x2, y2;
        LineKind kind;
        int width, style, fillStyle;
        DrawMode mode;
    } shapes[] = {
        { 10, 10, 200, 10, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 200, 20, 10, 20, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 30, 5, 30, 250, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 40, 250, 40, 5, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 0, 0, 399, 0, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 399.9f, 0, 399.9f, 299.9f, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { -20, 100, 450, 100, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 50, 60, 120, 90, LineKind::Line, 1, 0, 1, DrawMode::CopyPen },
        { 60, 30, 260, 30, LineKind::Line, 1, 2, 1, DrawMode::CopyPen },
        { 60, 40, 260, 40, LineKind::Line, 3, 0, 1, DrawMode::CopyPen },
        { 60, 50, 260, 50, LineKind::Line, 1, 0, 1, DrawMode::MergePen },
        { 70, 70, 150, 120, LineKind::Box, 1, 0, 1, DrawMode::CopyPen },
        { 250, 200, 160, 130, LineKind::Box, 1, 0, 0, DrawMode::CopyPen },
        { 300, 140, 380, 180, LineKind::Box, 1, 0, 4, DrawMode::CopyPen },
        { 200, 60, 260, 100, LineKind::Box, 1, 1, 1, DrawMode::CopyPen },
        { 270, 60, 330, 100, LineKind::Box, 2, 0, 1, DrawMode::CopyPen },
        { 350, 250, 420, 320, LineKind::Box, 1, 0, 0, DrawMode::CopyPen },
        { 20, 260, 90, 290, LineKind::FilledBox, 1, 0, 1, DrawMode::CopyPen },
        { 150, 290, 100, 255, LineKind::FilledBox, 1, 0, 1, DrawMode::CopyPen },
        { 380, -10, 420, 20, LineKind::FilledBox, 1, 0, 1, DrawMode::CopyPen },
        { 5, 140, 200, 160, LineKind::FilledBox, 1, 0, 1, DrawMode::MergePen },
    };
    int n = 0;
    for (const auto& shape : shapes) {
        pic.setDrawWidth(shape.width);
        pic.setDrawStyle(shape.style);
        pic.setFillStyle(shape.fillStyle);
        pic.setFillColor(QColor(255, 200, 0));
        pic.setDrawMode(shape.mode);
        // Hues step by 37 degrees, so neighbouring shapes differ in colour. Shape 0 has hue 0, and
        // shape 11, the first box, has hue 37 × 11 mod 360 = 47.
        const QColor colour = QColor::fromHsv((37 * n++) % 360, 255, 160);
        pic.Line(shape.x1, shape.y1, shape.x2, shape.y2, colour, shape.kind);
        EXPECT_EQ(pic.log().back().p1, QPointF(shape.x1, shape.y1));
        EXPECT_EQ(pic.log().back().p2, QPointF(shape.x2, shape.y2));
        EXPECT_EQ(pic.log().back().colour, colour);
    }
    // Back to copy pen, so merge mode does not carry into later drawing.
    pic.setDrawMode(DrawMode::CopyPen);
    EXPECT_TRUE(likeAFreshPainting(pic));
    // Both ends of a line and all four corners of a box are drawn.
    const QRgb first = QColor::fromHsv(0, 255, 160).rgb(), box = QColor::fromHsv(37 * 11 % 360, 255, 160).rgb();
    // The first line, (10,10) to (200,10) in units, ends at pixel x 12 and x 240 on row 11, since
    // 10 × 16/15 ≈ 10.7. The box from (70,70) to (150,120) has corners at pixels (84,75) and
    // (180,128).
    EXPECT_EQ(at(12, 11), first);
    EXPECT_EQ(at(240, 11), first);
    EXPECT_EQ(at(84, 75), box);
    EXPECT_EQ(at(180, 128), box);
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts Paint events and returns false, so each one still reaches the widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(PictureBoxTest, DrawingAfterARepaintIsRepaintedToo)
{
    // Many operations ask for one repaint; once it has come, the next
    // drawing asks again, so every drawing reaches the screen.
    PaintCounter counter;
    // The widget is shown and exposed, and pending events handled, before counting starts, so
    // later paints come from drawing.
    pic.installEventFilter(&counter);
    pic.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pic));
    QCoreApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
        const int before = counter.paints;
        // Five lines in a round may be merged into one repaint, and up to ten event-loop turns are
        // allowed for it to arrive. The later rounds check that a new repaint is asked for after
        // one has been delivered.
        for (int i = 0; i < 5; ++i)
            pic.Line(10, float(10 + 10 * i), 100, float(10 + 10 * i), QColor(Qt::red));
        for (int turn = 0; turn < 10 && counter.paints == before; ++turn)
            QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, before) << "round " << round;
    }
    // Cls on its own must also bring a repaint.
    pic.Cls();
    const int beforeCls = counter.paints;
    for (int turn = 0; turn < 10 && counter.paints == beforeCls; ++turn)
        QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, beforeCls);
}

} // namespace TEST_FILE

// A picture off screen lets its image go and paints its log again when it is
// shown or asked for its image: what it shows is what it showed before.
#include "platform/PictureBox.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace TEST_FILE {

using vb::DrawMode;
using vb::LineKind;
using vb::PictureBox;

namespace {

constexpr QSize PictureSize(240, 120);

using Drawing = std::function<void(PictureBox&)>;

struct DrawingCase {
    const char* name;
    Drawing draw;
};

void printAt(PictureBox& pic, float x, float y, const QString& text, const QColor& colour)
{
    pic.setForeColor(colour);
    pic.setCurrentX(x);
    pic.setCurrentY(y);
    pic.Print(text, false);
}

// Drawings that each could come back wrong: every kind of operation with
// pens, styles and fills; texts painted often enough to be copied from their
// first pixels, over plain and mixed grounds; colours combined with what lies
// under them; a background picture; a back colour of its own.
const std::vector<DrawingCase>& drawingCases()
{
    static const std::vector<DrawingCase> cases = {
        { "shapes",
            [](PictureBox& pic) {
                pic.setScale(0, 0, 120, 60); // two pixels a unit
                pic.Line(2, 2, 60, 30, QColor(Qt::red));
                pic.setDrawStyle(1);
                pic.Line(2, 40, 110, 40, QColor(Qt::blue));
                pic.setDrawStyle(0);
                pic.setFillStyle(4);
                pic.setFillColor(QColor(0, 128, 0));
                pic.Line(70, 5, 110, 30, QColor(Qt::black), LineKind::Box);
                pic.setFillStyle(0);
                pic.setDrawWidth(3);
                pic.Circle(30, 30, 12, QColor(Qt::magenta), 0.5f);
                pic.Arc(90, 45, 10, QColor(Qt::darkCyan), -0.5f, -2.5f);
                pic.Polyline({ { 5, 55 }, { 40, 48 }, { 60, 58 } }, QColor(Qt::darkYellow));
                pic.setDrawWidth(5);
                pic.PSet(115, 55, QColor(Qt::darkRed));
                pic.FilledPolygon({ { 45, 2 }, { 55, 12 }, { 40, 12 } }, QColor(Qt::gray));
            } },
        { "texts over plain and mixed grounds",
            [](PictureBox& pic) {
                pic.Line(0, 60, 239, 119, QColor(Qt::yellow), LineKind::FilledBox);
                pic.setFontSpec({ QStringLiteral("Verdana"), 10, true, false, false });
                for (int round = 0; round < 4; ++round) {
                    printAt(pic, float(5 + 55 * round), 10, QStringLiteral("Row"), Qt::black);
                    printAt(pic, float(5 + 55 * round), 80, QStringLiteral("Row"), Qt::black);
                    printAt(pic, float(5 + 55 * round), 52, QStringLiteral("Edge"), Qt::red);
                }
            } },
        { "not-xor band over coloured boxes",
            [](PictureBox& pic) {
                pic.Line(10, 10, 120, 100, QColor(128, 0, 128), LineKind::FilledBox);
                pic.Line(100, 20, 200, 90, QColor(0x12, 0x34, 0x56), LineKind::FilledBox);
                pic.setDrawMode(DrawMode::NotXorPen);
                pic.Line(0, 40, 239, 70, QColor(255, 0, 255), LineKind::FilledBox);
                pic.setDrawMode(DrawMode::CopyPen);
            } },
        { "merge pen over merge pen",
            [](PictureBox& pic) {
                pic.setBackColor(QColor(0, 0, 0));
                pic.setDrawMode(DrawMode::MergePen);
                pic.Line(10, 10, 100, 100, QColor(0x80, 0x10, 0), LineKind::FilledBox);
                pic.Line(50, 50, 150, 110, QColor(0x01, 0xF0, 0x0F), LineKind::FilledBox);
                pic.setDrawMode(DrawMode::CopyPen);
            } },
        { "background picture under the drawing",
            [](PictureBox& pic) {
                QImage ground(160, 90, QImage::Format_RGB32);
                for (int y = 0; y < ground.height(); ++y)
                    for (int x = 0; x < ground.width(); ++x)
                        ground.setPixel(x, y, qRgb(x, y * 2, (x + y) % 256));
                pic.setPicture(ground);
                pic.Line(0, 0, 239, 119, QColor(Qt::white));
                printAt(pic, 30, 30, QStringLiteral("Over the picture"), Qt::black);
            } },
        { "back colour of its own",
            [](PictureBox& pic) {
                pic.setBackColor(QColor(0, 0, 128));
                printAt(pic, 12, 40, QStringLiteral("White on blue"), Qt::white);
            } },
    };
    return cases;
}

// A band in not-xor pen: what it gives depends on every pixel under it.
void drawBand(PictureBox& pic)
{
    pic.setDrawMode(DrawMode::NotXorPen);
    pic.Line(0, 30, 239, 85, QColor(0x40, 0xC0, 0x20), LineKind::FilledBox);
    pic.setDrawMode(DrawMode::CopyPen);
}

// A shown window holding a picture; hiding the window hides the picture.
class PictureWindow {
public:
    PictureWindow()
        : picture_(new PictureBox(&window_))
    {
        window_.resize(PictureSize + QSize(20, 20));
        picture_->resize(PictureSize);
        window_.show();
    }
    PictureBox& operator*() { return *picture_; }
    PictureBox* operator->() { return picture_; }
    void hide() { window_.hide(); }
    void show() { window_.show(); }

private:
    QWidget window_;
    PictureBox* picture_;
};

// What the widget paints on screen.
QImage onScreen(PictureBox& pic)
{
    return pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnOnScreen(const Drawing& draw)
{
    PictureWindow reference;
    draw(*reference);
    return reference->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(PictureOffScreen, AHiddenPictureLetsItsImageGoAndShowsTheSamePixelsAgain)
{
    for (const DrawingCase& c : drawingCases()) {
        SCOPED_TRACE(c.name);
        PictureWindow pic;
        c.draw(*pic);
        const QImage before = onScreen(*pic);
        ASSERT_EQ(before, drawnOnScreen(c.draw));
        ASSERT_TRUE(pic->holdsImage());
        pic.hide();
        EXPECT_FALSE(pic->holdsImage());
        pic.show();
        EXPECT_EQ(onScreen(*pic), before);
        EXPECT_TRUE(pic->holdsImage());
        EXPECT_EQ(pic->image().convertToFormat(QImage::Format_RGB32), before);
    }
}

TEST(PictureOffScreen, DrawingWhileHiddenShowsAsDrawingOnScreenDoes)
{
    for (const DrawingCase& c : drawingCases()) {
        SCOPED_TRACE(c.name);
        // Half drawn on screen, the band over it drawn while hidden.
        PictureWindow pic;
        c.draw(*pic);
        pic.hide();
        drawBand(*pic);
        EXPECT_FALSE(pic->holdsImage()) << "drawing off screen only joins the log";
        pic.show();
        const QImage expected = drawnOnScreen([&](PictureBox& p) {
            c.draw(p);
            drawBand(p);
        });
        EXPECT_EQ(onScreen(*pic), expected);

        // All of it drawn while hidden, after a Cls there.
        PictureWindow other;
        other->Line(0, 0, 200, 100, QColor(Qt::green), LineKind::FilledBox);
        other.hide();
        other->Cls();
        c.draw(*other);
        EXPECT_FALSE(other->holdsImage());
        other.show();
        EXPECT_EQ(onScreen(*other), drawnOnScreen(c.draw));
    }
}

TEST(PictureOffScreen, AnAnimationDrawnWhileHiddenComesBackWhole)
{
    // Past the longest log the picture keeps its drawing as one image.
    const Drawing animate = [](PictureBox& pic) {
        for (int i = 0; i < 20500; ++i)
            pic.PSet(float(i % 240), float((i / 240) % 120), QColor(qRgb(i % 256, (i / 256) % 256, 90)));
    };
    PictureWindow pic;
    pic->Line(0, 0, 100, 100, QColor(Qt::red));
    pic.hide();
    animate(*pic);
    pic.show();
    EXPECT_EQ(onScreen(*pic), drawnOnScreen([&](PictureBox& p) {
        p.Line(0, 0, 100, 100, QColor(Qt::red));
        animate(p);
    }));
}

TEST(PictureOffScreen, AHiddenPicturesImageIsItsDrawingAndLeavesItWithoutOne)
{
    const DrawingCase& band = drawingCases().at(2);
    PictureWindow pic;
    band.draw(*pic);
    pic.hide();
    const QImage copy = pic->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copy, drawnOnScreen(band.draw));
    EXPECT_FALSE(pic->holdsImage());
}

// Where painting the log would not give the image again, the hidden picture
// keeps it; a Cls makes the log whole again.
TEST(PictureOffScreen, APictureWhoseLogNoLongerPaintsItsImageKeepsIt)
{
    const struct {
        const char* name;
        std::function<void(PictureBox&)> spoil;
    } cases[] = {
        { "cut by a resize and grown again",
            [](PictureBox& pic) {
                pic.resize(100, 50);
                pic.resize(PictureSize);
            } },
        { "log cleared", [](PictureBox& pic) { pic.clearLog(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureWindow pic;
        pic->Line(0, 0, 200, 100, QColor(Qt::blue), LineKind::FilledBox);
        c.spoil(*pic);
        const QImage before = onScreen(*pic);
        pic.hide();
        EXPECT_TRUE(pic->holdsImage());
        pic.show();
        EXPECT_EQ(onScreen(*pic), before);
        EXPECT_EQ(before.pixel(50, 25), qRgb(0, 0, 255));

        pic->Cls();
        pic->Line(0, 0, 200, 100, QColor(Qt::blue), LineKind::FilledBox);
        pic.hide();
        EXPECT_FALSE(pic->holdsImage());
    }
    // Cut, the drawing stays cut: it does not come back from the log.
    PictureWindow pic;
    pic->Line(0, 0, 200, 100, QColor(Qt::blue), LineKind::FilledBox);
    pic->resize(100, 50);
    pic->resize(PictureSize);
    EXPECT_EQ(onScreen(*pic).pixel(150, 80), qRgb(255, 255, 255));
}

TEST(PictureOffScreen, AHiddenPictureNeverDrawnOnMakesNoImageUntilAsked)
{
    PictureBox pic;
    pic.setBackColor(QColor(10, 20, 30));
    pic.resize(300, 40);
    pic.resize(PictureSize);
    EXPECT_FALSE(pic.holdsImage());
    const QImage blank = pic.image();
    EXPECT_EQ(blank.size(), PictureSize);
    EXPECT_EQ(blank.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(blank.pixel(239, 119), qRgb(10, 20, 30));
}

TEST(PictureOffScreen, ShownPicturesUsedLongestAgoLetTheirImagesGo)
{
    // As a tour through the topics leaves them: each window's picture shown,
    // drawn in turn, then covered by the next.
    const int count = 12;
    std::vector<std::unique_ptr<PictureWindow>> windows;
    const auto colour = [](int i) { return QColor(20 * i, 255 - 20 * i, 100); };
    for (int i = 0; i < count; ++i) {
        windows.push_back(std::make_unique<PictureWindow>());
        PictureBox& pic = **windows.back();
        pic.Line(10, 10, 100, 60, colour(i), LineKind::FilledBox);
        printAt(pic, 120, 20, QString::number(i), Qt::black);
    }
    EXPECT_FALSE((*windows.front())->holdsImage());
    EXPECT_TRUE((*windows.back())->holdsImage());
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QImage shown = onScreen(**windows[size_t(i)]);
        EXPECT_EQ(shown.pixel(50, 30), colour(i).rgb());
        EXPECT_EQ(shown, drawnOnScreen([&](PictureBox& p) {
            p.Line(10, 10, 100, 60, colour(i), LineKind::FilledBox);
            printAt(p, 120, 20, QString::number(i), Qt::black);
        }));
    }
}

} // namespace TEST_FILE

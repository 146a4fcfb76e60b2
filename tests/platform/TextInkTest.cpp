// Which texts the overlap check takes for two texts over each other: the
// passes over every window trust it to pass over what the student cannot see
// as two texts, and to find every other pair.
#include "tests/support/TextInk.h"

#include "platform/PictureBox.h"

#include <QColor>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Draws text at (x, y) in the given colour; white on the white background set below wipes earlier
// text.
void print(vb::PictureBox& pic, float x, float y, const QString& text, QColor colour = Qt::black)
{
    pic.setForeColor(colour);
    pic.setCurrentX(x);
    pic.setCurrentY(y);
    pic.Print(text);
}

// One drawing and the overlaps it must give, each written as "first over second".
struct OverlapCase {
    const char* name;
    std::function<void(vb::PictureBox&)> draw;
    QStringList found;
};

TEST(TextInkTest, TextsOverEachOtherAreFoundUnlessWipedCoveredOrRedrawn)
{
    const OverlapCase cases[] = {
        { "apart",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                print(pic, 100, 10, "5678");
            },
            {} },
        { "over",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                // The second text starts 10 across and 2 down from the first, so the two overlap.
                print(pic, 20, 12, "5678");
            },
            { "1234 over 5678" } },
        { "drawn again",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                // The same text at the same place in another colour counts as one text redrawn,
                // not two.
                print(pic, 10, 10, "1234", Qt::red);
            },
            {} },
        { "drawn again longer",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "31");
                // A longer text from the same start over a shorter one is also taken as a redraw.
                print(pic, 10, 10, "31.3651");
            },
            {} },
        { "wiped, then another there",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                // White on white wipes the first text, so the next one has nothing to overlap.
                print(pic, 10, 10, "1234", Qt::white);
                print(pic, 12, 10, "5678");
            },
            {} },
        { "covered by a filled box, then another there",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                pic.Line(5, 5, 150, 40, QColor(Qt::white), vb::LineKind::FilledBox);
                print(pic, 12, 10, "5678");
            },
            {} },
        { "half covered by a filled box",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                // A box reaching only to x = 20 leaves part of "1234" showing, so the overlap is
                // still found.
                pic.Line(5, 5, 20, 40, QColor(Qt::white), vb::LineKind::FilledBox);
                print(pic, 12, 10, "5678");
            },
            { "1234 over 5678" } },
        { "wiped after the other is drawn",
            [](vb::PictureBox& pic) {
                print(pic, 10, 10, "1234");
                print(pic, 20, 12, "5678");
                // Wiping after the second text is drawn also removes the pair.
                print(pic, 10, 10, "1234", Qt::white);
            },
            {} },
        { "over each other past the picture's edge",
            [](vb::PictureBox& pic) {
                // Both texts start past the 200-wide picture, so nothing of them shows and no
                // overlap counts.
                print(pic, 250, 10, "1234");
                print(pic, 260, 12, "5678");
            },
            {} },
    };
    for (const OverlapCase& c : cases) {
        vb::PictureBox pic;
        pic.resize(200, 100);
        // The white background matches the white the cases use to wipe and cover text.
        pic.setBackColor(Qt::white);
        c.draw(pic);
        QStringList found;
        for (const TextOverlap& overlap : overlappingTexts(pic))
            found << overlap.first->text + QStringLiteral(" over ") + overlap.second->text;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

} // namespace

} // namespace TEST_FILE

// The five diagrams of the Computer Systems window, read from the recorded
// operations: label boxes, placed texts, layers, networks and exchanges.
#include "tests/topics/hardware/SystemsTestSupport.h"

#include "common/Colours.h"

#include <cmath>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// Tolerance of 0.01 in recorded units. Callers scale expected y values by drawn::TopicScale before
// comparing.
bool near(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

// One expected text: its sub-topic, its place in picture units, its palette colour and its font.
struct PlacedCase {
    int subTopic;
    int x, y;
    const char* text;
    int colour;
    float fontSize; // the size passed plus one
    bool bold, underline;
};

class SystemsTextTest : public SystemsTest, public ::testing::WithParamInterface<PlacedCase> { };

TEST_P(SystemsTextTest, PrintsTheTextAtItsPlaceInItsStyle)
{
    const PlacedCase& c = GetParam();
    open(c.subTopic);
    // drawn::textAt looks up the text at (x, y) in picture units. The ASSERT ends the case when
    // nothing was printed there.
    const auto found = drawn::textAt(picture(), c.x, c.y);
    ASSERT_TRUE(found) << c.text;
    const vb::PictureOp& op = *found;
    EXPECT_EQ(op.text, QString::fromUtf8(c.text));
    EXPECT_EQ(op.colour, paletteColour(c.colour)) << c.text;
    EXPECT_FLOAT_EQ(op.font.size, c.fontSize) << c.text;
    EXPECT_EQ(op.font.bold, c.bold) << c.text;
    EXPECT_EQ(op.font.underline, c.underline) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, SystemsTextTest,
    ::testing::Values(PlacedCase { 0, 10, 175, "Typical data entry methods.", 1, 8, false, true },
        PlacedCase { 0, 10, 190, "Keyboard.", 1, 8, false, false },
        PlacedCase { 0, 10, 256, "Magnetic Ink Character Recognition (cheques).", 1, 8, false, false },
        PlacedCase { 0, 10, 311, "Voltage, temperature and proximity detectors.", 1, 8, false, false },
        PlacedCase { 0, 510, 195, "Typical data output.", 4, 8, false, true },
        PlacedCase { 0, 510, 285, "Hydraulics.", 4, 8, false, false },
        PlacedCase { 1, 10, 20, "Single PC Operating System.", 0, 8, false, true },
        PlacedCase { 1, 10, 107, "Handling Errors.", 0, 8, false, false },
        PlacedCase { 1, 10, 119, "Time and Date Functions.", 0, 9, false, false },
        PlacedCase { 1, 480, 35, "As for single PC plus:", 0, 8, false, false },
        PlacedCase { 1, 480, 119, "System Maintenance Recording.", 0, 8, false, false },
        PlacedCase { 3, 360, 15, "Wide Area Network.", 5, 11, true, true },
        PlacedCase { 3, 345, 125, "Telephone", 9, 9, true, false },
        PlacedCase { 4, 272, 40, "National Central Network", 2, 8, true, false },
        PlacedCase { 4, 470, 80, "Other Telecom Operators", 5, 8, true, false },
        PlacedCase { 4, 454, 92, "e.g. cable and fibre network companies.", 5, 8, false, false },
        PlacedCase { 4, 454, 128, "enabling the huge growth in Broadband.", 5, 8, false, false },
        PlacedCase { 4, 234, 81, "J Tesdale", 12, 7, false, false },
        PlacedCase { 4, 654, 241, "-Quillmere-", 12, 7, false, false }));

TEST_F(SystemsTest, TheDataEntryAndOutputListsRunDownTheirColumns)
{
    open(0);
    // Items are counted by column x and colour. Underlined headings in the same columns are left
    // out, leaving 12 entries at x 10 and 6 outputs at x 510.
    int entries = 0, outputs = 0;
    for (const auto& op : picture()->ops(Kind::Text)) {
        if (near(op.p1.x(), 10) && op.colour == paletteColour(1) && !op.font.underline)
            ++entries;
        if (near(op.p1.x(), 510) && op.colour == paletteColour(4) && !op.font.underline)
            ++outputs;
    }
    EXPECT_EQ(entries, 12);
    EXPECT_EQ(outputs, 6);
    // Entries stand 11 apart from y 190, so k 11 is y 311, the last entry in the table. value_or
    // gives an empty op where nothing stands, which fails the check.
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(drawn::textAt(picture(), 10, 190 + 11 * k).value_or(vb::PictureOp {}).text.isEmpty()) << k;
}

TEST_F(SystemsTest, TheHardDiskBoxIsGreenWithWhiteLines)
{
    open(0);
    bool filled = false;
    // A green box with its corner at (295, 15) in picture units; y is scaled to match the
    // recording.
    for (const auto& op : picture()->ops(Kind::FilledBox))
        if (near(op.p1.x(), 295) && near(op.p1.y(), 15 * drawn::TopicScale) && op.colour == paletteColour(2))
            filled = true;
    EXPECT_TRUE(filled);
    for (const char* line : { "External", "Memory (Hard Disk)" }) {
        const auto texts = drawn::textsContaining(picture(), QString::fromUtf8(line));
        ASSERT_FALSE(texts.isEmpty()) << line;
        bool white = false;
        // white is taken from the last op with exactly this text, so if a later copy has another
        // style, the check fails.
        for (const auto& op : picture()->ops(Kind::Text))
            if (op.text == QString::fromUtf8(line))
                white = op.colour == paletteColour(15) && op.font.bold;
        EXPECT_TRUE(white) << line;
    }
}

TEST_F(SystemsTest, TheOperatingSystemLayersAreDrawnLargestFirst)
{
    open(1);
    struct Layer {
        float radius, aspect;
        QColor fill;
    };
    const Layer layers[] = {
        { 360, 0.9f, QColor(150, 250, 200) },
        { 260, 0.9f, QColor(50, 250, 250) },
        { 180, 0.5f, QColor(192, 192, 192) },
    };
    std::vector<vb::PictureOp> circles;
    // Only circles centred at (355, 305) are kept, in drawing order. Index 0 must therefore be the
    // largest, radius 360, and the greys come last.
    for (const auto& op : picture()->ops(Kind::Circle))
        if (near(op.p1.x(), 355) && near(op.p1.y(), 305 * drawn::TopicScale))
            circles.push_back(op);
    ASSERT_EQ(circles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(circles[i].radius, layers[i].radius);
        EXPECT_FLOAT_EQ(circles[i].aspect, layers[i].aspect);
        EXPECT_TRUE(circles[i].filled);
        EXPECT_EQ(circles[i].fillColour, layers[i].fill) << i;
        EXPECT_EQ(circles[i].colour, paletteColour(8));
    }
    // Nothing drawn afterwards fills by accident.
    EXPECT_EQ(picture()->FillStyle(), 1);
}

TEST_F(SystemsTest, TheWideAreaNetworkJoinsThreeCaptionedNetworks)
{
    open(3);
    const struct {
        const char* city;
        int colour;
    } cities[] = { { "London", 12 }, { "Tokyo", 6 }, { "New York", 4 } };
    for (const auto& city : cities) {
        int found = 0;
        // Each city name must appear exactly once in its own colour. A second copy, or a copy in
        // the wrong colour, gives a count other than 1.
        for (const auto& op : picture()->ops(Kind::Text))
            if (op.text == QString::fromUtf8(city.city) && op.colour == paletteColour(city.colour))
                ++found;
        EXPECT_EQ(found, 1) << city.city;
    }
}

TEST_F(SystemsTest, EachNetworkDrawsItsComputersAndCabling)
{
    // open returns the window so that NetworkType can be read. The table's order must match the
    // order the window steps through as Trigger_Click(0) is pressed at the end of each pass.
    ComputerSystems& window = open(2);
    struct NetworkCase {
        const char* title;
        int titleX, titleY;
        std::vector<const char*> captions;
        bool printer;
    };
    const NetworkCase networks[] = {
        { "Star Local Area Network.", 260, 295,
            { "Central Server", "Work Station 1.", "Work Station 2.", "Work Station 3.", "Work Station 4.",
                "Work Station 5." },
            false },
        { "Bus Local Area Network.", 395, 167,
            { "File Server.", "Work Station 1.", "Work Station 2.", "Work Station 3.", "Work Station 4.",
                "Work Station 5.", "Work Station 6.", "Printer Server." },
            true },
        { "Ring Local Area Network.", 260, 155,
            { "Work Station 1.", "Work Station 2.", "Work Station 3.", "Work Station 4.", "Work Station 5.",
                "Work Station 6." },
            false },
    };
    for (const NetworkCase& network : networks) {
        EXPECT_EQ(drawn::textOf(picture(), network.titleX, network.titleY), QString::fromUtf8(network.title));
        for (const char* caption : network.captions)
            EXPECT_TRUE(drawn::hasText(picture(), QString::fromUtf8(caption))) << network.title << ": " << caption;
        // The ring's cable is an ellipse of pen width 2; the others are lines of width 2.
        bool ring = false;
        // ring is true only for an ellipse of radius 230, aspect 0.5 and width 2 in colour 6. This
        // must hold exactly when NetworkType is 2.
        for (const auto& op : picture()->ops(Kind::Circle))
            ring = ring
                || (near(op.radius, 230) && near(op.aspect, 0.5) && op.width == 2 && op.colour == paletteColour(6));
        EXPECT_EQ(ring, window.NetworkType == 2) << network.title;
        int cables = 0;
        for (const auto& op : picture()->ops(Kind::Line))
            if (op.width == 2 && op.colour == paletteColour(6))
                ++cables;
        // Width 2 lines in colour 6: five for NetworkType 0, ten for 1, none for 2.
        EXPECT_EQ(cables, window.NetworkType == 0 ? 5 : window.NetworkType == 1 ? 10 : 0) << network.title;
        // The printer's body stands 20 left of and 30 below its paper holder at (465, 235).
        bool printer = false;
        // Only the bus entry expects a box with its corner at (445, 265).
        for (const auto& op : picture()->ops(Kind::FilledBox))
            printer = printer || (near(op.p1.x(), 445) && near(op.p1.y(), 265 * drawn::TopicScale));
        EXPECT_EQ(printer, network.printer) << network.title;
        // Pressed after the checks, so that the next pass reads the next network's picture.
        window.Trigger_Click(0);
    }
}

TEST_F(SystemsTest, EachBusinessHasTwentyEightWindowsUnderItsSign)
{
    open(4);
    int left = 0, right = 0;
    for (const auto& op : picture()->ops(Kind::FilledBox)) {
        // Windows are colour 3 boxes, 3 wide and 5 high (scaled), which keeps out other cyan
        // shapes.
        if (op.colour != paletteColour(3) || !near(op.p2.x() - op.p1.x(), 3)
            || !near(op.p2.y() - op.p1.y(), 5 * drawn::TopicScale))
            continue;
        // Columns at X + 84 to X + 120 of each ring's business, rows at Y - 8 to Y + 13.
        if (op.p1.x() >= 234 && op.p1.x() <= 270 && op.p1.y() >= 92 * drawn::TopicScale - 0.5
            && op.p1.y() <= 113 * drawn::TopicScale + 0.5)
            ++left;
        // The left business covers x 234 to 270 and y 92 to 113; the right one covers x 654 to 690
        // and y 252 to 273. The 0.5 allows for rounding of the scaled y.
        if (op.p1.x() >= 654 && op.p1.x() <= 690 && op.p1.y() >= 252 * drawn::TopicScale - 0.5
            && op.p1.y() <= 273 * drawn::TopicScale + 0.5)
            ++right;
    }
    EXPECT_EQ(left, 28);
    EXPECT_EQ(right, 28);
}

} // namespace

} // namespace TEST_FILE

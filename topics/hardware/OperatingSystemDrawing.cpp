/*
 * Draws the operating-system picture. Three nested ellipses share one centre, with the five layer
 * boxes, from application programs down to hardware, set over them. Two panels list an operating
 * system's tasks, one for a single PC and one for a large computer. Each ellipse sets its fill
 * colour and fill style 0 before it is drawn and sets fill style 1 after it, so the boxes and
 * panels drawn later are not affected by it. The tool tip is set last.
 */
#include "common/Colours.h"
#include "common/DiagramRows.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/hardware/DeviceColours.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"

#include <QColor>

namespace {

// The layers round one centre, largest first, so each covers the middle of
// the one before. The outermost runs past both sides of the picture.
struct SystemLayer {
    // Colour used to fill the layer's ellipse while fill style is 0.
    QColor fill;
    // The layer's radius around the shared centre; the aspect is passed with it to DrawCircle.
    float radius;
    float aspect;
};

// Drawn after the ellipses, so the boxes sit on top of them.
constexpr LabelBoxRow LayerBoxes[] = {
    { 250, 40, 2, 15, "Application Programs", "Word Processor, Spreadsheet." },
    { 260, 100, 12, 15, "Utilities", "Disk formatting, Anti Virus" },
    { 282, 158, 14, 1, "Operating System", "Software" },
    { 252, 217, 3, 15, "Basic Input Output System", "BIOS" },
    { 270, 280, 9, 11, "Computer Hardware", "CPU Disk Drives etc." },
};

// A panel of the tasks an operating system does: its background box, its
// heading and its lines, 12 apart.
struct TaskPanel {
    // Box of the panel, drawn filled in background and then outlined in colour 0.
    int16_t x, y, width, height;
    int32_t background;
    // The x of the heading and of every task line; every line starts at TaskTop.
    int16_t textX;
    const char* heading;
};

// rgbNumber gives each panel a light tint of its own.
constexpr TaskPanel SinglePcPanel = { 5, 15, 227, 120, rgbNumber(220, 220, 255), 10, "Single PC Operating System." };
constexpr TaskPanel LargeComputerPanel
    = { 470, 15, 224, 120, rgbNumber(220, 255, 220), 480, "Large Computer Operating System." };

// Printed 12 apart from y 35, so the seventh task stands at y 107.
constexpr const char* SinglePcTasks[] = {
    "Booting up the System.",
    "Keyboard / Mouse Communications.",
    "Disk and File Management.",
    "Maintaining a Memory Map.",
    "Swapping between Tasks.",
    "Handling Interrupts.",
    "Handling Errors.",
};
// The single PC's last task stands one size larger.
constexpr const char* SinglePcLastTask = "Time and Date Functions.";

constexpr const char* LargeComputerTasks[] = {
    "As for single PC plus:",
    "Control of Multiprogramming.",
    "Job Priority Assignment.",
    "Other Computer Communications.",
    "Operations Log.",
    "Allocation of Batch Jobs.",
    "Time Sharing.",
    "System Maintenance Recording.",
};

// Both panels start their task lines at TaskTop and step them by TaskStep.
constexpr int16_t TaskTop = 35;
constexpr int16_t TaskStep = 12;

void drawSystemLayer(const SystemLayer& layer)
{
    vb::skip([&] {
        drawingPicture().setFillColor(layer.fill);
        drawingPicture().setFillStyle(0);
    });
    // Every layer is centred at (355, 305) and outlined in colour 8.
    vb::skip(DrawCircle, 0, 355, 305, layer.radius, 8, 0, 0, layer.aspect);
    vb::skip([] { drawingPicture().setFillStyle(1); });
}

void drawTaskPanel(const TaskPanel& panel)
{
    // The filled background goes down first and the outline in colour 0 over it.
    vb::skip(
        DrawBox, 0, panel.x, panel.y, BoxRelative, panel.width, panel.height, panel.background, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, panel.x, panel.y, BoxRelative, panel.width, panel.height, 0, QStringLiteral("B"));
    // Both panel headings print at y 20, with TaskTop 15 below them.
    vb::skip(PrintText, panel.textX, 20, QString::fromLatin1(panel.heading), 0, 7, vb::False, TextStyleUnderline);
}

} // namespace

void DrawOperatingSystem()
{
    // Built at run time because one colour comes from paletteColour. The radii are 360, 260 and
    // 180, drawn in that order.
    const SystemLayer layers[] = {
        { QColor(150, 250, 200), 360, 0.9f }, { QColor(50, 250, 250), 260, 0.9f },
        { paletteColour(ColourNumber::ButtonFace), 180, 0.5f }, // the palette's light grey, not the button face
    };
    for (const SystemLayer& layer : layers)
        drawSystemLayer(layer);
    drawLabelBoxes(LayerBoxes);
    drawTaskPanel(SinglePcPanel);
    printTextColumn({ SinglePcPanel.textX, TaskTop, TaskStep, 0, 7 }, SinglePcTasks);
    // With seven tasks, the last task lands at 35 + 12 × 7 = 119, directly after the column, in
    // size 8 rather than 7.
    vb::skip(PrintText, SinglePcPanel.textX, TaskTop + TaskStep * int(std::size(SinglePcTasks)),
        QString::fromLatin1(SinglePcLastTask), 0, 8, vb::False, TextStylePlain);
    drawTaskPanel(LargeComputerPanel);
    printTextColumn({ LargeComputerPanel.textX, TaskTop, TaskStep, 0, 7 }, LargeComputerTasks);
    // The tool tip is set after everything is drawn.
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
}

#include "common/DiagramRows.h"
#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"

namespace {

// The two data paths and the cross line from the input to the output devices.
constexpr LineRow ConfigurationLines[] = {
    { 12, 220, 135, LineEnd::By, 280, 0, 0 },
    { 12, 330, 35, LineEnd::By, 0, 250, 0 },
    { 12, 390, 35, LineEnd::By, 0, 250, 0 },
};

constexpr LabelBoxRow ConfigurationBoxes[] = {
    { 295, 15, 2, 15, "External", "Memory (Hard Disk)" },
    { 300, 85, 12, 15, "Central", "Processing", "Unit (CPU)" },
    { 100, 110, 11, 1, "Input", "Devices" },
    { 500, 110, 14, 1, "Output", "Devices" },
    { 300, 205, 3, 15, "Cache Memory" },
    { 300, 260, 9, 11, "Main", "Memory (RAM)" },
};

// The left path carries data up to the disk and down into the cache and main
// memory, the right one down into the CPU and up from cache and main memory.
constexpr ArrowheadRow ConfigurationArrowheads[] = {
    { ArrowheadKind::Right, 300, 135, 0, 9 },
    { ArrowheadKind::Right, 500, 135, 0, 9 },
    { ArrowheadKind::Up, 330, 65, 0, 10 },
    { ArrowheadKind::Down, 330, 205, 0, 10 },
    { ArrowheadKind::Down, 330, 260, 0, 10 },
    { ArrowheadKind::Down, 390, 85, 0, 10 },
    { ArrowheadKind::Up, 390, 188, 0, 10 },
    { ArrowheadKind::Up, 390, 242, 0, 10 },
};

constexpr const char* DataEntryMethods[] = {
    "Keyboard.",
    "Voice.",
    "Touch screen.",
    "Light pen.",
    "Mouse.",
    "Joystick.",
    "Magnetic Ink Character Recognition (cheques).",
    "Magnetic stripe (credit cards).",
    "Smart cards (embedded microprocessor).",
    "Optical Mark recognition (multiple-choice).",
    "Bar-code readers and scanners (supermarkets).",
    "Voltage, temperature and proximity detectors.",
};

constexpr const char* DataOutputs[] = {
    "Printers.",
    "Plotters.",
    "Robotics.",
    "Visual Display.",
    "Stepper Motors.",
    "Hydraulics.",
};

} // namespace

void DrawHardwareConfiguration()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    drawLines(ConfigurationLines);
    drawLabelBoxes(ConfigurationBoxes);
    drawArrowheads(ConfigurationArrowheads);
    vb::skip(PrintText, 10, 175, QStringLiteral("Typical data entry methods."), 1, 7, vb::False, TextStyleUnderline);
    // Twelve methods 11 apart end above the picture's bottom edge.
    printTextColumn({ 10, 190, 11, 1, 7 }, DataEntryMethods);
    vb::skip(PrintText, 510, 195, QStringLiteral("Typical data output."), 4, 7, vb::False, TextStyleUnderline);
    printTextColumn({ 510, 210, 15, 4, 7 }, DataOutputs);
}

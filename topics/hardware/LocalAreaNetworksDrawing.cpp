/*
 * Draws one of three local area network layouts, star, bus or ring, picked by window.NetworkType.
 * Each NetworkLayouts entry bundles the title, the cabling lines or ring, the bus end arrowheads,
 * the computers and an optional printer. drawNetwork draws these pieces and sets the first Trigger
 * button's caption to the name of the next type in the table. DrawLocalAreaNetworks sets the
 * heading first and then sets it again with the layout's text appended. A type outside the table's
 * range draws no network and leaves the heading followed by two blanks.
 */
#include "common/DiagramRows.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/hardware/ComputerSystems.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"

#include <optional>
#include <span>

namespace {

// One computer in the layout, placed and captioned through DrawDesktopPc.
struct NetworkPc {
    int16_t x, y;
    const char* caption;
};

// The underlined layout title, printed in size 10 bold.
struct NetworkTitle {
    int16_t x, y;
    int32_t colour;
    const char* text;
};

// One network type: what the caption adds, what the button offers next, the
// title, the cabling (lines, or the ring), the computers and the printer.
struct NetworkLayout {
    // Begins with two blanks, which follow the two that DrawLocalAreaNetworks adds after the
    // heading.
    const char* networkText;
    // Names the next entry of NetworkLayouts; the last entry names the first, so repeated presses
    // cycle through star, bus and ring.
    const char* nextCaption;
    NetworkTitle title;
    // Empty for the ring, which is drawn as a single ellipse instead.
    std::span<const LineRow> cabling;
    std::span<const ArrowheadRow> cableEnds;
    bool ring;
    std::span<const NetworkPc> pcs;
    // Only the bus layout sets it; it is the top left corner for DrawPrinterIcon.
    std::optional<std::pair<int16_t, int16_t>> printer;
};

constexpr int32_t NetworkCableColour = 6;
constexpr int16_t NetworkCable = 12; // pen width 2

// All five lines start at (355, 250): four run out to the corner stations and one runs 122 up
// toward the server.
constexpr LineRow StarCabling[] = {
    { NetworkCable, 355, 250, LineEnd::By, 220, -150, NetworkCableColour },
    { NetworkCable, 355, 250, LineEnd::By, -220, -150, NetworkCableColour },
    { NetworkCable, 355, 250, LineEnd::By, -220, 40, NetworkCableColour },
    { NetworkCable, 355, 250, LineEnd::By, 220, 40, NetworkCableColour },
    { NetworkCable, 355, 250, LineEnd::By, 0, -122, NetworkCableColour },
};

constexpr NetworkPc StarPcs[] = {
    { 295, 160, "Central Server" },
    { 35, 10, "Work Station 2." },
    { 295, 10, "Work Station 3." },
    { 555, 10, "Work Station 4." },
    { 35, 190, "Work Station 1." },
    { 555, 190, "Work Station 5." },
};

// The first line is the bus, from x 35 to 675 at y 160. Drops from the four upper computers come
// down 33 to meet it, and rises from the lower ones go up 30 to it.
constexpr LineRow BusCabling[] = {
    { NetworkCable, 35, 160, LineEnd::By, 640, 0, NetworkCableColour }, // the bus
    { NetworkCable, 115, 127, LineEnd::By, 0, 33, NetworkCableColour },
    { NetworkCable, 280, 127, LineEnd::By, 0, 33, NetworkCableColour },
    { NetworkCable, 445, 127, LineEnd::By, 0, 33, NetworkCableColour },
    { NetworkCable, 620, 127, LineEnd::By, 0, 33, NetworkCableColour },
    { NetworkCable, 75, 190, LineEnd::By, 0, -30, NetworkCableColour },
    { NetworkCable, 215, 190, LineEnd::By, 0, -30, NetworkCableColour },
    { NetworkCable, 355, 190, LineEnd::By, 0, -30, NetworkCableColour },
    { NetworkCable, 630, 190, LineEnd::By, 0, -30, NetworkCableColour },
    { NetworkCable, 400, 280, LineEnd::By, 50, 0, NetworkCableColour }, // the printer lead
};

// The open ends of the bus.
constexpr ArrowheadRow BusEnds[] = {
    { ArrowheadKind::Left, 35, 160, NetworkCableColour, 12 },
    { ArrowheadKind::Right, 675, 160, NetworkCableColour, 12 },
};

// Each caption belongs to the computer at that position; "Printer Server." sits near the printer
// lead at (400, 280).
constexpr NetworkPc BusPcs[] = {
    { 55, 10, "File Server." },
    { 220, 10, "Work Station 1." },
    { 385, 10, "Work Station 2." },
    { 550, 10, "Work Station 3." },
    { 15, 190, "Work Station 4." },
    { 155, 190, "Work Station 5." },
    { 295, 190, "Printer Server." },
    { 570, 190, "Work Station 6." },
};

// Six stations placed round the ring's ellipse, three above its centre and three below.
constexpr NetworkPc RingPcs[] = {
    { 60, 35, "Work Station 1." },
    { 295, 15, "Work Station 2." },
    { 535, 35, "Work Station 3." },
    { 535, 179, "Work Station 4." },
    { 295, 195, "Work Station 5." },
    { 60, 179, "Work Station 6." },
};

// An entry's index is its NetworkType value: star 0, bus 1, ring 2.
const NetworkLayout NetworkLayouts[ComputerSystems::NetworkTypeCount] = {
    { "  Star Network.", "Bus Network", { 260, 295, 5, "Star Local Area Network." }, StarCabling, {}, false, StarPcs,
        std::nullopt },
    { "  Bus Network.", "Ring Network", { 395, 167, 9, "Bus Local Area Network." }, BusCabling, BusEnds, false, BusPcs,
        std::pair<int16_t, int16_t> { 465, 235 } },
    { "  Ring Network.", "Star Network", { 260, 155, 12, "Ring Local Area Network." }, {}, {}, true, RingPcs,
        std::nullopt },
};

// Cabling and ring are drawn before the computers, so each computer covers its cable end.
void drawNetwork(ComputerSystems& window, const NetworkLayout& layout)
{
    // Sets the caption of the first Trigger button to offer the next network type.
    vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(layout.nextCaption)); });
    vb::skip(PrintText, layout.title.x, layout.title.y, QString::fromLatin1(layout.title.text), layout.title.colour, 10,
        vb::True, TextStyleUnderline);
    drawLines(layout.cabling);
    drawArrowheads(layout.cableEnds);
    // A single ellipse centred at (355, 150) with radius 230 and aspect 0.5.
    if (layout.ring)
        vb::skip(DrawCircle, 12, 355, 150, 230, NetworkCableColour, 0, 0, 0.5f);
    for (const NetworkPc& pc : layout.pcs)
        vb::skip(DrawDesktopPc, pc.x, pc.y, QString::fromLatin1(pc.caption));
    if (layout.printer)
        vb::skip(DrawPrinterIcon, layout.printer->first, layout.printer->second);
}

} // namespace

// The heading is set alone first and then again once the network is known, so a failing step still
// leaves a heading showing.
void DrawLocalAreaNetworks(ComputerSystems& window)
{
    const QString heading = QStringLiteral("Local Area Networks.");
    vb::skip([&] { window.setHeading(heading); });
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    // Any other type draws no network and adds nothing but the two blanks.
    QString networkText;
    // The range check keeps an unknown type from indexing past the table.
    if (window.NetworkType >= 0 && window.NetworkType < ComputerSystems::NetworkTypeCount) {
        const NetworkLayout& layout = NetworkLayouts[window.NetworkType];
        drawNetwork(window, layout);
        networkText = QString::fromLatin1(layout.networkText);
    }
    vb::skip([&] { window.setHeading(heading + QStringLiteral("  ") + networkText); });
}

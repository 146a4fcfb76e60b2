/*
 * Draws one of three pages comparing micro, mini and mainframe computers, picked by the window's
 * PageNumber. Each page has a table row holding its heading, heading colour, the caption of the
 * button to the next page, the x of its feature column, a function that draws its figure, and its
 * feature lines. DrawComputerHardware looks up the row and sets trigger 0's caption. It then
 * prints the heading and the "Features." title, calls the figure function and prints the lines
 * down the column. The captions name the pages in a ring: Mini after Micro, Mainframe after Mini,
 * Micro after Mainframe.
 */
#include "common/EquipmentFigures.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "topics/data/DevelopmentPages.h"
#include "topics/data/SystemDevelopment.h"

#include <span>

namespace {

// Each string is one printed line, so a sentence too long for the column runs on into the next
// entry; keep such pairs together and in order.
constexpr const char* MicroFeatures[] = {
    "Built around microprocessor architecture.",
    "Designed for a single user at a desk.",
    "Can be linked in a local area network.",
    "Most run a graphical desktop operating system.",
    "Easy to use with minimal training.",
    "Now known as personal computers (PCs).",
    "Portable laptop machines are common.",
    "32-bit microprocessors with a 32-bit data bus.",
    "Gigabytes of addressable RAM.",
    "Integral hard and floppy disk drives.",
    "Writable CD and DVD drives as standard.",
    "Serial, parallel and USB ports.",
    "A wide range of plug-in facilities, such as",
    "television and sound cards.",
};

constexpr const char* MiniFeatures[] = {
    "Supports several individual users.",
    "Mainframe-like architecture at a lower cost.",
    "Needs no special air conditioning.",
    "Managed as a local office function.",
    "No special power supply needed.",
    "Supports local area networks.",
    "Aimed at medium-sized businesses.",
    "Networked PCs are now taking over",
    "much of its work.",
    "Used by many colleges and universities.",
    "32-bit or 64-bit buses give great",
    "computing power.",
    "Architecture built round more than",
    "one microprocessor.",
    "Much faster clock speeds.",
    "Costing up to \u00a3100,000, depending",
    "on the configuration.",
};

constexpr const char* MainframeFeatures[] = {
    "Large, powerful computers that need special",
    "environmental support: air conditioning",
    "and dedicated power supplies.",
    "Managed by dedicated staff, sometimes in",
    "secret, secure locations.",
    "Costing up to a million pounds or more.",
    "Typical installations at banks, building",
    "societies and internet service providers.",
    "Supports hundreds of terminals.",
    "The very largest mainframes are",
    "supercomputers, used for weather prediction",
    "and scientific simulation.",
    "Sometimes mirrored in pairs across the",
    "world for protection and security.",
    "Supports many peripherals, such as tape",
    "and disk drives and printers.",
};

void drawMicroFigure()
{
    vb::skip(DrawDesktopPc, 140, 80, QStringLiteral("Micro-computer"));
}

void drawMiniFigure()
{
    vb::skip(DrawMinicomputerFigure, 90, 90);
    // i from 1 to 5 steps each terminal 25 right and 15 down: the first at (105, 165), the last at
    // (205, 225).
    for (int32_t i = 1; i <= 5; ++i)
        vb::skip(
            [&] { DrawUserTerminal(80 + 25 * i, 150 + 15 * i, QStringLiteral("Individual"), QStringLiteral("user")); });
}

void drawMainframeFigure()
{
    // The same step places five mainframes, from (105, 85) to (205, 145).
    for (int32_t i = 1; i <= 5; ++i)
        vb::skip([&] { DrawMainframe(80 + 25 * i, 70 + 15 * i); });
}

// One page: its heading and colour, the next page's name, where its
// features stand, its figure and the feature lines (black, size 8, 15 apart from y 60).
struct HardwarePage {
    const char* heading;
    int32_t headingColour;
    const char* nextPage;
    // x of both the "Features." title and every feature line: 400 on the micro page, 375 on the
    // other two.
    int16_t featuresX;
    void (*figure)();
    std::span<const char* const> features;
};

// Indexed by PageNumber: 0 micro, 1 mini, 2 mainframe.
const HardwarePage HardwarePages[] = {
    { "Micro-Computer.", 12, "Mini", 400, drawMicroFigure, MicroFeatures },
    { "Mini-Computer.", 1, "Mainframe", 375, drawMiniFigure, MiniFeatures },
    { "Mainframe-Computer.", 9, "Micro", 375, drawMainframeFigure, MainframeFeatures },
};

// Line n, counting from 0, prints at y = 60 + 15n; the seventeenth mini line, n = 16, lands at y =
// 300.
constexpr int16_t FeatureTop = 60;
constexpr int16_t FeatureStep = 15;

} // namespace

void DrawComputerHardware(SystemDevelopment& window)
{
    // A page outside the three draws nothing after the caption.
    if (window.PageNumber < 0 || window.PageNumber >= int16_t(std::size(HardwarePages)))
        return;
    const HardwarePage& page = HardwarePages[window.PageNumber];
    vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(page.nextPage)); });
    vb::skip(
        PrintText, 50, 10, QString::fromLatin1(page.heading), page.headingColour, 10, vb::True, TextStyleUnderline);
    vb::skip(PrintText, page.featuresX, 40, QStringLiteral("Features."), 0, 10, vb::True, TextStyleUnderline);
    page.figure();
    int y = FeatureTop;
    for (const char* line : page.features) {
        vb::skip(PrintText, page.featuresX, y, QString::fromUtf8(line), 0, 8, vb::False, TextStylePlain);
        y += FeatureStep;
    }
}

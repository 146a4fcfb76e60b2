/*
 * Draws the two pages of the system flowcharting sub-topic into the current picture. The symbols
 * page walks a table of symbol rows, drawing each figure from its kind and point and centring its
 * name below it. The booking example draws its flow lines, links, figures, labels and arrowheads
 * from fixed coordinates and small tables. DrawSystemFlowchart chooses the page from the window's
 * PageNumber and renames the page button after the page the next press will show.
 */
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "topics/data/FlowchartFigures.h"
#include "topics/data/SystemDevelopment.h"
#include "windows/ClickOver.h"

namespace {

// Chooses how drawSymbolFigure draws a row. Only Commands uses the row's command string; every
// other kind calls a fixed figure routine at the row's point.
enum class SymbolFigure {
    Terminal,
    Commands, // the drawing-command text from the point
    Box, // 60 by 25 from the point
    ComplexBox, // the same with an inner box 40 wide
    Connector, // a circle of radius 10
    Document,
    Disk,
    // Drawn as a circle of radius 20 plus a relative 30 by 0 box starting 17 below its centre.
    Tape,
    // Drawn as two arcs 60 apart, joined above and below by relative 60 by 0 boxes.
    OnlineStorage,
    Display,
};

// A symbol in blue and its name centred under it.
struct SymbolRow {
    SymbolFigure figure;
    // For Box and ComplexBox this is the left edge and the top, which is why the computer process
    // label is at x + 30 = 100. For Connector and Tape it is the circle's point.
    int16_t x, y;
    // Read only for Commands rows.
    const char* commands;
    // Where the name is centred, below the figure.
    int16_t labelX, labelY;
    const char* label;
};

// The one colour value passed to every figure and label on the symbols page.
constexpr int32_t SymbolColour = 1;

// Four columns, near x 70-100, 250-280, 420-450 and 615-630, each read from top to bottom. The
// hotspot table for this page lists the symbols in the same order.
constexpr SymbolRow FlowchartSymbols[] = {
    { SymbolFigure::Terminal, 100, 30, "", 100, 45, "start or end" },
    { SymbolFigure::Commands, 100, 70, "c1 l30 m-15,25 r60 m15,-25 l30", 100, 98, "input or output" },
    { SymbolFigure::Box, 70, 125, "", 100, 153, "computer process" },
    { SymbolFigure::Commands, 100, 180, "c1 l38 m8,25 r60 m8,-25 l38", 100, 208, "manual process" },
    { SymbolFigure::Commands, 100, 230, "c1 m-38,22 m38,22 m38,-22 m-38,-22", 100, 275, "decision" },
    { SymbolFigure::Connector, 280, 30, "", 280, 45, "connector" },
    { SymbolFigure::Document, 280, 70, "", 280, 125, "document" },
    { SymbolFigure::ComplexBox, 250, 150, "", 280, 178, "complex process" },
    { SymbolFigure::Commands, 280, 210, "c1 m-18,15 nr36 m18,15 m18,-15 m-18,-15", 280, 243, "sort process" },
    { SymbolFigure::Commands, 280, 270, "c1 m-30,5 d15 r60 u25 m-30,5", 280, 298, "manual input" },
    { SymbolFigure::Commands, 420, 20, "c1 m60,10 m-50,10 m60,10", 450, 55, "communication link" },
    { SymbolFigure::Disk, 450, 85, "", 450, 130, "magnetic disk" },
    { SymbolFigure::Tape, 450, 165, "", 450, 190, "magnetic tape" },
    { SymbolFigure::OnlineStorage, 420, 230, "", 450, 255, "on line storage" },
    { SymbolFigure::Display, 630, 48, "", 615, 92, "Display" },
    { SymbolFigure::Commands, 620, 120, "c1 l20 d15 m20,12 m20,-12 u15 l20", 620, 149, "off page connector" },
    { SymbolFigure::Commands, 620, 200, "c1 l15 m15,20 m15,-20 l15", 620, 229, "off line storage" },
};

void drawSymbolFigure(const SymbolRow& row)
{
    const int32_t c = SymbolColour;
    switch (row.figure) {
    case SymbolFigure::Terminal:
        DrawTerminalFigure(row.x, row.y, c);
        break;
    case SymbolFigure::Commands:
        vb::skip(DrawCommands, row.x, row.y, QString::fromLatin1(row.commands));
        break;
    case SymbolFigure::Box:
        boxAt(row.x, row.y, 60, 25, c, "B");
        break;
    case SymbolFigure::ComplexBox:
        boxAt(row.x, row.y, 60, 25, c, "B");
        // The inner box starts 10 units in and is 40 wide, leaving 10 on each side. For the row at
        // 250, the outer box spans 250..310 and the inner one 260..300.
        boxAt(int16_t(row.x + 10), row.y, 40, 25, c, "B");
        break;
    case SymbolFigure::Connector:
        circleAt(row.x, row.y, 10, c);
        break;
    case SymbolFigure::Document:
        DrawDocumentFigure(row.x, row.y, c);
        break;
    case SymbolFigure::Disk:
        // Size arguments 20 and 30; the booking page draws a larger disk with 30 and 40.
        DrawDiskFigure(row.x, row.y, 20, 30, c);
        break;
    case SymbolFigure::Tape:
        circleAt(row.x, row.y, 20, c);
        vb::skip(DrawBox, 0, row.x, row.y + 17, BoxRelative, 30, 0, c, QString());
        break;
    case SymbolFigure::OnlineStorage:
        for (int16_t x : { row.x, int16_t(row.x + 60) })
            vb::skip(DrawCircle, 0, x, row.y, 20, c, 270 * DegreesToRadians, 90 * DegreesToRadians, 1.6f);
        vb::skip(DrawBox, 0, row.x, row.y - 16, BoxRelative, 60, 0, c, QString());
        vb::skip(DrawBox, 0, row.x, row.y + 16, BoxRelative, 60, 0, c, QString());
        break;
    case SymbolFigure::Display:
        DrawDisplayFigure(row.x, row.y, c);
        break;
    }
}

void drawSymbolsPage()
{
    // Each figure is drawn before its label, in table order.
    for (const SymbolRow& row : FlowchartSymbols) {
        drawSymbolFigure(row);
        printTextCentredAt(row.labelX, row.labelY, QString::fromUtf8(row.label), SymbolColour);
    }
}

// The booking example.

struct CommandRow {
    int16_t x, y;
    const char* commands;
};

// Connecting lines written as command strings, each starting from its own point.
constexpr CommandRow BookingFlowLines[] = {
    { 120, 39, "c0 d20 bd50 d30 bd50 d19 bd55 d20 u10 r380 u13 bu50 u20 bu50 u17 bu44 u20" },
    { 178, 84, "c0 nr55 bd80 br1 r110 br61 r88" },
    { 555, 106, "c0 nr60 bd130 br1 r71" },
};

constexpr LineRow BookingLinks[] = {
    { 0, 170, 235, LineEnd::By, 39, 0, 0 }, // the YES branch to connector A
    { 0, 392, 35, LineEnd::By, 50, 0, 0 }, // connector A to the payment
    { 2, 224, 226, LineEnd::To, 372, 41, 8 }, // the two connectors, dotted
};

// A centred text with its own colour. Two-line captions are given as two entries about 15 apart,
// such as "Accept" at y 220 and "Booking" at 235.
struct FlowLabel {
    int16_t x, y;
    int32_t colour;
    const char* text;
};

// The Down arrows run down the left column at x 120 and the right column at x 500. The pair at
// (288, 164) and (352, 164) face the database figure at 320 from both sides.
constexpr ArrowheadRow BookingArrowheads[] = {
    { ArrowheadKind::Down, 120, 57, 0, 7 },
    { ArrowheadKind::Down, 120, 137, 0, 7 },
    { ArrowheadKind::Down, 120, 205, 0, 7 },
    { ArrowheadKind::Down, 120, 282, 0, 7 },
    { ArrowheadKind::Down, 500, 80, 0, 7 },
    { ArrowheadKind::Down, 500, 139, 0, 7 },
    { ArrowheadKind::Down, 500, 208, 0, 7 },
    { ArrowheadKind::Right, 231, 84, 0, 7 },
    { ArrowheadKind::Right, 288, 164, 0, 7 },
    { ArrowheadKind::Right, 205, 235, 0, 7 },
    { ArrowheadKind::Right, 436, 35, 0, 7 },
    { ArrowheadKind::Right, 612, 106, 0, 7 },
    { ArrowheadKind::Right, 623, 235, 0, 7 },
    { ArrowheadKind::Right, 437, 164, 0, 7 },
    { ArrowheadKind::Left, 322, 273, 0, 7 },
    { ArrowheadKind::Left, 181, 164, 0, 7 },
    { ArrowheadKind::Left, 352, 164, 0, 7 },
};

void printFlowLabels(std::initializer_list<FlowLabel> labels)
{
    for (const FlowLabel& label : labels)
        printTextCentredAt(label.x, label.y, QString::fromUtf8(label.text), label.colour);
}

void drawExamplePage()
{
    // The flow lines and then the links are drawn first, and every figure and label comes after
    // them.
    for (const CommandRow& row : BookingFlowLines)
        vb::skip(DrawCommands, row.x, row.y, QString::fromLatin1(row.commands));
    drawLines(BookingLinks);
    DrawTerminalFigure(120, 25, 9);
    printFlowLabels({ { 120, 19, 9, "Start" } });
    vb::skip(DrawCommands, 130, 60, QStringLiteral("c12 l60 m-30,50 r120 m30,-50 l60"));
    printFlowLabels({ { 125, 70, 12, "Input seats and " }, { 105, 85, 12, "performance?" } });
    DrawDisplayFigure(290, 73, 2);
    printFlowLabels({ { 275, 77, 2, "Display" } });
    boxAt(60, 140, 120, 50, 5, "B");
    printFlowLabels({ { 120, 158, 5, "Access database" } });
    DrawDiskFigure(320, 150, 30, 40, 0);
    vb::skip(DrawCommands, 120, 205, QStringLiteral("c6 m-50,30 m50,30 m50,-30 m-50,-30"));
    printFlowLabels({ { 120, 220, 6, "Accept" }, { 120, 235, 6, "Booking" } });
    circleAt(220, 235, 10, 8);
    printFlowLabels({ { 219, 228, 8, "A" } });
    DrawTerminalFigure(120, 295, 9);
    printFlowLabels({ { 120, 289, 9, "End" } });
    // The payment step is drawn as a complex process: an outer box 440..560, an inner one
    // 460..540, then a filled box covering 450..550 across and 20..50 down over the middle, drawn
    // before the two label lines.
    boxAt(440, 10, 120, 50, 1, "B");
    boxAt(460, 10, 80, 50, 1, "B");
    boxAt(450, 20, 100, 30, 15, "BF");
    printFlowLabels({ { 500, 22, 1, "Process Credit" }, { 500, 37, 1, "Card Payment" } });
    // The twin of connector A at (220, 235), starting the right-hand column toward the payment.
    circleAt(380, 35, 10, 8);
    printFlowLabels({ { 381, 28, 8, "A" } });
    DrawDisplayFigure(670, 93, 2);
    printFlowLabels({ { 655, 97, 2, "Display" } });
    vb::skip(DrawCommands, 490, 80, QStringLiteral("c4 l50 m10,45 r100 m10,-45 l80"));
    printFlowLabels({ { 500, 95, 4, "Confirm Booking" } });
    boxAt(440, 140, 120, 50, 5, "B");
    printFlowLabels({ { 500, 158, 5, "Update database" } });
    vb::skip(DrawCommands, 510, 210, QStringLiteral("c12 l60 m-30,50 r120 m30,-50 l60"));
    printFlowLabels({ { 500, 228, 12, "Issue tickets" } });
    DrawDocumentFigure(660, 210, 3);
    printFlowLabels({ { 660, 220, 3, "Print" }, { 660, 233, 3, "tickets" } });
    drawArrowheads(BookingArrowheads);
    // NO sits beside the decision's exit down to End, and YES beside its exit toward connector A.
    vb::skip(PrintText, 89, 263, QStringLiteral("NO"), 0, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 170, 217, QStringLiteral("YES"), 0, 8, vb::False, TextStylePlain);
    vb::skip(
        PrintText, 250, 300, QStringLiteral("A Cinema Ticket Booking System."), 0, 8, vb::False, TextStyleUnderline);
}

} // namespace

void DrawSystemFlowchart(SystemDevelopment& window)
{
    // The tooltip is set again on every draw of either page.
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    // The caption names the page the next press will show, since the button flips between 0 and 1;
    // so on page 0 it reads "Example".
    const auto caption
        = [&](const char* next) { vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(next)); }); };
    // Pages other than 0 and 1 draw nothing and leave the caption unchanged.
    if (window.PageNumber == 0) {
        drawSymbolsPage();
        caption("Example");
    } else if (window.PageNumber == 1) {
        drawExamplePage();
        caption("Symbols");
    }
}

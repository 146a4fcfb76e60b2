/*
 * Draws one flowchart symbol by looking up its kind in a fixed table of offsets. It then draws, in
 * order, a fill box in FlowchartFillColour, the outline the table picks, one or two centred text
 * lines, a small caption, and for the display a label above. Keeping each kind's geometry as data
 * gives every kind one drawing path. The pen is set to colour 0 at the end whether or not the kind
 * was found.
 */
#include "topics/number/FlowchartSymbol.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <optional>

namespace {

enum class Outline {
    Commands, // a drawing-command text in the symbol's colour
    Box, // the fill box outlined
    Display, // three arcs and two short lines
};

// Offsets from the symbol's reference point. The fill box hides the flow
// lines that run under the symbol.
struct SymbolKind {
    const char* name;
    int16_t fillX, fillY, fillWidth, fillHeight;
    Outline outline;
    int16_t commandsX;
    const char* commands;
    int16_t text1Y;
    std::optional<int16_t> text2Y;
    const char* caption;
    int16_t captionX, captionY;
    const char* label; // size 8 above the display
    int16_t labelY;
};

// Example for "ComputerProcess": the fill box runs from (X - 50, Y), 100 wide and 40 high, and is
// outlined on the same rectangle. Text1 sits at Y + 7, Text2 at Y + 21, and "Process" at (X - 45,
// Y - 10).
const SymbolKind kinds[] = {
    { "InputOutput", -10, 0, 20, 30, Outline::Commands, 5, "l40 m-15,30 r80 m15,-30 l40", 3, 15, "Input", 65, 10,
        nullptr, 0 },
    { "ComputerProcess", -50, 0, 100, 40, Outline::Box, 0, nullptr, 7, 21, "Process", -45, -10, nullptr, 0 },
    { "Decision", -40, 0, 80, 43, Outline::Commands, 0, "m-38,22 m38,22 m38,-22 m-38,-22", 9, 20, "Decision", 0, 45,
        nullptr, 0 },
    { "visual display", -40, -17, 80, 43, Outline::Display, 0, nullptr, 1, std::nullopt, "Output", 50, 15, "Temp.",
        -12 },
};

// The display's outline grows by half a unit of radius per zoom step.
void drawDisplayOutline(float x, float y, int32_t colour)
{
    const float zoom = Shared.DisplayZoom / 2;
    vb::skip(DrawCircle, 0, x + 10, y + 12, 50 + zoom, colour, 1.5707964f, 2.7925267f, 0.8f);
    vb::skip(DrawCircle, 0, x + 10, y - 12, 50 + zoom, colour, 3.5430183f, 4.712389f, 0.8f);
    vb::skip(DrawCircle, 0, x + 20, y, 25 + zoom, colour, 4.712389f, 1.5707964f, 2.5f);
    vb::skip(DrawBox, 0, x + 10, y - 20, BoxRelative, 13, 0, colour, QString());
    vb::skip(DrawBox, 0, x + 10, y + 20, BoxRelative, 13, 0, colour, QString());
}

} // namespace

void DrawFlowchartSymbol(
    int16_t X, int16_t Y, const QString& Kind, const QString& Text1, const QString& Text2, int32_t Colour)
{
    const SymbolKind* kind = nullptr;
    // Kind is compared exactly, letter case included; an unknown kind leaves kind null, so nothing
    // but the pen reset happens.
    for (const SymbolKind& k : kinds)
        if (Kind == QLatin1String(k.name))
            kind = &k;
    if (kind) {
        const float x = X, y = Y;
        // The fill goes first so that flow lines under the symbol are covered before the outline
        // and texts are drawn on top.
        vb::skip(DrawBox, 0, x + kind->fillX, y + kind->fillY, BoxRelative, kind->fillWidth, kind->fillHeight,
            FlowchartFillColour, QStringLiteral("BF"));
        switch (kind->outline) {
        case Outline::Commands:
            // The symbol's colour is prefixed to the command text as "c" plus NumText(Colour), so
            // the outline is drawn in that colour starting at x + commandsX.
            vb::skip(DrawCommands, x + kind->commandsX, y,
                QStringLiteral("c") + NumText(Colour) + QString::fromLatin1(kind->commands));
            break;
        case Outline::Box:
            vb::skip(DrawBox, 0, x + kind->fillX, y + kind->fillY, BoxRelative, kind->fillWidth, kind->fillHeight,
                Colour, QStringLiteral("B"));
            break;
        case Outline::Display:
            drawDisplayOutline(x, y, Colour);
            break;
        }
        vb::skip(PrintTextCentred, X, y + kind->text1Y, Text1, Colour, 8, vb::False, TextStylePlain);
        // Only the display has no text2Y, so Text2 is never printed on it.
        if (kind->text2Y)
            vb::skip(PrintTextCentred, X, y + *kind->text2Y, Text2, Colour, 8, vb::False, TextStylePlain);
        // The caption is size 7, one size smaller than the texts and the label.
        vb::skip(PrintTextCentred, x + kind->captionX, y + kind->captionY, QString::fromLatin1(kind->caption), Colour,
            7, vb::False, TextStylePlain);
        if (kind->label)
            vb::skip(PrintTextCentred, X, y + kind->labelY, QString::fromLatin1(kind->label), Colour, 8, vb::False,
                TextStylePlain);
    }
    vb::skip(SetPenColour, 0);
}

/*
 * Draws the framed panels and flowchart symbols that the programming drawings are built from. Each
 * panel is a filled box over an offset shadow, with an underlined heading. The flowchart panel
 * also draws a vertical flow line. Each symbol first paints a strip in the panel's own colour over
 * that line, then draws its outline and texts, so a panel must be drawn before its symbols. Symbol
 * kinds are found by name in a table of fill and text offsets, and a name that is not in the table
 * draws nothing.
 */
#include "topics/programming/ComputerProgramming.h"
#include "topics/programming/ProgrammingDrawings.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"

namespace {

constexpr int32_t ShadowColour = 8;
constexpr int32_t ListingColour = 11;
// Packed with the first term in the low byte. Symbols paint the strip that hides the flow line in
// this same colour, so it must stay equal to the panel fill.
constexpr int32_t FlowchartPanelColour = 254 + 243 * 256 + 171 * 65536;

} // namespace

void DrawListingPanel(int16_t height)
{
    // The shadow sits 5 right and 5 down of the panel and is drawn first, so the panel covers all
    // of it except that offset edge.
    vb::skip(DrawBox, 0, 285, 10, BoxRelative, 405, height, ShadowColour, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 280, 5, BoxRelative, 405, height, ListingColour, QStringLiteral("BF"));
    vb::skip(PrintText, 300, 12, QStringLiteral("Computer Program"), 0, 8, vb::True, TextStyleUnderline);
}

void DrawFlowchartPanel(int16_t headingX, int16_t flowX, int16_t flowY)
{
    vb::skip(DrawBox, 0, 15, 10, BoxRelative, 250, 305, ShadowColour, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 10, 5, BoxRelative, 250, 305, FlowchartPanelColour, QStringLiteral("BF"));
    vb::skip(PrintText, headingX, 12, QStringLiteral("Flowchart"), 0, 8, vb::True, TextStyleUnderline);
    // A zero-width box draws the flow line, 240 long from flowX,flowY; for example, 180,37 runs
    // down to 277.
    vb::skip(DrawBox, 0, flowX, flowY, BoxRelative, 0, 240, 0, QString());
}

void DrawFlowchartSymbols(std::span<const FlowchartSymbolRow> symbols)
{
    // Kind names are read as Latin-1, but texts go through UTF-8 because some carry a
    // multiplication sign.
    for (const FlowchartSymbolRow& s : symbols)
        ComputerProgramming::DrawFlowchartSymbol(
            s.x, s.y, QString::fromLatin1(s.kind), QString::fromUtf8(s.text1), QString::fromUtf8(s.text2), s.colour);
}

void CaptionTrigger(ComputerProgramming& window, int index, const QString& caption)
{
    vb::skip([&] { (*window.Trigger())(index).setCaption(caption); });
}

namespace {

// The fill that hides the flow line under a symbol, and where its texts stand.
struct ProgrammingSymbolKind {
    const char* name;
    int16_t fillX, fillY, fillHeight;
    int16_t text1Y;
    int16_t text2Y; // -1: no second text
};

// fillX of -10 with the fixed width of 20 centres the strip on the flow line. StartEnd is centred
// on its y, so its strip starts 12 above it; the other kinds hang below y.
const ProgrammingSymbolKind programmingSymbolKinds[] = {
    { "StartEnd", -10, -12, 24, -7, -1 },
    { "InputOutput", -10, 0, 30, 3, 15 },
    { "ComputerProcess", -10, 0, 40, 7, 21 },
    { "Decision", -10, 0, 43, 9, 20 },
};

void drawSymbolOutline(const QString& kind, float x, float y, int32_t colour)
{
    if (kind == QLatin1String("StartEnd")) {
        float aspect = 0;
        DrawCircle(0, x - 15, y, 15, colour, 1.5707964f, 4.712389f, vb::ByRef<float>(aspect));
        // aspect is passed by reference, so it is set to 0 again before the second arc.
        aspect = 0;
        DrawCircle(0, x + 15, y, 15, colour, 4.712389f, 1.5707964f, vb::ByRef<float>(aspect));
        DrawBox(0, x - 15, y - 12, BoxRelative, 30, 0, colour, QString());
        DrawBox(0, x - 15, y + 12, BoxRelative, 30, 0, colour, QString());
    } else if (kind == QLatin1String("InputOutput")) {
        // Starting 5 right of x, the steps trace a parallelogram 30 high: a top edge from x+45 to
        // x-35 and a bottom edge from x-50 to x+30.
        DrawCommands(x + 5, y, QStringLiteral("c") + NumText(colour) + QStringLiteral("l40 m-15,30 r80 m15,-30 l40"));
    } else if (kind == QLatin1String("ComputerProcess")) {
        DrawBox(0, x - 50, y, BoxRelative, 100, 40, colour, QStringLiteral("B"));
    } else {
        // Draws a diamond with its top at y, its bottom at y+44 and its side corners 38 either
        // side at y+22. Only Decision reaches this branch, since the kind must match the table
        // first.
        DrawCommands(x, y, QStringLiteral("c") + NumText(colour) + QStringLiteral("m-38,22 m38,22 m38,-22 m-38,-22"));
    }
}

} // namespace

void ComputerProgramming::DrawFlowchartSymbol(
    int16_t X, int16_t Y, const QString& Kind, const QString& Text1, const QString& Text2, int32_t Colour)
{
    const ProgrammingSymbolKind* kind = nullptr;
    // The loop has no break, so a later entry with the same name would win. An unmatched Kind
    // leaves kind null.
    for (const ProgrammingSymbolKind& k : programmingSymbolKinds)
        if (Kind == QLatin1String(k.name))
            kind = &k;
    // A failing statement abandons the symbol; the drawing goes on.
    if (kind) {
        vb::skip([&] {
            const float x = X, y = Y;
            DrawBox(0, x + kind->fillX, y + kind->fillY, BoxRelative, 20, kind->fillHeight, FlowchartPanelColour,
                QStringLiteral("BF"));
            drawSymbolOutline(Kind, x, y, Colour);
            PrintTextCentred(X, y + kind->text1Y, Text1, Colour, 8, vb::False, TextStylePlain);
            if (kind->text2Y >= 0)
                PrintTextCentred(X, y + kind->text2Y, Text2, Colour, 8, vb::False, TextStylePlain);
        });
    }
    // Runs whether or not a symbol was drawn, leaving the pen colour at 0.
    vb::skip(SetPenColour, 0);
}

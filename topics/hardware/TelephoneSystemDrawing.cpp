/*
 * Draws the telephone-system diagram: a central network, the trunk and operator lines, two
 * exchange rings with their captions, the headings and the operators' notes. DrawExchangeRing
 * places every part through coord from the ring's centre. It draws the lines first, then the
 * exchange discs over their ends, then the words, the houses and the business with its windows and
 * caption. DrawCustomerLink draws one house from HousePieces at a given corner.
 */
#include "common/DiagramRows.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FigurePieces.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"

namespace {

// The national trunk lines (pen width 10, green) and the other operators'
// lines beside them (pen width 2, magenta).
constexpr LineRow TrunkLines[] = {
    { 20, 150, 100, LineEnd::To, 570, 260, 2 },
    { 20, 275, 150, LineEnd::By, -140, 260, 2 },
    { 20, 379, 187, LineEnd::By, 140, -260, 2 },
    { 12, 160, 120, LineEnd::To, 580, 280, 5 },
    { 12, 285, 170, LineEnd::By, -140, 260, 5 },
    { 12, 389, 207, LineEnd::By, 140, -260, 5 },
};

constexpr const char* OperatorNotes[] = {
    "e.g. cable and fibre network companies.",
    "De-regulation has allowed their equipment",
    "to be installed in local telephone exchanges,",
    "enabling the huge growth in Broadband.",
};

// Offsets from the shared exchange.
struct Offset {
    int16_t dx, dy;
};

// Each local exchange gets a line to the shared exchange, a disc over the line's end, and a
// two-word label.
constexpr Offset LocalExchanges[] = { { 60, -50 }, { -60, -60 }, { -90, -5 } };

// Customer lines: from the home's corner to its local exchange.
struct CustomerLine {
    Offset from, to;
};

// Five lines start at or near a house corner. The last starts at offset (100, -20), which lies on
// the top edge of the business, whose box spans offsets 80 to 125.
constexpr CustomerLine CustomerLines[] = {
    { { 100, -85 }, { 60, -50 } },
    { { -10, -55 }, { -60, -60 } },
    { { -100, 45 }, { -90, -5 } },
    { { 30, 55 }, { 60, -50 } },
    { { -100, -75 }, { -60, -60 } },
    { { 100, -20 }, { 60, -60 } },
};

struct CentredWord {
    Offset at;
    const char* text;
};

constexpr CentredWord SharedExchangeWords[] = {
    { { 0, -20 }, "Shared" },
    { { 0, -8 }, "Telephone" },
    { { 0, 4 }, "Exchange" },
};

constexpr CentredWord LocalExchangeWords[] = {
    { { 60, -60 }, "Local" },
    { { 60, -50 }, "Exch" },
    { { -90, -15 }, "Local" },
    { { -90, -5 }, "Exch" },
    { { -60, -70 }, "Local" },
    { { -60, -60 }, "Exch" },
};

// These are the wall corners of the five houses, relative to the shared exchange.
constexpr Offset Homes[] = { { 100, -85 }, { -10, -55 }, { -110, 45 }, { 10, 55 }, { -130, -75 } };

// The house: roof, walls, chimney, door, four windows filled, then outlined.
constexpr FigurePiece HousePieces[] = {
    { PieceKind::Filled, -1, -8, 32, 8, 8 },
    { PieceKind::Outline, 0, 0, 30, 15, 4 },
    { PieceKind::Filled, 24, -12, 3, 4, 0 },
    { PieceKind::Filled, 12, 6, 5, 9, 12 },
    { PieceKind::Filled, 4, 2, 4, 4, 11 },
    { PieceKind::Filled, 21, 2, 4, 4, 11 },
    { PieceKind::Filled, 4, 9, 4, 4, 11 },
    { PieceKind::Filled, 21, 9, 4, 4, 11 },
    { PieceKind::Outline, 4, 2, 4, 4, 8 },
    { PieceKind::Outline, 21, 2, 4, 4, 8 },
    { PieceKind::Outline, 4, 9, 4, 4, 8 },
    { PieceKind::Outline, 21, 9, 4, 4, 8 },
};

// Each word is centred on the point coord gives from the centre and the word's offset.
void printCentredWords(int16_t X, int16_t Y, std::span<const CentredWord> words, int32_t colour)
{
    for (const CentredWord& word : words)
        vb::skip([&] {
            PrintTextCentred(coord(X, word.at.dx), coord(Y, word.at.dy), QString::fromLatin1(word.text), colour, 8,
                vb::False, TextStylePlain);
        });
}

} // namespace

void DrawTelephoneSystem()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    vb::skip(DrawCircle, 2, 350, 170, 100, 6, 0, 0, 0.5f); // the central network
    drawLines(TrunkLines);
    // Both rings are centred at the two ends of the first trunk line, (150, 100) and (570, 260).
    vb::skip([] { DrawExchangeRing(150, 100, QStringLiteral("J Tesdale")); });
    vb::skip([] { DrawExchangeRing(570, 260, QStringLiteral("-Quillmere-")); });
    // Left of the trunk line that crosses its row.
    vb::skip(PrintText, 272, 40, QStringLiteral("National Central Network"), 2, 7, vb::True, TextStylePlain);
    vb::skip(PrintText, 470, 80, QStringLiteral("Other Telecom Operators"), 5, 7, vb::True, TextStylePlain);
    // A few units left of the heading, so that the longest note ends inside the picture.
    printTextColumn({ 454, 92, 12, 5, 7 }, OperatorNotes);
}

void DrawExchangeRing(int16_t X, int16_t Y, const QString& Caption)
{
    for (const Offset& local : LocalExchanges)
        vb::skip([&] { DrawBox(14, coord(X, local.dx), coord(Y, local.dy), BoxAbsolute, X, Y, 12, QString()); });
    for (const CustomerLine& line : CustomerLines)
        vb::skip([&] {
            DrawBox(12, coord(X, line.from.dx), coord(Y, line.from.dy), BoxAbsolute, coord(X, line.to.dx),
                coord(Y, line.to.dy), 9, QString());
        });
    vb::skip(DrawCircle, CircleDiscOutlined, X, Y, 35, 14, 0, 0, 1.0f);
    printCentredWords(X, Y, SharedExchangeWords, 9);
    for (const Offset& local : LocalExchanges)
        vb::skip([&] { DrawCircle(CircleDiscOutlined, coord(X, local.dx), coord(Y, local.dy), 24, 13, 0, 0, 1.0f); });
    vb::skip([] { drawingPicture().setFillStyle(1); });
    printCentredWords(X, Y, LocalExchangeWords, 1);
    for (const Offset& home : Homes)
        vb::skip([&] { DrawCustomerLink(X + home.dx, Y + home.dy); });
    // The business: its outline and 28 windows in 7 columns of 4.
    vb::skip([&] { DrawBox(0, coord(X, 80), coord(Y, -20), BoxRelative, 45, 40, 3, QStringLiteral("B")); });
    // i = 1 to 7 gives x offsets 84 to 120 in steps of 6, and j = 2 to 5 gives y offsets -8 to 13
    // in steps of 7. Every 3-by-5 window therefore falls inside the business box, which spans x
    // offsets 80 to 125 and y offsets -20 to 20.
    for (int i = 1; i <= 7; ++i)
        for (int j = 2; j <= 5; ++j)
            vb::skip([&] {
                DrawBox(0, coord(X, 78 + 6 * i), coord(Y, -22 + 7 * j), BoxRelative, 3, 5, 3, QStringLiteral("BF"));
            });
    int16_t width = 0;
    // The caption starts at offset (84, -19), just inside the top left of the business box.
    vb::skip([&] { PrintSmallText(coord(X, 84), coord(Y, -19), Caption, 12, width); });
}

void DrawCustomerLink(int32_t X, int32_t Y)
{
    // The 32-bit corner is converted by vb::toInteger before drawPieces gets it.
    vb::skip([&] { drawPieces(vb::toInteger(X), vb::toInteger(Y), HousePieces); });
}

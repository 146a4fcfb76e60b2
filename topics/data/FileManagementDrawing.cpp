#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "windows/ClickOver.h"

namespace {

constexpr PlacedText FileMediumHeadings[] = {
    { 50, 10, "Appropriate File Medium.", 3, 10, true, true },
    { 408, 30, "File Organisation.", 6, 8, true },
};

// A medium's brace: three texts beside it, bold, in the brace's colour.
struct MediumBrace {
    int16_t y;
    int32_t colour;
    const char* texts[3];
};

constexpr MediumBrace DiskBrace = { 55, 1,
    { "Low Hit Rates (real time systems).", "Random Access (database applications).",
        "Indexed sequential addressing (transaction updating)." } };
constexpr MediumBrace TapeBrace = { 175, 4,
    { "High Hit Rates (i.e. payroll applications).", "Sequential addressing (batch files).",
        "Backup and data archiving." } };

// Close to the figures, so that the longest text beside a brace ends inside
// the picture at the window's standard size, not only when it is maximised.
constexpr int16_t MediumBraceX = 266;

void drawMediumBrace(const MediumBrace& brace)
{
    vb::skip(DrawCurlyBrace, MediumBraceX, brace.y, 40, brace.colour, QString::fromLatin1(brace.texts[0]),
        QString::fromLatin1(brace.texts[1]), QString::fromLatin1(brace.texts[2]), vb::True);
}

} // namespace

void DrawFileManagement()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    printPlacedTexts(FileMediumHeadings);
    vb::skip(DrawHardDisk, 180, 30, 1.5f);
    printPlacedTexts({ { 130, 145, "Hard Disk Drive.", 0, 8 } });
    drawMediumBrace(DiskBrace);
    vb::skip(DrawTapeUnit, 150, 180);
    printPlacedTexts({ { 130, 270, "Magnetic Tape.", 0, 8 } });
    drawMediumBrace(TapeBrace);
}

#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "windows/ClickOver.h"

#include <cmath>
#include <vector>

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
constexpr int16_t MediumBraceX = 278;
constexpr int16_t MediumBraceHalfLength = 40;
// A brace's texts stand this far right of it.
constexpr int16_t MediumBraceTextDx = MediumBraceHalfLength + 7;

// Both braces at their place; where a larger zoom would carry the longest
// text beside them past the picture's edge, left just so it ends there.
int16_t mediumBraceX()
{
    std::vector<PlacedText> texts;
    for (const MediumBrace* brace : { &DiskBrace, &TapeBrace })
        for (const char* text : brace->texts)
            texts.push_back({ .x = MediumBraceX + MediumBraceTextDx, .text = text, .size = 8, .bold = true });
    return int16_t(MediumBraceX - std::ceil(columnOverrun(texts, {})));
}

void drawMediumBrace(const MediumBrace& brace, int16_t x)
{
    vb::skip(DrawCurlyBrace, x, brace.y, MediumBraceHalfLength, brace.colour, QString::fromLatin1(brace.texts[0]),
        QString::fromLatin1(brace.texts[1]), QString::fromLatin1(brace.texts[2]), vb::True);
}

} // namespace

void DrawFileManagement()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    printPlacedTexts(FileMediumHeadings);
    vb::skip(DrawHardDisk, 180, 30, 1.5f);
    printPlacedTexts({ { 130, 145, "Hard Disk Drive.", 0, 8 } });
    const int16_t braceX = mediumBraceX();
    drawMediumBrace(DiskBrace, braceX);
    vb::skip(DrawTapeUnit, 150, 180);
    printPlacedTexts({ { 130, 270, "Magnetic Tape.", 0, 8 } });
    drawMediumBrace(TapeBrace, braceX);
}

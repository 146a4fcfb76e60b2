/*
 * Draws the three backup-method pages of the data handling window through drawHandlingPage, which
 * is given the BackupPages table. The full and incremental pages share a layout: three headed
 * lists, a disk and a tape unit. Each then adds its own transfer picture and caption. The
 * generation page is drawn from tables of texts, lines, reels, boxes and arrowheads covering three
 * days of master-file updates.
 */
#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/FlowchartSymbols.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/data/DataHandling.h"
#include "topics/data/DataHandlingDrawings.h"
#include "topics/data/DataHandlingPieces.h"

#include <span>

namespace {

// The three lists of the full and incremental pages: procedure, advantages
// and disadvantages, each under its heading.
struct BackupList {
    // Each list's lines start 20 units below its heading.
    int16_t y; // the heading's
    int32_t colour;
    const char* heading;
    std::span<const char* const> lines;
};

void drawBackupList(const BackupList& list)
{
    vb::skip(PrintText, 20, list.y, QString::fromLatin1(list.heading), list.colour, 8, vb::True, TextStyleUnderline);
    printTextColumn({ 20, int16_t(list.y + 20), 15, list.colour, 8 }, list.lines);
}

// The lists, the disk and the tape unit the files go to, and the caption
// under the transfer.
void drawBackupLayout(std::span<const BackupList> lists)
{
    for (const BackupList& list : lists)
        drawBackupList(list);
    vb::skip(DrawHardDisk, 330, 50, 1.5f);
    vb::skip(DrawTapeUnit, 540, 80);
}

// ---- full backup ----

constexpr const char* FullProcedure[] = {
    "Create a set of selected files and save as a batch file.",
    "Run the SET batch file.",
    "Restoring files, select last or any previous SET.",
};
constexpr const char* FullAdvantages[] = {
    "All selected files are backed up.",
    "Restoring files is straightforward.",
};
constexpr const char* FullDisadvantages[] = {
    "Excessive time to backup.",
    "Size of total backup SET file.",
};
// The headings sit 100 apart, leaving room for two or three lines under each.
constexpr BackupList FullLists[] = {
    { 10, 5, "Procedure.", FullProcedure },
    { 110, 1, "Advantages.", FullAdvantages },
    { 210, 4, "Disadvantages.", FullDisadvantages },
};

void drawFullBackupPage()
{
    drawBackupLayout(FullLists);
    // The full backup is one straight line from x 410 to 530, with its arrowhead just past the end
    // at 535.
    vb::skip(DrawBox, 0, 410, 130, BoxRelative, 120, 0, 6, QString());
    vb::skip(DrawArrowheadRight, 535, 130, 6, 10);
    vb::skip(
        PrintText, 300, 200, QStringLiteral("Full backup of all selected files."), 0, 10, vb::True, TextStylePlain);
}

// ---- incremental backup ----

constexpr const char* IncrementalProcedure[] = {
    "Create file SET as for a full backup.",
    "Run SET batch file for all selected files.",
    "Subsequent backups select 'incremental only'.",
    "Restoring files, search last 'incremental set' first.",
};
constexpr const char* IncrementalAdvantages[] = {
    "Much faster than a full backup.",
    "Uses less backup disk or tape space.",
};
constexpr const char* IncrementalDisadvantages[] = {
    "Searching for a previous backup to restore takes longer.",
    "Need to retain last full and incremental backups.",
};
constexpr BackupList IncrementalLists[] = {
    { 10, 5, "Procedure.", IncrementalProcedure },
    { 110, 1, "Advantages.", IncrementalAdvantages },
    { 210, 4, "Disadvantages.", IncrementalDisadvantages },
};

// The changed files: one to six arrows of new lengths at every redraw.
void drawChangedFiles()
{
    // Randomize reseeds before every draw, so each redraw shows a different set of changed files.
    vb::Randomize();
    // Rnd lies in [0, 1), so the product lies in 1 to under 6. CInt rounds this to a whole number
    // from 1 to 6; for example, 5.7 becomes 6.
    const int16_t count = vb::CInt(vb::Rnd() * 5 + 1);
    for (int16_t i = 1; i <= count; ++i) {
        vb::Randomize();
        // The lengths run from 10 to 120. Each arrow starts 5 units below the last, from y 115.
        const int16_t length = vb::CInt(vb::Rnd() * 110 + 10);
        vb::skip(DrawBox, 12, 410, 110 + 5 * i, BoxRelative, length, 0, 2, QString());
        // The arrowhead goes where the line ended.
        vb::skip([] {
            const vb::PictureBox& picture = drawingPicture();
            // The pen's x is used as it stands, while its y is divided by Shared.DrawScale before
            // it is passed on.
            DrawArrowheadRight(vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY() / Shared.DrawScale), 2, 8);
        });
    }
}

void drawIncrementalBackupPage()
{
    drawBackupLayout(IncrementalLists);
    drawChangedFiles();
    vb::skip(
        PrintText, 300, 185, QStringLiteral("Backup of all selected files that have"), 0, 10, vb::True, TextStylePlain);
    vb::skip(PrintText, 300, 200, QStringLiteral("changed since last full backup."), 0, 10, vb::True, TextStylePlain);
}

// ---- generation backup ----

constexpr PlacedText GenerationTexts[] = {
    { 60, 15, "GRANDFATHER", 0, 8, true },
    { 280, 15, "FATHER", 0, 8, true },
    { 500, 15, "CHILD", 0, 8, true },
    { 90, 215, "Day 1.", 9, 8, true },
    { 310, 215, "Day 2.", 9, 8, true },
    { 530, 215, "Day 3.", 9, 8, true },
};

constexpr LineRow GenerationLines[] = {
    { 12, 225, 30, LineEnd::By, 0, 210, 1 },
    { 12, 445, 30, LineEnd::By, 0, 210, 1 },
    { 2, 150, 180, LineEnd::By, 110, -90, 8 },
    { 2, 360, 180, LineEnd::By, 110, -90, 8 },
    { 2, 60, 60, LineEnd::By, 60, 30, 8 },
    { 2, 280, 60, LineEnd::By, 60, 30, 8 },
    { 2, 500, 58, LineEnd::By, 60, 30, 8 },
};

constexpr LineRow UpdateLines[] = {
    { 0, 150, 100, LineEnd::By, 0, 60, 8 },
    { 0, 370, 100, LineEnd::By, 0, 60, 8 },
    { 0, 600, 100, LineEnd::By, 0, 60, 8 },
};

// The three days: the master file brought forward, the day's transactions
// and the master file carried forward.
struct GenerationDay {
    int16_t masterX, updateX, childX;
};
// Each day's master, update and child columns sit 220 units to the right of the previous day's.
constexpr GenerationDay GenerationDays[] = { { 60, 100, 150 }, { 280, 320, 370 }, { 500, 550, 600 } };

constexpr AngledArrowhead GenerationArrowheads[] = {
    { 100, 80, 125 },
    { 320, 80, 125 },
    { 550, 82, 125 },
    { 263, 85, 215 },
    { 473, 85, 215 },
};

constexpr ArrowheadRow GenerationStraightArrowheads[] = {
    { ArrowheadKind::Down, 150, 153, 8, 8 },
    { ArrowheadKind::Down, 370, 153, 8, 8 },
    { ArrowheadKind::Down, 600, 153, 8, 8 },
    { ArrowheadKind::Up, 60, 85, 8, 8 },
};

constexpr PlacedText GenerationNotes[] = {
    { 180, 250, "Automatic backup with transaction changes.", 0, 10, true },
    { 460, 290, "BF:- bought forward.", 0, 8 },
    { 460, 305, "CF:- carried forward.", 0, 8 },
};

void drawGenerationBackupPage()
{
    printPlacedTexts(GenerationTexts);
    drawLines(GenerationLines);
    // The return path of the last child to the first grandfather.
    vb::skip(DrawCommands, 600, 180, QStringLiteral("c8 r60 d100 l600 u230"));
    drawLines(UpdateLines);
    // All masters are drawn first, then all updates, then all children, so each figure lies over
    // the lines drawn before it.
    for (const GenerationDay& day : GenerationDays)
        vb::skip(
            DrawReelFigure, day.masterX, 60, QStringLiteral("BF"), QStringLiteral("Master"), QStringLiteral("File"));
    for (const GenerationDay& day : GenerationDays)
        vb::skip(DrawLabelledBox, day.updateX, 80, QStringLiteral("Daily"), QStringLiteral("Transactions"),
            QStringLiteral("Update"));
    for (const GenerationDay& day : GenerationDays)
        vb::skip(
            DrawReelFigure, day.childX, 180, QStringLiteral("CF"), QStringLiteral("Master"), QStringLiteral("File"));
    drawAngledArrowheads(GenerationArrowheads, 8, 8);
    drawArrowheads(GenerationStraightArrowheads);
    printPlacedTexts(GenerationNotes);
}

// The third field of each page names the page that follows it, and the last page names the first.
constexpr HandlingPage BackupPages[] = {
    { "Backup all files.", 9, "Incremental", drawFullBackupPage },
    { "Incremental Backup.", 1, "Generation", drawIncrementalBackupPage },
    { "Generation Backup.", 12, "All files", drawGenerationBackupPage },
};

} // namespace

void DrawBackupMethods(DataHandling& window)
{
    drawHandlingPage(window, BackupPages);
}

#include "common/DiagramRows.h"
#include "common/DrawCommands.h"
#include "common/DrawingTarget.h"
#include "platform/PictureBox.h"
#include "topics/data/DevelopmentPages.h"
#include "windows/ClickOver.h"

namespace {

// The tree's branches, wide black lines from the root's box down; the boxes
// drawn after them cover what runs behind them.
constexpr const char* SoftwareBranches[] = {
    "w2 c0 d25 l200 d75 l70 d45 br140 u45 l70",
    "w2 c0 d25 r175 d75 r95 d75 d35 u35 l140 d30 bu105 nr45 l65 d140 l130 nd25 br130 nd25 r130 d25",
};

// Boxes centred on their x.
constexpr LabelBoxRow SoftwareBoxes[] = {
    { 355, 10, 9, 15, "Software" },
    { 155, 60, 2, 10, "Operating", "System" },
    { 525, 60, 11, 1, "Applications", "Software" },
    { 425, 140, 5, 15, "Commercial", "Packages" },
    { 625, 140, 7, 4, "Bespoke", "Software" },
    { 485, 215, 12, 15, "Training" },
    { 628, 215, 14, 1, "Customer Services" },
    { 85, 140, 3, 11, "File", "Management" },
    { 225, 140, 13, 1, "Utility", "Packages" },
    { 285, 280, 1, 15, "Word Processor" },
    { 415, 280, 7, 1, "Database" },
    { 540, 280, 10, 4, "Spreadsheet" },
};

} // namespace

void DrawComputerSoftware()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    for (const char* branch : SoftwareBranches)
        vb::skip(DrawCommands, 355, 30, QString::fromLatin1(branch));
    drawLabelBoxes(SoftwareBoxes, LabelBoxPlacement::Centred);
}

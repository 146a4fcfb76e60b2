/*
 * Draws the binary tree sub-topic: a fixed eleven-node tree built one node per step, its three
 * arrays on the calculations panel, and a pre-order traversal that prints one letter per step.
 * DrawBinaryTree draws the unchanging parts: the record keys, the root, the start marker and the
 * panel headings. TakeBuildStep and TakeTraverseStep advance the window's BuildStep and
 * TraverseStep counters and wrap them. The two buttons are always set opposite each other, so
 * traversal is enabled only once the tree is complete. Build is enabled again after the traversal
 * ends. Node positions come from TreePlaces, while data and pointers come from the window's
 * TreeData, TreeLeft and TreeRight arrays, indexed from 1.
 */
#include "common/CheckedTexts.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"

#include <algorithm>

namespace {

constexpr int TreeNodeCount = 11;
// Build steps run from 0 to 10, and node n is added at step n - 1. Traverse steps run from 0 to
// 11, with a letter printed at each step from 1 to 11.
constexpr int LastBuildStep = TreeNodeCount - 1;
constexpr int LastTraverseStep = TreeNodeCount;
constexpr int TraverseButton = 0;
constexpr int BuildButton = 1;
constexpr float RightBranch = 330; // degrees: down to the right
constexpr float LeftBranch = 210; // down to the left

// Where the build hangs each node: its parent, the side it hangs on and the
// start of its branch. Node 1, the root, stands at the top.
struct TreePlace {
    int16_t node;
    int16_t parent;
    bool right;
    int16_t x, y;
};
// The rows are in node order. Node 1 has no row, so placeOf gives nullptr for it.
constexpr TreePlace TreePlaces[] = {
    { 2, 1, true, 440, 65 },
    { 3, 1, false, 255, 65 },
    { 4, 3, false, 180, 115 },
    { 5, 3, true, 248, 115 },
    { 6, 4, false, 101, 165 },
    { 7, 6, true, 93, 215 },
    { 8, 5, true, 328, 165 },
    { 9, 2, false, 448, 115 },
    { 10, 2, true, 518, 115 },
    { 11, 10, true, 595, 165 },
};

// The pre-order visit: the letter printed beside each node in turn.
struct TreeLabel {
    const char* letter;
    int16_t x, y;
};
constexpr TreeLabel PreorderLabels[] = {
    { "A", 395, 21 },
    { "B", 255, 72 },
    { "C", 180, 122 },
    { "D", 101, 172 },
    { "E", 173, 222 },
    { "F", 328, 122 },
    { "G", 408, 172 },
    { "H", 520, 72 },
    { "I", 443, 122 },
    { "J", 598, 122 },
    { "K", 665, 172 },
};

constexpr PlacedText TreePanelHeadings[] = {
    { .x = 110, .y = 9, .text = "Binary Tree stored in an Array.", .colour = 9, .underline = true },
    { .x = 10, .y = 30, .text = "Position.", .colour = 9 },
    { .x = 95, .y = 30, .text = "Left Pointer.", .colour = 9 },
    { .x = 225, .y = 30, .text = "Data.", .colour = 9 },
    { .x = 320, .y = 30, .text = "Right Pointer.", .colour = 9 },
};

constexpr PlacedText LegendTexts[] = {
    { .x = 10, .y = 30, .text = "Preorder Traversal.", .colour = 5, .underline = true },
    { .x = 35, .y = 50, .text = "Root Node.", .colour = 8 },
    { .x = 15, .y = 115, .text = "LH", .colour = 8 },
    { .x = 100, .y = 115, .text = "RH", .colour = 8 },
};

const TreePlace* placeOf(int node)
{
    const auto* found = std::find_if(
        std::begin(TreePlaces), std::end(TreePlaces), [node](const TreePlace& p) { return p.node == node; });
    // A node without a row, such as the root or a number above 11, gives nullptr.
    return found == std::end(TreePlaces) ? nullptr : found;
}

void setTreeButtons(DataStructures& window, bool traverseEnabled)
{
    // Button 0 (traverse) takes the flag and button 1 (build) takes its opposite.
    vb::skip([&] { (*window.Trigger())(TraverseButton).setEnabled(traverseEnabled); });
    vb::skip([&] { (*window.Trigger())(BuildButton).setEnabled(!traverseEnabled); });
}

// The root, then left-hand, then right-hand: a small figure beside the tree.
void drawPreorderLegend()
{
    printPlacedTexts(LegendTexts);
    vb::skip(DrawCommands, 60, 70, QStringLiteral("c0 g40 e40 f40"));
    vb::skip(DrawDot, 60, 70, 9);
    vb::skip(DrawDot, 20, 110, 2);
    vb::skip(DrawDot, 100, 110, 4);
    lineBy(48, 70, -30, 30, 8);
    vb::skip(DrawArrowheadAt, 18, 100, 25.0f, 8, 7);
    vb::skip([] { DrawCircle(0, 60, 105, 25, 8, 3.14159f, 0.0174533f, 0.5f); });
    vb::skip(DrawArrowheadAt, 90, 108, 110.0f, 8, 7);
}

// Node n added at build step n - 1: its parent shows it from now on.
void addTreeNode(DataStructures& window, int node)
{
    const TreePlace* place = placeOf(node);
    if (!place)
        return;
    // A child of the root only gets its number and a branch from the root box at x 398 or 298. The
    // root itself is drawn by DrawBinaryTree.
    if (place->parent == 1) {
        vb::skip([&] { PrintDataText(place->right ? 379 : 310, 48, checked::signedText(float(node)), 11); });
        vb::skip(DrawPolarLine, 0, place->right ? 398 : 298, 40, 50, place->right ? RightBranch : LeftBranch, 8, 1);
    } else if (const TreePlace* parent = placeOf(place->parent)) {
        // The parent is redrawn with its pointers, but a pointer to a node not yet added shows 0.
        // For example, if node 3 points to 4 and 5, then adding node 4 shows 3's right pointer as
        // 0 until node 5 is added at the next step.
        const auto shown = [node](int16_t pointer) { return int16_t(pointer <= node ? pointer : 0); };
        const auto p = size_t(place->parent);
        vb::skip(DrawTreeNode, parent->x, parent->y, int16_t(parent->right), shown(window.TreeLeft[p]),
            window.TreeData[p], shown(window.TreeRight[p]));
    }
    // The new node has nothing hanging from it yet, so both of its pointers show 0.
    vb::skip(DrawTreeNode, place->x, place->y, int16_t(place->right), 0, window.TreeData[size_t(node)], 0);
}

// The tree as three arrays in the calculations panel, up to the last node added.
void drawTreeArray(DataStructures& window)
{
    usePicture(window.Calcbox(), 1.0f, 0);
    // The window's TreeCalcboxSized flag makes the panel sizing happen only once.
    if (!window.TreeCalcboxSized) {
        vb::skip(SizeCalcbox);
        window.TreeCalcboxSized = true;
    }
    // The rows shown are 1 to BuildStep + 1, clamped to 11. Step 0 shows the root alone, and step
    // 10 shows all eleven rows.
    const int last = std::clamp(int(window.BuildStep) + 1, 0, TreeNodeCount);
    for (int i = 1; i <= last; ++i) {
        const int16_t y = int16_t(30 + 12 * i);
        const auto cell = [&](int16_t x, int value) {
            vb::skip([&] { PrintRightAt(x, y, checked::signedText(float(value)), 9); });
        };
        cell(50, i);
        cell(130, window.TreeLeft[size_t(i)]);
        cell(250, window.TreeData[size_t(i)]);
        cell(370, window.TreeRight[size_t(i)]);
    }
}

} // namespace

void DrawBinaryTree(DataStructures& window)
{
    window.setCalcboxHeight(234);
    vb::skip([] { PrintDataText(230, 265, QStringLiteral("Record keys "), 4); });
    for (int node = 1; node <= TreeNodeCount; ++node)
        vb::skip([&] {
            // Each key starts 10 units after where the previous print left the pen, less the
            // shared offset, so the keys run on in one line.
            const auto x = int16_t(afterCurrentX(10) - Shared.DrawOffsetX);
            PrintDataText(x, 265, checked::signedText(float(window.TreeData[size_t(node)])) + QStringLiteral(","), 4);
        });

    DrawOutlinedShadowBox(300, 32, 100, 25, 12, 8);
    vb::skip(DrawBox, 0, 330, 32, BoxRelative, 40, 25, 8, QStringLiteral("B"));
    vb::skip([&] { PrintDataText(342, 37, checked::signedText(float(window.TreeData[1])), 15); });

    lineBy(350, 12, 0, 18, 2);
    vb::skip([] { DrawCircle(CircleDisc, 350, 12, 50, 2, 0, 0, 0.2f); });
    // A little lower than first placed: inside the ellipse, clear of its top edge.
    vb::skip([] { PrintDataText(338, 7, QStringLiteral("Start."), 15); });
    vb::skip(DrawArrowheadDown, 350, 30, 2, 7);

    // Only the headings go on the panel here; the array rows are printed by the step functions.
    usePicture(window.Calcbox(), 1.0f, 0);
    printPlacedTexts(TreePanelHeadings);
}

// The node hangs at the end of a 50-unit branch from (X, Y). Its 100-wide box is centred there,
// with the value in the middle 40-wide cell and a pointer on each side. The x coordinate is taken
// less Shared.DrawOffsetX, while y is used as it stands.
void DrawTreeNode(int16_t X, int16_t Y, int16_t GoRight, int16_t LeftPointer, int16_t Value, int16_t RightPointer)
{
    DrawPolarLine(0, X, Y, 50, GoRight != 0 ? RightBranch : LeftBranch, 8, 1);
    const vb::PictureBox& picture = drawingPicture();
    const int16_t cx = vb::CInt(double(picture.CurrentX()) - Shared.DrawOffsetX);
    const int16_t cy = vb::CInt(double(picture.CurrentY()));
    DrawOutlinedShadowBox(float(cx - 50), cy, 100, 25, 12, 8);
    DrawBox(0, float(cx - 20), cy, BoxRelative, 40, 25, 8, QStringLiteral("B"));
    PrintDataText(int16_t(cx - 40), int16_t(cy + 6), checked::signedText(float(LeftPointer)), 11);
    PrintDataText(int16_t(cx + 28), int16_t(cy + 6), checked::signedText(float(RightPointer)), 11);
    PrintDataText(int16_t(cx - 7), int16_t(cy + 6), checked::signedText(float(Value)), 15);
}

void TakeBuildStep(DataStructures& window)
{
    ++window.BuildStep;
    // After step 10 the counter goes back to 0, and results() redraws the window without the added
    // nodes. The step then carries on as step 0, which adds no node and enables build.
    if (window.BuildStep > LastBuildStep) {
        window.BuildStep = 0;
        window.results();
        // The redraw left the picture at the window's own placement.
        usePicture(window.Picture1(), 1.0f, 0);
    }
    const bool built = window.BuildStep == LastBuildStep;
    setTreeButtons(window, built);
    if (built)
        drawPreorderLegend();
    // Step 1 adds node 2, and each following step adds the next node.
    if (window.BuildStep >= 1)
        addTreeNode(window, window.BuildStep + 1);
    drawTreeArray(window);
}

void TakeTraverseStep(DataStructures& window)
{
    ++window.TraverseStep;
    // After the eleventh letter the counter wraps to 0, which prints no letter.
    if (window.TraverseStep > LastTraverseStep)
        window.TraverseStep = 0;
    // Traverse stays enabled until the last letter. At step 11 it is disabled and build is
    // enabled.
    setTreeButtons(window, window.TraverseStep != LastTraverseStep);
    if (window.TraverseStep >= 1) {
        // Step 1 prints A, the root's letter, and each following step prints the next letter in
        // pre-order.
        const TreeLabel& label = PreorderLabels[size_t(window.TraverseStep - 1)];
        vb::skip([&] { PrintDataText(label.x, label.y, QString::fromLatin1(label.letter), 8); });
    }
    drawTreeArray(window);
}

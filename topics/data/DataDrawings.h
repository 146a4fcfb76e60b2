#pragma once
// The drawings of the data-structure sub-topics, each in a file of its own,
// and the pieces they share.

#include <QString>
#include <cstdint>

class DataStructures;

// Sorting: a fresh list in the chosen range, then the sort drawn.
void NewSortData(DataStructures& window);
// Sorts the list as it stands in the current order and draws the sort.
void DrawDataSorting(DataStructures& window);
// Merging: two fresh sorted files, then the merge drawn.
void NewMergeFiles(DataStructures& window);
void DrawDataMerging(DataStructures& window);
// Searching: the sorted list, the traced search and the estimate.
void DrawDataSearching(DataStructures& window);

// Array: a run of locations added, the total shown in the result location.
void DrawDataArray(DataStructures& window);
// Stack and queue: the column of items, the buffers and their arrows.
void DrawDataStack(DataStructures& window);
void DrawDataQueue(DataStructures& window);
// The four buttons of the stack and queue: the action or its message, then the redraw.
void PushToStack(DataStructures& window);
void PopFromStack(DataStructures& window);
void AddToQueue(DataStructures& window);
void RemoveFromQueue(DataStructures& window);
// Linked list: the table, its connectors and the records read by their
// pointers.
void DrawLinkedList(DataStructures& window);
void DrawLinkPointers(int16_t FromRow, int16_t ToRow);
// The list buttons: the buttons enabled in turn, the edit and the redraw.
void InsertListRecord(DataStructures& window);
void UndoListRecord(DataStructures& window);
// Binary tree: the root, the keys and the panel's headings.
void DrawBinaryTree(DataStructures& window);
void DrawTreeNode(int16_t X, int16_t Y, int16_t GoRight, int16_t LeftPointer, int16_t Value, int16_t RightPointer);
// The tree buttons, drawing over the picture: the next node, the next letter.
void TakeBuildStep(DataStructures& window);
void TakeTraverseStep(DataStructures& window);

// Text at (x, y), size 8, plain unless said.
void PrintDataText(int16_t x, int16_t y, const QString& text, int32_t colour, bool bold = false, int16_t style = 0);
// A shadowed box filled with one colour and outlined in another.
void DrawOutlinedShadowBox(float x, float y, float width, float height, int32_t fill, int32_t outline);

// A filled panel with its black copy two units right and down beneath it.
void DrawShadowedPanel(float x, float y, float width, float height, int32_t colour);
// Text right-aligned at x, size 8, not bold.
void PrintRightAt(int16_t x, int16_t y, const QString& text, int32_t colour);
// The list's value text, "#0.00".
QString listValueText(float value);
// The window's picture current with the data drawings' offset and scale.
void useDataPicture(DataStructures& window);
// The calculations panel current, sized once per drawing.
void useDataCalcbox(DataStructures& window);

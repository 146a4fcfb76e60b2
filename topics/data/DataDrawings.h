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

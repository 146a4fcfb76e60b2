#pragma once
// The linked list of the list picture, without a window: twelve rows of a
// record value and the row of the next record, a start row and a free row.
// A row holding 0 (never used) or 999 (freed) is free; a pointer of 0 ends
// the list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int ListRowCount = 12; // rows 1 to 12 are shown and used
constexpr int16_t FreedRecord = 999;
constexpr int16_t FreeRowPointer = 999; // the pointer a free row holds

struct ListRows {
    std::array<int16_t, 16>& data;
    std::array<int16_t, 16>& pointer;
    int16_t& freePointer;
    int16_t startPointer;
};

bool isFreeRecord(int16_t data);
// A pointer that names a row of the table.
bool namesListRow(int pointer);

// Links a record holding `value` after row `location`, in the free row the
// free pointer names, or, when that row still holds a record, in the lowest
// free row; the free pointer then names the row after it. False (nothing
// changed) when no row is free or the location holds no record.
bool insertRecord(ListRows list, int location, int16_t value);

// Unlinks the first record in list order holding `value`, frees its row and
// makes it the free row. The walk follows at most twelve pointers and stops at
// one that names no row; the start record is never unlinked. False (nothing
// changed) without a match.
bool undoRecord(ListRows list, float value);

// Gives every free row of the table the free row's pointer: after the set-up
// and after each edit, so the list drawn is the list held (a linked row that
// holds 0 or 999 ends the list there).
void markFreeRows(ListRows list);

struct ListStep {
    int16_t data = 0;
    int16_t pointer = 0;
};

// The records from the start row in pointer order, at most thirteen; the walk
// ends at a pointer of 0 or one that names no row.
std::vector<ListStep> traverseList(const ListRows& list);

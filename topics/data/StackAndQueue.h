#pragma once
// The stack (top at element 0) and the queue (front at element 0) the data
// pictures show, without a window. Neither wraps round: taking an item out
// moves the items held behind it one place towards element 0. The elements
// beyond the items held are 0, so the column shows what is held.

#include <array>
#include <cstdint>

// The items of a stack or queue and how many are held.
struct HeldItems {
    std::array<float, 26>& items;
    int16_t& count;
};

enum class BufferAction {
    Done,
    Full, // refused: nothing changed
    Empty, // refused: nothing changed
};

// The capacity as a whole number, kept inside the arrays whatever was stored.
int wholeCapacity(float capacity);

// The value an item holds: the entry rounded to two decimals.
float storedItemValue(float entered);

// Pushes onto the top, moving every element below the capacity down one.
BufferAction pushItem(HeldItems stack, float capacity, float value);
// Takes the top into `out`, moving the other items up one, whatever the
// capacity (a size set below the items held keeps every one of them).
BufferAction popItem(HeldItems stack, float& out);
// Adds at the rear.
BufferAction addItem(HeldItems queue, float capacity, float value);
// Takes the front into `out`, moving the other items up one.
BufferAction removeItem(HeldItems queue, float& out);
// A capacity lowered below the items queued drops those beyond it, and their
// elements are emptied.
void dropItemsBeyond(HeldItems queue, float capacity);

#pragma once
// The stack (top at element 0) and the queue (front at element 0) the data
// pictures show, without a window. Neither wraps round: taking an item out
// moves the others one place towards element 0, over the whole capacity.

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
// Takes the top into `out`, moving every element below the capacity up one.
BufferAction popItem(HeldItems stack, float capacity, float& out);
// Adds at the rear.
BufferAction addItem(HeldItems queue, float capacity, float value);
// Takes the front into `out`, moving every element below the capacity up one.
BufferAction removeItem(HeldItems queue, float capacity, float& out);

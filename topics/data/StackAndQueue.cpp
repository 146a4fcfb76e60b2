#include "topics/data/StackAndQueue.h"

#include "platform/vbrt.h"

#include <algorithm>

int wholeCapacity(float capacity)
{
    return int(std::clamp(vb::roundHalfEven(double(capacity)), 0.0, 25.0));
}

namespace {

// Element 0 taken out; the items held behind it move up one and the place
// the last one leaves is emptied. The capacity plays no part: with a size set
// below the items held, a shift over the capacity would copy the item at the
// capacity forward and leave the ones beyond it, doubling one and losing
// another.
void shiftTowardsFront(HeldItems held, float& out)
{
    out = held.items[0];
    const int last = std::min(int(held.count), int(held.items.size())) - 1;
    for (int i = 0; i < last; ++i)
        held.items[size_t(i)] = held.items[size_t(i + 1)];
    if (last >= 0)
        held.items[size_t(last)] = 0;
    --held.count;
}

} // namespace

float storedItemValue(float entered)
{
    return float(vb::Val(vb::Format(double(entered), QStringLiteral("#0.00"))));
}

BufferAction pushItem(HeldItems stack, float capacity, float value)
{
    if (float(stack.count) + 1 > capacity)
        return BufferAction::Full;
    for (int i = wholeCapacity(capacity) - 1; i >= 1; --i)
        stack.items[size_t(i)] = stack.items[size_t(i - 1)];
    ++stack.count;
    stack.items[0] = storedItemValue(value);
    return BufferAction::Done;
}

BufferAction popItem(HeldItems stack, float& out)
{
    if (stack.count < 1)
        return BufferAction::Empty;
    shiftTowardsFront(stack, out);
    return BufferAction::Done;
}

BufferAction addItem(HeldItems queue, float capacity, float value)
{
    if (float(queue.count) + 1 > capacity)
        return BufferAction::Full;
    // The count stays below the capacity, which the arrays hold.
    if (queue.count < 0 || size_t(queue.count) >= queue.items.size())
        return BufferAction::Full;
    queue.items[size_t(queue.count)] = storedItemValue(value);
    ++queue.count;
    return BufferAction::Done;
}

BufferAction removeItem(HeldItems queue, float& out)
{
    if (queue.count < 1)
        return BufferAction::Empty;
    shiftTowardsFront(queue, out);
    return BufferAction::Done;
}

void dropItemsBeyond(HeldItems queue, float capacity)
{
    const int kept = wholeCapacity(capacity);
    if (queue.count <= kept)
        return;
    for (size_t i = size_t(kept); i < queue.items.size() && i < size_t(queue.count); ++i)
        queue.items[i] = 0;
    queue.count = int16_t(kept);
}

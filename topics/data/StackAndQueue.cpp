#include "topics/data/StackAndQueue.h"

#include "platform/vbrt.h"

#include <algorithm>

int wholeCapacity(float capacity)
{
    return int(std::clamp(vb::roundHalfEven(double(capacity)), 0.0, 25.0));
}

namespace {

// Element 0 taken out; the elements from 1 to the capacity move up one.
void shiftTowardsFront(HeldItems held, float capacity, float& out)
{
    out = held.items[0];
    for (int i = 0; i <= wholeCapacity(capacity) - 1; ++i)
        held.items[size_t(i)] = held.items[size_t(i + 1)];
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

BufferAction popItem(HeldItems stack, float capacity, float& out)
{
    if (stack.count < 1)
        return BufferAction::Empty;
    shiftTowardsFront(stack, capacity, out);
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

BufferAction removeItem(HeldItems queue, float capacity, float& out)
{
    if (queue.count < 1)
        return BufferAction::Empty;
    shiftTowardsFront(queue, capacity, out);
    return BufferAction::Done;
}

/*
 * Edits and walks the list table through ListRows. Its data, pointer and free-pointer members are
 * references, so passing it by value still changes the caller's arrays; only startPointer is a
 * copy. insertRecord and undoRecord splice a row in or out by rewriting two pointers, and
 * traverseList follows pointers from the start row.
 */
#include "topics/data/LinkedListEdits.h"

namespace {

constexpr int LongestWalk = 12; // pointers followed at most

// The row an insertion takes: the free pointer's row when free, else the lowest free row; 0 for none.
int rowForInsertion(const ListRows& list)
{
    if (namesListRow(list.freePointer) && isFreeRecord(list.data[size_t(list.freePointer)]))
        return list.freePointer;
    for (int row = 1; row <= ListRowCount; ++row)
        if (isFreeRecord(list.data[size_t(row)]))
            return row;
    return 0;
}

} // namespace

bool isFreeRecord(int16_t data)
{
    return data == 0 || data == FreedRecord;
}

bool namesListRow(int pointer)
{
    return pointer >= 1 && pointer <= ListRowCount;
}

void markFreeRows(ListRows list)
{
    for (int row = 1; row <= ListRowCount; ++row)
        if (isFreeRecord(list.data[size_t(row)]))
            list.pointer[size_t(row)] = FreeRowPointer;
}

bool insertRecord(ListRows list, int location, int16_t value)
{
    const int row = rowForInsertion(list);
    // A record follows a record: after a free row it would be unreachable.
    if (row == 0 || !namesListRow(location) || isFreeRecord(list.data[size_t(location)]))
        return false;
    list.data[size_t(row)] = value;
    // Location 3 points to 5 and the free row is 7: row 7 takes the value and pointer 5, row 3
    // then points to 7, and the free pointer becomes 8 whether or not row 8 is free.
    list.pointer[size_t(row)] = list.pointer[size_t(location)];
    list.pointer[size_t(location)] = int16_t(row);
    list.freePointer = int16_t(row + 1);
    return true;
}

bool undoRecord(ListRows list, float value)
{
    // previous trails row by one step, so the record before a match can be relinked past it.
    int previous = list.startPointer;
    int row = list.startPointer;
    for (int followed = 0; namesListRow(row); ++followed) {
        if (float(list.data[size_t(row)]) == value) {
            if (row == list.startPointer)
                return false;
            list.pointer[size_t(previous)] = list.pointer[size_t(row)];
            // The freed row keeps the old free pointer until markFreeRows replaces it with
            // FreeRowPointer.
            list.pointer[size_t(row)] = list.freePointer;
            list.freePointer = int16_t(row);
            list.data[size_t(row)] = FreedRecord;
            return true;
        }
        if (followed == LongestWalk)
            break;
        previous = row;
        row = list.pointer[size_t(row)];
    }
    return false;
}

std::vector<ListStep> traverseList(const ListRows& list)
{
    std::vector<ListStep> steps;
    int row = list.startPointer;
    // The size test allows one step past LongestWalk, so a walk has at most 13 steps; this also
    // ends a walk whose pointers loop.
    while (namesListRow(row) && int(steps.size()) <= LongestWalk) {
        const ListStep step { list.data[size_t(row)], list.pointer[size_t(row)] };
        steps.push_back(step);
        row = step.pointer;
    }
    return steps;
}

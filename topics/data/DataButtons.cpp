#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataDrawings.h"
#include "topics/data/DataStructures.h"
#include "topics/data/StackAndQueue.h"

namespace {

// What a refused action tells the student: the text and the title.
struct RefusalMessage {
    const char* text;
    const char* title;
};

constexpr RefusalMessage StackFull { "Increase stack size or POP data.", "Stack Full." };
constexpr RefusalMessage StackEmpty { "No data left in stack.", "Stack Empty." };
constexpr RefusalMessage QueueFull { "Increase queue size or remove data.", "Buffer Full." };
constexpr RefusalMessage QueueEmpty { "No data left in queue.", "Buffer Empty." };

// A done action sets the arrow flag (true: an item went in); a refused one
// says why. The picture is drawn again either way.
void finishBufferAction(DataStructures& window, BufferAction action, bool addedItem, const RefusalMessage& refusal)
{
    if (action == BufferAction::Done)
        window.ActionFlag = addedItem;
    else
        vb::MsgBox(QString::fromLatin1(refusal.text), vb::vbOKOnly, QString::fromLatin1(refusal.title));
    window.results();
}

HeldItems stackOf(DataStructures& window)
{
    return { window.StackData, window.StackCount };
}

HeldItems queueOf(DataStructures& window)
{
    return { window.QueueData, window.QueueCount };
}

void setTriggerEnabled(DataStructures& window, int index, bool enabled)
{
    vb::skip([&] { (*window.Trigger())(index).setEnabled(enabled); });
}

constexpr int InsertButton = 0;
constexpr int UndoButton = 1;

} // namespace

void PushToStack(DataStructures& window)
{
    finishBufferAction(window, pushItem(stackOf(window), window.StackSize, window.BufferValue), true, StackFull);
}

void PopFromStack(DataStructures& window)
{
    finishBufferAction(window, popItem(stackOf(window), window.OutValue), false, StackEmpty);
}

void AddToQueue(DataStructures& window)
{
    finishBufferAction(window, addItem(queueOf(window), window.QueueSize, window.BufferValue), true, QueueFull);
}

void RemoveFromQueue(DataStructures& window)
{
    finishBufferAction(window, removeItem(queueOf(window), window.OutValue), false, QueueEmpty);
}

namespace {

// The list's edits are made here, before the redraw, so a drawing (printing
// and copying draw again) only shows the list. A row taken beyond the table
// leaves the free pointer on its last row.
void finishListEdit(DataStructures& window)
{
    if (window.FreePointer > ListRowCount)
        window.FreePointer = ListRowCount;
    markFreeRows(window.listRows());
    window.results();
}

} // namespace

// At most two records go in (rows 10 and 11 after the set-up): the button
// that would take a row beyond them is disabled.
void InsertListRecord(DataStructures& window)
{
    const int16_t free = window.FreePointer;
    if (free <= 11)
        setTriggerEnabled(window, UndoButton, true);
    if (free == 11)
        setTriggerEnabled(window, InsertButton, false);
    if (free > 11)
        return;
    vb::skip([&] {
        insertRecord(
            window.listRows(), vb::CInt(double(window.InsertLocation)), vb::CInt(double(window.ListDataValue)));
    });
    finishListEdit(window);
}

void UndoListRecord(DataStructures& window)
{
    const int16_t free = window.FreePointer;
    if (free <= 11)
        setTriggerEnabled(window, UndoButton, false);
    if (free == 12)
        setTriggerEnabled(window, InsertButton, true);
    if (free > 12)
        return;
    undoRecord(window.listRows(), window.ListDataValue);
    finishListEdit(window);
}

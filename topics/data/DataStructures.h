#pragma once
// The "Data Structures" chapter: eight techniques animated on example data
// (an exchange sort, a merge, a binary search, an array sum, a stack, a queue,
// a linked list and a binary tree), on the topic-window template.

#include "frame/TopicWindowOf.h"
#include "topics/data/LinkedListEdits.h"

#include <array>
#include <cstdint>

class DataStructures : public TopicWindowOf<DataStructures, "DataStructures", 122> {
public:
    static constexpr int ListLength = 26; // DataList(0..25); set-up fills 0 to 24
    static constexpr int FilledLength = 25;
    static constexpr int DrawOffset = 50;

    DataStructures();

    // The window's values; what every set-up resets is in resetValues, the tree
    // in loadStartValues.
    std::array<float, ListLength> DataList {};
    // Sorting: the sort runs in descending order. Stack and queue: the last
    // action added an item.
    bool ActionFlag = false;
    float MinRange = 0;
    float MaxRange = 0;
    float DataItemCount = 0;
    float FileSize1 = 0;
    float FileSize2 = 0;
    std::array<float, 21> MergeFile2 {};
    float SearchArraySize = 0;
    float SearchValue = 0;
    float MainFileSize = 0;
    float ArraySize = 0;
    float StartIndex = 0;
    float CounterValue = 0;
    float ResultIndex = 0;
    float StackSize = 0;
    float QueueSize = 0;
    float BufferValue = 0;
    // The stack (top at element 0), the queue (front at element 0) and the
    // value last taken out: no set-up resets them, so they keep their items
    // while the student visits other sub-topics.
    std::array<float, ListLength> StackData {};
    int16_t StackCount = 0;
    std::array<float, ListLength> QueueData {};
    int16_t QueueCount = 0;
    float OutValue = 0;
    float ListDataValue = 0;
    float InsertLocation = 0;
    int16_t FreePointer = 0;
    int16_t StartPointer = 0;
    std::array<int16_t, 16> ListData {};
    std::array<int16_t, 16> ListPointer {};
    int16_t BuildStep = 0;
    int16_t TraverseStep = 0;
    std::array<int16_t, 13> TreeLeft {};
    std::array<int16_t, 13> TreeData {};
    std::array<int16_t, 13> TreeRight {};
    bool CalcboxSized = false;
    bool TreeCalcboxSized = false; // sized by the first tree button, never again

    // The linked list's rows, pointers, free row and start row.
    ListRows listRows();

    void Trigger_Click(int index) override;

protected:
    void resetValues() override;
    void loadStartValues() override;
    void beforeDrawing() override;
    bool takeInput(int index) override;

private:
    std::vector<SubTopicSpec> rows();
};

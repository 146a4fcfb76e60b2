/*
 * Holds the notes of the eight data-structure sub-topics as one constant table of string literals,
 * and hands out one sub-topic's four paragraphs as Qt strings. The table's first index is the
 * sub-topic: sort, merge, binary search, array, stack, queue, linked list, then binary tree. Its
 * second index is the paragraph. dataStructuresTheory is the only way in. It checks the sub-topic
 * against the table's row count and converts each paragraph on every call, so each caller gets its
 * own strings and the table never changes.
 */
#include "topics/data/DataStructuresTheory.h"

namespace {

// Eight rows of exactly four paragraphs, matching the four-element array the function returns. Row
// order must follow the sub-topic indexes 0 to 7. A row given fewer than four initialisers would
// leave its remaining slots as null pointers.
constexpr const char* DataStructureNotes[8][4] = {
    {
        "There are many ways of sorting data. The method shown here is a simple exchange sort: by the choice of "
        "ascending or descending order the values move to the top or to the bottom of the array.",
        "The time a sort takes depends on how the data is arranged to start with and on the number of "
        "interchanges needed. The data, which may be names as well as numbers, is usually copied from a disk file "
        "into an array in RAM, sorted there, and written back to the disk.",
        "The process compares pairs of items in turn. When a pair is out of order for the direction chosen, the "
        "two items are exchanged, and the loop goes back until the whole array is in order.",
        "Only the first few interchanges can be listed here, because their number grows quickly as the array "
        "gets larger.",
    },
    {
        "Two files could be joined into one and the result sorted, but for large files this is not practical. "
        "The method shown here works for files of any size.",
        "Both files are first sorted into the same order. A dummy end-of-file record stops the merge of each "
        "file. Each pair of records is compared and the greater one is written to the output file, file #3.",
        "A faster method, the merge sort, uses two input files and two output files, and the process is repeated "
        "until the input files are empty.",
        "Runs of keys that are already in sequence are written alternately to the two output files, until all "
        "the keys are in one sequence.",
    },
    {
        "A sequential search looks at every item in turn until it finds the one wanted. A binary search is much "
        "faster, but the data must first be sorted into ascending order.",
        "Each item has a value and a position in the array, its key or index. The value searched for is "
        "compared with the middle value, and the search area is halved again and again until the value is found "
        "or no items are left.",
        "The binary search suits data held in RAM. Large disk files are searched in other ways, and large "
        "databases use other methods again.",
        "The formula estimates the number of comparisons needed for a file of a given length. Compare it with "
        "the search shown by setting the main file size equal to the array size.",
    },
    {
        "An array is a set of consecutive memory locations. It may have one dimension, a vector, or several. "
        "The array is given a name, here \"sales\", and each location is reached by its index.",
        "The example adds the values of a run of consecutive locations. The total may be stored at any index, "
        "where it overwrites the value held there.",
        "In programming, the relationships between items of data are handled through their indexes.",
        "The microprocessor's data stack is an array in hardware, which returns data last in, first out. "
        "Pointers are shown in the sub-topics that follow.",
    },
    {
        "A stack is reached last in, first out. Each item pushed onto the stack moves the others down, and the "
        "items come out again in the reverse order.",
        "The stack pointer counts the items held on the stack.",
        "Stacks hold the return addresses of subroutines and nested subprograms. There are hardware stacks, such "
        "as the eight-level stack of a microcontroller, and software stacks.",
        "A stack that overflows is a common cause of crashes, often through recursion, where a routine calls "
        "itself again and again.",
    },
    {
        "A queue is a first-in, first-out buffer. Printers and modems hold their data in such buffers.",
        "The queue has a front pointer and a rear pointer. The next item goes in at the rear pointer plus one, "
        "unless the buffer is full. The difference between the two pointers is the number of items held.",
        "The buffer signals when it is full and when it is empty. There are software buffers, and buffer chips "
        "with full, half-full and empty signals.",
        "Buffers match devices that work at different rates, such as a processor and a serial port.",
    },
    {
        "Records can be held in linked locations, each record with a unique key. A company, for example, may key "
        "the records of its vehicles by their registration numbers.",
        "Changes are made by updating pointers rather than by moving records, which may lie anywhere on the "
        "disk.",
        "A new record goes to the location given by the free pointer, and the pointers are updated. The space of "
        "a deleted record becomes the next free location.",
        "Follow the pointers while you add and delete records: only the pointers are worked on.",
    },
    {
        "A binary tree holds record keys from a root. Each node has two branches, and the tree ends in leaves.",
        "The example values are placed in turn: 54 is the root, 78 goes to its right, 12 to its left, and so on. "
        "The calculations view shows the same data as an array with left and right pointers.",
        "The nodes are visited in pre-order: first the node, then its left subtree, then its right subtree.",
        "In a database the nodes hold the keys. Finding key 33 takes three steps here, against six for a "
        "sequential search.",
    },
};

} // namespace

// Gives the four paragraphs of sub-topic `subTopic`, from 0 for the exchange sort to 7 for the
// binary tree.
std::array<QString, 4> dataStructuresTheory(int subTopic)
{
    // Starts as four default-constructed, empty strings, which is what an out-of-range sub-topic
    // gets back.
    std::array<QString, 4> paragraphs;
    // The limit comes from the table's own row count (8), so 8 or -1 returns the empty paragraphs
    // instead of reading outside the table. The int cast keeps the test signed, so a negative
    // index is caught rather than wrapped to a large unsigned value.
    if (subTopic < 0 || subTopic >= int(std::size(DataStructureNotes)))
        return paragraphs;
    // Runs over paragraphs.size(), which is 4 and equals the table's second dimension. Each
    // literal is decoded as UTF-8 into a fresh QString.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(DataStructureNotes[subTopic][i]);
    return paragraphs;
}
